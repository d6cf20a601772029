// Scene actors with palette and camera effects: the flyer's flicker, the
// lighting sequence, the one-time encounter, the lander's curve, the machine
// and the death animation that holds the camera.
#include "objects/sceneeffects.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <vector>

#include "level/levelpalette.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// Trigger group the scripted actors below wait on; FireTrigger(kGroup) releases any of them made
// with it.
constexpr uint8_t kGroup = 5;

// Compares only the three colour channels, so RGB's fourth byte plays no part in any palette
// check.
bool Same(RGB a, int r, int g, int b) {
  return a.r == r && a.g == g && a.b == b;
}

// Saves the installed palette before each test and reinstalls it after. It zeroes the cues,
// camera, overlay and palette-effect lock on both sides, so one test's palette effect or cue
// cannot leak into the next. TearDown also clears Debug0 and Debug1, which the lighting test
// reads.
class SceneEffectTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Copied before any actor has installed colours, so TearDown can put back the palette as it
    // was.
    memcpy(savedPalette_, InstalledPalette, sizeof savedPalette_);
    ScriptCue = ScriptCue2 = ScriptCue3 = 0;
    CameraX = CameraY = 0;
    OverlayX = OverlayY = 0;
    PaletteFxLock = 0;
  }
  void TearDown() override {
    InstallPalette(savedPalette_);
    ScriptCue = ScriptCue2 = ScriptCue3 = 0;
    CameraX = CameraY = 0;
    OverlayX = OverlayY = 0;
    PaletteFxLock = 0;
    Debug0 = Debug1 = 0;
    FamilyTest::TearDown();
  }

 private:
  PALETTE savedPalette_;
};

// The game's generator, stepped alongside to know each draw.
struct Replica {
  // Seeded from RandState straight after Srand. It stays in step with the game only if each
  // flicker frame draws exactly once.
  uint64_t state;
  // Linear congruential step on 64 bits, wrapping on overflow. The result is taken from bit 21 up
  // and masked to 31 bits, so it is never negative.
  int32_t Next() {
    state = state * 0x5851F42D4C957F2Dull + 1;
    return static_cast<int32_t>((state >> 21) & 0x7FFFFFFF);
  }
};

TEST_F(SceneEffectTest, TheFlyerFlickersFromItsOwnColoursAndLeavesPastTheView) {
  RGB* own = SpriteRecords[113].palette;
  // The samples sit around the clamp limits (0, 12, 62, 63), so both clamping branches of the
  // flicker get exercised.
  const int samples[] = {0, 5, 11, 12, 30, 51, 52, 62, 63};
  for (int i = 80; i <= 96; i++) {
    // Each channel picks a sample at a different offset mod 9. For example, entry 81 gets r
    // samples[0]=0, g samples[3]=12 and b samples[6]=51.
    own[i] = RGB{static_cast<unsigned char>(samples[i % 9]), static_cast<unsigned char>(samples[(i + 3) % 9]),
                 static_cast<unsigned char>(samples[(i + 6) % 9]), 0};
  }
  Srand(1234);
  Replica replica{RandState};
  CameraX = 40;
  int32_t s = Make(113, 40, 50, 0, 0);
  // The first run installs the sprite's own colours into entries 80..96 unchanged and plays sound
  // 116.
  Run(s);
  for (int i = 80; i <= 96; i++) {
    EXPECT_TRUE(Same(InstalledPalette[i], own[i].r, own[i].g, own[i].b)) << i;
  }
  EXPECT_EQ(Played(), std::vector<int>{116});
  int flickers = 0;
  int runs = 0;
  bool sawBothWays[2] = {false, false};
  // Capped at 400 runs, so a flyer that never leaves fails the test instead of hanging it.
  while (ObjectSlots[s].type == 113 && runs < 400) {
    uint64_t before = RandState;
    Run(s);
    runs++;
    // A frame that draws nothing leaves RandState as it was. Only drawing frames count as
    // flickers, and only those are replayed through the replica.
    if (RandState == before) {
      continue;
    }
    flickers++;
    // The draw mod 24 lies in 0..23, so the offset lies in -11..12. For example, a draw of 30
    // gives 12 - 6 = 6.
    int32_t d = 12 - replica.Next() % 24;
    sawBothWays[d > 0] = true;
    for (int i = 80; i <= 95; i++) {
      const unsigned char c[] = {own[i].r, own[i].g, own[i].b};
      const unsigned char got[] = {InstalledPalette[i].r, InstalledPalette[i].g, InstalledPalette[i].b};
      for (int k = 0; k < 3; k++) {
        // A negative offset subtracts and floors at 0 once -d reaches the channel value. A
        // positive one adds and caps at 63 once the sum passes 62. For example, c 5, d -11 gives
        // 0; c 52, d 12 gives 63; c 30, d 6 gives 36.
        int want = d < 0 ? (-d < c[k] ? c[k] + d : 0) : (c[k] + d > 62 ? 63 : c[k] + d);
        ASSERT_EQ(got[k], want) << "entry " << i << " after flicker " << flickers << " (d " << d << ")";
      }
    }
  }
  EXPECT_TRUE(sawBothWays[0] && sawBothWays[1]);
  // 46 steps of 7 every third frame take it past 320 pixels into the view.
  EXPECT_EQ(runs, 138);
  // Only 27 of the 138 runs drew a number and flickered.
  EXPECT_EQ(flickers, 27);
  EXPECT_EQ(ObjectSlots[s].type, 0);
  // On leaving, the cue is set to -1, the slot is freed and sound 21 follows the opening 116.
  EXPECT_EQ(ScriptCue, -1);
  EXPECT_EQ(Played(), (std::vector<int>{116, 21}));
}

