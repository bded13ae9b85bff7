// Still pictures of the calendar window: the formats Qt writes, and no caret in the
// focused year box, however the caret blinks.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <algorithm>

#include "app/calendar_assets.h"
#include "app/calendar_window.h"
#include "qt_fixture.h"
#include "runtime/clock.h"
#include "runtime/qt/still_image.h"
#include "runtime/qt/window_host.h"
#include "runtime/runtime.h"

namespace runtime::qt {
namespace {

QImage Decoded(const std::vector<std::uint8_t>& bytes) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
      .convertToFormat(QImage::Format_RGB32);
}

class StillImage : public testing::Test {
 protected:
  void SetUp() override {
    // A caret that never blinks off: were it drawn, every picture would show it.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    FixClock(MakeDateValue(2024, 5, 17, 8, 0, 0));
    runtime_ = std::make_unique<Runtime>(QtTestBackend(),
                                         RuntimeServices{app::CalendarAssets(), nullptr});
    window_ = &runtime_->LoadWindow(app::kCalendarWindowDefinition);
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtHostOf(*window_).top_level()));
  }
  void TearDown() override {
    runtime_.reset();
    Settle();
  }

  QLineEdit* YearBox() {
    return static_cast<QLineEdit*>(QtHostOf(*window_).WidgetOf(app::编辑框1));
  }

  std::unique_ptr<Runtime> runtime_;
  Window* window_ = nullptr;
};

TEST_F(StillImage, TheFocusedYearBoxShowsNoCaret) {
  ASSERT_EQ(QApplication::focusWidget(), YearBox());
  const QImage focused = Decoded(WindowPicture(*window_, "png"));
  ASSERT_FALSE(focused.isNull());
  // The box keeps the focus and stays a box one can type in.
  EXPECT_EQ(QApplication::focusWidget(), YearBox());
  EXPECT_FALSE(YearBox()->isReadOnly());

  YearBox()->clearFocus();
  const QImage unfocused = Decoded(WindowPicture(*window_, "png"));
  EXPECT_TRUE(focused == unfocused);
}

TEST_F(StillImage, EachFormatQtWritesAndNoOther) {
  const std::vector<std::string> formats = PictureFormats();
  for (const std::string format : {"png", "jpg", "jpeg", "bmp"}) {
    SCOPED_TRACE(format);
    EXPECT_NE(std::find(formats.begin(), formats.end(), format), formats.end());
    const std::vector<std::uint8_t> window = WindowPicture(*window_, format);
    EXPECT_EQ(Decoded(window).size(), QSize(456, 351));
    EXPECT_EQ(QImage::fromData(window.data(), static_cast<int>(window.size()), format.c_str()).size(),
              QSize(456, 351));
    EXPECT_EQ(Decoded(CanvasPicture(*window_, app::画板1, format)).size(), QSize(440, 280));
  }
  EXPECT_EQ(std::find(formats.begin(), formats.end(), "xyz"), formats.end());
  EXPECT_TRUE(WindowPicture(*window_, "xyz").empty());
}

}  // namespace
}  // namespace runtime::qt
