// A loaded window: the state of its controls, the delivery of its events, and the
// behaviour of its controls that is the same on every platform.
//
// The program reads and writes control properties here (through properties.h); the
// backend mirrors this state into native widgets and reports what the user did through
// the User* operations. Events are delivered synchronously on the user-interface thread:
// a write that raises an event returns after the handler has run. From the start of
// loading until the controls are shown, events are held, that is dropped.
//
// What the window does with a report:
//   an edited text       the box's text-change event, once per change
//   an up-down click     the box's text stepped and wrapped (up_down.h), written as a
//                        program write (one event), then all of it selected, scrolled
//                        into view and given the focus
//   Esc                  without Ctrl, Shift or Alt: the window closes
//   Tab, Shift+Tab       the focus moves forward or back among the tab stops
//   other keys           to the program's own key routine (WindowExtras), if any; the
//                        menu key and Shift+F10 open the context menu from the keyboard
//   the mouse wheel      over a control the program names, added up to whole notches
//                        of 120 units for the program's wheel routine
//   the right button     the context menu of the program's menu control, at the pointer
//   activation           the focus goes back to the control that had it when the window
//                        was deactivated, or else to the first tab stop with its whole
//                        text selected; and the date is looked at (below)
//   a possible new day   (a timer at midnight, the clock set, a resume from sleep) if
//                        the local date is no longer the one the window last saw, the
//                        program's day-change routine runs, once per new date
//   the close button     the window closes (also the system menu and the platform's
//                        close shortcut); no handler can refuse
//
// Closing destroys the window, its native face and its controls, and tells its sound to
// stop. A close that arrives while the window is busy (loading, or inside a report and
// the handlers it runs) waits until the outermost of them has returned. A backend must
// therefore not touch the window or its host after a report returns: the report may
// have destroyed both.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/backend.h"
#include "runtime/canvas.h"
#include "runtime/dates.h"
#include "runtime/sound_hook.h"
#include "runtime/text.h"
#include "runtime/up_down.h"
#include "runtime/window_definition.h"

namespace runtime {

class Runtime;

// The wait from `now` to the next local midnight, at least a millisecond.
std::int64_t MillisecondsToNextDay(DateValue now);

struct ControlState {
  const ControlDefinition* definition = nullptr;
  Text text;  // an edit box's text or a label's caption
  bool visible = false;
  bool enabled = true;
  UpDownRange up_down = {};  // an edit box's up-down range, lower <= upper
  std::unique_ptr<Canvas> canvas;  // canvases only

  std::int32_t number() const { return definition->number; }
  ControlKind kind() const { return definition->kind; }
  bool has_up_down() const;
};

class Window {
 public:
  Window(Runtime& runtime, const WindowDefinition& definition);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowDefinition& definition() const { return definition_; }
  std::int32_t number() const { return definition_.number; }
  std::span<ControlState> controls() { return controls_; }
  std::span<const ControlState> controls() const { return controls_; }
  ControlState* FindControl(std::int32_t number);
  WindowHost& host() { return *host_; }
  bool events_held() const { return events_held_; }
  bool shown() const { return shown_; }
  // The control with the keyboard focus; 0 for none, also while the window is inactive.
  std::int32_t focused() const { return focused_; }
  bool close_pending() const { return close_pending_; }

  // The program's writes: the host shows them; an edit box then raises its text-change
  // event once, also when the text did not change.
  void WriteText(ControlState& edit_box, Text text);
  void WriteCaption(ControlState& label, Text caption);

  // What the user did, as the backend reports it.
  void UserEditedText(std::int32_t control, Text text);
  void UserClickedUpDown(std::int32_t edit_box, UpDownArrow arrow);
  // True when the window used the key; the backend then drops it.
  bool UserPressedKey(Key key, KeyModifiers modifiers);
  // The wheel turned by `delta` units (120 a notch; positive away from the user) over
  // `control` or one of its children.
  void UserTurnedWheel(std::int32_t control, std::int32_t delta);
  // The user asked for the context menu over `control`: at a point of it, or from the
  // keyboard.
  void UserAskedForMenu(std::int32_t control, std::optional<ControlPoint> at);
  // The tip to show over a point of a control; empty for none.
  Text TipAt(std::int32_t control, ControlPoint at);
  // The date may have changed: a wake-up the window asked for, the system clock set,
  // the machine back from sleep.
  void UserMayHaveChangedDay();
  // The user put the focus on a control (by clicking it, say).
  void UserFocused(std::int32_t control);
  void UserActivated();
  void UserDeactivated();
  void UserClosed();

  // Closes the window now, or once it is no longer busy.
  void Close();

  // The context menu of the program's menu control, now; from the keyboard when `at`
  // is empty.
  void OpenMenu(std::optional<ControlPoint> at);

  // Stops or starts again the window's background sound.
  void SetSoundMuted(bool muted);

  // Runs the handler bound to event `event` of control `source` (0: the window itself).
  void RaiseEvent(std::int32_t source, std::int32_t event);

 private:
  friend class Runtime;
  class Busy;

  void Load();
  ControlState* Focusable(std::int32_t control);
  std::vector<ControlState*> TabStops();
  void MoveFocus(bool forward);
  void GiveFocus(ControlState& control);
  bool TakesWheel(std::int32_t control) const;
  void StartSound();
  void WatchTheDate();

  Runtime& runtime_;
  const WindowDefinition& definition_;
  std::vector<ControlState> controls_;
  std::unique_ptr<WindowHost> host_;
  SoundHook::Id sound_ = 0;
  bool events_held_ = true;
  bool shown_ = false;
  std::int32_t focused_ = 0;
  std::int32_t remembered_focus_ = 0;
  int busy_ = 0;
  bool close_pending_ = false;
  std::int32_t wheel_units_ = 0;  // turned and not yet a whole notch
  double day_ = 0;                // the local date the window last saw
};

}  // namespace runtime
