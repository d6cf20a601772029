// Player drawing: the frame choice of both characters as tables of
// (state, counters) -> (sprite, frame, next state), panting and the idle
// blink, the ledge climb, the weapon, the shields' passes, and every state
// drawn into the buffer.
#include "level/playerdraw.h"

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "level/levelfixture.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/playlevel.h"
#include "media/jexglob.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

class PlayerDrawTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    for (int id : {0, 1, 14, 43, 44, 45, 46, 47, 48, 49, 50, 71, 236, 432, 433}) {
      FakeLoadSprite(id);
      SpriteRecords[id].frame = 0;
      SpriteRecords[id].angle = 0;
    }
    SpriteRecords[0].x = SpriteRecords[1].x = 100;
    SpriteRecords[0].y = SpriteRecords[1].y = 60;
    PlayerScreenX = 100;
    PlayerScreenY = 60;
    ResetShieldAnimation();
    memset(RotationTable, 0, sizeof RotationTable);
    clear_to_color(buffer, 200);
  }
};

struct PoseCase {
  uint8_t state;
  int frame;  // before
  uint8_t counter, tick;
  int32_t speedX;
  uint16_t health;  // of 20
  // expected
  int sprite, frame2;
  uint8_t state2;
};

void PresetPose(int body, const PoseCase& c, uint8_t* counter, uint8_t* tick) {
  PlayerBlock.PlayerState = c.state;
  SpriteRecords[body].frame = c.frame;
  *counter = c.counter;
  *tick = c.tick;
  PlayerSpeedX = c.speedX;
  PlayerBlock.Health[PlayerBlock.ActiveCharacter] = c.health;
}

TEST_F(PlayerDrawTest, ZovakFramesByState) {
  const PoseCase cases[] = {
      {0, 5, 0, 0, 0, 20, 0, 0, 0},       // standing
      {0, 5, 0, 0, 0, 5, 0, 0, 0},        //   a quarter of the maximum is not low
      {1, 7, 0, 3, 0, 20, 0, 20, 1},      // the walk runs 7 into 20
      {1, 23, 0, 3, 0, 20, 0, 1, 1},      // and 23 back to 1
      {1, 4, 0, 1, 0, 20, 0, 4, 1},       // between steps
      {1, 0, 0, 0, 40, 20, 0, 24, 1},     // running: 24..27
      {1, 27, 0, 3, -40, 20, 0, 24, 1},   //   wrapping
      {3, 16, 0, 3, 0, 20, 0, 17, 3},     // the jump runs 13..17
      {3, 17, 0, 3, 0, 20, 0, 13, 3},     //   and starts again past it
      {3, 14, 0, 3, 0, 20, 0, 15, 3},     //
      {6, 0, 15, 0, 0, 20, 0, 10, 6},     // landing
      {6, 0, 1, 0, 0, 20, 0, 9, 0},       //   ends in state 0
      {7, 0, 10, 0, 0, 20, 50, 0, 7},     // dying
      {7, 0, 59, 0, 0, 20, 50, 3, 8},     //   turns into dead
      {8, 0, 0, 0, 0, 20, 50, 3, 8},      //
      {9, 0, 0, 0, 0, 20, 0, 18, 9},      // knocked back
      {11, 0, 0, 0, 0, 20, 50, 4, 11},    //
      {20, 0, 0, 0, 0, 20, 0, 12, 4},     // climbing becomes falling
      {21, 0, 0, 0, 0, 20, 0, 12, 4},     //
      {30, 0, 24, 0, 0, 20, 0, 38, 30},   //
      {30, 0, 49, 0, 0, 20, 0, 37, 30},   //
      {43, 0, 9, 0, 0, 20, 0, 44, 43},    //
      {43, 0, 10, 0, 0, 20, 0, 45, 43},   //
      {47, 53, 0, 3, 0, 20, 0, 53, 47},   // stays on its last frame
      {47, 51, 0, 3, 0, 20, 0, 52, 47},   //
      {51, 0, 39, 0, 0, 20, 0, 61, 51},   // a frame outside 61..63 restarts it
      {51, 62, 59, 0, 0, 20, 0, 63, 51},  //
      {55, 0, 0, 0, 0, 20, 0, 59, 55},    //
      {70, 17, 0, 0, 0, 20, 0, 17, 70},   // unknown states keep the frame
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int{c.state} << " frame " << c.frame);
    PlayerBlock.AnimSpeed = 4;
    PresetPose(0, c, &PlayerBlock.ZovakPoseCounter, &PlayerBlock.ZovakAnimTick);
    int sprite = PoseZovak();
    EXPECT_EQ(sprite, c.sprite);
    EXPECT_EQ(SpriteRecords[sprite].frame, c.frame2);
    EXPECT_EQ(PlayerBlock.PlayerState, c.state2);
  }
  // The flash, the crushing blow's alternation and the spin-charge ball.
  HurtFlash = 5;
  PlayerBlock.PlayerState = 0;
  PoseZovak();
  EXPECT_EQ(SpriteRecords[0].frame, 66);
  HurtFlash = 0;
  HurtKind = 4;
  PlayerBlock.PlayerState = 9;
  std::vector<int> frames;
  for (int i = 0; i < 4; i++) {
    PoseZovak();
    frames.push_back(SpriteRecords[0].frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{67, 68, 68, 67}));
  HurtKind = 0;
  PlayerBlock.PlayerState = 13;
  PlayerBlock.SpinCharge = 3;
  PlayerBlock.ZovakPoseCounter = 0;
  EXPECT_EQ(PoseZovak(), 48);
  EXPECT_EQ(SpriteRecords[48].frame, 0);
  for (int i = 0; i < 3; i++) {
    PoseZovak();
  }
  EXPECT_EQ(SpriteRecords[48].frame, 1);
  PlayerBlock.SpinCharge = 0;
  EXPECT_EQ(PoseZovak(), 0);  // the character again once the charge is let go
  EXPECT_EQ(SpriteRecords[0].frame, 41);
}

