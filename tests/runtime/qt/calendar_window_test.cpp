// The calendar window on the Qt backend, driven with QTest as a user drives it: start-up,
// an up-arrow click, a typed digit, a repaint, Esc; and a screenshot whose pixels must
// show the navy shape box, the red weekend numbers, today's cyan ground and an annotation
// under every day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/calendar_assets.h"
#include "app/header_line.h"
#include "app/calendar_window.h"
#include "may_2024_pixels.h"
#include "qt_fixture.h"
#include "runtime/clock.h"
#include "runtime/properties.h"
#include "runtime/qt/gbk.h"
#include "runtime/qt/top_level_widget.h"
#include "runtime/qt/window_host.h"
#include "runtime/runtime.h"
#include "runtime/window_geometry.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_backend.h"
#include "tests/support/counting_melody.h"

namespace runtime::qt {
namespace {

using app::kCalendarWindow;

using Melody = test_support::CountingMelody;

using namespace may_2024;

// Where the canvas stands in the window's client area.
constexpr QPoint kCanvasAt(8, 64);

// The clock is fixed before the runtime is made. The first drawn month and today's mark therefore
// both come from 8:00 on kToday of May 2024.
class QtCalendarWindow : public testing::Test {
 protected:
  void SetUp() override {
    Backend& backend = QtTestBackend();
    FixClock(MakeDateValue(2024, 5, kToday, 8, 0, 0));
    runtime_ = std::make_unique<Runtime>(backend, RuntimeServices{app::CalendarAssets(), &melody_});
    window_ = &runtime_->LoadWindow(app::kCalendarWindowDefinition);
    host_ = &QtHostOf(*window_);
    // Waiting until the window is active is needed before the focus checks can hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_->top_level()));
  }
  void TearDown() override {
    // The runtime goes first and Settle runs after it. As the Esc test shows, the top-level widget
    // is only destroyed once Settle has run.
    runtime_.reset();
    Settle();
  }

  QLineEdit* Box(std::int32_t box) { return static_cast<QLineEdit*>(host_->WidgetOf(box)); }
  // The canvas surface counts its fills, and the tests use that count as the number of month
  // redraws.
  int Fills() { return host_->CanvasOf(app::画板1)->surface().fills(); }
  QString Header() { return static_cast<LabelWidget*>(host_->WidgetOf(app::标签4))->caption(); }
  // The expected header comes from the app's own ComposeHeaderLine, given the year and the 1st of
  // the month as yyyymmdd. For example, 2024 and 5 give 20240501. The result is GBK and is
  // converted with FromGbk.
  QString HeaderOf(int year, int month) {
    app::LunarDate lunar;
    return FromGbk(app::ComposeHeaderLine(year, year * 10000 + month * 100 + 1, lunar));
  }

  Melody melody_;
  std::unique_ptr<Runtime> runtime_;
  Window* window_ = nullptr;
  QtWindowHost* host_ = nullptr;
};

TEST_F(QtCalendarWindow, OpensCentredFixedWithTheCurrentMonthAndTheYearBoxFocused) {
  TopLevelWidget* top = host_->top_level();
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle(), QString::fromUtf8("舟霁牌万年历"));
  EXPECT_EQ(top->size(), QSize(456, 351));
  // A minimum size equal to the maximum size means the window cannot be resized.
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  const Qt::WindowFlags flags = top->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // The icon follows the first frame.
  EXPECT_TRUE(QTest::qWaitFor([top] { return !top->windowIcon().isNull(); }));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The expected place comes from the same StartPosition, applied to the window definition and the
  // primary screen's size.
  const Point at = StartPosition(app::kCalendarWindowDefinition, screen.width(), screen.height());
  EXPECT_EQ(top->pos(), QPoint(at.x, at.y));