TEST_F(SceneEffectTest, TheLightsRampUpThenLightOneEntryAtATime) {
  struct Case {
    uint8_t param2;
    bool fired;
    int cueRun;  // the state-3 run that raises the cue
    int firstGreen;
    std::vector<int> sounds;
  } cases[] = {{0, true, 321, 0, {53}}, {255, false, 56, 53, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.param2));
    // Each case starts from empty slots, no recorded sounds and a zero cue, so the second case
    // cannot see the first one's actor.
    ClearObjectSlots();
    Events.clear();
    ScriptCue = 0;
    int32_t s = Make(285, 100, 100, kGroup, c.param2);
    // The actor acts only while in view, so onScreen is forced to -1 before every run until the
    // last step tests it off screen.
    ObjectSlots[s].onScreen = -1;
    Run(s);
    EXPECT_EQ(PaletteFxLock, -1);
    if (c.fired) {
      EXPECT_EQ(ObjectSlots[s].state, 0) << "waits for its group";
      FireTrigger(kGroup);
      Run(s);
    }
    EXPECT_EQ(ObjectSlots[s].state, 2);
    EXPECT_EQ(Played(), c.sounds);
    // These 25 in-view runs carry it from state 2 into state 3.
    for (int k = 0; k < 25; k++) {
      ObjectSlots[s].onScreen = -1;
      Run(s);
    }
    ASSERT_EQ(ObjectSlots[s].state, 3);
    int cueRun = -1;
    // Finds the first state-3 run that raises ScriptCue, capped at 400 runs.
    for (int r = 1; r <= 400 && cueRun < 0; r++) {
      ObjectSlots[s].onScreen = -1;
      Run(s);
      if (r == 1) {
        // Turned once: the first entry went to the end; greens 2k + ramp.
        const int order[] = {99, 100, 101, 102, 98};
        for (int k = 0; k < 5; k++) {
          EXPECT_EQ(LightRing[k], order[k]);
          // For example, with param2 255 entry 98, last in the ring at k 4, has green 8 + 53 = 61.
          EXPECT_TRUE(Same(InstalledPalette[order[k]], 0, 2 * k + c.firstGreen, 0)) << order[k];
        }
        EXPECT_EQ(Debug1, 99);
      }
      if (ScriptCue != 0) {
        cueRun = r;
      }
    }
    EXPECT_EQ(cueRun, c.cueRun);
    EXPECT_EQ(Debug0, 53);
    // Entries 103..110 form a straight ramp: red 4e - 380 and green 2e - 182. Entry 103 gives (32,
    // 24, 0) and entry 110 gives (60, 38, 0), matching the two checks below.
    for (int e = 103; e <= 110; e++) {
      EXPECT_TRUE(Same(InstalledPalette[e], 4 * e - 380, 2 * e - 182, 0)) << e;
    }
    EXPECT_TRUE(Same(InstalledPalette[103], 32, 24, 0));
    EXPECT_TRUE(Same(InstalledPalette[110], 60, 38, 0));
    // Clearing the cue and running once more shows the actor writes -1 again on each later in-view
    // frame.
    ScriptCue = 0;
    ObjectSlots[s].onScreen = -1;
    Run(s);
    EXPECT_EQ(ScriptCue, -1) << "held every frame";
    // Off screen: the param2-255 one goes, the other stays.
    ObjectSlots[s].onScreen = 0;
    Run(s);
    EXPECT_EQ(ObjectSlots[s].type == 0, c.param2 == 255);
  }
}

