/*
 * Builds one top-level Win32 window and its child controls for a runtime Window, and turns that
 * window's messages into reports back to the Window. Create passes the host as creation data;
 * WindowProcedure stores it in the window's user data at WM_NCCREATE and hands every later message
 * to OnMessage, which reports through window_ only when Reporting() allows. CreateControl appends
 * one NativeControl per control, and later calls find it by control number or by handle with a
 * linear search. Calls from the runtime hold a Quiet guard, so an activation that happens during
 * them is posted and reported once they return. WindowOpening is called in Create and WindowShown
 * once, on the first ShowWindow or in the destructor.
 */
#include "runtime/win32/win32_window_host.h"

#include "runtime/icon_file.h"
#include "runtime/runtime.h"
#include "runtime/window_geometry.h"
#include "runtime/win32/start_gate.h"
#include "runtime/win32/wide_text.h"

namespace runtime::win32 {

// One record per created control. state is the runtime's control, handle and up_down are its
// native windows (up_down only for an edit box with arrows), look holds its colours and brush and
// is the creation data of the custom classes, and image exists only for canvases.
struct Win32WindowHost::NativeControl {
  const ControlState* state = nullptr;
  HWND handle = nullptr;
  HWND up_down = nullptr;
  WindowLook look;
  std::unique_ptr<GdiSurface> image;  // canvases
};

// Counts nested runtime calls in quiet_; while the count is above zero, WM_ACTIVATE posts
// kActivatedLater instead of reporting at once.
class Win32WindowHost::Quiet {
 public:
  explicit Quiet(Win32WindowHost& host) : host_(host) { ++host_.quiet_; }
  ~Quiet() { --host_.quiet_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  Win32WindowHost& host_;
};

namespace {

// Child window identifiers: controls by their place in the definition, arrow pairs
// above them.
constexpr int kFirstControlId = 1;
// An arrow pair's id is this plus its box's id, e.g. the box with id 3 gets an arrow pair with id
// 0x1003.
constexpr int kFirstUpDownId = 0x1000;

// Posted when the window was activated during a call from the runtime; the report
// follows once that call is over.
constexpr UINT kActivatedLater = WM_APP + 1;

// Maps both alignments onto DrawText flags for a single line in which '&' shows as itself; e.g.
// centre and end give DT_CENTER | DT_BOTTOM.
UINT DrawFormat(const ControlDefinition& d) {
  UINT format = DT_SINGLELINE | DT_NOPREFIX;
  switch (d.horizontal) {
    case Alignment::kStart: format |= DT_LEFT; break;
    case Alignment::kCentre: format |= DT_CENTER; break;
    case Alignment::kEnd: format |= DT_RIGHT; break;
  }
  switch (d.vertical) {
    case Alignment::kStart: format |= DT_TOP; break;
    case Alignment::kCentre: format |= DT_VCENTER; break;
    case Alignment::kEnd: format |= DT_BOTTOM; break;
  }
  return format;
}

// A null face becomes the empty text; height and weight are copied as defined.
Font DefinedFont(const FontSpec& defined) {
  Font font;
  font.face = defined.face == nullptr ? "" : defined.face;
  font.height = defined.height;
  font.weight = defined.weight;
  return font;
}

// Drops the top byte, so only the three colour bytes reach GDI.
COLORREF Rgb(Colour colour) { return colour & 0xFFFFFF; }

// The canvas's "no colour" background is the system's button face.
Colour CanvasBackground(Colour colour) { return colour == kTransparent ? kButtonFace : colour; }

// The icon at one size: from the program's icon resource of that name, else made from
// the stored icon file itself.
HICON LoadIconAt(HINSTANCE instance, const char* asset, int size) {
  // The asset name is GBK text, so it is converted for the wide LoadImageW.
  const std::wstring name = WideFromGbk(asset);
  if (auto icon = static_cast<HICON>(
          LoadImageW(instance, name.c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR))) {
    return icon;
  }
  // Without a current runtime there is no stored asset to fall back on, so there is no icon.
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) return nullptr;
  const std::optional<IconImage> image = LargestIconImage(runtime->FindAsset(asset));
  if (!image) return nullptr;
  // TRUE asks for an icon, not a cursor; the largest image in the file is scaled to the asked
  // size.
  return CreateIconFromResourceEx(const_cast<BYTE*>(image->bytes.data()),
                                  static_cast<DWORD>(image->bytes.size()), TRUE, 0x00030000, size,
                                  size, LR_DEFAULTCOLOR);
}

}  // namespace

// fonts_ is built from scale_.dpi, which holds an initialised value only if scale_ is declared
// before fonts_ in the class.
Win32WindowHost::Win32WindowHost(Window& window, HINSTANCE instance)
    : window_(window), instance_(instance), scale_{SystemDpi()}, fonts_(scale_.dpi) {}

// WindowOpening is called and opening_ set before anything can fail, so the destructor's
// WindowShown balances it on every path.
std::unique_ptr<Win32WindowHost> Win32WindowHost::Create(Window& window, HINSTANCE instance) {
  std::unique_ptr<Win32WindowHost> host(new Win32WindowHost(window, instance));
  WindowOpening();
  host->opening_ = true;
  const WindowDefinition& d = window.definition();

  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (d.close_button) style |= WS_SYSMENU;
  if (d.minimise_button) style |= WS_MINIMIZEBOX;
  if (d.maximise_button) style |= WS_MAXIMIZEBOX;
  if (d.resizable) style |= WS_THICKFRAME;
  DWORD ex_style = 0;
  if (d.taskbar_button) ex_style |= WS_EX_APPWINDOW;
  if (d.always_on_top) ex_style |= WS_EX_TOPMOST;

  // The outer size is scaled with everything else (the frame's share of it is the
  // system's at its dots per inch), and the scaled window is centred on the screen.
  const DpiScale& scale = host->scale_;
  // Only the copy is scaled; the window's own definition keeps its unscaled values.
  WindowDefinition on_screen = d;
  on_screen.outer_width = scale.ToDevice(d.outer_width);
  on_screen.outer_height = scale.ToDevice(d.outer_height);
  on_screen.stored_left = scale.ToDevice(d.stored_left);
  on_screen.stored_top = scale.ToDevice(d.stored_top);
  const std::int32_t width = on_screen.outer_width;
  const std::int32_t height = on_screen.outer_height;
  // The screen size is in device pixels like the scaled copy, so the position and the size are
  // worked out in the same units.
  const Point at = StartPosition(on_screen, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // This brush lives as long as the host and paints the client area on WM_ERASEBKGND.
  host->background_ = CreateSolidBrush(Rgb(d.background));
  const std::wstring title = WideFromGbk(d.title);
  // The host goes in as the creation parameter, so messages sent while this call runs already
  // reach it from WM_NCCREATE on.
  HWND handle = CreateWindowExW(ex_style, kTopLevelClass, title.c_str(), style, at.x, at.y, width,
                                height, nullptr, nullptr, instance, host.get());
  // The null result drops the host, and its destructor still calls WindowShown because opening_ is
  // set.
  if (handle == nullptr) return nullptr;

  RECT outer;
  GetWindowRect(handle, &outer);
  // When the window comes out at another outer size, the exact scaled size is set again at the
  // same place.
  if (outer.right - outer.left != width || outer.bottom - outer.top != height) {
    SetWindowPos(handle, nullptr, at.x, at.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The large and the small icon are loaded separately; one that fails to load is simply not set.
  if (d.icon != nullptr) {
    host->big_icon_ = LoadIconAt(instance, d.icon, GetSystemMetrics(SM_CXICON));
    host->small_icon_ = LoadIconAt(instance, d.icon, GetSystemMetrics(SM_CXSMICON));
    if (host->big_icon_) SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(host->big_icon_));
    if (host->small_icon_) SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(host->small_icon_));
  }
  return host;
}

// The native windows go first, told nothing more to report, then what they drew with.
Win32WindowHost::~Win32WindowHost() {
  detached_ = true;
  // A window destroyed before it was ever shown still ends the opening period begun in Create.
  if (opening_) WindowShown();
  if (window_handle_ != nullptr) {
    // Once the user data is cleared, WindowProcedure reads a null host and passes every message of
    // the dying window to DefWindowProcW.
    SetWindowLongPtrW(window_handle_, GWLP_USERDATA, 0);
    DestroyWindow(window_handle_);
  }
  if (big_icon_ != nullptr) DestroyIcon(big_icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
  // Only the brushes are deleted here; canvas images are owned and freed by their NativeControl.
  for (const auto& control : controls_) {
    if (control->look.brush != nullptr) DeleteObject(control->look.brush);
  }
  if (background_ != nullptr) DeleteObject(background_);
}

// The class name is checked first, so the user data of any other window is never read as a host.
Win32WindowHost* Win32WindowHost::FromHandle(HWND window) {
  wchar_t name[32];
  if (window == nullptr || GetClassNameW(window, name, 32) == 0 || lstrcmpW(name, kTopLevelClass) != 0) {
    return nullptr;
  }
  // Null also for a host whose destructor has already cleared the user data.
  return reinterpret_cast<Win32WindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Ids follow the order of creation: the id is one more than the number of records so far, e.g. the
// third control created gets id 3.
void Win32WindowHost::CreateControl(const ControlState& control) {
  Quiet quiet(*this);
  const ControlDefinition& d = *control.definition;
  auto native = std::make_unique<NativeControl>();
  native->state = &control;
  native->look.text = Rgb(d.text_colour);
  native->look.background = Rgb(d.background);
  const int id = kFirstControlId + static_cast<int>(controls_.size());
  const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  // Inside a container created earlier, else directly in the top-level window.
  HWND parent = ContainerOf(control);
  // A disabled control is created disabled; siblings are clipped so that overlapping controls do
  // not paint over one another.
  const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (d.enabled ? 0 : WS_DISABLED);
  const std::wstring text = WideFromGbk(control.text);
  // Position and size are scaled to device pixels; a canvas takes its image's size instead.
  const Rect at = scale_.ToDevice(Rect{d.left, d.top, d.width, d.height});

  switch (d.kind) {
    case ControlKind::kShapeBox:
      // Shape boxes and labels paint through their own classes from look, so brush, colours, font
      // and format must be set before the window is created.
      native->look.brush = CreateSolidBrush(native->look.background);
      native->handle = CreateWindowExW(0, kShapeBoxClass, L"", child | WS_CLIPCHILDREN, at.left,
                                       at.top, at.width, at.height, parent, menu, instance_, &native->look);
      break;
    case ControlKind::kLabel:
      native->look.brush = CreateSolidBrush(native->look.background);
      native->look.font = fonts_.Get(DefinedFont(d.font));
      // Flags for drawing the caption, worked out once from the definition's alignment.
      native->look.format = DrawFormat(d);
      native->handle = CreateWindowExW(0, kLabelClass, text.c_str(), child, at.left, at.top, at.width,
                                       at.height, parent, menu, instance_, &native->look);
      break;
    case ControlKind::kEditBox: {
      native->look.brush = CreateSolidBrush(native->look.background);
      // Start alignment needs no flag: it is the edit control's default, left.
      DWORD style = child | ES_AUTOHSCROLL | (d.tab_stop ? WS_TABSTOP : 0);
      if (d.horizontal == Alignment::kCentre) style |= ES_CENTER;
      if (d.horizontal == Alignment::kEnd) style |= ES_RIGHT;
      const DWORD edge = d.border == Border::kSunken ? WS_EX_CLIENTEDGE : 0;
      native->handle = CreateWindowExW(edge, WC_EDITW, text.c_str(), style, at.left, at.top, at.width,
                                       at.height, parent, menu, instance_, nullptr);
      if (native->handle == nullptr) break;
      // No limit: 0 asks for the largest a one-line box can hold.
      SendMessageW(native->handle, EM_SETLIMITTEXT, 0, 0);
      // A font that cannot be made leaves the box's default font.
      if (HFONT font = fonts_.Get(DefinedFont(d.font))) {
        SendMessageW(native->handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      }
      // Narrow margins: a four-digit year fills most of the 48-pixel box.
      const WORD margin = static_cast<WORD>(scale_.ToDevice(1));
      SendMessageW(native->handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
      if (control.has_up_down()) {
        // Built on the box's own pixels, so that it touches the box at every scale.
        const Rect r{at.left + at.width, at.top, scale_.ToDevice(kUpDownWidth), at.height};
        native->up_down = CreateWindowExW(
            0, UPDOWN_CLASSW, L"", child | UDS_NOTHOUSANDS, r.left, r.top, r.width, r.height,
            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstUpDownId + id)), instance_,
            nullptr);
        if (native->up_down != nullptr) {
          // The control may choose a width of its own when made; the pair is 18 wide.
          SetWindowPos(native->up_down, nullptr, r.left, r.top, r.width, r.height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
          // The position stays in the middle of the range: every click is reported, none
          // moves it, so neither end of the range ever stops an arrow.
          SendMessageW(native->up_down, UDM_SETRANGE32, control.up_down.lower, control.up_down.upper);
          // e.g. a range of 0 to 100 puts the position at 0 + 100 / 2 = 50.
          SendMessageW(native->up_down, UDM_SETPOS32, 0,
                       control.up_down.lower + (control.up_down.upper - control.up_down.lower) / 2);
        }
      }
      break;
    }
    case ControlKind::kCanvas:
      // The image is built from the definition's size and the dpi; the window then takes the
      // image's own width and height.
      native->image =
          std::make_unique<GdiSurface>(d.width, d.height, CanvasBackground(d.background), scale_.dpi);
      native->look.image = native->image.get();
      native->handle = CreateWindowExW(0, kCanvasClass, L"", child, at.left, at.top, native->image->width(),
                                       native->image->height(), parent, menu, instance_, &native->look);
      native->image->ShowIn(native->handle);
      break;
  }
  // Appended even when its window was not made, so each record's place still matches its id and
  // later calls find a null handle.
  controls_.push_back(std::move(native));
}

Surface& Win32WindowHost::CanvasSurface(const ControlState& canvas) {
  // The runtime asks for a canvas's image right after creating it, which always makes one.
  return *Find(canvas.number())->image;
}

// SW_SHOWNA shows without activating; the arrow pair is shown together with its box.
void Win32WindowHost::ShowControl(const ControlState& control) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(control.number())) {
    if (native->handle != nullptr) ::ShowWindow(native->handle, SW_SHOWNA);
    if (native->up_down != nullptr) ::ShowWindow(native->up_down, SW_SHOWNA);
  }
}

// Showing, bringing the window to the front and painting it happen inside Quiet, so the activation
// they cause is reported only after this call; the first show ends the opening period.
void Win32WindowHost::ShowWindow() {
  Quiet quiet(*this);
  ::ShowWindow(window_handle_, SW_SHOWNORMAL);
  SetForegroundWindow(window_handle_);
  UpdateWindow(window_handle_);
  if (opening_) {
    opening_ = false;
    WindowShown();
  }
}

void Win32WindowHost::ShowText(const ControlState& edit_box) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(edit_box.number()); native != nullptr && native->handle != nullptr) {
    SetWindowTextW(native->handle, WideFromGbk(edit_box.text).c_str());
  }
}

void Win32WindowHost::ShowCaption(const ControlState& label) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(label.number()); native != nullptr && native->handle != nullptr) {
    SetWindowTextW(native->handle, WideFromGbk(label.text).c_str());
  }
}

