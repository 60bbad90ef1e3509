// The pie gauge: its progress stays within its range, and the slice it draws
// grows clockwise from twelve o'clock.
#include <gtest/gtest.h>

#include <climits>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::testing::shown_color;

class Window : public platform::Form {
 public:
  // A bare 200×120 window to hold the gauge.
  Window() : Form("window", 200, 120) {}
};

class GaugeTest : public fixture::GameTest {
 protected:
  GaugeTest() {
    platform::app().create_form(window);
    // 61×61 pixels puts the gauge's centre at (30, 30), and its range is 0 to 31. The navy back
    // and lime fore let shown_color tell the slice from the background.
    gauge = window->add<platform::Gauge>("pos", platform::Bounds{10, 10, 61, 61}, 0, 31);
    gauge->set_back_color(platform::clNavy);
    gauge->set_fore_color(platform::clLime);
    window->show();
  }
  ~GaugeTest() override { platform::app().destroy_forms(); }

  Window* window = nullptr;
  platform::Gauge* gauge = nullptr;
};

TEST_F(GaugeTest, KeepsItsProgressWithinItsRange) {
  struct Case {
    int set, kept, percent;
  };
  // 1 of 31 is about 3.2%, reported as 3. Values out of range clamp to 0 or 31, INT_MAX and
  // INT_MIN included.
  const Case cases[] = {{1, 1, 3}, {31, 31, 100}, {32, 31, 100}, {-1, 0, 0}, {INT_MAX, 31, 100}, {INT_MIN, 0, 0}};
  for (const Case& c : cases) {
    gauge->set_progress(c.set);
    EXPECT_EQ(gauge->progress(), c.kept) << c.set;
    EXPECT_EQ(gauge->percent(), c.percent) << c.set;
  }
}

// Points just inside the rim at three, six and nine o'clock.
TEST_F(GaugeTest, SliceGrowsClockwiseFromTwelve) {
  struct Case {
    int progress;
    platform::Color three, six, nine;
  };
  using platform::clLime, platform::clNavy;
  // 12 of 31 is about 139 degrees of a turn, past three o'clock (90) but short of six (180). 20 of
  // 31 is about 232 degrees, past six but short of nine (270).
  const Case cases[] = {{0, clNavy, clNavy, clNavy},
                        {12, clLime, clNavy, clNavy},
                        {20, clLime, clLime, clNavy},
                        {31, clLime, clLime, clLime}};
  for (const Case& c : cases) {
    gauge->set_progress(c.progress);
    // The sample points lie 24 pixels from the centre at (30, 30), in the gauge's own coordinates.
    EXPECT_EQ(shown_color(*gauge, 54, 30), c.three) << c.progress;
    EXPECT_EQ(shown_color(*gauge, 30, 54), c.six) << c.progress;
    EXPECT_EQ(shown_color(*gauge, 6, 30), c.nine) << c.progress;
  }
}

}  // namespace