TEST_F(PlayerDrawTest, LiraeFramesByState) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  const PoseCase cases[] = {
      {0, 7, 0, 0, 0, 5, 1, 0, 0},       // a quarter of the maximum is not low
      {1, 11, 0, 3, 0, 20, 1, 1, 1},     // the walk wraps 11 to 1
      {1, 0, 0, 0, 0, 20, 1, 1, 1},      // frame 0 restarts at 1
      {3, 0, 0, 0, 0, 20, 1, 35, 4},     // a jump becomes rising
      {5, 0, 0, 0, 0, 20, 1, 13, 5},     //
      {7, 0, 59, 0, 0, 20, 49, 3, 8},    // dying uses her dying sprite
      {11, 0, 0, 0, 0, 20, 49, 4, 11},   //
      {13, 0, 0, 0, 0, 20, 47, 0, 22},   // crouching starts crawling
      {12, 0, 0, 0, 0, 20, 1, 20, 12},   //
      {20, 0, 9, 0, 0, 20, 1, 29, 20},   //
      {27, 0, 9, 0, 0, 20, 1, 42, 27},   //
      {44, 0, 0, 0, 0, 20, 47, 6, 44},   // holding still on a climb
      {49, 0, 14, 0, 0, 20, 1, 66, 49},  //
      {49, 0, 15, 0, 0, 20, 1, 67, 49},  //
      {52, 0, 0, 0, 0, 20, 1, 70, 52},   //
      {55, 0, 99, 0, 0, 20, 1, 53, 55},  //
      {62, 0, 49, 0, 0, 20, 1, 78, 62},  //
      {64, 81, 0, 3, 0, 20, 1, 82, 64},  //
      {61, 0, 0, 0, 0, 20, 1, 14, 61},   //
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int{c.state} << " frame " << c.frame);
    PlayerBlock.AnimSpeed = 4;
    PresetPose(1, c, &PlayerBlock.LiraePoseCounter, &PlayerBlock.LiraeAnimTick);
    SpriteRecords[47].frame = 0;
    int sprite = PoseLirae();
    EXPECT_EQ(sprite, c.sprite);
    EXPECT_EQ(SpriteRecords[sprite].frame, c.frame2);
    EXPECT_EQ(PlayerBlock.PlayerState, c.state2);
  }
  // Aiming: standing 18 (19 aiming up); walking uses the composed sprite.
  PlayerBlock.EquippedWeapon = 2;
  SetScriptedKey(KeyItemUse, true);
  PlayerBlock.PlayerState = 0;
  PoseLirae();
  EXPECT_EQ(SpriteRecords[1].frame, 18);
  SetScriptedKey(SCAN_UP, true);
  PoseLirae();
  EXPECT_EQ(SpriteRecords[1].frame, 19);
  PlayerBlock.PlayerState = 1;
  EXPECT_EQ(PoseLirae(), -1);
  PlayerBlock.PlayerState = 4;
  PlayerSpeedY = 3;
  PoseLirae();
  EXPECT_EQ(SpriteRecords[1].frame, 34);
}

