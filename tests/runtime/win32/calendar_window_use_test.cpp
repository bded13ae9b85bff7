// The calendar's real window on the Windows backend as a user works it, with real
// messages: PageDown and PageUp (Ctrl with them), Ctrl+Home and the wheel; midnight;
// the day details in the tooltip control; the context menu's copy and mute; a paste with
// a line break. A step's grid is checked against the grid that writing the month it
// should reach into the boxes draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/calendar_extras.h"
#include "app/day_details.h"
#include "calendar_window_fixture.h"
#include "runtime/properties.h"
#include "runtime/win32/wide_text.h"
#include "tests/support/counting_melody.h"

namespace runtime::win32 {
namespace {

using namespace app;
using test_support::TeeHostOf;

using Melody = test_support::CountingMelody;

// A picture of the whole screen for people to look at (WNL_SHOT_DIR/NAME-wine.bmp),
// tooltips and menus included; nothing is checked in it.
void SaveScreen(const char* name) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  const DWORD row = static_cast<DWORD>((width * 3 + 3) & ~3);
  std::vector<char> pixels(static_cast<std::size_t>(row) * height);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  const std::string path = std::string(WNL_SHOT_DIR) + "/" + name + "-wine.bmp";
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fclose(out);
  }
}

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    ProcessPendingMessages();
    Sleep(10);
  }
}

// Keys held down as GetKeyState reports them to the message loop.
void Hold(bool ctrl) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = ctrl ? 0x80 : 0;
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

class Win32CalendarUse : public CalendarWindowFixture {
 protected:
  void TearDown() override { Hold(false); }

  void Show(int year, int month) {
    WriteProperty(kCalendarWindow, 编辑框1, kPropertyText, kWholeValue, std::to_string(year));
    WriteProperty(kCalendarWindow, 编辑框2, kPropertyText, kWholeValue, std::to_string(month));
  }
  std::string Box(std::int32_t box) { return ReadProperty(kCalendarWindow, box, kPropertyText).AsText(); }

  // The canvas operations of the last whole redraw, from its fill on.
  std::vector<std::string> LastRedraw() {
    const auto& ops = tee().canvas().recording().ops();
    std::size_t from = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].kind == headless::DrawOp::Kind::kFill) from = i;
    }
    std::vector<std::string> lines;
    for (std::size_t i = from; i < ops.size(); ++i) lines.push_back(headless::PrintOp(ops[i]));
    return lines;
  }

  void Key(HWND to, WPARAM key, bool ctrl = false) {
    Hold(ctrl);
    PostMessageW(to, WM_KEYDOWN, key, 1);
    ProcessPendingMessages();
    Hold(false);
  }

  // The wheel as Windows sends it: to the window with the focus, with the pointer's
  // place on the screen.
  void Wheel(std::int32_t over, POINT at, int delta) {
    ClientToScreen(Control(over), &at);
    PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(at.x, at.y));
    ProcessPendingMessages();
  }

  // A point inside the area of a day of the shown month.
  POINT DayPoint(int year, int month, int day) {
    for (int y = 2; y < 270; y += 4) {
      for (int x = 6; x < 454; x += 8) {
        if (DayUnderPoint({year, month}, x, y) == day) return {x + 8, y + 10};
      }
    }
    ADD_FAILURE() << "no point for day " << day;
    return {};
  }

  // Opens the context menu over a canvas point and picks entry `downs` (counted without
  // separators, from 1) with the keyboard, as the menu's own loop reads it; 0 leaves the
  // picking to a timer.
  void PickFromMenu(POINT at, int downs) {
    for (int i = 0; i < downs; ++i) PostMessageW(handle_, WM_KEYDOWN, VK_DOWN, 1);
    if (downs > 0) PostMessageW(handle_, WM_KEYDOWN, VK_RETURN, 1);
    ClientToScreen(Control(画板1), &at);
    SendMessageW(Control(画板1), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(画板1)), MAKELPARAM(at.x, at.y));
    ProcessPendingMessages();
  }

  std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(handle_)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = chars;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }
};

enum class Act { kPageDown, kPageUp, kCtrlPageDown, kCtrlPageUp, kCtrlHome, kWheelDown, kWheelUp, kWheelOverBand };

struct StepCase {
  const char* name;
  int year, month;
  Act act;
  int want_year, want_month;
};

class Win32MonthStepping : public Win32CalendarUse, public testing::WithParamInterface<StepCase> {};

