// A save of the player's data beside raw atomic writes of the same files and bytes, in
// the same run: what the record's encoding and the settings store add to the file
// system's own cost. A change of progress alone writes the progress file; a change of a
// setting as well writes the settings file beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PlayerPrefs.h"

namespace {

// range(0): 0 progress alone changed, 1 progress and a setting changed.
void SaveBesideRawWrites(benchmark::State& state) {
  const bool settingChanges = state.range(0) == 1;
  platform::Log::SetLevel(platform::LogLevel::Error);
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-bench-XXXXXX").string();
  std::string folder = mkdtemp(pattern.data());
  const std::string prefsPath = folder + "/prefs.json";
  platform::PlayerPrefs::Open(prefsPath);
  GameDatas datas;
  datas.dataFolder = folder;
  datas.LoadDatas();
  datas.SaveDatas();

  using Clock = std::chrono::steady_clock;
  Clock::duration save{}, write{};
  uint64_t coins = 0;
  int files = 0;
  for (auto _ : state) {
    datas.coins(++coins);
    if (settingChanges) datas.musicVolume(coins % 2 ? 0.5f : 0.75f);
    const std::string prefsBefore = platform::AtomicFile::Read(prefsPath).value_or("");
    auto start = Clock::now();
    datas.SaveDatas();
    auto saved = Clock::now();
    // The floor: the same bytes to the same number of files, each replaced atomically.
    std::vector<std::pair<std::string, std::string>> written = {
        {folder + "/raw.sav", SaveFile::Encode(datas.savedDatas())}};
    // A settings file the save left as it was is not part of the floor either.
    const std::string prefsAfter = platform::AtomicFile::Read(prefsPath).value_or("");
    if (prefsAfter != prefsBefore) written.emplace_back(folder + "/raw-prefs.json", prefsAfter);
    files = static_cast<int>(written.size());
    auto rawStart = Clock::now();
    for (const auto& [path, bytes] : written) platform::AtomicFile::Write(path, bytes);
    auto rawEnd = Clock::now();
    save += saved - start;
    write += rawEnd - rawStart;
  }
  double n = static_cast<double>(state.iterations());
  double saveMs = std::chrono::duration<double, std::milli>(save).count() / n;
  double writeMs = std::chrono::duration<double, std::milli>(write).count() / n;
  state.counters["save_ms"] = saveMs;
  state.counters["raw_writes_ms"] = writeMs;
  state.counters["ratio"] = writeMs > 0 ? saveMs / writeMs : 0.0;
  state.counters["files_written"] = files;
  platform::PlayerPrefs::Close();
  std::filesystem::remove_all(folder);
}

BENCHMARK(SaveBesideRawWrites)
    ->ArgNames({"setting_changed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
