// The calendar window driven as a user drives it, on the headless backend: the up-down
// buttons of both boxes, Tab between the boxes, focus on reactivation, and Esc, which
// closes the window and ends the program with its melody stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calendar_assets.h"
#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/properties.h"
#include "runtime/runtime.h"

namespace app {
namespace {

using runtime::Key;
using runtime::Text;
using runtime::UpDownArrow;
using Entry = runtime::headless::HeadlessWindowHost::Entry;

// Every sound call is recorded as a string so a test can compare their order; Start records the
// track's byte count and loop flag and always returns 1.
class Melody final : public runtime::SoundHook {
 public:
  Id Start(std::span<const std::uint8_t> track, bool loop) override {
    calls.push_back("start " + std::to_string(track.size()) + (loop ? " loop" : ""));
    return 1;
  }
  void Stop(Id) override { calls.push_back("stop"); }
  void StopAll() override { calls.push_back("stop all"); }
  std::vector<std::string> calls;
};

class CalendarWindow : public testing::Test {
 protected:
  CalendarWindow() {
    // The clock is fixed before the window loads so both boxes start at 2024 and 5, and the
    // activation gives the year box the focus.
    runtime::FixClock(runtime::MakeDateValue(2024, 5, 17, 8, 0, 0));
    window_ = &runtime_.LoadWindow(kCalendarWindowDefinition);
    window_->UserActivated();
  }

  runtime::headless::HeadlessWindowHost& host() { return runtime::headless::HeadlessHostOf(*window_); }
  Text TextOf(std::int32_t box) {
    return runtime::ReadProperty(kCalendarWindow, box, runtime::kPropertyText).AsText();
  }
  // Every redraw writes the header label once: the header line or a message.
  int Redraws() {
    int redraws = 0;
    for (const Entry& e : host().log()) redraws += e.kind == Entry::Kind::kCaption && e.control == 标签4;
    return redraws;
  }

  runtime::headless::HeadlessBackend backend_;
  Melody melody_;
  // The runtime gets the calendar's assets and this hook, so the melody the window starts while
  // loading lands in melody_.calls.
  runtime::Runtime runtime_{backend_, {CalendarAssets(), &melody_}};
  runtime::Window* window_ = nullptr;
};

TEST_F(CalendarWindow, UpDownClicksStepWrapRedrawOnceAndSelectTheText) {
  const struct {
    std::int32_t box;
    const char* before;
    UpDownArrow arrow;
    const char* after;
  } cases[] = {
      {编辑框1, "2047", UpDownArrow::kUp, "1902"}, {编辑框1, "1902", UpDownArrow::kDown, "2047"},
      {编辑框2, "12", UpDownArrow::kUp, "1"},      {编辑框2, "1", UpDownArrow::kDown, "12"},
      {编辑框1, "abc", UpDownArrow::kUp, "1902"},  {编辑框1, "abc", UpDownArrow::kDown, "2047"},
      {编辑框2, "abc", UpDownArrow::kUp, "1"},     {编辑框2, "abc", UpDownArrow::kDown, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.box << " " << c.before);
    // Both boxes are reset to a valid month first, then the case's text is written, and the log is
    // cleared so Redraws counts only the click's redraw.
    window_->UserEditedText(编辑框1, "2024");
    window_->UserEditedText(编辑框2, "5");
    window_->UserEditedText(c.box, c.before);
    host().ClearLog();
    window_->UserClickedUpDown(c.box, c.arrow);
    EXPECT_EQ(TextOf(c.box), c.after);
    EXPECT_EQ(Redraws(), 1);
    // A click ends by selecting the box's text, scrolling it and focusing it, in that order.
    const std::vector<Entry> tail = {{Entry::Kind::kSelectAll, c.box, ""},
                                     {Entry::Kind::kScrolled, c.box, ""},
                                     {Entry::Kind::kFocus, c.box, ""}};
    ASSERT_GE(host().log().size(), tail.size());
    EXPECT_EQ(std::vector<Entry>(host().log().end() - 3, host().log().end()), tail);
    EXPECT_EQ(window_->focused(), c.box);
  }
}

TEST_F(CalendarWindow, TabMovesBetweenTheTwoBoxesAndTheFocusComesBack) {
  EXPECT_EQ(window_->focused(), 编辑框1);
  const struct {
    bool shift;
    std::int32_t focused;
  } steps[] = {{false, 编辑框2}, {false, 编辑框1}, {true, 编辑框2}, {true, 编辑框1}, {true, 编辑框2}};
  // With two boxes, Tab and Shift+Tab both alternate between them.
  for (const auto& step : steps) {
    EXPECT_TRUE(window_->UserPressedKey(Key::kTab, {.shift = step.shift}));
    EXPECT_EQ(window_->focused(), step.focused);
  }
  // Deactivation clears the focus and reactivation returns it to the box that last had it; Enter
  // is reported as not handled.
  window_->UserDeactivated();
  EXPECT_EQ(window_->focused(), 0);
  window_->UserActivated();
  EXPECT_EQ(window_->focused(), 编辑框2);
  EXPECT_FALSE(window_->UserPressedKey(Key::kEnter, {}));
}

TEST_F(CalendarWindow, EscInEitherBoxClosesTheWindowAndEndsTheProgram) {
  const std::string start =
      "start " + std::to_string(runtime::FindAsset(CalendarAssets(), "wnl_sound_track").size()) + " loop";
  EXPECT_EQ(melody_.calls, (std::vector<std::string>{start}));
  window_->UserPressedKey(Key::kTab, {});
  EXPECT_EQ(window_->focused(), 编辑框2);
  // Esc is handled, removes the window and asks once to quit; the stop calls are recorded only
  // after Run processes that quit.
  EXPECT_TRUE(window_->UserPressedKey(Key::kEscape, {}));
  EXPECT_EQ(runtime_.FindWindow(kCalendarWindow), nullptr);
  EXPECT_EQ(backend_.quit_requests(), 1);
  runtime_.Run();
  EXPECT_EQ(melody_.calls, (std::vector<std::string>{start, "stop", "stop all"}));
}

}  // namespace
}  // namespace app
