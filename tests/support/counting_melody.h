// A sound hook that plays nothing and counts what the window asks of it: how often the
// melody started, how often one sound and how often every sound was stopped.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/sound_hook.h"

namespace test_support {

class CountingMelody final : public runtime::SoundHook {
 public:
  Id Start(std::span<const std::uint8_t>, bool) override { return ++started; }
  void Stop(Id) override { ++stopped; }
  void StopAll() override { ++stopped_all; }

  int started = 0, stopped = 0, stopped_all = 0;
};

}  // namespace test_support
