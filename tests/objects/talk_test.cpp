// Talk, sign and story-flag objects.
#include "objects/talk.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/camera.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

// Messages in use become empty, so each line ends on its second frame.
class TalkTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    for (int n : kUsed) {
      saved_[n] = DialogueMessages[n];
      DialogueMessages[n] = "";
    }
    ResetDialogue();
    ProgressRecord.StoryBytes[1] = 0;
    ProgressRecord.EventFlags[65] = 0;
    TalkRequest = 0;
    CameraX = CameraY = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
    PlayerFrozen = PlayerHeldByObject = StandingOnObject = 0;
    PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
    CompanionActive = 0;
    CompanionPaletteSlot = 0;
  }
  void TearDown() override {
    for (int n : kUsed) {
      DialogueMessages[n] = saved_[n];
    }
    ResetDialogue();
    SetScriptedKey(KeyItemUse, false);
    SetPlayerHidden(0);
    PlayerFrozen = PlayerHeldByObject = StandingOnObject = 0;
    CompanionPaletteSlot = 0;
    CompanionActive = 0;
    TalkRequest = 0;
    CameraX = CameraY = 0;
    FamilyTest::TearDown();
  }
  // Runs the slot until its state is want; the frames it took, -1 if never.
  int RunToState(int32_t slot, uint8_t want, int limit = 50) {
    for (int f = 1; f <= limit; f++) {
      Run(slot);
      if (ObjectSlots[slot].state == want) {
        return f;
      }
    }
    return -1;
  }

 private:
  static constexpr int kUsed[] = {0, 126, 217, 218, 219, 246, 247, 248, 249};
  const char* saved_[kMessageCount] = {};
};

TEST_F(TalkTest, SignTalksOnAPressAndNotAgainUntilThePlayerLeaves) {
  int32_t s = Make(295, 400, 100, 0, 0);
  SetUpAll();
  Touch(s);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 0) << "touching without the key";
  PlayerSpeedX = 7;
  PlayerHotX = 500;  // right of the sign's middle: it turns to the player
  SetScriptedKey(KeyItemUse, true);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 1);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(ObjectSlots[s].work0, 1);
  EXPECT_GT(RunToState(s, 2), 0);
  Run(s);
  EXPECT_EQ(InputLockAll, 0);
  // Key still held beside the sign: no new talk.
  for (int f = 0; f < 5; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].state, 2);
  Touch(s, false);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 0);
  EXPECT_EQ(ObjectSlots[s].drawFlags & 1, 0);
  // Back with the key up: waits for the press.
  SetScriptedKey(KeyItemUse, false);
  PlayerHotX = 300;
  Touch(s);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 0);
  SetScriptedKey(KeyItemUse, true);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 1);
  EXPECT_EQ(ObjectSlots[s].work0, 0);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].drawFlags & 1, 1) << "faces left again";
}

