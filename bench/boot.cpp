// The whole program, headless, from its start to the first frame of the main scene,
// beside the same program's --version (which pays the same loading and linking), in the
// same run. The program says on its standard output when a scene's first frame is drawn;
// the time is taken when that line arrives. A first start over an empty data folder and a
// later start over the folder it left are timed apart.
//
// The main panel opens in the main scene's first frame; should another screen ever be the
// one that counts as started, point kFirstScreenLine at the line that announces it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstScreenLine = "First frame of scene 'MainScene'";

// The game is built beside the benchmarks.
std::string GamePath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "detective").string();
}

class Child {
 public:
  // Starts the game with `args`, its standard output on a pipe, its errors dropped.
  explicit Child(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> all = {GamePath()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    m_out = out[0];
  }
  ~Child() {
    if (m_pid > 0) Stop();
    if (m_out >= 0) close(m_out);
  }

  // Reads the output until a line holds `text`; false at its end without one.
  bool WaitForLine(const std::string& text) {
    char buffer[4096];
    while (true) {
      size_t at = m_seen.find(text);
      if (at != std::string::npos && m_seen.find('\n', at) != std::string::npos) return true;
      ssize_t n = read(m_out, buffer, sizeof buffer);
      if (n <= 0) return false;
      m_seen.append(buffer, static_cast<size_t>(n));
    }
  }
  // Reads the output to its end and answers the exit status.
  int Wait() {
    WaitForLine("\x01");  // a line the game never prints: reads to the end
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Asks the game to quit as a signal does, and waits for it.
  int Stop() {
    kill(m_pid, SIGTERM);
    return Wait();
  }
  const std::string& output() const { return m_seen; }

 private:
  pid_t m_pid = -1;
  int m_out = -1;
  std::string m_seen;
};

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-boot-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// range(0): 0 a first start over an empty folder, 1 a later start over the folder of one.
void BootBesideVersion(benchmark::State& state) {
  const bool later = state.range(0) == 1;
  Clock::duration boot{}, version{};
  std::string folder = FreshFolder();
  const std::vector<std::string> play = {"--headless", "--data-dir", folder, "--log-level", "info", "--seconds", "60"};
  if (later) {
    Child first(play);
    if (!first.WaitForLine(kFirstScreenLine)) state.SkipWithError("the first start never reached the main scene");
  }
  for (auto _ : state) {
    if (!later) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
    }
    auto start = Clock::now();
    Child game(play);
    bool shown = game.WaitForLine(kFirstScreenLine);
    auto booted = Clock::now();
    game.Stop();  // its quit (the saves) is not part of the start
    if (!shown) {
      state.SkipWithError("the game never drew the main scene");
      break;
    }
    auto versionStart = Clock::now();
    Child printer({"--version"});
    int status = printer.Wait();
    auto versionEnd = Clock::now();
    if (status != 0 || printer.output().find("detective ") != 0) {
      state.SkipWithError("--version did not print the version");
      break;
    }
    boot += booted - start;
    version += versionEnd - versionStart;
  }
  std::filesystem::remove_all(folder);
  double n = static_cast<double>(state.iterations());
  double bootMs = std::chrono::duration<double, std::milli>(boot).count() / n;
  double versionMs = std::chrono::duration<double, std::milli>(version).count() / n;
  state.counters["boot_ms"] = bootMs;
  state.counters["version_ms"] = versionMs;
  state.counters["ratio"] = versionMs > 0 ? bootMs / versionMs : 0.0;
}

BENCHMARK(BootBesideVersion)->ArgNames({"later_start"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
