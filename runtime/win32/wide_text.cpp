/*
 * Converts GBK bytes to and from Windows wide strings through the runtime's UTF-16 conversions,
 * copying code units one for one.
 */
#include "runtime/win32/wide_text.h"

#include "runtime/encoding/gbk.h"

namespace runtime::win32 {

// wchar_t is UTF-16 on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring WideFromGbk(std::string_view gbk) {
  const std::u16string utf16 = encoding::GbkToUtf16(gbk);
  return std::wstring(utf16.begin(), utf16.end());
}

Text GbkFromWide(std::wstring_view wide) {
  return encoding::Utf16ToGbk(std::u16string(wide.begin(), wide.end()));
}

}  // namespace runtime::win32
