// JSON text of the results record, written field by field in declaration order.
#include "project/json_writer.h"

#include "doc/codepage.h"

#include <charconv>
#include <cmath>

namespace {

// JsonNumber and JsonString appended to out: a document of a thousand numbers and texts is
// built without a string of its own for each.
void AppendJsonNumber(std::string &out, double x) {
  // to_chars would write nan or inf here, and JSON has no such literals.
  if (!std::isfinite(x)) {
    out += "null";
    return;
  }
  // The shortest form of a double takes at most 24 characters, as -2.2250738585072014e-308 does,
  // so the conversion fits. to_chars writes no terminator, hence the append runs up to res.ptr.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  out.append(buf, res.ptr);
}

// Each turn of the loop handles one of three cases: a plain run copied whole, a multi-byte
// sequence copied unchanged, or a single character escaped. Each case moves i forward by at least
// one byte, so the loop ends.
void AppendJsonString(std::string &out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < text.size();) {
    // A run of printable ASCII that needs no escape goes in at once.
    size_t plain = i;
    while (plain < text.size() && text[plain] >= 0x20 && text[plain] != '"' && text[plain] != '\\')
      ++plain;
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t n = Utf8SequenceLength(text, i);
      // Zero means that no valid sequence starts at i. Only that one byte is replaced and the scan
      // goes on at the next, so FF 41 becomes the escape followed by A.
      if (n == 0) {
        out += "\\ufffd";
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    default:
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    }
    ++i;
  }
  out += '"';
}

// Appends members and elements with the commas between them.
class TJson {
public:
  // No stack of open levels is kept, so the caller must pair each Begin with its End.
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // Must be followed by exactly one value, object or array: afterKey_ stays set until the next
  // Separate, which then leaves out the comma.
  void Key(std::string_view key) {
    Separate();
    AppendJsonString(out_, key);
    out_ += ':';
    afterKey_ = true;
  }
  void Number(double x) {
    Separate();
    AppendJsonNumber(out_, x);
    needComma_ = true;
  }
  // The temporary string lives until Raw returns, so the view passed to it stays valid.
  void Int(long long n) { Raw(std::to_string(n)); }
  void Bool(bool b) { Raw(b ? "true" : "false"); }
  void String(std::string_view s) {
    Separate();
    AppendJsonString(out_, s);
    needComma_ = true;
  }

  void Member(std::string_view key, double x) {
    Key(key);
    Number(x);
  }
  void MemberInt(std::string_view key, long long n) {
    Key(key);
    Int(n);
  }
  void MemberBool(std::string_view key, bool b) {
    Key(key);
    Bool(b);
  }
  void MemberString(std::string_view key, std::string_view s) {
    Key(key);
    String(s);
  }
  // An empty range gives []. A non-finite element becomes null and is not dropped, so positions in
  // the array match those in the range.
  template <class Range> void MemberNumbers(std::string_view key, const Range &values) {
    Key(key);
    BeginArray();
    for (double x : values)
      Number(x);
    EndArray();
  }
  // Each point is an array of two numbers, so (0, 0) and (1, 2) give [[0,0],[1,2]].
  void MemberPoints(std::string_view key, const TPtArray &points) {
    Key(key);
    BeginArray();
    for (const TPt &p : points) {
      BeginArray();
      Number(p.x);
      Number(p.y);
      EndArray();
    }
    EndArray();
  }

  void Reserve(size_t bytes) { out_.reserve(bytes); }
  // Moves the text out, so it is the last call on a writer.
  std::string Take() { return std::move(out_); }

private:
  // Every value and key passes here before it is appended. For members a = 1 and b = 2 of a new
  // object, key a finds no flag set, 1 clears afterKey_, key b finds needComma_ and writes the
  // comma, and 2 clears afterKey_ again: {"a":1,"b":2}.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (needComma_) out_ += ',';
  }
  void Raw(std::string_view text) {
    Separate();
    out_ += text;
    needComma_ = true;
  }
  void Open(char c) {
    Separate();
    out_ += c;
    needComma_ = false;
  }
  void Close(char c) {
    out_ += c;
    needComma_ = true;
  }

  std::string out_;
  // One flag serves all depths. Open clears it, as a first element takes no comma; Close sets it,
  // because the closed object or array is itself a finished element of the level around it.
  bool needComma_ = false;
  bool afterKey_ = false;
};

