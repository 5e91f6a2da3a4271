// The .pzid file: number text both ways, forgiving reading, safe writing.
#include "input/pzid_file.h"

#include "input/fault.h"
#include "input/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class PzidFile : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("talvoren_pzid_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string &name, const std::string &bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The set read from the given file contents.
  TParamValues Load(const std::string &bytes) {
    TParamValues v;
    v.fill(-7);
    LoadParams(v, Write("in.pzid", bytes));
    return v;
  }
  static TParamValues Defaults() {
    TParamValues v;
    LoadDefaults(v);
    return v;
  }
  fs::path dir_;
};

} // namespace

TEST(FileNumber, SixDecimalsWithoutTrailingZeros) {
  const std::pair<double, const char *> cases[] = {
      {0.25, "0.25"},
      {10, "10"},
      {2.2, "2.2"},
      {100, "100"},
      {0, "0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {1.23456749, "1.234567"},
      {1.2345678, "1.234568"},
      {1.9999996, "2"},
      {99.9999995, "100"}, // the carry runs through every digit
      {1e-7, "0"},
      {-1e-9, "-0"},
      {1.5e-6, "0.000002"},
      {0.1, "0.1"},
      {1234567.125, "1234567.125"},
      {1e20, "100000000000000000000"},
      {0.67, "0.67"},
  };
  for (const auto &[x, text] : cases)
    EXPECT_EQ(FileNumber(x), text) << x;
}

TEST(NumberFromText, Grammar) {
  const std::pair<const char *, double> good[] = {
      {".5", 0.5},
      {"5.", 5},
      {"1e1", 10},
      {"+2.5E-1", 0.25},
      {"-3", -3},
      {".", 0},
      {"e5", 0},
      {"-.25", -0.25},
      {"007", 7},
      {"1E+2", 100},
      {"1e-400", 0},
      {"1e-5", 1e-5},
      {"0e99999999999999", 0},
      {"0.000000000000000000000000000001e+330", 1e300},
      {"4.9406564584124654e-324", 4.9406564584124654e-324},
  };
  for (const auto &[text, x] : good) {
    const auto got = NumberFromText(text);
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_DOUBLE_EQ(*got, x) << text;
  }
  const char *bad[] = {"",    "+",     "-",    "4.5x",  " 1",     "1 ",
                       "1,5", "1.2.3", "--1",  "1e",    "1e+",    "e",
                       "inf", "nan",   "0x10", "1e999", "-1e999", "1e99999999999999999999",
                       "1d3", "١"};
  for (const char *text : bad)
    EXPECT_FALSE(NumberFromText(text).has_value()) << text;
  const auto minusZero = NumberFromText("-0");
  ASSERT_TRUE(minusZero.has_value());
  EXPECT_EQ(*minusZero, 0);
  EXPECT_TRUE(std::signbit(*minusZero));
}

TEST_F(PzidFile, SavedFileLayout) {
  const std::string path = (dir_ / "defaults.pzid").string();
  SaveParams(Defaults(), path);
  const std::string text = ReadWholeFile(path);
  EXPECT_EQ(text.substr(0, 98), "; AB konzolni potporni zid - ulazni podaci\r\n"
                                "h=4\r\ntTop=0.25\r\ntBot=0.4\r\nL=10\r\nb1=1\r\nb3=2.2\r\n"
                                "df=0.5\r\n");
  EXPECT_NE(text.find("\r\nuseKey=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\ncls=2\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\ndWr=0.67\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 17), "\r\nphD=10\r\ngRd=0\r\n");
  size_t lines = 0, lf = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++lf;
    if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') ++lines;
  }
  EXPECT_EQ(lines, 85u);
  EXPECT_EQ(lf, 85u);
}

TEST_F(PzidFile, RoundTripKeepsEveryValueToSixDecimals) {
  TParamValues v;
  for (int i = 0; i < ParamCount; ++i)
    v[i] = ParDefs[i].kind == pkChoice ? i % 3 : (i - 40) * 1.23456789 + 1.0 / (i + 3);
  v[0] = 1e7 + 0.1234567;
  v[1] = -0.0000004;
  v[3] = 123456;
  const std::string path = (dir_ / "round.pzid").string();
  SaveParams(v, path);
  TParamValues back = Defaults();
  back.fill(-7);
  LoadParams(back, path);
  for (int i = 0; i < ParamCount; ++i) {
    EXPECT_NEAR(back[i], v[i], 5e-7 * (1 + 1e-9)) << ParDefs[i].key;
    EXPECT_EQ(back[i], std::round(v[i] * 1e6) / 1e6) << ParDefs[i].key;
    if (ParDefs[i].kind == pkChoice) {
      EXPECT_EQ(back[i], v[i]) << ParDefs[i].key;
    }
  }
  EXPECT_EQ(back[3], 123456);
}

TEST_F(PzidFile, ForgivingReading) {
  EXPECT_EQ(Load(""), Defaults());
  {
    const TParamValues v = Load("  PHS = 12,5 \r\n");
    EXPECT_EQ(v[73], 12.5);
    TParamValues expected = Defaults();
    expected[73] = 12.5;
    EXPECT_EQ(v, expected);
  }
  EXPECT_EQ(Load("h=4.5x\n")[0], 4);
  EXPECT_EQ(Load("h=\n")[0], 4);
  EXPECT_EQ(Load("h=.5\n")[0], 0.5);
  EXPECT_EQ(Load("h=1e1\n")[0], 10);
  EXPECT_EQ(Load("h=1e999\n")[0], 4);
  EXPECT_EQ(Load("h=1e-400\n")[0], 0);
  EXPECT_EQ(Load(";h=5\n")[0], 4);
  EXPECT_EQ(Load("  ; h=5\n")[0], 4);
  EXPECT_EQ(Load("hh=5\nB=5\n=5\nh5\n")[0], 4);
  EXPECT_EQ(Load("h=5=6\n")[0], 4);
  EXPECT_EQ(Load("\xEF\xBB\xBFh=5\n")[0], 5); // byte-order mark of a UTF-8 editor
  EXPECT_EQ(Load("\th\t=\t6\t\n")[0], 6);
  // The last valid line of a key wins; a later bad one does not undo it.
  EXPECT_EQ(Load("h=5\nh=6\nh=bad\nH=\n")[0], 6);
  // A choice out of range or a negative dimension is stored as read.
  const TParamValues odd = Load("cls=9\nb3=-1\n");
  EXPECT_EQ(odd[16], 9);
  EXPECT_EQ(odd[5], -1);
}

TEST_F(PzidFile, CountsTheValuesTaken) {
  // Zero tells a file that is no parameter file (a report, a wrong file) from one that sets
  // at least one value; unknown keys and bad values around good lines are still skipped.
  const std::pair<std::string, int> cases[] = {
      {"", 0},
      {"; AB konzolni potporni zid - ulazni podaci\r\n", 0},
      {"STATIČKI PRORAČUN\nH_v = H + (B – x_{bt})\nk = 1 + 2\nh=abc\nh=\n", 0},
      {"h=5\nfoo=3\nh=bad\n", 1},
      {"h=5\nh=6\ntTop=0.3", 3},
  };
  for (const auto &[text, taken] : cases) {
    TParamValues v;
    EXPECT_EQ(ParamsFromText(v, text), taken) << text;
    EXPECT_EQ(LoadParams(v, Write("count.pzid", text)), taken) << text;
  }
  TParamValues v;
  SaveParams(Defaults(), (dir_ / "all.pzid").string());
  EXPECT_EQ(LoadParams(v, (dir_ / "all.pzid").string()), ParamCount);
}

TEST_F(PzidFile, AnyLineEnding) {
  const std::string body[] = {"; c", "h=5", "tTop=0.3", "", "cls=3", "phD=12"};
  std::string crlf, lf, cr, mixed;
  for (size_t i = 0; i < std::size(body); ++i) {
    crlf += body[i] + "\r\n";
    lf += body[i] + "\n";
    cr += body[i] + "\r";
    mixed += body[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  TParamValues expected = Defaults();
  expected[0] = 5;
  expected[1] = 0.3;
  expected[16] = 3;
  expected[82] = 12;
  EXPECT_EQ(Load(crlf), expected);
  EXPECT_EQ(Load(lf), expected);
  EXPECT_EQ(Load(cr), expected);
  EXPECT_EQ(Load(mixed), expected);
  EXPECT_EQ(Load("h=5\r\n\r\ntTop=0.3\r\ncls=3\r\nphD=12"), expected); // no final line end
}

TEST_F(PzidFile, HostileContents) {
  TParamValues expected = Defaults();
  expected[0] = 5;
  // NUL bytes: trimmed like other control characters at either end, fatal in the middle.
  EXPECT_EQ(Load(std::string("\0h=5\0\nh\0x=6\ntTop=0\0.3\n", 23)), expected);
  EXPECT_EQ(Load(std::string("h\0=5\n", 6)), expected);
  // Binary garbage around one good line; cp1250 bytes in a comment.
  std::string garbage;
  std::mt19937 rng(42);
  for (int i = 0; i < 200000; ++i)
    garbage += static_cast<char>(rng() & 0xFF);
  EXPECT_EQ(Load(garbage.substr(0, 1000) + "\nh=5\n; \x9A\xE8\xE6\x9E\n" + garbage)[0], 5);
  // A line of a million characters before and after a good one.
  EXPECT_EQ(Load(std::string(1000000, 'x') + "\nh=5\n" + "tTop=" + std::string(1000000, '1')),
            expected);
  EXPECT_EQ(Load("h=" + std::string(1000000, '0') + "5\n")[0], 5);
  EXPECT_EQ(Load("h=0." + std::string(1000000, '0') + "5e1000001\n")[0], 5);
}

TEST_F(PzidFile, HugeFilesReadInLinearTime) {
  const auto start = std::chrono::steady_clock::now();
  // 60 MB of NUL bytes (a sparse file, quick to make), then one assignment.
  const std::string nul = (dir_ / "nul.pzid").string();
  {
    std::ofstream out(nul, std::ios::binary);
    out.seekp((60 << 20) - 1);
    out.put('\0');
    out << "\nh=5\r\n";
  }
  ASSERT_GT(fs::file_size(nul), 60u << 20);
  TParamValues v;
  LoadParams(v, nul);
  EXPECT_EQ(v[0], 5);
  // One byte over 64 MB is refused before it is read, and the values stay.
  fs::resize_file(nul, (64u << 20) + 1);
  v[0] = 7;
  try {
    LoadParams(v, nul);
    ADD_FAILURE() << "a file over 64 MB was read";
  } catch (const TFault &f) {
    EXPECT_EQ(std::string(f.what()),
              "Datoteka \"" + nul + "\" se ne može pročitati: veća je od 64 MB.");
  }
  EXPECT_EQ(v[0], 7);
  // Ten million lines of one character each.
  std::string lines(20u << 20, '\n');
  for (size_t i = 0; i < lines.size(); i += 2)
    lines[i] = 'x';
  EXPECT_EQ(Load(lines + "tTop=0.3")[1], 0.3);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Linear: a quadratic scan would take hours. Sanitizer builds run many times slower.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(seconds, 300.0);
#else
  EXPECT_LT(seconds, 30.0);
#endif
}

TEST_F(PzidFile, UnreadableFileNamesThePathAndKeepsTheValues) {
  TParamValues v = Defaults();
  v[0] = 7;
  const std::string missing = (dir_ / "nope.pzid").string();
  try {
    LoadParams(v, missing);
    FAIL() << "no fault";
  } catch (const TFault &f) {
    EXPECT_NE(std::string(f.what()).find(missing), std::string::npos) << f.what();
  }
  EXPECT_EQ(v[0], 7);
  EXPECT_THROW(LoadParams(v, dir_.string()), TFault); // a folder
  EXPECT_EQ(v[0], 7);
}

TEST_F(PzidFile, FailedSaveKeepsThePreviousFile) {
  TParamValues v = Defaults();
  // Inside a folder that does not exist.
  const std::string inMissing = (dir_ / "missing" / "a.pzid").string();
  try {
    SaveParams(v, inMissing);
    FAIL() << "no fault";
  } catch (const TFault &f) {
    EXPECT_NE(std::string(f.what()).find(inMissing), std::string::npos) << f.what();
  }
  // An existing good file whose temporary sibling cannot be created (its name is too long).
  const std::string good = Write(std::string(250, 'g') + ".pzid", "h=3\r\n");
  v[0] = 9;
  EXPECT_THROW(SaveParams(v, good), TFault);
  EXPECT_EQ(ReadWholeFile(good), "h=3\r\n");
  // A file or a folder marked read-only is not replaced (a rename would bypass the mark).
  const std::string locked = Write("locked.pzid", "h=3\r\n");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_THROW(SaveParams(v, locked), TFault);
  EXPECT_EQ(ReadWholeFile(locked), "h=3\r\n");
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(locked);
  fs::create_directory(dir_ / "shut");
  const std::string inShut = Write("shut/a.pzid", "h=3\r\n");
  fs::permissions(dir_ / "shut", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(SaveParams(v, inShut), TFault);
  fs::permissions(dir_ / "shut", fs::perms::owner_all);
  EXPECT_EQ(ReadWholeFile(inShut), "h=3\r\n");
  fs::remove_all(dir_ / "shut");
  // The same file saved normally afterwards is replaced as a whole.
  const std::string ok = (dir_ / "ok.pzid").string();
  SaveParams(v, ok);
  TParamValues back;
  LoadParams(back, ok);
  EXPECT_EQ(back[0], 9);
  size_t files = 0;
  for ([[maybe_unused]] const auto &e : fs::directory_iterator(dir_))
    ++files;
  EXPECT_EQ(files, 2u); // no temporary file left behind
}

TEST_F(PzidFile, Utf16ReadsAsItsUtf8Twin) {
  // A file as a Windows editor saves it in "Unicode", with Croatian letters in the comment and
  // one character beyond the basic plane; keys of every length, values with a comma. Without
  // the byte-order mark only text of Latin letters is known by its NULs.
  const std::u16string lines = u"h=4,5\r\nL=12\r\ntTop=0.3\r\nb1=1.2\r\nphS=20\r\nkType=1\r\n";
  const std::string utf8Lines = "h=4,5\r\nL=12\r\ntTop=0.3\r\nb1=1.2\r\nphS=20\r\nkType=1\r\n";
  const auto encode = [](const std::u16string &text, bool big, bool mark) {
    std::string bytes = mark ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char16_t c : text) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
  };
  TParamValues expected = Defaults();
  for (const auto &[key, value] :
       {std::pair{0, 4.5}, {3, 12.0}, {1, 0.3}, {4, 1.2}, {73, 20.0}, {39, 1.0}})
    expected[key] = value;
  struct TCase {
    std::u16string text;
    std::string utf8;
    bool big, mark;
  } cases[] = {
      {u"; Potporni zid – čšžćđ 🧱\r\n" + lines,
       "; Potporni zid – čšžćđ 🧱\r\n" + utf8Lines, false, true},
      {u"; Potporni zid – čšžćđ 🧱\r\n" + lines,
       "; Potporni zid – čšžćđ 🧱\r\n" + utf8Lines, true, true},
      {u"; Potporni zid\r\n" + lines, "; Potporni zid\r\n" + utf8Lines, false, false},
      {u"; Potporni zid\r\n" + lines, "; Potporni zid\r\n" + utf8Lines, true, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.big ? "big" : "little") + (c.mark ? " endian, marked" : " endian"));
    ASSERT_EQ(Load(c.utf8), expected);
    const std::string bytes = encode(c.text, c.big, c.mark);
    EXPECT_EQ(TextOfFile(bytes), c.utf8);
    EXPECT_EQ(Load(bytes), expected);
    TParamValues v;
    EXPECT_EQ(ParamsFromText(v, bytes), 6);
  }
  // UTF-8 and Windows-1250 stay as they are; a UTF-16 text without a parameter line stays no
  // parameter file.
  EXPECT_EQ(TextOfFile("; \x9A\xE8\r\nh=4"), "; \x9A\xE8\r\nh=4");
  TParamValues v;
  EXPECT_EQ(ParamsFromText(v, std::string("\xFF\xFE;\0 \0z\0i\0d\0", 12)), 0);
}
