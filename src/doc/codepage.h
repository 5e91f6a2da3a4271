// The Windows-1250 code page, and conversions between it, UTF-8 and UTF-16. Texts are UTF-8
// inside the program; bytes that are not valid UTF-8 are read as Windows-1250, the way older
// texts arrive.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Code points of the bytes 128..255 of Windows-1250; the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) give '?'.
// clang-format off
inline constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, u'?',   0x201A, u'?',   0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    u'?',   0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    u'?',   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    u'?',   0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};
// clang-format on
static_assert(Cp1250.size() == 128);

// The byte itself below 128, else its Windows-1250 code point ('?' where undefined).
char16_t AnsiCharToWide(unsigned char byte);
// Windows-1250 bytes to UTF-16 of the same length.
std::u16string AnsiToWide(std::string_view text);
// The Windows-1250 byte (128..255) of a code point, or 0 when the code page lacks it.
unsigned char WideCharToAnsi(char32_t code);

// Length of the valid UTF-8 sequence that starts at text[pos] (1 for ASCII), or 0 when none does:
// overlong forms, surrogates and code points above U+10FFFF are not valid. pos must be below
// text.size().
size_t Utf8SequenceLength(std::string_view text, size_t pos);
// One character of UTF-8 text at pos, advancing pos past it. A byte that does not start a
// valid, shortest-form sequence is one Windows-1250 character. pos must be below text.size().
char32_t DecodeUtf8At(std::string_view text, size_t &pos);
void AppendUtf8(std::string &out, char32_t code);
// Code points above U+FFFF become a surrogate pair.
void AppendUtf16(std::u16string &out, char32_t code);

std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// The character at text[i] (a surrogate pair as one, a lone surrogate as itself); advances i
// past it.
char32_t DecodeUtf16At(std::u16string_view text, size_t &i);
// The same, with a lone surrogate (no character at all) read as U+FFFD.
char32_t DecodeUtf16ScalarAt(std::u16string_view text, size_t &i);
std::string AnsiToUtf8(std::string_view text);
// Valid UTF-8 for any bytes: invalid bytes are taken as Windows-1250.
std::string RepairUtf8(std::string_view text);
