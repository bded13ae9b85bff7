/*
 * Prints a month as text for a terminal or a file. A MonthDrawing, the redraw read back from the
 * headless window, is laid out as a band line with the header, a line of weekday names and, for
 * each week, a line of day numbers over lines of annotations. GridLayout chooses one cell width
 * for all columns: a fixed width when the output is not a terminal, otherwise one fitted between
 * the widest text and the terminal's width, in which case lines are also cut at the terminal's
 * edge. Every piece of text is converted from GBK to UTF-8, measured before it is painted, and
 * centred in its cell.
 */
#include "app/terminal_month.h"

#include <algorithm>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/console/terminal_text.h"
#include "runtime/encoding/gbk.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/numbers.h"
#include "runtime/runtime.h"

namespace app {

using runtime::console::CutToWidth;
using runtime::console::DisplayWidth;
using runtime::console::Paint;
using runtime::encoding::GbkToUtf8;

namespace {

// `width` is the display width of the unpainted text, since colour escapes take no columns.
struct Piece {
  std::string text;  // UTF-8, painted
  std::int32_t width = 0;
};

Piece Painted(const std::string& utf8, runtime::Colour colour, runtime::Colour background,
              const TerminalLayout& layout) {
  return {Paint(utf8, colour, background, layout.colour), DisplayWidth(utf8)};
}

// The seven cells on one line, each piece centred in its cell, one space between cells.
std::string Line(const std::vector<const Piece*>& cells, std::int32_t cell) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Piece* piece = cells[i];
    const std::int32_t width = piece == nullptr ? 0 : piece->width;
    const std::int32_t left = width >= cell ? 0 : (cell - width) / 2;
    const std::int32_t right = width >= cell ? 0 : cell - width - left;
    line.append(static_cast<std::size_t>(left), ' ');
    if (piece != nullptr) line += piece->text;
    line.append(static_cast<std::size_t>(right), ' ');
    if (i + 1 < cells.size()) line.push_back(' ');
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// What one day shows: its number over its annotation, one piece a line.
struct DayPieces {
  Piece number;
  std::vector<Piece> annotation;
};

// `room` is the cell width; the brackets are added only when they fit.
Piece NumberPiece(const DayCell& cell, std::int32_t room, const TerminalLayout& layout) {
  const std::string digits = GbkToUtf8(cell.number);
  const std::int32_t width = DisplayWidth(digits);
  // Without colour today stands in brackets, where the cell has room for them.
  if (cell.today() && !layout.colour && width + 2 <= room) return {"[" + digits + "]", width + 2};
  return Painted(digits, cell.number_colour, cell.number_background, layout);
}

// Holds references to the drawing and the layout, so it must not outlive either; FormatMonthGrid
// uses it only within one expression.
class GridLayout {
 public:
  GridLayout(const MonthDrawing& drawing, const TerminalLayout& layout)
      : drawing_(drawing), layout_(layout) {
    // Without a terminal width, the standard cell width applies and nothing is cut.
    cell_ = kStandardCellColumns;
    if (layout.columns > 0) {
      // As wide as the widest name needs, as narrow as the terminal asks, two at least.
      std::int32_t widest = kStandardCellColumns;
      for (const Label& label : drawing.weekdays) {
        widest = std::max(widest, DisplayWidth(GbkToUtf8(label.text)));
      }
      for (const Week& week : drawing.weeks) {
        for (const DayCell& cell : week) {
          widest = std::max(widest, DisplayWidth(GbkToUtf8(cell.annotation)));
        }
      }
      // The 6 spaces between the seven cells come off first: 80 columns give a cell of at most 74
      // / 7 = 10.
      cell_ = std::max<std::int32_t>(2, std::min(widest, (layout.columns - 6) / 7));
    }
  }

  std::string Format() const {
    std::string out = Band() + "\n";
    out += Fit(Line(Pointers(Weekdays()), cell_)) + "\n";
    // A blank line separates the weekday line and each week from the one before.
    for (const Week& week : drawing_.weeks) out += "\n" + WeekLines(week);
    return out;
  }

 private:
  bool fitted() const { return layout_.columns > 0; }

  // A terminal's line never wraps: below the narrowest grid, lines are cut.
  std::string Fit(const std::string& line) const {
    return fitted() ? CutToWidth(line, layout_.columns) : line;
  }

