#include "bench/support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/application.h"
#include "platform/services.h"

namespace bench {

namespace {

// A private folder of this run's own: a shared, predictable one would be
// refused when another user made it first.
const std::string& system_dir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarven-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::perror("mkdtemp");
    return pattern;
  }();
  return dir;
}

}  // namespace

void use_build_folder(platform::VirtualClock& clock) {
  setenv("TARVEN_SYSTEM_DIR", system_dir().c_str(), 1);
  platform::Services& s = platform::services();
  s.clock = &clock;
  s.program_dir = TARVEN_BUILD_DIR;
  s.error_box = [](const std::string& text) { std::fprintf(stderr, "error box: %s\n", text.c_str()); };
}

int run(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::app().initialize(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ignored;
  std::filesystem::remove_all(system_dir(), ignored);
  return 0;
}

}  // namespace bench
