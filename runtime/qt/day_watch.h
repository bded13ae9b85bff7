// Wakes a window when the local date may have changed: at the moment it asks for (the
// next midnight), and whenever the system clock is set. A timer on the real-time clock
// also runs while the machine sleeps, so after a resume past midnight it fires at once.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>

namespace runtime::qt {

class DayWatch final : public QObject {
 public:
  // `wake` runs on the user-interface thread, from the event loop.
  explicit DayWatch(std::function<void()> wake);
  ~DayWatch() override;
  DayWatch(const DayWatch&) = delete;
  DayWatch& operator=(const DayWatch&) = delete;

  // Wakes after `milliseconds` of wall-clock time, or earlier if the clock is set.
  void WakeAfter(std::int64_t milliseconds);

 private:
  void Fired();

  std::function<void()> wake_;
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace runtime::qt
