// The source folders form layers; an include may point sideways or down, never up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Rank of each folder of src: a file may include a folder of equal or lower rank only.
const std::map<std::string, int> &LayerRank() {
  static const std::map<std::string, int> rank = {
      {"numeric", -1}, {"input", 0},  {"doc", 0},      {"calc", 1},    {"report", 2}, {"draw", 3},
      {"ifc", 3},      {"design", 3}, {"qtcanvas", 4}, {"project", 5}, {"app", 6},    {"cli", 6}};
  return rank;
}

// Calls line(path relative to src, line number, text) for each line of each source file of src.
template <class Visit> void ForEachSourceLine(const fs::path &src, Visit line) {
  for (const auto &entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const fs::path relative = fs::relative(entry.path(), src);
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n)
      line(relative, n, text);
  }
}

std::string Place(const fs::path &relative, int n) {
  return relative.string() + ":" + std::to_string(n);
}

// Every "folder/file" include of the tree that points to a higher layer, as "file:line: text".
std::vector<std::string> UpwardIncludes(const fs::path &src) {
  const std::regex include(R"(^\s*#\s*include\s*"(\w+)/)");
  std::vector<std::string> found;
  ForEachSourceLine(src, [&](const fs::path &relative, int n, const std::string &text) {
    const auto own = LayerRank().find(relative.begin()->string());
    std::smatch m;
    if (own == LayerRank().end() || !std::regex_search(text, m, include)) return;
    const auto target = LayerRank().find(m[1].str());
    if (target != LayerRank().end() && target->second > own->second)
      found.push_back(Place(relative, n) + ": " + text);
  });
  return found;
}

// Every include of a Qt header in the core folders (the layers below qtcanvas, and the project
// layer but for its exports with pictures in project/pictures), as "file:line".
std::vector<std::string> QtIncludesInTheCore(const fs::path &src) {
  const std::regex qt(R"(^\s*#\s*include\s*[<"](Qt\w*/)?Q[A-Z]\w*(\.h)?[>"])");
  std::vector<std::string> found;
  ForEachSourceLine(src, [&](const fs::path &relative, int n, const std::string &text) {
    const auto own = LayerRank().find(relative.begin()->string());
    if (own == LayerRank().end()) return;
    const bool projectCore =
        own->first == "project" && relative.parent_path() == fs::path("project");
    if (own->second >= LayerRank().at("qtcanvas") && !projectCore) return;
    if (std::regex_search(text, qt)) found.push_back(Place(relative, n));
  });
  return found;
}

// Every call of the C library's transcendental functions in the folders whose numbers reach the
// outputs (all but the window and the screen canvas; the portable functions themselves aside),
// as "file:line". Those libraries differ in the last bits from one platform to another.
std::vector<std::string> LibraryMathInTheCore(const fs::path &src) {
  const std::regex call(
      R"(std::(sin|cos|tan|asin|acos|atan2?|sinh|cosh|tanh|exp|exp2|expm1|log|log2|log10|log1p|pow|hypot|cbrt|erf)\s*\()");
  std::vector<std::string> found;
  ForEachSourceLine(src, [&](const fs::path &relative, int n, const std::string &text) {
    const std::string folder = relative.begin()->string();
    if (folder == "numeric" || folder == "app" || folder == "qtcanvas") return;
    if (std::regex_search(text, call)) found.push_back(Place(relative, n));
  });
  return found;
}

} // namespace

TEST(IncludeDirection, TheCoreNamesNoQt) {
  const fs::path src = fs::path(TALVOREN_SOURCE_DIR) / "src";
  std::string listing;
  for (const std::string &s : QtIncludesInTheCore(src))
    listing += s + "\n";
  EXPECT_EQ(listing, "");

  const fs::path root = fs::temp_directory_path() / "talvoren_layers_qt_test";
  fs::remove_all(root);
  fs::create_directories(root / "draw");
  fs::create_directories(root / "qtcanvas");
  fs::create_directories(root / "project" / "pictures");
  std::ofstream(root / "draw" / "a.cpp") << "#include <vector>\n#include <QImage>\n";
  std::ofstream(root / "qtcanvas" / "b.cpp") << "#include <QtGui/QPainter>\n";
  std::ofstream(root / "project" / "c.h") << "#include <QString>\n";
  std::ofstream(root / "project" / "pictures" / "d.cpp") << "#include <QImage>\n";
  std::vector<std::string> found = QtIncludesInTheCore(root);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"draw/a.cpp:2", "project/c.h:1"}));
}

TEST(IncludeDirection, NoIncludePointsUpTheLayers) {
  const fs::path src = fs::path(TALVOREN_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src / "calc"));
  const std::vector<std::string> up = UpwardIncludes(src);
  std::string listing;
  for (const std::string &s : up)
    listing += s + "\n";
  EXPECT_TRUE(up.empty()) << listing;
}

TEST(IncludeDirection, DetectsAnUpwardInclude) {
  // A calculation file that includes the driver is flagged; one that includes the document
  // layer is not.
  const fs::path root = fs::temp_directory_path() / "talvoren_layers_test";
  fs::remove_all(root);
  fs::create_directories(root / "calc");
  std::ofstream(root / "calc" / "a.cpp") << "#include \"doc/document.h\"\n"
                                         << "  #  include \"report/compute.h\"\n";
  const std::vector<std::string> up = UpwardIncludes(root);
  fs::remove_all(root);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].substr(0, 10), "calc/a.cpp");
  EXPECT_NE(up[0].find(":2:"), std::string::npos);
}

TEST(IncludeDirection, OutputsUseThePortableElementaryFunctions) {
  const fs::path src = fs::path(TALVOREN_SOURCE_DIR) / "src";
  std::string listing;
  for (const std::string &s : LibraryMathInTheCore(src))
    listing += s + "\n";
  EXPECT_EQ(listing, "");

  const fs::path root = fs::temp_directory_path() / "talvoren_layers_math_test";
  fs::remove_all(root);
  for (const char *folder : {"calc", "draw", "numeric", "app"})
    fs::create_directories(root / folder);
  std::ofstream(root / "calc" / "a.cpp") << "double a = Sin(x) + std::sqrt(y);\n"
                                         << "double b = std::hypot (x, y);\n";
  std::ofstream(root / "draw" / "b.cpp") << "// sin(x) in a comment, Atan2(y, x)\n"
                                         << "double c = std::atan2(y, x);\n";
  std::ofstream(root / "numeric" / "c.cpp") << "double d = std::sin(x);\n";
  std::ofstream(root / "app" / "d.cpp") << "double e = std::cos(x);\n";
  std::vector<std::string> found = LibraryMathInTheCore(root);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"calc/a.cpp:2", "draw/b.cpp:2"}));
}
