// The program's command line: --mute starts without the melody; --help and --version
// answer and end. Anything else is the platform toolkit's own (Qt's -platform, say) or,
// for an unknown --option, a usage error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  bool mute = false;
  std::string error;  // kUsageError: what was wrong, in one line
};

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

// The texts of --help and --version (UTF-8; each ends with a line feed).
std::string HelpText(std::string_view version);
std::string VersionText(std::string_view version);

}  // namespace app
