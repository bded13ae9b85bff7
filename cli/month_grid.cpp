/*
 * Turns a month's recorded draw operations into a text grid: the weekday names on one line, then
 * each week as a line of day numbers followed by lines of wrapped annotation. Days reads the
 * operations in order, starting a new row at each new y of a bold write and picking the column
 * whose weekday label centre lies closest to its x. Line centres each piece in a cell kCellColumns
 * wide. With colour off, a day with a background is bracketed instead of painted.
 */
#include "cli/month_grid.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "cli/terminal.h"
#include "runtime/encoding/gbk.h"
#include "runtime/numbers.h"

namespace cli {

using runtime::headless::DrawOp;
using runtime::encoding::GbkToUtf8;

namespace {

struct Piece {
  std::string text;  // UTF-8, painted
  // Display columns of the text as it was before painting, so centring counts only what is seen.
  std::int32_t width = 0;
};

struct Day {
  std::size_t row = 0;
  std::size_t column = 0;
  Piece number;
  std::vector<Piece> annotation;  // one piece per line
};

// Ties keep the lower index because the test is strict: with centres 10 and 30, an x of 20 gives
// column 0.
std::size_t NearestColumn(const MonthDrawing& drawing, std::int32_t x) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < drawing.weekdays.size(); ++i) {
    if (std::abs(drawing.weekdays[i].centre - x) < std::abs(drawing.weekdays[best].centre - x)) {
      best = i;
    }
  }
  return best;
}

Piece NumberPiece(const DrawOp& op, bool colour) {
  const std::string digits = GbkToUtf8(op.text);
  const bool today = op.background != runtime::kTransparent;
  // Brackets add two columns: "5" becomes "[5]", width 3.
  if (today && !colour) return {"[" + digits + "]", DisplayWidth(digits) + 2};
  return {Paint(digits, op.colour, op.background, colour), DisplayWidth(digits)};
}

std::vector<Piece> AnnotationPieces(const DrawOp& op, bool colour) {
  std::vector<Piece> pieces;
  // Each wrapped line becomes its own piece, so a long annotation takes several lines under its
  // day.
  for (const std::string& line : WrapColumns(GbkToUtf8(op.text), kCellColumns)) {
    pieces.push_back({Paint(line, op.colour, op.background, colour), DisplayWidth(line)});
  }
  return pieces;
}

// The week's seven cells on one line, each piece centred in its cell.
std::string Line(const std::vector<const Piece*>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Piece* piece = cells[i];
    const std::int32_t width = piece == nullptr ? 0 : piece->width;
    // A piece at least as wide as the cell gets no padding and spills past it; in a cell 8 wide, a
    // width of 3 gets 2 spaces left and 3 right.
    const std::int32_t left = width >= kCellColumns ? 0 : (kCellColumns - width) / 2;
    const std::int32_t right = width >= kCellColumns ? 0 : kCellColumns - width - left;
    line.append(static_cast<std::size_t>(left), ' ');
    if (piece != nullptr) line += piece->text;
    line.append(static_cast<std::size_t>(right), ' ');
    if (i + 1 < cells.size()) line.push_back(' ');
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

std::vector<Day> Days(const MonthDrawing& drawing, bool colour) {
  std::vector<Day> days;
  std::vector<std::int32_t> row_tops;
  // The first write is the year's watermark; then each bold write is a day number and
  // the plain ones after it are that day's annotation.
  for (std::size_t i = 1; i < drawing.ops.size(); ++i) {
    const DrawOp& op = drawing.ops[i];
    if (op.font.bold()) {
      // Only the last row's y is compared, so rows follow the order of the writes: a bold write
      // back at an earlier y opens a new row.
      if (row_tops.empty() || row_tops.back() != op.y) row_tops.push_back(op.y);
      Day day;
      day.row = row_tops.size() - 1;
      day.column = NearestColumn(drawing, op.x);
      day.number = NumberPiece(op, colour);
      days.push_back(std::move(day));
    } else if (!days.empty()) {
      for (Piece& piece : AnnotationPieces(op, colour)) days.back().annotation.push_back(piece);
    }
  }
  return days;
}

}  // namespace

std::string FormatMonthGrid(const MonthDrawing& drawing, bool colour) {
  const auto number = [](const runtime::Text& box) {
    // The box text is read as a number and truncated, so the header shows whole numbers.
    return std::to_string(runtime::TruncateToInt(runtime::ToNumber(box)));
  };
  // The three band labels are interleaved with the year and month, then the bold header.
  std::string out = GbkToUtf8(drawing.band[0].text) + " " + number(drawing.year_box) + " " +
                    GbkToUtf8(drawing.band[1].text) + " " + number(drawing.month_box) + " " +
                    GbkToUtf8(drawing.band[2].text) + "  " +
                    Bold(GbkToUtf8(drawing.header), colour) + "\n\n";

  std::vector<Piece> names;
  for (const Label& label : drawing.weekdays) {
    const std::string name = GbkToUtf8(label.text);
    names.push_back({Paint(name, label.colour, runtime::kTransparent, colour), DisplayWidth(name)});
  }
  std::vector<const Piece*> cells(7, nullptr);
  for (std::size_t i = 0; i < 7; ++i) cells[i] = &names[i];
  out += Line(cells);

  const std::vector<Day> days = Days(drawing, colour);
  // Rows only grow along the list, so the last day's row gives the count.
  const std::size_t rows = days.empty() ? 0 : days.back().row + 1;
  for (std::size_t row = 0; row < rows; ++row) {
    out += "\n";
    std::size_t depth = 0;
    std::fill(cells.begin(), cells.end(), nullptr);
    for (const Day& day : days) {
      if (day.row != row) continue;
      cells[day.column] = &day.number;
      depth = std::max(depth, day.annotation.size());
    }
    out += Line(cells);
    // Depth is the row's longest annotation; days with fewer lines leave blank cells below.
    for (std::size_t k = 0; k < depth; ++k) {
      std::fill(cells.begin(), cells.end(), nullptr);
      for (const Day& day : days) {
        if (day.row == row && k < day.annotation.size()) cells[day.column] = &day.annotation[k];
      }
      out += Line(cells);
    }
  }
  return out;
}

}  // namespace cli