TEST_P(Win32MonthStepping, TheGridIsTheMonthTheStepReaches) {
  const StepCase& c = GetParam();
  Show(c.year, c.month);
  HWND year = Control(编辑框1);
  ASSERT_EQ(GetFocus(), year);
  switch (c.act) {
    case Act::kPageDown: Key(year, VK_NEXT); break;
    case Act::kPageUp: Key(year, VK_PRIOR); break;
    case Act::kCtrlPageDown: Key(year, VK_NEXT, true); break;
    case Act::kCtrlPageUp: Key(year, VK_PRIOR, true); break;
    case Act::kCtrlHome: Key(year, VK_HOME, true); break;
    case Act::kWheelDown: Wheel(画板1, {100, 100}, -WHEEL_DELTA); break;
    case Act::kWheelUp: Wheel(画板1, {100, 100}, WHEEL_DELTA); break;
    case Act::kWheelOverBand:
      for (int i = 0; i < 2; ++i) Wheel(标签8, {10, 10}, -WHEEL_DELTA / 2);
      break;
  }
  EXPECT_EQ(Box(编辑框1), std::to_string(c.want_year));
  EXPECT_EQ(Box(编辑框2), std::to_string(c.want_month));
  EXPECT_EQ(WindowText(Control(编辑框2)), std::to_wstring(c.want_month));
  EXPECT_EQ(GetFocus(), year) << "the focus stays where it was";
  const std::vector<std::string> stepped = LastRedraw();
  Show(c.want_year, c.want_month);
  EXPECT_EQ(stepped, LastRedraw()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndWheel, Win32MonthStepping,
    testing::Values(StepCase{"PageDownFromDecember", 2022, 12, Act::kPageDown, 2023, 1},
                    StepCase{"PageUpFromJanuary", 2023, 1, Act::kPageUp, 2022, 12},
                    StepCase{"PageUpStopsAtJanuary1902", 1902, 1, Act::kPageUp, 1902, 1},
                    StepCase{"PageDownStopsAtDecember2047", 2047, 12, Act::kPageDown, 2047, 12},
                    StepCase{"CtrlPageDownIsAYear", 2022, 5, Act::kCtrlPageDown, 2023, 5},
                    StepCase{"CtrlPageUpIsAYear", 2022, 5, Act::kCtrlPageUp, 2021, 5},
                    StepCase{"CtrlHomeFromJune1950", 1950, 6, Act::kCtrlHome, 2022, 12},
                    StepCase{"WheelDownWithoutTheFocus", 2022, 12, Act::kWheelDown, 2023, 1},
                    StepCase{"WheelUp", 2022, 12, Act::kWheelUp, 2022, 11},
                    StepCase{"HalfNotchesOverTheWeekdays", 2022, 12, Act::kWheelOverBand, 2023, 1}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(Win32CalendarUse, AtMidnightTheMonthRedrawsOnceWithTheNewToday) {
  Show(2022, 12);
  const std::size_t before = tee().canvas().recording().ops().size();
  FixClock(MakeDateValue(2022, 12, 16, 0, 0, 1));
  // The window's timer was set for the next midnight seen from 09:30; a time change is
  // what Windows tells every window when the clock is set.
  SendMessageW(handle_, WM_TIMECHANGE, 0, 0);
  const std::vector<std::string> moved = LastRedraw();
  EXPECT_GT(tee().canvas().recording().ops().size(), before);
  SendMessageW(handle_, WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(LastRedraw(), moved) << "the same day draws nothing more";
  Show(2022, 12);
  EXPECT_EQ(LastRedraw(), moved);
}

// Opened a second before midnight, the window's timer wakes it just after.
TEST(Win32Midnight, TheTimerMovesTodaysMarkOnce) {
  FixClock(MakeDateValue(2022, 12, 15, 23, 59, 59));
  RecordingWin32Backend backend;
  Runtime runtime(backend, {app::CalendarAssets(), nullptr});
  Window& window = runtime.LoadWindow(app::kCalendarWindowDefinition);
  ProcessPendingMessages();
  const auto& ops = TeeHostOf(window).canvas().recording().ops();
  const auto fills = [&] {
    return std::count_if(ops.begin(), ops.end(), [](const headless::DrawOp& op) { return op.kind == headless::DrawOp::Kind::kFill; });
  };
  const auto before = fills();
  FixClock(MakeDateValue(2022, 12, 16, 0, 0, 0));
  const DWORD start = GetTickCount();
  while (fills() == before && GetTickCount() - start < 10000) {
    ProcessPendingMessages();
    Sleep(10);
  }
  EXPECT_EQ(fills(), before + 1);
  // The 16th now has the cyan ground.
  bool cyan_on_16 = false;
  for (const headless::DrawOp& op : ops) cyan_on_16 = cyan_on_16 || (op.text == "16" && op.background == 0xFFFF00);
  EXPECT_TRUE(cyan_on_16);
}

TEST_F(Win32CalendarUse, TheTooltipShowsTheDetailsOfTheDayUnderThePointer) {
  struct Case {
    int year, month, day;
  };
  for (const Case c : {Case{2024, 2, 4}, Case{2024, 5, 12}, Case{2023, 3, 22}, Case{2025, 1, 28}}) {
    Show(c.year, c.month);
    const POINT at = DayPoint(c.year, c.month, c.day);
    PostMessageW(Control(画板1), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    ProcessPendingMessages();
    ASSERT_NE(native().tooltip(), nullptr);
    EXPECT_EQ(native().tip_text(), WideFromGbk(DayDetailsTooltip(DescribeDay(c.year, c.month, c.day))));
    if (c.month == 5) {
      // The pointer resting there: the tooltip control shows the tip by itself.
      POINT screen = at;
      ClientToScreen(Control(画板1), &screen);
      SetCursorPos(screen.x, screen.y);
      PumpFor(1500);
      SaveScreen("tooltip");
    }
  }
  PostMessageW(Control(画板1), WM_MOUSEMOVE, 0, MAKELPARAM(2, 10));
  ProcessPendingMessages();
  EXPECT_EQ(native().tip_text(), L"");
}

HWND g_menu_owner = nullptr;

// While the menu is open: its picture, then 复制日期 from the keyboard.
void CALLBACK PictureThenPick(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  SaveScreen("context-menu");
  for (int i = 0; i < 4; ++i) PostMessageW(g_menu_owner, WM_KEYDOWN, VK_DOWN, 1);
  PostMessageW(g_menu_owner, WM_KEYDOWN, VK_RETURN, 1);
}

TEST_F(Win32CalendarUse, CopyDatePutsTheDaysLineOnTheClipboard) {
  Show(2024, 5);
  g_menu_owner = handle_;
  SetTimer(nullptr, 0, 300, PictureThenPick);
  PickFromMenu(DayPoint(2024, 5, 12), 0);
  EXPECT_EQ(Clipboard(), WideFromGbk(DayDetailsLine(DescribeDay(2024, 5, 12))));
}

TEST_F(Win32CalendarUse, TheMenusNextMonthSteps) {
  Show(2022, 12);
  PickFromMenu({100, 100}, 3);
  EXPECT_EQ(Box(编辑框1) + "-" + Box(编辑框2), "2023-1");
}

TEST_F(Win32CalendarUse, APasteWithALineBreakKeepsWhatComesBeforeIt) {
  HWND year = Control(编辑框1);
  const std::wstring two_lines = L"1999\r\n2000";
  ASSERT_TRUE(OpenClipboard(handle_));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (two_lines.size() + 1) * sizeof(wchar_t));
  CopyMemory(GlobalLock(block), two_lines.c_str(), (two_lines.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
  SendMessageW(year, EM_SETSEL, 0, -1);
  SendMessageW(year, WM_PASTE, 0, 0);
  ProcessPendingMessages();
  EXPECT_EQ(WindowText(year), L"1999");
  EXPECT_EQ(Box(编辑框1), "1999");
}

// The sound of a window loaded with a melody that counts its starts and stops.
class Win32Mute : public testing::Test {
 protected:
  Win32Mute() { FixClock(MakeDateValue(2022, 12, 15, 9, 30, 0)); }
  RecordingWin32Backend backend_;
  Melody melody_;
};

TEST_F(Win32Mute, MuteStopsTheMelodyAndUnmuteStartsItAgain) {
  Runtime runtime(backend_, {app::CalendarAssets(), &melody_});
  Window& window = runtime.LoadWindow(app::kCalendarWindowDefinition);
  HWND handle = static_cast<Win32WindowHost&>(TeeHostOf(window).real()).handle();
  HWND canvas = static_cast<Win32WindowHost&>(TeeHostOf(window).real()).ControlHandle(画板1);
  ProcessPendingMessages();
  ASSERT_EQ(melody_.started, 1);
  const auto pick_mute = [&] {
    for (int i = 0; i < 5; ++i) PostMessageW(handle, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(handle, WM_KEYDOWN, VK_RETURN, 1);
    POINT at{100, 100};
    ClientToScreen(canvas, &at);
    SendMessageW(canvas, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(canvas), MAKELPARAM(at.x, at.y));
    ProcessPendingMessages();
  };
  pick_mute();
  EXPECT_EQ(melody_.stopped, 1);
  pick_mute();
  EXPECT_EQ(melody_.started, 2);
}

TEST_F(Win32Mute, StartedMutedItPlaysNothing) {
  Runtime runtime(backend_, {app::CalendarAssets(), &melody_, true});
  runtime.LoadWindow(app::kCalendarWindowDefinition);
  ProcessPendingMessages();
  EXPECT_EQ(melody_.started, 0);
}

}  // namespace
}  // namespace runtime::win32
