// The STEP writer: instance numbers, reals, strings, global identifiers and the file frame.
#include "ifc/step_writer.h"

#include "input/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace {

// Hands out 0, 1, 2, ...
TRandomSource Counting() {
  // The counter lives behind a shared pointer, so copies of the lambda continue one sequence, and
  // its const call operator can still advance it.
  auto next = std::make_shared<uint32_t>(0);
  return [next] { return (*next)++; };
}

} // namespace

TEST(StepWriter, InstancesAreNumberedInOrderFromOne) {
  TIfcW w(Counting());
  EXPECT_EQ(w.Count(), 0);
  // AddEntity returns the reference that later entities put in their arguments, so an entity has
  // to be added before another can refer to it.
  EXPECT_EQ(w.AddEntity("IFCCARTESIANPOINT((0.,0.,0.))"), "#1");
  EXPECT_EQ(w.AddEntity("IFCDIRECTION((0.,0.,1.))"), "#2");
  // Fills #3 to #10, so that the next reference has two digits.
  for (int i = 3; i <= 10; ++i)
    w.AddEntity("IFCDIRECTION((1.,0.,0.))");
  EXPECT_EQ(w.AddEntity("IFCAXIS2PLACEMENT3D(#1,#2,#10)"), "#11");
  EXPECT_EQ(w.Count(), 11);
  ASSERT_EQ(w.Lines().size(), 11u);
  EXPECT_EQ(w.Lines()[0], "#1=IFCCARTESIANPOINT((0.,0.,0.));");
  // Lines() counts from 0 and instances from 1: #11 is at index 10, stored with its number and
  // closing semicolon.
  EXPECT_EQ(w.Lines()[10], "#11=IFCAXIS2PLACEMENT3D(#1,#2,#10);");
}

TEST(StepWriter, RealsHaveSixDecimalsAtMostAndAlwaysAPoint) {
  // The text must match exactly. Trailing zeros are dropped but the point stays, small values get
  // no exponent (1e-5 is 0.00001), and a negative value that rounds to zero loses its sign (-3e-10
  // is 0.).
  const std::pair<double, const char *> cases[] = {{0, "0."},
                                                   {1, "1."},
                                                   {2.5, "2.5"},
                                                   {0.1234567, "0.123457"},
                                                   {-0.05, "-0.05"},
                                                   {10, "10."},
                                                   {3e-10, "0."},
                                                   {-3e-10, "0."},
                                                   {1234.5, "1234.5"},
                                                   {-0.0, "0."},
                                                   {0.0000016, "0.000002"},
                                                   {0.007, "0.007"},
                                                   {1e-5, "0.00001"},
                                                   {-12.25, "-12.25"},
                                                   {100000, "100000."},
                                                   // Exact ties (2^-7 = 0,0078125) go away
                                                   // from zero, a carry runs through nines.
                                                   {0.0078125, "0.007813"},
                                                   {-0.0078125, "-0.007813"},
                                                   {7.0078125, "7.007813"},
                                                   {0.9999995, "1."},
                                                   {9.9999999, "10."},
                                                   {-99.9999996, "-100."},
                                                   {0.0000004, "0."},
                                                   // Just below the half: its double.
                                                   {0.0000005, "0."},
                                                   {1e15 + 0.5, "1000000000000000.5"}};
  for (const auto &[x, text] : cases)
    EXPECT_EQ(IfcNum(x), text) << x;
  // A STEP real has no notation for these values, so the writer must throw rather than put
  // unreadable text in the file.
  EXPECT_THROW(IfcNum(std::numeric_limits<double>::quiet_NaN()), TFault);
  EXPECT_THROW(IfcNum(std::numeric_limits<double>::infinity()), TFault);
}

TEST(StepWriter, StringsAreMarkupFreeAsciiWithEveryOtherCodeUnitInHex) {
  // The left side is the program's markup, the right side the STEP literal with its apostrophes.
  // Markup is resolved first, then the result is encoded: \O becomes Ø and then \X2\00D8\X0\,
  // while a remaining backslash or apostrophe is doubled.
  const std::pair<const char *, const char *> cases[] = {
      {"Gradilište", "'Gradili\\X2\\0161\\X0\\te'"},
      {"\\O16", "'\\X2\\00D8\\X0\\16'"},
      {"Temeljna ploča", "'Temeljna plo\\X2\\010D\\X0\\a'"},
      {"it's", "'it''s'"},
      {"a\\\\b", "'a\\\\b'"},                       // an escaped backslash of the markup
      {"\\nope", "'\\\\nope'"},                     // a name that is no symbol keeps its backslash
      {"\\bf Zid\\bf ", "'Zid'"},                   // formatting dropped
      {"A_{s,req}", "'As,req'"},                    // scripts become plain text
      {"žž", "'\\X2\\017E\\X0\\\\X2\\017E\\X0\\'"}, // one group per character
      {"\\phi`", "'\\X2\\03C6\\X0\\'''"},           // the prime sign is an apostrophe
      {"", "''"},
      {"C30/37 ~", "'C30/37 ~'"},
  };
  for (const auto &[markup, text] : cases)
    EXPECT_EQ(IfcStr(markup), text) << markup;
}

