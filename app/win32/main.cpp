// wannianli.exe: the calendar on the Windows backend, its melody on waveOut.
#include "app/calendar_assets.h"
#include "app/calendar_window.h"
#include "runtime/program.h"
#include "runtime/sound/player_hook.h"
#include "runtime/sound/sound_player.h"
#include "runtime/win32/waveout_output.h"
#include "runtime/win32/win32_backend.h"

// Builds the Windows backend and a sound player that gets its outputs from MakeWaveOutOutput,
// hooks that player in beside the calendar's assets, and runs a program whose one window is the
// calendar, returning its exit status.
int wmain() {
  runtime::win32::Win32Backend backend;
  runtime::sound::SoundPlayer player(&runtime::win32::MakeWaveOutOutput);
  runtime::sound::PlayerHook sound(player);
  const runtime::WindowDefinition* const windows[] = {&app::kCalendarWindowDefinition};
  const runtime::Program program{windows, app::kCalendarWindow, {app::CalendarAssets(), &sound}};
  return runtime::RunProgram(backend, program);
}
