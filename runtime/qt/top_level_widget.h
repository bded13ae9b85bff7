// The native window of a loaded window: a fixed-size top-level widget with a caption,
// the system menu and the close button, no minimise or maximise button, the window's
// background colour and icon, and its own taskbar entry.
//
// The window's outer size is that of a fixed Windows frame. Linux window managers draw
// frames of their own, so the widget takes the client area that the Windows frame
// leaves: 3-pixel borders left, right and below, and a caption bar that with the top
// border takes 26 pixels. 462 x 380 outside leaves 456 x 351 inside, which holds every
// control of the calendar at its position with 8 pixels to spare on the right.
//
// It reports activation, deactivation, the close button (also the system menu and the
// window manager's close shortcut) and the keys that reach it without a focused box.
// The wheel, the right button's context menu and the tooltip over a control that does
// not use them itself come here too, and go to the window as the control's (the
// widget's own or its nearest container's: kControlProperty).
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

#include "runtime/qt/reporter.h"
#include "runtime/window_definition.h"

namespace runtime::qt {

inline constexpr int kFrameBorder = 3;
inline constexpr int kCaptionAndTopBorder = 26;

// The control number a control's widget carries, as a dynamic property.
inline constexpr char kControlProperty[] = "wnl_control";

QSize ClientSize(const WindowDefinition& window);

class TopLevelWidget final : public QWidget {
 public:
  TopLevelWidget(const WindowDefinition& definition, ReporterRef reporter);

  // Runs `work` once, as soon as the window's first frame has been painted: for what the
  // window does not need to show itself, so that it opens sooner.
  void AfterFirstFrame(std::function<void()> work) { after_first_frame_ = std::move(work); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The control under a point of this widget, and that point in the control's pixels.
  std::int32_t ControlAt(QPoint at, ControlPoint* local) const;

  ReporterRef reporter_;
  std::function<void()> after_first_frame_;
  bool first_frame_painted_ = false;
};

}  // namespace runtime::qt
