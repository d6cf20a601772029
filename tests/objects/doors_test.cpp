// Doors, switches, triggers and exits: the teleporter's timeline, door locks,
// power doors, the power switch's palettes, trigger uses and level exits.
#include "objects/doors.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/camera.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/palette.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

constexpr uint16_t kSpawner = 152;  // its trigger action shows a firing: state 1

class DoorTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    LookOffset = 0;
    LookReset = 0;
    OverlayX = 0;
    TriggerToggle = 0;
    OS_command = 3;
  }
  void TearDown() override {
    LookOffset = 0;
    OS_command = 0;
    FamilyTest::TearDown();
  }
  // Frames of the pad's behaviour with the player on it, or off it.
  void RunPad(int32_t slot, int frames, bool on = true) {
    Touch(slot, on);
    for (int i = 0; i < frames; i++) {
      Run(slot);
    }
  }
  // Frames of two pads' behaviour, each frame both, the player as he is.
  void RunPads(int32_t a, int32_t b, int frames) {
    for (int i = 0; i < frames; i++) {
      Run(a);
      Run(b);
    }
  }
  // Two pads of group 5, A at (400,300) sending to B at (1200,600), the
  // camera beside A and the player standing still.
  std::pair<int32_t, int32_t> PadPair() {
    int32_t a = Make(13, 400, 300, 5, 0);
    int32_t b = Make(13, 1200, 600, 5, 0);
    SetUpAll();
    CameraX = 300;
    PlayerSpeedY = 0;
    return {a, b};
  }
  // 1 when the spawner's group fired since the last look, then re-armed.
  int Fired(int32_t spawner) {
    int fired = ObjectSlots[spawner].state;
    ObjectSlots[spawner].state = 0;
    return fired;
  }
};

TEST_F(DoorTest, TeleporterSendsAfterThirtyStillFramesAndBothPadsArrive) {
  auto [a, b] = PadPair();
  CameraY = 200;
  Touch(a);
  Run(a);
  EXPECT_EQ(ObjectSlots[a].state, 1);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(TeleportActive, -1);
  EXPECT_EQ(Played(), (std::vector<int>{46, 45}));
  EXPECT_EQ(OverlayX, 400 - 300 + 9);
  int32_t heldX = CameraX;
  // Looking up or down holds the count.
  LookOffset = 10;
  for (int i = 0; i < 40; i++) {
    Run(a);
  }
  // The last frame with the look counts as the first of the thirty.
  LookOffset = 0;
  for (int i = 0; i < 28; i++) {
    CameraX += 5;  // the player is held where the send started
    Run(a);
    EXPECT_EQ(CameraX, heldX);
  }
  Events.clear();
  Run(a);
  EXPECT_EQ(CameraX, 1200 - 128);
  EXPECT_EQ(CameraY, 600 - (PlayerScreenY + 100));
  EXPECT_EQ(Played(), std::vector<int>{47});
  EXPECT_EQ(ObjectSlots[a].state, 255);
  EXPECT_EQ(ObjectSlots[b].state, 255);
  // Arrival: 30 frames on the partner, then input comes back.
  Touch(a, false);
  Run(a);
  Touch(b);
  Events.clear();
  for (int i = 0; i < 29; i++) {
    Run(b);
  }
  EXPECT_EQ(InputLockAll, -1);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].state, 254);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(TeleportActive, 0);
  EXPECT_EQ(OverlayX, 0);
  EXPECT_EQ(Played(), std::vector<int>{45});
  // Still on it: nothing; stepping off re-arms it.
  Run(b);
  EXPECT_EQ(ObjectSlots[b].state, 254);
  Touch(b, false);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].state, 0);
  // The pad left behind runs an arrival of its own before it sends again.
  EXPECT_EQ(ObjectSlots[a].state, 255);
  Touch(a);
  for (int i = 0; i < 30; i++) {
    Run(a);
  }
  EXPECT_EQ(ObjectSlots[a].state, 254);
}

TEST_F(DoorTest, TeleporterIdlesReversedInertOrAlone) {
  int32_t lone = Make(13, 400, 300, 6, 0);
  int32_t inert = Make(13, 600, 300, 7, 128);
  int32_t partner = Make(13, 900, 300, 7, 0);
  int32_t paired = Make(13, 1200, 300, 8, 0);
  Make(13, 1500, 300, 8, 0);
  SetUpAll();
  (void)partner;
  for (int32_t s : {lone, inert}) {
    Touch(s);
    Run(s);
    EXPECT_EQ(ObjectSlots[s].state, 0);
  }
  ReversedGravityCopy = -1;
  LookReset = 0;
  Events.clear();
  Touch(paired);
  Run(paired);
  EXPECT_EQ(ObjectSlots[paired].state, 0);
  EXPECT_EQ(LookReset, 0);
  EXPECT_TRUE(Events.empty());
  ReversedGravityCopy = 0;
}

