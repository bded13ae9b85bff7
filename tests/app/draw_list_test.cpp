// Whole months drawn op by op, against recorded fixtures (tests/app/fixtures/*.txt, one
// canvas operation per line as the headless surface prints them). Set
// WNL_UPDATE_FIXTURES=1 to rewrite a fixture after a deliberate change, then review the
// diff.
#include "calendar_fixture.h"
#include "tests/support/fixtures.h"

namespace app {
namespace {

class MonthDrawList : public CalendarTest {
 protected:
  void ExpectFixture(const char* year, const char* month, const std::string& name) {
    Show(year, month);
    const std::string drawn = test_support::MonthAsDrawn(Header(), canvas().ops());
    const std::string path = std::string(WNL_TEST_DATA) + "/fixtures/" + name;
    test_support::UpdateFixtureIfAsked(path, drawn);
    test_support::ExpectFixture(path, drawn);
  }
};

// The fixtures hold each month's two solar terms, so these fail until the solar-term
// table is in place.

// Five rows; today, 15 December 2022, on a cyan ground; 十二月大 and 腊八节.
TEST_F(MonthDrawList, December2022) { ExpectFixture("2022", "12", "2022-12.txt"); }

// Four rows of 67 pixels; 小年, 情人节, and 春节 on three days, of which the second is 雨水.
TEST_F(MonthDrawList, February2026) { ExpectFixture("2026", "2", "2026-02.txt"); }

// Six rows of 45 pixels; 国庆节 from column 6 round to column 1; 重阳节; 十月大.
TEST_F(MonthDrawList, October2022) { ExpectFixture("2022", "10", "2022-10.txt"); }

}  // namespace
}  // namespace app
