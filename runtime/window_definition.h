// The types a window definition is written in: constant data that says everything about
// a window and its controls that the runtime and the backends need to build them.
//
// A definition names controls by number; a control's container is the window (number 0)
// or a shape box of the same window. Which fields a control uses depends on its kind:
//
//   shape box  background (a rectangle without outline)
//   label      text (caption), text_colour, background, font, alignment
//   edit box   text, text_colour, background, font, alignment, border, up_down range,
//              tab stop; always one line that scrolls sideways, no length limit, no
//              filter, the selection hidden without the focus
//   canvas     background, text_colour, text_background, font (its initial drawing state)
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "runtime/colour.h"
#include "runtime/text.h"

namespace runtime {

using Handler = void (*)();

enum class ControlKind { kShapeBox, kLabel, kEditBox, kCanvas };

enum class Alignment { kStart, kCentre, kEnd };

enum class Border { kNone, kSunken };

// Event numbers are counted per kind of source.
inline constexpr std::int32_t kEventCreated = 0;      // the window
inline constexpr std::int32_t kEventTextChanged = 0;  // an edit box

// The keys a window reports. kContextMenu is the keyboard's menu key.
enum class Key { kEscape, kTab, kEnter, kPageUp, kPageDown, kHome, kF10, kContextMenu, kOther };

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct EventBinding {
  std::int32_t event;
  Handler handler;
};

struct FontSpec {
  const char* face = nullptr;  // nullptr: the platform's default interface font
  std::int32_t height = 0;     // character height in pixels, 0 for the default size
  std::int32_t weight = 400;
};

// An edit box's up-down button pair, right of the box (18 pixels wide, the box's top and
// height); lower = upper = 0 for a box without one.
struct UpDownRange {
  std::int32_t lower = 0;
  std::int32_t upper = 0;
  bool operator==(const UpDownRange&) const = default;
};

struct ControlDefinition {
  const char* name;
  ControlKind kind;
  std::int32_t number;
  std::int32_t container = 0;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  bool tab_stop = false;
  std::int32_t tab_order = 0;
  const char* text = "";
  Colour text_colour = 0x000000;
  Colour background = 0xFFFFFF;
  Colour text_background = kTransparent;
  FontSpec font = {};
  Alignment horizontal = Alignment::kStart;
  Alignment vertical = Alignment::kStart;
  Border border = Border::kNone;
  UpDownRange up_down = {};
  std::span<const EventBinding> events = {};
};

// One entry of a context menu; a null label is a separator. Commands are nonzero.
struct MenuEntry {
  const char* label;
  std::int32_t command;
  bool checkable = false;
};

// A point in a control's own pixels.
struct ControlPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ControlPoint&) const = default;
};

// What a window does beyond its event bindings, as the program's own routines; each may
// be null. They run on the user-interface thread like the handlers.
struct WindowExtras {
  // A key the window does not use itself (Esc, Tab): true when it was used.
  bool (*key)(Key key, KeyModifiers modifiers) = nullptr;
  // Whole notches of the mouse wheel over `control`; positive is away from the user.
  void (*wheel)(std::int32_t control, std::int32_t notches) = nullptr;
  // The tip for a point of `control`; the empty text for none.
  Text (*tip)(std::int32_t control, ControlPoint at) = nullptr;
  // The context menu of `menu_control`, opened by the right button (at the pointer) or
  // from the keyboard (no point).
  std::int32_t menu_control = 0;
  std::span<const MenuEntry> menu = {};
  bool (*checked)(std::int32_t command) = nullptr;
  void (*chosen)(std::int32_t command, std::optional<ControlPoint> at) = nullptr;
  // The local date changed while the window was open.
  Handler day_changed = nullptr;
  // Controls over which the wheel acts (also their children); empty: none.
  std::span<const std::int32_t> wheel_controls = {};
};

struct WindowDefinition {
  std::int32_t number;
  const char* title;
  std::int32_t outer_width, outer_height;  // frame and caption included
  std::int32_t stored_left, stored_top;
  bool centred = true;  // the stored position is not used
  bool resizable = false;
  bool minimise_button = false;
  bool maximise_button = false;
  bool close_button = true;
  bool movable = true;
  bool taskbar_button = true;
  bool always_on_top = false;
  bool esc_closes = true;
  Colour background = 0xFFFFFF;
  const char* icon = nullptr;   // name of an embedded asset, the large and the small icon
  const char* sound = nullptr;  // name of an embedded asset, played from creation on
  bool sound_loops = true;
  std::span<const EventBinding> events = {};
  std::span<const ControlDefinition> controls = {};
  const WindowExtras* extras = nullptr;
};

}  // namespace runtime
