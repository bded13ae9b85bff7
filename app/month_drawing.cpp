/*
 * Draws one month without a screen and reads back what was drawn. The calendar window is loaded
 * once on the headless runtime, the given box texts are written as the window would receive them,
 * and the canvas's recording keeps only the last redraw's operations. Those operations become the
 * grid through ReadMonthGrid, and the labels and boxes are read from the window's properties, so
 * the result holds everything a terminal needs to show the month.
 */
#include "app/month_drawing.h"

#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/properties.h"
#include "runtime/runtime.h"

namespace app {

using namespace runtime;

namespace {

Text ReadText(std::int32_t control) {
  return ReadProperty(kCalendarWindow, control, kPropertyText).AsText();
}

void WriteBox(std::int32_t box, const Text& text) {
  WriteProperty(kCalendarWindow, box, kPropertyText, kWholeValue, text);
}

Label LabelOf(Window& window, std::int32_t control) {
  return {ReadText(control), window.FindControl(control)->definition->text_colour};
}

}  // namespace

MonthDrawing DrawMonth(const std::optional<Text>& year_box, const std::optional<Text>& month_box) {
  Runtime& runtime = *Runtime::Current();
  Window* window = runtime.FindWindow(kCalendarWindow);
  // An existing window is reused, so a later call starts from the boxes that the previous call
  // left.
  if (window == nullptr) window = &runtime.LoadWindow(kCalendarWindowDefinition);
  // Only the headless backend keeps such a recording; the current runtime must run on it.
  headless::RecordingSurface& canvas = *headless::HeadlessHostOf(*window).Recording(画板1);

  // The redraw kept is the one that the last box write raises, as typing in the window
  // would.
  if (year_box) {
    // When both boxes are written, the year write's redraw is discarded by the clear before the
    // month write, so only the redraw of the last write survives.
    if (!month_box) canvas.ClearOps();
    WriteBox(编辑框1, *year_box);
  }
  if (month_box) {
    canvas.ClearOps();
    WriteBox(编辑框2, *month_box);
  }
  if (!year_box && !month_box) {
    canvas.ClearOps();
    // With no box to write, nothing would redraw, so the month that the boxes already hold is
    // drawn once more.
    RedrawMonth();
  }

  MonthDrawing drawing;
  drawing.header = ReadText(标签4);
  std::vector<CanvasText> texts;
  for (const headless::DrawOp& op : canvas.ops()) {
    // A fill op is the canvas being cleared, which RedrawMonth does only after both boxes passed
    // their range checks.
    if (op.kind == headless::DrawOp::Kind::kFill) {
      drawing.cleared = true;
    } else {
      drawing.ops.push_back(op);
      // Only text writes go to ReadMonthGrid, in the order written, which it relies on to pair
      // each number with its annotation.
      texts.push_back({op.x, op.y, op.text, op.colour, op.background});
    }
  }
  drawing.weeks = ReadMonthGrid(texts);
  drawing.year_box = ReadText(编辑框1);
  drawing.month_box = ReadText(编辑框2);
  drawing.band = {LabelOf(*window, 标签1), LabelOf(*window, 标签2), LabelOf(*window, 标签3)};
  const std::int32_t weekdays[] = {标签5, 标签6, 标签7, 标签8, 标签9, 标签10, 标签11};
  for (std::size_t i = 0; i < 7; ++i) drawing.weekdays[i] = LabelOf(*window, weekdays[i]);
  return drawing;
}

}  // namespace app