// Writes a bare object in the place of a value; the caller has written the key or opened the array
// before it. The same holds for the three writers below.
void WriteTGeo(TJson &j, const TGeo &g) {
  j.BeginObject();
  j.Member("xF", g.xF);
  j.Member("xB", g.xB);
  j.Member("B", g.B);
  j.Member("H", g.H);
  j.Member("xFT", g.xFT);
  j.Member("xBT", g.xBT);
  j.Member("tanBeta", g.tanBeta);
  j.Member("Hv", g.Hv);
  j.Member("xTop", g.xTop);
  j.Member("yKey", g.yKey);
  j.MemberPoints("footing", g.footing);
  j.MemberPoints("stem", g.stem);
  j.MemberPoints("soilHeel", g.soilHeel);
  j.MemberPoints("soilToe", g.soilToe);
  j.MemberBool("hasSoilToe", g.hasSoilToe);
  j.MemberBool("hasKey", g.hasKey);
  j.Member("kx", g.kx);
  j.Member("kh", g.kh);
  j.Member("kbt", g.kbt);
  j.Member("kbb", g.kbb);
  j.MemberPoints("key", g.key);
  j.EndObject();
}

// A non-finite Ed, Rd or eta comes out as null, so the set of keys is the same for every check.
void WriteTCheck(TJson &j, const TCheck &c) {
  j.BeginObject();
  j.MemberString("name", c.name);
  j.MemberString("combo", c.combo);
  j.MemberString("unit", c.unit);
  j.MemberString("clause", c.clause);
  j.Member("Ed", c.Ed);
  j.Member("Rd", c.Rd);
  j.Member("eta", c.eta);
  j.MemberInt("decimals", c.decimals);
  j.EndObject();
}

void WriteTBar(TJson &j, const TBar &b) {
  j.BeginObject();
  j.MemberInt("mark", b.mark);
  j.MemberInt("dia", b.dia);
  j.Member("spacing", b.spacing);
  j.MemberPoints("shape", b.shape);
  j.MemberInt("lenCm", b.lenCm);
  j.MemberInt("color", b.color);
  j.MemberString("desc", b.desc);
  j.MemberString("shapeName", b.shapeName);
  j.EndObject();
}

// A row has shapeName but no points; the outlines are written only with the bars.
void WriteTSchedRow(TJson &j, const TSchedRow &r) {
  j.BeginObject();
  j.MemberInt("mark", r.mark);
  j.MemberInt("dia", r.dia);
  j.Member("spacing", r.spacing);
  j.MemberInt("lenCm", r.lenCm);
  j.MemberInt("count", r.count);
  j.Member("totalLen", r.totalLen);
  j.Member("mass", r.mass);
  j.MemberString("desc", r.desc);
  j.MemberString("shapeName", r.shapeName);
  j.EndObject();
}

} // namespace

