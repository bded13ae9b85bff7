#include "runtime/qt/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace runtime::qt {
namespace {

// Watches the application's events until the first paint, then goes.
class FirstFrameWatch final : public QObject {
 public:
  explicit FirstFrameWatch(std::function<void()> work) : work_(std::move(work)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && work_) {
      QCoreApplication::instance()->removeEventFilter(this);
      // A zero timer fires once the paint and the rest of the frame are done.
      QTimer::singleShot(0, this, [this] {
        const std::function<void()> work = std::exchange(work_, nullptr);
        deleteLater();
        work();
      });
    }
    return QObject::eventFilter(object, event);
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(std::function<void()> work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !work) return;
  auto* watch = new FirstFrameWatch(std::move(work));
  watch->setParent(app);
  app->installEventFilter(watch);
}

}  // namespace runtime::qt
