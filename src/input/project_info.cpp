#include "input/project_info.h"

#include "doc/codepage.h"

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

int FindProjectField(std::string_view key) {
  for (int f = 0; f < ProjectFieldCount; ++f) {
    const std::string_view k = ProjectFields[f].key;
    if (k.size() != key.size()) continue;
    bool same = true;
    for (size_t i = 0; i < k.size() && same; ++i)
      same = Lower(key[i]) == k[i];
    if (same) return f;
  }
  return -1;
}

std::string CleanProjectText(std::string_view text) {
  const std::string utf8 = RepairUtf8(text);
  std::string out;
  size_t chars = 0;
  for (size_t pos = 0; pos < utf8.size() && chars < ProjectTextLimit;) {
    char32_t c = DecodeUtf8At(utf8, pos);
    // One line of text: controls (C0, DEL, C1) and the Unicode line and paragraph separators
    // would break the file's line or a writer's row.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) c = U' ';
    if (c == U' ' && out.empty()) continue;
    AppendUtf8(out, c);
    ++chars;
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

bool ProjectInfoEmpty(const TProjectInfo &info) {
  for (const std::string &text : info)
    if (!text.empty()) return false;
  return true;
}
