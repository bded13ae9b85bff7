// A real backend with a recording in between: every canvas operation goes to the
// backend's own image and is also recorded as the headless surface prints it, and every
// caption the window shows is counted. The native windows stay the real backend's own,
// so a backend's test can hold what it drew to the shared month fixtures.
#pragma once

#include <memory>
#include <vector>

#include "runtime/backend.h"
#include "runtime/headless/recording_surface.h"
#include "runtime/window.h"

namespace test_support {

using runtime::Colour;
using runtime::ControlState;
using runtime::Font;
using runtime::Surface;
using runtime::Text;
using runtime::TextExtent;

class TeeSurface final : public Surface {
 public:
  TeeSurface(Surface& real, std::int32_t width, std::int32_t height)
      : real_(real), recording_(width, height, real.VerticalDpi()) {}

  void Fill(Colour colour) override {
    real_.Fill(colour);
    recording_.Fill(colour);
  }
  void DrawText(std::int32_t x, std::int32_t y, const Text& text, const Font& font, Colour colour,
                Colour background) override {
    real_.DrawText(x, y, text, font, colour, background);
    recording_.DrawText(x, y, text, font, colour, background);
  }
  // The layout sees the real backend's own measures.
  TextExtent MeasureText(const Text& text, const Font& font) override { return real_.MeasureText(text, font); }
  std::int32_t VerticalDpi() const override { return real_.VerticalDpi(); }

  runtime::headless::RecordingSurface& recording() { return recording_; }

 private:
  Surface& real_;
  runtime::headless::RecordingSurface recording_;
};

class TeeHost final : public runtime::WindowHost {
 public:
  explicit TeeHost(std::unique_ptr<WindowHost> real) : real_(std::move(real)) {}

  void CreateControl(const ControlState& control) override { real_->CreateControl(control); }
  Surface& CanvasSurface(const ControlState& canvas) override {
    surfaces_.push_back(std::make_unique<TeeSurface>(real_->CanvasSurface(canvas), canvas.definition->width,
                                                     canvas.definition->height));
    return *surfaces_.back();
  }
  void ShowControl(const ControlState& control) override { real_->ShowControl(control); }
  void ShowWindow() override { real_->ShowWindow(); }
  void ShowText(const ControlState& edit_box) override { real_->ShowText(edit_box); }
  void ShowCaption(const ControlState& label) override {
    captions.push_back(label.number());
    real_->ShowCaption(label);
  }
  void SelectAll(const ControlState& edit_box) override { real_->SelectAll(edit_box); }
  void ScrollIntoView(const ControlState& edit_box) override { real_->ScrollIntoView(edit_box); }
  void Focus(const ControlState& control) override { real_->Focus(control); }

  WindowHost& real() { return *real_; }
  TeeSurface& canvas() { return *surfaces_.front(); }

  std::vector<std::int32_t> captions;  // the label of each caption shown, in order

 private:
  std::unique_ptr<WindowHost> real_;
  std::vector<std::unique_ptr<TeeSurface>> surfaces_;
};

// Puts a TeeHost between every window and `real`, which outlives this backend.
class RecordingBackend : public runtime::Backend {
 public:
  explicit RecordingBackend(runtime::Backend& real) : real_(real) {}

  std::unique_ptr<runtime::WindowHost> CreateWindowHost(runtime::Window& window) override {
    std::unique_ptr<runtime::WindowHost> host = real_.CreateWindowHost(window);
    if (host == nullptr) return nullptr;
    return std::make_unique<TeeHost>(std::move(host));
  }
  void RunEventLoop() override { real_.RunEventLoop(); }
  void QuitEventLoop() override { real_.QuitEventLoop(); }
  void ShowFatalError(const Text& title, const Text& text) override { real_.ShowFatalError(title, text); }

 private:
  runtime::Backend& real_;
};

inline TeeHost& TeeHostOf(runtime::Window& window) { return static_cast<TeeHost&>(window.host()); }

}  // namespace test_support
