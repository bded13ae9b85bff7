/*
 * Paints a static caption. It fills the whole widget with its background colour, then draws the
 * caption on one line in its text colour and font, aligned as the definition asks. Setting a new
 * caption only schedules a repaint.
 */
#include "runtime/qt/label_widget.h"

#include <QPainter>

#include "runtime/qt/to_qcolor.h"
#include "runtime/qt/fonts.h"

namespace runtime::qt {
namespace {

int QtAlignment(Alignment horizontal, Alignment vertical) {
  // Any value other than start or centre counts as the end, on both axes.
  const int h = horizontal == Alignment::kStart ? Qt::AlignLeft
                : horizontal == Alignment::kCentre ? Qt::AlignHCenter
                                                   : Qt::AlignRight;
  const int v = vertical == Alignment::kStart ? Qt::AlignTop
                : vertical == Alignment::kCentre ? Qt::AlignVCenter
                                                 : Qt::AlignBottom;
  return h | v;
}

}  // namespace

LabelWidget::LabelWidget(QWidget* parent, const ControlDefinition& definition)
    : QWidget(parent),
      text_colour_(ToQColor(definition.text_colour)),
      background_(ToQColor(definition.background)),
      alignment_(QtAlignment(definition.horizontal, definition.vertical)) {
  // The paint event fills every pixel itself, so Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without a face, the widget keeps the font it inherits.
  if (definition.font.face != nullptr) setFont(QtFont(definition.font));
}

void LabelWidget::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setPen(text_colour_);
  painter.setFont(font());
  // With TextSingleLine, line breaks in the caption are drawn as spaces.
  painter.drawText(rect(), alignment_ | Qt::TextSingleLine, caption_);
}

}  // namespace runtime::qt
