// Comparing what was drawn or printed with a recorded fixture, line by line, so that a
// failure names each line that differs. The month fixtures (tests/app/fixtures) hold the
// header line and then one canvas operation per line, as the headless surface prints
// them; every backend that draws the month is held to them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/encoding/gbk.h"
#include "runtime/headless/recording_surface.h"

namespace test_support {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whole file, or the empty text when there is none.
inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The month last drawn, in the fixtures' form: "header " and the header line (GBK), then
// the operations from the last fill of the canvas on.
inline std::string MonthAsDrawn(std::string_view header,
                                const std::vector<runtime::headless::DrawOp>& ops) {
  std::size_t last_fill = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind == runtime::headless::DrawOp::Kind::kFill) last_fill = i;
  }
  std::string drawn = "header " + runtime::encoding::GbkToUtf8(header) + "\n";
  for (std::size_t i = last_fill; i < ops.size(); ++i) drawn += runtime::headless::PrintOp(ops[i]) + "\n";
  return drawn;
}

// With WNL_UPDATE_FIXTURES set, the fixture's own test rewrites it from what it got;
// review the diff before committing it. Other backends' tests never write a fixture.
inline void UpdateFixtureIfAsked(const std::string& path, const std::string& got) {
  if (std::getenv("WNL_UPDATE_FIXTURES") != nullptr) std::ofstream(path, std::ios::binary) << got;
}

inline void ExpectFixture(const std::string& path, const std::string& got) {
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  const auto want = Lines(ReadFile(path));
  const auto lines = Lines(got);
  for (std::size_t i = 0; i < std::max(want.size(), lines.size()); ++i) {
    EXPECT_EQ(i < lines.size() ? lines[i] : "(nothing)", i < want.size() ? want[i] : "(nothing)")
        << path << " line " << i + 1;
  }
}

}  // namespace test_support
