// Start-up as the user meets it, measured from outside: the program is started under the X server
// and timed from exec until its main window is mapped and has drawn into it (the X server's first
// damage report for that window), then killed. The splash that comes first gets a click as soon
// as it is mapped, as a user in a hurry would give it. Beside it, a minimal Qt program with the same
// three panes (menu, status bar, three text panes) under the same server sets the bar. Needs an X
// server (bench.sh starts one with xvfb-run). Settings go to a fresh folder, never the user's; a
// first start, untimed (shown as "first start ms"), fills it as any user's first start does.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The environment of this process with a fresh settings folder and Qt on the X server.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& configFolder) {
  std::vector<std::string> variables;
  for (char** at = environ; *at; ++at) {
    const std::string variable(*at);
    if (variable.starts_with("XDG_CONFIG_HOME=") || variable.starts_with("QT_QPA_PLATFORM=")) continue;
    variables.push_back(variable);
  }
  variables.push_back("XDG_CONFIG_HOME=" + configFolder.string());
  variables.push_back("QT_QPA_PLATFORM=xcb");
  return variables;
}

pid_t Spawn(const std::filesystem::path& program, std::vector<std::string>& variables) {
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
  return spawned == 0 ? child : -1;
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return "";
  std::string text(name);
  XFree(name);
  return text;
}

// A left click in the window, sent to the program that made it.
void Click(Display* display, Window window) {
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.x = event.xbutton.y = 5;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(display, window, True, NoEventMask, &event);
  }
  XFlush(display);
}

struct Started {
  bool ok = false;
  double seconds = 0;     // exec to the main window's first drawing
  double cpuSeconds = 0;  // user and system time of the program until then
  double peakRssMb = 0;
};

// Starts the program and waits (at most 20 s) for a window titled mainTitle to be mapped and drawn
// into; every other window mapped meanwhile is clicked. The program is killed at the end.
Started StartAndWait(Display* display, int damageEvent, const std::filesystem::path& program,
                     std::vector<std::string>& variables, const std::string& mainTitle) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t child = Spawn(program, variables);
  if (child < 0) return {};
  Started started;
  Window main = 0;
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  while (!started.ok && Clock::now() < deadline) {
    if (!XPending(display)) {
      pollfd wait{ConnectionNumber(display), POLLIN, 0};
      poll(&wait, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !main) {
      const Window window = event.xmap.window;
      if (WindowName(display, window) == mainTitle) {
        main = window;
        XDamageCreate(display, main, XDamageReportNonEmpty);
        XFlush(display);
      } else {
        Click(display, window);
      }
    } else if (event.type == damageEvent + XDamageNotify &&
               reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == main) {
      started.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      started.ok = true;
    }
  }
  kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  // The damage object went with the window; nothing of the program's outlives it on the server.
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, True);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  started.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  started.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return started;
}

void TimeStartUp(benchmark::State& state, const std::filesystem::path& program,
                 const std::string& mainTitle) {
  if (!std::filesystem::exists(program)) {
    state.SkipWithError("the program is not built");
    return;
  }
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  int damageEvent = 0;
  int damageError = 0;
  if (!display || !XDamageQueryExtension(display.get(), &damageEvent, &damageError)) {
    state.SkipWithError("needs an X server with the DAMAGE extension (bench.sh starts one)");
    return;
  }
  const std::filesystem::path configFolder =
      std::filesystem::temp_directory_path() / ("orunel-startup-bench-" + std::to_string(getpid()));
  std::vector<std::string> variables = ProgramEnvironment(configFolder);
  double cpuSeconds = 0;
  double peakRssMb = 0;
  // The first start in a fresh settings folder, untimed: it does what a program does once only (the
  // dictionary's full check is remembered in the settings). The timed starts are the later ones.
  std::filesystem::remove_all(configFolder);
  std::filesystem::create_directories(configFolder);
  const Started first = StartAndWait(display.get(), damageEvent, program, variables, mainTitle);
  if (!first.ok) {
    state.SkipWithError("the main window was not shown within 20 s");
    std::filesystem::remove_all(configFolder);
    return;
  }
  for (auto _ : state) {
    const Started started = StartAndWait(display.get(), damageEvent, program, variables, mainTitle);
    if (!started.ok) {
      state.SkipWithError("the main window was not shown within 20 s");
      break;
    }
    state.SetIterationTime(started.seconds);
    cpuSeconds += started.cpuSeconds;
    peakRssMb = std::max(peakRssMb, started.peakRssMb);
  }
  std::filesystem::remove_all(configFolder);
  state.counters["cpu s"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
  state.counters["peak RSS MB"] = peakRssMb;
  state.counters["first start ms"] = first.seconds * 1000;
}

void StartProgramToMainWindowPainted(benchmark::State& state) {
  TimeStartUp(state, std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR) / "orunel", "Orunel*");
}
BENCHMARK(StartProgramToMainWindowPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void StartThreePaneWindowToPainted(benchmark::State& state) {
  TimeStartUp(state, std::filesystem::path(ORUNEL_BENCH_BINARY_DIR) / "three_pane_window", "Three panes");
}
BENCHMARK(StartThreePaneWindowToPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
