// The calendar on a Linux desktop: the Qt backend, the melody through ALSA, and the
// program run. Without a display the current month goes to the terminal instead.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/calendar_assets.h"
#include "app/terminal_month.h"
#include "app/calendar_window.h"
#include "runtime/alsa/alsa_output.h"
#include "runtime/program.h"
#include "runtime/qt/first_frame.h"
#include "runtime/qt/qt_backend.h"
#include "runtime/sound/player_hook.h"
#include "runtime/sound/sound_player.h"

namespace {

int PrintMonthInstead(const std::string& why) {
  std::fprintf(stderr, "wannianli: %s; here is this month instead.\n\n", why.c_str());
  app::PrintCurrentMonth(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine line = app::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.action) {
    case app::CommandLine::Action::kHelp:
      std::fputs(app::HelpText(WNL_VERSION).c_str(), stdout);
      return 0;
    case app::CommandLine::Action::kVersion:
      std::fputs(app::VersionText(WNL_VERSION).c_str(), stdout);
      return 0;
    case app::CommandLine::Action::kUsageError:
      std::fprintf(stderr, "wannianli: %s\n", line.error.c_str());
      return 2;
    case app::CommandLine::Action::kRun:
      break;
  }
  if (!runtime::qt::HaveDisplay()) {
    return PrintMonthInstead("no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                             "QT_QPA_PLATFORM are unset)");
  }
  // Qt would abort the program on a display it cannot open.
  if (const std::string problem = runtime::qt::DisplayProblem(); !problem.empty()) {
    return PrintMonthInstead(problem);
  }
  runtime::sound::SoundPlayer player([] { return runtime::alsa::MakeAlsaOutput(); });
  runtime::sound::PlayerHook sound(player);
  const std::unique_ptr<runtime::Backend> backend = runtime::qt::MakeQtBackend(argc, argv, WNL_APP_ID);
  // The melody opens the sound device once the window's first frame is out: opening it
  // reads the sound system's configuration, which would slow the start.
  player.HoldOutputs();
  runtime::qt::AfterFirstFrame([&player] { player.ReleaseOutputs(); });
  const runtime::WindowDefinition* windows[] = {&app::kCalendarWindowDefinition};
  return runtime::RunProgram(*backend, {windows, app::kCalendarWindow, {app::CalendarAssets(), &sound, line.mute}});
}
