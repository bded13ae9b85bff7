/*
 * Folds GBK full-width ASCII forms and the ideographic space to their one-byte ASCII forms, and
 * copies every other character unchanged.
 */
#include "runtime/full_width.h"

#include "runtime/encoding/gbk.h"

namespace runtime {

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (encoding::GbkCharacterLength(text, i) == 1) {
      folded.push_back(text[i]);
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    // Lead 0xA3 holds the full-width forms, and subtracting 0x80 from the trail gives the ASCII
    // byte: trail 0xC1 becomes 0x41.
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      folded.push_back(static_cast<char>(trail - 0x80));
    } else if (lead == 0xA1 && trail == 0xA1) {
      folded.push_back(' ');
    } else {
      folded.push_back(text[i]);
      folded.push_back(text[i + 1]);
    }
    // Steps past the trail byte that the branch above has consumed.
    ++i;
  }
  return folded;
}

}  // namespace runtime
