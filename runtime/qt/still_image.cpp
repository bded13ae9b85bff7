/*
 * Takes pictures of a window's client area or of a canvas and encodes them through Qt's image
 * writers. A window picture first pumps events until the window is active and exposed, then grabs
 * the widgets with the focused edit box made read-only so no caret shows. A canvas picture encodes
 * the canvas surface's image directly, without waiting.
 */
#include "runtime/qt/still_image.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

#include "runtime/qt/window_host.h"
#include "runtime/window.h"

namespace runtime::qt {
namespace {

std::vector<std::uint8_t> Encode(const QImage& image, const std::string& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An unknown format or a failed write gives an empty result, which callers take as no picture.
  if (!image.save(&buffer, format.c_str())) return {};
  return {bytes.begin(), bytes.end()};
}

// While it lives, the focused edit box draws no caret: a read-only line edit draws none,
// and looks the same otherwise.
class CaretHidden {
 public:
  CaretHidden() : box_(qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    // No focused widget, or one that is not a line edit, leaves nothing to change or restore.
    if (box_ == nullptr) return;
    was_read_only_ = box_->isReadOnly();
    box_->setReadOnly(true);
  }
  ~CaretHidden() {
    if (box_ != nullptr) box_->setReadOnly(was_read_only_);
  }
  CaretHidden(const CaretHidden&) = delete;
  CaretHidden& operator=(const CaretHidden&) = delete;

 private:
  QPointer<QLineEdit> box_;
  bool was_read_only_ = false;
};

void Settle(QWidget& top) {
  QElapsedTimer waited;
  waited.start();
  // Stops at whichever comes first, active and exposed or 1000 ms, each pass handling events for
  // up to 10 ms.
  while (!(top.isActiveWindow() && top.windowHandle() != nullptr && top.windowHandle()->isExposed()) &&
         waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
}

}  // namespace

std::vector<std::string> PictureFormats() {
  std::vector<std::string> formats;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    formats.push_back(format.toLower().toStdString());
  }
  return formats;
}

std::vector<std::uint8_t> WindowPicture(Window& window, const std::string& format) {
  TopLevelWidget* top = QtHostOf(window).top_level();
  if (top == nullptr) return {};
  Settle(*top);
  // Made after settling, so it acts on the final focus; it restores the box only after Encode has
  // returned.
  const CaretHidden caret_hidden;
  return Encode(top->grab().toImage().convertToFormat(QImage::Format_RGB32), format);
}

std::vector<std::uint8_t> CanvasPicture(Window& window, std::int32_t canvas,
                                        const std::string& format) {
  CanvasWidget* widget = QtHostOf(window).CanvasOf(canvas);
  if (widget == nullptr) return {};
  return Encode(widget->surface().image(), format);
}

}  // namespace runtime::qt