// A talk broken off (he no longer touches the sign) gives back the lock its
// line set, and no other: a lock and a box another object has set since, in
// the frame after the press (no line yet) or after its line (the sign had
// given the input back), stay.
TEST_F(TalkTest, SignBrokenOffLiftsOnlyTheLockOfItsLine) {
  enum Until { PRESSED, MID_LINE, LINE_ENDED, AFTER_LINE };
  struct Case {
    const char* what;
    Until until;
    bool another;  // another object's line runs when he leaves
    int32_t lock;  // after the sign's run
    bool box;
  } cases[] = {
      {"the frame after the press", PRESSED, true, -1, true},
      {"after its line", AFTER_LINE, true, -1, true},
      {"in the middle of its line", MID_LINE, false, 0, false},
      {"the frame its line ended", LINE_ENDED, false, 0, false},
  };
  DialogueMessages[0] = "~S1RREAD ME.";
  DialogueMessages[126] = "~?0RANOTHER LINE.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearObjectSlots();
    ResetDialogue();
    InputLockAll = 0;
    int32_t s = Make(295, 400, 100, 0, 0);
    const ObjectRecord& o = ObjectSlots[s];
    SetUpAll();
    Touch(s);
    SetScriptedKey(KeyItemUse, true);
    Run(s);
    SetScriptedKey(KeyItemUse, false);
    ASSERT_EQ(o.state, 1);
    if (c.until == MID_LINE) {
      for (int f = 0; f < 4; f++) {
        Run(s);
      }
      ASSERT_NE(DialogueBox.visible, 0);
    } else if (c.until != PRESSED) {
      SetScriptedKey(KeyJump, true);  // pages the line
      ASSERT_GT(RunToState(s, 2), 0);
      SetScriptedKey(KeyJump, false);
      ASSERT_EQ(InputLockAll, -1) << "the line's lock";
      if (c.until == AFTER_LINE) {
        Run(s);
        ASSERT_EQ(InputLockAll, 0);
      }
    }
    if (c.another) {
      ResetDialogue();
      for (int f = 0; f < 3; f++) {
        RunDialogue(126, 5);
      }
      ASSERT_EQ(InputLockAll, -1);
    }
    Touch(s, false);
    Run(s);
    EXPECT_EQ(o.state, 0);
    EXPECT_EQ(InputLockAll, c.lock);
    EXPECT_EQ(DialogueBox.visible != 0, c.box);
  }
  InputLockAll = 0;
}

TEST_F(TalkTest, LongTalkHappensOncePerGame) {
  int32_t s = Make(298, 400, 100, 0, 0);
  SetUpAll();
  EXPECT_EQ(ObjectSlots[s].work0, 1);
  SetScriptedKey(KeyItemUse, true);
  Touch(s);
  Run(s);
  int first = RunToState(s, 2);
  EXPECT_TRUE(ProgressRecord.StoryBytes[1] & 2);
  Run(s);  // frees the input
  // Later talks, even from a fresh object, show only the last line.
  int32_t t = Make(298, 400, 100, 0, 0);
  Touch(t);
  Run(t);
  EXPECT_EQ(ObjectSlots[t].state, 1);
  int later = RunToState(t, 2);
  EXPECT_EQ(first, 4 * later) << "four lines, then one";
}

