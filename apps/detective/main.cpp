// The detective game: argument parsing and the choice of host.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameHost.h"
#include "data/SaveFileTool.h"
#include "platform/io/Storage.h"

namespace {

int RunSaveCommand(const Options& options) {
  std::string dir = options.dataDir.empty() ? platform::Storage::DefaultPrivateFolder() : options.dataDir;
  const std::string& verb = options.saveCommand[0];
  SaveFileTool::Result result = verb == "show"     ? SaveFileTool::show(dir)
                                : verb == "export" ? SaveFileTool::exportTo(dir, options.saveCommand[1])
                                                   : SaveFileTool::importFrom(dir, options.saveCommand[1]);
  std::FILE* out = result.ok ? stdout : stderr;
  std::fputs(result.output.c_str(), out);
  if (!result.output.empty() && result.output.back() != '\n') std::fputc('\n', out);
  return result.ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  std::string error;
  if (!CommandLine::Parse(args, options, error)) {
    std::fprintf(stderr, "detective: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(CommandLine::Version().c_str(), stdout);
    return 0;
  }
  if (!options.saveCommand.empty()) return RunSaveCommand(options);
  return GameHost(options).Run();
}
