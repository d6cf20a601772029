// Frame pacing on the real timers (needs a display: run under xvfb-run).
// Only a lower bound is checked, so a busy machine cannot fail it.
#include <allegro.h>
#include <gtest/gtest.h>
#include <time.h>

#include "shell/frame.h"
#include "shell/gameconfig.h"

namespace {

double Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

TEST(Pacing, AtMostOneFramePer15msTick) {
  ASSERT_EQ(allegro_init(), 0) << allegro_error;
  ASSERT_EQ(install_timer(), 0);
  set_color_depth(8);
  ASSERT_EQ(set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 200, 0, 0), 0) << allegro_error;
  ASSERT_TRUE(InstallGameTimers());
  buffer = create_bitmap(320, 200);
  clear_bitmap(buffer);
  PresentFrame();  // start on a tick
  double start = Now();
  const int frames = 100;
  for (int i = 0; i < frames; i++) {
    PresentFrame();
  }
  double elapsed = Now() - start;
  // 100 ticks of 15 ms; allow the timer's own rounding (15 ms is 17895 units).
  EXPECT_GE(elapsed, frames * 0.015 * 0.95);
  RemoveGameTimers();
  destroy_bitmap(buffer);
  buffer = nullptr;
  allegro_exit();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
