// The calendar window on the Qt backend as a user works it: stepping months by keys and
// by the wheel (each step's grid must be the picture `wnl render --canvas` draws for the
// month the step should reach), the move of today's mark at midnight, the day details
// over the grid, the context menu's copy and mute, the first typing into the year box,
// a paste with a line break; and the program's command line and a dead display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/calendar_assets.h"
#include "app/calendar_extras.h"
#include "app/day_details.h"
#include "app/calendar_window.h"
#include "qt_fixture.h"
#include "runtime/clock.h"
#include "runtime/properties.h"
#include "runtime/qt/gbk.h"
#include "runtime/qt/translations.h"
#include "runtime/qt/window_host.h"
#include "runtime/runtime.h"
#include "tests/support/capturing_output.h"
#include "runtime/sound/player_hook.h"
#include "runtime/sound/sound_player.h"
#include "tests/eventually.h"
#include "tests/support/counting_melody.h"

namespace runtime::qt {
namespace {

using app::kCalendarWindow;
using namespace std::chrono_literals;

struct Day {
  int year, month, day;
};

std::string DayText(Day d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// What wnl draws for a month with the clock on `today`, as an image of plain pixels.
QImage RenderedCanvas(int year, int month, Day today) {
  static std::map<std::string, QImage> made;
  const std::string key = std::to_string(year) + "-" + std::to_string(month) + "@" + DayText(today);
  if (const auto it = made.find(key); it != made.end()) return it->second;
  QProcess wnl;
  wnl.start(QString::fromUtf8(WNL_PROGRAM),
            {"render", "--canvas", "--today", QString::fromStdString(DayText(today)), QString::number(year),
             QString::number(month), "-o", "-"});
  EXPECT_TRUE(wnl.waitForFinished(60000));
  EXPECT_EQ(wnl.exitCode(), 0) << wnl.readAllStandardError().toStdString();
  QImage image = QImage::fromData(wnl.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  made[key] = image;
  return image;
}

// The same picture: equal sizes and every pixel alike. A glyph's anti-aliased edge may
// come out a shade apart when Qt's font caches were warmed in another order, so a pixel
// counts as alike within a few levels a channel; another month moves whole digits.
testing::AssertionResult SamePicture(const QImage& window, const QImage& wnl) {
  if (window.size() != wnl.size()) return testing::AssertionFailure() << "sizes differ";
  int apart = 0;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      const QRgb a = window.pixel(x, y), b = wnl.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8) ++apart;
    }
  }
  if (apart == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << apart << " pixels differ";
}

// A picture of the whole screen for people to look at (WNL_SHOT_DIR/NAME-PLATFORM.png),
// tooltips and menus included; nothing is checked in it.
void SaveScreen(const char* name) {
  QCoreApplication::processEvents();
  QTest::qWait(200);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    screen->grabWindow(0).save(QString("%1/%2-%3.png").arg(WNL_SHOT_DIR, name, QGuiApplication::platformName()));
  }
}

using Melody = test_support::CountingMelody;

class QtCalendarUse : public testing::Test {
 protected:
  void TearDown() override {
    runtime_.reset();
    Settle();
    UseSystemClock();
  }

  void Open(Day today, SoundHook* sound = nullptr, bool muted = false, int hour = 12) {
    Backend& backend = QtTestBackend();
    FixClock(MakeDateValue(today.year, today.month, today.day, hour, hour == 23 ? 59 : 0, hour == 23 ? 59 : 0));
    runtime_ = std::make_unique<Runtime>(backend, RuntimeServices{app::CalendarAssets(), sound != nullptr ? sound : &melody_, muted});
    window_ = &runtime_->LoadWindow(app::kCalendarWindowDefinition);
    host_ = &QtHostOf(*window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_->top_level()));
  }

  void Show(int year, int month) {
    WriteProperty(kCalendarWindow, app::编辑框1, kPropertyText, kWholeValue, std::to_string(year));
    WriteProperty(kCalendarWindow, app::编辑框2, kPropertyText, kWholeValue, std::to_string(month));
  }

  QLineEdit* Box(std::int32_t box) { return static_cast<QLineEdit*>(host_->WidgetOf(box)); }
  QWidget* Canvas() { return host_->CanvasOf(app::画板1); }
  QImage CanvasImage() { return host_->CanvasOf(app::画板1)->surface().image().convertToFormat(QImage::Format_RGB32); }
  int Fills() { return host_->CanvasOf(app::画板1)->surface().fills(); }

