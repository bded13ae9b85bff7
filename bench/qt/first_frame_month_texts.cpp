// The yardstick the calendar's start-up is held to: a bare Qt program that paints one
// month's texts (December 2026: the header line, the weekday names, the watermark, the
// day numbers and their annotations, in the calendar's faces and sizes) with QPainter
// into one widget of the window's client size, with no runtime and no controls. It ends
// right after its first paint.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "bench/qt/first_frame_report.h"

namespace {

constexpr const char* kAnnotations[31] = {
    "廿三", "廿四", "廿五", "廿六", "国际志愿人员日", "廿八", "大雪", "三十", "十一月大", "初二", "初三",
    "初四", "初五", "初六", "初七", "初八", "初九", "初十", "十一", "澳门回归", "十三", "冬至",
    "十五", "十六", "圣诞节", "毛泽东诞辰", "十九", "二十", "廿一", "廿二", "廿三"};
constexpr const char* kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

QFont Face(const char* family, int pixels, bool bold) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

class MonthTexts final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(8, 4, 440, 24, QColor(0, 0, 128));
    p.setFont(Face("AR PL UMing CN", 14, false));
    p.setPen(Qt::white);
    p.drawText(16, 20, QStringLiteral("公历      年      月"));
    p.setPen(Qt::yellow);
    p.drawText(210, 20, QStringLiteral("◆共和国77年◆ 农历 丙午年〖马〗"));
    p.setFont(QApplication::font());
    for (int c = 0; c < 7; ++c) {
      p.fillRect(8 + 64 * c, 32, 56, 24, QColor(220, 220, 220));
      p.setPen(c == 0 || c == 6 ? Qt::red : Qt::black);
      p.drawText(QRect(8 + 64 * c, 32, 56, 24), Qt::AlignCenter, QString::fromUtf8(kWeekdays[c]));
    }
    p.translate(8, 64);
    p.setFont(Face("Arial", 80, true));
    p.setPen(QColor(0xEC, 0xEC, 0xEC));
    p.drawText(140, 72, QStringLiteral("2026"));
    for (int day = 1; day <= 31; ++day) {
      const int cell = day + 1, column = cell % 7, y = cell / 7 * 54, x = 38 + 64 * column;
      p.setFont(Face("Arial", 24, true));
      p.setPen(column == 0 || column == 6 ? Qt::red : Qt::black);
      p.drawText(x - (day < 10 ? 8 : 16), y + 22, QString::number(day));
      p.setFont(Face("AR PL UMing CN", 12, false));
      p.setPen(Qt::blue);
      const QString note = QString::fromUtf8(kAnnotations[day - 1]);
      p.drawText(x - note.size() * 6, y + 41, note);
    }
    ReportAndQuitAfterThisFrame();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MonthTexts window;
  window.setFixedSize(456, 351);
  window.show();
  return QApplication::exec();
}
