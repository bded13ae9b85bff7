// The program's texts are GBK (code page 936). They leave it as UTF-8 (terminal, files,
// fixtures) or UTF-16 (Qt's strings, Win32's W functions), and what a user types comes
// back the other way. Every conversion in the program goes through here.
//
// Two rules hold in every direction: a byte that is no character of the source becomes
// a replacement, one per byte, and the rest of the text converts on; a character that
// the target lacks becomes one replacement. Towards GBK the replacement is "?", as a
// Windows code page conversion gives it; towards Unicode it is U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime::encoding {

// The bytes of the GBK character at `at`: 2 for a lead byte (0x81..0xFE) that has a byte
// after it, else 1. The euro sign 0x80 stands alone. `at` must be inside `gbk`.
inline std::size_t GbkCharacterLength(std::string_view gbk, std::size_t at) {
  const auto lead = static_cast<unsigned char>(gbk[at]);
  return lead >= 0x81 && lead <= 0xFE && at + 1 < gbk.size() ? 2 : 1;
}

std::string GbkToUtf8(std::string_view gbk);

// Bytes that are not UTF-8 pass unchanged: a box gets them as they came.
std::string Utf8ToGbk(std::string_view utf8);

std::u16string GbkToUtf16(std::string_view gbk);

// A lone surrogate is a character GBK lacks.
std::string Utf16ToGbk(std::u16string_view utf16);

}  // namespace runtime::encoding
