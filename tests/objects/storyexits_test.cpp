// Story objects that end levels: the cinematic trigger, the landing capsule
// and its switch group, and the storm.
#include "objects/storyexits.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <array>

#include "level/camera.h"
#include "level/hud.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

// Fixture for the story-exit objects. It saves the level table and message 0 and restores them
// afterwards, because the capsule test overwrites table entries. Between tests it clears every
// camera, look, results, companion and leave-level global the objects write.
class StoryExitTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    DemoPlayback = 1;  // keeps the songs out of the way
    // The copy is taken before any test edits LevelTable, so TearDown can put back entries 60 to
    // 64, which the capsule test overwrites.
    memcpy(savedTable_, ProgressRecord.LevelTable, sizeof savedTable_);
    savedMessage_ = DialogueMessages[0];
    // Message 0 is emptied, and ResetDialogue runs after it, so that any line these objects start
    // ends at once instead of holding frames.
    DialogueMessages[0] = "";
    ResetDialogue();
    CameraX = 0;
    CameraY = 200;
    PlayerSpeedX = PlayerSpeedY = 0;
    LookOffset = 0;
    LookMode = 0;
    // A baseline of 3 lets each test tell a hand-over apart: it becomes 4 for the cinematic and
    // storm exits and 11 for a capsule leading to another level.
    OS_command = 3;
    ResultsKind = RESULTS_NONE;
    CompanionPaletteSlot = 0;
    // Row 10 is laid across 40 columns. That gives the capsule a floor to land on wherever its x
    // puts it.
    for (int c = 0; c < 40; c++) {
      SetTileAtCell(10, c, 1);  // floor at y 320
    }
  }
  void TearDown() override {
    memcpy(ProgressRecord.LevelTable, savedTable_, sizeof savedTable_);
    DialogueMessages[0] = savedMessage_;
    ResetDialogue();
    DemoPlayback = 0;
    ResultsKind = RESULTS_NONE;
    CompanionPaletteSlot = 0;
    CameraX = CameraY = 0;
    LookOffset = 0;
    LookMode = 0;
    OS_command = 0;
    // Hand-over tests leave this at -1, and nothing else here clears it.
    LeaveLevelFlag = 0;
    FamilyTest::TearDown();
  }

 private:
  LevelEntry savedTable_[kLevelTableSize];
  const char* savedMessage_ = nullptr;
};

// The player's level x is PlayerScreenX plus CameraX. At 150 + 200 = 350 the player is left of the
// trigger's x of 400. At 150 + 260 = 410 the trigger stops and locks him, but it hands over only
// once he is not moving vertically and LookOffset is back to 0.
TEST_F(StoryExitTest, CinematicTriggerWaitsForTheGroundAndTheView) {
  // The arguments are type, x, y, param1 and param2. Param2 1 is what makes the trigger remove
  // itself after the hand-over.
  int32_t s = Make(138, 400, 100, 0, 1);
  PlayerScreenX = 150;
  CameraX = 200;
  Run(s);
  EXPECT_EQ(InputLockAll, 0) << "left of it";
  CameraX = 260;
  PlayerSpeedX = 9;
  PlayerSpeedY = -4;
  LookOffset = 20;
  Run(s);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(LookMode, 3);
  EXPECT_EQ(LeaveLevelFlag, 0) << "airborne and looking";
  PlayerSpeedY = 0;
  Run(s);
  EXPECT_EQ(LeaveLevelFlag, 0) << "still looking";
  LookOffset = 0;
  Run(s);
  EXPECT_EQ(LeaveLevelFlag, -1);
  EXPECT_EQ(OS_command, 4);
  EXPECT_EQ(ObjectSlots[s].type, 0) << "param2 1 removes it";
}

