// The input locks of the talk and story objects met as a newcomer meets
// them: whole frames of the play loop on a small level, the player walking
// on and pressing the keys a reader presses. Wherever the lock ends, the
// keys move him again.
#include <gtest/gtest.h>

#include <string>

#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "media/dialogue.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace {

constexpr uint8_t kLevel = 27;  // zone 8 act 2: no loading screen

// Flat ground from x 0 to 1536 under the start view, walls at both ends.
std::string LevelWith(int spriteSet, const std::string& objects) {
  std::string text =
      "title LOCK FIXTURE\nflags 0\nflags2 0\nspriteset " + std::to_string(spriteSet) +
      "\ncellset 0\nscroll 0 228\ncolours 0 0 0\nlevelbyte 0\nparams 0 0 0 0\ntile # 1\ngrid\n";
  for (int row = 0; row < 12; row++) {
    text += "#" + std::string(46, '.') + "#\n";
  }
  text += std::string(48, '#') + "\n" + std::string(48, '#') + "\nend\n";
  return text + objects;
}

class LockPlayTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    MusicBase = GetPosForName("MUZIC00");
    ResetLevelFixture(10, 10);
    CompanionActive = 0;
    dir_ = new ScratchDir;
    SetGraphiclessSpriteSizes();
    PreloadPrimarySprites();
    Fresh();
  }
  // A new game's player before each level.
  void Fresh() {
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    SlotLoaded = 0;
    MapCharacterChosen = 0;
    LastLevelIndex = 0xFFFF;
    ContinueFlag = 0;
    OS_command = 3;
    ReleaseScriptedKeys();
    LoadKeyScript({});
  }
  void TearDown() override {
    delete dir_;
    ReleaseScriptedKeys();
    LoadKeyScript({});
    ResetDialogue();
    ResetShellState();
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
    LastLevelIndex = 0xFFFF;
  }
  void Start(int spriteSet, const std::string& objects) {
    InstallLevelText(kLevel, LevelWith(spriteSet, objects));
    ProgressRecord.CurrentLevelIndex = kLevel;
    ASSERT_TRUE(StartLevelPlay(77));
  }
  // Frames with the key held; false as soon as the level ends.
  bool Hold(int key, int frames) {
    SetScriptedKey(key, true);
    bool going = true;
    for (int f = 0; f < frames && going; f++) {
      going = !PlayLevelFrame();
    }
    SetScriptedKey(key, false);
    return going;
  }
  bool Frames(int n) {
    for (int f = 0; f < n; f++) {
      if (PlayLevelFrame()) {
        return false;
      }
    }
    return true;
  }
  int32_t WorldX() const { return CameraX + PlayerScreenX; }

 private:
  ScratchDir* dir_ = nullptr;
};

// He walks up to a sign, presses ItemUse and reads; a hit knocks him off it
// in the middle of the line. The talk is over: the box goes, the keys walk
// him on, and back at the sign a press starts the line from its start.
TEST_F(LockPlayTest, AHitThatKnocksTheReaderOffASignGivesTheKeysBack) {
  Start(25, "object 295 400 352 0 0\n");
  ASSERT_FALSE(HasFatalFailure());
  int32_t sign = -1;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 295) {
      sign = s;
    }
  }
  ASSERT_GE(sign, 0);
  const ObjectRecord& o = ObjectSlots[sign];
  int walked = 0;
  while (!o.touching && walked < 200) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    walked++;
  }
  ASSERT_NE(o.touching, 0) << "never reached the sign";
  ASSERT_TRUE(Hold(KeyItemUse, 1));
  ASSERT_TRUE(Frames(10));
  ASSERT_EQ(o.state, 1);
  ASSERT_NE(DialogueBox.visible, 0);
  ASSERT_EQ(InputLockAll, -1);
  // A hit, as an enemy's, knocks him back the way he came.
  HurtKind = 4;
  HurtPlayer(0);
  ASSERT_TRUE(Frames(40));
  EXPECT_EQ(o.touching, 0) << "still beside the sign";
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(DialogueBox.visible, 0);
  int32_t x = WorldX();
  while (!o.touching && walked < 400) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    walked++;
  }
  EXPECT_GT(WorldX(), x) << "the keys do not walk him";
  ASSERT_NE(o.touching, 0) << "never back at the sign";
  ASSERT_TRUE(Hold(KeyItemUse, 1));
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(o.state, 1);
  EXPECT_LE(DialogueBox.position, 5) << "the line starts anew";
}

// The sidekick's pursuer beaten: the locked player is walked until it stands
// in view, hears its line (a reader's key pages it) and sees it run off into
// the next level. Beaten by the wall at the level's left end, the walk
// cannot bring it into view: the line comes where the wall stops him.
TEST_F(LockPlayTest, TheBeatenPursuerSpeaksAndLeavesWhereverTheWalkStops) {
  struct Case {
    const char* where;
    int32_t x;
    int step;  // the way he is walked
  } cases[] = {{"right of the view", 600, 1}, {"by the wall at the left end", 40, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Fresh();
    Start(47, "object 140 " + std::to_string(c.x) + " 282 0 64\n");
    ASSERT_FALSE(HasFatalFailure());
    int32_t pursuer = -1;
    for (int32_t s = 0; s < ObjectCount; s++) {
      if (ObjectSlots[s].type == 140) {
        pursuer = s;
      }
    }
    ASSERT_GE(pursuer, 0);
    ObjectSlots[pursuer].state = 255;  // beaten where it stands
    int32_t x = WorldX();
    int frames = 0;
    bool going = true;
    while (going && frames < 1500) {
      going = frames % 20 == 19 ? Hold(KeyJump, 1) : Frames(1);
      frames++;
      if (frames == 40) {
        EXPECT_GT((WorldX() - x) * c.step, 0) << "walked the wrong way";
      }
    }
    EXPECT_FALSE(going) << "still in the level, the input locked: " << InputLockAll;
    EXPECT_EQ(OS_command, 3) << "the next level follows at once";
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(2803));
  }
}

}  // namespace
