// wnl month: the grid in a terminal, its boxes read as the window reads them, the
// window's messages, colour only on a terminal, the grid fitted to the terminal's width,
// and the same grid from the program itself without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/terminal_columns.h"
#include "wnl_process.h"

namespace cli_test {
namespace {

const std::vector<std::string> kDecember2022 = {"month", "2022", "12", "--today", "2022-12-15"};

// December 2022, with today, wide names, a two-line festival and 十二月大, against
// tests/cli/fixtures/2022-12-grid.txt (WNL_UPDATE_FIXTURES=1 rewrites it; review the diff).
TEST(MonthGrid, DecemberTwentyTwentyTwo) {
  const Outcome run = RunWnl(kDecember2022);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string path = std::string(WNL_TEST_DATA) + "/fixtures/2022-12-grid.txt";
  test_support::UpdateFixtureIfAsked(path, run.out);
  test_support::ExpectFixture(path, run.out);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "no colour into a pipe";
}

TEST(MonthGrid, WithoutArgumentsTheBoxesKeepToday) {
  const Outcome reference = RunWnl(kDecember2022);
  EXPECT_EQ(RunWnl({"--today", "2022-12-15"}).out, reference.out);
  EXPECT_EQ(RunWnl({"month", "--today", "2022-12-15"}).out, reference.out);
  EXPECT_EQ(RunWnl({"month", "2022", "--today", "2023-12-01"}).out,
            RunWnl({"month", "2022", "12", "--today", "2023-12-01"}).out);
}

TEST(MonthGrid, BoxTextsReadAsInTheWindow) {
  const Outcome reference = RunWnl(kDecember2022);
  for (const auto& [year, month] : std::vector<std::pair<std::string, std::string>>{
           {U8(u8"２０２２"), U8(u8"１２")},
           {U8(u8"2022年"), U8(u8"12月")},
           {"2022.9", "12.5"},
           {"  2022", "+12"},
       }) {
    const Outcome run = RunWnl({"month", year, month, "--today", "2022-12-15"});
    EXPECT_EQ(run.status, 0) << year;
    EXPECT_EQ(run.out, reference.out) << year << " " << month;
  }
}

TEST(MonthGrid, OutOfRangePrintsTheWindowsMessage) {
  const std::string year_message = U8(u8"wnl: ※※ 年份应在1902-2047之间 ※※\n");
  const std::string month_message = U8(u8"wnl: ※※ 月份数应在 1-12 之间　※※\n");
  const struct {
    std::string year, month, message;
  } cases[] = {
      {"1901", "6", year_message},   {"2048", "6", year_message}, {"abc", "6", year_message},
      {"", "6", year_message},       {"1901", "13", year_message}, {"2022", "0", month_message},
      {"2022", "13", month_message}, {"2022", "", month_message},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl({"month", c.year, c.month});
    EXPECT_EQ(run.status, 1) << c.year << " " << c.month;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message) << c.year << " " << c.month;
  }
  EXPECT_EQ(RunWnl({"month", "1902", "1"}).status, 0);
  EXPECT_EQ(RunWnl({"month", "2047", "12"}).status, 0);
}

// On a terminal, in its own palette: red weekends, green festivals, bright blue terms
// (plain blue is dark on a dark terminal), magenta month starts, today black on cyan;
// NO_COLOR turns all of it off and brackets today instead.
TEST(MonthGrid, ColourOnlyOnATerminalAndNotWithNoColor) {
  const Outcome coloured = RunWnlOnTerminal(kDecember2022);
  EXPECT_EQ(coloured.status, 0);
  for (const std::string& painted : {std::string("\x1b[31m3\x1b[0m"),
                                     std::string("\x1b[30;46m15\x1b[0m"),
                                     U8(u8"\x1b[32m圣诞节\x1b[0m"), U8(u8"\x1b[94m冬至\x1b[0m"),
                                     U8(u8"\x1b[35m十二月大\x1b[0m"),
                                     U8(u8"\x1b[31m星期日\x1b[0m")}) {
    EXPECT_NE(coloured.out.find(painted), std::string::npos) << painted;
  }
  EXPECT_EQ(coloured.out.find("[15]"), std::string::npos);

  const Outcome plain = RunWnlOnTerminal(kDecember2022, {"NO_COLOR=1"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
  EXPECT_NE(plain.out.find("[15]"), std::string::npos);
}

// December 2022 holds the longest name of a month, 国际志愿人员日 (14 columns): cut with
// "…" where the terminal is narrower than the grid that shows it in full, whole in a
// wide terminal; the width comes from COLUMNS, else from the terminal itself.
TEST(MonthGrid, FitsTheTerminalAndNeverWraps) {
  const struct {
    std::vector<std::string> environment;
    unsigned short terminal;
    int width;
    std::string longest;  // how 国际志愿人员日 shows
  } cases[] = {
      {{"COLUMNS=40"}, 120, 40, U8(u8"国…")},
      {{"COLUMNS=80"}, 120, 80, U8(u8"国际志愿…")},
      {{"COLUMNS=160"}, 120, 160, U8(u8"国际志愿人员日")},
      {{}, 60, 60, U8(u8"国际志…")},
      {{"COLUMNS=wide"}, 60, 60, U8(u8"国际志…")},
      {{"COLUMNS=16"}, 120, 16, ""},
  };
  for (const auto& c : cases) {
    for (const char* no_colour : {"NO_COLOR=", "NO_COLOR=1"}) {
      std::vector<std::string> environment = c.environment;
      environment.push_back(no_colour);
      const Outcome run = RunWnlOnTerminal(kDecember2022, environment, c.terminal);
      const std::string label = (c.environment.empty() ? "" : c.environment[0]) + " " + no_colour;
      ASSERT_EQ(run.status, 0) << label;
      const std::vector<std::string> lines = Lines(run.out);
      ASSERT_GT(lines.size(), 10u) << label;
      for (const std::string& line : lines) {
        EXPECT_LE(TerminalColumns(line), c.width) << label << ": " << line;
      }
      if (!c.longest.empty()) {
        EXPECT_NE(run.out.find(c.longest), std::string::npos) << label;
      }
      EXPECT_EQ(run.out.find(U8(u8"员日")) == std::string::npos, c.width < 160) << label;
    }
  }
  // Into a pipe the grid keeps its standard width whatever COLUMNS says.
  EXPECT_EQ(RunWnl(kDecember2022, "", {"COLUMNS=40"}).out, RunWnl(kDecember2022).out);
}

#ifdef WANNIANLI_BINARY
// Without a display the program prints this month just as `wnl month` prints it, into a
// pipe and on a narrow terminal alike. Both read the clock: runs on either side of
// midnight are run again.
TEST(MonthGrid, TheProgramWithoutADisplayPrintsTheSameGrid) {
  const std::vector<std::string> no_display = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};
  std::vector<std::string> narrow = no_display;
  narrow.push_back("COLUMNS=40");
  for (const bool terminal : {false, true}) {
    const auto run = [&](const std::string& program) {
      return terminal ? RunProgramOnTerminal(program, {}, narrow, 120)
                      : RunProgram(program, {}, "", no_display);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      const Outcome before = run(WNL_BINARY);
      const Outcome program = run(WANNIANLI_BINARY);
      if (run(WNL_BINARY).out != before.out) continue;
      ASSERT_EQ(program.status, 0) << program.err;
      ASSERT_GT(before.out.size(), 100u);
      // On a terminal the program's notice on standard error comes first.
      ASSERT_GE(program.out.size(), before.out.size());
      EXPECT_EQ(program.out.substr(program.out.size() - before.out.size()), before.out)
          << (terminal ? "terminal" : "pipe");
      break;
    }
  }
}
#endif

}  // namespace
}  // namespace cli_test
