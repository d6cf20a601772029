// Scripted scene actors: when each cue rises under a firing schedule, where
// the actors end up, and the roles that lean on other objects.
#include "objects/sceneactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/camera.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/sprites.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

// Every actor in these tests is made in this group unless a case says otherwise, so
// FireTrigger(kGroup) is what drives their schedules.
constexpr uint8_t kGroup = 5;

// The fixture clears the three scene cues and the camera on both sides of each test. It also
// blanks messages 171 to 173 so that lines an actor starts have empty text, and TearDown puts the
// saved pointers back.
class SceneActorTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ScriptCue = ScriptCue2 = ScriptCue3 = 0;
    CameraX = CameraY = 0;
    // Pointers are pushed in order, so savedMessages_[i] belongs to message 171 + i, which is the
    // index TearDown restores.
    for (int n : {171, 172, 173}) {
      savedMessages_.push_back(DialogueMessages[n]);
      DialogueMessages[n] = "";
    }
    ResetDialogue();
  }
  void TearDown() override {
    for (int i = 0; i < 3; i++) {
      DialogueMessages[171 + i] = savedMessages_[i];
    }
    ResetDialogue();
    ScriptCue = ScriptCue2 = ScriptCue3 = 0;
    CameraX = CameraY = 0;
    FamilyTest::TearDown();
  }

 private:
  std::vector<const char*> savedMessages_;
};

// Holds the first frame on which each of ScriptCue, ScriptCue2 and ScriptCue3 was non-zero, with
// -1 for never. The defaulted == lets EXPECT_EQ compare whole records.
struct CueFrames {
  int cue1 = -1, cue2 = -1, cue3 = -1;
  bool operator==(const CueFrames&) const = default;
};

// Lets gtest print a CueFrames when the comparison fails.
std::ostream& operator<<(std::ostream& out, const CueFrames& c) {
  return out << "{" << c.cue1 << ", " << c.cue2 << ", " << c.cue3 << "}";
}