TEST_F(TalkTest, StoryPointAsksForRemarks) {
  struct Case {
    uint8_t character, companionActive;
    bool companion;
    uint8_t param2, flagsBefore;
    int32_t request;
    uint8_t flagsAfter;
  } cases[] = {
      {CHAR_ZOVAK, 1, true, 0, 0, 1, 0x40},    {CHAR_ZOVAK, 1, true, 0, 0x40, 0, 0x40},
      {CHAR_ZOVAK, 1, true, 1, 0x40, 2, 0x50}, {CHAR_ZOVAK, 1, true, 1, 0x10, 0, 0x10},
      {CHAR_ZOVAK, 1, true, 2, 0x50, 3, 0x50}, {CHAR_LIRAE, 1, true, 0, 0, 0, 0},
      {CHAR_ZOVAK, 0, true, 0, 0, 0, 0},       {CHAR_ZOVAK, 1, false, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ClearObjectSlots();
    Make(12, 0, 0, 0, 0);  // slot 0 means no companion
    int32_t companion = Make(c.companion ? 255 : 12, 0, 0, 0, 1);
    int32_t s = Make(281, 100, 100, 0, c.param2);
    CompanionPaletteSlot = companion;
    CompanionActive = c.companionActive;
    ActiveCharCopy = c.character;
    ProgressRecord.EventFlags[65] = c.flagsBefore;
    TalkRequest = 0;
    Run(s);
    EXPECT_EQ(ObjectSlots[s].type, 281) << "waits until seen";
    Touch(s, false);
    Run(s);
    EXPECT_EQ(TalkRequest, c.request) << int(c.param2) << " " << int(c.flagsBefore);
    EXPECT_EQ(ProgressRecord.EventFlags[65], c.flagsAfter);
    EXPECT_EQ(ObjectSlots[s].type, 0) << "gone once seen";
  }
}

TEST_F(TalkTest, PartnerSwitchRunsThreeLinesChangingPlaces) {
  int32_t s = Make(291, 900, 300, 9, 0);
  PlayerScreenX = 100;
  PlayerScreenY = 80;
  CameraX = 197;
  CameraY = 40;
  PlayerSpeedX = 3;
  for (int f = 0; f < 5; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].work0, 0) << "waits while the player moves";
  PlayerSpeedX = 0;
  EXPECT_GT(RunToState(s, 3), 0);
  const ObjectRecord& o = ObjectSlots[s];
  EXPECT_EQ(o.work0, 1);
  EXPECT_EQ(o.x, 297);
  EXPECT_EQ(o.y, 120);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
  EXPECT_NE(PlayerBlock.Hidden, 0);
  // The camera travels to the partner's former place 4 a frame, snapping to
  // it from 3 away: 603 across takes 151 frames.
  int frames = RunToState(s, 4, 400);
  EXPECT_EQ(frames, 151);
  EXPECT_EQ(CameraX, 900 - 100);
  EXPECT_EQ(CameraY, 300 - 80);
  EXPECT_NE(PlayerFrozen, 0);
  Run(s);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(PlayerBlock.Hidden, 0);
  EXPECT_EQ(PlayerFrozen, 0);
  EXPECT_EQ(InputLockAll, 0);
  for (int f = 0; f < 5; f++) {
    Run(s);
  }
  EXPECT_EQ(o.work0, 1) << "the next line waits for its group";
  FireTrigger(9);
  EXPECT_EQ(o.state, 1);
  Run(s);
  EXPECT_EQ(o.work0, 2);
  EXPECT_GT(RunToState(s, 3), 0);
  EXPECT_EQ(o.work0, 3);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_ZOVAK);
}

// Its group locks the input for the next line. With no line to follow (a
// partner without lines, all three said) nothing would lift that lock; a
// line the group cuts short is never run again and ends there.
TEST_F(TalkTest, PartnerSwitchLocksOnlyForALineToCome) {
  struct Case {
    const char* what;
    uint8_t param2;
    int32_t work0;
    bool midLine;
    int32_t lock;
  } cases[] = {
      {"after the first line", 0, 1, false, -1},
      {"a partner without lines", 1, 0, false, 0},
      {"after the third line", 0, 5, false, 0},
      {"in the middle of a line", 0, 0, true, 0},
  };
  DialogueMessages[217] = "~S1RWATCH YOUR STEP. THE FLOOR\nHERE IS NOT SAFE.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearObjectSlots();
    ResetDialogue();
    InputLockAll = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
    int32_t s = Make(291, 900, 300, 9, c.param2);
    ObjectSlots[s].work0 = c.work0;
    if (c.midLine) {
      for (int f = 0; f < 10; f++) {
        Run(s);
      }
      ASSERT_NE(DialogueBox.visible, 0);
      ASSERT_EQ(InputLockAll, -1);
    }
    FireTrigger(9);
    Run(s);
    EXPECT_EQ(ObjectSlots[s].state, 0);
    EXPECT_EQ(InputLockAll, c.lock);
    EXPECT_EQ(DialogueBox.visible, 0);
    for (int f = 0; f < 5; f++) {
      Run(s);
    }
    EXPECT_EQ(InputLockAll, c.lock) << "held, or nothing holds it";
  }
  InputLockAll = 0;
}

