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
#include "frontend/title.h"
#include "level/progress.h"
#include "media/music.h"
#include "media/sound.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/text.h"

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

// EXIT AND SAVE on the options screen when config.cfg cannot be rewritten:
// the player is told over the options until a key, the terminal names the
// file and the reason, the file stays as it was, and the title follows.
class ConfigSaveFailureTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    old = ReadWholeFile("config.cfg");
    ASSERT_EQ(old.size(), 14u);
    // Settings a written file would show.
    MusicVolume = static_cast<uint8_t>(old[2] ^ 0x55);
    KeyItemUse = SCAN_A;
    clear_to_color(screen, 0);
  }
  void TearDown() override {
    clear_to_color(screen, 0);
    ResetSoundEffects();
    MenuTest::TearDown();
  }
  // From the title: OPTIONS, down from SOUND VOLUME to EXIT AND SAVE, confirm;
  // a screenshot while the message stands, the jump key to go on, and START
  // on the title. Returns what the terminal heard.
  std::string ExitAndSave() {
    std::vector<int> keys = {SCAN_DOWN, SCAN_ENTER};
    keys.insert(keys.end(), 7, SCAN_DOWN);
    keys.push_back(SCAN_ENTER);
    confirm = 2 * static_cast<int>(keys.size()) - 1;
    std::vector<KeyScriptEvent> script = Taps(keys);
    script.push_back({confirm + 5, SCAN_F12, true});
    script.push_back({confirm + 6, SCAN_F12, false});
    script.push_back({confirm + 10, KeyJump, true});
    script.push_back({confirm + 11, KeyJump, false});
    script.push_back({confirm + 14, SCAN_ENTER, true});
    script.push_back({confirm + 15, SCAN_ENTER, false});
    ReleaseScriptedKeys();
    LoadKeyScript(script);
    unlink("screen00.pcx");
    OS_command = 0;
    testing::internal::CaptureStderr();
    TitleMenu();
    return testing::internal::GetCapturedStderr();
  }
  // The screenshot's message box holds exactly these lines.
  static bool BoxShows(const char* what, const char* hint) {
    PALETTE pal;
    BITMAP* shot = load_pcx("screen00.pcx", pal);
    if (shot == nullptr) {
      return false;
    }
    BITMAP* kept = buffer;
    buffer = create_bitmap(320, 200);
    clear_to_color(buffer, 0);
    rect(buffer, 24, 72, 295, 127, 67);
    DrawSpriteTextCentred(80, "SETTINGS NOT SAVED!", 1);
    DrawSpriteTextCentred(92, what, 0);
    DrawSpriteTextCentred(100, hint, 0);
    DrawSpriteTextCentred(112, "PRESS ANY KEY", 1);
    bool same = true;
    for (int y = 72; y <= 127 && same; y++) {
      for (int x = 24; x <= 295 && same; x++) {
        same = getpixel(shot, x, y) == getpixel(buffer, x, y);
      }
    }
    destroy_bitmap(buffer);
    buffer = kept;
    destroy_bitmap(shot);
    return same;
  }
  void ExpectToldThenTitle(const std::string& err, const char* line, const char* what, const char* hint) {
    EXPECT_NE(err.find(line), std::string::npos) << err;
    EXPECT_TRUE(BoxShows(what, hint));
    // The jump key only ended the message; START came from the title after it.
    EXPECT_EQ(OS_command, 7);
    EXPECT_GE(KeyScriptFrame(), confirm + 14);
    EXPECT_EQ(TitleVisit.subScreen, SUB_TITLE);
  }
  std::vector<uint8_t> old;
  int confirm = 0;
};

// A read-only folder (the temporary file cannot be created) and a full disk
// (it takes the open but not the bytes).
TEST_F(ConfigSaveFailureTest, NotWrittenIsToldAndTheOldFileKept) {
  struct Case {
    const char* what;
    int (*block)();
  } cases[] = {
      {"read-only folder", [] { return mkdir("config.cfg.tmp", 0755); }},
      {"full disk", [] { return symlink("/dev/full", "config.cfg.tmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.block(), 0);
    std::string err = ExitAndSave();
    ExpectToldThenTitle(err, "config.cfg could not be written (", "CONFIG.CFG COULD NOT BE WRITTEN",
                        "DISK WRITE-PROTECTED OR FULL?");
    struct stat st;
    ASSERT_EQ(lstat("config.cfg", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadWholeFile("config.cfg"), old);
    remove("config.cfg.tmp");  // the full disk's link went with the failed write
  }
}

// The setup program's device bytes cannot be read back: nothing is written,
// and what stands under the name is left as it is.
TEST_F(ConfigSaveFailureTest, NotReadBackIsToldAndNothingWritten) {
  struct Case {
    const char* what;
    void (*make)();  // what stands under the name, in a folder without it
    const char* line;
    const char* shown;
  } cases[] = {
      {"gone", [] {}, "config.cfg was not found", "CONFIG.CFG WAS NOT FOUND"},
      {"a directory", [] { mkdir("config.cfg", 0755); }, "config.cfg could not be read (Is a directory)",
       "CONFIG.CFG COULD NOT BE READ"},
      {"empty", [] { WriteWholeFile("config.cfg", {}); }, "config.cfg could not be read (empty)",
       "CONFIG.CFG COULD NOT BE READ"},
      {"one byte", [] { WriteWholeFile("config.cfg", {6}); },
       "config.cfg could not be read (too short, 1 byte)", "CONFIG.CFG COULD NOT BE READ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    remove("config.cfg");  // the last case's directory too
    c.make();
    std::vector<uint8_t> before = ReadWholeFile("config.cfg");
    std::string err = ExitAndSave();
    ExpectToldThenTitle(err, c.line, c.shown, "PLEASE RUN SETUP!");
    EXPECT_EQ(ReadWholeFile("config.cfg"), before);
    EXPECT_EQ(FileExists("config.cfg"), strcmp(c.what, "gone") != 0);
    EXPECT_FALSE(FileExists("config.cfg.tmp"));
  }
}

}  // namespace