  // The wheel turned over a point of a widget. It goes to the window's own widget, as
  // Qt passes up a wheel event that the widget under the pointer does not use.
  void Wheel(QWidget* over, QPoint at, int delta) {
    QWidget* top = host_->top_level();
    const QPointF inside(over->mapTo(top, at));
    QWheelEvent event(inside, top->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(top, &event);
  }

  // The point of the grid at the centre of a day's number.
  QPoint DayPoint(int year, int month, int day) {
    for (int y = 2; y < 270; y += 4) {
      for (int x = 6; x < 454; x += 8) {
        if (app::DayUnderPoint({year, month}, x, y) == day) return {x + 8, y + 10};
      }
    }
    ADD_FAILURE() << "no point for day " << day;
    return {};
  }

  // The tooltip shown over a point of the grid; empty when the window shows none there.
  QString TipOver(QPoint at) {
    QHelpEvent event(QEvent::ToolTip, at, Canvas()->mapToGlobal(at));
    QApplication::sendEvent(Canvas(), &event);
    return event.isAccepted() ? QToolTip::text() : QString();
  }

  // Opens the context menu by `open` and picks the entry `label` once it shows.
  void PickFromMenu(const std::function<void()>& open, const char* label, QStringList* entries = nullptr,
                    bool* mute_checked = nullptr, const char* shot = nullptr) {
    bool picked = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      if (shot != nullptr) SaveScreen(shot);
      for (QAction* action : menu->actions()) {
        if (entries != nullptr && !action->isSeparator()) entries->push_back(action->text());
        if (mute_checked != nullptr && action->text() == QString::fromUtf8("静音")) *mute_checked = action->isChecked();
        if (action->text() == QString::fromUtf8(label)) {
          menu->setActiveAction(action);
          picked = true;
        }
      }
      QTest::keyClick(menu, picked ? Qt::Key_Return : Qt::Key_Escape);
    });
    open();
    EXPECT_TRUE(picked) << label;
  }

  void RightClick(QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Canvas()->mapToGlobal(at));
    QApplication::sendEvent(Canvas(), &event);
  }

  Melody melody_;
  std::unique_ptr<Runtime> runtime_;
  Window* window_ = nullptr;
  QtWindowHost* host_ = nullptr;
};

// One user action of the stepping table.
enum class Act { kPageDown, kPageUp, kCtrlPageDown, kCtrlPageUp, kCtrlHome, kWheelDown, kWheelUp, kTouchpadDown, kTwoNotchesDown };

struct StepCase {
  const char* name;
  Day today;
  int year, month;  // shown before
  Act act;
  int want_year, want_month;
};

class QtMonthStepping : public QtCalendarUse, public testing::WithParamInterface<StepCase> {};

