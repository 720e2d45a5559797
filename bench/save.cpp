// A save of the player's data (progress file and settings, both written atomically) beside a
// raw atomic write of the same bytes, in the same run: what the record's encoding and the
// settings store add to the file system's own cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameDatas.h"
#include "data/SaveFile.h"
#include "platform/io/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"

namespace {

void SaveBesideRawWrite(benchmark::State& state) {
  platform::Log::SetLevel(platform::LogLevel::Error);
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-bench-XXXXXX").string();
  std::string folder = mkdtemp(pattern.data());
  platform::PlayerPrefs::Open(folder + "/prefs.json");
  GameDatas datas;
  datas.dataFolder = folder;
  datas.LoadDatas();
  const std::string raw = folder + "/raw.sav";

  using Clock = std::chrono::steady_clock;
  Clock::duration save{}, write{};
  uint64_t coins = 0;
  for (auto _ : state) {
    datas.coins(++coins);  // a change, so the save writes
    auto start = Clock::now();
    datas.SaveDatas();
    auto saved = Clock::now();
    platform::AtomicFile::Write(raw, SaveFile::Encode(datas.savedDatas()));
    auto written = Clock::now();
    save += saved - start;
    write += written - saved;
  }
  double n = static_cast<double>(state.iterations());
  double saveMs = std::chrono::duration<double, std::milli>(save).count() / n;
  double writeMs = std::chrono::duration<double, std::milli>(write).count() / n;
  state.counters["save_ms"] = saveMs;
  state.counters["raw_write_ms"] = writeMs;
  state.counters["ratio"] = writeMs > 0 ? saveMs / writeMs : 0.0;
  platform::PlayerPrefs::Close();
  std::filesystem::remove_all(folder);
}

BENCHMARK(SaveBesideRawWrite)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