  EXPECT_EQ(Box(app::编辑框1)->text(), "2024");
  EXPECT_EQ(Box(app::编辑框2)->text(), "5");
  EXPECT_EQ(Header(), HeaderOf(2024, 5));
  EXPECT_EQ(Fills(), 2);  // the first of the three redraws met an empty month box
  EXPECT_EQ(melody_.started, 1);
  // Qt's focus widget and the runtime's own focused id must name the same box.
  EXPECT_EQ(QApplication::focusWidget(), Box(app::编辑框1));
  EXPECT_EQ(window_->focused(), app::编辑框1);
}

TEST_F(QtCalendarWindow, AnUpArrowClickStepsTheYearRedrawsOnceAndSelectsIt) {
  QTest::mouseClick(host_->ArrowOf(app::编辑框1, UpDownArrow::kUp), Qt::LeftButton);
  EXPECT_EQ(Box(app::编辑框1)->text(), "2025");
  EXPECT_EQ(Box(app::编辑框1)->selectedText(), "2025");
  // Two fills from start-up plus one for this step.
  EXPECT_EQ(Fills(), 3);
  EXPECT_EQ(Header(), HeaderOf(2025, 5));
  QTest::mouseClick(host_->ArrowOf(app::编辑框2, UpDownArrow::kDown), Qt::LeftButton);
  EXPECT_EQ(Box(app::编辑框2)->text(), "4");
  // Clicking the month box's arrow also moves the focus to that box.
  EXPECT_EQ(QApplication::focusWidget(), Box(app::编辑框2));
}

TEST_F(QtCalendarWindow, TabThenATypedDigitReplacesTheMonth) {
  QTest::keyClick(Box(app::编辑框1), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Box(app::编辑框2));
  // Tab selects the month, so the typed 6 replaces 5 rather than making 56.
  EXPECT_EQ(Box(app::编辑框2)->selectedText(), "5");
  QTest::keyClick(Box(app::编辑框2), Qt::Key_6);
  EXPECT_EQ(Box(app::编辑框2)->text(), "6");
  EXPECT_EQ(Fills(), 3);
  EXPECT_EQ(Header(), HeaderOf(2024, 6));
  QTest::keyClick(Box(app::编辑框2), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Box(app::编辑框1));
}

TEST_F(QtCalendarWindow, ARepaintOnlyCopiesTheImage) {
  QWidget* canvas = host_->CanvasOf(app::画板1);
  const QImage before = canvas->grab().toImage();
  host_->top_level()->hide();
  host_->top_level()->show();
  host_->top_level()->repaint();
  // Hiding, showing and repainting add no fill. The pixels also stay equal, so painting copies the
  // stored image.
  EXPECT_EQ(Fills(), 2);
  EXPECT_EQ(canvas->grab().toImage(), before);
}

TEST_F(QtCalendarWindow, TheCloseButtonClosesTheWindowAndEndsTheEventLoop) {
  // The zero-time shot runs only inside the event loop that Run starts. Run returns once no window
  // is left.
  QTimer::singleShot(0, host_->top_level(), [top = host_->top_level()] { top->close(); });
  runtime_->Run();
  EXPECT_FALSE(runtime_->HasWindows());
  EXPECT_EQ(melody_.stopped, 1);
}

TEST_F(QtCalendarWindow, EscClosesTheWindowAndEndsTheEventLoop) {
  QPointer<TopLevelWidget> top = host_->top_level();
  QLineEdit* box = Box(app::编辑框1);
  QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
  runtime_->Run();  // returns once the window is gone
  EXPECT_FALSE(runtime_->HasWindows());
  EXPECT_EQ(melody_.stopped, 1);
  EXPECT_GE(melody_.stopped_all, 1);
  Settle();
  // QPointer becomes null when the widget is deleted, and that happens only after Settle.
  EXPECT_TRUE(top.isNull());
}

TEST_F(QtCalendarWindow, TheScreenshotShowsShapeBoxWeekendsTodayAndEveryAnnotation) {
  // The shot is converted to RGB32 so that the colour predicates read plain pixels.
  const QImage shot = host_->top_level()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QStringLiteral(WNL_SHOT_DIR "/qt_calendar_window_%1.png").arg(QGuiApplication::platformName()));
  ASSERT_EQ(shot.size(), QSize(456, 351));

  EXPECT_TRUE(Navy(shot.pixel(10, 6)));    // the navy shape box, left of 公历
  EXPECT_TRUE(Navy(shot.pixel(446, 26)));  // and at its far end
  const QRect gap(196, 4, 12, 24);  // between 月 and the header line
  // Every one of the 12 × 24 = 288 pixels in the gap must be navy.
  EXPECT_EQ(Count(shot, gap, Navy), 12 * 24);
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    const bool weekend = ColumnOf(day) == 0 || ColumnOf(day) == 6;
    // NumberCell and AnnotationStrip rects are in canvas coordinates. Shifting them by kCanvasAt,
    // (8, 64), places them in the window's shot.
    const int red = Count(shot, NumberCell(day).translated(kCanvasAt), Red);
    if (weekend) {
      EXPECT_GT(red, 20);
    } else {
      EXPECT_EQ(red, 0);
    }
    const int cyan = Count(shot, NumberCell(day).translated(kCanvasAt), Cyan);
    if (day == kToday) {
      EXPECT_GT(cyan, 100);
    } else {
      EXPECT_EQ(cyan, 0);
    }
    EXPECT_GT(Count(shot, AnnotationStrip(day).translated(kCanvasAt), Ink), 10);
    // No annotation shows cyan, including today's, so the cyan ground stays inside the number
    // cell.
    EXPECT_EQ(Count(shot, AnnotationStrip(day).translated(kCanvasAt), Cyan), 0);
  }
  // Today's cell is cyan at its top-left corner, so the ground fills the cell, not only the space
  // behind the digits.
  EXPECT_TRUE(Cyan(shot.pixel(NumberCell(kToday).translated(kCanvasAt).topLeft())));
}

// What the window drew is what the calendar draws on every backend: with the clock at
// 15 December 2022, the recorded month equals the shared fixture operation for operation,
// with Qt measuring the texts.
TEST(QtCalendarWindowDrawing, DrawsTheMonthOfTheSharedFixture) {
  // The clock is fixed in December 2022 because the shared fixture file is the month 2022-12.
  FixClock(MakeDateValue(2022, 12, 15, 9, 30, 0));
  // The recording backend wraps the Qt backend, so the drawing operations are recorded while Qt
  // still measures the texts.
  test_support::RecordingBackend backend(QtTestBackend());
  {
    Runtime runtime(backend, RuntimeServices{app::CalendarAssets(), nullptr});
    Window& window = runtime.LoadWindow(app::kCalendarWindowDefinition);
    const Text header = ReadProperty(kCalendarWindow, app::标签4, kPropertyText).AsText();
    test_support::ExpectFixture(
        std::string(WNL_APP_FIXTURES) + "/2022-12.txt",
        test_support::MonthAsDrawn(header, test_support::TeeHostOf(window).canvas().recording().ops()));
  }
  Settle();
}

}  // namespace
}  // namespace runtime::qt