// A teleport whose player is off the pad holding it (dropped over the
// sending pad's edge, the group fired under him, or never landed on the pad
// he was sent to) ends a second after he left it: the beam goes off and the
// keys come back. Back on the pad in time, the count runs on as before.
TEST_F(DoorTest, ATeleportThePlayerIsOffEndsWhereHeIs) {
  struct Case {
    const char* name;
    int touchedBefore;  // frames on the sending pad from the start
    bool fireGroup;     // its group fired then
    int offFor;         // then frames off the pad holding the teleport
    bool back;          // then on it again until the send
    int endsAs;         // the state the pad holding it ends in; -1 still going
  } cases[] = {
      {"dropped off the sending pad", 1, false, 60, false, 0},
      {"not yet a second off it", 1, false, 59, false, -1},
      {"the group fired while he was off it", 5, true, 60, false, 254},
      {"beside the pad he was sent to", 31, false, 60, false, 254},
      {"back on the sending pad in time", 10, false, 59, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearObjectSlots();
    ObjectCount = 0;
    ResetOpenSlots();
    auto [a, b] = PadPair();
    RunPad(a, c.touchedBefore);
    if (c.fireGroup) {
      FireTrigger(5);
    }
    const bool sent = ObjectSlots[b].state == 255 && !c.fireGroup;
    const int32_t holder = sent ? b : a;
    const uint8_t stateBefore = ObjectSlots[holder].state;
    Touch(a, false);
    Events.clear();
    RunPads(a, b, c.offFor);
    if (c.endsAs < 0) {
      EXPECT_EQ(ObjectSlots[holder].state, stateBefore);
      EXPECT_EQ(InputLockAll, -1);
      EXPECT_EQ(TeleportActive, -1);
      EXPECT_TRUE(Events.empty());
    } else {
      EXPECT_EQ(ObjectSlots[holder].state, c.endsAs);
      EXPECT_EQ(InputLockAll, 0);
      EXPECT_EQ(TeleportActive, 0);
      EXPECT_EQ(OverlayX, 0);
      EXPECT_EQ(TeleportPad, -1);
      EXPECT_EQ(Played(), std::vector<int>{45});
    }
    if (c.back) {
      // The count resumes where it stood: the send comes thirty counted
      // frames after the start.
      Touch(a);
      for (int i = c.touchedBefore; i < 30; i++) {
        Run(a);
      }
      EXPECT_EQ(ObjectSlots[b].state, 0);
      Run(a);
      EXPECT_EQ(ObjectSlots[b].state, 255);
      EXPECT_EQ(TeleportPad, b);
    }
    InputLockAll = 0;
    TeleportActive = 0;
    OverlayX = 0;
  }
}

// A send the frame end undoes (from beside a scroll limit) leaves him on the
// sending pad, which runs his arrival; the pad he never reached keeps no
// count of it into the next trip, whose fall onto it takes its full while.
TEST_F(DoorTest, ATripThatNeverLeftTheSendingPadLeavesTheNextTripWhole) {
  auto [a, b] = PadPair();
  auto send = [&]() {
    Touch(a);
    RunPads(a, b, 31);
    ASSERT_EQ(ObjectSlots[b].state, 255);
  };
  send();
  RunPads(a, b, 30);  // still on A: its arrival
  ASSERT_EQ(ObjectSlots[a].state, 254);
  ASSERT_EQ(InputLockAll, 0);
  Touch(a, false);
  Run(a);
  send();
  Touch(a, false);
  RunPads(a, b, 58);  // falling onto B
  EXPECT_EQ(InputLockAll, -1);
  RunPad(b, 29);
  EXPECT_EQ(InputLockAll, -1);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].state, 254);
  EXPECT_EQ(InputLockAll, 0);
}

// Keys another gives back during a trip are his: off the pad he arrived on
// for longer than the while, with the keys locked again by another on the
// way, the pad keeps his arrival and the lock stays. Back on it, the arrival
// finishes where he is; he is not sent back. The next trip is the
// teleport's own again.
TEST_F(DoorTest, KeysGivenBackDuringATripLeaveItsArrivalToThePad) {
  auto [a, b] = PadPair();
  Touch(a);
  RunPads(a, b, 31);
  ASSERT_EQ(ObjectSlots[b].state, 255);
  Touch(a, false);
  RunPad(b, 5);
  InputLockAll = 0;  // another gives the keys back
  Touch(b, false);
  RunPads(a, b, 40);
  InputLockAll = -1;  // another locks them again, for more than the while
  RunPads(a, b, 70);
  EXPECT_EQ(ObjectSlots[b].state, 255);
  EXPECT_EQ(TeleportActive, -1);
  EXPECT_EQ(InputLockAll, -1);
  RunPad(b, 24);
  EXPECT_EQ(ObjectSlots[b].state, 255);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].state, 254);
  EXPECT_EQ(TeleportActive, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(TeleportPad, -1);
  // The next trip's lock is the teleport's own: dropped off the pad, the
  // trip ends after the while.
  Touch(b, false);
  Run(b);
  RunPad(b, 1);
  ASSERT_EQ(ObjectSlots[b].state, 1);
  Touch(b, false);
  RunPads(a, b, 60);
  EXPECT_EQ(ObjectSlots[b].state, 0);
  EXPECT_EQ(InputLockAll, 0);
  TeleportActive = 0;
  InputLockAll = 0;
  OverlayX = 0;
}

