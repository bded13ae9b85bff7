// The month read back from a redraw into its grid, and laid out for a terminal: the
// standard grid into a file or a pipe, a grid that fits the terminal's width on one.
#include "app/terminal_month.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/month_grid.h"
#include "calendar_fixture.h"
#include "runtime/clock.h"
#include "runtime/encoding/gbk.h"
#include "tests/support/terminal_columns.h"
#include "tests/support/utf8.h"

namespace app {
namespace {

using test_support::Utf8;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using MonthGridTest = CalendarTest;

// The three shapes of month, each day read back into its weekday and week as the
// calendar has it; today (15 December 2022) on its ground, and only today.
TEST_F(MonthGridTest, ReadsEveryDayIntoItsWeekdayAndWeek) {
  const struct {
    const char* year;
    const char* month;
    std::size_t weeks;
    std::size_t first_column;  // the 1st's weekday, Sunday 0
    std::int32_t days;
  } cases[] = {
      {"2026", "2", 4, 0, 28},   // 1st a Sunday, four rows
      {"2022", "12", 5, 4, 31},  // five rows, with today
      {"2022", "10", 6, 6, 31},  // 1st a Saturday, six rows
  };
  for (const auto& c : cases) {
    const MonthDrawing drawing = DrawMonth(Text(c.year), Text(c.month));
    ASSERT_EQ(drawing.weeks.size(), c.weeks) << c.year << "-" << c.month;
    std::int32_t todays = 0;
    for (std::size_t cell = 0; cell < 7 * c.weeks; ++cell) {
      const DayCell& day = drawing.weeks[cell / 7][cell % 7];
      const std::int32_t want = cell >= c.first_column && cell < c.first_column + c.days
                                    ? static_cast<std::int32_t>(cell - c.first_column) + 1
                                    : 0;
      ASSERT_EQ(day.day, want) << c.year << "-" << c.month << " cell " << cell;
      if (want == 0) continue;
      EXPECT_EQ(day.number, runtime::ToText(want));
      EXPECT_EQ(day.number_colour, cell % 7 == 0 || cell % 7 == 6 ? 255u : 0u);
      EXPECT_FALSE(day.annotation.empty());
      if (day.today()) ++todays;
    }
    EXPECT_EQ(todays, std::string(c.month) == "12" ? 1 : 0);
  }
  const DayCell today = DrawMonth(Text("2022"), Text("12")).weeks[2][4];
  EXPECT_EQ(today.day, 15);
  EXPECT_EQ(today.number_background, 0xFFFF00u);
  EXPECT_EQ(today.annotation, "廿二");
}

TEST_F(MonthGridTest, NoRedrawNoWeeks) {
  EXPECT_TRUE(ReadMonthGrid({}).empty());
  const MonthDrawing out_of_range = DrawMonth(Text("2048"), Text("1"));
  EXPECT_FALSE(out_of_range.cleared);
  EXPECT_TRUE(out_of_range.weeks.empty());
  // The layout still shows the band, with the window's message in the header.
  EXPECT_NE(FormatMonthGrid(out_of_range, {}).find(Utf8(u8"年份应在1902-2047之间")),
            std::string::npos);
}

// December 2022 holds the longest name of a month, 国际志愿人员日 (14 columns). A terminal
// of 40 or 80 columns cuts it with "…", one of 160 shows every name whole; each day
// keeps one line for its name, and no line is wider than the terminal.
TEST_F(MonthGridTest, FitsTheTerminalsWidth) {
  const MonthDrawing drawing = DrawMonth(Text("2022"), Text("12"));
  const struct {
    std::int32_t columns;
    std::string longest;  // how 国际志愿人员日 shows
    std::size_t band_lines;
  } cases[] = {
      {40, Utf8(u8"国…"), 2},
      {80, Utf8(u8"国际志愿…"), 1},
      {160, Utf8(u8"国际志愿人员日"), 1},
  };
  for (const auto& c : cases) {
    for (const bool colour : {false, true}) {
      const std::string text = FormatMonthGrid(drawing, {c.columns, colour});
      const std::string label = std::to_string(c.columns) + (colour ? " colour" : " plain");
      const std::vector<std::string> lines = Lines(text);
      // The band, a blank line, the weekdays, and per week a blank line, the numbers and the names.
      EXPECT_EQ(lines.size(), c.band_lines + 2 + 3 * drawing.weeks.size()) << label;
      for (const std::string& line : lines) {
        EXPECT_LE(TerminalColumns(line), c.columns) << label << ": " << line;
      }
      EXPECT_NE(text.find(c.longest), std::string::npos) << label;
      EXPECT_NE(text.find(colour ? "\x1b[30;46m15\x1b[0m" : "[15]"), std::string::npos) << label;
      if (c.columns < 160) continue;
      EXPECT_EQ(text.find(Utf8(u8"…")), std::string::npos) << label;
      for (const Week& week : drawing.weeks) {
        for (const DayCell& day : week) {
          const std::string name = runtime::encoding::GbkToUtf8(day.annotation);
          EXPECT_NE(text.find(name), std::string::npos) << label << ": " << name;
        }
      }
    }
  }
  // Narrow columns are headed by the weekday's own character.
  EXPECT_NE(FormatMonthGrid(drawing, {40, false}).find(Utf8(u8" 日   一   二")), std::string::npos);
}

// Without a display the program prints what `wnl month` prints into a file: the standard
// grid, here against wnl's own fixture of December 2022.
TEST(TerminalMonth, PrintsTheStandardGridIntoAFile) {
  runtime::FixClock(runtime::MakeDateValue(2022, 12, 15, 9, 30, 0));
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  PrintCurrentMonth(file);
  std::rewind(file);
  std::string printed;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    printed.append(buffer, n);
  }
  std::fclose(file);

  std::ifstream fixture(std::string(WNL_TEST_DATA) + "/../cli/fixtures/2022-12-grid.txt",
                        std::ios::binary);
  ASSERT_TRUE(fixture);
  std::stringstream want;
  want << fixture.rdbuf();
  EXPECT_EQ(printed, want.str());
}

}  // namespace
}  // namespace app