void Win32WindowHost::SelectAll(const ControlState& edit_box) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(edit_box.number()); native != nullptr && native->handle != nullptr) {
    // The range 0 to -1 selects the whole text.
    SendMessageW(native->handle, EM_SETSEL, 0, -1);
  }
}

void Win32WindowHost::ScrollIntoView(const ControlState& edit_box) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(edit_box.number()); native != nullptr && native->handle != nullptr) {
    // Scrolls the box until its caret can be seen.
    SendMessageW(native->handle, EM_SCROLLCARET, 0, 0);
  }
}

void Win32WindowHost::Focus(const ControlState& control) {
  Quiet quiet(*this);
  if (NativeControl* native = Find(control.number()); native != nullptr && native->handle != nullptr) {
    // The activation and focus changes this causes happen inside Quiet.
    SetFocus(native->handle);
  }
}

// False when reports are off or the window did not take the key; ProcessMessage then dispatches
// the message itself.
bool Win32WindowHost::ReportKey(Key key, KeyModifiers modifiers) {
  if (!Reporting()) return false;
  return window_.UserPressedKey(key, modifiers);
}

// Null for an unknown control number, and also for a control whose window could not be made.
HWND Win32WindowHost::ControlHandle(std::int32_t control) const {
  const NativeControl* native = Find(control);
  return native == nullptr ? nullptr : native->handle;
}

