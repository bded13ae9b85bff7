/*
 * Turns a window definition into a top-level widget: flags, title, client size, background and a
 * position on the primary screen. Tooltips, wheel turns, context menus, activation, closing and
 * keys that arrive here are mapped to the control under the pointer. They are passed to the window
 * through the shared reporter, and only while it still names a window.
 */
#include "runtime/qt/top_level_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

#include "runtime/qt/to_qcolor.h"
#include "runtime/qt/gbk.h"
#include "runtime/qt/keys.h"
#include "runtime/window_geometry.h"

namespace runtime::qt {

QSize ClientSize(const WindowDefinition& window) {
  // For a 462 x 380 outer size: 462 − 2·3 = 456 wide, 380 − 26 − 3 = 351 high.
  return {window.outer_width - 2 * kFrameBorder, window.outer_height - kCaptionAndTopBorder - kFrameBorder};
}

TopLevelWidget::TopLevelWidget(const WindowDefinition& definition, ReporterRef reporter)
    : QWidget(nullptr), reporter_(std::move(reporter)) {
  // CustomizeWindowHint drops Qt's default buttons, so only those the definition asks for are
  // added below.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (definition.close_button) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (definition.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
  if (definition.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
  if (definition.always_on_top) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setWindowTitle(FromGbk(definition.title));

  const QSize client = ClientSize(definition);
  if (definition.resizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(definition.background));
  setPalette(p);
  setAutoFillBackground(true);

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the window is placed as if on a 1024 x 768 screen at the origin.
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  const Point at = StartPosition(definition, area.width(), area.height());
  move(area.x() + at.x, area.y() + at.y);
}

std::int32_t TopLevelWidget::ControlAt(QPoint at, ControlPoint* local) const {
  // Walks from the deepest child under the point up to, but not including, this widget; the first
  // one carrying kControlProperty is the control, so an unnumbered inner widget counts as its
  // numbered parent's.
  for (QWidget* w = childAt(at); w != nullptr && w != this; w = w->parentWidget()) {
    const QVariant number = w->property(kControlProperty);
    if (!number.isValid()) continue;
    const QPoint inside = w->mapFrom(this, at);
    if (local != nullptr) *local = {inside.x(), inside.y()};
    return number.toInt();
  }
  // 0 means no control: the runtime never accepts a control numbered 0.
  return 0;
}

bool TopLevelWidget::event(QEvent* event) {
  static const auto kAfterFirstFrame = static_cast<QEvent::Type>(QEvent::registerEventType());
  if (event->type() == QEvent::Paint && after_first_frame_ && !first_frame_painted_) {
    // This paint is the first of the frame: the children's paints, the flush to the screen
    // and whatever they post go first.
    first_frame_painted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kAfterFirstFrame), Qt::LowEventPriority);
  }
  if (event->type() == kAfterFirstFrame) {
    // std::exchange clears the stored work before it runs, so it runs only once.
    if (const std::function<void()> work = std::exchange(after_first_frame_, nullptr)) work();
    return true;
  }
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    ControlPoint at;
    const std::int32_t control = ControlAt(help->pos(), &at);
    Window* window = reporter_->window;
    const QString tip = control == 0 || window == nullptr ? QString() : FromGbk(window->TipAt(control, at));
    // No control, no window or no tip hides any tooltip showing and ignores the event.
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    const bool handled = QWidget::event(event);
    if (Window* window = reporter_->window) {
      if (event->type() == QEvent::WindowActivate) {
        window->UserActivated();
      } else {
        window->UserDeactivated();
      }
    }
    return handled;
  }
  return QWidget::event(event);
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
  // The runtime decides: it destroys the window, and this widget with it, later.
  event->ignore();
  if (Window* window = reporter_->window) window->UserClosed();
}

void TopLevelWidget::wheelEvent(QWheelEvent* event) {
  const std::int32_t control = ControlAt(event->position().toPoint(), nullptr);
  Window* window = reporter_->window;
  // Over no control, or once the window is gone, the wheel goes to QWidget's usual handling;
  // angleDelta's y is in eighths of a degree, 120 per notch on most mice.
  if (control == 0 || window == nullptr) return QWidget::wheelEvent(event);
  event->accept();
  window->UserTurnedWheel(control, event->angleDelta().y());
}

void TopLevelWidget::contextMenuEvent(QContextMenuEvent* event) {
  ControlPoint at;
  const std::int32_t control = ControlAt(event->pos(), &at);
  Window* window = reporter_->window;
  if (control == 0 || window == nullptr) return QWidget::contextMenuEvent(event);
  event->accept();
  // From the keyboard no point is given, so the host opens the menu at the control's top-left
  // corner.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    window->UserAskedForMenu(control, std::nullopt);
  } else {
    window->UserAskedForMenu(control, at);
  }
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event) {
  // Keys the reporter takes are consumed; others go to QWidget's handling.
  if (ReportKey(reporter_, *event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace runtime::qt
