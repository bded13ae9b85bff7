// One character between GBK and UTF-8, the one step that needs the platform's tables.
#pragma once

#include <string>
#include <string_view>

namespace runtime::encoding {

enum class Encoding { kGbk, kUtf8 };

// Appends the one character `in` (its whole byte sequence in `from`) to `out` in `to`.
// False, appending nothing, when `in` is no character of `from` or `to` lacks it.
bool ConvertCharacter(std::string_view in, Encoding from, Encoding to, std::string& out);

}  // namespace runtime::encoding