// Reached in the air, he is knocked back left of it before he lands (a hit):
// it holds him no longer, so his keys come back; walking in again he is held
// and handed over once on the ground.
TEST_F(StoryExitTest, CinematicTriggerLetsGoOfAPlayerKnockedOutOfIt) {
  // 252 + 150 = 402 passes the trigger's x of 400. 249 + 150 = 399 is back left of it, so the lock
  // must drop. 256 + 150 = 406 with no vertical speed hands over.
  int32_t s = Make(138, 400, 100, 0, 0);
  PlayerScreenX = 150;
  CameraX = 252;
  PlayerSpeedY = -4;
  Run(s);
  ASSERT_EQ(InputLockAll, -1);
  CameraX = 249;  // knocked back three pixels
  Run(s);
  EXPECT_EQ(InputLockAll, 0) << "locked, left of it, with nothing to lift the lock";
  Run(s);
  EXPECT_EQ(InputLockAll, 0);
  CameraX = 256;
  PlayerSpeedY = 0;
  Run(s);
  EXPECT_EQ(LeaveLevelFlag, -1);
  EXPECT_EQ(OS_command, 4);
}

// Ten param2 values are driven through the same landing. Each case checks the results panel's kind
// and tallies, the group 31 relay, the map key, the story node, the voice and the level it leads
// to. Each case also checks that it waits for the panel to close before leaving.
TEST_F(StoryExitTest, CapsuleLandsShowsItsResultsAndLeavesOnlyAfterThePanel) {
  ProgressRecord.LevelTable[60] = {8, 3, 0};
  ProgressRecord.LevelTable[61] = {14, 4, 0};
  ProgressRecord.LevelTable[62] = {9, 0, 0};
  ProgressRecord.LevelTable[63] = {12, 5, 0};
  ProgressRecord.LevelTable[64] = {21, 7, 0};
  LevelParams[0] = 12;
  LevelParams[1] = 5;
  LevelParams[2] = 21;
  LevelParams[3] = 7;
  struct Case {
    uint8_t param2;
    uint8_t kind;
    std::array<uint8_t, 3> items;  // the tallies: 4 the health bonus, 5 the rings'
    std::array<int32_t, 3> values;
    bool fires, key, story;
    int32_t nextMap;  // -1: stays
    bool voice;       // voice 77 as it lands
  } cases[] = {
      // 1800: 18 health at 100 a point; 700: 7 rings at 100.
      {0, 3, {4, 0, 0}, {1800, 0, 0}, false, false, false, -1, false},
      {1, 2, {3, 4, 0}, {5000, 1800, 0}, true, false, false, -1, false},
      {2, 0, {0, 0, 0}, {0, 0, 0}, false, false, false, -1, false},
      {3, 3, {3, 4, 0}, {7000, 1800, 0}, false, false, false, 803, false},
      {4, 2, {3, 4, 0}, {7000, 1800, 0}, false, true, false, -1, true},
      {5, 3, {3, 4, 0}, {15000, 1800, 0}, false, false, true, 1404, true},
      {6, 3, {3, 4, 0}, {10000, 1800, 0}, false, false, true, 900, true},
      {253, 2, {4, 5, 0}, {1800, 700, 0}, false, true, false, 1205, true},
      {254, 2, {4, 5, 0}, {1800, 700, 0}, false, true, false, 1205, false},
      {255, 1, {6, 4, 5}, {10000, 1800, 700}, false, true, false, 2107, false},
  };
  // Counts the recorded sound events of one kind and id, so every case can check each sound fired
  // exactly once.
  auto count = [](char kind, int id) {
    return std::count(Events.begin(), Events.end(), SoundEvent{kind, id});
  };
  uint16_t rings = PlayerBlock.RingsCollected;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.param2));
    // A type 12 object takes slot 0 first, so the companion lands in a non-zero slot. That keeps a
    // cleared CompanionPaletteSlot distinguishable from one that was never set.
    ClearObjectSlots();
    Make(12, 0, 0, 0, 0);
    int32_t companion = Make(255, 0, 0, 0, 0);
    // The relay listens on group 31. Its state reaching 1 is the proof that the capsule fired that
    // group.
    int32_t relay = Make(1, 0, 0, 31, 0);
    int32_t s = Make(148, 0, 0, 30, c.param2);
    CompanionPaletteSlot = companion;
    // These are the inputs the tallies are computed from. Both characters have 18 health, giving
    // the 1800 bonus, and 7 rings give 700.
    PlayerBlock.Health[CHAR_ZOVAK] = PlayerBlock.Health[CHAR_LIRAE] = 18;
    PlayerBlock.RingsCollected = 7;
    MapMarker.pendingKey = 0;
    MapMarker.character = 1;
    ProgressRecord.NodeStates[2] = 0;
    ProgressRecord.CurrentLevelIndex = 7;
    LeaveLevelFlag = 0;
    OS_command = 3;
    InputLockAll = 0;
    Events.clear();
    // Every non-zero param2 must sit in state 0 through 30 frames until group 30 fires. Param2 0
    // starts by itself and skips this block.
    if (c.param2 != 0) {
      for (int f = 0; f < 30; f++) {
        Run(s);
      }
      EXPECT_EQ(ObjectSlots[s].state, 0) << "waits for its group";
      FireTrigger(30);
    }
    int frames = 0;
    // The loop stops at state 254 or above, the landed states. It is capped at 1000 frames so a
    // capsule that never lands fails instead of hanging.
    while (ObjectSlots[s].state < 254 && frames < 1000) {
      Run(s);
      frames++;
    }
    const ObjectRecord& o = ObjectSlots[s];
    // 25 frames before it comes in, 31 down to the floor at 4 a frame, and
    // 101 until its landing frame has shown 25 times; param2 0 starts a
    // frame later, by itself.
    EXPECT_EQ(frames, (c.param2 == 0 ? 1 : 0) + 25 + 31 + 101);
    EXPECT_EQ(o.x, 112);
    // The capsule falls at 4 a frame, so its bottom (y + 95) may pass the floor at 320 by up to 3
    // pixels. That is why the check is a range from 320 to 323.
    EXPECT_GE(o.y + 95, 320);
    EXPECT_LT(o.y + 95, 324);
    // Landing removes the companion object and clears the palette slot that pointed at it.
    EXPECT_EQ(ObjectSlots[companion].type, 0);
    EXPECT_EQ(CompanionPaletteSlot, 0);
    EXPECT_EQ(ResultsKind, c.kind);
    // Kind 0 shows no panel, so the tallies are not checked.
    if (c.kind != 0) {
      for (int i = 0; i < 3; i++) {
        EXPECT_EQ(ResultsItems[i], c.items[i]) << i;
        EXPECT_EQ(ResultsValues[i], c.values[i]) << i;
      }
    }
    EXPECT_EQ(ObjectSlots[relay].state, c.fires ? 1 : 0);
    EXPECT_EQ(MapMarker.pendingKey, c.key ? 30 : 0);
    EXPECT_EQ(ProgressRecord.NodeStates[2], c.story ? 3 : 0);
    EXPECT_EQ(count('p', 73), 1) << "coming in";
    EXPECT_EQ(count('p', 32), 1) << "touching down";
    EXPECT_EQ(count('v', 77), c.voice ? 1 : 0);
    // Twenty more frames with ResultsKind still set must neither leave the level nor change
    // OS_command.
    for (int f = 0; f < 20; f++) {
      Run(s);
    }
    EXPECT_EQ(LeaveLevelFlag, 0) << "the panel is still up";
    EXPECT_EQ(OS_command, 3);
    // Clearing ResultsKind is how the panel closing is modelled. The capsule acts on the very next
    // frame.
    ResultsKind = RESULTS_NONE;
    Run(s);
    // Param2 2 needs one extra frame to reach state 255, where its line releases the input lock.
    if (c.param2 == 2) {
      Run(s);
      EXPECT_EQ(o.state, 255);
      EXPECT_EQ(InputLockAll, 0) << "its line gives the input back";
    }
    if (c.nextMap < 0) {
      EXPECT_EQ(LeaveLevelFlag, 0);
      EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 7);
    } else {
      EXPECT_EQ(LeaveLevelFlag, -1);
      EXPECT_EQ(OS_command, 11);
      // FindLevel must find the case's map. CurrentLevelIndex is then expected to equal that same
      // index.
      EXPECT_NE(FindLevel(c.nextMap), 0);
      EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(c.nextMap));
      // Only param2 6 resets the map marker's character to 0. Every other leaving case keeps 1.
      EXPECT_EQ(MapMarker.character, c.param2 == 6 ? 0 : 1);
    }
  }
  PlayerBlock.RingsCollected = rings;
}

