/*
 * Converts between civil dates and DateValue days since 1899-12-30. MakeDateValue counts days with
 * a proleptic Gregorian formula shifted by kEpoch. ToDateValue reads the text field by field
 * through a DateReader, then checks the whole before building a value. The year, month, day and
 * weekday readers clamp a value into the span first, so every value yields a date; the lunar
 * library does the splitting.
 */
#include "runtime/dates.h"

#include <cmath>
#include <string>

#include "lunar/date_value.h"
#include "lunar/solar_date.h"
#include "runtime/full_width.h"

namespace runtime {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (after H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // The year is counted from March, so that a leap day falls at its end: January and February
  // belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468
  // = 0.
  return era * 146097 + doe - 719468;
}

// The day number of DateValue 0, 25569 days before 1970-01-01; subtracting it moves day counts
// onto the DateValue scale.
const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

DateValue Clamped(DateValue date) {
  // NaN fails every comparison, so it is caught here explicitly and taken to the start of the
  // span.
  if (std::isnan(date) || date < kFirstDateValue) return kFirstDateValue;
  return date > kLastDateValue ? kLastDateValue : date;
}

// The whole day of a value, clamped into the span first.
std::int64_t DayNumber(DateValue date) { return static_cast<std::int64_t>(std::floor(Clamped(date))); }

struct Civil {
  std::uint16_t year = 0, month = 0, day = 0;
};

// The lunar library splits a value as the conversions do; clamped, every value has a day.
Civil CivilOf(DateValue date) {
  Civil civil;
  lunar::SplitDateValue(Clamped(date), civil.year, civil.month, civil.day);
  return civil;
}

// Reads the date grammar one field at a time.
class DateReader {
 public:
  explicit DateReader(std::string s) : s_(std::move(s)) {}

  // Reads at most `max_digits` digits, so "20240305" splits into 2024, 03 and 05 with no
  // separators. With no digit present it reads 0 and does not move.
  std::int32_t Number(std::size_t max_digits) {
    std::int32_t value = 0;
    for (std::size_t n = 0; n < max_digits && at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9';
         ++n, ++at_) {
      value = value * 10 + (s_[at_] - '0');
    }
    return value;
  }

  // Takes one of the separators, if the text goes on with one.
  void Separator(std::string_view singles, std::string_view word = {}) {
    // Only one separator is taken: either a single character from `singles` or the whole of
    // `word`.
    if (at_ < s_.size() && singles.find(s_[at_]) != std::string_view::npos) {
      ++at_;
    } else if (!word.empty() && std::string_view(s_).substr(at_, word.size()) == word) {
      at_ += word.size();
    }
  }

  bool AtEnd() const { return at_ == s_.size(); }

 private:
  std::string s_;
  std::size_t at_ = 0;
};

}  // namespace

DateValue MakeDateValue(std::int32_t year, std::int32_t month, std::int32_t day,
                        std::int32_t hour, std::int32_t minute, std::int32_t second) {
  // 1900-01-01 12:00 gives 2 days plus 43200 / 86400, which is 2.5.
  const double days = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
  return days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

DateValue ToDateValue(std::string_view text) {
  DateReader r(FoldFullWidth(text));
  const std::int32_t year = r.Number(4);
  r.Separator("-./:", "年");
  const std::int32_t month = r.Number(2);
  r.Separator("-./:", "月");
  const std::int32_t day = r.Number(2);
  r.Separator(" -./:", "日");
  const std::int32_t hour = r.Number(2);
  r.Separator("-./:", "时");
  const std::int32_t minute = r.Number(2);
  r.Separator("-./:", "分");
  const std::int32_t second = r.Number(2);
  r.Separator("", "秒");

  // A missing year reads 0 and fails year >= 100, and text left over fails AtEnd. "2024-13-01"
  // fails on the month and gives the start of the span.
  const bool valid = r.AtEnd() && year >= 100 && year <= 9999 && month >= 1 && month <= 12 &&
                     day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 && minute <= 59 &&
                     second <= 59;
  return valid ? MakeDateValue(year, month, day, hour, minute, second) : kFirstDateValue;
}

std::int32_t YearOf(DateValue date) { return CivilOf(date).year; }

std::int32_t MonthOf(DateValue date) { return CivilOf(date).month; }

std::int32_t DayOf(DateValue date) { return CivilOf(date).day; }

std::int32_t WeekdayOf(DateValue date) {
  // Day 0, 1899-12-30, was a Saturday.
  const std::int64_t day = DayNumber(date);
  // Day 0 gives ((0 + 6) % 7) + 1 = 7, a Saturday. Day -1 gives 6, a Friday; the added 7 keeps a
  // negative remainder in 0..6.
  return static_cast<std::int32_t>(((day % 7 + 7) % 7 + 6) % 7 + 1);
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
  // Checked before the narrowing to uint16_t, which would otherwise wrap a negative year.
  if (year < 100 || year > 9999 || month < 1 || month > 12) return 0;
  return lunar::SolarMonthDays(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month));
}

}  // namespace runtime