// A partner beyond the view's reach (past the scroll limit by more than the
// view may pass it): in the play loop's order, with the clamp for drawing and
// the frame end's restore, the view travels as far as it may go and the
// change of places ends there.
TEST_F(TalkTest, PartnerSwitchEndsAChangeWhereTheViewCanGoNoFurther) {
  int32_t s = Make(291, CameraLimits.maxX + 500, 300, 9, 0);
  const ObjectRecord& o = ObjectSlots[s];
  PlayerScreenX = 120;
  PlayerScreenY = 80;
  CameraX = 100;
  CameraY = 220;
  int frames = 0;
  auto frame = [&] {
    CameraAfterMotion();
    Run(s);
    UnclampCamera();
    frames++;
  };
  while (o.state != 3 && frames < 50) {
    frame();
  }
  ASSERT_EQ(o.state, 3);
  while (o.state != 0 && frames < 1000) {
    frame();
  }
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(PlayerFrozen, 0);
  EXPECT_EQ(PlayerBlock.Hidden, 0);
  EXPECT_EQ(CameraX, CameraLimits.maxX + CameraReachX() - 1);
  EXPECT_EQ(CameraY, 220);
}

TEST_F(TalkTest, AnnouncerWaitsForTheScrollLimitThenBlows) {
  PlayerBlockRecord kept = PlayerBlock;
  PlayerBlock.Health[CHAR_ZOVAK] = 20;
  PlayerBlock.InvincibleTimer = 0;
  PlayerBlock.ShieldType = SHIELD_NONE;
  PlayerBlock.PlayerState = 0;
  BlinkCounter = 0;
  TeleportActive = 0;
  CameraLimits = {0, 0, 1000, 400};
  int32_t s = Make(139, 1100, 100, 0, 255);
  int32_t stepped = Make(139, 0, 0, 254, 0);
  RGB saved[32];
  for (int i = 0; i < 32; i++) {
    saved[i] = SpriteRecords[1].palette[i];
  }
  SpriteRecords[1].palette[1] = RGB{30, 12, 3, 0};
  Touch(s);
  CameraX = 999;
  for (int f = 0; f < 5; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].state, 0) << "touching is not enough";
  CameraX = 1000;
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 1);
  EXPECT_GT(RunToState(s, 2), 0);
  for (int f = 0; f < 49; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].type, 139);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].type, 0);
  EXPECT_EQ(ObjectSlots[stepped].frame, 1) << "tag 254 fired";
  EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 20) << "a hit of no points";
  EXPECT_NE(BlinkCounter, 0);
  const RGB* pal = SpriteRecords[1].palette;
  EXPECT_EQ(pal[1].r, 15);
  EXPECT_EQ(pal[1].b, 15);
  EXPECT_EQ(pal[29].r, 255);
  EXPECT_EQ(pal[14].r, 176);
  EXPECT_EQ(pal[4].r + pal[4].g + pal[4].b, 0);
  for (int i = 0; i < 32; i++) {
    SpriteRecords[1].palette[i] = saved[i];
  }
  BlinkCounter = 0;
  PlayerBlock = kept;
}

TEST_F(TalkTest, WarningBlinksTenTimesAtItsScreenPoint) {
  int32_t s = Make(257, 500, 500, 0, 0);
  CameraX = 100;
  CameraY = 50;
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 0);
  Touch(s, false);
  Run(s);
  EXPECT_EQ(Played(), std::vector<int>{52});
  EXPECT_EQ(ObjectSlots[s].x, 191);
  EXPECT_EQ(ObjectSlots[s].y, 118);
  for (int f = 1; f < 5; f++) {
    Run(s);
  }
  Run(s);
  EXPECT_EQ(ObjectSlots[s].y, -64);
  for (int f = 6; f < 99; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].type, 257);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].type, 0);
}

