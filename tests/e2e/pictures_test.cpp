// The ending pictures (screen state 5) on the real display, timers and sound
// installation (run under xvfb-run in a copy of the stand-in data set): keys
// from a script advance the pictures, music 22 runs on the real MIDI timer,
// and the state hands over to the title.
//
//   e2e_pictures
#include <allegro.h>
#include <gtest/gtest.h>

#include "frontend/title.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/startup.h"

namespace {

TEST(Pictures, EndingStateRunsAndReturnsToTheTitle) {
  ASSERT_EQ(allegro_init(), 0) << allegro_error;
  ASSERT_EQ(install_timer(), 0);
  set_color_depth(8);
  ASSERT_EQ(set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 200, 0, 0), 0) << allegro_error;
  ASSERT_TRUE(InstallGameTimers());
  buffer = create_bitmap(320, 200);
  lpBack = create_bitmap(1, 1);
  clear_bitmap(buffer);
  ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
  ASSERT_TRUE(InstallGameSound(AL_ID('S', 'B', '1', '6'), AL_ID('D', 'I', 'G', 'I')));
  UseScriptedKeys(true);
  // A press and release for each picture, a second apart.
  std::vector<KeyScriptEvent> script;
  for (int i = 0; i < 4; i++) {
    script.push_back({60 + 70 * i, SCAN_ENTER, true});
    script.push_back({64 + 70 * i, SCAN_ENTER, false});
  }
  LoadKeyScript(script);
  OS_command = 5;
  RunScreenState();
  EXPECT_EQ(KeyScriptFrame(), 64 + 70 * 3);
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(TitleMenuItemCount, 4);
  EXPECT_EQ(GameCompleted, -1);
  // The ending's music ran on the real timer all along: about five seconds.
  EXPECT_EQ(CurrentMusic, 22);
  EXPECT_GE(MidiPos, 4);
  RemoveGameTimers();
  RemoveGameSound();
  destroy_bitmap(buffer);
  destroy_bitmap(lpBack);
  buffer = lpBack = nullptr;
  allegro_exit();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
