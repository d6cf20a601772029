// A save that cannot be written: the old file stays whole, the caller hears
// of it, and the screen that asked for the save says so until a key.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frontend/menufixture.h"
#include "frontend/nextstop.h"
#include "frontend/saveslots.h"
#include "level/progress.h"
#include "media/sound.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

namespace {

class SaveFailureTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    for (int i = 0; i < 5120; i++) {
      SaveSlots[i / 1024][i % 1024] = static_cast<uint8_t>(i * 7 + 3);
    }
    ASSERT_TRUE(WriteSaveImage(SaveSlots));
    old = ReadWholeFile("mirel.sav");
    // The temporary file cannot be created where a directory stands.
    ASSERT_EQ(mkdir("mirel.sav.tmp", 0755), 0);
    SaveSlotIndex = 1;
    clear_to_color(screen, 0);
  }
  void TearDown() override {
    clear_to_color(screen, 0);
    ResetSoundEffects();  // the menus' effects, loaded as they played
    MenuTest::TearDown();
  }
  // The message box's frame on the screenshot taken while it waited.
  static bool MessageShown() {
    PALETTE pal;
    BITMAP* shot = load_pcx("screen00.pcx", pal);
    if (shot == nullptr) {
      return false;
    }
    bool framed = getpixel(shot, 24, 72) == 67 && getpixel(shot, 295, 127) == 67;
    destroy_bitmap(shot);
    return framed;
  }
  std::vector<uint8_t> old;
};

TEST_F(SaveFailureTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteSaveSlot());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("MIREL.SAV could not be written"), std::string::npos) << err;
  EXPECT_EQ(ReadWholeFile("mirel.sav"), old);
  EXPECT_EQ(SaveSlots[1][SLOT_IN_USE], 1);  // packed in memory all the same
  ASSERT_EQ(rmdir("mirel.sav.tmp"), 0);
  EXPECT_TRUE(WriteSaveSlot());
  EXPECT_EQ(ReadWholeFile("mirel.sav").size(), 5120u);
}

// NEXT STOP's SAVE AND QUIT and the save-slot screen's EXIT: the message
// stays until a key pressed after the confirm was let go.
TEST_F(SaveFailureTest, TheScreenThatSavedSaysSoUntilAKey) {
  struct Case {
    const char* what;
    void (*screen)();
    std::vector<int> keys;  // the last one confirms the save, at frame 2 * n - 1
  } cases[] = {
      {"NEXT STOP, SAVE AND QUIT", NextStopMenu, {SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}},
      {"save slots, EXIT", SaveSlotScreen, {SCAN_LEFT, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int confirm = 2 * static_cast<int>(c.keys.size()) - 1;
    std::vector<KeyScriptEvent> script = Taps(c.keys);
    script.push_back({confirm + 5, SCAN_F12, true});
    script.push_back({confirm + 6, SCAN_F12, false});
    script.push_back({confirm + 10, KeyJump, true});
    script.push_back({confirm + 11, KeyJump, false});
    ReleaseScriptedKeys();
    LoadKeyScript(script);
    unlink("screen00.pcx");
    c.screen();
    EXPECT_EQ(OS_command, 0);
    EXPECT_TRUE(MessageShown());
    EXPECT_GE(KeyScriptFrame(), confirm + 10);
    EXPECT_EQ(ReadWholeFile("mirel.sav"), old);
  }
}

}  // namespace