HWND Win32WindowHost::UpDownHandle(std::int32_t edit_box) const {
  const NativeControl* native = Find(edit_box);
  return native == nullptr ? nullptr : native->up_down;
}

const GdiSurface* Win32WindowHost::CanvasImage(std::int32_t canvas) const {
  const NativeControl* native = Find(canvas);
  return native == nullptr ? nullptr : native->image.get();
}

// Messages that come before WM_NCCREATE, and those after the destructor clears the user data, go
// to DefWindowProcW because the stored host is null.
LRESULT CALLBACK Win32WindowHost::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* host = static_cast<Win32WindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    host->window_handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  auto* host = reinterpret_cast<Win32WindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // Nothing of the host may be touched after this returns: a report may have closed the
  // window and destroyed the host.
  return host->OnMessage(message, wparam, lparam);
}

LRESULT Win32WindowHost::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND self = window_handle_;
  switch (message) {
    // Fills the whole client area with the definition's background; returning 1 marks the
    // background as erased.
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(self, &area);
      FillRect(reinterpret_cast<HDC>(wparam), &area, background_);
      return 1;
    }
    case WM_ACTIVATE:
      // Deactivation is reported at once, even during a runtime call.
      if (LOWORD(wparam) == WA_INACTIVE) {
        if (Reporting()) window_.UserDeactivated();
      } else if (quiet_ > 0) {
        // During a runtime call the report is posted, so it does not run inside that call.
        PostMessageW(self, kActivatedLater, 0, 0);
      } else if (Reporting()) {
        window_.UserActivated();
      }
      return 0;  // the focus is the runtime's to place, not the default's
    case kActivatedLater:
      // Reported only if the window is still active when the posted message arrives; if it lost
      // activation in the meantime, nothing is reported.
      if (Reporting() && GetActiveWindow() == self) window_.UserActivated();
      return 0;
    case WM_CLOSE:
      // Returning without DefWindowProcW keeps the window open, so closing is left to the runtime.
      if (Reporting()) window_.UserClosed();
      return 0;
    case WM_COMMAND:
      OnCommand(wparam, lparam);
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      // OnUpDown's result becomes the notification's result; true keeps the arrow pair's position
      // where it is.
      if (header->code == UDN_DELTAPOS) return OnUpDown(*reinterpret_cast<const NMUPDOWN*>(lparam));
      break;
    }
    case WM_CTLCOLOREDIT:
      // Edit boxes that are not found, or have no brush, keep the default colours.
      if (HBRUSH brush = OnEditColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(self, message, wparam, lparam);
}

