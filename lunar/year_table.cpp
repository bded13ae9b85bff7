#include "lunar/year_table.h"

#include <cstring>

namespace lunar {
namespace {

// Month-length words of the lunar years 1901..2050, ten years to a row.
constexpr std::uint16_t kMonthWords[150] = {
    0x4AE0, 0xA570, 0x5268, 0xD260, 0xD950, 0x6AA8, 0x56A0, 0x9AD0, 0x4AE8, 0x4AE0,  // 1901..1910
    0xA4D8, 0xA4D0, 0xD250, 0xD548, 0xB540, 0xD6A0, 0x96D0, 0x95B0, 0x49B8, 0x4970,  // 1911..1920
    0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA8, 0x2B60, 0x9570, 0x4978, 0x4970, 0x64B0,  // 1921..1930
    0xD4A0, 0xEA50, 0x6D48, 0x5AD0, 0x2B60, 0x9370, 0x92E0, 0xC968, 0xC950, 0xD4A0,  // 1931..1940
    0xDA50, 0xB550, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950, 0xB4A8, 0x6CA0,  // 1941..1950
    0xB550, 0x55A8, 0x4DA0, 0xA5B0, 0x52B8, 0x52B0, 0xA950, 0xE950, 0x6AA0, 0xAD50,  // 1951..1960
    0xAB50, 0x4B60, 0xA570, 0xA570, 0x5260, 0xE930, 0xD950, 0x5AA8, 0x56A0, 0x96D0,  // 1961..1970
    0x4AE8, 0x4AD0, 0xA4D0, 0xD268, 0xD250, 0xD528, 0xB540, 0xB6A0, 0x96D0, 0x95B0,  // 1971..1980
    0x49B0, 0xA4B8, 0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA0, 0xAB60, 0x9570, 0x4978,  // 1981..1990
    0x4970, 0x64B0, 0x6A50, 0xEA50, 0x6B28, 0x5AC0, 0xAB60, 0x9368, 0x92E0, 0xC960,  // 1991..2000
    0xD4A8, 0xD4A0, 0xDA50, 0x5AA8, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950,  // 2001..2010
    0xB4A0, 0xB550, 0xAD50, 0x55A8, 0x4BA0, 0xA5B0, 0x52B8, 0x52B0, 0xA930, 0x74A8,  // 2011..2020
    0x6AA0, 0xAD50, 0x4DA8, 0x4B60, 0xA570, 0xA4E0, 0xD260, 0xE930, 0xD530, 0x5AA0,  // 2021..2030
    0x6B50, 0x96D0, 0x4AE8, 0x4AD0, 0xA4D0, 0xD258, 0xD250, 0xD520, 0xDAA0, 0xB5A0,  // 2031..2040
    0x56D0, 0x4AD8, 0x49B0, 0xA4B8, 0xA4B0, 0xAA50, 0xB528, 0x6D20, 0xADA0, 0x55B0,  // 2041..2050
};

// Leap entries of the lunar years 1901..2100, two to a byte: the earlier year of each pair
// in the high half. Twenty years to a row.
constexpr std::uint8_t kLeapBytes[100] = {
    0x00, 0x50, 0x04, 0x00, 0x20, 0x60, 0x05, 0x00, 0x20, 0x70,  // 1901..1920
    0x05, 0x00, 0x40, 0x02, 0x06, 0x00, 0x50, 0x03, 0x07, 0x00,  // 1921..1940
    0x60, 0x04, 0x00, 0x20, 0x70, 0x05, 0x00, 0x30, 0x80, 0x06,  // 1941..1960
    0x00, 0x40, 0x03, 0x07, 0x00, 0x50, 0x04, 0x08, 0x00, 0x60,  // 1961..1980
    0x04, 0x0A, 0x00, 0x60, 0x05, 0x00, 0x30, 0x80, 0x05, 0x00,  // 1981..2000
    0x40, 0x02, 0x07, 0x00, 0x50, 0x04, 0x09, 0x00, 0x60, 0x04,  // 2001..2020
    0x00, 0x20, 0x60, 0x05, 0x00, 0x30, 0xB0, 0x06, 0x00, 0x50,  // 2021..2040
    0x02, 0x07, 0x00, 0x50, 0x03, 0x08, 0x00, 0x60, 0x04, 0x00,  // 2041..2060
    0x30, 0x70, 0x05, 0x00, 0x40, 0x80, 0x06, 0x00, 0x40, 0x03,  // 2061..2080
    0x07, 0x00, 0x50, 0x04, 0x08, 0x00, 0x60, 0x04, 0x00, 0x20,  // 2081..2100
};

constexpr bool InLunarSpan(std::uint16_t year) {
  return year >= kFirstLunarYear && year <= kLastLunarYear;
}

// The set bits of a 16-bit word, counted in place: the processors we build for need not
// count them in one instruction, and the compiler's fallback is a library call.
constexpr unsigned SetBits(unsigned word) {
  word = word - ((word >> 1) & 0x5555u);
  word = (word & 0x3333u) + ((word >> 2) & 0x3333u);
  word = (word + (word >> 4)) & 0x0F0Fu;
  return (word + (word >> 8)) & 0x1Fu;
}
static_assert(SetBits(0) == 0 && SetBits(0xFFFF) == 16 && SetBits(0x8421) == 4 && SetBits(0x4AE0) == 6);

// The leap entry of the year at `index` (0 = lunar 1901).
constexpr unsigned LeapEntryAt(unsigned index) {
  const std::uint8_t pair = kLeapBytes[index / 2];
  return index % 2 == 0 ? pair >> 4 : pair & 0x0Fu;
}

// The days of the year at `index`. Every conversion sums the lengths of up to 148 years,
// so the year's months are counted in one go: its 12 month bits, or 13 with a leap month,
// sit together from bit 15 down (the leap month's bit right behind its ordinary month),
// each set bit a 30-day month.
constexpr std::uint16_t DaysOfYearAt(unsigned index) {
  const unsigned months = LeapEntryAt(index) != 0 ? 13 : 12;
  const unsigned longMonths = SetBits(kMonthWords[index] >> (16 - months));
  return static_cast<std::uint16_t>(29 * months + longMonths);
}

// A year leaves the bits below its last month clear, so a year's word, and eight years'
// words side by side, count their long months as they stand.
constexpr bool UnusedBitsClear() {
  for (unsigned index = 0; index <= kLastLunarYear - kFirstLunarYear; ++index) {
    const unsigned months = LeapEntryAt(index) != 0 ? 13 : 12;
    if ((kMonthWords[index] & ((1u << (16 - months)) - 1)) != 0) return false;
  }
  return true;
}
static_assert(UnusedBitsClear());

// The bytes of a 64-bit word, each its own count of set bits (0..8).
inline std::uint64_t ByteSetBits(std::uint64_t word) {
  word = word - ((word >> 1) & 0x5555555555555555u);
  word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
  return (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
}

// The days of the `kYears` years from `index`, a multiple of `kYears` (8 or 32, so their
// month words fill whole 64-bit words and their leap entries whole bytes): 29 for each of
// their months, one more for each long one. The month bits are counted per byte, side by
// side, and the byte counts summed in 16-bit lanes, as 32 years have up to 416 months.
template <unsigned kYears>
inline std::int32_t DaysOfYearsAt(unsigned index) {
  static_assert(kYears % 8 == 0 && kYears <= 32);
  std::uint64_t words[kYears / 4];
  std::memcpy(words, &kMonthWords[index], sizeof words);
  std::uint64_t perByte = 0;  // at most 8 per word and byte
  for (const std::uint64_t word : words) perByte += ByteSetBits(word);
  const std::uint64_t perLane = (perByte & 0x00FF00FF00FF00FFu) + (perByte >> 8 & 0x00FF00FF00FF00FFu);
  const unsigned longMonths = static_cast<unsigned>((perLane * 0x0001000100010001u) >> 48);
  std::uint64_t leaps[(kYears + 15) / 16] = {};
  std::memcpy(leaps, &kLeapBytes[index / 2], kYears / 2);
  // One bit per leap entry that is not 0, two nibbles' bits to a byte, the bytes summed.
  std::uint64_t perNibble = 0;
  for (const std::uint64_t pairs : leaps) perNibble += (pairs | pairs >> 1 | pairs >> 2 | pairs >> 3) & 0x1111111111111111u;
  const std::uint64_t leapsPerByte = (perNibble & 0x0F0F0F0F0F0F0F0Fu) + (perNibble >> 4 & 0x0F0F0F0F0F0F0F0Fu);
  const unsigned leapYears = static_cast<unsigned>((leapsPerByte * 0x0101010101010101u) >> 56);
  return static_cast<std::int32_t>(29 * (12 * kYears + leapYears) + longMonths);
}

constexpr std::uint32_t LengthOfBit(std::uint16_t word, int bit) {
  return (word >> bit) & 1u ? 30u : 29u;
}

}  // namespace

std::int16_t LeapMonthOf(std::uint16_t year) {
  if (!InLunarSpan(year)) return -1;
  return static_cast<std::int16_t>(LeapEntryAt(year - kFirstLunarYear));
}

std::uint32_t LunarMonthLengths(std::uint16_t year, std::uint16_t month) {
  if (!InLunarSpan(year) || month < 1 || month > 12) return 0;
  const int leapAfter = LeapMonthOf(year);
  const std::uint16_t word = kMonthWords[year - kFirstLunarYear];
  // Months after the leap month sit one bit lower, behind the leap month's bit.
  const int behindLeap = leapAfter != 0 && month > leapAfter ? 1 : 0;
  const std::uint32_t ordinary = LengthOfBit(word, 16 - month - behindLeap);
  const std::uint32_t leap = month == leapAfter ? LengthOfBit(word, 15 - leapAfter) : 0;
  return leap << 16 | ordinary;
}

std::uint16_t LunarMonthDays(std::uint16_t year, std::uint16_t month, std::uint8_t leap) {
  const std::uint32_t lengths = LunarMonthLengths(year, month);
  return static_cast<std::uint16_t>(leap != 0 ? lengths >> 16 : lengths & 0xFFFF);
}

std::uint16_t LunarYearDays(std::uint16_t year) {
  return InLunarSpan(year) ? DaysOfYearAt(year - kFirstLunarYear) : 0;
}

std::uint16_t LunarYearOfDay(std::int32_t& n) {
  // The walk every conversion makes, kept beside the table so that the lengths are counted
  // in line: 32 years at a stride while the day lies beyond them, then eight, then year
  // by year.
  constexpr unsigned kYears = kLastLunarYear - kFirstLunarYear + 1;
  unsigned index = 0;
  for (; index + 32 <= kYears; index += 32) {
    const std::int32_t days = DaysOfYearsAt<32>(index);
    if (n < days) break;
    n -= days;
  }
  for (; index + 8 <= kYears; index += 8) {
    const std::int32_t days = DaysOfYearsAt<8>(index);
    if (n < days) break;
    n -= days;
  }
  for (; index < kYears; ++index) {
    const std::int32_t yearDays = DaysOfYearAt(index);
    if (n < yearDays) return static_cast<std::uint16_t>(kFirstLunarYear + index);
    n -= yearDays;
  }
  return 0;
}

bool LunarMonthOfDay(std::uint16_t year, std::int32_t& n, std::uint16_t& month, std::uint8_t& leap) {
  if (!InLunarSpan(year) || n < 0) return false;
  const unsigned index = year - kFirstLunarYear;
  const unsigned leapAfter = LeapEntryAt(index);
  const unsigned months = leapAfter != 0 ? 13 : 12;
  const std::uint16_t word = kMonthWords[index];
  // The months in calendar order are the word's bits from bit 15 down; the leap month's
  // bit comes right after its ordinary month's.
  for (unsigned place = 0; place < months; ++place) {
    const std::int32_t length = (word >> (15 - place)) & 1u ? 30 : 29;
    if (n < length) {
      const bool behindLeap = leapAfter != 0 && place >= leapAfter;
      month = static_cast<std::uint16_t>(behindLeap ? place : place + 1);
      leap = leapAfter != 0 && place == leapAfter ? 1 : 0;
      return true;
    }
    n -= length;
  }
  return false;
}

}  // namespace lunar
