// The calendar's real window on the Windows backend, recorded (recording_backend.h), with
// the clock at 15 December 2022, the day the month fixtures of the calendar's own tests
// mark: what the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/calendar_assets.h"
#include "app/calendar_window.h"
#include "recording_backend.h"
#include "runtime/clock.h"
#include "runtime/runtime.h"
#include "runtime/win32/message_loop.h"

namespace runtime::win32 {

inline std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

class CalendarWindowFixture : public testing::Test {
 protected:
  CalendarWindowFixture() { FixClock(MakeDateValue(2022, 12, 15, 9, 30, 0)); }

  void SetUp() override {
    window_ = &runtime_.LoadWindow(app::kCalendarWindowDefinition);
    handle_ = native().handle();
    ProcessPendingMessages();
  }

  TeeHost& tee() { return TeeHostOf(*window_); }
  Win32WindowHost& native() { return tee().native(); }
  HWND Control(std::int32_t number) { return native().ControlHandle(number); }
  const GdiSurface& image() { return *native().CanvasImage(app::画板1); }

  RecordingWin32Backend backend_;
  Runtime runtime_{backend_, {app::CalendarAssets(), nullptr}};
  Window* window_ = nullptr;
  HWND handle_ = nullptr;
};

}  // namespace runtime::win32