// An inert pad arrives only a player sent to it: one its group merely set
// waiting, stepped on later, shows no beam and touches no keys.
TEST_F(DoorTest, AnInertPadArrivesOnlyAPlayerSentToIt) {
  int32_t a = Make(13, 400, 300, 5, 0);
  int32_t b = Make(13, 1200, 300, 5, 0);
  int32_t c = Make(13, 1400, 300, 5, 128);
  int32_t d = Make(13, 2000, 300, 6, 0);
  int32_t e = Make(13, 2400, 300, 6, 128);
  SetUpAll();
  CameraX = 300;
  PlayerSpeedY = 0;
  RunPad(a, 31);
  Touch(a, false);
  RunPad(b, 30);
  ASSERT_EQ(ObjectSlots[b].state, 254);
  ASSERT_EQ(ObjectSlots[c].state, 255) << "its group set it waiting";
  Touch(b, false);
  Events.clear();
  InputLockAll = -1;  // another's lock
  Touch(c);
  for (int i = 0; i < 40; i++) {
    Run(c);
    EXPECT_EQ(OverlayX, 0);
  }
  EXPECT_EQ(ObjectSlots[c].state, 255);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_TRUE(Events.empty());
  InputLockAll = 0;
  // Sent to it, the player arrives.
  Touch(c, false);
  RunPad(d, 31);
  Touch(d, false);
  RunPad(e, 29);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(OverlayX, 2400 - CameraX + 9);
  Run(e);
  EXPECT_EQ(ObjectSlots[e].state, 254);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(TeleportActive, 0);
}

TEST_F(DoorTest, ExitPadLeadsToTheNextStopMenu) {
  struct Case {
    uint8_t param1;
    int32_t level;
  } cases[] = {{6, FindLevel(1400)}, {0, FindLevel(700)}, {12, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param1);
    LeaveLevelFlag = 0;
    OS_command = 3;
    ProgressRecord.CurrentLevelIndex = 40;
    int32_t pad = Make(13, 400, 300, c.param1, 255);
    SetUpAll();
    Touch(pad);
    for (int i = 0; i < 31; i++) {
      Run(pad);
    }
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, c.level);
    EXPECT_EQ(OS_command, 11);
    EXPECT_EQ(LeaveLevelFlag, -1);
    FreeObject(pad);
  }
  EXPECT_NE(FindLevel(1400), 0);
}

TEST_F(DoorTest, ClosedDoorLocksByKindCardAndApproach) {
  PlayerHotX = 160;
  struct Case {
    uint8_t lock;
    bool card;
    int32_t speed;  // fifths of a pixel; the door is right of the hot spot
    const char* text;
    bool opens;
  } cases[] = {
      {0, false, 0, "", true},
      {2, false, 5, "ACCESS CARD LEVEL 2 REQUIRED TO OPEN", false},
      {2, false, 0, "", false},
      {2, false, -5, "", false},  // walking away
      {2, true, 5, "ACCESS CARD LEVEL 2 ACCEPTED", true},
      {2, true, 0, "", false},
      {4, false, 5, "MUST FIND A SWITCH TO OPEN THIS DOOR", false},
      {5, false, 5, "DOOR IS SECURITY LOCKED", false},
      {7, false, 5, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock * 100 + c.card * 10 + c.speed);
    HudMessageText[0] = '\0';
    PlayerBlock.AccessCards[1] = c.card ? -1 : 0;
    int32_t door = Make(81, 200, 100, 3, c.lock);
    SetUpAll();
    Events.clear();
    for (int frame = 0; frame < 3; frame++) {
      PlayerSpeedX = c.speed;
      Touch(door);
      Run(door);
      if (ObjectSlots[door].type != 81) {
        break;
      }
    }
    EXPECT_EQ(std::string(HudMessageText), c.text);
    EXPECT_EQ(ObjectSlots[door].type, c.opens ? 82 : 81);
    EXPECT_EQ(ObjectSlots[door].x, c.opens ? 168 : 200);
    int refusals = 0;
    for (int id : Played()) {
      refusals += id == 50;
    }
    // The refusal sounds once per approach, the line every frame.
    EXPECT_EQ(refusals, c.lock >= 1 && c.lock <= 3 && !c.card && c.speed > 0 ? 1 : 0);
    FreeObject(door);
  }
  // Stepping away and back sounds the refusal again.
  PlayerBlock.AccessCards[1] = 0;
  int32_t door = Make(81, 200, 100, 3, 2);
  SetUpAll();
  Events.clear();
  for (bool touched : {true, true, false, true}) {
    PlayerSpeedX = 5;
    Touch(door, touched);
    Run(door);
  }
  EXPECT_EQ(Played(), (std::vector<int>{50, 50}));
}

TEST_F(DoorTest, DoorsToggleByGroupAndMirroredDoorsShiftRight) {
  struct Case {
    uint8_t mapParam2;
    uint16_t closed;
    int32_t openX;
    uint8_t openFlags;
    int32_t lastFrame;
  } cases[] = {{12, 81, 216, 1, 2}, {0, 81, 168, 0, 2}, {0, 351, 168, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed * 100 + c.mapParam2);
    int32_t door = Make(c.closed, 200, 100, 9, c.mapParam2);
    SetUpAll();
    uint8_t lock = ObjectSlots[door].state;
    FireTrigger(9);
    Touch(door, false);
    Run(door);
    ObjectRecord& o = ObjectSlots[door];
    EXPECT_EQ(o.type, c.closed + 1);
    EXPECT_EQ(o.x, c.openX);
    EXPECT_EQ(o.drawFlags, c.openFlags);
    EXPECT_EQ(o.state, lock);
    for (int i = 0; i < 30; i++) {
      Run(door);
    }
    EXPECT_EQ(o.frame, c.lastFrame);
    FireTrigger(9);
    int frames = 0;
    for (; frames < 30 && o.type != c.closed; frames++) {
      Run(door);
    }
    EXPECT_EQ(frames, 5 * c.lastFrame) << "a frame of its opening back every 5";
    EXPECT_EQ(o.type, c.closed);
    EXPECT_EQ(o.x, 200);
    EXPECT_EQ(o.drawFlags, c.openFlags);  // a mirrored door stays mirrored
    EXPECT_EQ(o.state, lock);
    FreeObject(door);
  }
}

