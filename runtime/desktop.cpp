/*
 * Routes the program's clipboard and mute requests to the current Runtime. With no runtime, sound
 * reads as unmuted and muting does nothing.
 */
#include "runtime/desktop.h"

#include "runtime/fatal.h"
#include "runtime/runtime.h"

namespace runtime {

void PutOnClipboard(std::int32_t window, const Text& text) {
  Runtime* runtime = Runtime::Current();
  Window* w = runtime == nullptr ? nullptr : runtime->FindWindow(window);
  // This is also fatal when there is no current runtime at all.
  if (w == nullptr) FatalError("所访问的窗口尚未载入");
  w->host().SetClipboardText(text);
}

bool SoundMuted() {
  const Runtime* runtime = Runtime::Current();
  return runtime != nullptr && runtime->muted();
}

void MuteSound(bool muted) {
  if (Runtime* runtime = Runtime::Current()) runtime->SetMuted(muted);
}

}  // namespace runtime
