// Texts for a terminal: UTF-8 measured in columns (an East Asian wide character takes
// two), cut to a width, and painted in the terminal's own palette.
//
// The window's colours are RGB values chosen for a white canvas; printed as they are,
// pure blue all but vanishes on a dark terminal and light colours on a light one. A
// terminal's palette colours (SGR 30-37 and 90-97) are what its user has made readable
// on their own background, so each window colour goes to the palette colour of its hue,
// and black, white and grey stay the terminal's own text colour.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"

namespace runtime::console {

// True when `stream` is a terminal, NO_COLOR is unset or empty, and TERM is not "dumb".
bool ColourWanted(std::FILE* stream);

// The width that output to `stream` keeps to: COLUMNS where it holds a positive number,
// else the terminal's own width; 0 when the stream is no terminal or nothing tells.
std::int32_t ColumnsOf(std::FILE* stream);

// Columns that a UTF-8 text takes: two for East Asian wide and full-width characters,
// one for every other character (ambiguous ones like ◆ and … included). The control
// sequences that Paint and Bold add take none.
std::int32_t DisplayWidth(std::string_view utf8);

// The text cut into pieces of at most `columns` columns, never inside a character.
std::vector<std::string> WrapColumns(std::string_view utf8, std::int32_t columns);

// The text unchanged where it fits in `columns`, else as much of it as fits with "…"
// after it; never inside a character, and a colour begun is ended.
std::string CutToWidth(std::string_view utf8, std::int32_t columns);

// The SGR parameters of the palette colour for a window text colour, as in "31" or
// "94"; empty for black, white and grey, which stay the terminal's text colour.
std::string PaletteForeground(Colour colour);

// `utf8` in the palette colour of the window's text colour, on the palette colour of
// `background` (kTransparent: none), or unchanged when `colour` is false.
std::string Paint(std::string_view utf8, Colour text, Colour background, bool colour);

// Bold, for the header line.
std::string Bold(std::string_view utf8, bool colour);

}  // namespace runtime::console
