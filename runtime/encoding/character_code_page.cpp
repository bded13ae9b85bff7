// On Windows, code page 936 is the system's own GBK.
#include "runtime/encoding/character.h"

#include <windows.h>

namespace runtime::encoding {

namespace {
UINT CodePage(Encoding e) { return e == Encoding::kGbk ? 936 : CP_UTF8; }
}  // namespace

bool ConvertCharacter(std::string_view in, Encoding from, Encoding to, std::string& out) {
  wchar_t wide[2];
  const int n = MultiByteToWideChar(CodePage(from), MB_ERR_INVALID_CHARS, in.data(),
                                    static_cast<int>(in.size()), wide, 2);
  if (n <= 0) return false;
  char bytes[8];
  // GBK has no best-fit look-alikes here: a character it lacks is a failure. (UTF-8 takes
  // every character, and Windows refuses the default-character flag for it.)
  BOOL defaulted = FALSE;
  const bool to_gbk = to == Encoding::kGbk;
  const int m = WideCharToMultiByte(CodePage(to), to_gbk ? WC_NO_BEST_FIT_CHARS : 0, wide, n,
                                    bytes, sizeof bytes, nullptr, to_gbk ? &defaulted : nullptr);
  if (m <= 0 || defaulted) return false;
  out.append(bytes, static_cast<std::size_t>(m));
  return true;
}


}  // namespace runtime::encoding
