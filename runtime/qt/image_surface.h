// A canvas's off-screen image: every canvas operation draws into it, and the canvas
// widget's repaint only copies it, so covering and uncovering the window never asks the
// calendar to draw again.
//
// Texts are drawn when the image is next looked at, all with one painter, and a fill
// drops the texts still waiting under it: at start the month is drawn several times
// before the window first shows, and only the last drawing reaches the pixels. The
// image is always what every operation so far, in order, makes of it.
//
// The image has the canvas's size in device pixels (size x device pixel ratio) and is
// drawn in the canvas's own pixel coordinates, so that text stays sharp on a scaled
// screen. A text's top-left corner lands at the given point: the baseline goes one
// ascent lower. An opaque background fills the text's cell, advance wide and one line
// (ascent + descent) high.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/surface.h"

namespace runtime::qt {

class ImageSurface final : public Surface {
 public:
  // A new image shows `background`; `changed` runs after each operation that altered
  // the image.
  ImageSurface(int width, int height, qreal device_pixel_ratio, std::int32_t vertical_dpi,
               Colour background, std::function<void()> changed = {});

  void Fill(Colour colour) override;
  void DrawText(std::int32_t x, std::int32_t y, const Text& text, const Font& font, Colour colour,
                Colour background) override;
  TextExtent MeasureText(const Text& text, const Font& font) override;
  std::int32_t VerticalDpi() const override { return dpi_; }

  // The image with every operation so far drawn into it.
  const QImage& image();
  // Fills so far: one per drawn month, for tests and benchmarks.
  int fills() const { return fills_; }

 private:
  struct Resolved {
    Font font;
    QFont qt;
    QFontMetrics metrics;
    // The widths of texts measured in this font. A month measures the same few dozen
    // texts at every redraw, and each text again as it is written; shaping each of them
    // once is enough.
    std::unordered_map<Text, std::int32_t> widths;
  };
  // The redraw switches between two or three fonts; resolving each once keeps it quick.
  Resolved& Resolve(const Font& font);

  // A text waiting to be drawn, as DrawText was asked for it.
  struct PendingText {
    std::int32_t x;
    std::int32_t y;
    Text text;
    Font font;
    Colour colour;
    Colour background;
  };
  // Draws the waiting texts, in order, and forgets them.
  void DrawPending();

  QImage image_;
  std::int32_t dpi_;
  std::function<void()> changed_;
  std::vector<Resolved> fonts_;
  std::vector<PendingText> pending_;
  int fills_ = 0;
};

}  // namespace runtime::qt