TEST_F(PlayerDrawTest, PantingAtLowHealth) {
  struct Case {
    int32_t character;
    uint8_t state;
    int32_t underwater;
    int voice;  // restarted at counter 50; 0 none
    int frame;  // at counter 50
  } cases[] = {
      {CHAR_ZOVAK, 0, 0, 92, 54}, {CHAR_LIRAE, 0, 0, 91, 49},
      {CHAR_ZOVAK, 45, 0, 0, 54},  // the pose without its voice
      {CHAR_ZOVAK, 0, -1, 0, 55},  // no panting under water
      {CHAR_LIRAE, 0, -1, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " state " << int{c.state});
    Events.clear();
    PlayerBlock.ActiveCharacter = c.character;
    PlayerBlock.Health[c.character] = 4;  // below a quarter of 20
    PlayerBlock.PlayerState = c.state;
    UnderwaterFlag = c.underwater;
    uint8_t& counter =
        c.character == CHAR_ZOVAK ? PlayerBlock.ZovakPoseCounter : PlayerBlock.LiraePoseCounter;
    counter = 49;
    if (c.character == CHAR_ZOVAK) {
      PoseZovak();
    } else {
      PoseLirae();
    }
    EXPECT_EQ(SpriteRecords[c.character].frame, c.frame);
    std::string voice = c.voice != 0 ? "-v" + std::to_string(c.voice) + " v" + std::to_string(c.voice) : "";
    EXPECT_EQ(Joined(), voice);
  }
}

TEST_F(PlayerDrawTest, LiraeIdleBlinkDrawsOnceAtFifty) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    Srand(seed);
    int32_t r = Rand();
    Srand(seed);
    PlayerBlock.PlayerState = 0;
    PlayerBlock.LiraePoseCounter = 48;
    PoseLirae();  // 49: no draw
    EXPECT_EQ(RandState, static_cast<uint64_t>(seed));
    PoseLirae();  // 50: one draw
    EXPECT_EQ(PlayerBlock.LiraePoseCounter, r % 5 == 0 ? 50 : 0);
    if (r % 5 == 0) {
      std::vector<int> frames;
      for (int i = 0; i < 20; i++) {
        PoseLirae();
        frames.push_back(SpriteRecords[1].frame);
      }
      std::vector<int> want = {14, 14, 14, 14, 15, 15, 15, 15, 15, 16, 16, 16, 16, 16, 15, 15, 15, 15, 15, 0};
      EXPECT_EQ(frames, want);
      EXPECT_EQ(PlayerBlock.LiraePoseCounter, 0);
    }
  }
}

