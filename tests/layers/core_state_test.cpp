// The core libraries (with the dimensioning that runs walls on threads, and the project layer)
// keep no mutable state of their own: no variable at namespace scope and no
// static local that a recomputation could change, so recomputations may run side by side. The
// object files tell: such a variable lies in a writable data section (.data, .bss, thread-local).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writable objects of a static library, as "section name" (demangled).
std::vector<std::string> WritableObjects(const std::string &library) {
  std::vector<std::string> found;
  const std::string command = "objdump -t -C '" + library + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {"cannot run objdump"};
  // address, seven flag characters (O: object), section, tab, size, name
  const std::regex symbol(R"(^[0-9a-f]+ (.{7}) (\S+)\t[0-9a-f]+ (?:\.hidden )?(.*)$)");
  const std::regex writable(R"(^\.(bss|data|tbss|tdata)(\..*)?$)");
  const std::regex readOnly(R"(^\.data\.rel\.ro(\..*)?$)");
  // Made by the compiler or a sanitizer, not by our code: the DW.ref entries are the exception
  // tables' references to the personality routine and to the types that handlers catch.
  const std::regex generated(R"(^(DW\.ref\.|_*(asan|tsan|ubsan|odr_asan)).*)");
  char buffer[4096];
  int symbols = 0;
  while (fgets(buffer, sizeof buffer, pipe.get())) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::smatch m;
    if (!std::regex_match(line, m, symbol)) continue;
    ++symbols;
    const std::string flags = m[1], section = m[2], name = m[3];
    if (!std::regex_match(section, writable) || std::regex_match(section, readOnly)) continue;
    // Objects; thread-local variables carry no object flag. Section symbols (d) are no state.
    const bool threadLocal = section.rfind(".t", 0) == 0;
    if (flags.find('d') != std::string::npos) continue;
    if (!threadLocal && flags.find('O') == std::string::npos) continue;
    if (std::regex_match(name, generated)) continue;
    found.push_back(section + " " + name);
  }
  if (symbols == 0) found.push_back("no symbols read (objdump missing?)");
  return found;
}

TEST(CoreState, NoMutableVariableInTheCoreLibraries) {
  std::istringstream libraries(TALVOREN_CORE_LIBRARIES);
  std::string library;
  int count = 0;
  while (std::getline(libraries, library, '|')) {
    SCOPED_TRACE(library);
    ++count;
    const std::vector<std::string> found = WritableObjects(library);
    std::string list;
    for (const std::string &f : found)
      list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "mutable state in the core:" << list;
  }
  EXPECT_EQ(count, 9); // numeric, input, doc, calc, report, ifc, draw, design, project
}

} // namespace
