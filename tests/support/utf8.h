// Tests are compiled with GBK literals; a u8"" literal is how they write the UTF-8 that
// the program prints, as a plain string.
#pragma once

#include <string>

namespace test_support {

inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace test_support
