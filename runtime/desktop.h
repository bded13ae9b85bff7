// What the program's own routines may ask of the desktop besides its controls: the
// clipboard, and the sound of its windows.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace runtime {

// Puts `text` on the clipboard through the native face of window `window`; a window
// that is not loaded is a fatal runtime error.
void PutOnClipboard(std::int32_t window, const Text& text);

// Whether the windows' sound is muted for this run; muting stops every window's sound,
// unmuting starts each again.
bool SoundMuted();
void MuteSound(bool muted);

}  // namespace runtime