TEST_P(QtMonthStepping, TheGridIsTheMonthTheStepReaches) {
  const StepCase& c = GetParam();
  Open(c.today);
  Show(c.year, c.month);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_EQ(focused, Box(app::编辑框1));
  QWidget* band = host_->WidgetOf(app::标签8);  // a weekday name, inside the white band
  switch (c.act) {
    case Act::kPageDown: QTest::keyClick(focused, Qt::Key_PageDown); break;
    case Act::kPageUp: QTest::keyClick(focused, Qt::Key_PageUp); break;
    case Act::kCtrlPageDown: QTest::keyClick(focused, Qt::Key_PageDown, Qt::ControlModifier); break;
    case Act::kCtrlPageUp: QTest::keyClick(focused, Qt::Key_PageUp, Qt::ControlModifier); break;
    case Act::kCtrlHome: QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier); break;
    case Act::kWheelDown: Wheel(Canvas(), {100, 100}, -120); break;
    case Act::kWheelUp: Wheel(Canvas(), {100, 100}, 120); break;
    case Act::kTouchpadDown:
      for (int i = 0; i < 3; ++i) Wheel(band, {20, 10}, -40);
      break;
    case Act::kTwoNotchesDown: Wheel(Canvas(), {300, 200}, -240); break;
  }
  EXPECT_EQ(ReadProperty(kCalendarWindow, app::编辑框1, kPropertyText).AsText(), std::to_string(c.want_year));
  EXPECT_EQ(ReadProperty(kCalendarWindow, app::编辑框2, kPropertyText).AsText(), std::to_string(c.want_month));
  EXPECT_EQ(Box(app::编辑框2)->text().toStdString(), std::to_string(c.want_month));
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(c.want_year, c.want_month, c.today))) << c.name;
  EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus stays where it was";
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndWheel, QtMonthStepping,
    testing::Values(StepCase{"PageDownFromDecember", {2024, 5, 20}, 2024, 12, Act::kPageDown, 2025, 1},
                    StepCase{"PageUpFromJanuary", {2024, 5, 20}, 2025, 1, Act::kPageUp, 2024, 12},
                    StepCase{"PageUpStopsAtJanuary1902", {2024, 5, 20}, 1902, 1, Act::kPageUp, 1902, 1},
                    StepCase{"PageDownStopsAtDecember2047", {2024, 5, 20}, 2047, 12, Act::kPageDown, 2047, 12},
                    StepCase{"CtrlPageDownIsAYear", {2024, 5, 20}, 2024, 5, Act::kCtrlPageDown, 2025, 5},
                    StepCase{"CtrlPageUpIsAYear", {2024, 5, 20}, 2024, 5, Act::kCtrlPageUp, 2023, 5},
                    StepCase{"CtrlPageDownStopsAtDecember2047", {2024, 5, 20}, 2047, 5, Act::kCtrlPageDown, 2047, 12},
                    StepCase{"CtrlPageUpStopsAtJanuary1902", {2024, 5, 20}, 1902, 7, Act::kCtrlPageUp, 1902, 1},
                    StepCase{"CtrlHomeFromJune1950", {2024, 5, 20}, 1950, 6, Act::kCtrlHome, 2024, 5},
                    StepCase{"WheelDownIsTheNextMonth", {2024, 12, 31}, 2024, 12, Act::kWheelDown, 2025, 1},
                    StepCase{"WheelUpIsThePreviousMonth", {2024, 5, 20}, 2024, 5, Act::kWheelUp, 2024, 4},
                    StepCase{"ATouchpadAddsUpToANotch", {2024, 5, 20}, 2024, 5, Act::kTouchpadDown, 2024, 6},
                    StepCase{"TwoNotchesAtOnce", {2024, 5, 20}, 2024, 11, Act::kTwoNotchesDown, 2025, 1},
                    StepCase{"WheelStopsAtDecember2047", {2024, 5, 20}, 2047, 12, Act::kWheelDown, 2047, 12}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(QtCalendarUse, AStepFromBoxesWithoutAMonthStartsAtTheCurrentMonth) {
  Open({2024, 5, 20});
  WriteProperty(kCalendarWindow, app::编辑框1, kPropertyText, kWholeValue, Text("abc"));
  QTest::keyClick(Box(app::编辑框1), Qt::Key_PageDown);
  EXPECT_EQ(Box(app::编辑框1)->text(), "2024");
  EXPECT_EQ(Box(app::编辑框2)->text(), "6");
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(2024, 6, {2024, 5, 20})));
}

TEST_F(QtCalendarUse, AtMidnightTheMonthRedrawsOnceWithTheNewToday) {
  Open({2024, 5, 14}, nullptr, false, 23);  // 23:59:59
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(2024, 5, {2024, 5, 14})));
  const int fills = Fills();
  FixClock(MakeDateValue(2024, 5, 15, 0, 0, 1));
  // The wake-up asked for at 23:59:59 comes a second later.
  EXPECT_TRUE(wnl_test::Eventually([&] {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Fills() > fills;
  }));
  EXPECT_EQ(Fills(), fills + 1);
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(2024, 5, {2024, 5, 15})));
  // Looking again on the same day draws nothing.
  window_->UserMayHaveChangedDay();
  EXPECT_EQ(Fills(), fills + 1);
}

// The texts are the day details; what matters here is which day they are about.
TEST_F(QtCalendarUse, TheTooltipOverADayGivesThatDaysDetails) {
  struct Case {
    Day day;
    const char* holds;  // a line of the details, UTF-8
  };
  const Case cases[] = {
      {{2024, 2, 4}, "立春 16:27:08"},  // the term's day, with its moment
      {{2024, 5, 12}, "母亲节"},        // one of two festivals that day
      {{2024, 5, 12}, "国际护士节"},
      {{2023, 3, 22}, "闰二月"},        // a leap month's first day
      {{2025, 1, 28}, "除夕"},          // the last day of a 29-day 腊月
      {{2024, 2, 10}, "2024年2月10日 星期六"},
  };
  Open({2024, 5, 20});
  for (const Case& c : cases) {
    Show(c.day.year, c.day.month);
    const QString tip = TipOver(DayPoint(c.day.year, c.day.month, c.day.day));
    EXPECT_EQ(tip, FromGbk(app::DayDetailsTooltip(app::DescribeDay(c.day.year, c.day.month, c.day.day))));
    EXPECT_TRUE(tip.contains(QString::fromUtf8(c.holds))) << tip.toStdString() << " lacks " << c.holds;
    if (c.day.month == 5) SaveScreen("tooltip");
  }
  // Left of the first column, and below the last row: no day.
  Show(2024, 2);
  EXPECT_TRUE(TipOver({3, 10}).isEmpty());
  EXPECT_TRUE(TipOver({200, 276}).isEmpty());
}