// Each case makes one actor and fires its group on a schedule, then runs the actor alone frame by
// frame and records the first frame each cue rises. At the end it checks whether the slot was
// freed and, if not, its final x, y and frame.
TEST_F(SceneActorTest, EachMoveEndsOnItsFrameAndRaisesItsCue) {
  // Actor 2 of the scene was last drawn at (150, 60).
  SpriteRecords[74].x = 150;
  SpriteRecords[74].y = 60;
  struct Case {
    const char* what;
    uint16_t type;
    uint8_t param2;
    int32_t x, y;
    std::vector<int> fires;  // the group fires before these frames (repeats fire again)
    int frames;
    CueFrames cues;  // first frame each cue is up, -1 never
    bool removed;
    int32_t endX, endY, endFrame;
  } cases[] = {
      {"65 flash, jump and drop", 65, 0, 300, 100, {0, 0, 0, 10}, 180, {168, -1, -1}, false, 210, 121, 0},
      {"65 role 254 becomes the hop", 65, 254, 300, 100, {0}, 90, {85, -1, -1}, false, 300, 100, 9},
      {"65 role 15 walks left and waves", 65, 15, 100, 100, {0, 0, 0}, 60, {-1, -1, -1}, false, 48, 100, 19},
      {"65 role 255 walks in", 65, 255, 0, 100, {1}, 230, {-1, 221, -1}, false, 200, 100, 6},
      {"66 flies off", 66, 1, 100, 100, {0}, 40, {32, -1, -1}, true, 0, 0, 0},
      {"110 rises", 110, 0, 40, 100, {0}, 40, {29, -1, -1}, false, 40, 68, 2},
      {"167 counts", 167, 0, 40, 100, {0}, 30, {24, -1, -1}, false, 40, 100, 2},
      {"208 lands beside actor 2", 208, 0, 0, 0, {1}, 70, {37, -1, -1}, false, 154, 120, 1},
      {"208 role 1 arrives and turns", 208, 1, 0, 0, {1, 40, 45}, 110, {30, 104, 84}, false, 105, 92, 9},
      {"219 descends", 219, 0, 40, 0, {}, 230, {218, -1, -1}, false, 40, 65, 0},
      {"220 hovers in", 220, 0, 40, 100, {1}, 100, {-1, -1, -1}, false, 128, 22, 2},
      {"220 hovers on", 220, 0, 40, 100, {1}, 200, {-1, -1, -1}, false, 128, 16, 2},
      {"66 flying off", 66, 1, 100, 100, {0}, 20, {-1, -1, -1}, false, 10, 101, 8},
      {"307 role 3 walks to the middle", 307, 3, 400, 100, {}, 90, {80, -1, -1}, false, 160, 100, 5},
      {"307 role 3 walks past the middle", 307, 3, 401, 100, {}, 90, {81, -1, -1}, false, 158, 100, 5},
      {"401 walks right", 401, 0, 540, 100, {0, 0, 0}, 20, {-1, -1, -1}, false, 554, 100, 4},
      {"402 walks and rises", 402, 0, 60, 70, {0, 0}, 30, {-1, 18, -1}, true, 0, 0, 0},
      {"403 role 0 stops at 120", 403, 0, 100, 50, {}, 20, {9, -1, -1}, false, 120, 52, 0},
      {"403 role 1 stops at 320", 403, 1, 300, 50, {}, 20, {9, -1, -1}, false, 320, 50, 0},
      {"405 wanders in", 405, 0, 60, 40, {}, 30, {-1, -1, -1}, false, 90, 43, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearObjectSlots();
    ScriptCue = ScriptCue2 = ScriptCue3 = 0;
    // The 307 has no group: its key is where it stops.
    int32_t s = Make(c.type, c.x, c.y, c.type == 307 ? 0 : kGroup, c.param2);
    SetUpAll();
    CueFrames seen;
    // The loop also stops once the slot's type changes, so an actor that removes itself ends its
    // case early, and `removed` then checks for type 0.
    for (int f = 0; f < c.frames && ObjectSlots[s].type == c.type; f++) {
      // Repeated frame numbers fire the group that many times before that frame: {0, 0, 0, 10}
      // fires three times before frame 0 and once before frame 10.
      for (int k = 0; k < std::count(c.fires.begin(), c.fires.end(), f); k++) {
        FireTrigger(kGroup);
      }
      Run(s);
      // Each cue pointer is paired with its live value, and a frame is recorded only while the
      // pointer is still -1, so only the first non-zero frame is kept.
      int* firsts[] = {&seen.cue1, &seen.cue2, &seen.cue3};
      int32_t cues[] = {ScriptCue, ScriptCue2, ScriptCue3};
      for (int k = 0; k < 3; k++) {
        if (cues[k] != 0 && *firsts[k] < 0) {
          *firsts[k] = f;
        }
      }
    }
    EXPECT_EQ(seen, c.cues);
    EXPECT_EQ(ObjectSlots[s].type == 0, c.removed);
    if (!c.removed) {
      EXPECT_EQ(ObjectSlots[s].x, c.endX);
      EXPECT_EQ(ObjectSlots[s].y, c.endY);
      EXPECT_EQ(ObjectSlots[s].frame, c.endFrame);
    }
  }
}

TEST_F(SceneActorTest, ActorsRaiseTheirCuesWithTheirOwnValues) {
  // 402 and 403 raise theirs to 1, the others to -1; a scene takes any non-zero.
  int32_t rise = Make(402, 30, 62, kGroup, 0);
  // States and the timer's tick are set directly, so each actor is a Run or two from its cue
  // without playing the frames before it.
  ObjectSlots[rise].state = 2;
  int32_t walk = Make(403, 118, 50, kGroup, 0);
  int32_t timer = Make(167, 0, 0, kGroup, 0);
  ObjectSlots[timer].state = 1;
  ObjectSlots[timer].tick = 24;
  // Starting at y 62, the first Run leaves ScriptCue2 at 0 and the second raises it.
  Run(rise);
  EXPECT_EQ(ScriptCue2, 0) << "y was 62";
  Run(rise);
  EXPECT_EQ(ScriptCue2, 1);
  Run(walk);
  EXPECT_EQ(ScriptCue, 1);
  ScriptCue = 0;
  Run(timer);
  EXPECT_EQ(ScriptCue, -1);
}

// The 402 rises one pixel per Run and raises ScriptCue2 on the Run that starts at y 61. So y 64
// runs from 64, 63, 62 and 61 and raises on frame 3, while a start at 60 or higher up never raises
// it.
TEST_F(SceneActorTest, A402RisingFromAboveTheLineNeverRaisesItsCue) {
  struct Case {
    int32_t y;
    int cueAt;  // -1 never
  } cases[] = {{61, 0}, {64, 3}, {60, -1}, {20, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    ClearObjectSlots();
    ScriptCue2 = 0;
    int32_t s = Make(402, 30, c.y, kGroup, 0);
    ObjectSlots[s].state = 2;
    int cueAt = -1;
    for (int f = 0; f < 100 && ObjectSlots[s].type == 402; f++) {
      Run(s);
      if (ScriptCue2 != 0) {
        cueAt = f;
        break;
      }
    }
    EXPECT_EQ(cueAt, c.cueAt);
    // The actor frees its slot on the same Run that raises the cue, so removal and a raised cue go
    // together.
    EXPECT_EQ(ObjectSlots[s].type == 0, c.cueAt >= 0);
    if (c.cueAt < 0) {
      // Without a cue it keeps rising for all 100 frames, ending 100 above where it started.
      EXPECT_EQ(ObjectSlots[s].y, c.y - 100) << "rises on";
    }
  }
}

TEST_F(SceneActorTest, Role3Of65BecomesRole4AndThenDoesNothing) {
  int32_t s = Make(65, 100, 100, kGroup, 3);
  // The first Run sets drawFlags. The first fire then puts it at (490, 356) in state 2, and the
  // second turns param2 into 4.
  Run(s);
  EXPECT_EQ(ObjectSlots[s].drawFlags, 1);
  FireTrigger(kGroup);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].x, 490);
  EXPECT_EQ(ObjectSlots[s].y, 356);
  EXPECT_EQ(ObjectSlots[s].state, 2);
  FireTrigger(kGroup);
  Run(s);
  EXPECT_EQ(ObjectSlots[s].param2, 4);
  EXPECT_EQ(ObjectSlots[s].drawFlags, 1);
  // From role 4 on, each fire still adds one to state, but position, frame and drawFlags stay
  // exactly as in this snapshot.
  ObjectRecord before = ObjectSlots[s];
  for (int k = 0; k < 3; k++) {
    FireTrigger(kGroup);
    Run(s);
  }
  EXPECT_EQ(ObjectSlots[s].state, before.state + 3) << "its group still counts";
  EXPECT_EQ(ObjectSlots[s].x, before.x);
  EXPECT_EQ(ObjectSlots[s].y, before.y);
  EXPECT_EQ(ObjectSlots[s].frame, before.frame);
  EXPECT_EQ(ObjectSlots[s].drawFlags, before.drawFlags);
}

