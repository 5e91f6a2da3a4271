// The markup parser and the plain-text conversions.
#include "doc/markup.h"

#include "doc/codepage.h"

namespace {

bool IsLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAlnum(char32_t c) {
  return IsLetter(c) || (c >= '0' && c <= '9');
}
bool IsLetterByte(std::string_view s, size_t i) {
  return i < s.size() && IsLetter(static_cast<unsigned char>(s[i]));
}

// The stand-in of a character outside the code page: its symbol form, or "?" when none.
std::string_view SymbolStandIn(char32_t code) {
  for (size_t i = 0; i < SymbolCodes.size(); ++i) {
    if (SymbolCodes[i] != code) continue;
    switch (code) {
    case 0x2264:
      return "<=";
    case 0x2265:
      return ">=";
    case 0x2192:
      return "->";
    case 0x2714:
      return "v";
    case 0x2718:
      return "x";
    case 0x00D8:
      return "fi";
    case 0x00BD:
      return "1/2";
    default:
      return SymbolNames[i];
    }
  }
  return "?";
}

// Appends the character of a backslash name (the symbol, or the backslash and the name
// unchanged when it names none).
void AppendName(std::u16string &out, std::string_view name) {
  const int code = SymbolCode(name);
  if (code > 0) {
    out.push_back(static_cast<char16_t>(code));
  } else {
    out.push_back(u'\\');
    for (char c : name)
      out.push_back(static_cast<char16_t>(c));
  }
}

// Appends the character of an argument at i (a symbol name, an escaped character, the prime,
// or the character itself) and returns the position behind it.
size_t AppendArgumentChar(std::string_view arg, size_t i, std::u16string &out) {
  const char c = arg[i];
  if (c == '\\' && i + 1 < arg.size()) {
    size_t j = i + 1;
    while (IsLetterByte(arg, j))
      ++j;
    if (j > i + 1) {
      AppendName(out, arg.substr(i + 1, j - i - 1));
      return j;
    }
    ++i;
    AppendUtf16(out, DecodeUtf8At(arg, i));
    return i;
  }
  if (c == '`') {
    out.push_back(u'\'');
    return i + 1;
  }
  AppendUtf16(out, DecodeUtf8At(arg, i));
  return i;
}

// The text of a sub- or superscript argument: symbols, escapes and primes only, no style
// commands.
std::u16string ArgumentText(std::string_view arg) {
  std::u16string out;
  out.reserve(arg.size());
  for (size_t i = 0; i < arg.size();)
    i = AppendArgumentChar(arg, i, out);
  return out;
}

// A letter with a diacritic or a Greek letter, written as itself (UTF-8) in a markup text.
bool IsWideLetter(char32_t c) {
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x391 && c <= 0x3C9);
}

// The code point at i when it is a letter outside ASCII, else 0; end is set behind it.
char32_t WideLetterAt(std::string_view s, size_t i, size_t &end) {
  if (i >= s.size() || static_cast<unsigned char>(s[i]) < 0x80) return 0;
  end = i;
  const char32_t c = DecodeUtf8At(s, end);
  return IsWideLetter(c) ? c : 0;
}

// The argument of the '_' or '^' at i in s: its markup and the position behind it.
struct TScriptArgument {
  std::string_view markup;
  size_t next = 0;
};
TScriptArgument ReadArgument(std::string_view s, size_t i) {
  const char marker = s[i];
  const size_t k = i + 1;
  if (s[k] == '{') {
    int depth = 1;
    size_t m = k + 1;
    for (; m < s.size(); ++m) {
      if (s[m] == '{') {
        ++depth;
      } else if (s[m] == '}' && --depth == 0) {
        break;
      }
    }
    // An unmatched brace takes the rest.
    return {s.substr(k + 1, m - k - 1), m < s.size() ? m + 1 : m};
  }
  if (marker == '^') {
    size_t m = k;
    DecodeUtf8At(s, m); // exactly one character
    return {s.substr(k, m - k), m};
  }
  size_t m = k;
  if (s[k] == '\\') {
    // A symbol's name: N_\gamma, i_\gamma, with the primes that follow it.
    size_t j = k + 1;
    while (IsLetterByte(s, j))
      ++j;
    if (j == k + 1 || SymbolCode(s.substr(k + 1, j - k - 1)) <= 0) return {s.substr(k, 0), k};
    m = j;
    while (m < s.size() && (s[m] == '`' || s[m] == '\''))
      ++m;
    return {s.substr(k, m - k), m};
  }
  while (m < s.size()) {
    const char32_t x = static_cast<unsigned char>(s[m]);
    size_t end = m;
    if (IsAlnum(x) || x == '\'' || x == '`' || x == '*') {
      ++m;
    } else if (WideLetterAt(s, m, end)) {
      m = end; // N_γ written as itself
    } else if ((x == ',' || x == ';') && m > k && m + 1 < s.size() &&
               IsAlnum(static_cast<unsigned char>(s[m + 1]))) {
      ++m; // A_s,req: the comma joins two parts of one index
    } else {
      break;
    }
  }
  return {s.substr(k, m - k), m};
}

// A '_' or '^' at i of s that starts a script: neither first nor last, not after a space.
bool ScriptAt(std::string_view s, size_t i) {
  return (s[i] == '_' || s[i] == '^') && i > 0 && i + 1 < s.size() && s[i - 1] != ' ';
}

