// GBK, the program's encoding, against UTF-8 and UTF-16 at its edges.
#include "runtime/encoding/gbk.h"

#include <gtest/gtest.h>

#include "tests/support/utf8.h"

namespace runtime::encoding {
namespace {

using test_support::Utf8;

// Texts that go through both ways unchanged. The literals are GBK.
TEST(Encoding, ConvertsEveryTextOfTheCalendarBothWays) {
  const struct {
    std::string gbk;
    std::string utf8;
  } cases[] = {
      {"宋体 Arial", Utf8(u8"宋体 Arial")},
      {"月份数应在 1-12 之间　※※", Utf8(u8"月份数应在 1-12 之间　※※")},
      {"◆共和国75年◆ 农历 甲辰年〖龙〗", Utf8(u8"◆共和国75年◆ 农历 甲辰年〖龙〗")},
      {"\x80", Utf8(u8"€")},
      {"2024", "2024"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
    const std::u16string utf16 = GbkToUtf16(c.gbk);
    EXPECT_EQ(GbkToUtf8(Utf16ToGbk(utf16)), c.utf8) << c.utf8;
  }
  EXPECT_EQ(GbkToUtf16("宋体a"), u"宋体a");
  EXPECT_EQ(Utf16ToGbk(u"宋体a"), "宋体a");
}

// A byte that is no character is replaced, one replacement a byte, and the text goes on;
// a character GBK lacks becomes one "?".
TEST(Encoding, ReplacesWhatDoesNotConvertAndGoesOn) {
  EXPECT_EQ(GbkToUtf8("a\xFF"), Utf8(u8"a\uFFFD"));
  EXPECT_EQ(GbkToUtf8("\xB4"), Utf8(u8"\uFFFD"));  // a lead byte at the end
  EXPECT_EQ(GbkToUtf8(std::string_view("\xB4\x00z", 3)), Utf8(u8"\uFFFD") + std::string(1, '\0') + "z");
  EXPECT_EQ(GbkToUtf8("a\x81 b"), Utf8(u8"a\uFFFD b"));
  EXPECT_EQ(GbkToUtf16("a\x81 b"), u"a\uFFFD b");

  EXPECT_EQ(Utf8ToGbk(Utf8(u8"a\u2022\U0001F600b")), "a??b");
  EXPECT_EQ(Utf8ToGbk("\xE5\xAE"), "\xE5\xAE") << "bytes that are not UTF-8 pass as they are";
  EXPECT_EQ(Utf16ToGbk(u"a\u2022\U0001F600b"), "a??b") << "a surrogate pair is one character";
  EXPECT_EQ(Utf16ToGbk(std::u16string{u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)}), "a?b?")
      << "a lone surrogate";
}

TEST(Encoding, GbkCharacterLengthPairsALeadByteWithTheNext) {
  const struct {
    std::string_view gbk;
    std::size_t at, length;
  } cases[] = {
      {"a宋", 0, 1}, {"a宋", 1, 2}, {"\x80z", 0, 1}, {"\x81z", 0, 2},
      {"\xFEz", 0, 2}, {"\xFFz", 0, 1}, {"z\xB4", 1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkCharacterLength(c.gbk, c.at), c.length) << c.at;
}

}  // namespace
}  // namespace runtime::encoding