TEST_F(SceneActorTest, Role0Of66CarriesItsLinkedActorOnlyWhileItIsThere) {
  // The linked actor is the first type 65 with key 10; it moves with 66's
  // poses and its group fires at the end.
  int32_t actor = Make(66, 200, 100, kGroup, 0);
  int32_t linked = Make(65, 0, 0, 10, 10);
  SetUpAll();
  // SetUpAll links the 66 to its actor by storing that actor's slot number in work0.
  ASSERT_EQ(ObjectSlots[actor].work0, linked);
  ObjectSlots[actor].state = 3;
  // Each step gives the Run count at which the 66's frame and x and the linked actor's position
  // are checked. The loop runs the actor until its count reaches the step's tick.
  struct Step {
    int tick;
    int32_t frame, x, linkedX, linkedY;
  } steps[] = {{40, 2, 200, 0, 0},     {41, 3, 200, 316, 152},  {81, 4, 200, 314, 120},
               {96, 5, 200, 292, 102}, {110, 5, 168, 292, 102}, {111, 5, 168, 260, 102}};
  int tick = 0;
  for (const Step& st : steps) {
    while (tick < st.tick) {
      Run(actor);
      tick++;
    }
    SCOPED_TRACE(st.tick);
    EXPECT_EQ(ObjectSlots[actor].frame, st.frame);
    EXPECT_EQ(ObjectSlots[actor].x, st.x);
    EXPECT_EQ(ObjectSlots[linked].x, st.linkedX);
    EXPECT_EQ(ObjectSlots[linked].y, st.linkedY);
  }
  // After 126 Runs the 66 is in state 4 on frame 7, and the linked actor has its final place with
  // its own group fired.
  while (tick < 126) {
    Run(actor);
    tick++;
  }
  EXPECT_EQ(ObjectSlots[actor].frame, 7);
  EXPECT_EQ(ObjectSlots[actor].state, 4);
  EXPECT_EQ(ObjectSlots[actor].x, 200);
  EXPECT_EQ(ObjectSlots[linked].x, 280);
  EXPECT_EQ(ObjectSlots[linked].y, 80);
  EXPECT_EQ(ObjectSlots[linked].state, 1) << "group 10 fired";

  // Without the actor (never there, or its slot now another type's) the
  // scene plays on and touches nothing else.
  for (bool reused : {false, true}) {
    SCOPED_TRACE(reused);
    ClearObjectSlots();
    int32_t lone = Make(66, 200, 100, kGroup, 0);
    int32_t other = -1;
    if (reused) {
      int32_t gone = Make(65, 0, 0, 10, 10);
      SetUpAll();
      // Freeing the linked actor and making a type 12 reuses the same slot, as asserted. The stale
      // work0 then points at an object of another type, which must stay at (7, 9).
      FreeObject(gone);
      other = Make(12, 7, 9, 0, 0);
      ASSERT_EQ(other, gone);
    } else {
      SetUpAll();
      EXPECT_EQ(ObjectSlots[lone].work0, -1);
    }
    ObjectSlots[lone].state = 3;
    for (int k = 0; k < 126; k++) {
      Run(lone);
    }
    EXPECT_EQ(ObjectSlots[lone].state, 4);
    EXPECT_EQ(ObjectSlots[lone].x, 200);
    if (other >= 0) {
      EXPECT_EQ(ObjectSlots[other].x, 7);
      EXPECT_EQ(ObjectSlots[other].y, 9);
    }
  }
}