TEST_F(DoorTest, PowerDoorRefusesOncePerApproachAndHoldsWhileEntered) {
  int32_t door = Make(31, 300, 400, 0, 2);
  SetUpAll();
  PowerState = 1;
  Touch(door);
  Run(door);
  Run(door);
  EXPECT_EQ(std::string(HudMessageText), "NO POWER -- DOOR CANNOT OPEN!");
  EXPECT_EQ(Played(), std::vector<int>{50});
  Touch(door, false);
  Run(door);
  EXPECT_EQ(ObjectSlots[door].state, 0);
  Touch(door);
  Run(door);
  EXPECT_EQ(Played(), (std::vector<int>{50, 50}));

  // With power and the card it rises 96 pixels, holds while entered and
  // closes 50 frames after the player leaves.
  PowerState = 3;
  PlayerBlock.AccessCards[1] = -1;
  Touch(door, false);
  Run(door);
  Events.clear();
  Touch(door);
  Run(door);
  ObjectRecord& o = ObjectSlots[door];
  EXPECT_EQ(std::string(HudMessageText), "ACCESS CARD LEVEL 2 ACCEPTED");
  EXPECT_EQ(Played(), std::vector<int>{114});
  for (int i = 0; i < 24; i++) {
    Run(door);
  }
  EXPECT_EQ(o.y, 304);
  Run(door);
  EXPECT_EQ(o.state, 2);
  for (int i = 0; i < 100; i++) {
    Run(door);
  }
  EXPECT_EQ(o.state, 2);
  // The last frame in the doorway counts as the first of the fifty.
  Touch(door, false);
  for (int i = 0; i < 48; i++) {
    Run(door);
  }
  EXPECT_EQ(o.state, 2);
  Run(door);
  EXPECT_EQ(o.state, 3);
  Run(door);
  Touch(door);
  Run(door);
  EXPECT_EQ(o.state, 1);  // rises again for a player entering
  // A switch-only door refuses, and stays open once its group opened it.
  int32_t gate = Make(31, 600, 400, 4, 4);
  SetUpAll();
  Touch(gate);
  Run(gate);
  EXPECT_EQ(std::string(HudMessageText), "MUST FIND A SWITCH TO OPEN THIS DOOR");
  Touch(gate, false);
  Run(gate);
  FireTrigger(4);
  for (int i = 0; i < 200; i++) {
    Run(gate);
  }
  EXPECT_EQ(ObjectSlots[gate].state, 2);
  // A lock kind with no meaning only blocks: no message, no opening by touch.
  int32_t odd = Make(31, 900, 400, 5, 7);
  SetUpAll();
  HudMessageText[0] = '\0';
  Events.clear();
  Touch(odd);
  for (int i = 0; i < 60; i++) {
    Run(odd);
  }
  EXPECT_EQ(ObjectSlots[odd].state, 0);
  EXPECT_EQ(ObjectSlots[odd].y, 400);
  EXPECT_EQ(std::string(HudMessageText), "");
  EXPECT_TRUE(Played().empty());
}

