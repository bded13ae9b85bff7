// Work for right after the program's first frame: the first paint of any of its windows,
// with everything that paint does, is over before it runs.
#pragma once

#include <functional>

namespace runtime::qt {

// Runs `work` once, from the event loop, after the first paint that follows this call.
// Needs the application object.
void AfterFirstFrame(std::function<void()> work);

}  // namespace runtime::qt
