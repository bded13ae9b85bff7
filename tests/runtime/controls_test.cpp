// The control model: loading order, held and delivered events, properties, and the
// fatal errors of addressing what is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/properties.h"
#include "runtime/runtime.h"
#include "tests/support/utf8.h"

namespace runtime {
namespace {

using headless::HeadlessBackend;
using headless::HeadlessHostOf;
using headless::HeadlessWindowHost;
using Entry = HeadlessWindowHost::Entry;

// The window number. Every property and canvas call below addresses controls through it, and
// kDefinition loads the window under it.
constexpr std::int32_t kWindow = 0x100;
// Label and box name kShapeBox as their container. The death test uses 0x99 because it is none of
// these four numbers.
constexpr std::int32_t kShapeBox = 0x1, kLabel = 0x2, kBox = 0x3, kCanvas = 0x4;

// Event handlers are plain functions with no arguments, so they record into globals. The fixture's
// SetUp clears both globals before each test.
std::vector<std::string> g_trace;
// When this is not empty, OnCreated writes it into the box during the creation event. This is how
// the first test sees a program write made while the window loads.
Text g_write_on_create;

// Bound to the window's kEventCreated. Its write raises the box's text-changed event, so the trace
// reads "created" and then "changed x".
void OnCreated() {
  g_trace.push_back("created");
  if (!g_write_on_create.empty()) WriteProperty(kWindow, kBox, kPropertyText, kWholeValue, g_write_on_create);
}

// Reads the box back instead of taking the text as an argument. The trace therefore shows the
// property's value at the moment the event is delivered.
void OnBoxChanged() { g_trace.push_back("changed " + ReadProperty(kWindow, kBox, kPropertyText).AsText()); }

constexpr EventBinding kWindowEvents[] = {{kEventCreated, OnCreated}};
constexpr EventBinding kBoxEvents[] = {{kEventTextChanged, OnBoxChanged}};
constexpr ControlDefinition kControls[] = {
    {.name = "shape box", .kind = ControlKind::kShapeBox, .number = kShapeBox,
     .width = 100, .height = 20},
    {.name = "label", .kind = ControlKind::kLabel, .number = kLabel, .container = kShapeBox,
     .text = "公历"},
    {.name = "box", .kind = ControlKind::kEditBox, .number = kBox, .container = kShapeBox,
     .tab_stop = true, .events = kBoxEvents},
    {.name = "canvas", .kind = ControlKind::kCanvas, .number = kCanvas, .width = 440, .height = 280,
     .font = {"Arial", 19, 700}},
};
// The window's size and stored position are only needed for loading. Nothing in these tests reads
// them back.
constexpr WindowDefinition kDefinition = {
    .number = kWindow, .title = "测试", .outer_width = 462, .outer_height = 380,
    .stored_left = 50, .stored_top = 50, .events = kWindowEvents, .controls = kControls};

class ControlModel : public testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    g_write_on_create.clear();
  }
  HeadlessBackend backend_;
  // Declared after backend_, so the runtime is constructed after the backend and destroyed before
  // it.
  Runtime runtime_{backend_};
};

TEST_F(ControlModel, LoadsHiddenThenShowsAfterTheCreationEvent) {
  g_write_on_create = "x";
  Window& window = runtime_.LoadWindow(kDefinition);
  // All controls are created and then all are shown, in definition order. The creation event's
  // write comes next, and the window is shown last.
  const std::vector<Entry> want = {
      {Entry::Kind::kControlCreated, kShapeBox, ""}, {Entry::Kind::kControlCreated, kLabel, ""},
      {Entry::Kind::kControlCreated, kBox, ""},  {Entry::Kind::kControlCreated, kCanvas, ""},
      {Entry::Kind::kControlShown, kShapeBox, ""},   {Entry::Kind::kControlShown, kLabel, ""},
      {Entry::Kind::kControlShown, kBox, ""},    {Entry::Kind::kControlShown, kCanvas, ""},
      {Entry::Kind::kText, kBox, "x"},           {Entry::Kind::kWindowShown, 0, ""},
  };
  EXPECT_EQ(HeadlessHostOf(window).log(), want);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"created", "changed x"}));
  EXPECT_TRUE(window.shown());
}