void Win32WindowHost::OnCommand(WPARAM wparam, LPARAM lparam) {
  const NativeControl* native = FindByHandle(reinterpret_cast<HWND>(lparam));
  // lparam is the sending control; only edit boxes of this window are handled, and nothing is
  // reported while Reporting() is false.
  if (native == nullptr || native->state->kind() != ControlKind::kEditBox || !Reporting()) return;
  const std::int32_t number = native->state->number();
  switch (HIWORD(wparam)) {
    case EN_CHANGE: {
      // The whole text is read after each change; e.g. "abc" has length 3, the buffer holds 4 with
      // the terminator, 3 are copied, and the text is resized to 3.
      const int length = GetWindowTextLengthW(native->handle);
      std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
      const int got = GetWindowTextW(native->handle, text.data(), length + 1);
      text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
      window_.UserEditedText(number, GbkFromWide(text));
      break;
    }
    case EN_SETFOCUS:
      window_.UserFocused(number);
      break;
    default:
      break;
  }
}

// True keeps the control's own position where it is.
bool Win32WindowHost::OnUpDown(const NMUPDOWN& change) {
  // Compares the sender with every arrow pair; the last match wins.
  const NativeControl* native = nullptr;
  for (const auto& control : controls_) {
    if (control->up_down != nullptr && control->up_down == change.hdr.hwndFrom) native = control.get();
  }
  if (native == nullptr) return false;
  // A zero delta is not reported, yet the move is still held back by returning true.
  if (Reporting() && change.iDelta != 0) {
    window_.UserClickedUpDown(native->state->number(),
                              change.iDelta > 0 ? UpDownArrow::kUp : UpDownArrow::kDown);
  }
  return true;
}