class EncounterTest : public SceneEffectTest {
 protected:
  void SetUp() override {
    SceneEffectTest::SetUp();
    UseStandInSongs();
    savedLine_ = DialogueMessages[181];
    DialogueMessages[181] = "";
    ResetDialogue();
    memcpy(savedBase_, LevelBasePalette, sizeof savedBase_);
  }
  void TearDown() override {
    DialogueMessages[181] = savedLine_;
    ResetDialogue();
    memcpy(LevelBasePalette, savedBase_, sizeof savedBase_);
    DropStandInSongs();
    SceneEffectTest::TearDown();
  }

 private:
  const char* savedLine_ = nullptr;
  PALETTE savedBase_;
};

TEST_F(EncounterTest, TheEncounterPlaysOnceAGameAndItsEndOnEveryVisit) {
  // Sprite colours (1,2,3) and base colours (10,20,30) differ, so the checks can tell which set is
  // installed: the sprite's during the encounter, the base ones after it.
  for (int i = 80; i <= 144; i++) {
    SpriteRecords[190].palette[i] = RGB{1, 2, 3, 0};
    LevelBasePalette[i] = RGB{10, 20, 30, 0};
  }
  // The first encounter adds 0x20 to this byte, giving 0x21. With that bit set, the next visit
  // ends on its first frame.
  ProgressRecord.StoryBytes[0] = 0x01;
  CameraLimits.maxX = 100;
  PlayerHotX = 160;
  PlayerSpeedX = 25;
  int32_t s = Make(188, 50, 100, kGroup, 1);
  int32_t after = Make(167, 0, 0, 1, 0);  // waits on group 1
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 0) << "waits until it is on screen";
  ObjectSlots[s].onScreen = -1;
  Run(s);
  EXPECT_EQ(ProgressRecord.StoryBytes[0], 0x21);
  EXPECT_EQ(CurrentMusic, 6);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(PaletteFxLock, -1);
  EXPECT_EQ(PlayerSpeedX, 0);
  // On being seen it jumps to x 320, locks all input and palette effects, stops the player and
  // starts song 6.
  EXPECT_EQ(ObjectSlots[s].x, 320);
  EXPECT_TRUE(Same(InstalledPalette[80], 1, 2, 3));
  EXPECT_TRUE(Same(InstalledPalette[144], 1, 2, 3));
  int runs = 0;
  while (ObjectSlots[s].state == 1 && runs < 100) {
    Run(s);
    runs++;
  }
  // In 43 state-1 runs it moves from 320 to 191, 31 to the right of PlayerHotX 160.
  EXPECT_EQ(runs, 43);
  EXPECT_EQ(ObjectSlots[s].x, 191) << "stops within 32 pixels right of the hot spot";
  while (ObjectSlots[s].state == 2 && runs < 200) {
    Run(s);
    runs++;
  }
  int shots = 0;
  // Counts type-246 projectiles. Exactly one is expected, moving left and slightly down at (-10,
  // 1).
  for (const ProjectileSlot& p : ProjectileSlots) {
    if (p.type == 246) {
      shots++;
      EXPECT_EQ(p.vx, -10);
      EXPECT_EQ(p.vy, 1);
    }
  }
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(ObjectSlots[s].state, 3);
  // While it lives, the group-1 waiter stays in state 0 and input stays locked. Both are released
  // only as it goes.
  while (ObjectSlots[s].type == 188 && runs < 400) {
    Run(s);
    runs++;
    if (ObjectSlots[s].type == 188) {
      EXPECT_EQ(ObjectSlots[after].state, 0);
      EXPECT_EQ(InputLockAll, -1);
    }
  }
  EXPECT_EQ(ObjectSlots[s].type, 0);
  EXPECT_EQ(ObjectSlots[after].state, 1) << "group 1";
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(CurrentMusic, 58);
  EXPECT_TRUE(Same(InstalledPalette[80], 10, 20, 30));
  EXPECT_TRUE(Same(InstalledPalette[144], 10, 20, 30));

  // The next visit: gone on its first frame, the end played again.
  ClearObjectSlots();
  CurrentMusic = 0;
  InputLockAll = -1;
  InstallColour(100, RGB{1, 2, 3, 0});
  s = Make(188, 50, 100, kGroup, 1);
  after = Make(167, 0, 0, 1, 0);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].type, 0);
  EXPECT_EQ(ObjectSlots[after].state, 1);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(CurrentMusic, 58);
  EXPECT_TRUE(Same(InstalledPalette[100], 10, 20, 30));
  EXPECT_EQ(ProgressRecord.StoryBytes[0], 0x21);
}

