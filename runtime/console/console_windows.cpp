// The console services on Windows.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/console/console.h"

namespace runtime::console {

bool IsTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

std::int32_t TerminalColumns(std::FILE* stream) {
  // A descriptor with no underlying handle gives INVALID_HANDLE_VALUE. For redirected output
  // GetConsoleScreenBufferInfo fails, so 0 is returned.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(handle, &info)) return 0;
  // Counts the visible window, not the buffer, and its bounds are inclusive: Left 0 and Right 119
  // give 120.
  return info.srWindow.Right - info.srWindow.Left + 1;
}

void UseBinaryStreams() {
  // Binary mode stops the C runtime from turning LF into CR LF on output and CR LF into LF on
  // input.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::string ProgramFolder() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A return equal to MAX_PATH means the path was cut short, so it is not used.
  if (n == 0 || n >= MAX_PATH) return ".";
  const std::string self(path, n);
  // Both separators are accepted, since either may appear in a Windows path.
  const std::size_t slash = self.find_last_of("\\/");
  return slash == std::string::npos ? "." : self.substr(0, slash);
}

bool IsRunnable(const std::string& path) { return _access(path.c_str(), 0) == 0; }

std::string ReplaceProcess(const std::string& path, char** argv) {
  std::string program = path;
  // argv[0] points into `program`, which lives until _execv has either replaced the process or
  // failed.
  argv[0] = program.data();
  _execv(program.c_str(), argv);
  return std::strerror(errno);
}

void SetEnvironmentDefault(const char* name, const char* value) {
  const char* given = std::getenv(name);
  // _putenv_s changes only this process's environment and those of children started after it.
  if (given == nullptr || given[0] == '\0') _putenv_s(name, value);
}

// Windows keeps no runtime folder of this kind.
void PrepareRuntimeFolder() {}

}  // namespace runtime::console
