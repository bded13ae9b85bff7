// Texts for a terminal: widths in columns, cuts that never split a character or leave a
// colour on, and the window's colours in the terminal's palette.
#include "runtime/console/terminal_text.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime::console {
namespace {

using test_support::Utf8;

TEST(TerminalText, DisplayWidthCountsColumns) {
  const struct {
    std::string text;
    std::int32_t columns;
  } cases[] = {
      {"", 0},
      {"2022", 4},
      {Utf8(u8"国际志愿人员日"), 14},
      {Utf8(u8"◆共和国75年◆"), 12},  // ◆ is one column, as most terminals show it
      {Utf8(u8"２０２２"), 8},       // full-width digits
      {"\x1b[94m" + Utf8(u8"冬至") + "\x1b[0m", 4},
      {"\xff", 1},  // a stray byte shows as one replacement
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.text;
}

TEST(TerminalText, CutToWidthEndsWithAnEllipsisWithinTheWidth) {
  const std::string red = "\x1b[31m";
  const std::string reset = "\x1b[0m";
  const struct {
    std::string text;
    std::int32_t columns;
    std::string cut;
  } cases[] = {
      {Utf8(u8"国际护士节"), 10, Utf8(u8"国际护士节")},
      {Utf8(u8"国际志愿人员日"), 10, Utf8(u8"国际志愿…")},
      {Utf8(u8"国际志愿人员日"), 4, Utf8(u8"国…")},
      {Utf8(u8"国际志愿人员日"), 3, Utf8(u8"国…")},
      {Utf8(u8"国际志愿人员日"), 2, Utf8(u8"…")},  // half a character never shows
      {Utf8(u8"国际志愿人员日"), 0, ""},
      {"abcdef", 4, Utf8(u8"abc…")},
      {red + Utf8(u8"国际志愿人员日") + reset, 5, red + Utf8(u8"国际…") + reset},
      {red + "ab" + reset + "cdef", 4, red + "ab" + reset + Utf8(u8"c…")},
  };
  for (const auto& c : cases) {
    const std::string cut = CutToWidth(c.text, c.columns);
    EXPECT_EQ(cut, c.cut) << c.text << " in " << c.columns;
    EXPECT_LE(DisplayWidth(cut), c.columns);
  }
}

// Each of the window's colours goes to the palette colour of its hue; black, white and
// grey stay the terminal's own, and blue is the bright one, readable on a dark ground.
TEST(TerminalText, WindowColoursBecomePaletteColours) {
  const struct {
    Colour colour;
    std::string code;
  } cases[] = {
      {0x0000FF, "31"},  // red: weekends, holidays
      {0x00FF00, "32"},  // green: festivals of the Gregorian year
      {0xFF0000, "94"},  // blue: solar terms
      {0x800000, "94"},  // navy
      {0xFF0090, "35"},  // violet: a lunar month's first day
      {0x00FFFF, "33"},  // yellow
      {0xFFFF00, "36"},  // cyan
      {0x000000, ""},   {0xFFFFFF, ""}, {0xECECEC, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PaletteForeground(c.colour), c.code) << std::hex << c.colour;

  EXPECT_EQ(Paint("3", 0x0000FF, kTransparent, true), "\x1b[31m3\x1b[0m");
  EXPECT_EQ(Paint("15", 0, 0xFFFF00, true), "\x1b[30;46m15\x1b[0m");
  EXPECT_EQ(Paint("17", 0x0000FF, 0xFFFF00, true), "\x1b[31;46m17\x1b[0m");
  EXPECT_EQ(Paint("9", 0, kTransparent, true), "9");
  EXPECT_EQ(Paint("3", 0x0000FF, kTransparent, false), "3");
}

}  // namespace
}  // namespace runtime::console
