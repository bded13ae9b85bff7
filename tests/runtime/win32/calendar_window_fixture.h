// The calendar's real window on the Windows backend, recorded (tests/support), with
// the clock at 15 December 2022, the day the month fixtures of the calendar's own tests
// mark: what the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/calendar_assets.h"
#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/runtime.h"
#include "runtime/win32/message_loop.h"
#include "runtime/win32/win32_backend.h"
#include "runtime/win32/win32_window_host.h"
#include "tests/support/recording_backend.h"

namespace runtime::win32 {

inline std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

struct Win32BackendHolder {
  Win32Backend win32;
};

// The Windows backend, recorded; the holder comes first, so the backend it records is
// made before and outlives the recording.
class RecordingWin32Backend final : private Win32BackendHolder, public test_support::RecordingBackend {
 public:
  RecordingWin32Backend() : RecordingBackend(win32) {}
};

class CalendarWindowFixture : public testing::Test {
 protected:
  CalendarWindowFixture() { FixClock(MakeDateValue(2022, 12, 15, 9, 30, 0)); }

  void SetUp() override {
    window_ = &runtime_.LoadWindow(app::kCalendarWindowDefinition);
    handle_ = native().handle();
    ProcessPendingMessages();
  }

  test_support::TeeHost& tee() { return test_support::TeeHostOf(*window_); }
  Win32WindowHost& native() { return static_cast<Win32WindowHost&>(tee().real()); }
  HWND Control(std::int32_t number) { return native().ControlHandle(number); }
  const GdiSurface& image() { return *native().CanvasImage(app::画板1); }

  RecordingWin32Backend backend_;
  Runtime runtime_{backend_, {app::CalendarAssets(), nullptr}};
  Window* window_ = nullptr;
  HWND handle_ = nullptr;
};

}  // namespace runtime::win32