// A native edit box that reports a change while it is being created, as some do.
class EagerHost final : public WindowHost {
 public:
  explicit EagerHost(Window& window) : window_(window), inner_(96) {}
  // Reports an edit while the control is still being created. The runtime has not yet resumed
  // event delivery at that point, so the test expects no handler to run.
  void CreateControl(const ControlState& c) override {
    inner_.CreateControl(c);
    if (c.kind() == ControlKind::kEditBox) window_.UserEditedText(c.number(), "early");
  }
  Surface& CanvasSurface(const ControlState& c) override { return inner_.CanvasSurface(c); }
  // A second edit, reported as the control is shown. Its text becomes the box's value, yet no
  // "changed" event is traced for it either.
  void ShowControl(const ControlState& c) override {
    inner_.ShowControl(c);
    if (c.kind() == ControlKind::kEditBox) window_.UserEditedText(c.number(), "shown");
  }
  // The rest of the host is not needed for this test, so these overrides do nothing.
  void ShowWindow() override {}
  void ShowText(const ControlState&) override {}
  void ShowCaption(const ControlState&) override {}
  void SelectAll(const ControlState&) override {}
  void ScrollIntoView(const ControlState&) override {}
  void Focus(const ControlState&) override {}

 private:
  Window& window_;
  HeadlessWindowHost inner_;
};

class EagerBackend final : public Backend {
 public:
  std::unique_ptr<WindowHost> CreateWindowHost(Window& window) override {
    return std::make_unique<EagerHost>(window);
  }
  void RunEventLoop() override {}
  void QuitEventLoop() override {}
  void ShowFatalError(const Text&, const Text&) override {}
};

// Only "created" reaches the trace, and the box still holds "shown". Early edits therefore update
// the text but raise no event.
TEST(ControlModelLoading, EventsRaisedBeforeTheResumeAreDropped) {
  g_trace.clear();
  EagerBackend backend;
  Runtime runtime(backend);
  runtime.LoadWindow(kDefinition);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"created"}));
  EXPECT_EQ(ReadProperty(kWindow, kBox, kPropertyText).AsText(), "shown");
}

// Even an identical text raises its event. The number 5 is stored and shown as the text "5".
TEST_F(ControlModel, AProgramWriteRaisesOneEventAlsoWhenUnchanged) {
  Window& window = runtime_.LoadWindow(kDefinition);
  g_trace.clear();
  WriteProperty(kWindow, kBox, kPropertyText, kWholeValue, "2024");
  WriteProperty(kWindow, kBox, kPropertyText, kWholeValue, "2024");
  WriteProperty(kWindow, kBox, kPropertyText, kWholeValue, 5);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"changed 2024", "changed 2024", "changed 5"}));
  EXPECT_EQ(HeadlessHostOf(window).log().back(), (Entry{Entry::Kind::kText, kBox, "5"}));
}

// The edit to the label raises no event and leaves its caption as defined.
TEST_F(ControlModel, EachUserEditRaisesOneEvent) {
  Window& window = runtime_.LoadWindow(kDefinition);
  g_trace.clear();
  for (const char* typed : {"1", "19", "199", "1999"}) window.UserEditedText(kBox, typed);
  window.UserEditedText(kLabel, "ignored");
  EXPECT_EQ(g_trace, (std::vector<std::string>{"changed 1", "changed 19", "changed 199", "changed 1999"}));
  EXPECT_EQ(ReadProperty(kWindow, kLabel, kPropertyText).AsText(), "公历");
}

TEST_F(ControlModel, PropertiesReadBackWhatWasWritten) {
  Window& window = runtime_.LoadWindow(kDefinition);
  WriteProperty(kWindow, kLabel, kPropertyText, kWholeValue, "◆共和国73年◆");
  EXPECT_EQ(ReadProperty(kWindow, kLabel, kPropertyText).AsText(), "◆共和国73年◆");
  // For a label, a text write reaches the host as a caption, not as a text entry.
  EXPECT_EQ(HeadlessHostOf(window).log().back(), (Entry{Entry::Kind::kCaption, kLabel, "◆共和国73年◆"}));

  // Before any write, a canvas has text colour 0 and a transparent text background.
  EXPECT_EQ(ReadProperty(kWindow, kCanvas, kPropertyTextColour).AsColour(), 0u);
  EXPECT_EQ(ReadProperty(kWindow, kCanvas, kPropertyTextBackground).AsColour(), kTransparent);
  WriteProperty(kWindow, kCanvas, kPropertyTextColour, kWholeValue, 0xFF0090);
  WriteProperty(kWindow, kCanvas, kPropertyTextBackground, kWholeValue, 0xFFFF00);
  EXPECT_EQ(ReadProperty(kWindow, kCanvas, kPropertyTextColour).AsColour(), 0xFF0090u);
  EXPECT_EQ(ReadProperty(kWindow, kCanvas, kPropertyTextBackground).AsColour(), 0xFFFF00u);

  FontRecord start;
  start.face = "Arial";
  start.size = 14;  // 19 pixels at 96 dpi
  start.bold = true;
  // Reading the font returns the whole record: face, size and bold together.
  EXPECT_EQ(*ReadProperty(kWindow, kCanvas, kPropertyFont).font(), start);
  // Each write changes one field of the font through its selector.
  WriteProperty(kWindow, kCanvas, kPropertyFont, kFontFace, "宋体");
  WriteProperty(kWindow, kCanvas, kPropertyFont, kFontSize, 9);
  WriteProperty(kWindow, kCanvas, kPropertyFont, kFontBold, false);
  // Only size is set here, so the test requires that face "宋体" and bold false compare equal to
  // FontRecord's defaults.
  FontRecord song;
  song.size = 9;
  EXPECT_EQ(*ReadProperty(kWindow, kCanvas, kPropertyFont).font(), song);

  CanvasClear(kWindow, kCanvas);
  CanvasWriteAt(kWindow, kCanvas, 1, 2, "初十", 9);
  // The text width is measured with the font as written just above, size 9.
  EXPECT_EQ(CanvasTextWidth(kWindow, kCanvas, "初十"), 24);
  EXPECT_EQ(HeadlessHostOf(window).Recording(kCanvas)->ops().size(), 3u);
}

