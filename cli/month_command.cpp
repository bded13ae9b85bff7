/*
 * Runs the month command: any given year or month text is turned from UTF-8 into GBK, the month is
 * drawn from those texts, and the drawing is written as JSON, as a terminal grid, or, when the
 * canvas was not cleared, as its header's message.
 */
#include "app/month_drawing.h"
#include "app/terminal_month.h"
#include "cli/commands.h"
#include "cli/month_json.h"
#include "cli/terminal.h"
#include "runtime/encoding/gbk.h"

namespace cli {

int MonthCommand(const Argument& year, const Argument& month, bool json) {
  std::optional<runtime::Text> year_box, month_box;
  if (year) year_box = runtime::encoding::Utf8ToGbk(*year);
  if (month) month_box = runtime::encoding::Utf8ToGbk(*month);
  const app::MonthDrawing drawing = app::DrawMonth(year_box, month_box);

  if (json) {
    Write(stdout, FormatMonthJson(drawing));
  } else if (drawing.cleared) {
    Write(stdout, app::FormatMonthGrid(drawing, app::TerminalLayoutOf(stdout)));
  } else {
    // Out of range: the window's message, which stands in its header instead.
    Complain(runtime::encoding::GbkToUtf8(drawing.header));
  }
  // JSON is written even when the canvas was not cleared, yet the status still reports no answer.
  return drawing.cleared ? kSuccess : kNoAnswer;
}

}  // namespace cli
