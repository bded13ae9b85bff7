#include "runtime/qt/image_surface.h"

#include <QPainter>

#include "runtime/qt/to_qcolor.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/gbk.h"

namespace runtime::qt {
namespace {

constexpr std::size_t kFontsKept = 8;
// Widths kept per font: a month's texts several times over.
constexpr std::size_t kWidthsKept = 512;
// Texts kept waiting at most: a month draws about seventy; a program that keeps drawing
// without looking or filling has them drawn in batches of this size.
constexpr std::size_t kPendingKept = 1024;

}  // namespace

ImageSurface::ImageSurface(int width, int height, qreal device_pixel_ratio,
                           std::int32_t vertical_dpi, Colour background,
                           std::function<void()> changed)
    : image_(qRound(width * device_pixel_ratio), qRound(height * device_pixel_ratio),
             QImage::Format_RGB32),
      dpi_(vertical_dpi),
      changed_(std::move(changed)) {
  image_.setDevicePixelRatio(device_pixel_ratio);
  image_.fill(ToQColor(background));
}

void ImageSurface::Fill(Colour colour) {
  // The fill covers every pixel, so the texts still waiting would never show.
  pending_.clear();
  image_.fill(ToQColor(colour));
  ++fills_;
  if (changed_) changed_();
}

void ImageSurface::DrawText(std::int32_t x, std::int32_t y, const Text& text, const Font& font,
                            Colour colour, Colour background) {
  if (pending_.size() == kPendingKept) DrawPending();
  pending_.push_back(PendingText{x, y, text, font, colour, background});
  if (changed_) changed_();
}

const QImage& ImageSurface::image() {
  if (!pending_.empty()) DrawPending();
  return image_;
}

void ImageSurface::DrawPending() {
  QPainter painter(&image_);
  for (const PendingText& pending : pending_) {
    const Resolved& resolved = Resolve(pending.font);
    const QString line = FromGbk(pending.text);
    painter.setFont(resolved.qt);
    if (pending.background != kTransparent) {
      painter.fillRect(
          QRect(pending.x, pending.y, resolved.metrics.horizontalAdvance(line), resolved.metrics.height()),
          ToQColor(pending.background));
    }
    painter.setPen(ToQColor(pending.colour));
    if (pending.font.angle != 0) {
      // Tenths of a degree, counter-clockwise, about the text's top-left corner.
      painter.save();
      painter.translate(pending.x, pending.y);
      painter.rotate(-pending.font.angle / 10.0);
      painter.drawText(QPoint(0, resolved.metrics.ascent()), line);
      painter.restore();
    } else {
      painter.drawText(QPoint(pending.x, pending.y + resolved.metrics.ascent()), line);
    }
  }
  painter.end();
  pending_.clear();
}

TextExtent ImageSurface::MeasureText(const Text& text, const Font& font) {
  Resolved& resolved = Resolve(font);
  auto known = resolved.widths.find(text);
  if (known == resolved.widths.end()) {
    if (resolved.widths.size() == kWidthsKept) resolved.widths.clear();
    known = resolved.widths.emplace(text, resolved.metrics.horizontalAdvance(FromGbk(text))).first;
  }
  return {known->second, resolved.metrics.height()};
}

ImageSurface::Resolved& ImageSurface::Resolve(const Font& font) {
  for (Resolved& r : fonts_) {
    if (r.font == font) return r;
  }
  if (fonts_.size() == kFontsKept) fonts_.erase(fonts_.begin());
  const QFont qt = QtFont(font);
  fonts_.push_back(Resolved{font, qt, QFontMetrics(qt, &image_), {}});
  return fonts_.back();
}

}  // namespace runtime::qt