// Sets the box's text and background colours on the dc and returns its brush for the background.
HBRUSH Win32WindowHost::OnEditColours(HDC dc, HWND edit) {
  const NativeControl* native = FindByHandle(edit);
  if (native == nullptr || native->look.brush == nullptr) return nullptr;
  SetTextColor(dc, native->look.text);
  SetBkColor(dc, native->look.background);
  return native->look.brush;
}

// Linear search by the runtime's control number, not by the child window id.
Win32WindowHost::NativeControl* Win32WindowHost::Find(std::int32_t control) const {
  for (const auto& native : controls_) {
    if (native->state->number() == control) return native.get();
  }
  return nullptr;
}

// A null handle never matches, so a control whose window was not made is never found by handle.
Win32WindowHost::NativeControl* Win32WindowHost::FindByHandle(HWND handle) const {
  if (handle == nullptr) return nullptr;
  for (const auto& native : controls_) {
    if (native->handle == handle) return native.get();
  }
  return nullptr;
}

// Container 0 means the top-level window; a container that is not found, or has no window, also
// falls back to it.
HWND Win32WindowHost::ContainerOf(const ControlState& control) const {
  const std::int32_t container = control.definition->container;
  if (container == 0) return window_handle_;
  const NativeControl* box = Find(container);
  return box != nullptr && box->handle != nullptr ? box->handle : window_handle_;
}

// The static_cast expects the window's host to be a Win32WindowHost; no check is made.
Win32WindowHost& Win32HostOf(Window& window) { return static_cast<Win32WindowHost&>(window.host()); }

}  // namespace runtime::win32
