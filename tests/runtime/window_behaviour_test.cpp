// What a window does with the user's reports, on a small window of its own: up-down
// clicks, keys, focus, closing, the background sound, and the end of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/encoding/gbk.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/program.h"
#include "runtime/properties.h"
#include "runtime/runtime.h"
#include "runtime/window_geometry.h"
#include "tests/support/utf8.h"

namespace runtime {
namespace {

using headless::HeadlessBackend;
using headless::HeadlessHostOf;
using Entry = headless::HeadlessWindowHost::Entry;

constexpr std::int32_t kWindow = 0x200;
// Boxes: kFirst and kSecond are tab stops (kSecond with the lower tab order, so it comes
// first), kOff is disabled, kPlain has no up-down pair and is no tab stop.
constexpr std::int32_t kShapeBox = 0x1, kFirst = 0x2, kSecond = 0x3, kOff = 0x4, kPlain = 0x5;

// The handlers are plain function pointers, so what they record and the hooks they call live in
// globals, which the fixture's SetUp resets before each test.
std::vector<std::string> g_trace;
void (*g_on_change)() = nullptr;

// The text is read through the property when the event fires, so each trace entry shows the box's
// text after the change.
void Changed(const char* box, std::int32_t number) {
  g_trace.push_back(std::string(box) + " " + ReadProperty(kWindow, number, kPropertyText).AsText());
  if (g_on_change != nullptr) g_on_change();
}
void OnFirst() { Changed("first", kFirst); }
void OnSecond() { Changed("second", kSecond); }
void (*g_on_created)() = nullptr;
void OnCreated() {
  if (g_on_created != nullptr) g_on_created();
}

constexpr EventBinding kWindowEvents[] = {{kEventCreated, OnCreated}};
constexpr EventBinding kFirstEvents[] = {{kEventTextChanged, OnFirst}};
constexpr EventBinding kSecondEvents[] = {{kEventTextChanged, OnSecond}};
// Every box sits in the shape box, one pixel from its top, 40 by 22, so a box's up-down pair
// starts at its left plus 40.
constexpr ControlDefinition Box(std::int32_t number, std::int32_t left, UpDownRange range,
                                bool tab_stop, std::int32_t tab_order,
                                std::span<const EventBinding> events, bool enabled = true) {
  return {.name = "box", .kind = ControlKind::kEditBox, .number = number, .container = kShapeBox,
          .left = left, .top = 1, .width = 40, .height = 22, .enabled = enabled,
          .tab_stop = tab_stop, .tab_order = tab_order, .up_down = range, .events = events};
}
// The order matters: the geometry test picks entries by index, with [1] being kFirst, [2] kSecond
// and [4] kPlain.
constexpr ControlDefinition kControls[] = {
    {.name = "shape box", .kind = ControlKind::kShapeBox, .number = kShapeBox,
     .width = 400, .height = 24},
    Box(kFirst, 0, {12, 1}, true, 1, kFirstEvents),
    Box(kSecond, 60, {1902, 2047}, true, 0, kSecondEvents),
    Box(kOff, 120, {1, 12}, true, 0, {}, false),
    Box(kPlain, 180, {}, false, 0, {}),
};
// Four bytes, so the sound hook reports "start 4".
constexpr std::uint8_t kTrack[] = {'R', 'I', 'F', 'F'};
constexpr Asset kAssets[] = {{"track", kTrack}};
constexpr WindowDefinition kDefinition = {
    .number = kWindow, .title = "测试", .outer_width = 462, .outer_height = 380,
    .stored_left = 50, .stored_top = 50, .sound = "track", .sound_loops = true,
    .events = kWindowEvents, .controls = kControls};

// Remembers what the runtime asked of the sound, and how far loading had got then.
class RecordingSound final : public SoundHook {
 public:
  // Besides the call itself, this records how many host log entries exist at that moment, or -1 if
  // the window cannot be found yet; -2 stays only if Start is never called. The id 7 it returns is
  // the one later seen in "stop 7".
  Id Start(std::span<const std::uint8_t> track, bool loop) override {
    calls.push_back("start " + std::to_string(track.size()) + (loop ? " loop" : ""));
    Window* window = Runtime::Current()->FindWindow(kWindow);
    controls_at_start = window == nullptr ? -1 : static_cast<int>(HeadlessHostOf(*window).log().size());
    return 7;
  }
  void Stop(Id id) override { calls.push_back("stop " + std::to_string(id)); }
  void StopAll() override { calls.push_back("stop all"); }