// A player who lives through the strike (a shield, invincibility, the blink
// of a hit just taken) gets the input back that the lines locked.
TEST_F(SceneActorTest, TheAccuserSpeaksThreeLinesAndStrikesWithTheWholeHealth) {
  struct Case {
    uint8_t shield;
    int32_t invincible;
    uint8_t blink;
    bool dies;
  } cases[] = {
      {SHIELD_NONE, 0, 0, true}, {1, 0, 0, false}, {SHIELD_NONE, 300, 0, false}, {SHIELD_NONE, 0, 90, false}};
  DemoPlayback = 1;  // keeps the dying song out of the way
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.shield) << " " << c.invincible << " " << int(c.blink));
    ClearObjectSlots();
    ResetDialogue();
    PlayerBlock.PlayerState = 0;
    PlayerBlock.Health[CHAR_ZOVAK] = 12;
    PlayerBlock.ShieldType = c.shield;
    PlayerBlock.InvincibleTimer = static_cast<int16_t>(c.invincible);
    BlinkCounter = 0;
    // Role 255 with group 0; the 65 with key 10 is the witness whose group the strike fires.
    int32_t s = Make(66, 300, 100, 0, 255);
    int32_t witness = Make(65, 0, 0, 10, 10);
    PlayerScreenX = 120;
    CameraX = 280;  // world x 400: not past x + 100
    PlayerSpeedX = 30;
    Run(s);
    EXPECT_EQ(ObjectSlots[s].state, 0);
    EXPECT_EQ(PlayerSpeedX, 30);
    // The player is now at world x 120 + 281 = 401, past the actor's x + 100 = 400. So this Run
    // starts the scene (state 1) and stops the player's speed.
    CameraX = 281;
    Run(s);
    EXPECT_EQ(ObjectSlots[s].state, 1);
    EXPECT_EQ(PlayerSpeedX, 0);
    int frames = 0;
    while (ObjectSlots[s].state < 4 && frames < 100) {
      BlinkCounter = c.blink;  // a hit taken while the lines run
      Run(s);
      frames++;
    }
    ASSERT_EQ(ObjectSlots[s].state, 4);
    EXPECT_EQ(ObjectSlots[s].frame, 2);
    EXPECT_EQ(ObjectSlots[witness].state, 1) << "group 10";
    // The strike takes all 12 health, so only the unprotected case ends at 0.
    EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK] == 0, c.dies);
    if (!c.dies) {
      EXPECT_EQ(InputLockAll, 0) << "alive and locked for good";
    }
    // State 4 lasts 50 more Runs, and the 50th moves to state 5 on frame 11.
    for (int k = 0; k < 49; k++) {
      Run(s);
    }
    EXPECT_EQ(ObjectSlots[s].state, 4);
    Run(s);
    EXPECT_EQ(ObjectSlots[s].state, 5);
    EXPECT_EQ(ObjectSlots[s].frame, 11);
  }
  // These are globals shared with other tests, so they are put back after the cases.
  PlayerBlock.InvincibleTimer = 0;
  PlayerBlock.ShieldType = SHIELD_NONE;
  PlayerBlock.PlayerState = 0;
  BlinkCounter = 0;
  InputLockAll = 0;
  DemoPlayback = 0;
}

