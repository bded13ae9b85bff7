// One month as the window draws it, without a screen: the calendar window loaded on the
// headless backend, the texts written into its boxes, and the last RedrawMonth recorded
// and read back into its grid.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/month_grid.h"
#include "runtime/colour.h"
#include "runtime/headless/recording_surface.h"
#include "runtime/text.h"

namespace app {

// A label of the window: its caption and its text colour.
struct Label {
  runtime::Text text;  // GBK
  runtime::Colour colour = 0;
};

struct MonthDrawing {
  runtime::Text header;  // the caption of 标签4 after the redraw, GBK
  bool cleared = false;  // the canvas was cleared: the month passed the range checks
  std::vector<runtime::headless::DrawOp> ops;  // the redraw's text writes, in order
  std::vector<Week> weeks;                     // the same writes, read into the grid
  runtime::Text year_box, month_box;           // what the boxes hold, GBK
  std::array<Label, 3> band;                   // 公历, 年, 月
  std::array<Label, 7> weekdays;               // 星期日 .. 星期六
};

// Loads the window (its start-up fills the boxes from the clock and draws that month)
// and writes each given GBK text into its box as a program write; each write redraws,
// as in the window. What the last redraw drew is kept; with no box to write, one more
// RedrawMonth of what the start-up left. Needs the current runtime on the headless
// backend; loads the window only once per process.
MonthDrawing DrawMonth(const std::optional<runtime::Text>& year_box,
                       const std::optional<runtime::Text>& month_box);

}  // namespace app
