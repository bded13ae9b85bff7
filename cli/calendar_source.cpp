/*
 * Decides which calendar answers each question: the fixed tables inside their spans, otherwise the
 * computed sky calendar. LunarDateOf asks the table first and falls back to SkyMonthOfDay. It
 * always works out the computed month as well, because the near-midnight doubts come only from the
 * computed calendar, and they are attached to a table answer only where both calendars give the
 * same date. SolarDayOf chooses the table or the computed calendar by packing the lunar date into
 * a YYYYMMDD key. TermsOfYear reads the term table for table years and the computed moments for
 * other years. Computed moments count UT seconds, and Utc8MomentOf turns them into UTC+8 fields.
 */
#include "cli/calendar_source.h"

#include <cstdio>

#include "lunar/conversion.h"
#include "lunar/entry_points.h"
#include "lunar/sky_calendar.h"
#include "lunar/solar_terms.h"
#include "runtime/encoding/gbk.h"

namespace cli {
namespace {

// 28800 seconds east of UTC. The table keeps its moments in UTC+8, and the computed moments are
// shifted by this offset to compare with it.
constexpr std::int32_t kUtcPlus8 = 8 * 3600;

// Turns a day number as lunar::CivilFromDays counts it into "YYYY-MM-DD" for the English doubt
// texts.
std::string DayText(std::int32_t number) {
  std::int32_t y, m, d;
  lunar::CivilFromDays(number, y, m, d);
  return FormatDay(CivilDay{y, m, d});
}

CivilDay DayOf(std::int32_t number) {
  CivilDay day;
  lunar::CivilFromDays(number, day.year, day.month, day.day);
  return day;
}

// SolarTermName writes the term's GBK name into the 8-byte buffer. The name leaves here as UTF-8
// because it goes into messages.
std::string TermName(std::int32_t term) {
  char name[8];
  lunar::SolarTermName(term, name);
  return runtime::encoding::GbkToUtf8(name);
}

// The computed term that begins on a day, or 0.
std::int32_t ComputedTermOn(std::int32_t number, std::int32_t year, lunar::SkyDay* found,
                            std::int64_t* found_ut) {
  // Also tries the terms numbered under the year before and the year after, so a neighbouring
  // year's term that lands on this day is still found. That is at most 72 SkyTerm calls, and the
  // first match wins.
  for (const std::int32_t y : {year - 1, year, year + 1}) {
    for (std::int32_t k = 1; k <= 24; ++k) {
      std::int64_t ut;
      lunar::SkyDay d;
      if (lunar::SkyTerm(y, k, ut, d) && d.day == number) {
        if (found) *found = d;
        if (found_ut) *found_ut = ut;
        return k;
      }
    }
  }
  return 0;
}

// What is uncertain about a day of the computed calendar: the first day of its month,
// the first day of the next month, the day of a term on it; each doubt also in words.
void FindDoubts(std::int32_t number, const lunar::SkyMonth& month, std::int32_t term,
                const lunar::SkyDay& term_day, LunarAnswer& answer) {
  // Each doubt goes both into the list and into the one-line text. The first is prefixed
  // "uncertain: " and later ones are joined with "; ", so two doubts read "uncertain: A; B".
  const auto add = [&answer](const char* concerns, std::int32_t given, std::int32_t other,
                             const std::string& words) {
    answer.doubts.push_back(Doubt{concerns, DayOf(given), DayOf(other)});
    answer.uncertain += answer.uncertain.empty() ? "uncertain: " : "; ";
    answer.uncertain += words;
  };
  if (month.start.uncertain) {
    add("month_start", month.start.day, month.start.other_day,
        "this month may begin on " + DayText(month.start.other_day) + " instead of " +
            DayText(month.start.day));
  }
  // The next month begins at month.start.day + month.days. If that start is itself uncertain and
  // its other choice is this very day, this day might be the next month's first day. The doubt
  // then records the calendar's day against this day.
  lunar::SkyMonth next;
  std::int32_t day_of_next;
  if (lunar::SkyMonthOfDay(month.start.day + month.days, next, day_of_next) &&
      next.start.uncertain && next.start.other_day == number) {
    add("next_month_start", next.start.day, number,
        "the next month may begin on this day instead of " + DayText(next.start.day));
  }
  // A term doubt applies only when a term begins on this day; term_day is filled only in that
  // case.
  if (term != 0 && term_day.uncertain) {
    add("term", term_day.day, term_day.other_day,
        TermName(term) + " may fall on " + DayText(term_day.other_day));
  }
}

}  // namespace

// Adds the 8 hours, then takes the second of the day with a double modulo so that moments before
// the epoch still give 0..86399. The subtraction makes the day a floor division. For example,
// -40000 becomes -11200, giving second 75200 (20:53:20) on day number -1.
Moment Utc8MomentOf(std::int64_t ut_seconds) {
  const std::int64_t utc8 = ut_seconds + kUtcPlus8;
  const std::int64_t second = ((utc8 % 86400) + 86400) % 86400;
  Moment moment;
  moment.day = DayOf(static_cast<std::int32_t>((utc8 - second) / 86400));
  moment.hour = static_cast<std::int32_t>(second / 3600);
  moment.minute = static_cast<std::int32_t>(second / 60 % 60);
  moment.second = static_cast<std::int32_t>(second % 60);
  return moment;
}

// Anything other than the two real sources reads "none".
const char* SourceName(Source source) {
  return source == Source::kTable ? "table" : source == Source::kComputed ? "computed" : "none";
}

// Outside InLunarSpan the answer stays kNone with a default date. The term search runs only with
// `details`, which spares the TSV listing its SkyTerm calls.
LunarAnswer LunarDateOf(const CivilDay& day, bool details) {
  LunarAnswer answer;
  if (!InLunarSpan(day)) return answer;
  const std::int32_t number = lunar::DaysFromCivil(day.year, day.month, day.day);
  lunar::SkyMonth month;
  std::int32_t day_of_month = 0;
  const bool computed = lunar::SkyMonthOfDay(number, month, day_of_month);
  lunar::SkyDay term_day;
  std::int64_t term_ut = 0;
  const std::int32_t term =
      computed && details ? ComputedTermOn(number, day.year, &term_day, &term_ut) : 0;

  app::LunarDate& d = answer.date;
  // A table answer leaves `term` at 0 and `term_utc8` unset. Only the computed branch below fills
  // them.
  if (lunar::GetLunarDate(DateValueOf(day), d.year, d.month, d.day, d.leap)) {
    answer.source = Source::kTable;
    // The margins belong to the computed calendar: they speak for the table's day only
    // where both give the same date.
    if (computed && details && month.year == d.year && month.month == d.month &&
        month.leap == (d.leap != 0) && day_of_month == d.day) {
      FindDoubts(number, month, term, term_day, answer);
    }
    return answer;
  }
  // Neither calendar knows the day: the source stays kNone.
  if (!computed) return answer;
  answer.source = Source::kComputed;
  d.year = month.year;
  d.month = month.month;
  d.day = day_of_month;
  d.leap = month.leap ? 1 : 0;
  answer.term = term;
  if (term != 0) answer.term_utc8 = Utc8MomentOf(term_ut);
  if (details) FindDoubts(number, month, term, term_day, answer);
  return answer;
}

std::optional<CivilDay> SolarDayOf(std::int64_t year, std::int64_t month, std::int64_t day,
                                   bool leap, Source* source) {
  // Refuses month 13, day 31 and years outside the lunar span before anything is cast. After this
  // check the year fits the uint16 the table takes.
  if (year < kFirstLunarYear || year > kLastLunarYear || month < 1 || month > 12 ||
      day < 1 || day > 30) {
    return std::nullopt;
  }
  // Packs the date as YYYYMMDD, so 2023, 2, 1 gives 20230201. This makes the comparison with the
  // table's first and last lunar dates a single integer comparison.
  const std::int64_t key = (year * 100 + month) * 100 + day;
  if (key >= kFirstTableLunarDate && key <= kLastTableLunarDate) {
    std::uint16_t y = 0, m = 0, d = 0;
    if (!lunar::LunarToSolar(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                             static_cast<std::uint16_t>(day), leap ? 1 : 0, y, m, d)) {
      // Inside the table's span the table's "no such date" is final; the computed calendar is not
      // consulted. A leap month the year lacks therefore gives nothing.
      return std::nullopt;
    }
    if (source) *source = Source::kTable;
    return CivilDay{y, m, d};
  }
  CivilDay found;
  if (!lunar::SkyLunarToSolar(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                              static_cast<std::int32_t>(day), leap, found.year, found.month,
                              found.day)) {
    return std::nullopt;
  }
  if (source) *source = Source::kComputed;
  return found;
}

// Fills all 24 entries in term order, or returns kNone and leaves `terms` untouched outside
// InTermSpan. The source holds for the whole year.
Source TermsOfYear(std::int64_t year, TermAnswer terms[24]) {
  if (!InTermSpan(year)) return Source::kNone;
  const std::int32_t y = static_cast<std::int32_t>(year);
  const bool table = y >= kFirstTableTermYear && y <= kLastTableTermYear;
  for (std::int32_t k = 1; k <= 24; ++k) {
    TermAnswer& t = terms[k - 1];
    std::int64_t ut;
    lunar::SkyDay sky;
    // Computed even for table years, because its UT moment supplies the margin of doubt below.
    lunar::SkyTerm(y, k, ut, sky);
    if (table) {
      // The table's moments, UTC+8 throughout.
      const lunar::TermMoment& m = lunar::kSolarTermTable[y - lunar::kFirstTermYear][k - 1];
      t.day = CivilDay{y, m.month, m.day};
      t.hour = m.hour;
      t.minute = m.minute;
      t.second = m.second;
      t.offset = kUtcPlus8;
      t.utc8_day = t.day;
      t.utc8_hour = m.hour;
      t.utc8_minute = m.minute;
      t.utc8_second = m.second;
      // As for the lunar dates: the computed margin, taken from UTC+8 midnight, speaks
      // where the days agree.
      const lunar::SkyDay in_utc8 = lunar::SkyDayAt(ut, kUtcPlus8, lunar::TermErrorSeconds(ut));
      // The margin is taken at UTC+8 midnight with the term's error. It is used only when the
      // computed UTC+8 day equals the table's day.
      if (in_utc8.day == lunar::DaysFromCivil(y, m.month, m.day) && in_utc8.uncertain) {
        t.uncertain = "uncertain: " + TermName(k) + " may fall on " + DayText(in_utc8.other_day);
      }
      continue;
    }
    // The civil offset depends on the moment. sky.second is the second of that civil day, so 45296
    // reads 12:34:56, while the UTC+8 fields come separately from Utc8MomentOf and may fall on
    // another day.
    const std::int32_t offset = lunar::CivilOffsetSeconds(ut);
    t.day = DayOf(sky.day);
    t.hour = sky.second / 3600;
    t.minute = sky.second / 60 % 60;
    t.second = sky.second % 60;
    t.offset = offset;
    const Moment utc8 = Utc8MomentOf(ut);
    t.utc8_day = utc8.day;
    t.utc8_hour = utc8.hour;
    t.utc8_minute = utc8.minute;
    t.utc8_second = utc8.second;
    if (sky.uncertain) {
      t.uncertain = "uncertain: " + TermName(k) + " may fall on " + DayText(sky.other_day);
    }
  }
  return table ? Source::kTable : Source::kComputed;
}

}  // namespace cli
