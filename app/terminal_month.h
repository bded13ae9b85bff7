// The month in a terminal, as `wnl month` prints it and as the program prints it when
// there is no display: the window's band (公历 YEAR 年 MONTH 月 and the header line), the
// weekday names, then one block per week, each day's number over its annotation, all
// taken from what RedrawMonth drew.
//
// Into a file or a pipe the grid has its standard shape: cells of ten columns, one
// space between them, and a longer annotation going on over further lines of its cell,
// so that scripts always read the same lines. In a terminal the grid fits the terminal:
// cells as wide as the month's longest name where there is room, narrower where there
// is not, with a name that does not fit cut short with "…"; a line never wraps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/month_drawing.h"

namespace app {

// Columns a day takes in the standard grid; with one space between days a week is 76
// columns wide.
inline constexpr std::int32_t kStandardCellColumns = 10;

struct TerminalLayout {
  std::int32_t columns = 0;  // the terminal's width; 0: the standard grid
  bool colour = false;       // the terminal's palette colours; else today in brackets
};

// The layout for `stream`: its terminal's width and the wish for colour, or the
// standard grid without colour when it is no terminal.
TerminalLayout TerminalLayoutOf(std::FILE* stream);

// UTF-8 lines for a drawing; a drawing that failed the range checks shows the message
// in the header and no weeks.
std::string FormatMonthGrid(const MonthDrawing& drawing, const TerminalLayout& layout);

// Writes the current month to `out`, laid out for it, on a headless runtime of its own.
void PrintCurrentMonth(std::FILE* out);

}  // namespace app