// State 15 entered after 37 idle frames (no draw yet): a draw on every 10th
// frame, and only a winning one shows the yawn, for 15 frames. One seed wins
// within the first four draws; with the other the counter reaches 200 with
// no win among its first 16 draws.
TEST_F(PlayerDrawTest, LiraeYawnsOnlyOnAWinningDrawFor15Frames) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  auto firstWin = [](uint32_t seed) {
    Srand(seed);
    for (int i = 0; i < 16; i++) {
      int32_t r = Rand();
      if (r % 10 == 0) {
        return i;
      }
    }
    return -1;
  };
  uint32_t early = 1, late = 1;
  while (firstWin(early) < 0 || firstWin(early) > 3) {
    early++;
  }
  while (firstWin(late) >= 0) {
    late++;
  }
  for (uint32_t seed : {early, late}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << (seed == late ? " (no win before 200)" : ""));
    Srand(seed);
    PlayerBlock.PlayerState = 0;
    PlayerBlock.LiraePoseCounter = 0;
    for (int i = 0; i < 37; i++) {
      PoseLirae();
    }
    ASSERT_EQ(RandState, static_cast<uint64_t>(seed));
    PlayerBlock.PlayerState = 15;
    std::vector<int> frames, wins;  // wins: -1 no draw, 0 a losing draw, 1 a winning one
    for (int i = 0; i < 400; i++) {
      // The outcome of the next draw, should this frame make one.
      const uint64_t before = RandState;
      const int32_t r = Rand();
      RandState = before;
      PoseLirae();
      frames.push_back(SpriteRecords[1].frame);
      wins.push_back(RandState == before ? -1 : (r % 10 == 0 ? 1 : 0));
    }
    int lastDraw = -1;
    bool yawnSinceDraw = false;
    for (int i = 0; i < 400; i++) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(frames[i] == 21 || frames[i] == 51);
      bool starts = frames[i] == 51 && (i == 0 || frames[i - 1] != 51);
      // A yawn starts on a winning draw and only there.
      ASSERT_EQ(starts, wins[i] == 1);
      if (starts && i + 15 <= 400) {
        for (int k = 1; k < 15; k++) {
          ASSERT_EQ(frames[i + k], 51);
          ASSERT_EQ(wins[i + k], -1);
        }
        if (i + 15 < 400) {
          ASSERT_EQ(frames[i + 15], 21);
        }
      }
      if (wins[i] >= 0) {
        if (lastDraw < 0) {
          ASSERT_EQ(i, 2);  // the counter at 40
        } else if (!yawnSinceDraw) {
          ASSERT_EQ(i - lastDraw, 10);
        }
        lastDraw = i;
        yawnSinceDraw = wins[i] == 1;
      }
    }
  }
}

TEST_F(PlayerDrawTest, LiraeLedgeClimbMovesTheCamera) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  for (int run = 0; run < 4; run++) {
    const bool invincible = run & 1;
    const uint8_t facing = run >> 1;
    SCOPED_TRACE(testing::Message() << "invincible " << invincible << " facing " << int{facing});
    PlayerBlock.InvincibleTimer = invincible ? 50 : 0;
    PlayerBlock.PlayerState = 21;
    PlayerBlock.LiraePoseCounter = 0;
    PlayerBlock.Facing = facing;
    CameraX = 500;
    CameraY = 500;
    std::vector<std::pair<int, int>> moves;
    int frames = 0;
    while (PlayerBlock.PlayerState == 21 && frames < 100) {
      int x = CameraX, y = CameraY;
      PoseLirae();
      if (CameraX != x || CameraY != y) {
        moves.push_back({frames, SpriteRecords[1].frame});
      }
      frames++;
    }
    int step = invincible ? 5 : 10;
    std::vector<std::pair<int, int>> want = {{0, 30}, {step, 31}, {2 * step, 32}, {3 * step, 0}};
    EXPECT_EQ(moves, want);
    EXPECT_EQ(CameraX, facing == 1 ? 520 : 480);
    EXPECT_EQ(CameraY, 500 - 35 - 27);
    EXPECT_EQ(PlayerBlock.PlayerState, 0);
  }
}

