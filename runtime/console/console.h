// The system's side of a program that runs in a terminal: the few services that differ
// between POSIX and Windows, each implemented once per platform (console_posix.cpp,
// console_windows.cpp), so that no caller includes a platform header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace runtime::console {

// True when `stream` is a terminal (a console on Windows), not a file or a pipe.
bool IsTerminal(std::FILE* stream);

// The width in columns of the terminal behind `stream`, or 0 when it has none or does
// not tell.
std::int32_t TerminalColumns(std::FILE* stream);

// Standard input and output pass bytes unchanged: on Windows they would otherwise turn
// line feeds into CR LF, and the TSV and JSON forms end their lines with LF alone.
void UseBinaryStreams();

// The folder that holds the running program's file, without a trailing separator; "."
// when the system does not say.
std::string ProgramFolder();

// True when `path` names a file that this process may run.
bool IsRunnable(const std::string& path);

// Runs `path` in place of this process, with `argv` (argv[0] is set to `path`); the
// new program's output and exit status are this process's. Returns only when that
// failed, with the system's reason.
std::string ReplaceProcess(const std::string& path, char** argv);

// Sets the variable unless it is set to a non-empty value already.
void SetEnvironmentDefault(const char* name, const char* value);

// A desktop toolkit outside a desktop session (a script, ssh, cron) finds no runtime
// folder (XDG_RUNTIME_DIR) and says so on standard error before making its own in the
// temporary folder. This prepares that same private folder quietly and names it, where
// the platform has such folders; elsewhere it does nothing.
void PrepareRuntimeFolder();

}  // namespace runtime::console
