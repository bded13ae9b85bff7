// The headless surface: a readable record, a Song-like measure, UTF-8 at its edge.
#include <gtest/gtest.h>

#include "runtime/headless/recording_surface.h"
#include "tests/support/utf8.h"

namespace runtime::headless {
namespace {

using test_support::Utf8;

TEST(RecordingSurface, PrintsOneLinePerOperation) {
  RecordingSurface surface(440, 280);
  surface.Fill(0xFFFFFF);
  surface.DrawText(140, 0, "2022", Font{"Arial", 80, 700}, 0xECECEC, kTransparent);
  surface.DrawText(30, 0, "1", Font{"Arial", 24, 700}, 0x0000FF, 0xFFFF00);
  // The colour 255 prints as 0x0000FF, a negative x prints as it is, and the quotes and line break
  // in the text are escaped in the record.
  surface.DrawText(-13, 30, "\"香港\"\r\n", Font{"宋体", 12, 400, true, true, true, 900}, 255,
                   kTransparent);
  EXPECT_EQ(surface.Print(),
            Utf8(u8"fill 0xFFFFFF\n"
                 u8"text 140 0 0xECECEC on none \"Arial\" 80px 700 \"2022\"\n"
                 u8"text 30 0 0x0000FF on 0xFFFF00 \"Arial\" 24px 700 \"1\"\n"
                 u8"text -13 30 0x0000FF on none \"宋体\" 12px 400 italic underline strike-out "
                 u8"angle 900 \"\\\"香港\\\"\\r\\n\"\n"));
}

TEST(RecordingSurface, MeasuresHalfThePixelHeightPerByte) {
  RecordingSurface surface(440, 280);
  // Width is bytes times half the height: 48 is eight bytes at 6 pixels, so each of the four
  // characters counts two bytes.
  EXPECT_EQ(surface.MeasureText("十二月大", Font{"宋体", 12}), (TextExtent{48, 12}));
  // Three bytes at 9.5 pixels give 28.5, cut down to 28.
  EXPECT_EQ(surface.MeasureText("abc", Font{"Arial", 19}), (TextExtent{28, 19}));
  // Empty text has no width but still one line's height.
  EXPECT_EQ(surface.MeasureText("", Font{"Arial", 24}), (TextExtent{0, 24}));
  // A default font measures as 12 pixels high: two bytes at 6 each.
  EXPECT_EQ(surface.MeasureText("ab", Font{}), (TextExtent{12, 12}));
  // Measuring leaves no operation in the record.
  EXPECT_TRUE(surface.ops().empty());
}

}  // namespace
}  // namespace runtime::headless
