/*
 * Converts whole texts between GBK, UTF-8 and UTF-16. Work goes one character at a time: GBK
 * characters cross by ConvertCharacter, and the UTF-8 to UTF-16 step is done by hand here. The
 * UTF-16 conversions go through UTF-8, so both encode and decode paths share the same replacement
 * rules.
 */
#include "runtime/encoding/gbk.h"

#include "runtime/encoding/character.h"

namespace runtime::encoding {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The length of the well-formed UTF-8 character starting at `i`, or 0.
std::size_t Utf8CharacterLength(std::string_view s, std::size_t i) {
  // Only a lead of C2 to DF, E0 to EF, or F0 to F4 can start a longer sequence, which rules out
  // the overlong leads C0, C1 and anything above U+10FFFF.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 80 would spell U+0000 in three bytes, so after E0 the second byte must be at least A0.
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // After F4 the second byte can be at most 8F, which keeps the code point at or below U+10FFFF.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Well-formed UTF-8 (what GbkToUtf8 gives) as UTF-16.
std::u16string Utf16Of(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8CharacterLength(utf8, i);
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i + k])); };
    // The lead keeps its low 7 - length bits: for E4 B8 AD that is 0x4, then 0x12D after the
    // second byte and 0x4E2D after the third.
    char32_t c = length <= 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(k) & 0x3F);
    if (c >= 0x10000) {
      // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D and 0xF600 & 0x3FF is 0x200.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string Utf8Of(std::u16string_view utf16) {
  std::string out;
  // Each UTF-16 unit takes at most three UTF-8 bytes, and a surrogate pair takes four for its two
  // units.
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{utf16[i + 1]} - 0xDC00), out);
      ++i;
    } else if (high || low) {
      out += kReplacement;
    } else {
      AppendUtf8(unit, out);
    }
  }
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  // A two-byte GBK character becomes three UTF-8 bytes, and ASCII stays one byte.
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t i = 0; i < gbk.size();) {
    if (static_cast<unsigned char>(gbk[i]) < 0x80) {
      out.push_back(gbk[i++]);
      continue;
    }
    const std::size_t length = GbkCharacterLength(gbk, i);
    if (ConvertCharacter(gbk.substr(i, length), Encoding::kGbk, Encoding::kUtf8, out)) {
      i += length;
    } else {
      out += kReplacement;
      // Only the lead byte is skipped, so a trail byte that may be ASCII is read again as a
      // character of its own. A lone lead at the very end becomes U+FFFD.
      ++i;
    }
  }
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8CharacterLength(utf8, i);
    // ASCII and malformed bytes, both of length 1 or 0 here, are copied unchanged, one byte at a
    // time.
    if (length <= 1) {
      out.push_back(utf8[i++]);
      continue;
    }
    if (!ConvertCharacter(utf8.substr(i, length), Encoding::kUtf8, Encoding::kGbk, out)) {
      // The whole UTF-8 sequence of a character that GBK lacks turns into a single "?".
      out.push_back('?');
    }
    i += length;
  }
  return out;
}

std::u16string GbkToUtf16(std::string_view gbk) { return Utf16Of(GbkToUtf8(gbk)); }

// A lone surrogate reaches Utf8ToGbk as U+FFFD.
std::string Utf16ToGbk(std::u16string_view utf16) { return Utf8ToGbk(Utf8Of(utf16)); }

}  // namespace runtime::encoding