// CompanionPaletteSlot points at an ordinary type 12 object rather than the type 255 companion
// used above. By state 2, just past the 25-frame wait, the capsule has left that slot's object in
// place.
TEST_F(StoryExitTest, CapsuleLeavesAReusedCompanionSlotAlone) {
  Make(12, 0, 0, 0, 0);
  int32_t other = Make(12, 0, 0, 0, 0);
  int32_t s = Make(148, 0, 0, 0, 0);
  CompanionPaletteSlot = other;
  for (int f = 0; f < 26; f++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].state, 2);
  EXPECT_EQ(ObjectSlots[other].type, 12);
}

// The storm, run without the play loop. Palette entry 5 is watched against WhitePalette to time
// the flashes. Touches are then faked to check the single knock-back, the halving bounce, and the
// piece of type 422 that hands over.
TEST_F(StoryExitTest, StormFlashesThenRushesBouncesOnceAndHandsOver) {
  int32_t s = Make(421, 1000, 200, 0, 0);
  // Each entry's red is i & 63, so entry 5 reads 5. The check after the flashes uses this to
  // confirm the palette went back.
  PALETTE before;
  for (int i = 0; i < 256; i++) {
    before[i] = RGB{static_cast<unsigned char>(i & 63), 1, 2, 0};
  }
  InstallPalette(before);
  // With no touch, the first run only sets up: the view goes to 1000 - 320 = 680 and input locks.
  Touch(s, false);
  Run(s);
  EXPECT_EQ(CameraX, 680);
  EXPECT_EQ(InputLockAll, -1);
  std::vector<int> white, back;
  for (int f = 0; f <= 105; f++) {
    bool wasWhite = InstalledPalette[5].r == WhitePalette[5].r && InstalledPalette[5].g == WhitePalette[5].g;
    Run(s);
    bool isWhite = InstalledPalette[5].r == WhitePalette[5].r && InstalledPalette[5].g == WhitePalette[5].g;
    if (isWhite && !wasWhite) {
      white.push_back(f);
    } else if (!isWhite && wasWhite) {
      back.push_back(f);
    }
  }
  // Three flashes of 5 frames each, starting 50 frames apart: white at frames 0, 50 and 100, and
  // normal again at 5, 55 and 105.
  EXPECT_EQ(white, (std::vector<int>{0, 50, 100}));
  EXPECT_EQ(back, (std::vector<int>{5, 55, 105}));
  EXPECT_EQ(InstalledPalette[5].r, 5);
  // The storm waits 125 frames after the flashes before it reaches state 3, the rush.
  for (int f = 0; f < 125; f++) {
    Run(s);
  }
  ObjectRecord& o = ObjectSlots[s];
  EXPECT_EQ(o.state, 3);
  Run(s);
  // One rushing frame moves it from 1000 to 990, which is 10 a frame to the left.
  EXPECT_EQ(o.x, 990);
  Touch(s);
  Run(s);
  EXPECT_EQ(PlayerSpeedX, -25);
  EXPECT_EQ(o.work0, 15);
  std::vector<int32_t> speeds;
  // After the touch the speed halves with integer division and each value holds for two frames,
  // giving 15, 7, 7, 3, 3, 1. The loop is capped at 20 frames in case the state never leaves 3.
  while (o.state == 3 && speeds.size() < 20) {
    PlayerSpeedX = 0;
    Run(s);
    speeds.push_back(o.work0);
    EXPECT_EQ(PlayerSpeedX, 0) << "only the first touch knocks back";
  }
  EXPECT_EQ(speeds, (std::vector<int32_t>{15, 7, 7, 3, 3, 1}));
  EXPECT_EQ(o.state, 4);
  for (int f = 0; f < 75 + 250; f++) {
    Run(s);
  }
  EXPECT_EQ(o.state, 6);
  int32_t first = -1;
  // Because the loop keeps overwriting, it ends on the highest-index slot of type 422.
  for (int32_t k = 0; k < ObjectCount; k++) {
    if (ObjectSlots[k].type == 422) {
      first = k;
    }
  }
  ASSERT_GE(first, 0);
  EXPECT_EQ(ObjectSlots[first].param1, 254);
  int frames = 0;
  // Only the piece types 422 to 424 are run, and the storm itself is not. The cap of 200 frames
  // stops a walk that never hands over.
  while (LeaveLevelFlag == 0 && frames < 200) {
    for (int32_t k = 0; k < ObjectCount; k++) {
      if (ObjectSlots[k].type >= 422 && ObjectSlots[k].type <= 424) {
        Run(k);
      }
    }
    frames++;
  }
  EXPECT_EQ(frames, 1 + 1 + 48 + 1);  // set-up, delay, 96 px at 2 a frame, hand-over
  EXPECT_EQ(OS_command, 4);
  // The handing-over piece ends 96 pixels left of the storm's x + 24.
  EXPECT_EQ(ObjectSlots[first].x, o.x + 24 - 96);
}

