// What each start-up probe prints once its first frame is done: the monotonic clock
// then, so that the benchmark can time start-up apart from the program's ending.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first_frame_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
}

// For the bare probes, called from the first paint: once the frame is done, reports it
// and ends the program.
inline void ReportAndQuitAfterThisFrame() {
  QTimer::singleShot(0, [] {
    ReportFirstFrame();
    QCoreApplication::quit();
  });
}
