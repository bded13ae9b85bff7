// wannianli.exe: the calendar on the Windows backend, its melody on waveOut.
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar_assets.h"
#include "app/command_line.h"
#include "app/calendar_window.h"
#include "runtime/program.h"
#include "runtime/sound/player_hook.h"
#include "runtime/sound/sound_player.h"
#include "runtime/win32/waveout_output.h"
#include "runtime/win32/win32_backend.h"
#include "runtime/win32/windows_api.h"

namespace {

std::string Utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.resize(static_cast<std::size_t>(size - 1));
  return text;
}

// A GUI program has no console of its own: the text goes to standard output when there
// is one (a redirection, a console that started it), else into a message box.
void Tell(const std::string& utf8, bool error) {
  HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (out != nullptr && out != INVALID_HANDLE_VALUE &&
      WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr)) {
    return;
  }
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
  MessageBoxW(nullptr, wide.c_str(), L"wannianli", error ? MB_ICONERROR : MB_ICONINFORMATION);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) texts.push_back(Utf8(argv[i]));
  const app::CommandLine line = app::ReadCommandLine(std::vector<std::string_view>(texts.begin(), texts.end()));
  switch (line.action) {
    case app::CommandLine::Action::kHelp:
      Tell(app::HelpText(WNL_VERSION), false);
      return 0;
    case app::CommandLine::Action::kVersion:
      Tell(app::VersionText(WNL_VERSION), false);
      return 0;
    case app::CommandLine::Action::kUsageError:
      Tell("wannianli: " + line.error + "\n", true);
      return 2;
    case app::CommandLine::Action::kRun:
      break;
  }
  runtime::win32::Win32Backend backend;
  runtime::sound::SoundPlayer player(&runtime::win32::MakeWaveOutOutput);
  runtime::sound::PlayerHook sound(player);
  const runtime::WindowDefinition* const windows[] = {&app::kCalendarWindowDefinition};
  const runtime::Program program{windows, app::kCalendarWindow, {app::CalendarAssets(), &sound, line.mute}};
  return runtime::RunProgram(backend, program);
}