// Its pieces' group (254) fired while they walk in: the first piece hands
// over there, once; after the hand-over the group only steps their frames.
TEST_F(StoryExitTest, StormPiecesStoppedByTheirGroupStillHandOver) {
  // Both pieces share group 254. Ten frames put the first piece in state 1, where it is walking
  // in.
  int32_t first = Make(422, 1000, 200, 254, 0);
  int32_t other = Make(423, 1000, 200, 254, 0);
  for (int f = 0; f < 10; f++) {
    Run(first);
    Run(other);
  }
  ASSERT_EQ(ObjectSlots[first].state, 1);
  ASSERT_EQ(LeaveLevelFlag, 0);
  FireTrigger(254);
  Run(first);
  Run(other);
  EXPECT_EQ(ObjectSlots[first].state, 3);
  EXPECT_EQ(LeaveLevelFlag, -1) << "no hand-over: the storm's lock holds for ever";
  EXPECT_EQ(OS_command, 4);
  // The flags are reset so that a second hand-over from the second firing would show.
  LeaveLevelFlag = 0;
  OS_command = 3;
  FireTrigger(254);
  Run(first);
  Run(other);
  EXPECT_EQ(ObjectSlots[first].state, 4);
  EXPECT_EQ(LeaveLevelFlag, 0) << "handed over twice";
}