// Its group fired in the last frames of the encounter moves it past its end:
// it ends there as at its end, and the input comes back.
TEST_F(EncounterTest, TheEncounterMovedOnPastItsEndByItsGroupStillEnds) {
  // Byte 0 lets the full encounter play; it is zeroed again at the end so the set bit does not
  // reach later tests.
  ProgressRecord.StoryBytes[0] = 0;
  CameraLimits.maxX = 100;
  PlayerHotX = 160;
  int32_t s = Make(188, 50, 100, kGroup, 1);
  ObjectSlots[s].onScreen = -1;
  int runs = 0;
  while (ObjectSlots[s].state != 4 && runs < 400) {
    Run(s);
    runs++;
  }
  ASSERT_EQ(ObjectSlots[s].state, 4);
  ASSERT_EQ(InputLockAll, -1);
  // Firing its own group in state 4 must still end it with input unlocked and song 58, as its
  // normal end does.
  FireTrigger(kGroup);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].type, 0) << "still there in state " << int(ObjectSlots[s].state);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(CurrentMusic, 58);
  ProgressRecord.StoryBytes[0] = 0;
}

TEST_F(EncounterTest, TheEntranceActorComesInWhenSeenAndDropsToItsMark) {
  CameraY = 10;
  // At x 500 it is out of view until onScreen is forced, so the first run leaves it untouched.
  int32_t s = Make(188, 500, 20, kGroup, 0);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].x, 500) << "waits until it is on screen";
  ObjectSlots[s].onScreen = -1;
  Run(s);
  EXPECT_EQ(CurrentMusic, 6);
  // Once seen it starts at -320 facing right, and 125 state-1 runs bring it to x 52.
  EXPECT_EQ(ObjectSlots[s].x, -320);
  EXPECT_EQ(ObjectSlots[s].work0, 1) << "faces right";
  int runs = 2;
  while (ObjectSlots[s].state == 1 && runs < 300) {
    Run(s);
    runs++;
  }
  EXPECT_EQ(runs, 2 + 125);
  EXPECT_EQ(ObjectSlots[s].x, 52);
  // Firing the group starts its drop. ScriptCue is raised 28 runs later, with y at CameraY + 64 =
  // 74.
  FireTrigger(kGroup);
  while (ScriptCue == 0 && runs < 300) {
    Run(s);
    runs++;
  }
  EXPECT_EQ(runs, 2 + 125 + 28);
  EXPECT_EQ(ObjectSlots[s].y, 74) << "64 below the view's top";
  EXPECT_EQ(ObjectSlots[s].state, 4);
  // work4 tracks runs & 3, so its part steps through 0..3, one step per run.
  EXPECT_EQ(ObjectSlots[s].work4, runs & 3) << "its part's frame cycles every run";
  // A further firing in state 4 moves it one pixel, from 52 to 53.
  FireTrigger(kGroup);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].x, 53);
}

