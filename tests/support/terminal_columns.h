// How many columns a line of UTF-8 takes on a terminal, counted apart from the code
// under test: a colour sequence (ESC [ … m) and a carriage return none, a character
// from U+3000 to U+9FFF (Chinese) or a full-width form two, any other character one.
#pragma once

#include <algorithm>
#include <string>

inline int TerminalColumns(const std::string& line) {
  int width = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == 0x1b) {
      i = std::min(line.find('m', i), line.size() - 1) + 1;
      continue;
    }
    const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
    const bool wide = (c >= 0xE3 && c <= 0xE9) || (c == 0xEF && (next == 0xBC || next == 0xBD));
    if (c != '\r') width += wide ? 2 : 1;
    i += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
  }
  return width;
}
