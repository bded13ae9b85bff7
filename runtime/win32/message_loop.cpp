#include "runtime/win32/message_loop.h"

#include <optional>

#include "runtime/win32/win32_window_host.h"

namespace runtime::win32 {
namespace {

std::optional<Key> RuntimeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return std::nullopt;
  switch (message.wParam) {
    case VK_ESCAPE: return Key::kEscape;
    case VK_TAB: return Key::kTab;
    case VK_RETURN: return Key::kEnter;
    case VK_PRIOR: return Key::kPageUp;
    case VK_NEXT: return Key::kPageDown;
    case VK_HOME: return Key::kHome;
    case VK_F10: return Key::kF10;
    case VK_APPS: return Key::kContextMenu;
    default: return std::nullopt;
  }
}

bool Down(int key) { return GetKeyState(key) < 0; }

}  // namespace

void ProcessMessage(const MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  Win32WindowHost* host = Win32WindowHost::FromHandle(root);
  // The wheel goes to the control under the pointer, also when the focus is elsewhere.
  if (message.message == WM_MOUSEWHEEL && host != nullptr) {
    const POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    if (host->ReportWheel(at, GET_WHEEL_DELTA_WPARAM(message.wParam))) return;
  }
  if (message.message == WM_MOUSEMOVE && host != nullptr) {
    const POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    host->PointerMoved(message.hwnd, at);
    // Past here the host may be gone only through a report, and a tip reports nothing.
  }
  // The menu key's release would open the focused box's own menu as well.
  if ((message.message == WM_KEYUP || message.message == WM_SYSKEYUP) && message.wParam == VK_APPS && host != nullptr) {
    return;
  }
  if (const std::optional<Key> key = RuntimeKey(message)) {
    if (host != nullptr) {
      const KeyModifiers modifiers{Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU)};
      if (host->ReportKey(*key, modifiers)) return;
      DispatchMessageW(&message);
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ProcessMessage(message);
  }
}

}  // namespace runtime::win32