// Its group fired while a line runs moves it on: past the last line, that
// line ends there and the input comes back (no strike follows); a line cut
// earlier runs on into the next.
TEST_F(SceneActorTest, TheAccuserMovedOnByItsGroupMidLineGivesTheInputBack) {
  // SetUp blanked these messages, and the lines need text so the box shows and locks the input.
  DialogueMessages[171] = "~A0RFIRST.";
  DialogueMessages[172] = "~A0RSECOND.";
  DialogueMessages[173] = "~A0RTHIRD AND LAST.";
  for (uint8_t line : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "line " << int(line));
    ClearObjectSlots();
    ResetDialogue();
    InputLockAll = 0;
    int32_t s = Make(66, 300, 100, kGroup, 255);
    const ObjectRecord& o = ObjectSlots[s];
    // Setting state to the line number starts that line directly, and five Runs bring up the box
    // and the lock.
    ObjectSlots[s].state = line;
    for (int f = 0; f < 5; f++) {
      Run(s);
    }
    ASSERT_NE(DialogueBox.visible, 0);
    ASSERT_EQ(InputLockAll, -1);
    FireTrigger(kGroup);
    Run(s);
    EXPECT_EQ(o.state, line + 1);
    EXPECT_EQ(InputLockAll, line == 3 ? 0 : -1);
    EXPECT_EQ(DialogueBox.visible != 0, line != 3);
  }
  InputLockAll = 0;
}

TEST_F(SceneActorTest, The307PacesBetweenHomeAndMarkerAndStaysWithoutOne) {
  // The marker (type 242) shares key 7 and stands 10 to the right, so the 307 walks 2 a frame to x
  // 110, back to its home at 100, and out again.
  int32_t mover = Make(307, 100, 100, 7, 2);
  Make(242, 110, 100, 7, 0);
  SetUpAll();
  std::vector<int32_t> xs;
  for (int k = 0; k < 12; k++) {
    Run(mover);
    xs.push_back(ObjectSlots[mover].x);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{102, 104, 106, 108, 110, 108, 106, 104, 102, 100, 102, 104}));
  EXPECT_EQ(ObjectSlots[mover].drawFlags, 0);
  EXPECT_EQ(ObjectSlots[mover].frame, 1) << "the walk's first step, on the 7th frame";

  ClearObjectSlots();
  // With no marker sharing its key, it never moves and stays in state 0.
  int32_t lone = Make(307, 100, 100, 7, 2);
  SetUpAll();
  for (int k = 0; k < 12; k++) {
    Run(lone);
  }
  EXPECT_EQ(ObjectSlots[lone].x, 100);
  EXPECT_EQ(ObjectSlots[lone].state, 0);
}

TEST_F(SceneActorTest, HeldCuesComeBackAfterTheSceneLowersThem) {
  // Before its group fires, the 146 raises nothing. After the fire it raises ScriptCue2 again on
  // every Run even when cleared, while its state alternates between 1 and 0.
  int32_t holder = Make(146, 0, 0, kGroup, 0);
  int32_t stander = Make(307, 150, 100, 0, 3);
  Run(holder);
  EXPECT_EQ(ScriptCue2, 0);
  FireTrigger(kGroup);
  for (int k = 0; k < 3; k++) {
    ScriptCue2 = 0;
    Run(holder);
    EXPECT_EQ(ScriptCue2, -1);
    EXPECT_EQ(ObjectSlots[holder].state, (k + 1) & 1);
  }
  // The keyless role 3 307 enters state 1 and from then on raises ScriptCue on each Run.
  Run(stander);
  EXPECT_EQ(ObjectSlots[stander].state, 1);
  for (int k = 0; k < 2; k++) {
    ScriptCue = 0;
    Run(stander);
    EXPECT_EQ(ScriptCue, -1);
  }
  // With a key it stops short and raises nothing.
  ScriptCue = 0;
  int32_t keyed = Make(307, 150, 100, 20, 3);
  for (int k = 0; k < 3; k++) {
    Run(keyed);
  }
  EXPECT_EQ(ObjectSlots[keyed].state, 1);
  EXPECT_EQ(ScriptCue, 0);
}

TEST_F(SceneActorTest, AnActorFarOffScreenStillRuns) {
  // Placed far outside any view. The y it reaches after 30 frames shows that RunFrame moved it
  // every frame even though onScreen stays 0.
  int32_t s = Make(219, 5000, 5000, 0, 0);
  int32_t ally = Make(1, 6000, 5000, 0, 0);
  ObjectSlots[ally].state = 0;
  // The player is held crouching for all 30 frames so the far-off ally mirrors the crouch; this is
  // cleared afterwards because the flag is global.
  PlayerDown = -1;
  for (int k = 0; k < 30; k++) {
    RunFrame();
  }
  EXPECT_EQ(ObjectSlots[s].onScreen, 0);
  EXPECT_EQ(ObjectSlots[s].y, -153 + 29);
  EXPECT_EQ(ObjectSlots[ally].frame, 21) << "crouching with the player for more than 24 frames";
  EXPECT_EQ(ObjectSlots[ally].drawFlags, 1);
  PlayerDown = 0;
}

}  // namespace
