// The arithmetic under the window's month steps and the day under a point of the grid.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/calendar_extras.h"
#include "app/month_stepping.h"

namespace app {
namespace {

TEST(StepMonth, CrossesYearsAndStopsAtTheEnds) {
  struct Case {
    CalendarMonth from;
    std::int64_t delta;
    CalendarMonth to;
  };
  const Case cases[] = {
      {{2024, 12}, 1, {2025, 1}},     {{2025, 1}, -1, {2024, 12}},  {{2024, 5}, 12, {2025, 5}},
      {{2024, 5}, -12, {2023, 5}},    {{1902, 1}, -1, {1902, 1}},   {{2047, 12}, 1, {2047, 12}},
      {{2047, 5}, 12, {2047, 12}},    {{1902, 7}, -12, {1902, 1}},  {{2024, 5}, INT64_MAX, {2047, 12}},
      {{2024, 5}, INT64_MIN, {1902, 1}}, {{1800, 3}, 0, {1902, 1}}, {{3000, 3}, 0, {2047, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepMonth(c.from, c.delta), c.to) << c.from.year << "-" << c.from.month << " " << c.delta;
  }
}

// A day's area is its column, 64 pixels wide around the column's centre (38 + 64 x
// column), and its row; nothing left of the first column, right of the last, below the
// last row, or on a cell without a day.
TEST(DayUnderPoint, ColumnsAroundTheirCentresAndTheMonthsRows) {
  struct Case {
    CalendarMonth month;
    int x, y;
    std::optional<std::int32_t> day;
  };
  const Case cases[] = {
      // February 2026: the 1st on a Sunday, 4 rows of 67 pixels.
      {{2026, 2}, 5, 0, std::nullopt},
      {{2026, 2}, 6, 0, 1},
      {{2026, 2}, 69, 66, 1},
      {{2026, 2}, 70, 0, 2},
      {{2026, 2}, 453, 134, 21},
      {{2026, 2}, 454, 134, std::nullopt},
      {{2026, 2}, 200, 267, 25},
      {{2026, 2}, 200, 268, std::nullopt},
      // October 2022: the 1st on a Saturday, 6 rows of 45 pixels.
      {{2022, 10}, 100, 10, std::nullopt},
      {{2022, 10}, 400, 10, 1},
      {{2022, 10}, 30, 45, 2},
      {{2022, 10}, 100, 260, 31},
      {{2022, 10}, 200, 260, std::nullopt},
      {{2022, 10}, 100, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayUnderPoint(c.month, c.x, c.y), c.day) << c.month.year << "-" << c.month.month << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace app
