/*
 * Fills a shape box's whole rectangle with its background colour, converted to a QColor once.
 */
#include "runtime/qt/shape_box_widget.h"

#include <QPainter>

#include "runtime/qt/to_qcolor.h"

namespace runtime::qt {

ShapeBoxWidget::ShapeBoxWidget(QWidget* parent, Colour background)
    : QWidget(parent), background_(ToQColor(background)) {
  // paintEvent covers every pixel, so Qt need not erase the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
}

}  // namespace runtime::qt
