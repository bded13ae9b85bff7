// A shape box: a rectangle of its background colour, without outline, holding other
// controls.
#pragma once

#include <QWidget>

#include "runtime/colour.h"

namespace runtime::qt {

class ShapeBoxWidget final : public QWidget {
 public:
  ShapeBoxWidget(QWidget* parent, Colour background);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_;
};

}  // namespace runtime::qt
