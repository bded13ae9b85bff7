// Runs the built wnl as a process and captures what it does.
#pragma once

#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/utf8.h"

namespace cli_test {

struct Outcome {
  int status = -1;  // the exit status, or -1 when the process did not exit by itself
  std::string out;
  std::string err;
};

// wnl with these arguments, `input` on standard input and pipes for the outputs, in the
// environment of the test without NO_COLOR, COLUMNS and LINES, plus `environment`
// ("NAME=value" each).
Outcome RunWnl(const std::vector<std::string>& arguments, const std::string& input = "",
           const std::vector<std::string>& environment = {});

// The same with standard output and standard error on one pseudo-terminal (TERM=xterm)
// of `columns` columns, read into `out`.
Outcome RunWnlOnTerminal(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment = {},
                     unsigned short columns = 120);

// Another program, run as RunWnl and RunWnlOnTerminal run wnl.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input, const std::vector<std::string>& environment);
Outcome RunProgramOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment, unsigned short columns);

// A UTF-8 literal as the bytes wnl prints (ordinary literals here are GBK).
inline constexpr auto& U8 = test_support::Utf8;

// The lines of a text, each without its line feed.
using test_support::Lines;

}  // namespace cli_test
