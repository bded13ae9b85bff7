/*
 * Runs a program as a child process and collects its exit status, standard output and standard
 * error. RunProgram joins the child to three pipes and serves all of them from one poll loop,
 * feeding standard input without blocking while both outputs are read. RunProgramOnTerminal
 * instead gives the child a pseudo-terminal for both outputs and /dev/null as its input. Both
 * build the child's environment with Environment, start it with Exec and reap it with Wait; RunWnl
 * and RunWnlOnTerminal pass WNL_BINARY.
 */
#include "wnl_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>

extern char** environ;

namespace cli_test {
namespace {

// Each name ends up once, with the caller's value: with PATH=/bin in the test's environment and
// "PATH=/x" in `extra`, only PATH=/x is passed on. NO_COLOR, TERM, COLUMNS and LINES are always
// dropped, so a test's output never depends on the shell it was started from.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  // A variable in `extra` takes the place of the test's own.
  const auto given = [&extra](const char* e) {
    const std::string_view name(e, std::strcspn(e, "="));
    for (const std::string& x : extra) {
      // The '=' check keeps prefixes apart: for an entry LANG=C, an extra "LANGUAGE=x" matches
      // "LANG" in its first four bytes but has 'U' next, so LANG=C is kept.
      if (x.size() > name.size() && x.compare(0, name.size(), name) == 0 && x[name.size()] == '=') return true;
    }
    return false;
  };
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const bool layout = std::strncmp(*e, "COLUMNS=", 8) == 0 || std::strncmp(*e, "LINES=", 6) == 0;
    if (std::strncmp(*e, "NO_COLOR=", 9) != 0 && std::strncmp(*e, "TERM=", 5) != 0 && !layout &&
        !given(*e)) {
      env.emplace_back(*e);
    }
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& arguments,
                       std::vector<std::string> env) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  execve(program.c_str(), argv.data(), envp.data());
  // Reached only when execve fails; _exit leaves the child without running the test process's exit
  // handlers, and status 127 reaches the parent through Wait.
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1, as Outcome documents.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads what is there; false at the end of the stream.
bool Drain(int fd, std::string& into) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
  // An interrupted read counts as still open; end of stream and any other error, such as EIO on a
  // terminal, end the reading.
  return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

Outcome RunWnl(const std::vector<std::string>& arguments, const std::string& input,
           const std::vector<std::string>& environment) {
  return RunProgram(WNL_BINARY, arguments, input, environment);
}

Outcome RunWnlOnTerminal(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, unsigned short columns) {
  return RunProgramOnTerminal(WNL_BINARY, arguments, environment, columns);
}

Outcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input, const std::vector<std::string>& environment) {
  int in[2], out[2], err[2];
  // Without all three pipes the result is the default Outcome, status -1.
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  // A child that exits before reading all its input makes write fail with EPIPE instead of killing
  // the test process.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> env = Environment(environment);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child keeps only descriptors 0, 1 and 2, so its exit closes the last write ends and the
    // parent sees end of stream.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    Exec(program, arguments, env);
  }
  close(in[0]);
  close(out[1]);
  // The parent must drop the child's ends too, or its own copies would keep the outputs open
  // forever.
  close(err[1]);

  Outcome run;
  std::size_t written = 0;
  int to_child = in[1];
  // A blocking write of a long input would wait for wnl to read it all, while wnl waits
  // for its output to be read: write only what the pipe takes.
  fcntl(to_child, F_SETFL, fcntl(to_child, F_GETFL) | O_NONBLOCK);
  // An empty input gives the child end of file at once.
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
    // Once standard input is closed, only the two outputs are polled.
    if (poll(fds, to_child >= 0 ? 3 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (out_open && fds[0].revents != 0) out_open = Drain(out[0], run.out);
    if (err_open && fds[1].revents != 0) err_open = Drain(err[0], run.err);
    if (to_child >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(to_child, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A full pipe (EAGAIN) waits for the next POLLOUT; any other error, or the whole input
      // written, closes the end.
      const bool again = n < 0 && (errno == EAGAIN || errno == EINTR);
      if ((n < 0 && !again) || written == input.size()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
  // The outputs can end while input is still pending, for instance when the child exits without
  // reading all of it.
  if (to_child >= 0) close(to_child);
  close(out[0]);
  close(err[0]);
  run.status = Wait(pid);
  return run;
}

Outcome RunProgramOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment, unsigned short columns) {
  std::vector<std::string> extra{"TERM=xterm"};
  extra.insert(extra.end(), environment.begin(), environment.end());
  const std::vector<std::string> env = Environment(extra);
  winsize size{};
  size.ws_row = 50;
  // 50 rows; the width is the caller's `columns`, 120 by default.
  size.ws_col = columns;
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
  if (pid < 0) return {};
  if (pid == 0) {
    int null = open("/dev/null", O_RDONLY);
    // Only the outputs stay on the terminal; standard input reads nothing.
    dup2(null, 0);
    Exec(program, arguments, env);
  }
  Outcome run;
  // The terminal's end reports EIO once the child has closed its side.
  while (Drain(terminal, run.out)) {
  }
  close(terminal);
  run.status = Wait(pid);
  return run;
}

}  // namespace cli_test
