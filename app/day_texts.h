// The details of one day as the window shows them: a tooltip of several lines over the
// day, and one line for the clipboard.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace app {

runtime::Text DayTooltipText(std::int32_t year, std::int32_t month, std::int32_t day);
runtime::Text DayClipboardLine(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace app
