// The console services on Linux and other POSIX systems.
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/console/console.h"

namespace runtime::console {

// Tests the descriptor behind the stream, so a redirected stdout gives false.
bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

std::int32_t TerminalColumns(std::FILE* stream) {
  winsize size{};
  // TIOCGWINSZ fails on a descriptor that is no terminal. A terminal that reports no size leaves
  // ws_col at 0, which is also returned.
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

// POSIX streams translate no line endings, so there is nothing to change.
void UseBinaryStreams() {}

std::string ProgramFolder() {
  std::vector<char> path(4096);
  // readlink writes no terminating NUL, so the string is built from the returned length `n`
  // instead.
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return ".";
  const std::string self(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = self.rfind('/');
  // A program directly in the root, such as "/prog", gives "/" rather than an empty string.
  return slash == std::string::npos ? "." : slash == 0 ? "/" : self.substr(0, slash);
}

bool IsRunnable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

std::string ReplaceProcess(const std::string& path, char** argv) {
  std::string program = path;
  // argv[0] points into `program`, which lives until execv has either replaced the process or
  // failed.
  argv[0] = program.data();
  execv(program.c_str(), argv);
  return std::strerror(errno);
}

void SetEnvironmentDefault(const char* name, const char* value) {
  const char* given = std::getenv(name);
  // Overwrite is 1, so an empty value is replaced too.
  if (given == nullptr || given[0] == '\0') setenv(name, value, 1);
}

void PrepareRuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given != nullptr && given[0] != '\0') return;
  const char* temporary = std::getenv("TMPDIR");
  std::string folder = temporary != nullptr && temporary[0] != '\0' ? temporary : "/tmp";
  const passwd* user = getpwuid(geteuid());
  // For example /tmp/runtime-1000 when the user id 1000 has no passwd entry.
  folder += "/runtime-" + (user != nullptr ? std::string(user->pw_name) : std::to_string(geteuid()));
  struct stat status {};
  // An existing folder is accepted here and examined next. The umask can clear bits of 0700 but
  // cannot add any.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  // Only a folder of this user's alone; anything else is left to the toolkit to complain about.
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
      (status.st_mode & 0077) != 0) {
    return;
  }
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace runtime::console
