#include "app/month_grid.h"

namespace app {
namespace {

// The day that a text of one or two digits names, else 0.
std::int32_t DayNamed(const runtime::Text& text) {
  if (text.empty() || text.size() > 2) return 0;
  std::int32_t day = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    day = day * 10 + (c - '0');
  }
  return day;
}

// The column whose day number this is, or -1 when the text stands at none.
std::int32_t ColumnOf(const CanvasText& number, std::int32_t day) {
  const std::int32_t from_first = number.x + DayNumberIndent(day) - ColumnCentre(0);
  if (from_first < 0 || from_first % kColumnPitch != 0) return -1;
  const std::int32_t column = from_first / kColumnPitch;
  return column < 7 ? column : -1;
}

}  // namespace

std::vector<Week> ReadMonthGrid(std::span<const CanvasText> texts) {
  struct Placed {
    std::int32_t column;
    const CanvasText* number;
    const CanvasText* annotation;
  };
  // The first text is the watermark; after it each day's number, counting up from 1,
  // and then its annotation.
  std::vector<Placed> days;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const CanvasText& text = texts[i];
    const std::int32_t day = static_cast<std::int32_t>(days.size()) + 1;
    const std::int32_t column = DayNamed(text.text) == day ? ColumnOf(text, day) : -1;
    if (column >= 0) {
      days.push_back({column, &text, nullptr});
    } else if (!days.empty() && days.back().annotation == nullptr) {
      days.back().annotation = &text;
    }
  }
  if (days.empty()) return {};

  // The rows share the grid's height as RedrawMonth shares it.
  const std::int32_t cells = days.front().column + static_cast<std::int32_t>(days.size());
  const std::int32_t rows = (cells + 6) / 7;
  const std::int32_t row_height = RowHeight(rows);
  std::vector<Week> weeks(static_cast<std::size_t>(rows));
  for (std::size_t i = 0; i < days.size(); ++i) {
    const Placed& placed = days[i];
    const std::int32_t row = placed.number->y / row_height;
    if (placed.number->y < 0 || row >= rows) continue;
    DayCell& cell = weeks[static_cast<std::size_t>(row)][static_cast<std::size_t>(placed.column)];
    cell.day = static_cast<std::int32_t>(i) + 1;
    cell.number = placed.number->text;
    cell.number_colour = placed.number->colour;
    cell.number_background = placed.number->background;
    if (placed.annotation != nullptr) {
      cell.annotation = placed.annotation->text;
      cell.annotation_colour = placed.annotation->colour;
    }
  }
  return weeks;
}

}  // namespace app
