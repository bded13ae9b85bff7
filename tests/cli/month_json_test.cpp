// wnl month --json: the redraw's draw list, op for op what the month view's own tests
// record, its exact form, and a JSON answer for any box text at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "wnl_process.h"

namespace cli_test {
namespace {

using nlohmann::json;

// An op in the form the headless surface prints (the month view's fixtures): sizes are
// pixels at 96 dpi there, points here.
std::string FixtureLine(const json& op) {
  // "%06X" pads to at least six uppercase hex digits. A 32-bit value needs at most eight, so with
  // "0x" and the terminator 16 bytes is enough.
  const auto hex = [](std::uint32_t colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%06X", colour);
    return std::string(buffer);
  };
  // This single background value prints as "none". Every other value is written in hex like the
  // text colour.
  const std::uint32_t background = op["background"];
  // Points become 96-dpi pixels rounded to nearest, since adding 36 is half of 72. For example 10
  // pt gives (960+36)/72 = 13 px, and 9 pt gives 900/72 = 12 px. Bold maps to weight 700 and
  // regular to 400.
  const int points = op["font"]["size"];
  return "text " + std::to_string(op["x"].get<int>()) + " " + std::to_string(op["y"].get<int>()) +
         " " + hex(op["color"]) + " on " + (background == 4278190080u ? "none" : hex(background)) +
         " \"" + op["font"]["face"].get<std::string>() + "\" " +
         std::to_string((points * 96 + 36) / 72) + "px " +
         (op["font"]["bold"].get<bool>() ? "700" : "400") + " \"" + op["text"].get<std::string>() +
         "\"";
}

using test_support::ReadFile;

// The month view's fixtures were recorded with today fixed to 15 December 2022.
TEST(MonthJson, DrawListEqualsTheMonthViewFixtures) {
  for (const auto& [year, month, name] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"2022", "12", "2022-12.txt"}, {"2022", "10", "2022-10.txt"}, {"2026", "2", "2026-02.txt"}}) {
    const Outcome run = RunWnl({"month", "--json", year, month, "--today", "2022-12-15"});
    ASSERT_EQ(run.status, 0) << name;
    const json drawn = json::parse(run.out);
    const std::vector<std::string> fixture = Lines(ReadFile(std::string(WNL_APP_FIXTURES) + "/" + name));
    ASSERT_GE(fixture.size(), 2u) << name;
    EXPECT_EQ("header " + drawn["header"].get<std::string>(), fixture[0]);
    EXPECT_EQ(fixture[1], "fill 0xFFFFFF");
    EXPECT_TRUE(drawn["cleared"].get<bool>());
    // This is an ASSERT, not an EXPECT, so the loop below never indexes past the end of the
    // fixture when the counts differ.
    ASSERT_EQ(drawn["ops"].size() + 2, fixture.size()) << name;
    for (std::size_t i = 0; i < drawn["ops"].size(); ++i) {
      EXPECT_EQ(FixtureLine(drawn["ops"][i]), fixture[i + 2]) << name << " op " << i;
    }
  }
}

// rfind(..., 0) tests only the opening: the header, cleared and the first op, the year drawn bold
// at x 140. The two finds check today's cell with its own background and a lunar day name in 宋体.
// The last checks show the whole answer is one line ending in "]}".
TEST(MonthJson, ExactForm) {
  const Outcome run = RunWnl({"month", "--json", "2022", "12", "--today", "2022-12-15"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind(U8(u8"{\"header\":\"◆共和国73年◆ 农历 壬寅年〖虎〗\",\"cleared\":true,\"ops\":["
                             u8"{\"x\":140,\"y\":0,\"text\":\"2022\",\"color\":15527148,"
                             u8"\"background\":4278190080,"
                             u8"\"font\":{\"face\":\"Arial\",\"size\":60,\"bold\":true}},"),
                         0),
            0u)
      << run.out.substr(0, 300);
  EXPECT_NE(run.out.find("{\"x\":278,\"y\":108,\"text\":\"15\",\"color\":0,\"background\":16776960,"
                         "\"font\":{\"face\":\"Arial\",\"size\":18,\"bold\":true}}"),
            std::string::npos);
  EXPECT_NE(run.out.find(U8(u8"{\"x\":282,\"y\":138,\"text\":\"廿二\",\"color\":0,"
                            u8"\"background\":4278190080,"
                            u8"\"font\":{\"face\":\"宋体\",\"size\":9,\"bold\":false}}")),
            std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 3), "]}\n");
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
}

// Out of range, the status is 1 but standard output still holds JSON: the message as header,
// cleared false and no ops. For 1901 and 13 the year message wins, as in the terminal grid.
TEST(MonthJson, OutOfRangeGivesTheMessageAndNoOps) {
  const Outcome year = RunWnl({"month", "--json", "1901", "13"});
  EXPECT_EQ(year.status, 1);
  EXPECT_EQ(year.out, U8(u8"{\"header\":\"※※ 年份应在1902-2047之间 ※※\",\"cleared\":false,\"ops\":[]}\n"));
  const Outcome month = RunWnl({"month", "--json", "2022", "0"});
  EXPECT_EQ(month.status, 1);
  EXPECT_EQ(month.out, U8(u8"{\"header\":\"※※ 月份数应在 1-12 之间　※※\",\"cleared\":false,\"ops\":[]}\n"));
}

// Every box text gets a well-formed JSON answer in UTF-8, whatever its bytes.
TEST(MonthJson, AnyBoxTextGivesJson) {
  // The 100000-byte texts test very long input. Bytes of 0xA3 repeated are not valid UTF-8, yet
  // the header must still come out as UTF-8.
  const std::string huge_number(100000, '9');
  const std::string huge_text(100000, '\xA3');
  const struct {
    std::string year, month;
    int status;
  } cases[] = {
      {"", "", 1},
      {huge_number, "12", 1},
      {"2022", huge_number, 1},
      {huge_text, "1", 1},
      {"1e308", "1", 1},
      {"-2147483649", "1", 1},
      {"nan", "inf", 1},
      {"\xA3\xB2\xA3\xB0\xA3\xB2\xA3\xB2", "\xA3\xB1", 0},  // full-width digits typed as GBK
      {"2022\xFF\xFE\x80", "3\x81", 0},
      {"\xED\xA0\x80", "\xF4\x90\x80\x80", 1},                  // a surrogate, beyond U+10FFFF
      {U8(u8"２０２２年"), U8(u8"１２月"), 0},
      {"2022\x1b[31m", "12\"}", 0},
  };
  // The -- lets texts starting with "-" reach the boxes. The cases are empty boxes, numbers
  // overflowing int and double, nan, GBK bytes read as full-width digits, stray bytes after
  // digits, invalid UTF-8, and escape and quote characters the JSON must escape. Each run must
  // still parse, with cleared true exactly when the status is 0.
  for (const auto& c : cases) {
    const Outcome run = RunWnl({"month", "--json", "--", c.year, c.month});
    EXPECT_EQ(run.status, c.status) << c.year.substr(0, 20) << " " << c.month.substr(0, 20);
    json parsed;
    // EXPECT_NO_THROW rather than letting the throw escape, so one unparsable answer is reported
    // with its first 200 bytes and the remaining cases still run.
    EXPECT_NO_THROW(parsed = json::parse(run.out)) << run.out.substr(0, 200);
    EXPECT_EQ(parsed["cleared"].get<bool>(), c.status == 0);
    // Standard error stays empty even for status 1: in JSON mode the message travels only in the
    // header.
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace cli_test
