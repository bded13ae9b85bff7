// The calendar window on Qt (offscreen), next to an empty Qt window on the same machine:
//
//   BM_FirstFrame/calendar, /empty   a whole process from its spawn to its first painted
//                                    frame (wall time, as the probe reports it), with its
//                                    peak resident memory and its time to its end; /text is
//                                    a window with one line edit and a Chinese label,
//                                    /month_texts a bare program painting the same
//                                    month's texts with QPainter (no runtime, no controls)
//   BM_RedrawMonthPainted            one RedrawMonth drawn into the real canvas image
//   BM_RedrawMonthOnScreen           the same, then the canvas widget repainted from it
//
// The start-up target is 1.2 x the month_texts program's time, the memory target its
// peak + 5 MiB, the redraw target 3 ms.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/properties.h"
#include "runtime/qt/qt_backend.h"
#include "runtime/qt/window_host.h"
#include "runtime/runtime.h"
#include "tests/support/qt_backend.h"

extern char** environ;

namespace {

struct Run {
  long peak_kib = -1;      // peak resident memory
  double first_frame = 0;  // seconds from the spawn to the first frame done
  double to_end = 0;       // seconds from the spawn to the program's end
};

double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9; }

// Runs a program to its end. Each probe prints "first_frame_ns N", the monotonic clock
// when its first frame was done; a failed run has a negative peak.
Run RunToEnd(const std::string& path) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  timespec start{}, end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string printed;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  close(out[0]);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  clock_gettime(CLOCK_MONOTONIC, &end);
  long long frame_ns = 0;
  if (std::sscanf(printed.c_str(), "first_frame_ns %lld", &frame_ns) != 1) return run;
  run.first_frame = static_cast<double>(frame_ns) / 1e9 - Seconds(start);
  run.to_end = Seconds(end) - Seconds(start);
  run.peak_kib = usage.ru_maxrss;
  return run;
}

// The time measured is start-up to the first painted frame; the counter to_end_ms adds
// the program's ending.
void BM_FirstFrame(benchmark::State& state, const char* program) {
  const std::string path = std::string(WNL_PROBE_DIR) + "/" + program;
  long peak = 0;
  double to_end = 0;
  for (auto _ : state) {
    const Run run = RunToEnd(path);
    if (run.peak_kib < 0) {
      state.SkipWithError("the probe did not run to its end");
      return;
    }
    state.SetIterationTime(run.first_frame);
    to_end += run.to_end;
    peak = std::max(peak, run.peak_kib);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["to_end_ms"] = benchmark::Counter(to_end * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FirstFrame, calendar, "wnl_first_frame_calendar")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_FirstFrame, empty, "wnl_first_frame_empty")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_FirstFrame, text, "wnl_first_frame_text")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_FirstFrame, month_texts, "wnl_first_frame_month_texts")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);


// December 2022 with today on the 15th, as the headless redraw benchmark draws it.
void RedrawBench(benchmark::State& state, bool on_screen) {
  runtime::FixClock(runtime::MakeDateValue(2022, 12, 15));
  runtime::Runtime rt(test_support::QtTestBackend());
  runtime::Window& window = rt.LoadWindow(app::kCalendarWindowDefinition);
  auto& host = runtime::qt::QtHostOf(window);
  if (!QTest::qWaitForWindowExposed(host.top_level())) state.SkipWithError("no window");
  runtime::WriteProperty(app::kCalendarWindow, app::编辑框1, runtime::kPropertyText, runtime::kWholeValue, "2022");
  runtime::WriteProperty(app::kCalendarWindow, app::编辑框2, runtime::kPropertyText, runtime::kWholeValue, "12");
  QWidget* canvas = host.CanvasOf(app::画板1);
  for (auto _ : state) {
    app::RedrawMonth();
    if (on_screen) canvas->repaint();
  }
}

void BM_RedrawMonthPainted(benchmark::State& state) { RedrawBench(state, false); }
void BM_RedrawMonthOnScreen(benchmark::State& state) { RedrawBench(state, true); }
BENCHMARK(BM_RedrawMonthPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawMonthOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The benchmark and the probes it starts open their windows offscreen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
