/*
 * Registers and runs the self-painted window classes. Each window keeps the WindowLook given as
 * its creation parameter in its user data, stored on WM_NCCREATE, and every paint reads it from
 * there. Shape boxes fill their colour and pass their children's notifications to the top-level
 * window, labels draw their caption over that fill, and canvases copy their off-screen image.
 */
#include "runtime/win32/window_classes.h"

#include <string>

#include "runtime/win32/gdi_surface.h"

namespace runtime::win32 {
namespace {

const WindowLook* LookOf(HWND window) {
  return reinterpret_cast<const WindowLook*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Only WM_NCCREATE carries the creation structure, and it precedes the other messages that read
// the look. Until then the user data is zero, so each reader checks the look for null.
bool KeepLook(HWND window, UINT message, LPARAM lparam) {
  if (message != WM_NCCREATE) return false;
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  return true;
}

void FillWithLook(HWND window, HDC dc) {
  RECT area;
  GetClientRect(window, &area);
  if (const WindowLook* look = LookOf(window); look != nullptr && look->brush != nullptr) {
    FillRect(dc, &area, look->brush);
  }
}

LRESULT CALLBACK ShapeBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  KeepLook(box, message, lparam);
  switch (message) {
    case WM_ERASEBKGND:
      FillWithLook(box, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_VSCROLL:
      // GA_ROOT reaches the top-level window in one step, also from a box held inside another box.
      // Its answer, such as the brush for WM_CTLCOLOREDIT, goes back to the child control.
      return SendMessageW(GetAncestor(box, GA_ROOT), message, wparam, lparam);
    default:
      return DefWindowProcW(box, message, wparam, lparam);
  }
}

void PaintLabel(HWND label) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(label, &paint);
  FillWithLook(label, dc);
  if (const WindowLook* look = LookOf(label)) {
    const int length = GetWindowTextLengthW(label);
    // One extra character is needed because GetWindowTextW writes the terminating null within the
    // count it is given. DrawTextW then gets only `length`, so that null is never drawn.
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, caption.data(), length + 1);
    RECT area;
    GetClientRect(label, &area);
    HGDIOBJ old = look->font != nullptr ? SelectObject(dc, look->font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look->text);
    DrawTextW(dc, caption.c_str(), length, &area, look->format);
    if (old != nullptr) SelectObject(dc, old);
  }
  EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
  KeepLook(label, message, lparam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills it
    case WM_PAINT:
      PaintLabel(label);
      return 0;
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcW(label, message, wparam, lparam);
      // The client area is drawn only by WM_PAINT, so a new caption must invalidate it to show.
      // FALSE skips the erase, because the paint fills the background itself.
      InvalidateRect(label, nullptr, FALSE);
      return result;
    }
    case WM_GETFONT: {
      const WindowLook* look = LookOf(label);
      // The answer is the look's font, the same one PaintLabel selects.
      return reinterpret_cast<LRESULT>(look != nullptr ? look->font : nullptr);
    }
    default:
      return DefWindowProcW(label, message, wparam, lparam);
  }
}

// A repaint only copies the image: the month is never redrawn for it.
LRESULT CALLBACK CanvasProc(HWND canvas, UINT message, WPARAM wparam, LPARAM lparam) {
  KeepLook(canvas, message, lparam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(canvas, &paint);
      if (const WindowLook* look = LookOf(canvas); look != nullptr && look->image != nullptr) {
        look->image->CopyTo(dc, 0, 0);
      }
      EndPaint(canvas, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(canvas, message, wparam, lparam);
  }
}

// The class has no background brush, so each procedure handles WM_ERASEBKGND itself.
void Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  // A second registration fails with ERROR_CLASS_ALREADY_EXISTS and changes nothing.
  RegisterClassExW(&wc);
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance, WNDPROC top_level_proc) {
  Register(instance, kTopLevelClass, top_level_proc, 0);
  Register(instance, kShapeBoxClass, ShapeBoxProc, 0);
  Register(instance, kLabelClass, LabelProc, 0);
  Register(instance, kCanvasClass, CanvasProc, 0);
}

}  // namespace runtime::win32
