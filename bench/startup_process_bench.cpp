// Start-up as the user meets it: the program itself is started and timed from exec until it has put its
// main window on the screen and ended. The program's measuring switch makes its splash hand over at
// once and makes it quit when the main window is first exposed. Under an X server (DISPLAY set, as
// bench.sh arranges with xvfb-run) it runs there; without one it falls back to Qt's offscreen platform
// and says so in the label. Settings go to a fresh folder, never the user's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of this process, with the measuring switch, a fresh settings folder and, without
// an X server, the offscreen platform.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& configFolder, bool underX) {
  std::vector<std::string> variables;
  for (char** at = environ; *at; ++at) {
    const std::string variable(*at);
    if (variable.starts_with("XDG_CONFIG_HOME=") || variable.starts_with("QT_QPA_PLATFORM=")) continue;
    variables.push_back(variable);
  }
  variables.push_back("ORUNEL_QUIT_WHEN_MAIN_WINDOW_SHOWN=1");
  variables.push_back("XDG_CONFIG_HOME=" + configFolder.string());
  variables.push_back(underX ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen");
  return variables;
}

struct Finished {
  bool ok = false;
  double cpuSeconds = 0;  // user and system time: what the program itself spent
  double peakRssMb = 0;
};

// Starts the program with its output on /dev/null and waits for it to end.
Finished RunProgram(const std::filesystem::path& program, std::vector<std::string>& variables) {
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  std::vector<char*> argv{path.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds(usage.ru_utime) + seconds(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void StartProgramToMainWindowShown(benchmark::State& state) {
  const std::filesystem::path program = std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR) / "orunel";
  if (!std::filesystem::exists(program)) {
    state.SkipWithError("the program is not built");
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const bool underX = display && *display;
  const std::filesystem::path configFolder =
      std::filesystem::temp_directory_path() / ("orunel-startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(configFolder);
  std::vector<std::string> variables = ProgramEnvironment(configFolder, underX);

  double cpuSeconds = 0;
  double peakRssMb = 0;
  for (auto _ : state) {
    const Finished finished = RunProgram(program, variables);
    if (!finished.ok) {
      state.SkipWithError("the program did not start and end cleanly");
      break;
    }
    cpuSeconds += finished.cpuSeconds;
    peakRssMb = finished.peakRssMb;
  }
  std::filesystem::remove_all(configFolder);
  state.SetLabel(underX ? "X server" : "offscreen");
  state.counters["cpu s"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
  state.counters["peak RSS MB"] = peakRssMb;
}
BENCHMARK(StartProgramToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
