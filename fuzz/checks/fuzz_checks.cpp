// The checks of the fuzz targets, shared with the replay of their corpora in the suite.
#include "fuzz/checks/fuzz_checks.h"

#include "cli/cli_options.h"
#include "doc/codepage.h"
#include "doc/document.h"
#include "doc/markup.h"
#include "input/fault.h"
#include "input/pzid_file.h"
#include "project/json_writer.h"
#include "report/compute.h"
#include "report/html_writer.h"
#include "report/rtf_writer.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

namespace {

std::string Num(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// Everything outside JSON strings, so that a number written as null (the JSON writer's form of
// a value that is not finite) can be found.
std::string OutsideStrings(const std::string &json) {
  std::string out;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else {
      out += c;
    }
  }
  return out;
}

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         static_cast<unsigned char>(c) >= 0x80;
}

// The first "nan" or "inf" of markup text that stands as a word of its own (how printf writes a
// value that is not finite; \inf is the infinity sign), with its line; empty when none.
std::string NonFiniteWord(const std::string &text) {
  for (const char *word : {"nan", "inf"}) {
    for (size_t p = 0; (p = text.find(word, p)) != std::string::npos; p += 3) {
      const bool before = p > 0 && (IsWordChar(text[p - 1]) || text[p - 1] == '\\');
      const bool after = p + 3 < text.size() && IsWordChar(text[p + 3]);
      if (before || after) continue;
      const size_t b = text.rfind('\n', p), e = text.find('\n', p);
      const size_t from = b == std::string::npos ? 0 : b + 1;
      return text.substr(from, (e == std::string::npos ? text.size() : e) - from);
    }
  }
  return {};
}

// True when text is valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool ValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = Utf8SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// True when every byte is ASCII from 32 to 127 (the writers pass DEL on as it is) or CR, LF or
// tab.
bool PlainAscii(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x7F || (u < 0x20 && c != '\r' && c != '\n' && c != '\t')) return false;
  }
  return true;
}

// True when the braces of RTF text pair up (escaped ones not counted).
bool BalancedRtf(std::string_view rtf) {
  long depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

// The grammar of a file number, written independently of the reader: optional sign, digits,
// optional point and digits, optional exponent with at least one digit; not a lone sign. On a
// match, the same number in a form that strtod reads (empty digit runs as 0).
std::optional<std::string> NumberGrammar(std::string_view s) {
  size_t p = 0;
  std::string sign;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) sign = s[p++];
  const auto digits = [&] {
    std::string d;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9')
      d += s[p++];
    return d;
  };
  const std::string whole = digits();
  bool point = false;
  std::string frac;
  if (p < s.size() && s[p] == '.') {
    point = true;
    ++p;
    frac = digits();
  }
  bool exponent = false;
  std::string expSign, exp;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    exponent = true;
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) expSign = s[p++];
    exp = digits();
    if (exp.empty()) return std::nullopt;
  }
  if (p != s.size()) return std::nullopt;
  if (whole.empty() && frac.empty() && !point && !exponent) return std::nullopt;
  // A zero mantissa is zero whatever the exponent (strtod would also say so, but a long
  // exponent need not be handed to it).
  if ((whole + frac).find_first_not_of('0') == std::string::npos) return sign + "0";
  // Exponents beyond any double's range are cut to one that still over- or underflows.
  exp.erase(0, std::min(exp.find_first_not_of('0'), exp.size()));
  if (exp.size() > 6) exp = "999999";
  return sign + (whole.empty() ? "0" : whole) + "." + (frac.empty() ? "0" : frac) + "e" + expSign +
         (exp.empty() ? "0" : exp);
}

// The reading of one number text against strtod on the same grammar.
std::string CheckOneNumber(std::string_view text) {
  const auto read = NumberFromText(text);
  const auto form = NumberGrammar(text);
  if (!form) return read ? "read \"" + std::string(text) + "\", which is no number" : "";
  errno = 0;
  const double ref = std::strtod(form->c_str(), nullptr);
  if (std::isinf(ref))
    return read ? "read \"" + std::string(text) + "\" beyond the largest double as " + Num(*read)
                : "";
  if (!read) return "refused the number \"" + std::string(text) + "\"";
  if (!std::isfinite(*read)) return "\"" + std::string(text) + "\" read as " + Num(*read);
  if (std::signbit(*read) != std::signbit(ref))
    return "\"" + std::string(text) + "\" read with the wrong sign";
  // Below the normal range the reader may give zero.
  const bool same = *read == ref || (std::fabs(ref) < DBL_MIN && *read == 0);
  if (!same)
    return "\"" + std::string(text) + "\" read as " + Num(*read) + ", expected " + Num(ref);
  return {};
}

} // namespace

