// Opens the module talvoren-cli-pictures when an output with pictures is asked for, so that a
// run without one never loads Qt, its platform and font libraries.
#include "cli/picture_export.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

// The module beside the program (the build folder), else where the installation puts it
// (TALVOREN_PICTURES_MODULE: its path relative to the program's folder).
std::string ModulePath() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path beside = folder / TALVOREN_PICTURES_MODULE_NAME;
  if (ec || fs::exists(beside, ec)) return beside.string();
  return (folder / TALVOREN_PICTURES_MODULE).lexically_normal().string();
}

} // namespace

std::vector<std::string> ExportPictures(const TParamValues &params, const TResults &results,
                                        const TDoc &report, const TPictureOutputs &outputs) {
  std::vector<std::string> faults;
  if (!outputs.Any()) return faults;
  const std::string path = ModulePath();
  // Loaded once per run and kept: Qt's libraries stay until the process ends.
  void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void *entry = module ? ::dlsym(module, PictureExportEntryName) : nullptr;
  if (!entry) {
    const char *reason = ::dlerror();
    faults.push_back("Izvoz sa slikama nije moguć: modul \"" + path + "\" se ne može učitati (" +
                     (reason ? reason : "nepoznat razlog") + ").");
    return faults;
  }
  reinterpret_cast<TPictureExportEntry *>(entry)(params, results, report, outputs, faults);
  return faults;
}