TEST_F(PlayerDrawTest, WeaponDrawnOverLirae) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.EquippedWeapon = 1;  // sprite 14, frame 1 is colour 2
  SetScriptedKey(KeyItemUse, true);
  PlayerBlock.PlayerState = 0;
  AnimateLirae();
  // Standing while aiming: the aiming-up columns and frame 1.
  EXPECT_EQ(getpixel(buffer, 100 + 39 - 5 + 8, 60 + 56 - 10 + 8), 2);
  EXPECT_EQ(SpriteRecords[14].frame, 0);
  // A weapon number beyond the four draws no weapon.
  clear_to_color(buffer, 200);
  PlayerBlock.EquippedWeapon = 9;
  AnimateLirae();
  EXPECT_EQ(getpixel(buffer, 100 + 39 - 5 + 8, 60 + 56 - 10 + 8), 19);  // her own frame 18
}

TEST_F(PlayerDrawTest, FireShieldPassesBehindForFramesTenToFifteen) {
  PlayerBlock.ShieldType = SHIELD_FIRE;
  int behind = 0;
  for (int call = 0; call < 32 * 5; call++) {
    for (int32_t front : {0, -1}) {
      clear_to_color(buffer, 200);
      DrawShield(CHAR_ZOVAK, front);
      int colour = getpixel(buffer, 100 - 10 + 50, 60 - 10 + 50);
      int frame = SpriteRecords[43].frame;
      bool back = frame >= 10 && frame <= 15;
      EXPECT_EQ(colour, back == (front == 0) ? frame + 1 : 200) << call << " frame " << frame;
      behind += back && front == 0;
    }
  }
  EXPECT_GT(behind, 0);
  // The fire dash runs 16..18 moving right.
  PlayerBlock.DashUsed = -1;
  PlayerSpeedX = 10;
  DrawShield(CHAR_ZOVAK, -1);
  int first = SpriteRecords[43].frame;
  DrawShield(CHAR_ZOVAK, 0);
  EXPECT_GE(first, 16);
  EXPECT_LE(first, 18);
  EXPECT_EQ(SpriteRecords[43].frame, first == 18 ? 16 : first + 1);
}

TEST_F(PlayerDrawTest, FireDashCyclesByDirection) {
  PlayerBlock.ShieldType = SHIELD_FIRE;
  PlayerBlock.DashUsed = -1;
  struct Case {
    int32_t speedX;
    int start;
    std::vector<int> frames;  // after each call
  } cases[] = {
      {10, 0, {16, 17, 18, 16, 17}},      // right: 16..18
      {10, 20, {16, 17}},                 //
      {-10, 0, {19, 20, 21, 19, 20}},     // left: 19..21
      {-10, 17, {19, 20, 21, 19}},        //
      {0, 19, {20, 21, 19, 20}},          // stopped inside the left cycle: it runs on
      {0, 21, {19, 20, 21}},              //
      {0, 18, {18, 18}},                  // stopped outside it: held
      {0, 5, {5, 5}},                     //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speedX << " from " << c.start);
    PlayerSpeedX = c.speedX;
    SpriteRecords[43].frame = c.start;
    std::vector<int> frames;
    for (size_t i = 0; i < c.frames.size(); i++) {
      DrawShield(CHAR_ZOVAK, -1);
      frames.push_back(SpriteRecords[43].frame);
    }
    EXPECT_EQ(frames, c.frames);
  }
  PlayerSpeedX = 0;
}

TEST_F(PlayerDrawTest, LightningAndNuclearPasses) {
  PlayerBlock.ShieldType = SHIELD_LIGHTNING;
  DrawShield(CHAR_LIRAE, 0);
  EXPECT_EQ(getpixel(buffer, 100 - 15 + 50, 60 + 5 + 50), 200);  // nothing behind
  DrawShield(CHAR_LIRAE, -1);
  EXPECT_NE(getpixel(buffer, 100 - 15 + 50, 60 + 5 + 50), 200);

  // Sparks at phases 0 and 3 are in front, 6 and 9 behind.
  PlayerBlock.ShieldType = SHIELD_NUCLEAR;
  auto sparkDrawn = [](int spark) {
    uint8_t phase = NuclearPhases[spark];
    int x = 100 + 31 + NuclearOrbits[spark][phase][0] + 3;
    int y = 60 + 41 + NuclearOrbits[spark][phase][1] + 3;
    return getpixel(buffer, x, y) == 1;
  };
  clear_to_color(buffer, 200);
  DrawShield(CHAR_ZOVAK, 0);
  EXPECT_FALSE(sparkDrawn(0));
  EXPECT_TRUE(sparkDrawn(2));
  clear_to_color(buffer, 200);
  NuclearBlink = 1;  // the front pass flips it off: no core over the sparks
  DrawShield(CHAR_ZOVAK, -1);
  EXPECT_EQ(NuclearBlink, 0);
  EXPECT_TRUE(sparkDrawn(0));
  EXPECT_FALSE(sparkDrawn(3));
  // Every ninth call the four phases step together.
  for (int i = 0; i < 7; i++) {
    DrawShield(CHAR_ZOVAK, i & 1 ? -1 : 0);
  }
  EXPECT_EQ(NuclearPhases[0], 1);
  EXPECT_EQ(NuclearPhases[3], 10);
}