  // 公历 YEAR 年 MONTH 月, then the header line; on two lines where one is too narrow.
  std::string Band() const {
    const auto number = [](const runtime::Text& box) {
      return std::to_string(runtime::TruncateToInt(runtime::ToNumber(box)));
    };
    const std::string band = GbkToUtf8(drawing_.band[0].text) + " " + number(drawing_.year_box) +
                             " " + GbkToUtf8(drawing_.band[1].text) + " " +
                             number(drawing_.month_box) + " " + GbkToUtf8(drawing_.band[2].text);
    const std::string header = runtime::console::Bold(GbkToUtf8(drawing_.header), layout_.colour);
    const std::string line = band + "  " + header;
    // The band and header stay on one line when there is no width to respect or when they fit.
    if (!fitted() || DisplayWidth(line) <= layout_.columns) return line + "\n";
    return Fit(band) + "\n" + Fit(header) + "\n";
  }

  // 星期日 .. 星期六; in a narrow cell the weekday's own character, 日 .. 六, as narrow
  // calendars head their columns.
  std::vector<Piece> Weekdays() const {
    std::vector<Piece> names;
    for (const Label& label : drawing_.weekdays) {
      std::string name = GbkToUtf8(label.text);
      if (fitted() && DisplayWidth(name) > cell_) {
        const std::string last = LastCharacter(name);
        // When even the last character is too wide, the name is cut to the cell instead.
        name = DisplayWidth(last) <= cell_ ? last : CutToWidth(name, cell_);
      }
      names.push_back(Painted(name, label.colour, runtime::kTransparent, layout_));
    }
    return names;
  }

  static std::string LastCharacter(const std::string& utf8) {
    std::size_t start = utf8.size();
    while (start > 0 && (static_cast<unsigned char>(utf8[start - 1]) & 0xC0) == 0x80) --start;
    return start > 0 ? utf8.substr(start - 1) : utf8;
  }

  DayPieces PiecesOf(const DayCell& cell) const {
    DayPieces pieces{NumberPiece(cell, cell_, layout_), {}};
    const std::string annotation = GbkToUtf8(cell.annotation);
    // In a fitted grid an annotation takes one line cut to the cell; otherwise it wraps onto as
    // many lines as it needs.
    if (fitted()) {
      const std::string cut = CutToWidth(annotation, cell_);
      pieces.annotation.push_back(
          Painted(cut, cell.annotation_colour, runtime::kTransparent, layout_));
    } else {
      for (const std::string& line : runtime::console::WrapColumns(annotation, cell_)) {
        pieces.annotation.push_back(
            Painted(line, cell.annotation_colour, runtime::kTransparent, layout_));
      }
    }
    return pieces;
  }

  std::string WeekLines(const Week& week) const {
    std::vector<DayPieces> days(7);
    std::vector<const Piece*> cells(7, nullptr);
    std::size_t depth = 0;
    for (std::size_t i = 0; i < 7; ++i) {
      // A cell with day 0 stays blank on every line of the week.
      if (week[i].day == 0) continue;
      days[i] = PiecesOf(week[i]);
      cells[i] = &days[i].number;
      depth = std::max(depth, days[i].annotation.size());
    }
    std::string lines = Fit(Line(cells, cell_)) + "\n";
    // The week takes as many annotation lines as its deepest day; days with fewer lines are blank
    // there.
    for (std::size_t k = 0; k < depth; ++k) {
      for (std::size_t i = 0; i < 7; ++i) {
        cells[i] =
            week[i].day != 0 && k < days[i].annotation.size() ? &days[i].annotation[k] : nullptr;
      }
      lines += Fit(Line(cells, cell_)) + "\n";
    }
    return lines;
  }

  // The pointers are valid only while `pieces` lives; in Format the vector of names lasts until
  // the end of that expression.
  static std::vector<const Piece*> Pointers(const std::vector<Piece>& pieces) {
    std::vector<const Piece*> cells;
    for (const Piece& piece : pieces) cells.push_back(&piece);
    return cells;
  }

  const MonthDrawing& drawing_;
  const TerminalLayout& layout_;
  std::int32_t cell_;
};

}  // namespace

TerminalLayout TerminalLayoutOf(std::FILE* stream) {
  // Output that is not a terminal gets the default layout: no fitted width.
  if (!runtime::console::IsTerminal(stream)) return {};
  return {runtime::console::ColumnsOf(stream), runtime::console::ColourWanted(stream)};
}

std::string FormatMonthGrid(const MonthDrawing& drawing, const TerminalLayout& layout) {
  return GridLayout(drawing, layout).Format();
}

void PrintCurrentMonth(std::FILE* out) {
  // A headless runtime lives only for this call; with no box to write, DrawMonth draws the month
  // that the window's start-up takes from the clock.
  runtime::headless::HeadlessBackend backend;
  runtime::Runtime runtime(backend);
  const std::string text =
      FormatMonthGrid(DrawMonth(std::nullopt, std::nullopt), TerminalLayoutOf(out));
  std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace app