TEST_F(SceneEffectTest, TheLanderSettlesOnTheGroundThenTurnsAwayOnACurve) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(10, c, 1);  // floor at y 320
  }
  // Dropped from y 0 above the floor row at y 320; state 0 is its fall.
  int32_t s = Make(430, 100, 0, kGroup, 0);
  int falls = 0;
  while (ObjectSlots[s].state == 0 && falls < 100) {
    Run(s);
    falls++;
  }
  EXPECT_EQ(falls, 41);
  EXPECT_EQ(ObjectSlots[s].y, 205) << "the first y whose probe at y + 116 is in the floor";
  EXPECT_EQ(ObjectSlots[s].frame, 1);
  // Landing sets frame 1 and raises ScriptCue 1. It then holds still until its group fires.
  EXPECT_EQ(ScriptCue, 1);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].y, 205) << "waits for its group";
  FireTrigger(kGroup);
  // Replays the curve in doubles. On run k the heading is 256 - 4k in 256ths of a turn, and each
  // step is 4 times its sin and cos, rounded. For example, k 1 gives 252, about 6.185 rad: sin is
  // about -0.098, so the x step is lround(-0.39) = 0; cos is about 0.995, so the y step is 4.
  int32_t x = 100, y = 205;
  for (int k = 1; k <= 16; k++) {
    Run(s);
    if (k == 1) {
      EXPECT_EQ(ObjectSlots[s].frame, 2);
      int debris = -1;
      for (int i = 0; i < kObjectSlotCount; i++) {
        if (ObjectSlots[i].type == 437) {
          debris = i;
        }
      }
      ASSERT_GE(debris, 0);
      // The debris appears at 32 right and 52 below the lander's resting point (100, 205).
      EXPECT_EQ(ObjectSlots[debris].x, 132);
      EXPECT_EQ(ObjectSlots[debris].y, 257);
    }
    double a = (256 - 4 * k) * 2 * M_PI / 256;
    x += static_cast<int32_t>(lround(4 * sin(a)));
    y += static_cast<int32_t>(lround(4 * cos(a)));
    EXPECT_EQ(ObjectSlots[s].x, x) << k;
    EXPECT_EQ(ObjectSlots[s].y, y) << k;
  }
  // Sixteen turns of 4 take the heading from 256 to 192. It then stops in state 3 and no longer
  // moves.
  EXPECT_EQ(ObjectSlots[s].angle, 192);
  EXPECT_EQ(ObjectSlots[s].state, 3);
  EXPECT_EQ(ObjectSlots[s].frame, 3);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].x, x) << "done";
}

TEST_F(SceneEffectTest, TheDebrisTumblesOffTheLeft) {
  int32_t s = Make(437, 100, 100, 0, 0);
  // The first run sets work0 to -5. The next 10 runs take x from 100 to -50, 15 a run, and the run
  // after that frees the slot.
  Run(s);
  EXPECT_EQ(ObjectSlots[s].work0, -5);
  for (int k = 0; k < 10; k++) {
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].x, -50);
  EXPECT_EQ(ObjectSlots[s].y, 95);
  EXPECT_EQ(ObjectSlots[s].angle, 96);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].type, 0);
}

