#pragma once
// The program's options. An unknown option or a malformed value is a one-line error and
// exit status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<double> fixedDt;
  std::string dataDir;
  std::optional<uint32_t> seed;
  std::string lang;
  std::string logLevel = "info";
  std::string now;  // local time the clock starts at
  std::string screenshot;
  std::string channel = "desktop";
  std::string ads = "ready";
  std::string scene;
  // --autoplay [N]: the game plays N cases by itself (0: until it quits).
  std::optional<long> autoplay;
  // --screenshots DIR: a picture of each panel or popup once it has opened.
  std::string screenshots;
  // "save show|export FILE|import FILE"
  std::vector<std::string> saveCommand;
};

class CommandLine {
 public:
  // False with `error` set when the arguments are not understood.
  static bool Parse(const std::vector<std::string>& args, Options& options, std::string& error);
  static std::string Usage();
  // "detective " and the program's version, one line.
  static std::string Version();
};