// A capsule's group 30 firing starts the level's music, ends invincibility, and for param2 254 and
// 255 sets PaletteFxLock. The second firing checks that all of this happens only once.
TEST_F(StoryExitTest, CapsuleGroupStartsTheLevelSongEndsInvincibilityOnceAndMayLockThePalette) {
  UseStandInSongs();
  // SetUp had set DemoPlayback to 1. It is cleared here so that CurrentMusic can change.
  DemoPlayback = 0;
  uint16_t level = ProgressRecord.CurrentLevelIndex;
  struct Case {
    uint8_t param2, levelMusic, song;
    bool lock;
  } cases[] = {
      {1, 24, 24, false},         {4, 45, 45, false},           {253, 24, 24, false},
      {254, MUSIC_KEEP, 7, true}, {255, MUSIC_NONE, 255, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.param2));
    ClearObjectSlots();
    ProgressRecord.CurrentLevelIndex = 9;
    // The capsule reads the song from the current level's table entry. MUSIC_KEEP expects the
    // running song 7 to stay, and MUSIC_NONE expects 255.
    ProgressRecord.LevelTable[9].music = c.levelMusic;
    CurrentMusic = 7;  // the song the level started with
    PlayerBlock.InvincibleTimer = 300;
    PaletteFxLock = 0;
    int32_t s = Make(148, 500, 100, 30, c.param2);
    SetUpAll();
    for (int f = 0; f < 10; f++) {
      Run(s);
    }
    EXPECT_EQ(ObjectSlots[s].state, 0);
    EXPECT_EQ(CurrentMusic, 7);
    EXPECT_EQ(PlayerBlock.InvincibleTimer, 300);
    // No Run follows the firing: the state, the song and the timer are expected to change during
    // FireTrigger itself.
    FireTrigger(30);
    EXPECT_EQ(ObjectSlots[s].state, 1);
    EXPECT_EQ(CurrentMusic, c.song);
    EXPECT_EQ(PlayerBlock.InvincibleTimer, 0);
    EXPECT_EQ(PaletteFxLock, c.lock ? -1 : 0);
    // Once started, its group does nothing more.
    CurrentMusic = 7;
    PlayerBlock.InvincibleTimer = 300;
    PaletteFxLock = 0;
    FireTrigger(30);
    EXPECT_EQ(ObjectSlots[s].state, 1);
    EXPECT_EQ(CurrentMusic, 7);
    EXPECT_EQ(PlayerBlock.InvincibleTimer, 300);
    EXPECT_EQ(PaletteFxLock, 0);
  }
  DropStandInSongs();
  PlayerBlock.InvincibleTimer = 0;
  PaletteFxLock = 0;
  ProgressRecord.CurrentLevelIndex = level;
}