TEST_F(ControlModel, UnloadedWindowsAreGone) {
  runtime_.LoadWindow(kDefinition);
  EXPECT_NE(runtime_.FindWindow(kWindow), nullptr);
  runtime_.UnloadWindow(kWindow);
  EXPECT_EQ(runtime_.FindWindow(kWindow), nullptr);
  EXPECT_FALSE(runtime_.HasWindows());
}

using test_support::Utf8;

// Each EXPECT_EXIT runs its statement in a child process, expects exit code 1, and matches the
// given text against the child's standard error. The threadsafe style starts that child by running
// the test binary again instead of forking it.
TEST(ControlModelDeathTest, AddressingWhatIsNotThereIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Builds a fresh backend and runtime inside the child. When `load` is false the window is never
  // loaded, so `operation` meets the unloaded-window error.
  const auto in_runtime = [](bool load, auto operation) {
    HeadlessBackend backend;
    Runtime runtime(backend);
    if (load) runtime.LoadWindow(kDefinition);
    operation();
  };
  // Only this expectation matches the full message with its leading line. The others match just
  // the error text.
  EXPECT_EXIT(in_runtime(false, [] { ReadProperty(kWindow, kBox, kPropertyText); }),
              testing::ExitedWithCode(1), Utf8(u8"运行时出错!\n错误信息：所访问的窗口尚未载入"));
  EXPECT_EXIT(in_runtime(false, [] { WriteProperty(kWindow, kLabel, kPropertyText, kWholeValue, "x"); }),
              testing::ExitedWithCode(1), Utf8(u8"所访问的窗口尚未载入"));
  EXPECT_EXIT(in_runtime(true, [] { ReadProperty(kWindow, 0x99, kPropertyText); }),
              testing::ExitedWithCode(1), Utf8(u8"窗口中没有所访问的组件"));
  EXPECT_EXIT(in_runtime(true, [] { ReadProperty(kWindow, kBox, kPropertyFont); }),
              testing::ExitedWithCode(1), Utf8(u8"组件没有所访问的属性"));
  EXPECT_EXIT(in_runtime(true, [] { CanvasClear(kWindow, kLabel); }), testing::ExitedWithCode(1),
              Utf8(u8"所访问的组件不是画板"));
}

TEST(ControlModelDeathTest, ADefinitionThatDoesNotFitIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The label names kShapeBox as its container, but no control with that number is defined, so
  // loading must fail.
  static constexpr ControlDefinition kOrphan[] = {
      {.name = "label", .kind = ControlKind::kLabel, .number = kLabel, .container = kShapeBox}};
  static constexpr WindowDefinition kBroken = {.number = kWindow, .title = "", .outer_width = 1,
                                               .outer_height = 1, .stored_left = 0, .stored_top = 0,
                                               .controls = kOrphan};
  const auto load = [] {
    HeadlessBackend backend;
    Runtime runtime(backend);
    runtime.LoadWindow(kBroken);
  };
  // The failure is reported as a failure to load the startup window.
  EXPECT_EXIT(load(), testing::ExitedWithCode(1), Utf8(u8"错误信息：载入启动窗口失败"));
}

}  // namespace
}  // namespace runtime
