/*
 * Mirrors a window's controls as Qt widgets. Controls are created hidden and parented to their
 * container, then kept by number in widgets_, with arrow pairs in arrows_. They are shown on
 * request, and every later call looks its widget up by number and does nothing when it is missing
 * or of another kind. Widgets report to the window through a shared reporter whose window pointer
 * the destructor clears, so lambdas and posted work that outlive the host find no window.
 */
#include "runtime/qt/window_host.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "runtime/qt/gbk.h"
#include "runtime/qt/icon.h"
#include "runtime/qt/shape_box_widget.h"
#include "runtime/runtime.h"
#include "runtime/window_geometry.h"

namespace runtime::qt {
namespace {

std::int32_t ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Falls back to 96 dots per inch without a primary screen; otherwise it uses the screen's
  // logical vertical DPI, rounded.
  return screen == nullptr ? 96 : qRound(screen->logicalDotsPerInchY());
}

}  // namespace

QtWindowHost::QtWindowHost(Window& window)
    : reporter_(std::make_shared<Reporter>(Reporter{&window})),
      top_(new TopLevelWidget(window.definition(), reporter_)) {
  const WindowDefinition& definition = window.definition();
  if (definition.icon != nullptr && Runtime::Current() != nullptr) {
    // Decoding and scaling the icon's picture waits for the first frame, which does not
    // need it: no caption shows before the window does. The icon file belongs to the
    // runtime, which outlives the window but not always the widget's last posted work.
    const std::span<const std::uint8_t> file = Runtime::Current()->FindAsset(definition.icon);
    top_->AfterFirstFrame([top = top_.data(), reporter = reporter_, file] {
      // Runs only while the host lives: the destructor clears the window pointer first.
      if (reporter->window == nullptr) return;
      const QIcon icon = IconFromFile(file);
      if (!icon.isNull()) top->setWindowIcon(icon);
    });
  }
}

QtWindowHost::~QtWindowHost() {
  reporter_->window = nullptr;
  // The host may go inside the wake-up's own notice.
  if (day_watch_ != nullptr) day_watch_.release()->deleteLater();
  if (top_ != nullptr) {
    top_->hide();
    // The control widgets and arrow buttons are its descendants, so they go when Qt deletes it.
    top_->deleteLater();
  }
}

QWidget* QtWindowHost::ContainerOf(const ControlDefinition& control) const {
  if (control.container == 0) return top_;
  // A container number not found among the widgets puts the control on the top-level widget.
  QWidget* container = WidgetOf(control.container);
  return container != nullptr ? container : top_.data();
}

void QtWindowHost::CreateControl(const ControlState& control) {
  const ControlDefinition& d = *control.definition;
  QWidget* parent = ContainerOf(d);
  QWidget* widget = nullptr;
  switch (d.kind) {
    case ControlKind::kShapeBox:
      widget = new ShapeBoxWidget(parent, d.background);
      break;
    case ControlKind::kLabel: {
      auto* label = new LabelWidget(parent, d);
      label->SetCaption(FromGbk(control.text));
      widget = label;
      break;
    }
    case ControlKind::kEditBox: {
      auto* box = new EditBoxWidget(parent, d, reporter_);
      box->ShowText(FromGbk(control.text));
      widget = box;
      if (control.has_up_down()) {
        const Rect r = UpDownRect(d);
        // With r.height 21 the up arrow takes 10 pixels and the down arrow 11 from r.top + 10.
        const int upper = r.height / 2;
        // The arrows are children of the box's container, not of the box, so their geometry is in
        // the same coordinates as the box's.
        std::array<ArrowButton*, 2> pair = {new ArrowButton(parent, UpDownArrow::kUp),
                                            new ArrowButton(parent, UpDownArrow::kDown)};
        pair[0]->setGeometry(r.left, r.top, r.width, upper);
        pair[1]->setGeometry(r.left, r.top + upper, r.width, r.height - upper);
        for (ArrowButton* button : pair) {
          button->hide();
          button->setEnabled(control.enabled);
          const std::int32_t number = d.number;
          const UpDownArrow arrow = button->arrow();
          // The lambda holds the reporter, not the host, and reads the window at click time.
          QObject::connect(button, &QAbstractButton::clicked, button, [reporter = reporter_, number, arrow] {
            if (Window* window = reporter->window) window->UserClickedUpDown(number, arrow);
          });
        }
        arrows_[d.number] = pair;
      }
      break;
    }
    case ControlKind::kCanvas:
      widget = new CanvasWidget(parent, d, ScreenDpi());
      break;
  }
  widget->setGeometry(d.left, d.top, d.width, d.height);
  widget->setProperty(kControlProperty, d.number);
  widget->setEnabled(control.enabled);
  // Hidden until ShowControl, as the runtime's load order shows controls only after creating them
  // all.
  widget->hide();
  // A second control with the same number would replace the entry; the runtime refuses duplicates
  // before loading.
  widgets_[d.number] = widget;
}