std::string JsonNumber(double x) {
  std::string out;
  AppendJsonNumber(out, x);
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

std::string ResultsToJson(const TParamValues &params, const TResults &r,
                          const std::optional<std::string> &fault) {
  TJson j;
  // 32768 bytes only spare reallocations; a longer text still grows as needed.
  j.Reserve(32 << 10); // the default wall's is 20 kB
  j.BeginObject();
  j.MemberBool("valid", r.valid);
  j.MemberString("error", r.error);
  // Left out altogether when there is no fault, so a reader tests for the key and not for null.
  if (fault) j.MemberString("fault", *fault);
  j.MemberBool("allOk", r.allOk);
  j.Member("etaMax", r.etaMax);
  // Key leaves the place of its value open and BeginArray fills it. The bars and sched below are
  // written in the same way.
  j.Key("checks");
  j.BeginArray();
  for (const TCheck &c : r.checks)
    WriteTCheck(j, c);
  j.EndArray();
  j.Key("geo");
  WriteTGeo(j, r.geo);

  j.MemberInt("nDiag", r.nDiag);
  j.MemberNumbers("pG", r.pG);
  j.MemberNumbers("pGQ", r.pGQ);
  j.Member("Hv", r.Hv);
  j.Member("EhG", r.EhG);
  j.Member("yG", r.yG);
  j.Member("EhQ", r.EhQ);
  j.Member("yQ", r.yQ);
  j.Member("EvG", r.EvG);
  j.Member("EvQ", r.EvQ);
  j.MemberBool("hasPassive", r.hasPassive);
  j.Member("EpMob", r.EpMob);
  j.Member("yP", r.yP);
  j.Member("hp", r.hp);
  j.Member("Kp", r.Kp);
  j.Member("sigPBot", r.sigPBot);
  j.Member("sigPTop", r.sigPTop);
  j.Member("Vk", r.Vk);
  j.Member("xRk", r.xRk);
  j.Member("sigL", r.sigL);
  j.Member("sigR", r.sigR);
  j.Member("Lc", r.Lc);
  j.MemberBool("triangular", r.triangular);
  j.MemberBool("stressOk", r.stressOk);
  j.MemberNumbers("stemZ", r.stemZ);
  j.MemberNumbers("stemM", r.stemM);
  j.MemberNumbers("stemV", r.stemV);
  j.MemberNumbers("toeX", r.toeX);
  j.MemberNumbers("toeM", r.toeM);
  j.MemberNumbers("toeV", r.toeV);
  j.MemberNumbers("heelX", r.heelX);
  j.MemberNumbers("heelM", r.heelM);
  j.MemberNumbers("heelV", r.heelV);
  j.MemberNumbers("keyZ", r.keyZ);
  j.MemberNumbers("keyM", r.keyM);
  j.MemberNumbers("keyV", r.keyV);
  j.Key("bars");
  j.BeginArray();
  for (const TBar &b : r.bars)
    WriteTBar(j, b);
  j.EndArray();
  j.MemberPoints("distPts", r.distPts);
  j.MemberInt("phS", r.phS);
  j.MemberInt("phF", r.phF);
  j.MemberInt("phU", r.phU);
  j.MemberInt("phT", r.phT);
  j.MemberInt("phH", r.phH);
  j.MemberInt("phK", r.phK);
  j.MemberInt("phD", r.phD);
  j.Member("sW", r.sW);
  j.Member("sF", r.sF);
  j.Member("sK", r.sK);
  j.Member("sDW", r.sDW);
  j.Member("sDF", r.sDF);
  j.Key("sched");
  j.BeginArray();
  for (const TSchedRow &row : r.sched)
    WriteTSchedRow(j, row);
  j.EndArray();
  j.Member("steelMass", r.steelMass);
  j.Member("steelPerM", r.steelPerM);
  j.MemberNumbers("massByDia", r.massByDia);
  j.Member("concVol", r.concVol);
  j.Member("concPerM", r.concPerM);
  j.Member("formwork", r.formwork);
  j.Member("concArea", r.concArea);
  j.Member("MEdWall", r.MEdWall);
  j.Member("MEdToe", r.MEdToe);
  j.Member("MEdHeel", r.MEdHeel);
  j.Member("MEdKey", r.MEdKey);
  j.Member("slideHd", r.slideHd);
  j.Member("slideRpd", r.slideRpd);
  j.Member("slideRd", r.slideRd);

  // The parameters get an object of their own, so their keys cannot collide with the result names
  // above. Key and value are paired by the index alone: params and ParDefs must keep the same
  // order.
  j.Key("params");
  j.BeginObject();
  for (int i = 0; i < ParamCount; ++i)
    j.Member(ParDefs[i].key, params[i]);
  j.EndObject();
  j.EndObject();
  return j.Take() + "\n";
}
