// Reading a picture of the calendar showing May 2024, with today on Friday the 17th, as
// the Qt window paints it: where each day's number and annotation stand in the canvas,
// and the colours the window's screenshot tests look for.
#pragma once

#include <QImage>
#include <QRect>

#include "app/month_grid.h"

namespace may_2024 {

// 1 May is a Wednesday, so the month has 5 rows of 54 pixels, and the 17th stands in
// column 5 of the third row.
inline constexpr int kToday = 17;
inline constexpr int kFirstColumn = 3;
inline constexpr int kRowHeight = app::RowHeight(5);

inline int ColumnOf(int day) { return (kFirstColumn + day - 1) % 7; }
inline int RowOf(int day) { return (kFirstColumn + day - 1) / 7; }
inline int CentreOf(int day) { return app::ColumnCentre(ColumnOf(day)); }
// In the canvas's logical pixels: the cell of a day number (Arial 24 pixels bold: two
// digits are 26 wide, 27 high), and the 12-pixel line of the annotation 30 pixels under
// the number's top.
inline QRect NumberCell(int day) {
  return QRect(CentreOf(day) - app::DayNumberIndent(day), RowOf(day) * kRowHeight, day < 10 ? 13 : 26,
               27);
}
inline QRect AnnotationStrip(int day) {
  return QRect(CentreOf(day) - 30, RowOf(day) * kRowHeight + 30, 60, 13).intersected(QRect(0, 0, 440, 280));
}

inline int Count(const QImage& image, const QRect& area, bool (*match)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixel(x, y));
  }
  return n;
}
inline bool Red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }
inline bool Cyan(QRgb c) { return qRed(c) == 0 && qGreen(c) == 255 && qBlue(c) == 255; }
inline bool Navy(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0x80; }
inline bool White(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }
// Ink: neither the white ground nor the pale watermark.
inline bool Ink(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 3 * 0xD0; }

}  // namespace may_2024
