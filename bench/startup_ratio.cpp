// Start-up as the player pays for it, against a bare frameless window on the
// same toolkit: each run starts both as child processes and reads their CPU
// time and peak memory from the kernel. This program links neither the game
// nor the toolkit, so the children's figures are their own: a child's peak
// also counts the memory of the process that spawned it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

struct Cost {
  double cpu_ms = 0;
  double peak_mib = 0;
};

// Runs the program to its end; false when it could not start or failed.
bool run_child(const char* path, Cost& cost) {
  char* argv[] = {const_cast<char*>(path), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  cost.cpu_ms +=
      (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  cost.peak_mib += usage.ru_maxrss / 1024.0;  // KiB on Linux
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A private, empty system folder for the game's log, removed afterwards.
class SystemFolder {
 public:
  SystemFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarven-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    setenv("TARVEN_SYSTEM_DIR", path_.c_str(), 1);
  }
  ~SystemFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

void BM_StartToIdleMainMenuAgainstBareWindow(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SystemFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary system folder");
    return;
  }
  Cost game;
  Cost bare;
  for (auto _ : state) {
    const double before = game.cpu_ms;
    if (!run_child(TARVEN_STARTUP_PROBE, game)) {
      state.SkipWithError("the game did not reach its idle main menu");
      return;
    }
    if (!run_child(TARVEN_BARE_WINDOW, bare)) {
      state.SkipWithError("the bare window did not start");
      return;
    }
    state.SetIterationTime((game.cpu_ms - before) / 1e3);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_cpu_ms"] = game.cpu_ms / n;
  state.counters["bare_cpu_ms"] = bare.cpu_ms / n;
  state.counters["cpu_ratio"] = game.cpu_ms / bare.cpu_ms;
  state.counters["game_peak_MiB"] = game.peak_mib / n;
  state.counters["bare_peak_MiB"] = bare.peak_mib / n;
  state.counters["peak_ratio"] = game.peak_mib / bare.peak_mib;
}
// The time column is the game's CPU time per start.
BENCHMARK(BM_StartToIdleMainMenuAgainstBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
