/*
 * Parses the arguments into one CommandLine and builds the help and version texts.
 */
#include "app/command_line.h"

namespace app {
namespace {

// The help is UTF-8 for the terminal; the program's own literals are GBK.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  // Arguments that do not start with -- (other than -h) are passed over here and left to the
  // platform toolkit.
  for (std::string_view argument : arguments) {
    if (argument == "--mute") {
      line.mute = true;
    } else if (argument == "--help" || argument == "-h") {
      // Only the first of --help or --version counts; a later one leaves the action unchanged.
      if (line.action == CommandLine::Action::kRun) line.action = CommandLine::Action::kHelp;
    } else if (argument == "--version") {
      if (line.action == CommandLine::Action::kRun) line.action = CommandLine::Action::kVersion;
    } else if (argument.starts_with("--")) {
      // An unknown --option ends parsing at once and overrides an earlier --help or --version; a
      // --mute seen before it stays set.
      line.action = CommandLine::Action::kUsageError;
      // Long options are cut to 40 characters, with ... before the closing quote, so the message
      // stays on one line.
      line.error = "unknown option '" + std::string(argument.substr(0, 40)) +
                   (argument.size() > 40 ? "...'" : "'") + "; try --help";
      return line;
    }
  }
  return line;
}

std::string HelpText(std::string_view version) {
  // The usage line and the block of options are joined around the version string.
  return "Usage: wannianli [--mute] [--help] [--version]\n" + Utf8(u8"舟霁牌万年历 ") +
         std::string(version) + ", a perpetual Chinese calendar.\n" +
         Utf8(u8"\n"
              u8"  --mute     start without the melody (静音 in the context menu turns it on again)\n"
              u8"  --help     print this help and exit\n"
              u8"  --version  print the version and exit\n"
              u8"\n"
              u8"In the window: PageDown and PageUp step a month, Ctrl with them a year, and\n"
              u8"Ctrl+Home goes back to the current month; the mouse wheel over the grid steps\n"
              u8"months too. Hover a day for its details; right-click the grid (or press the\n"
              u8"menu key) for 回到今天, 上个月, 下个月, 复制日期 and 静音. The program reads and\n"
              u8"writes no settings. Without a display the current month goes to the terminal.\n");
}

std::string VersionText(std::string_view version) { return "wannianli " + std::string(version) + "\n"; }

}  // namespace app