TEST_F(QtCalendarUse, CopyDatePutsTheDaysLineOnTheClipboard) {
  Open({2024, 5, 20});
  QStringList entries;
  bool muted = true;
  PickFromMenu([&] { RightClick(DayPoint(2024, 5, 12)); }, "复制日期", &entries, &muted, "context-menu");
  EXPECT_EQ(entries, QStringList({"回到今天", "上个月", "下个月", "复制日期", "静音"}));
  EXPECT_FALSE(muted);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), FromGbk(app::DayDetailsLine(app::DescribeDay(2024, 5, 12))));

  // From the keyboard: today in the current month, else the month's 1st.
  PickFromMenu([&] { QTest::keyClick(Box(app::编辑框1), Qt::Key_Menu); }, "复制日期");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), FromGbk(app::DayDetailsLine(app::DescribeDay(2024, 5, 20))));
  Show(2023, 3);
  PickFromMenu([&] { QTest::keyClick(Box(app::编辑框1), Qt::Key_F10, Qt::ShiftModifier); }, "复制日期");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), FromGbk(app::DayDetailsLine(app::DescribeDay(2023, 3, 1))));
}

// Which month each entry reaches; the grids of such steps are the table's above.
TEST_F(QtCalendarUse, TheMenusMonthEntriesStepAndGoBackToToday) {
  Open({2024, 5, 20});
  Show(2024, 12);
  const auto shown = [&] { return Box(app::编辑框1)->text() + "-" + Box(app::编辑框2)->text(); };
  const int fills = Fills();
  PickFromMenu([&] { RightClick({100, 100}); }, "下个月");
  EXPECT_EQ(shown(), "2025-1");
  EXPECT_EQ(Fills(), fills + 2) << "the year box, then the month box";
  PickFromMenu([&] { RightClick({100, 100}); }, "上个月");
  EXPECT_EQ(shown(), "2024-12");
  PickFromMenu([&] { RightClick({100, 100}); }, "回到今天");
  EXPECT_EQ(shown(), "2024-5");
}

// The real player on a capturing output: muting releases the output, unmuting opens a
// new one that plays from the start.
TEST_F(QtCalendarUse, MuteStopsTheMelodyAndUnmuteStartsItAgain) {
  const auto capture = sound::Capture::Make({.realtime_after_bytes = 0, .keep_bytes = false});
  sound::SoundPlayer player([capture] { return capture->MakeOutput(); });
  sound::PlayerHook hook(player);
  Backend& backend = QtTestBackend();
  FixClock(MakeDateValue(2024, 5, 20, 12, 0, 0));
  runtime_ = std::make_unique<Runtime>(backend, RuntimeServices{app::CalendarAssets(), &hook});
  window_ = &runtime_->LoadWindow(app::kCalendarWindowDefinition);
  host_ = &QtHostOf(*window_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_->top_level()));

  ASSERT_TRUE(capture->WaitForBytes(1, 10s));
  bool checked = true;
  PickFromMenu([&] { RightClick({100, 100}); }, "静音", nullptr, &checked);
  EXPECT_FALSE(checked);
  ASSERT_TRUE(capture->WaitUntilReleased(10s));
  const std::size_t muted_at = capture->ByteCount();
  EXPECT_TRUE(wnl_test::Eventually([&] { return player.Running() == 0; })) << "nothing plays while muted";
  EXPECT_EQ(capture->ByteCount(), muted_at);

  PickFromMenu([&] { RightClick({100, 100}); }, "静音", nullptr, &checked);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(capture->WaitForBytes(muted_at + 1, 10s)) << "unmuted, it plays again";
  runtime_.reset();  // before the player it uses
}

