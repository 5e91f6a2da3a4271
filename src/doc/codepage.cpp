// Windows-1250, UTF-8 and UTF-16 conversions.
#include "doc/codepage.h"

// Converts text between Windows-1250 bytes, UTF-8 and UTF-16 by passing one code point at a time
// from a decoder to an encoder. The decoders move the caller's position past what they read, and
// the encoders append to the caller's string. UTF-8 input is tested for a valid sequence first,
// and a byte that fails is looked up in Cp1250 instead, so each step consumes at least one byte
// and the loops end. Nothing is kept between calls.
char16_t AnsiCharToWide(unsigned char byte) {
  return byte < 128 ? char16_t(byte) : Cp1250[byte - 128];
}

std::u16string AnsiToWide(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  for (size_t i = 0; i < text.size(); ++i)
    out[i] = AnsiCharToWide(static_cast<unsigned char>(text[i]));
  return out;
}

unsigned char WideCharToAnsi(char32_t code) {
  // The undefined slots of Cp1250 hold '?', so without this return a question mark would match the
  // slot of 0x81. Callers handle ASCII themselves, since 0 also means "not found".
  if (code < 128) return 0;
  for (size_t i = 0; i < Cp1250.size(); ++i)
    if (Cp1250[i] == code) return static_cast<unsigned char>(128 + i);
  return 0;
}

size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byteAt(pos);
  if (b0 < 0x80) return 1;
  // Length and the allowed range of the second byte (excludes overlong forms, surrogates and
  // code points above U+10FFFF).
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    // E0 9F BF would spell U+07FF, which fits in two bytes.
    if (b0 == 0xE0) lo = 0xA0;
    // ED A0 80 would spell the surrogate U+D800.
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  }
  // Continuation bytes, C0, C1 and F5..FF leave len at 0. A sequence cut off by the end of the
  // text is refused here, before its missing bytes are read.
  if (len == 0 || pos + len > text.size()) return 0;
  const unsigned char b1 = byteAt(pos + 1);
  if (b1 < lo || b1 > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if ((byteAt(pos + k) & 0xC0) != 0x80) return 0;
  return len;
}

char32_t DecodeUtf8At(std::string_view text, size_t &pos) {
  const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byteAt(pos);
  const size_t len = Utf8SequenceLength(text, pos);
  // An invalid lead byte consumes only itself, so the bytes after it are tried afresh: E8 61 gives
  // U+010D, then 'a'.
  if (len <= 1) {
    ++pos;
    return len == 1 ? char32_t{b0} : char32_t{AnsiCharToWide(b0)};
  }
  // The mask strips the length bits of the lead byte: C4 8D gives 4 << 6 | 0x0D = U+010D.
  char32_t code = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len; ++k)
    code = (code << 6) | (byteAt(pos + k) & 0x3F);
  pos += len;
  return code;
}

// Surrogates are not filtered here; Utf16ToUtf8 replaces lone ones before calling.
void AppendUtf8(std::string &out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void AppendUtf16(std::u16string &out, char32_t code) {
  if (code < 0x10000) {
    out.push_back(static_cast<char16_t>(code));
  } else {
    // U+1F600 leaves 0xF600, which splits into D83D and DE00.
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
  }
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();)
    AppendUtf16(out, DecodeUtf8At(text, pos));
  return out;
}

char32_t DecodeUtf16At(std::u16string_view text, size_t &i) {
  char32_t code = text[i++];
  // A high surrogate without its partner leaves the next unit unread for the following call.
  if (code >= 0xD800 && code <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
    code = 0x10000 + ((code - 0xD800) << 10) + (text[i++] - 0xDC00);
  return code;
}

char32_t DecodeUtf16ScalarAt(std::u16string_view text, size_t &i) {
  const char32_t code = DecodeUtf16At(text, i);
  return code >= 0xD800 && code <= 0xDFFF ? char32_t{0xFFFD} : code;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();)
    AppendUtf8(out, DecodeUtf16ScalarAt(text, i));
  return out;
}

std::string AnsiToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    AppendUtf8(out, AnsiCharToWide(static_cast<unsigned char>(c)));
  return out;
}

std::string RepairUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();)
    AppendUtf8(out, DecodeUtf8At(text, pos));
  return out;
}
