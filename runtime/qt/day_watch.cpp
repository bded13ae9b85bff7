#include "runtime/qt/day_watch.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace runtime::qt {

DayWatch::DayWatch(std::function<void()> wake) : wake_(std::move(wake)) {
  fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Fired(); });
}

DayWatch::~DayWatch() {
  delete notifier_;
  if (fd_ >= 0) close(fd_);
}

// An absolute time, so that the kernel cancels the wait when the clock is set.
void DayWatch::WakeAfter(std::int64_t milliseconds) {
  if (fd_ < 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  itimerspec when{};
  const std::int64_t nanoseconds = now.tv_nsec + (milliseconds % 1000) * 1000000;
  when.it_value.tv_sec = now.tv_sec + milliseconds / 1000 + nanoseconds / 1000000000;
  when.it_value.tv_nsec = nanoseconds % 1000000000;
  timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
}

// A read gives the expirations, or ECANCELED when the clock was set; either way the
// date is worth a look, and the window asks for its next wake-up.
void DayWatch::Fired() {
  std::uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN) return;
  wake_();
}

}  // namespace runtime::qt