TEST_F(DoorTest, PowerSwitchDarkensFadesAndDims) {
  for (int i = 0; i < PAL_SIZE; i++) {
    LevelBasePalette[i] = RGB{40, 20, 10, 0};
  }
  LevelBasePalette[0] = RGB{33, 32, 63, 0};
  LevelBasePalette[70] = RGB{50, 50, 50, 0};   // the player's lamps
  LevelBasePalette[200] = RGB{50, 50, 50, 0};  // above the level's colours
  LevelBasePalette[1] = RGB{12, 13, 9, 0};
  InstallPalette(LevelBasePalette);
  int32_t sw = Make(91, 100, 100, 9, 1);
  SetUpAll();
  ObjectSlots[sw].onScreen = 0;
  Run(sw);
  EXPECT_EQ(PowerState, 0);  // off screen it waits
  ObjectSlots[sw].onScreen = -1;
  Run(sw);
  auto same = [](RGB a, RGB b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  EXPECT_EQ(PowerState, 1);
  EXPECT_TRUE(same(InstalledPalette[0], RGB{1, 0, 31, 0}));
  EXPECT_TRUE(same(InstalledPalette[1], RGB{0, 0, 0, 0}));
  EXPECT_TRUE(same(InstalledPalette[100], RGB{8, 0, 0, 0}));
  EXPECT_TRUE(same(InstalledPalette[70], RGB{50, 50, 50, 0}));
  EXPECT_TRUE(same(InstalledPalette[200], RGB{50, 50, 50, 0}));
  EXPECT_TRUE(same(LevelPalette[100], RGB{8, 0, 0, 0}));

  // Fired: the lights fade up, machinery toggles, power settles next frame.
  FireTrigger(9);
  Run(sw);
  EXPECT_EQ(Played(), std::vector<int>{100});
  EXPECT_EQ(PowerState, 2);
  EXPECT_NE(TriggerToggle, 0);
  EXPECT_TRUE(same(InstalledPalette[100], RGB{40, 20, 10, 0}));
  Run(sw);
  EXPECT_EQ(PowerState, 3);
  EXPECT_TRUE(same(LevelPalette[100], RGB{40, 20, 10, 0}));
  // Fired again: down to the dark palette, settling in mode 1.
  Events.clear();
  FireTrigger(9);
  Run(sw);
  EXPECT_EQ(Played(), std::vector<int>{101});
  EXPECT_EQ(PowerState, 4);
  EXPECT_EQ(TriggerToggle, 0);
  EXPECT_TRUE(same(InstalledPalette[100], RGB{8, 0, 0, 0}));
  Run(sw);
  EXPECT_EQ(PowerState, 1);

  // Dimmed lights.
  int32_t dim = Make(91, 100, 100, 10, 5);
  ObjectSlots[dim].onScreen = -1;
  Run(dim);
  EXPECT_EQ(PowerState, 5);
  EXPECT_TRUE(same(InstalledPalette[100], RGB{28, 8, 2, 0}));
  EXPECT_TRUE(same(InstalledPalette[1], RGB{0, 1, 1, 0}));
  EXPECT_TRUE(same(InstalledPalette[70], RGB{50, 50, 50, 0}));
}

TEST_F(DoorTest, TouchTriggerUses) {
  struct Case {
    uint8_t mapParam2;
    int entries;
    int fires;
    bool stays;
  } cases[] = {{0, 4, 4, true}, {3, 4, 3, false}, {1, 2, 1, false}, {255, 3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapParam2);
    int32_t spawner = Make(kSpawner, 0, 0, 20, 23);
    int32_t trigger = Make(93, 100, 100, 20, c.mapParam2);
    SetUpAll();
    int fires = 0;
    for (int e = 0; e < c.entries && ObjectSlots[trigger].type == 93; e++) {
      Touch(trigger);
      Run(trigger);
      Run(trigger);  // still inside: no second firing
      fires += Fired(spawner);
      if (ObjectSlots[trigger].type != 93) {
        break;
      }
      Touch(trigger, false);
      Run(trigger);
    }
    EXPECT_EQ(fires, c.fires);
    EXPECT_EQ(ObjectSlots[trigger].type == 93, c.stays);
    FreeObject(trigger);
    FreeObject(spawner);
  }
  // 254 lives two runs.
  int32_t trigger = Make(93, 100, 100, 20, 254);
  Run(trigger);
  EXPECT_EQ(ObjectSlots[trigger].type, 93);
  Run(trigger);
  EXPECT_EQ(ObjectSlots[trigger].type, 0);
}

TEST_F(DoorTest, TimerRiserAndRelayFireTheirGroups) {
  int32_t every50 = Make(kSpawner, 0, 0, 30, 23);
  int32_t every = Make(kSpawner, 0, 0, 31, 23);
  int32_t afterRise = Make(kSpawner, 0, 0, 33, 23);
  int32_t relayed = Make(kSpawner, 0, 0, 35, 23);
  int32_t timer = Make(218, 0, 0, 30, 50);
  int32_t fast = Make(218, 0, 0, 31, 0);
  int32_t riser = Make(410, 0, 500, 32, 1);
  int32_t relay = Make(450, 0, 0, 34, 35);
  std::vector<int> at;
  int fastFires = 0;
  for (int run = 1; run <= 200; run++) {
    Run(timer);
    Run(fast);
    if (Fired(every50)) {
      at.push_back(run);
    }
    fastFires += Fired(every);
  }
  EXPECT_EQ(at, (std::vector<int>{50, 100, 150, 200}));
  EXPECT_EQ(fastFires, 200);

  Run(riser);
  EXPECT_EQ(ObjectSlots[riser].y, 500);  // idle until fired
  FireTrigger(32);
  EXPECT_EQ(Played(), std::vector<int>{57});
  int runs = 0;
  while (!Fired(afterRise) && runs < 200) {
    Run(riser);
    runs++;
  }
  EXPECT_EQ(runs, 48);
  EXPECT_EQ(ObjectSlots[riser].y, 404);
  EXPECT_EQ(ObjectSlots[riser].state, 2);

  Run(relay);
  EXPECT_EQ(Fired(relayed), 0);
  FireTrigger(34);
  Run(relay);
  EXPECT_EQ(Fired(relayed), 1);
  Run(relay);
  EXPECT_EQ(Fired(relayed), 0);
}

TEST_F(DoorTest, UpSwitchFiresOncePerPressOverAnySwitch) {
  int32_t gotA = Make(kSpawner, 0, 0, 40, 23);
  int32_t gotB = Make(kSpawner, 0, 0, 41, 23);
  int32_t a = Make(84, 100, 100, 40, 0);
  int32_t b = Make(90, 300, 100, 41, 0);
  HoldUp(true);
  Touch(a);
  for (int i = 0; i < 5; i++) {
    Run(a);
  }
  EXPECT_EQ(Fired(gotA), 1);
  EXPECT_EQ(ObjectSlots[a].frame, 1);  // its own group flips the lever
  // Walking on to the next switch with Up still held.
  Touch(a, false);
  Touch(b);
  Run(a);
  Run(b);
  EXPECT_EQ(Fired(gotB), 0);
  HoldUp(false);
  Touch(b, false);
  Run(b);
  HoldUp(true);
  Touch(b);
  Run(b);
  EXPECT_EQ(Fired(gotB), 0);  // released away from any switch: still latched
  HoldUp(false);
  Run(b);
  HoldUp(true);
  Run(b);
  EXPECT_EQ(Fired(gotB), 1);
}

TEST_F(DoorTest, SpawnerAndLevelExitStayInTheirTables) {
  struct Case {
    uint8_t entry;
    uint16_t type;
    uint8_t param1, param2;
  } cases[] = {{0, 23, 1, 0},  {16, 245, 2, 0}, {20, 138, 0, 1},
               {21, 91, 0, 7}, {22, 243, 0, 1}, {23, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    int32_t spawner = Make(kSpawner, 64, 96, 50, c.entry);
    auto count = [] {
      int n = 0;
      for (int32_t s = 0; s < ObjectCount; s++) {
        n += ObjectSlots[s].type != 0;
      }
      return n;
    };
    int before = count();
    Run(spawner);
    EXPECT_EQ(count(), before);  // only when fired
    FireTrigger(50);
    Run(spawner);
    Run(spawner);
    if (c.type == 0) {
      EXPECT_EQ(count(), before);
    } else {
      ASSERT_EQ(count(), before + 1);
      int32_t made_slot = -1;
      for (int32_t s = 0; s < ObjectCount; s++) {
        if (s != spawner && ObjectSlots[s].type == c.type) {
          made_slot = s;
        }
      }
      ASSERT_GE(made_slot, 0);
      const ObjectRecord& made = ObjectSlots[made_slot];
      EXPECT_EQ(made.type, c.type);
      EXPECT_EQ(made.param1, c.param1);
      EXPECT_EQ(made.param2, c.param2);
      EXPECT_EQ(made.x, 64);
      EXPECT_EQ(made.y, 96);
      FreeObject(made_slot);
    }
    FreeObject(spawner);
  }

  struct Exit {
    uint16_t from;
    uint8_t skip;
    uint16_t to;
  } exits[] = {{10, 0, 11}, {10, 2, 13}, {104, 5, kLevelCount}, {105, 255, kLevelCount}};
  for (const Exit& e : exits) {
    ProgressRecord.CurrentLevelIndex = e.from;
    LeaveLevelFlag = 0;
    int32_t exit = Make(429, 0, 0, 0, e.skip);
    Run(exit);
    EXPECT_EQ(LeaveLevelFlag, 0);
    Touch(exit);
    Run(exit);
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, e.to);
    EXPECT_EQ(LeaveLevelFlag, -1);
    FreeObject(exit);
  }
}

TEST_F(DoorTest, CheckpointKeepsTheClockForAReload) {
  ClearPersistentList();
  CameraX = 640;
  CameraY = 96;
  TimerMinutes = 2;
  TimerSeconds = 30;
  MillisecondClock = 500;
  int32_t cp = Make(78, 700, 100, 0, 1);
  Run(cp);
  EXPECT_EQ(ObjectSlots[cp].frame, 0);
  Touch(cp);
  Run(cp);
  EXPECT_EQ(Played(), std::vector<int>{45});
  EXPECT_EQ(CheckpointX, 640);
  EXPECT_EQ(CheckpointY, 96);
  EXPECT_EQ(ObjectSlots[cp].frame, 1);
  EXPECT_EQ(PersistentList[0], cp);
  Run(cp);
  EXPECT_EQ(Played(), std::vector<int>{45});  // reached once
  // The clock ran out after a lost life: the saved time comes back.
  TimerMinutes = TimerSeconds = 0;
  MillisecondClock = 0;
  Run(cp);
  EXPECT_EQ(TimerMinutes, 2);
  EXPECT_EQ(TimerSeconds, 30);
  EXPECT_EQ(MillisecondClock, 500);
  CheckpointClockSaved = 0;
  TimerMinutes = TimerSeconds = 0;
  ClearPersistentList();
}

TEST_F(DoorTest, RisingGateAndTheGateActionOnAPowerDoor) {
  int32_t gate = Make(69, 300, 400, 60, 128);
  SetUpAll();
  FireTrigger(60);
  Run(gate);
  EXPECT_EQ(Played(), std::vector<int>{110});
  int runs = 0;
  while (ObjectSlots[gate].state == 2 && runs < 100) {
    Run(gate);
    runs++;
  }
  EXPECT_EQ(runs, 32);
  EXPECT_EQ(ObjectSlots[gate].y, 272);
  Events.clear();
  FireTrigger(60);
  for (int i = 0; i < 4; i++) {
    Run(gate);
  }
  EXPECT_EQ(ObjectSlots[gate].y, 400);
  EXPECT_EQ(ObjectSlots[gate].state, 5);
  EXPECT_EQ(Played(), std::vector<int>{96});
  // A type-69 power door takes the gate's action: fired while closing it
  // stops where it is.
  int32_t door = Make(69, 600, 400, 61, 0);
  SetUpAll();
  FireTrigger(61);
  for (int i = 0; i < 40; i++) {
    Run(door);
  }
  EXPECT_EQ(ObjectSlots[door].y, 272);
  EXPECT_EQ(ObjectSlots[door].state, 2);
  for (int i = 0; i < 55; i++) {
    Run(door);
  }
  EXPECT_EQ(ObjectSlots[door].state, 3);
  FireTrigger(61);
  int32_t y = ObjectSlots[door].y;
  for (int i = 0; i < 10; i++) {
    Run(door);
  }
  EXPECT_EQ(ObjectSlots[door].state, 4);
  EXPECT_EQ(ObjectSlots[door].y, y);
}

TEST_F(DoorTest, ShotSwitchAndAlarmCore) {
  // Fired by the princess's shot or an explosion; its own group (the tag it
  // fires) frees it, so it works once.
  int32_t seen = Make(kSpawner, 0, 0, 70, 23);
  struct Case {
    int32_t hit;
    int fires;
  } cases[] = {{0, 0}, {14, 0}, {25, 1}, {198, 1}};
  for (const Case& c : cases) {
    int32_t sw = Make(199, 100, 100, 70, 0);
    ObjectSlots[sw].hitByShot = c.hit;
    Run(sw);
    EXPECT_EQ(Fired(seen), c.fires) << c.hit;
    EXPECT_EQ(ObjectSlots[sw].type == 0, c.fires == 1) << c.hit;
    if (c.fires == 0) {
      EXPECT_EQ(ObjectSlots[sw].drawFlags, 4);
      FreeObject(sw);
    }
  }

  int32_t core = Make(371, 400, 100, 72, 0);
  int32_t seenCore = Make(kSpawner, 0, 0, 72, 23);
  ObjectSlots[core].onScreen = -1;
  Run(core);
  EXPECT_LT(InstalledPalette[91].r, 64);
  EXPECT_EQ(InstalledPalette[91].g, 0);
  EXPECT_EQ(Fired(seenCore), 0);
  ObjectSlots[core].hitByShot = 25;
  Run(core);
  EXPECT_EQ(Fired(seenCore), 1);
  EXPECT_EQ(ProjectileSlots[0].type, 198);
  EXPECT_EQ(ProjectileSlots[0].x, 380);
  EXPECT_EQ(ProjectileSlots[0].y, 114);
  Run(core);
  EXPECT_EQ(InstalledPalette[91].r, 16);
  EXPECT_EQ(InstalledPalette[91].b, 16);
  EXPECT_EQ(Fired(seenCore), 0);
}

TEST_F(DoorTest, AlarmAndLightningSwitches) {
  for (int i = 0; i < PAL_SIZE; i++) {
    LevelBasePalette[i] = RGB{40, 20, 10, 0};
  }
  LevelBasePalette[192] = RGB{50, 30, 30, 0};
  InstallPalette(LevelBasePalette);
  int32_t alarm = Make(91, 0, 0, 0, 7);
  Run(alarm);
  EXPECT_NE(TriggerToggle, 0);
  EXPECT_EQ(InstalledPalette[208].r, 0);
  EXPECT_EQ((Events.back()), (SoundEvent{'l', 48}));
  // Base colours, then red for 2 frames of every 27.
  std::vector<int> redFrames;
  for (int f = 0; f < 54; f++) {
    Run(alarm);
    if (InstalledPalette[193].r == 56 && InstalledPalette[193].g == 0) {
      redFrames.push_back(f);
    }
  }
  EXPECT_EQ(redFrames, (std::vector<int>{25, 26, 52, 53}));
  TriggerToggle = 0;

  // Lightning: a flash of +24 (capped at 63) for 20 frames, the lamps kept.
  InstallPalette(LevelBasePalette);
  int32_t storm = Make(91, 0, 0, 0, 6);
  int flashAt = -1;
  for (int f = 0; f < 3000 && flashAt < 0; f++) {
    Run(storm);
    if (InstalledPalette[100].r == 63) {
      flashAt = f;
    }
  }
  ASSERT_GE(flashAt, 0);
  EXPECT_EQ(InstalledPalette[100].g, 44);
  EXPECT_EQ(InstalledPalette[70].g, 20);
  for (int i = 0; i < 19; i++) {
    Run(storm);
  }
  EXPECT_EQ(InstalledPalette[100].g, 44);
  Run(storm);
  EXPECT_EQ(InstalledPalette[100].g, 20);
}

// Each door, switch and exit as play meets it: the player stands in its box,
// the draw pass finds the touch, and the passes run on. A rising gate far off
// carries the tag the switches fire, to show the firing.
TEST_F(DoorTest, DoorsSwitchesAndExitsMetInPlay) {
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param1, param2;
    int32_t along, depth;  // the hot spot in its box
    bool up;               // the Up key held
    int frames;
    std::function<void(const ObjectRecord&)> check;
  } cases[] = {
      {"plain closed door", 81, 40, 0, 16, 90, false, 3,
       [](const ObjectRecord& o) {
         EXPECT_EQ(o.type, 82);
         EXPECT_EQ(o.x, 1000 - 16 - 32);
       }},
      {"power door opening to a touch", 31, 41, 0, 32, 90, false, 30,
       [](const ObjectRecord& o) {
         EXPECT_EQ(o.state, 2);
         EXPECT_EQ(o.y, 600 - 90 - 96) << "96 up, 4 a frame";
       }},
      {"up switch", 84, 7, 0, 16, 30, true, 3,
       [](const ObjectRecord& o) {
         EXPECT_EQ(o.frame, 1);
         EXPECT_EQ(UpSwitchLatch, -1);
       }},
      {"touch trigger", 93, 7, 0, 16, 30, false, 3, [](const ObjectRecord& o) { EXPECT_EQ(o.state, 1); }},
      {"checkpoint", 78, 0, 0, 16, 60, false, 3,
       [](const ObjectRecord& o) {
         EXPECT_EQ(o.frame, 1);
         EXPECT_EQ(CheckpointX, CameraX);
         EXPECT_EQ(CheckpointY, CameraY);
       }},
      // The play loop leaves at the end of the frame of the touch.
      {"level exit skipping two", 429, 0, 2, 8, 100, false, 2,
       [](const ObjectRecord&) {
         EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 40 + 3);
         EXPECT_EQ(LeaveLevelFlag, -1);
       }},
  };
  int32_t checkpointX = CheckpointX, checkpointY = CheckpointY;
  ClearPersistentList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearObjectSlots();
    ProgressRecord.CurrentLevelIndex = 40;
    LeaveLevelFlag = 0;
    UpSwitchLatch = 0;
    PowerState = 3;
    StandPlayerAt(1000, 600);
    RunFrame();
    SizeFromTable(c.type);
    int32_t slot = Make(c.type, 1000 - c.along, 600 - c.depth, c.param1, c.param2);
    int32_t gate = Make(69, 3000, 3000, 7, 128);
    SetUpAll();
    HoldUp(c.up);
    for (int f = 0; f < c.frames; f++) {
      RunFrame();
    }
    HoldUp(false);
    c.check(ObjectSlots[slot]);
    EXPECT_EQ(ObjectSlots[gate].state != 0, c.param1 == 7) << "the group fired";
  }
  PowerState = 0;
  UpSwitchLatch = 0;
  LeaveLevelFlag = 0;
  CheckpointX = checkpointX;
  CheckpointY = checkpointY;
  ClearPersistentList();
}

