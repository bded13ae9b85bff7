// The month grid's geometry, and the grid read back from what a redraw wrote.
//
// RedrawMonth places every day by these numbers alone: there are no lines or boxes, so
// a day's cell is only where its number stands. Seven columns 64 pixels apart with the
// first centre line at x = 38, and as many rows as the month needs sharing 270 pixels.
// A day number stands 8 pixels (one digit) or 16 pixels (two) left of its column's
// centre line at its row's top; its annotation follows it. Whoever shows a month
// without the canvas (a terminal) reads the cells back through ReadMonthGrid, so that
// the grid is placed by one set of numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/colour.h"
#include "runtime/text.h"

namespace app {

inline constexpr std::int32_t kFirstColumnX = 38;  // centre line of the Sunday column
inline constexpr std::int32_t kColumnPitch = 64;   // also the weekday names' pitch
inline constexpr std::int32_t kGridHeight = 270;   // shared by the rows
inline constexpr std::int32_t kWatermarkLeft = 140;

// The centre line of a column, Sunday 0.
constexpr std::int32_t ColumnCentre(std::int32_t column) {
  return kFirstColumnX + kColumnPitch * column;
}

// The height of each row of a month of `rows` rows: 67, 54 or 45 pixels.
constexpr std::int32_t RowHeight(std::int32_t rows) { return kGridHeight / rows; }

// How far left of its column's centre line a day number starts.
constexpr std::int32_t DayNumberIndent(std::int32_t day) { return day < 10 ? 8 : 16; }

// One text that a redraw wrote on the canvas, in the order written.
struct CanvasText {
  std::int32_t x = 0;
  std::int32_t y = 0;
  runtime::Text text;  // GBK
  runtime::Colour colour = 0;
  runtime::Colour background = runtime::kTransparent;
};

struct DayCell {
  std::int32_t day = 0;  // 0: the cell holds no day
  runtime::Text number;  // as drawn, GBK
  runtime::Colour number_colour = 0;
  runtime::Colour number_background = runtime::kTransparent;  // today's ground, else none
  runtime::Text annotation;                                   // GBK
  runtime::Colour annotation_colour = 0;

  bool today() const { return number_background != runtime::kTransparent; }
};

using Week = std::array<DayCell, 7>;

// The weeks of one redraw, Sunday first, from the texts written after the canvas was
// cleared: the watermark, then each day's number and its annotation. Texts that stand
// at no cell are left out; no texts, no weeks.
std::vector<Week> ReadMonthGrid(std::span<const CanvasText> texts);

}  // namespace app