  std::vector<std::string> calls;
  int controls_at_start = -2;
};

class WindowBehaviour : public testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    g_on_change = nullptr;
    g_on_created = nullptr;
  }
  Window& Load() { return runtime_.LoadWindow(kDefinition); }
  Text TextOf(std::int32_t box) { return ReadProperty(kWindow, box, kPropertyText).AsText(); }

  HeadlessBackend backend_;
  RecordingSound sound_;
  // Declared after backend_ and sound_, so both exist before the runtime is constructed with
  // references to them.
  Runtime runtime_{backend_, {kAssets, &sound_}};
};

// Clicking down on the empty box yields 12 and one text-changed event. The host then sees, in
// order, the text, select all, scroll and focus. A click up from 12 gives 1.
TEST_F(WindowBehaviour, AnUpDownClickWritesSelectsScrollsAndFocuses) {
  Window& window = Load();
  HeadlessHostOf(window).ClearLog();
  window.UserClickedUpDown(kFirst, UpDownArrow::kDown);  // stored limits 12 and 1: range 1..12
  EXPECT_EQ(g_trace, (std::vector<std::string>{"first 12"}));
  const std::vector<Entry> want = {{Entry::Kind::kText, kFirst, "12"},
                                   {Entry::Kind::kSelectAll, kFirst, ""},
                                   {Entry::Kind::kScrolled, kFirst, ""},
                                   {Entry::Kind::kFocus, kFirst, ""}};
  EXPECT_EQ(HeadlessHostOf(window).log(), want);
  EXPECT_EQ(window.focused(), kFirst);
  window.UserClickedUpDown(kFirst, UpDownArrow::kUp);
  EXPECT_EQ(TextOf(kFirst), "1");
}

// A disabled box, a box without a pair, the shape box and an unknown number are all ignored:
// nothing reaches the host and no text is written.
TEST_F(WindowBehaviour, ClicksOnADisabledBoxOrABoxWithoutAPairDoNothing) {
  Window& window = Load();
  HeadlessHostOf(window).ClearLog();
  window.UserClickedUpDown(kOff, UpDownArrow::kUp);
  window.UserClickedUpDown(kPlain, UpDownArrow::kUp);
  window.UserClickedUpDown(kShapeBox, UpDownArrow::kUp);
  window.UserClickedUpDown(0x99, UpDownArrow::kUp);
  EXPECT_TRUE(HeadlessHostOf(window).log().empty());
  EXPECT_EQ(TextOf(kOff), "");
}

// Only kFirst and kSecond qualify: kOff is disabled and kPlain is no tab stop. So Tab and
// Shift+Tab both alternate between them, each step logging focus and then select all. Ctrl+Tab,
// Enter and other keys are reported as not handled, and the focus stays where it was.
TEST_F(WindowBehaviour, TabMovesAmongTheEnabledTabStopsInTabOrder) {
  Window& window = Load();
  window.UserActivated();
  EXPECT_EQ(window.focused(), kSecond);  // the lowest tab order
  const struct {
    KeyModifiers modifiers;
    std::int32_t focused;
  } steps[] = {{{}, kFirst}, {{}, kSecond}, {{.shift = true}, kFirst}, {{.shift = true}, kSecond}};
  for (const auto& step : steps) {
    HeadlessHostOf(window).ClearLog();
    EXPECT_TRUE(window.UserPressedKey(Key::kTab, step.modifiers));
    EXPECT_EQ(window.focused(), step.focused);
    const std::vector<Entry> want = {{Entry::Kind::kFocus, step.focused, ""},
                                     {Entry::Kind::kSelectAll, step.focused, ""}};
    EXPECT_EQ(HeadlessHostOf(window).log(), want);
  }
  EXPECT_FALSE(window.UserPressedKey(Key::kTab, {.ctrl = true}));
  EXPECT_FALSE(window.UserPressedKey(Key::kEnter, {}));
  EXPECT_FALSE(window.UserPressedKey(Key::kOther, {}));
  EXPECT_EQ(window.focused(), kSecond);
}