// The pad sends the player standing on it after thirty frames, to 128 left
// of its partner.
TEST_F(DoorTest, TeleporterSendsAPlayerStandingOnItInPlay) {
  SizeFromTable(13);
  StandPlayerAt(1032, 600);
  RunFrame();
  PlayerSpeedX = 10;  // walking onto it
  int32_t a = Make(13, 1000, 590, 5, 0);
  int32_t b = Make(13, 2000, 900, 5, 0);
  SetUpAll();
  RunFrame();  // drawn: the touch
  RunFrame();  // stood on: the send starts
  EXPECT_EQ(CameraY + PlayerHotY, 590 + 16);
  EXPECT_EQ(ObjectSlots[a].state, 1);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(PlayerSpeedY, -2) << "lifted off it";
  EXPECT_EQ(PlayerSpeedX, 0);
  int frames = 0;
  while (ObjectSlots[b].state != 255 && frames < 100) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(CameraX, 2000 - 128);
  EXPECT_EQ(CameraY, 900 - (PlayerScreenY + 100));
  InputLockAll = 0;
  TeleportActive = 0;
  OverlayX = 0;
}

// A power door risen over a player standing in its doorway (feet on its
// bottom edge) reaches down to him and stays open; left, it closes 50 frames
// later. Walked into while shut, it puts him out of the side of its middle.
TEST_F(DoorTest, PowerDoorsHoldTheirDoorwayAndPutThePlayerOutByTheirMiddleInPlay) {
  for (uint16_t type : {31, 69}) {
    SCOPED_TRACE(type);
    ClearObjectSlots();
    int32_t h = type == 69 ? 128 : 96;
    SizeFromTable(type);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t door = Make(type, 968, 600 - h, 0, 0);
    SetUpAll();
    const ObjectRecord& o = ObjectSlots[door];
    for (int f = 0; f < 150; f++) {
      RunFrame();
    }
    EXPECT_EQ(o.state, 2) << "held open over the player";
    EXPECT_EQ(o.y, 600 - 2 * h);
    StandPlayerAt(1300, 600);
    int frames = 0;
    while (o.state == 2 && frames < 100) {
      RunFrame();
      frames++;
    }
    EXPECT_EQ(frames, 50 - 1) << "the last frame in it counts as the first of the 50";
    frames = 0;
    while (o.state == 3 && frames < 100) {
      RunFrame();
      frames++;
    }
    EXPECT_EQ(frames, h / 4 + 1) << "down 4 a frame";
    EXPECT_EQ(o.y, 600 - h);
  }
  struct Case {
    int32_t along, speed, hotAfter;  // from its x
  } cases[] = {{31, 6, -24}, {32, 6, 32}, {33, -6, 64 + 48}, {32, -6, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.along << " speed " << c.speed);
    ClearObjectSlots();
    StandPlayerAt(1000, 600);
    RunFrame();
    Make(31, 1000 - c.along, 540, 0, 4);  // opens only by its switch
    SetUpAll();
    RunFrame();
    PlayerSpeedX = c.speed;
    RunFrame();
    EXPECT_EQ(CameraX + PlayerHotX, 1000 - c.along + c.hotAfter);
  }
  PlayerSpeedX = 0;
  HudMessageText[0] = '\0';
}

// A player inside a closed door's box moving right, left of its middle (16
// in), is put out on its left; a plain door opening moves 32 left and does
// the same by its new middle.
TEST_F(DoorTest, ClosedDoorsPutThePlayerOutByTheirMiddleInPlay) {
  struct Case {
    uint8_t lock;
    int32_t along, hotAfter;  // from its x before it opens
  } cases[] = {{5, 15, -24}, {5, 16, 16}, {0, -17, -32 - 24}, {0, -16, -16}};
  SizeFromTable(81);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.lock) << " at " << c.along);
    ClearObjectSlots();
    StandPlayerAt(1000, 600);
    RunFrame();
    Make(81, 1000 - c.along, 540, 0, c.lock);
    SetUpAll();
    RunFrame();
    PlayerSpeedX = 6;
    RunFrame();
    EXPECT_EQ(CameraX + PlayerHotX, 1000 - c.along + c.hotAfter);
  }
  PlayerSpeedX = 0;
  HudMessageText[0] = '\0';
}

}  // namespace