TEST_F(QtCalendarUse, StartedMutedItIsSilentUntilUnmuted) {
  Open({2024, 5, 20}, &melody_, true);
  EXPECT_EQ(melody_.started, 0);
  bool checked = false;
  PickFromMenu([&] { RightClick({100, 100}); }, "静音", nullptr, &checked);
  EXPECT_TRUE(checked);
  EXPECT_EQ(melody_.started, 1);
}

TEST_F(QtCalendarUse, TheFirstTypingReplacesTheYear) {
  Open({2026, 5, 20});
  EXPECT_EQ(Box(app::编辑框1)->selectedText(), "2026");
  QTest::keyClicks(Box(app::编辑框1), "1999");
  EXPECT_EQ(Box(app::编辑框1)->text(), "1999");
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(1999, 5, {2026, 5, 20})));
}

TEST_F(QtCalendarUse, APasteWithALineBreakKeepsWhatComesBeforeIt) {
  struct Case {
    const char* clipboard;
    const char* box;  // the year box's text after the paste over "20|24", caret at 2
  };
  const Case cases[] = {
      {"1999\n2000", "20199924"},
      {"19\r\n2000", "201924"},
      {"\n2000", "2024"},
      {"77", "207724"},
  };
  Open({2024, 5, 20});
  for (const Case& c : cases) {
    WriteProperty(kCalendarWindow, app::编辑框1, kPropertyText, kWholeValue, Text("2024"));
    Box(app::编辑框1)->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QTest::keySequence(Box(app::编辑框1), QKeySequence::Paste);
    EXPECT_EQ(Box(app::编辑框1)->text().toStdString(), c.box);
    EXPECT_EQ(ReadProperty(kCalendarWindow, app::编辑框1, kPropertyText).AsText(), c.box) << "model and widget agree";
  }
  // A whole selected year replaced by two lines: the first is what is drawn.
  Box(app::编辑框1)->selectAll();
  QGuiApplication::clipboard()->setText("1999\n2000");
  QTest::keySequence(Box(app::编辑框1), QKeySequence::Paste);
  EXPECT_EQ(Box(app::编辑框1)->text(), "1999");
  EXPECT_TRUE(SamePicture(CanvasImage(), RenderedCanvas(1999, 5, {2024, 5, 20})));
}

TEST(QtTranslations, TheEditBoxMenuSpeaksChinese) {
  QtTestBackend();
  const std::unique_ptr<QTranslator> chinese = InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
  ASSERT_NE(chinese, nullptr) << "Qt's translations are missing (qt6-translations-l10n)";
  QLineEdit box;
  box.setText("2024");
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  EXPECT_TRUE(texts.join(' ').contains(QString::fromUtf8("粘贴"))) << texts.join(' ').toStdString();
  EXPECT_EQ(InstallQtTranslations(QLocale(QLocale::English)), nullptr);
}

// The program itself, as a process: its command line, and a display that is not there.
struct ProgramRun {
  int status;
  QString out, err;
};

ProgramRun Wannianli(const QStringList& arguments, const std::map<QString, QString>& environment) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const auto& [name, value] : environment) env.insert(name, value);
  program.setProcessEnvironment(env);
  program.start(QString::fromUtf8(WNL_WANNIANLI), arguments);
  EXPECT_TRUE(program.waitForFinished(60000));
  const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  return {status, QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

TEST(WannianliProgram, ADeadDisplayGetsTheTerminalMonthAndOneLineWhy) {
  const ProgramRun none = Wannianli({}, {});
  const ProgramRun dead = Wannianli({}, {{"DISPLAY", ":4791"}});
  EXPECT_EQ(dead.status, 0) << dead.err.toStdString();
  EXPECT_FALSE(none.out.isEmpty());
  EXPECT_EQ(dead.out, none.out);
  const QStringList lines = dead.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << dead.err.toStdString();
  EXPECT_TRUE(lines[0].contains(":4791")) << lines[0].toStdString();
}

TEST(WannianliProgram, HelpVersionAndUnknownOptions) {
  const ProgramRun help = Wannianli({"--help"}, {});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--mute"));
  const ProgramRun version = Wannianli({"--version"}, {});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QString("wannianli %1\n").arg(WNL_PROJECT_VERSION));
  const ProgramRun unknown = Wannianli({"--loud"}, {});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.out.isEmpty());
  EXPECT_TRUE(unknown.err.contains("--loud")) << unknown.err.toStdString();
  // --mute changes nothing else: without a display it prints the month too.
  EXPECT_EQ(Wannianli({"--mute"}, {}).out, Wannianli({}, {}).out);
}

}  // namespace
}  // namespace runtime::qt
