// Elsewhere, the C library's iconv holds the GBK table.
#include "runtime/encoding/character.h"

#include <iconv.h>

namespace runtime::encoding {

namespace {

// Owns one iconv descriptor. If iconv_open failed, the descriptor is the (iconv_t)-1 sentinel, and
// every conversion through it returns false.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool operator()(std::string_view in, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    char buffer[8];
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    // Resets the shift state, so that a failed earlier call cannot affect this character.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1) ||
        src_left != 0) {
      return false;
    }
    out.append(buffer, sizeof buffer - dst_left);
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

bool ConvertCharacter(std::string_view in, Encoding from, Encoding to, std::string& out) {
  // Converting an encoding to itself is reported as a failure and appends nothing.
  if (from == to) return false;
  if (to == Encoding::kUtf8) {
    // iconv descriptors keep state, so each thread opens its own on first use and keeps it until
    // the thread ends.
    static thread_local Converter to_utf8("UTF-8", "GBK");
    return to_utf8(in, out);
  }
  static thread_local Converter to_gbk("GBK", "UTF-8");
  return to_gbk(in, out);
}

}  // namespace runtime::encoding
