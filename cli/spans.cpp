/*
 * Builds the span messages from the constants in spans.h, so every message follows the bounds.
 */
#include "cli/spans.h"

namespace cli {

std::string DaySpanText() {
  return "the dates run from " + FormatDay(kFirstDay) + " to " + FormatDay(kLastDay);
}

std::string LunarSpanText() {
  return "the lunar calendar runs from " + FormatDay(kFirstLunarDay) + " to " +
         FormatDay(kLastLunarDay);
}

// Years are printed as plain numbers, unlike the formatted dates above.
std::string TermSpanText() {
  return "the solar terms are known for the years " + std::to_string(kFirstTermYear) + " to " +
         std::to_string(kLastTermYear);
}

}  // namespace cli
