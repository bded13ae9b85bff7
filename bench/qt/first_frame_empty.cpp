// The yardstick for the start-up benchmark: an empty Qt window of the calendar's client
// size, ending right after its first paint.
#include <QApplication>
#include <QWidget>

#include "bench/qt/first_frame_report.h"

namespace {

class EmptyWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { ReportAndQuitAfterThisFrame(); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmptyWindow window;
  window.setFixedSize(456, 351);
  window.show();
  return QApplication::exec();
}
