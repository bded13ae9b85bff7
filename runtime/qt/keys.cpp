/*
 * Maps the few Qt keys the window acts on to the runtime's Key and passes them to the window with
 * their modifiers. Any other key returns false, so the widget handles it.
 */
#include "runtime/qt/keys.h"

namespace runtime::qt {

bool ReportKey(const ReporterRef& reporter, const QKeyEvent& event) {
  Key key;
  switch (event.key()) {
    case Qt::Key_Escape: key = Key::kEscape; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: key = Key::kTab; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = Key::kEnter; break;
    case Qt::Key_PageUp: key = Key::kPageUp; break;
    case Qt::Key_PageDown: key = Key::kPageDown; break;
    case Qt::Key_Home: key = Key::kHome; break;
    case Qt::Key_F10: key = Key::kF10; break;
    case Qt::Key_Menu: key = Key::kContextMenu; break;
    default: return false;
  }
  Window* window = reporter->window;
  // With no window attached, the key is left to the widget.
  if (window == nullptr) return false;
  const Qt::KeyboardModifiers m = event.modifiers();
  // Backtab arrives as a key of its own, so it is reported as Tab with Shift set even if Qt's
  // modifiers lack Shift.
  const KeyModifiers modifiers{.shift = m.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
                               .ctrl = m.testFlag(Qt::ControlModifier),
                               .alt = m.testFlag(Qt::AltModifier)};
  return window->UserPressedKey(key, modifiers);
}

}  // namespace runtime::qt