TEST_F(TalkTest, RunnerSentByItsEventRunsOffToTheRight) {
  for (int32_t camera : {0, 100}) {
    SCOPED_TRACE(camera);
    ClearObjectSlots();
    Events.clear();
    ClockPaused = 0;
    CameraX = camera;
    int32_t watcher = Make(1, 0, 0, 2, 0);
    int32_t r = Make(166, camera + 100, 200, 0, 1);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[r];
    o.onScreen = 0;  // it leaves by its own x, not by the view
    std::vector<int32_t> drops, frames;
    int runs = 0;
    while (o.type == 166 && runs < 100) {
      int32_t y = o.y;
      Run(r);
      runs++;
      if (o.type == 166) {
        EXPECT_EQ(o.x, camera + 100 + 5 * runs);
        drops.push_back(o.y - y);
        frames.push_back(o.frame);
      }
    }
    EXPECT_EQ(runs, 36) << "gone once x - 80 reaches the view's x + 200";
    EXPECT_EQ(ClockPaused, -1);
    EXPECT_EQ(ObjectSlots[watcher].state, 1) << "its event fired once";
    EXPECT_EQ(Events, (std::vector<SoundEvent>{{'v', 2}, {'v', 34}}));
    ASSERT_GE(drops.size(), 22u);
    EXPECT_EQ(
        std::vector<int32_t>(drops.begin(), drops.begin() + 22),
        (std::vector<int32_t>{-5, -4, -4, -3, -3, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}));
    std::vector<int32_t> want(15, 0);
    want.resize(35, 1);
    EXPECT_EQ(frames, want);
  }
  ClockPaused = 0;
  CameraX = 0;
}

TEST_F(TalkTest, RunnerWaitsThenFallsAndGoesWhenOutOfView) {
  struct Case {
    int unseenAt;
  } cases[] = {{5}, {45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unseenAt);
    ClearObjectSlots();
    Events.clear();
    int32_t r = Make(166, 300, 100, 0, 0);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[r];
    std::vector<int32_t> frames;
    int runs = 0;
    for (int f = 1; f <= 60 && o.type == 166; f++) {
      o.onScreen = f < c.unseenAt ? -1 : 0;
      Run(r);
      runs = f;
      if (o.type != 166) {
        break;
      }
      frames.push_back(o.frame);
      if (f == 30) {
        EXPECT_EQ(o.x, 300) << "still waiting";
        EXPECT_EQ(o.y, 100);
        EXPECT_TRUE(Events.empty());
      }
      if (f == 31) {
        EXPECT_EQ(Events, (std::vector<SoundEvent>{{'v', 34}}));
      }
      if (f == 40) {
        EXPECT_EQ(o.x, 310);
        EXPECT_EQ(o.y, 125);  // 0, 1, 1, 2, 2, 3, 3, 4, 4, 5
      }
      if (f == 41) {
        EXPECT_EQ(o.y, 130);
      }
    }
    EXPECT_EQ(runs, c.unseenAt) << "gone on its first frame out of view";
    std::vector<int32_t> want(15, 0);
    want.resize(30, 1);
    want.resize(c.unseenAt - 1, 2);
    EXPECT_EQ(frames, want);
    EXPECT_EQ(Events.size(), c.unseenAt > 31 ? 1u : 0u);
  }
}

// Met as play meets it: the player walks up to the sign from its right and
// presses ItemUse; it stops him, turns to him and talks until the line ends.
TEST_F(TalkTest, SignMetInPlay) {
  SizeFromTable(295);
  StandPlayerAt(1000, 600);
  RunFrame();
  int32_t s = Make(295, 964, 540, 0, 0);
  SetUpAll();
  RunFrame();
  PlayerSpeedX = -7;
  SetScriptedKey(KeyItemUse, true);
  RunFrame();
  const ObjectRecord& o = ObjectSlots[s];
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(o.work0, 1) << "turned to the player on its right";
  int frames = 0;
  while (o.state != 2 && frames < 20) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(o.state, 2);
  RunFrame();
  EXPECT_EQ(InputLockAll, 0);
  StandPlayerAt(1200, 600);  // walks off
  RunFrame();
  RunFrame();
  EXPECT_EQ(o.state, 0);
}

}  // namespace
