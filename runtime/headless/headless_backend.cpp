/*
 * Stands in for a window system by recording instead of drawing. The window host appends an entry
 * for each create, show, text, caption, select-all, scroll and focus request, keyed by control
 * number. Each canvas gets a recording surface sized from its definition at the backend's DPI.
 * Fatal errors are written to standard error as UTF-8.
 */
#include "runtime/headless/headless_backend.h"

#include <cstdio>

#include "runtime/encoding/gbk.h"

namespace runtime::headless {

void HeadlessWindowHost::CreateControl(const ControlState& control) {
  log_.push_back({Entry::Kind::kControlCreated, control.number(), {}});
  if (control.kind() == ControlKind::kCanvas) {
    // Only canvases get a surface; creating a canvas again with the same number replaces its
    // earlier recording.
    surfaces_[control.number()] = std::make_unique<RecordingSurface>(
        control.definition->width, control.definition->height, dpi_);
  }
}

Surface& HeadlessWindowHost::CanvasSurface(const ControlState& canvas) {
  // at() throws std::out_of_range when no canvas with this number was created.
  return *surfaces_.at(canvas.number());
}

void HeadlessWindowHost::ShowControl(const ControlState& control) {
  log_.push_back({Entry::Kind::kControlShown, control.number(), {}});
}

// The window itself has no control number, so its entry uses 0.
void HeadlessWindowHost::ShowWindow() { log_.push_back({Entry::Kind::kWindowShown, 0, {}}); }

void HeadlessWindowHost::ShowText(const ControlState& edit_box) {
  log_.push_back({Entry::Kind::kText, edit_box.number(), edit_box.text});
}

void HeadlessWindowHost::ShowCaption(const ControlState& label) {
  log_.push_back({Entry::Kind::kCaption, label.number(), label.text});
}

void HeadlessWindowHost::SelectAll(const ControlState& edit_box) {
  log_.push_back({Entry::Kind::kSelectAll, edit_box.number(), {}});
}

void HeadlessWindowHost::ScrollIntoView(const ControlState& edit_box) {
  log_.push_back({Entry::Kind::kScrolled, edit_box.number(), {}});
}

void HeadlessWindowHost::Focus(const ControlState& control) {
  log_.push_back({Entry::Kind::kFocus, control.number(), {}});
}

// Unlike CanvasSurface, this returns null for an unknown number instead of throwing.
RecordingSurface* HeadlessWindowHost::Recording(std::int32_t canvas) {
  const auto it = surfaces_.find(canvas);
  return it == surfaces_.end() ? nullptr : it->second.get();
}

std::unique_ptr<WindowHost> HeadlessBackend::CreateWindowHost(Window&) {
  return std::make_unique<HeadlessWindowHost>(dpi_);
}

void HeadlessBackend::ShowFatalError(const Text&, const Text& text) {
  // The title is dropped; the text is converted from GBK and flushed at once so it reaches the
  // terminal.
  const std::string utf8 = encoding::GbkToUtf8(text) + "\n";
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

HeadlessWindowHost& HeadlessHostOf(Window& window) {
  // The static_cast does no check, so this holds only for windows whose host came from
  // HeadlessBackend.
  return static_cast<HeadlessWindowHost&>(window.host());
}

}  // namespace runtime::headless