TComputeCheck CheckCompute(const TParamValues &params, TDocUse docUse) {
  const bool withDoc = docUse != TDocUse::None;
  TComputeCheck check;
  const auto fail = [&](const std::string &what) {
    std::string set;
    for (int i = 0; i < ParamCount; ++i)
      set += std::string(" ") + ParDefs[i].key + "=" + Num(params[i]);
    check.problem = what + (withDoc ? " (with document;" : " (without document;") + set + ")";
    return check;
  };
  TDoc doc;
  TResults res;
  try {
    ComputeAll(params, withDoc ? &doc : nullptr, res);
  } catch (const TFault &fault) {
    check.outcome = TOutcome::Faulted;
    if (std::string(fault.what()).empty()) return fail("a fault without its message");
    if (res.valid) return fail("a fault left the results valid");
    if (doc.Count() != 0) return fail("a fault left the report filled");
    return check;
  } catch (const std::exception &e) {
    return fail(std::string("an exception that is no fault: ") + e.what());
  } catch (...) {
    return fail("an exception of unknown type");
  }
  if (!res.valid) {
    check.outcome = TOutcome::Invalid;
    if (res.error.empty()) return fail("invalid without the validation message");
    return check;
  }
  check.outcome = res.allOk ? TOutcome::Satisfied : TOutcome::Failing;
  // The results only: a parameter that the wall does not use may hold any value (a NaN in
  // the undrained strength of drained ground is never read), so the set echoed is the defaults.
  TParamValues defaults;
  LoadDefaults(defaults);
  const std::string json = ResultsToJson(defaults, res, std::nullopt);
  if (OutsideStrings(json).find("null") != std::string::npos)
    return fail("a number of the results is not finite");
  if (res.checks.empty()) return fail("valid without a single check");
  if (withDoc) {
    if (doc.Count() == 0) return fail("valid with an empty report");
    // Every line of the report in its markup, table rows included.
    std::string report;
    for (int i = 0; i < doc.Count(); ++i) {
      const TDocItem &item = doc.Item(i);
      report += item.text + "\n";
      if (item.rows)
        for (const std::string &row : *item.rows)
          report += row + "\n";
    }
    const std::string line = NonFiniteWord(report);
    if (!line.empty()) return fail("a number of the report is not finite: " + line);
  }
  if (docUse == TDocUse::Both) {
    // The document only adds the report: the results are the same without it.
    TResults bare;
    try {
      ComputeAll(params, nullptr, bare);
    } catch (const std::exception &e) {
      return fail(std::string("fails without the document: ") + e.what());
    }
    if (ResultsToJson(defaults, bare, std::nullopt) != json)
      return fail("the results differ without the document");
  }
  return check;
}

std::string CheckPzidText(std::string_view bytes) {
  TParamValues values;
  LoadDefaults(values);
  const int taken = ParamsFromText(values, bytes);
  if (taken < 0) return "a negative count of lines taken";
  for (int i = 0; i < ParamCount; ++i)
    if (!std::isfinite(values[i]))
      return std::string("the file set ") + ParDefs[i].key + " to " + Num(values[i]);
  if (bytes.find('=') == std::string_view::npos && taken != 0)
    return "lines without '=' were taken as parameters";
  // Saved and opened again, the file gives the same text: nothing is lost on the way.
  std::string saved;
  for (int i = 0; i < ParamCount; ++i)
    saved += std::string(ParDefs[i].key) + "=" + FileNumber(values[i]) + "\r\n";
  TParamValues again;
  LoadDefaults(again);
  if (ParamsFromText(again, saved) != ParamCount) return "a saved file did not read back whole";
  for (int i = 0; i < ParamCount; ++i)
    if (FileNumber(again[i]) != FileNumber(values[i]))
      return std::string("saved ") + ParDefs[i].key + "=" + FileNumber(values[i]) +
             " read back as " + FileNumber(again[i]);
  return CheckCompute(values, TDocUse::None).problem;
}