class TParser {
public:
  explicit TParser(std::string_view s) : s_(s) {}

  TRunArray Run() {
    size_t i = 0;
    const size_t n = s_.size();
    while (i < n) {
      const char c = s_[i];
      if (c == '\\' && i + 1 < n) {
        i = Command(i);
      } else if (ScriptAt(s_, i)) {
        i = Script(i);
      } else if (c == '`') {
        pending_.push_back(u'\''); // the prime of phi'
        ++i;
      } else {
        AppendUtf16(pending_, DecodeUtf8At(s_, i));
      }
    }
    Flush(0);
    return std::move(runs_);
  }

private:
  // A backslash at i that is not the last character; returns the position behind it.
  size_t Command(size_t i) {
    size_t j = i + 1;
    while (IsLetterByte(s_, j))
      ++j;
    if (j == i + 1) {
      // An escaped non-letter: the character itself.
      size_t pos = i + 1;
      AppendUtf16(pending_, DecodeUtf8At(s_, pos));
      return pos;
    }
    const std::string_view name = s_.substr(i + 1, j - i - 1);
    if (name == "bf" || name == "cg" || name == "cr" || name == "ck" || name == "cb") {
      Flush(0);
      if (name == "bf")
        bold_ = !bold_;
      else if (name == "cg")
        color_ = ColorGreen;
      else if (name == "cr")
        color_ = ColorRed;
      else if (name == "cb")
        color_ = ColorBlue;
      else
        color_ = -1;
      // One space after a style command only separates it from the text.
      if (j < s_.size() && s_[j] == ' ') ++j;
      return j;
    }
    AppendName(pending_, name);
    return j;
  }

  // A '_' or '^' at i, neither first nor last and not after a space.
  size_t Script(size_t i) {
    const char marker = s_[i];
    const TScriptArgument arg = ReadArgument(s_, i);
    if (arg.markup.empty()) {
      pending_.push_back(static_cast<char16_t>(marker));
      return arg.next;
    }
    Flush(0);
    Argument(arg.markup, marker == '_' ? 1 : 2);
    return arg.next;
  }

  // The runs of an argument in the given script. A script inside it goes one level deeper
  // ("F^{c_T}"); its own argument is text only, there is no third level.
  void Argument(std::string_view arg, uint8_t script) {
    for (size_t i = 0; i < arg.size();) {
      if (!ScriptAt(arg, i)) {
        i = AppendArgumentChar(arg, i, pending_);
        continue;
      }
      const char marker = arg[i];
      const TScriptArgument inner = ReadArgument(arg, i);
      if (inner.markup.empty()) {
        pending_.push_back(static_cast<char16_t>(marker));
      } else {
        Flush(script);
        pending_ = ArgumentText(inner.markup);
        Flush(marker == '_' ? 1 : 2, script);
      }
      i = inner.next;
    }
    Flush(script);
  }

  void Flush(uint8_t script, uint8_t outer = 0) {
    if (pending_.empty()) return;
    if (!runs_.empty()) {
      TRun &last = runs_.back();
      if (last.script == script && last.outer == outer && last.bold == bold_ &&
          last.color == color_) {
        last.text += pending_;
        pending_.clear();
        return;
      }
    }
    runs_.push_back(TRun{pending_, script, bold_, color_, outer});
    pending_.clear();
  }

  std::string_view s_;
  TRunArray runs_;
  std::u16string pending_;
  bool bold_ = false;
  int32_t color_ = -1;
};

} // namespace

int SymbolCode(std::string_view name) {
  for (size_t i = 0; i < SymbolNames.size(); ++i)
    if (SymbolNames[i] == name) return SymbolCodes[i];
  return -1;
}

TRunArray ParseMarkup(std::string_view markup) {
  return TParser(markup).Run();
}

std::u16string RunsText(const TRunArray &runs) {
  size_t size = 0;
  for (const TRun &run : runs)
    size += run.text.size();
  std::u16string text;
  text.reserve(size);
  for (const TRun &run : runs)
    text += run.text;
  return text;
}

namespace {

// Calls emit(code) for every character of UTF-16 text; a surrogate pair is one character.
template <class F> void ForEachCode(std::u16string_view text, F emit) {
  for (size_t i = 0; i < text.size();)
    emit(DecodeUtf16At(text, i));
}

} // namespace

std::string WideToAnsi(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCode(text, [&](char32_t code) {
    if (code < 128) {
      out.push_back(static_cast<char>(code));
    } else if (const unsigned char byte = WideCharToAnsi(code)) {
      out.push_back(static_cast<char>(byte));
    } else {
      out += SymbolStandIn(code);
    }
  });
  return out;
}

std::string Utf8ToAnsi(std::string_view text) {
  return WideToAnsi(Utf8ToUtf16(text));
}

std::string MarkupToPlain(std::string_view markup) {
  const std::u16string text = RunsText(ParseMarkup(markup));
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  ForEachCode(text, [&](char32_t code) {
    if (code < 128 || WideCharToAnsi(code)) {
      AppendUtf8(out, code);
    } else {
      out += SymbolStandIn(code);
    }
  });
  return out;
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == '_' || c == '^' || c == '{' || c == '}' || c == '`') out += '\\';
    out += c;
  }
  return out;
}