// The sprite a state shows: the hero's ball while a spin is charged, the
// dying sprites in states 7, 8 and 11, the princess's low sprite crouching
// and crawling, her composed sprite (-1) walking while she aims.
int ShownSprite(int state, bool aiming) {
  const bool dying = state == 7 || state == 8 || state == 11;
  if (PlayerBlock.ActiveCharacter == CHAR_ZOVAK) {
    return PlayerBlock.SpinCharge != 0 ? 48 : dying ? 50 : 0;
  }
  if (state == 22 || state == 44) {
    return 47;
  }
  if (dying) {
    return 49;
  }
  return state == 1 && aiming && CanUseItem() ? -1 : 1;
}

TEST_F(PlayerDrawTest, EveryStateAndShieldDraws) {
  // A full turn of the sprite must not reach past the rotation table.
  for (int angle : {0, 64, 256}) {
    for (int character : {CHAR_ZOVAK, CHAR_LIRAE}) {
      for (uint8_t shield = SHIELD_NONE; shield <= SHIELD_NUCLEAR; shield++) {
        for (int state = 0; state < 70; state++) {
          for (int weapon : {0, 1, 3, 200}) {
            PlayerBlock.ActiveCharacter = character;
            PlayerBlock.ShieldType = shield;
            PlayerBlock.PlayerState = static_cast<uint8_t>(state);
            PlayerBlock.EquippedWeapon = static_cast<uint8_t>(weapon);
            PlayerBlock.Facing = static_cast<uint8_t>(state & 1);
            PlayerBlock.ReversedGravity = state & 2 ? -1 : 0;
            PlayerBlock.SpinCharge = state == 13 ? 5 : 0;
            SetScriptedKey(KeyItemUse, (state & 4) != 0);
            SpriteRecords[0].angle = angle;
            SpriteRecords[0].x = SpriteRecords[1].x = 100;
            SpriteRecords[0].y = SpriteRecords[1].y = 60;
            clear_to_color(buffer, 200);
            DrawShield(character, 0);
            if (character == CHAR_ZOVAK) {
              AnimateZovak();
            } else {
              AnimateLirae();
            }
            // The state's sprite, on one of its own frames, drawn over the
            // back pass (its middle shows the frame's colour however it is
            // turned or mirrored). The princess aiming may cover herself
            // with the weapon, and walking and aiming she is composed.
            const int sprite = ShownSprite(PlayerBlock.PlayerState, (state & 4) != 0);
            if (sprite >= 0) {
              const SpriteRecord& r = SpriteRecords[sprite];
              SCOPED_TRACE(testing::Message() << "character " << character << " shield " << int{shield}
                                              << " state " << state << " weapon " << weapon << " angle "
                                              << angle << " sprite " << sprite << " frame " << r.frame);
              ASSERT_GE(r.frame, 0);
              ASSERT_LT(r.frame, SpriteDefs[sprite].count);
              if (character == CHAR_ZOVAK || (state & 4) == 0) {
                ASSERT_EQ(getpixel(buffer, r.x + r.w / 2, r.y + r.h / 2), r.frame + 1);
              }
            }
            DrawShield(character, -1);
          }
        }
      }
    }
  }
}

}  // namespace