std::string CheckMarkupText(std::string_view bytes) {
  const TRunArray runs = ParseMarkup(bytes);
  for (size_t i = 0; i < runs.size(); ++i) {
    const TRun &run = runs[i];
    if (run.text.empty()) return "an empty run";
    if (run.script > 2) return "a run of script " + std::to_string(run.script);
    if (run.outer > 2 || (run.outer != 0 && run.script == 0))
      return "a run inside a script of " + std::to_string(run.outer);
    if (run.color != -1 && run.color != ColorGreen && run.color != ColorRed &&
        run.color != ColorBlue)
      return "a run of colour " + std::to_string(run.color);
    if (i > 0 && runs[i - 1].script == run.script && runs[i - 1].outer == run.outer &&
        runs[i - 1].bold == run.bold && runs[i - 1].color == run.color)
      return "two adjacent runs of the same format";
  }
  const std::u16string text = RunsText(runs);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
        return "a lone high surrogate";
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return "a lone low surrogate";
    }
  }
  // Text without any markup character is its own single run.
  if (bytes.find_first_of("\\_^`") == std::string_view::npos &&
      (runs.size() > 1 || text != Utf8ToUtf16(bytes)))
    return "plain text changed by the markup parser";
  if (!ValidUtf8(MarkupToPlain(bytes))) return "plain text that is not UTF-8";
  if (!PlainAscii(HtmlRuns(bytes))) return "HTML that is not plain ASCII";
  const std::string rtf = RtfRuns(bytes);
  if (!PlainAscii(rtf)) return "RTF that is not plain ASCII";
  if (!BalancedRtf(rtf)) return "RTF with unbalanced braces";
  return {};
}

std::string CheckNumberText(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int index = static_cast<unsigned char>(bytes[0]) % ParamCount;
  const std::string_view text = bytes.substr(1);
  if (std::string problem = CheckOneNumber(text); !problem.empty()) return problem;

  // The same text as the value of --set: blanks around it dropped, a comma read as a point.
  std::string value(text);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
    value.erase(0, 1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
    value.pop_back();
  for (char &c : value)
    if (c == ',') c = '.';
  const auto expected = NumberFromText(value);
  const std::string arg = std::string(ParDefs[index].key) + "=" + std::string(text);
  try {
    const TCliOptions o = ParseCliOptions({"--set", arg});
    if (!expected) return "--set took \"" + arg + "\", which is no number";
    if (ParDefs[index].kind == pkChoice && !IsOptionIndex(index, *expected))
      return "--set took \"" + arg + "\", which is no option";
    if (o.sets.size() != 1 || o.sets[0].first != index ||
        std::memcmp(&o.sets[0].second, &*expected, sizeof(double)) != 0)
      return "--set \"" + arg + "\" set another value";
  } catch (const TUsageError &e) {
    if (expected && (ParDefs[index].kind != pkChoice || IsOptionIndex(index, *expected)))
      return "--set refused \"" + arg + "\": " + e.message;
    if (e.message.find(ParDefs[index].key) == std::string::npos)
      return "--set's message does not name the key: " + e.message;
  } catch (const std::exception &e) {
    return "--set \"" + arg + "\" threw " + e.what();
  }
  // Any bytes as the whole argument: a usage error or a parsed option, nothing else.
  try {
    ParseCliOptions({"--set", std::string(text)});
  } catch (const TUsageError &) {
  } catch (const std::exception &e) {
    return "--set \"" + std::string(text) + "\" threw " + e.what();
  }
  return {};
}

std::string CheckComputeBytes(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto mode = static_cast<unsigned char>(bytes[0]);
  bytes.remove_prefix(1);
  TParamValues params;
  LoadDefaults(params);
  const auto take = [&](double &x) {
    if (bytes.size() < sizeof x) return false;
    std::memcpy(&x, bytes.data(), sizeof x);
    bytes.remove_prefix(sizeof x);
    return true;
  };
  if (mode & 2) {
    // The whole set in table order, as far as the bytes reach.
    for (int i = 0; i < ParamCount && take(params[i]); ++i) {
    }
  } else {
    // Changes of the default wall: a parameter number and its value.
    while (bytes.size() > sizeof(double)) {
      const int index = static_cast<unsigned char>(bytes[0]) % ParamCount;
      bytes.remove_prefix(1);
      take(params[index]);
    }
  }
  const TDocUse docUse = mode & 1 ? (mode & 4 ? TDocUse::Both : TDocUse::Document) : TDocUse::None;
  return CheckCompute(params, docUse).problem;
}
