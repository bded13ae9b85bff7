/*
 * Builds the header line's text: an era name numbered by the Gregorian year, then the stem-branch
 * name and the zodiac animal of the lunar year, both obtained from the lunar library for the lunar
 * date of the month's 1st.
 */
#include "app/header_line.h"

#include "lunar/entry_points.h"
#include "runtime/library_texts.h"
#include "runtime/numbers.h"

namespace app {

using namespace runtime;

namespace {

// The era's name followed by its year number, counted from `base` + 1.
Text Numbered(const char* era, std::int32_t year, std::int32_t base) {
  // The year number counts from the era's base: 1902 with base 1874 gives 光绪28.
  return JoinTexts(era, ToText(static_cast<double>(year - base)));
}

}  // namespace

Text EraPrefix(std::int32_t year) {
  if (year <= 1908) return Numbered("◆光绪", year, 1874);
  // An era's first year reads 元 rather than 1, so those years are handled apart from Numbered.
  if (year == 1909) return "◆宣统元";
  if (year <= 1911) return Numbered("◆宣统", year, 1908);
  if (year == 1912) return "◆民国元";
  if (year <= 1949) return Numbered("◆民国", year, 1911);
  if (year == 1950) return "◆共和国元";
  return Numbered("◆共和国", year, 1949);
}

Text StemBranchOfYear(std::int32_t lunar_year) {
  // The position 1..60 in the sixty-year cycle: 2024 gives Remainder(2020, 60) + 1 = 41.
  const std::int32_t cycle = TruncateToInt(Remainder(lunar_year - 4, 60) + 1);
  return AdoptLibraryText(lunar::GetStemBranch(cycle));
}

Text ComposeHeaderLine(std::int32_t year, std::int32_t date, LunarDate& lunar) {
  // `lunar` is an output: the caller gets the lunar date of the 1st along with the text.
  TakeLunarDate(date, lunar);
  const Text stem_branch = StemBranchOfYear(lunar.year);
  const Text zodiac = AdoptLibraryText(lunar::GetZodiac(lunar.year));
  return JoinTexts(EraPrefix(year), "年◆ 农历 ", stem_branch, "年〖", zodiac, "〗");
}

}  // namespace app