// After deactivation focused() is 0, yet the window remembers kFirst; the disabled box's focus
// report did not replace it. Reactivating sends only a focus entry, with no select all.
TEST_F(WindowBehaviour, ReactivationGivesTheFocusBack) {
  Window& window = Load();
  window.UserActivated();
  window.UserFocused(kFirst);  // a click into the box
  window.UserFocused(kOff);    // disabled: cannot take it
  window.UserDeactivated();
  EXPECT_EQ(window.focused(), 0);
  HeadlessHostOf(window).ClearLog();
  window.UserActivated();
  EXPECT_EQ(window.focused(), kFirst);
  EXPECT_EQ(HeadlessHostOf(window).log(), (std::vector<Entry>{{Entry::Kind::kFocus, kFirst, ""}}));
}

// Escape with any modifier is not handled. Plain Escape unloads the only window and asks the
// backend to quit once. Unloading stops track 7, and Run, on its way out, then stops all sounds.
TEST_F(WindowBehaviour, EscWithoutModifiersClosesAndTheLastWindowEndsTheLoop) {
  Window& window = Load();
  for (KeyModifiers m : {KeyModifiers{.shift = true}, KeyModifiers{.ctrl = true}, KeyModifiers{.alt = true}}) {
    EXPECT_FALSE(window.UserPressedKey(Key::kEscape, m));
  }
  ASSERT_NE(runtime_.FindWindow(kWindow), nullptr);
  EXPECT_EQ(backend_.quit_requests(), 0);
  EXPECT_TRUE(window.UserPressedKey(Key::kEscape, {}));
  EXPECT_EQ(runtime_.FindWindow(kWindow), nullptr);
  EXPECT_EQ(backend_.quit_requests(), 1);
  runtime_.Run();
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"start 4 loop", "stop 7", "stop all"}));
}

// Zero log entries at Start means the sound began before any control reached the host. Without Run
// there is no "stop all".
TEST_F(WindowBehaviour, TheSoundStartsWithTheNativeWindowBeforeAnyControl) {
  Load();
  EXPECT_EQ(sound_.controls_at_start, 0);
  runtime_.UnloadWindow(kWindow);  // the close button
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"start 4 loop", "stop 7"}));
}

// A close asked for inside a handler leaves the window findable until that handler returns; it is
// removed once the click's report ends.
TEST_F(WindowBehaviour, ACloseInsideAHandlerWaitsForTheReportToEnd) {
  Window& window = Load();
  // Static because g_on_change must be a captureless lambda to convert to a function pointer, so
  // it cannot capture a local.
  static bool alive_in_handler;
  alive_in_handler = false;
  g_on_change = [] {
    Runtime::Current()->FindWindow(kWindow)->UserClosed();
    alive_in_handler = Runtime::Current()->FindWindow(kWindow) != nullptr;
  };
  window.UserClickedUpDown(kSecond, UpDownArrow::kUp);
  EXPECT_TRUE(alive_in_handler);
  EXPECT_EQ(runtime_.FindWindow(kWindow), nullptr);
  EXPECT_EQ(backend_.quit_requests(), 1);
}

// Unloading inside the created event does not destroy the window during Load: it comes back shown
// with a close pending, and Run carries out the close and the quit.
TEST_F(WindowBehaviour, ACloseWhileLoadingHappensBeforeTheLoop) {
  g_on_created = [] { Runtime::Current()->UnloadWindow(kWindow); };
  Window& window = Load();
  EXPECT_TRUE(window.close_pending());
  EXPECT_TRUE(window.shown());
  runtime_.Run();
  EXPECT_FALSE(runtime_.HasWindows());
  EXPECT_EQ(backend_.quit_requests(), 1);
}