TEST_F(SceneEffectTest, TheMachineBuildsRecoloursAndLeavesWithWhatItBuilt) {
  MakeSprite(186, 16, 16, 4, 40);  // loaded: the machine only sets its colours again
  CameraX = 100;
  CameraY = 50;
  int32_t s = Make(436, 300, 200, kGroup, 0);
  // Unfired, it moves to state 1. The first firing takes it to state 3 at frame 1, and the second
  // starts the build checked at fixed values of t.
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 1);
  FireTrigger(kGroup);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].frame, 1);
  EXPECT_EQ(ObjectSlots[s].state, 3);
  FireTrigger(kGroup);
  // Clearing Events leaves only the build's sounds: 91 on the first run and 133 later.
  Events.clear();
  RGB taken5{};
  int32_t built = -1;
  for (int t = 1; t <= 160; t++) {
    Run(s);
    const ObjectRecord& o = ObjectSlots[s];
    switch (t) {
      case 1:
        EXPECT_EQ(Played(), std::vector<int>{91});
        break;
      case 10:
        EXPECT_EQ(o.frame, 2);
        break;
      case 20:
        // The built object's slot is read from work0; it is type 186 at (282, 198).
        built = o.work0;
        ASSERT_GE(built, 0);
        EXPECT_EQ(ObjectSlots[built].type, 186);
        EXPECT_EQ(ObjectSlots[built].x, 282);
        EXPECT_EQ(ObjectSlots[built].y, 198);
        taken5 = InstalledPalette[5];
        InstallColour(5, RGB{63, 63, 63, 0});  // changed meanwhile: the machine puts back what it took
        break;
      case 40:
        EXPECT_EQ(o.frame, 4);
        EXPECT_EQ(OverlayX, 209);
        EXPECT_EQ(OverlayY, 6);
        break;
      case 60:
        EXPECT_TRUE(Same(InstalledPalette[2], 40, 28, 24));
        EXPECT_TRUE(Same(InstalledPalette[13], 63, 0, 16));
        EXPECT_TRUE(Same(InstalledPalette[29], 0, 63, 0));
        // Entry 5 is back to what was installed at run 20, not the white written after that.
        EXPECT_TRUE(Same(InstalledPalette[5], taken5.r, taken5.g, taken5.b));
        break;
      case 80:
        EXPECT_EQ(o.frame, 5);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(ObjectSlots[s].state, 5);
  EXPECT_EQ(ObjectSlots[s].frame, 6);
  EXPECT_EQ(ObjectSlots[s].angle, 192);
  EXPECT_EQ(OverlayX, 0);
  // After 160 runs the overlay is back at 0 and the camera has moved to -60.
  EXPECT_EQ(CameraX, -60);
  EXPECT_EQ(Played(), (std::vector<int>{91, 133}));

  ObjectSlots[s].onScreen = -1;
  Run(s);
  // In view it moves 7 left and carries the built object the same 7, from 282 to 275, setting
  // ScriptCue2.
  EXPECT_EQ(ObjectSlots[s].x, 293);
  EXPECT_EQ(ScriptCue2, 1);
  EXPECT_EQ(ObjectSlots[built].x, 275);
  EXPECT_EQ(ObjectSlots[built].y, 198);
  // Its slot taken by another object: that one is left where it is.
  FreeObject(built);
  int32_t other = Make(12, 7, 9, 0, 0);
  ASSERT_EQ(other, built);
  Run(s);
  EXPECT_EQ(ObjectSlots[other].x, 7);
  EXPECT_EQ(ObjectSlots[other].y, 9);
  EXPECT_EQ(ObjectSlots[s].state, 5);
  ObjectSlots[s].onScreen = 0;
  Run(s);
  EXPECT_EQ(ObjectSlots[s].state, 6);
}

TEST_F(SceneEffectTest, TheDeathAnimationHoldsTheCameraFor28Frames) {
  struct Case {
    uint16_t type;
    int32_t x;
  } cases[] = {{414, 1128}, {415, 1121}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearObjectSlots();
    CameraX = 1000;
    CameraY = 500;
    int32_t s = Make(c.type, 0, 0, 0, 0);
    int runs = 0;
    std::vector<int32_t> frames;
    while (ObjectSlots[s].type == c.type && runs < 60) {
      // From the second run on, the camera is nudged before each run, and every run must put it
      // back to (1000, 500).
      if (runs > 0) {
        CameraX += 13;  // the player step keeps moving it
        CameraY -= 7;
      }
      Run(s);
      runs++;
      EXPECT_EQ(CameraX, 1000);
      EXPECT_EQ(CameraY, 500);
      if (runs == 1) {
        EXPECT_EQ(ObjectSlots[s].x, c.x) << "placed where the player stood";
        EXPECT_EQ(ObjectSlots[s].y, 565);
      }
      // Sampled on runs 1, 8, 15 and 22: the frame advances once every 7 runs, from 0 to 3, and
      // the actor is gone after 28.
      if (runs % 7 == 1) {
        frames.push_back(ObjectSlots[s].frame);
      }
    }
    EXPECT_EQ(runs, 28);
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3}));
  }
}

}  // namespace
