// Files named with letters beyond ASCII, through the file layer on every platform (POSIX and
// Windows, where the UTF-8 names go through the wide calls): written, replaced and read back.
#include "input/fault.h"
#include "input/file_io.h"
#include "input/parameters.h"
#include "input/pzid_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// The UTF-8 text of a native path.
std::string Utf8Name(const fs::path &p) {
  const std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
}

} // namespace

TEST(FileNames, ParameterFileNamedWithCroatianLettersIsWrittenReplacedAndRead) {
  const fs::path dir =
      fs::temp_directory_path() / ("talvoren_names_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::string folder = Utf8Name(dir);
  const std::string path = folder + "/zid čšž ČŠŽ.pzid";

  TParamValues params;
  LoadDefaults(params);
  params[FindParam("h")] = 5.5;
  SaveParams(params, path);
  // The second save replaces the first file in place of it.
  params[FindParam("qQ")] = 12.5;
  SaveParams(params, path);

  TParamValues back;
  LoadDefaults(back);
  EXPECT_EQ(LoadParams(back, path), ParamCount);
  EXPECT_EQ(back[FindParam("h")], 5.5);
  EXPECT_EQ(back[FindParam("qQ")], 12.5);

  // The name on the disk is the one given, and no temporary file stayed beside it.
  int files = 0;
  for (const auto &entry : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(Utf8Name(entry.path().filename()), "zid čšž ČŠŽ.pzid");
  }
  EXPECT_EQ(files, 1);
  EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(path)));
  EXPECT_NE(ReadWholeFile(path).find("\r\nh=5.5\r\n"), std::string::npos);

  // A missing file and a folder are refused with their names.
  try {
    ReadWholeFile(folder + "/nema ž.pzid");
    ADD_FAILURE() << "a missing file was read";
  } catch (const TFault &f) {
    EXPECT_EQ(std::string(f.what()), "Datoteka \"" + folder +
                                         "/nema ž.pzid\" se ne može otvoriti: datoteka ili mapa ne "
                                         "postoji.");
  }
  EXPECT_THROW(WriteFileAtomically(folder, "x"), TFault);
  fs::remove_all(dir);
}
