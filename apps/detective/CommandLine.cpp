#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

namespace {

bool ToLong(const std::string& text, long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ToDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// A step shorter than this is a frame rate no device shows, and a run of it never ends in
// practice (--fixed-dt 1e-9 --seconds 1 would be a billion frames).
constexpr double kShortestFrame = 0.0001;

// The game stores times as unsigned 32-bit seconds since 1970-01-01 UTC: a start outside
// 1970 to 2106 would wrap round into another date.
bool IsStorableLocalTime(const std::string& text) {
  const std::optional<platform::DateTime> local = platform::DateTime::ParseIso(text);
  if (!local) return false;
  const platform::SystemClock zone;
  const int64_t localSeconds = local->Seconds();
  int64_t utc = localSeconds - zone.LocalOffsetSeconds(localSeconds);
  utc = localSeconds - zone.LocalOffsetSeconds(utc);
  return utc >= 0 && utc <= static_cast<int64_t>(std::numeric_limits<uint32_t>::max());
}

using Setter = std::function<bool(const std::string&, Options&)>;

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> table = {
      {"--frames",
       [](const std::string& v, Options& o) {
         long n;
         if (!ToLong(v, n) || n < 0) return false;
         o.frames = n;
         return true;
       }},
      {"--seconds",
       [](const std::string& v, Options& o) {
         double s;
         if (!ToDouble(v, s) || s < 0) return false;
         o.seconds = s;
         return true;
       }},
      {"--fixed-dt",
       [](const std::string& v, Options& o) {
         double s;
         if (!ToDouble(v, s) || s < kShortestFrame || s > 1) return false;
         o.fixedDt = s;
         return true;
       }},
      {"--data-dir",
       [](const std::string& v, Options& o) {
         if (v.empty()) return false;
         o.dataDir = v;
         return true;
       }},
      {"--seed",
       [](const std::string& v, Options& o) {
         long n;
         if (!ToLong(v, n) || n < 0 || n > 4294967295L) return false;
         o.seed = static_cast<uint32_t>(n);
         return true;
       }},
      {"--lang",
       [](const std::string& v, Options& o) {
         if (v != "en" && v != "zh") return false;
         o.lang = v;
         return true;
       }},
      {"--log-level",
       [](const std::string& v, Options& o) {
         if (v != "debug" && v != "info" && v != "warning" && v != "error" && v != "none") return false;
         o.logLevel = v;
         return true;
       }},
      {"--now",
       [](const std::string& v, Options& o) {
         if (!IsStorableLocalTime(v)) return false;
         o.now = v;
         return true;
       }},
      {"--screenshot",
       [](const std::string& v, Options& o) {
         if (v.empty()) return false;
         o.screenshot = v;
         return true;
       }},
      {"--channel",
       [](const std::string& v, Options& o) {
         if (v.empty()) return false;
         o.channel = v;
         return true;
       }},
      {"--ads",
       [](const std::string& v, Options& o) {
         if (v != "ready" && v != "none" && v != "fail") return false;
         o.ads = v;
         return true;
       }},
      {"--scene",
       [](const std::string& v, Options& o) {
         if (v.empty()) return false;
         o.scene = v;
         return true;
       }},
      {"--screenshots",
       [](const std::string& v, Options& o) {
         if (v.empty()) return false;
         o.screenshots = v;
         return true;
       }},
  };
  return table;
}

const char* Expected(const std::string& option) {
  static const std::map<std::string, const char*> what = {
      {"--frames", "a whole number of frames"},
      {"--seconds", "a number of seconds"},
      {"--fixed-dt", "seconds per frame, from 0.0001 to 1"},
      {"--data-dir", "a folder"},
      {"--seed", "a whole number from 0 to 4294967295"},
      {"--lang", "en or zh"},
      {"--log-level", "debug, info, warning, error or none"},
      {"--now", "a local time like 2026-12-24T08:59:00, from 1970 to 2106 in UTC"},
      {"--screenshot", "a PNG file path"},
      {"--channel", "a channel name"},
      {"--ads", "ready, none or fail"},
      {"--scene", "a scene name"},
      {"--screenshots", "a folder"},
      {"--autoplay", "a whole number of cases from 1"}};
  auto it = what.find(option);
  return it == what.end() ? "a value" : it->second;
}

bool ParseSave(const std::vector<std::string>& args, size_t& i, Options& o, std::string& error) {
  // save show | save export FILE | save import FILE, options may follow.
  if (i + 1 >= args.size()) {
    error = "save needs one of: show, export FILE, import FILE";
    return false;
  }
  std::string verb = args[++i];
  o.saveCommand = {verb};
  if (verb == "show") return true;
  if (verb == "export" || verb == "import") {
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
      error = "save " + verb + " needs a FILE";
      return false;
    }
    o.saveCommand.push_back(args[++i]);
    return true;
  }
  error = "unknown save command '" + verb + "' (use show, export FILE or import FILE)";
  return false;
}

}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool inlineValue = false;
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      // The count is optional: a next argument that is an option is not one.
      if (!inlineValue && i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        value = args[++i];
        inlineValue = true;
      }
      long cases = 0;
      if (inlineValue && (!ToLong(value, cases) || cases < 1)) {
        error = arg + " expects " + Expected(arg) + ", not '" + value + "'";
        return false;
      }
      o.autoplay = cases;
    } else if (arg == "save" && i == 0) {
      if (!ParseSave(args, i, o, error)) return false;
    } else if (auto it = ValueOptions().find(arg); it != ValueOptions().end()) {
      if (!inlineValue) {
        if (i + 1 >= args.size()) {
          error = arg + " needs " + Expected(arg);
          return false;
        }
        value = args[++i];
      }
      if (!it->second(value, o)) {
        error = arg + " expects " + Expected(arg) + ", not '" + value + "'";
        return false;
      }
    } else {
      error = "unknown option '" + args[i] + "' (see --help)";
      return false;
    }
  }
  return true;
}

std::string CommandLine::Usage() {
  return R"(Usage: detective [options]
       detective save show [--data-dir DIR]
       detective save export FILE [--data-dir DIR]
       detective save import FILE [--data-dir DIR]

Plays the detective game in a window (540 x 960, resizable), or headless.

Options:
  --headless          no window: the same frame loop, as fast as it can
  --frames N          quit after N frames
  --seconds S         quit after S seconds of game-loop time
  --fixed-dt S        advance the clock by S seconds each frame, 0.0001 to 1 (headless: 1/60 by default)
  --data-dir DIR      keep the player's data in DIR (default: $XDG_DATA_HOME/detective)
  --seed N            seed of the random numbers
  --lang en|zh        language of the texts (default: from the system locale)
  --log-level LEVEL   debug, info, warning, error or none (default: info)
  --now TIME          start the clock at this local time, e.g. 2026-12-24T08:59:00 (1970 to 2106)
  --screenshot PATH   write a PNG of the last frame at exit
  --channel NAME      the publisher channel to simulate (default: desktop)
  --ads MODE          headless ad answers: ready, none or fail (default: ready)
  --scene NAME        start in this scene instead of the boot scene's choice
  --autoplay [N]      the game plays N cases by itself through the finger (default: until quit)
  --screenshots DIR   write a PNG of each panel or popup once it has opened
  --version           print the program's version and exit
  --help              show this text

Save commands print the stored progress, or copy it to or from FILE; import checks that
FILE is a readable save before it replaces the current one (the old one is kept beside it).
)";
}

std::string CommandLine::Version() { return std::string("detective ") + DETECTIVE_VERSION + "\n"; }
