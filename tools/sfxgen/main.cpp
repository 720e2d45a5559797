// Synthesises every clip of clips.json as a WAV file in the assets folder.
//   sfxgen --clips clips.json --out <assets dir> [--stamp <file>]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "tools/sfxgen/ClipRecipe.h"
#include "tools/sfxgen/Synth.h"
#include "tools/sfxgen/WavWriter.h"

namespace fs = std::filesystem;

namespace {

// Reports failure by throwing, which main turns into exit code 1; clips written before the failure
// stay on disk.
int Run(const std::string& clipsFile, const std::string& outDir, const std::string& stamp) {
  std::ifstream in(clipsFile);
  if (!in) throw std::runtime_error("cannot read " + clipsFile);
  const nlohmann::ordered_json root = nlohmann::ordered_json::parse(in);
  // One rate drives both the synth and the WAV writer; if they differed, clips would play at the
  // wrong pitch and speed.
  const int rate = root.at("sampleRate").get<int>();
  const sfxgen::Synth synth(rate);
  int written = 0;
  for (const auto& [name, clip] : root.at("clips").items()) {
    const sfxgen::ClipRecipe recipe = sfxgen::ClipRecipe::FromJson(name, clip);
    // A clip name may hold subfolders: "ui/click" becomes <outDir>/ui/click.wav, so the parent
    // folder is created before writing.
    const fs::path target = fs::path(outDir) / (name + ".wav");
    fs::create_directories(target.parent_path());
    if (!sfxgen::WavWriter::Write(target.string(), synth.Render(recipe), rate)) {
      throw std::runtime_error("cannot write " + target.string());
    }
    ++written;
  }
  std::printf("sfxgen: %d clips written into %s\n", written, outDir.c_str());
  // Comes last, so a run that throws leaves the stamp file untouched.
  if (!stamp.empty()) std::ofstream(stamp) << written << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string clips, out, stamp;
  // Reads flag and value pairs; with "--clips a.json --out", argc is 4, the loop stops after i = 1
  // and out stays empty, which leads to the usage text.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--clips")
      clips = argv[i + 1];
    else if (key == "--out")
      out = argv[i + 1];
    else if (key == "--stamp")
      stamp = argv[i + 1];
  }
  if (clips.empty() || out.empty()) {
    std::fprintf(stderr, "usage: sfxgen --clips <clips.json> --out <dir> [--stamp <file>]\n");
    return 1;
  }
  try {
    return Run(clips, out, stamp);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
}