// 22 characters of 6 bits hold 132 bits, but an identifier has 128. The first character therefore
// carries just 2 bits and must be one of 0 to 3.
TEST(StepWriter, GlobalIdentifiersTake22CharactersOfTheBase64Alphabet) {
  // Each character uses one word from the source, so the counting source shows the whole alphabet
  // in order.
  TIfcW counting(Counting());
  // The first character takes the word modulo 4, the others modulo 64.
  EXPECT_EQ(counting.NewGuid(), "'0123456789ABCDEFGHIJKL'");
  // Continues with words 22 to 43: 22 modulo 4 is 2, then 23 gives N and 43 gives h.
  EXPECT_EQ(counting.NewGuid(), "'2NOPQRSTUVWXYZabcdefgh'");

  // All bits set: modulo 4 leaves 3, modulo 64 leaves 63, the last character of the alphabet.
  TIfcW high([] { return 0xFFFFFFFFu; });
  EXPECT_EQ(high.NewGuid(), "'3" + std::string(21, '$') + "'");
  // 62 modulo 4 is 2, and 62 itself selects the underscore, the last but one.
  TIfcW low([] { return 62u; });
  EXPECT_EQ(low.NewGuid(), "'2" + std::string(21, '_') + "'");

  // From a real generator: the first character stays in 0..3, all 64 characters occur.
  std::mt19937 engine(12345);
  TIfcW w([&engine] { return static_cast<uint32_t>(engine()); });
  std::string seen;
  // 200 identifiers supply 4200 characters after the first position, ample for 64 different ones
  // to turn up.
  for (int i = 0; i < 200; ++i) {
    const std::string g = w.NewGuid();
    // 22 characters and two apostrophes. This must hold before the loop below indexes up to
    // position 22.
    ASSERT_EQ(g.size(), 24u);
    EXPECT_EQ(g.front(), '\'');
    EXPECT_EQ(g.back(), '\'');
    EXPECT_NE(std::string_view("0123").find(g[1]), std::string_view::npos) << g;
    // Position 0 is the apostrophe and position 1 the restricted first character, so the full
    // alphabet applies from 2 to 22.
    for (size_t k = 2; k < 23; ++k) {
      ASSERT_NE(IfcGuidChars.find(g[k]), std::string_view::npos) << g;
      // Adds a character only when it is new, so the length of seen is the number of different
      // characters.
      if (seen.find(g[k]) == std::string::npos) seen += g[k];
    }
  }
  EXPECT_EQ(seen.size(), 64u);
  // Identifiers are not entities: the instance counter is untouched.
  EXPECT_EQ(w.Count(), 0);
}

TEST(StepWriter, FileHasHeaderDataAndTrailerWithCrLf) {
  TIfcW w(Counting());
  w.AddEntity("IFCPERSON($,$,'Projektant',$,$,$,$,$)");
  w.AddEntity("IFCORGANIZATION($,'Projektant',$,$,$)");
  // Year, month, day, hour, minute, second. The single digits check the zero padding: 9 seconds
  // must appear as 09.
  const TLocalTime time{2024, 5, 17, 14, 3, 9};
  // The header takes just the last part of the path, so the user's folders stay out of the file,
  // and encodes its non-ASCII letters like other strings.
  EXPECT_EQ(w.FileText("/home/ana/zidovi/Zid ploča.ifc", time),
            "ISO-10303-21;\r\n"
            "HEADER;\r\n"
            "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\r\n"
            "FILE_NAME('Zid plo\\X2\\010D\\X0\\a.ifc','2024-05-17T14:03:09',(''),(''),"
            "'Talvoren','Talvoren 1.1','');\r\n"
            "FILE_SCHEMA(('IFC2X3'));\r\n"
            "ENDSEC;\r\n"
            "DATA;\r\n"
            "#1=IFCPERSON($,$,'Projektant',$,$,$,$,$);\r\n"
            "#2=IFCORGANIZATION($,'Projektant',$,$,$);\r\n"
            "ENDSEC;\r\n"
            "END-ISO-10303-21;\r\n");
}

TEST(StepWriter, WriteFileReplacesTheFileAndFailsWithoutLosingIt) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("talvoren_step_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const fs::path path = dir / "zid.ifc";
  // The temporary stream closes at the end of this statement, so the old content is on disk and
  // the file is free before WriteFile replaces it.
  std::ofstream(path) << "old";
  TIfcW w(Counting());
  w.AddEntity("IFCDIRECTION((0.,1.))");
  // Read whole and closed again (Windows removes no open file).
  const auto slurp = [](const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  WriteFile(path.string(), w, TLocalTime{2026, 1, 2, 3, 4, 5});
  const std::string text = slurp(path);
  EXPECT_NE(text.find("FILE_NAME('zid.ifc','2026-01-02T03:04:05'"), std::string::npos);
  // The line breaks on both sides show that CR LF reaches the disk unchanged and that the entity
  // has a line of its own.
  EXPECT_NE(text.find("\r\n#1=IFCDIRECTION((0.,1.));\r\n"), std::string::npos);
  // Markup characters of the user's file name stay as they are in the header.
  const fs::path odd = dir / "moj_zid^2`{a}.ifc";
  // Unlike the strings given to IfcStr, a file name is no markup: there, A_{s,req} loses its
  // underscore and braces, while here they must survive.
  WriteFile(odd.string(), w, TLocalTime{2026, 1, 2, 3, 4, 5});
  EXPECT_NE(slurp(odd).find("FILE_NAME('moj_zid^2`{a}.ifc','2026-01-02T03:04:05'"),
            std::string::npos);
  // A folder that does not exist: a fault naming the path.
  try {
    WriteFile((dir / "none" / "zid.ifc").string(), w, TLocalTime{});
    // Reached only if WriteFile returns normally. ADD_FAILURE records the failure without leaving
    // the test, so the folder is still removed below.
    ADD_FAILURE() << "no fault";
  } catch (const TFault &f) {
    EXPECT_NE(std::string(f.what()).find("zid.ifc"), std::string::npos);
  }
  fs::remove_all(dir);
}