// (1920-462)/2 is 729 and (1080-380)/2 is 350; (1025-462)/2 is 281.5 and (769-380)/2 is 194.5,
// both rounded down. kSecond's pair sits at 60+40 = 100, 18 wide and as tall as the box.
TEST(WindowGeometry, CentredByIntegerDivisionAndThePairRightOfItsBox) {
  EXPECT_EQ(StartPosition(kDefinition, 1920, 1080), (Point{729, 350}));
  EXPECT_EQ(StartPosition(kDefinition, 1025, 769), (Point{281, 194}));
  WindowDefinition stored = kDefinition;
  stored.centred = false;
  EXPECT_EQ(StartPosition(stored, 1920, 1080), (Point{50, 50}));
  EXPECT_EQ(UpDownRect(kControls[2]), (Rect{100, 1, 18, 22}));
  EXPECT_TRUE(HasUpDown(kControls[1]));
  EXPECT_FALSE(HasUpDown(kControls[4]));
}

using test_support::Utf8;

// Each case ends the process with exit code 1 and the message on stderr: an empty window list, a
// definition without a title, and a duplicated definition each fail to load the templates, while a
// start-up number found in no definition fails to load the start-up window.
TEST(ProgramDeathTest, UnreadableDefinitionsAndAMissingStartUpWindowAreFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static constexpr WindowDefinition kUntitled = {.number = kWindow, .title = nullptr,
                                                 .outer_width = 462, .outer_height = 380,
                                                 .stored_left = 0, .stored_top = 0};
  const auto run = [](std::vector<const WindowDefinition*> windows, std::int32_t startup) {
    HeadlessBackend backend;
    RunProgram(backend, {windows, startup, {}});
  };
  EXPECT_EXIT(run({}, kWindow), testing::ExitedWithCode(1),
              Utf8(u8"运行时出错!\n错误信息：载入窗口模板数据段出错!"));
  EXPECT_EXIT(run({&kUntitled}, kWindow), testing::ExitedWithCode(1), Utf8(u8"载入窗口模板数据段出错!"));
  EXPECT_EXIT(run({&kDefinition, &kDefinition}, kWindow), testing::ExitedWithCode(1),
              Utf8(u8"载入窗口模板数据段出错!"));
  EXPECT_EXIT(run({&kDefinition}, 0x999), testing::ExitedWithCode(1), Utf8(u8"错误信息：载入启动窗口失败"));

  // A platform that cannot make the window.
  class NoWindows final : public Backend {
   public:
    // A null host makes the start-up window fail to load, with the same exit code.
    std::unique_ptr<WindowHost> CreateWindowHost(Window&) override { return nullptr; }
    void RunEventLoop() override {}
    void QuitEventLoop() override {}
    // The GBK message is converted to UTF-8 on stderr so that EXPECT_EXIT can match it against the
    // UTF-8 pattern.
    void ShowFatalError(const Text&, const Text& text) override {
      std::fputs(encoding::GbkToUtf8(text).c_str(), stderr);
    }
  };
  const auto run_without_windows = [] {
    NoWindows backend;
    const WindowDefinition* windows[] = {&kDefinition};
    RunProgram(backend, {windows, kWindow, {}});
  };
  EXPECT_EXIT(run_without_windows(), testing::ExitedWithCode(1), Utf8(u8"载入启动窗口失败"));
}

TEST(Program, RunsUntilTheLastWindowIsGoneThenStopsTheSounds) {
  // A plain TEST gets no fixture SetUp, so the hook left by an earlier test is cleared here.
  g_on_created = nullptr;
  HeadlessBackend backend;
  RecordingSound sound;
  const WindowDefinition* windows[] = {&kDefinition};
  EXPECT_EQ(RunProgram(backend, {windows, kWindow, {kAssets, &sound}}), 0);
  ASSERT_GE(sound.calls.size(), 3u);
  sound.calls.resize(3);  // the runtime may stop them all once more on its way out
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"start 4 loop", "stop 7", "stop all"}));
  EXPECT_EQ(Runtime::Current(), nullptr);
}

}  // namespace
}  // namespace runtime