// Met as play meets it: the storm puts the view 320 left of itself, and
// after its flashes and its wait rushes left at 10 a frame until it reaches
// the player, whom it knocks back at 25 with a hit of no points, once.
TEST_F(StoryExitTest, StormRushesIntoThePlayerInPlay) {
  // PlayerBlock is copied whole so that the health, shield and character changes can be undone at
  // the end.
  PlayerBlockRecord kept = PlayerBlock;
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.Health[0] = 60;
  PlayerBlock.InvincibleTimer = 0;
  // With no invincibility and no shield the touch registers as a hit. The test detects it through
  // BlinkCounter while health stays at 60.
  PlayerBlock.ShieldType = SHIELD_NONE;
  BlinkCounter = 0;
  SizeFromTable(421);
  StandPlayerAt(900, 600);
  RunFrame();
  int32_t s = Make(421, 1000, 510, 0, 0);
  const ObjectRecord& o = ObjectSlots[s];
  RunFrame();
  EXPECT_EQ(CameraX, 1000 - 320);
  int frames = 0;
  while (PlayerSpeedX != -25 && frames < 400) {
    PlayerSpeedX = 0;
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 106 + 125 + 16 + 1) << "flashes, the wait, the rush, the touch";
  EXPECT_EQ(PlayerBlock.Health[0], 60);
  EXPECT_NE(BlinkCounter, 0) << "hit";
  PlayerSpeedX = 0;
  for (int f = 0; f < 10; f++) {
    RunFrame();
    EXPECT_EQ(PlayerSpeedX, 0) << "once";
  }
  // Seventeen frames at 10 a frame would reach 830. Being right of that shows the storm moved back
  // after the touch.
  EXPECT_GT(o.x, 1000 - 17 * 10) << "bounced back";
  BlinkCounter = 0;
  InputLockAll = 0;
  PlayerBlock = kept;
}

// A player standing lower than the storm's line: it rushes past over his
// head and out of the view. It stops there and hands over as after a bounce; the
// locked player is not left waiting for a touch that never comes.
TEST_F(StoryExitTest, StormThatMissesThePlayerStillHandsOver) {
  // The piece types are sized too, because this run goes on through the hand-over inside the play
  // loop.
  SizeFromTable(421);
  for (int32_t k : {422, 423, 424}) {
    SizeFromTable(static_cast<uint16_t>(k));
  }
  StandPlayerAt(900, 600);
  RunFrame();
  // Subtracting the storm's height and another 40 from 600 puts its bottom edge 40 pixels above
  // the player's y of 600, so its line passes over him.
  int32_t s = Make(421, 1000, 600 - SpriteRecords[421].h - 40, 0, 0);
  const ObjectRecord& o = ObjectSlots[s];
  int frames = 0;
  while (LeaveLevelFlag == 0 && frames < 1000) {
    RunFrame();
    EXPECT_EQ(o.touching, 0);
    frames++;
  }
  EXPECT_EQ(LeaveLevelFlag, -1) << "the storm rushed on for ever: " << o.x;
  EXPECT_EQ(OS_command, 4);
  // The storm must halt before it ends up right of the view's left edge.
  EXPECT_LT(o.x, CameraX) << "it stopped out of the view";
  InputLockAll = 0;
}

}  // namespace