Surface& QtWindowHost::CanvasSurface(const ControlState& canvas) {
  return CanvasOf(canvas.number())->surface();
}

void QtWindowHost::ShowControl(const ControlState& control) {
  if (QWidget* widget = WidgetOf(control.number())) widget->show();
  if (const auto it = arrows_.find(control.number()); it != arrows_.end()) {
    for (ArrowButton* button : it->second) button->show();
  }
}

void QtWindowHost::ShowWindow() {
  top_->show();
  // activateWindow only asks for focus; a window manager may refuse it.
  top_->activateWindow();
}

void QtWindowHost::ShowText(const ControlState& edit_box) {
  if (auto* box = dynamic_cast<EditBoxWidget*>(WidgetOf(edit_box.number()))) box->ShowText(FromGbk(edit_box.text));
}

void QtWindowHost::ShowCaption(const ControlState& label) {
  if (auto* widget = dynamic_cast<LabelWidget*>(WidgetOf(label.number()))) widget->SetCaption(FromGbk(label.text));
}

void QtWindowHost::SelectAll(const ControlState& edit_box) {
  if (auto* box = dynamic_cast<EditBoxWidget*>(WidgetOf(edit_box.number()))) box->selectAll();
}

// The line edit keeps its cursor in view by itself; after a select-all the cursor is at
// the end, so the end of the text shows, as in a box that scrolled while typing.
void QtWindowHost::ScrollIntoView(const ControlState& edit_box) {
  if (auto* box = dynamic_cast<EditBoxWidget*>(WidgetOf(edit_box.number()))) box->update();
}

void QtWindowHost::Focus(const ControlState& control) {
  if (QWidget* widget = WidgetOf(control.number())) widget->setFocus(Qt::OtherFocusReason);
}

std::int32_t QtWindowHost::ShowMenu(const ControlState& control, std::optional<ControlPoint> at,
                                    std::span<const MenuItem> items) {
  QWidget* widget = WidgetOf(control.number());
  if (widget == nullptr) return 0;
  QMenu menu(widget);
  for (const MenuItem& item : items) {
    // Command 0 marks a separator, which is why 0 can also mean no choice in the result.
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(FromGbk(item.label));
    action->setData(item.command);
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
  }
  const QPoint where = at ? QPoint(at->x, at->y) : QPoint(0, 0);
  // exec runs a nested event loop until the menu closes, returning the chosen action or null.
  const QAction* chosen = menu.exec(widget->mapToGlobal(where));
  return chosen == nullptr ? 0 : chosen->data().toInt();
}

void QtWindowHost::SetClipboardText(const Text& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(FromGbk(text));
}

void QtWindowHost::WakeAfter(std::int64_t milliseconds) {
  // The watch is made at the first request and reused for each later call.
  if (day_watch_ == nullptr) {
    day_watch_ = std::make_unique<DayWatch>([reporter = reporter_] {
      if (Window* window = reporter->window) window->UserMayHaveChangedDay();
    });
  }
  day_watch_->WakeAfter(milliseconds);
}

QWidget* QtWindowHost::WidgetOf(std::int32_t control) const {
  const auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

ArrowButton* QtWindowHost::ArrowOf(std::int32_t edit_box, UpDownArrow arrow) const {
  const auto it = arrows_.find(edit_box);
  if (it == arrows_.end()) return nullptr;
  // Index 0 is the up button and 1 the down button, as CreateControl stores them.
  return it->second[arrow == UpDownArrow::kUp ? 0 : 1];
}

CanvasWidget* QtWindowHost::CanvasOf(std::int32_t canvas) const {
  // Null for unknown numbers and for controls that are not canvases.
  return dynamic_cast<CanvasWidget*>(WidgetOf(canvas));
}

// Unchecked cast: only for windows whose host this backend made.
QtWindowHost& QtHostOf(Window& window) { return static_cast<QtWindowHost&>(window.host()); }

}  // namespace runtime::qt
