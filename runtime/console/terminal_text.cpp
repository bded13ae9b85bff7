#include "runtime/console/terminal_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/console/console.h"

namespace runtime::console {
namespace {

// U+2026 in UTF-8 (literals in this program are GBK).
constexpr char kEllipsis[] = "\xE2\x80\xA6";
constexpr char kReset[] = "\x1b[0m";

// The end of the control sequence that starts at `i` (ESC [ parameters, final byte).
std::size_t SequenceEnd(std::string_view s, std::size_t i) {
  std::size_t k = i + 1;
  if (k < s.size() && s[k] == '[') {
    ++k;
    while (k < s.size() && !(s[k] >= 0x40 && s[k] <= 0x7E)) ++k;
  }
  return std::min(k + 1, s.size());
}

// Decodes the character at `i` and moves past it; a byte that starts no well-formed
// character counts as one character of its own (it is shown as a replacement).
char32_t NextCharacter(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += length;
  return c;
}

// East Asian Wide and Fullwidth blocks.
bool IsWide(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
      {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
  };
  for (const Range& r : kWide) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

std::int32_t Columns(char32_t c) { return IsWide(c) ? 2 : 1; }

// The palette's hues by the RGB components that carry a colour: bit 0 red, 1 green,
// 2 blue. Blue is the bright one (94): the plain one is dark on most dark terminals.
constexpr const char* kHues[8] = {"", "31", "32", "33", "94", "35", "36", ""};

// The hue bits of a colour; 0 for black, white and grey, which have none.
unsigned HueOf(Colour colour) {
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  const unsigned high = std::max({r, g, b}), low = std::min({r, g, b});
  if (high - low < 0x40) return 0;
  // A component at half the strongest or more takes part in the hue (0x9000FF is violet).
  return (2 * r >= high ? 1u : 0u) | (2 * g >= high ? 2u : 0u) | (2 * b >= high ? 4u : 0u);
}

bool IsDark(Colour colour) {
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return r + g + b < 3 * 0x80;
}

// A background of the palette: the plain colours 41-46, which take black text well.
std::string PaletteBackground(Colour colour) {
  const unsigned hue = HueOf(colour);
  if (hue == 0 || hue == 7) return IsDark(colour) ? "40" : "47";
  static constexpr const char* kGrounds[8] = {"", "41", "42", "43", "44", "45", "46", ""};
  return kGrounds[hue];
}

}  // namespace

bool ColourWanted(std::FILE* stream) {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::strcmp(term, "dumb") == 0) return false;
  return IsTerminal(stream);
}

std::int32_t ColumnsOf(std::FILE* stream) {
  if (!IsTerminal(stream)) return 0;
  const char* given = std::getenv("COLUMNS");
  if (given != nullptr && given[0] != '\0') {
    char* end = nullptr;
    const long columns = std::strtol(given, &end, 10);
    if (*end == '\0' && columns > 0 && columns <= 100000) return static_cast<std::int32_t>(columns);
  }
  return TerminalColumns(stream);
}

std::int32_t DisplayWidth(std::string_view utf8) {
  std::int32_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '\x1b') {
      i = SequenceEnd(utf8, i);
    } else {
      width += Columns(NextCharacter(utf8, i));
    }
  }
  return width;
}

std::vector<std::string> WrapColumns(std::string_view utf8, std::int32_t columns) {
  std::vector<std::string> pieces;
  std::string piece;
  std::int32_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const std::int32_t w = Columns(NextCharacter(utf8, i));
    if (width + w > columns && !piece.empty()) {
      pieces.push_back(std::move(piece));
      piece.clear();
      width = 0;
    }
    piece.append(utf8.substr(start, i - start));
    width += w;
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::string CutToWidth(std::string_view utf8, std::int32_t columns) {
  if (DisplayWidth(utf8) <= columns) return std::string(utf8);
  if (columns <= 0) return {};
  std::string cut;
  std::int32_t width = 0;
  bool painted = false;  // a colour is on at the cut
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '\x1b') {
      const std::size_t end = SequenceEnd(utf8, i);
      const std::string_view sequence = utf8.substr(i, end - i);
      painted = sequence != kReset;
      cut.append(sequence);
      i = end;
      continue;
    }
    const std::size_t start = i;
    const std::int32_t w = Columns(NextCharacter(utf8, i));
    if (width + w > columns - 1) break;
    cut.append(utf8.substr(start, i - start));
    width += w;
  }
  cut += kEllipsis;
  if (painted) cut += kReset;
  return cut;
}

std::string PaletteForeground(Colour colour) { return kHues[HueOf(colour)]; }

std::string Paint(std::string_view utf8, Colour text, Colour background, bool colour) {
  if (!colour || utf8.empty()) return std::string(utf8);
  std::string codes = PaletteForeground(text);
  if (background != kTransparent) {
    // On a ground of its own, a text without a hue is black or white whatever the
    // terminal's text colour.
    if (codes.empty()) codes = IsDark(text) ? "30" : "97";
    codes += ";" + PaletteBackground(background);
  } else if (codes.empty()) {
    return std::string(utf8);
  }
  return "\x1b[" + codes + "m" + std::string(utf8) + kReset;
}

std::string Bold(std::string_view utf8, bool colour) {
  if (!colour) return std::string(utf8);
  return "\x1b[1m" + std::string(utf8) + kReset;
}

}  // namespace runtime::console
