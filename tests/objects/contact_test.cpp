// Player contact: standing on and being carried by objects, being pushed out
// of their sides, damage to objects, aiming at the player, markers, the card
// message and the game palette.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "level/camera.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "media/sound.h"
#include "objects/objfixture.h"
#include "objects/objs.h"

namespace {

constexpr int kFixtureType = 20;  // a spare type with no routine of its own

std::vector<SAMPLE*> Played;
void RecordPlay(SAMPLE* s, int, int, int, int) {
  Played.push_back(s);
}
void IgnoreStop(SAMPLE*) {}

class ContactTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    MakeSprite(kFixtureType, 64, 32, 1, 50);
    FootOffset = 0;
    DeathFadeActive = 0;
    PlayerAttacking = PlayerInvincible = PlayerAttackPower = 0;
    ObjectHitFlag = 0;
    PlayerSupported = 0;
    StandingOnObject = 0;
  }
  void TearDown() override {
    FootOffset = 0;
    PlayerAttacking = PlayerInvincible = PlayerAttackPower = 0;
    ObjectFixture::TearDown();
  }
  // An object of the fixture type as the running behaviour's own.
  ObjectRecord& Current(int32_t x, int32_t y) {
    CurrentObject = CreateObject(x, y, kFixtureType, 0, 0);
    return ObjectSlots[CurrentObject];
  }
};

TEST_F(ContactTest, StandingPutsTheFeetOnTheTopOrTheHeadUnderTheBottom) {
  struct Case {
    int32_t reversed;
    int16_t offset;
    int8_t footOffset;
    int32_t cameraY;
  } cases[] = {
      {0, 0, 0, 400}, {0, 0, 0, 380}, {0, 12, 0, 400}, {0, 0, 3, 390}, {-1, 0, 0, 470}, {-1, 6, 0, 430},
  };
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    PlayerBlock.ReversedGravity = c.reversed;
    FootOffset = c.footOffset;
    CameraY = c.cameraY;
    PlayerSpeedY = 7;
    ObjDrawAll(-1);  // the hot spot
    const ObjectRecord& o = Current(500, 520);
    int32_t before = CameraY;
    int32_t d = StandOnObject(c.offset);
    EXPECT_EQ(CameraY, before - d);
    if (c.reversed) {
      EXPECT_EQ(CameraY + PlayerScreenY, o.y + 32 - c.offset);  // the head
    } else {
      EXPECT_EQ(CameraY + PlayerHotY - c.footOffset, o.y + c.offset);  // the feet
    }
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_EQ(StandingOnObject, -1);
    EXPECT_EQ(PlayerSupported, -1);
  }
}

// A lift that moves by (dx, dy) each frame and carries a player on it.
int32_t LiftDx = 0, LiftDy = 0;
void RideLift() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  o.x += LiftDx;
  o.y += LiftDy;
  if (o.touching && PlayerSpeedY >= 0) {
    CameraX += LiftDx;
    StandOnObject(0);
  }
}

TEST_F(ContactTest, MovingObjectCarriesThePlayerStandingOnIt) {
  InstallBehaviour(kFixtureType, RideLift);
  // Hot spot (160, 141): the feet on the lift's top at world (1160, 641).
  CameraX = 1000;
  CameraY = 500;
  int32_t slot = CreateObject(1130, 641, kFixtureType, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  RunFrame();  // the first draw gives the contact
  for (auto [dx, dy] : {std::pair{3, 0}, std::pair{0, -2}, std::pair{-2, 3}}) {
    LiftDx = dx;
    LiftDy = dy;
    for (int frame = 0; frame < 10; frame++) {
      RunFrame();
      ASSERT_EQ(o.touching, -1) << dx << "," << dy << " frame " << frame;
      EXPECT_EQ(StandingOnObject, -1);
      EXPECT_EQ(CameraY + PlayerHotY, o.y);
      EXPECT_EQ(CameraX + PlayerHotX, o.x + 30);
    }
  }
  // Jumping (moving up) leaves it.
  PlayerSpeedY = -5;
  int32_t cameraY = CameraY;
  RunFrame();
  EXPECT_EQ(StandingOnObject, 0);
  EXPECT_EQ(CameraY, cameraY);
}

TEST_F(ContactTest, WalkingIntoAnObjectStopsThePlayerAtItsBoxEdge) {
  // A 64-pixel-wide object at world x 1200 with extensions 4 and 6: its box
  // runs from 1196 to 1270; pushed with a half width of 32.
  struct Case {
    int32_t hotWorldX;
    int32_t speedX;
    int32_t side;
    int32_t hotWorldXAfter;
  } cases[] = {
      {1210, 5, 1, 1196},                       // walking right into it from the left
      {1210, -5, 0, 1210},                      // walking left, away from the middle
      {1210, 0, 0, 1210},                       // standing still
      {1250, -5, 2, 1270},                      // walking left into it from the right
      {1250, 5, 0, 1250},  {1232, 5, 0, 1232},  // at the middle
  };
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    ObjDrawAll(-1);
    CameraX = c.hotWorldX - PlayerHotX;
    ObjectRecord& o = Current(1200, 600);
    o.extLeft = 4;
    o.extRight = 6;
    PlayerSpeedX = c.speedX;
    EXPECT_EQ(PushOutSides(32), c.side) << c.hotWorldX << " speed " << c.speedX;
    EXPECT_EQ(CameraX + PlayerHotX, c.hotWorldXAfter) << c.hotWorldX;
    EXPECT_EQ(PlayerSpeedX, c.side ? 0 : c.speedX);
  }
}

TEST_F(ContactTest, OneSidedWallHoldsThePlayerOnItsSide) {
  ObjDrawAll(-1);
  ObjectRecord& o = Current(1000, 600);
  struct Case {
    uint8_t side;
    int32_t hotWorldX, after;
  } cases[] = {
      {1, 1020, 1010},  // beyond the wall 10 pixels in: back onto it
      {1, 1005, 1005},  // on its own side
      {2, 1040, 1054},  // left of the wall 10 pixels in from the right edge
      {2, 1060, 1060},
  };
  for (const Case& c : cases) {
    CameraX = c.hotWorldX - PlayerHotX;
    PlayerSpeedX = 5;
    PushOutOneSide(c.side, 10);
    EXPECT_EQ(CameraX + PlayerHotX, c.after) << int(c.side) << " " << c.hotWorldX;
    EXPECT_EQ(PlayerSpeedX, 5);
  }
  EXPECT_EQ(o.x, 1000);
}

TEST_F(ContactTest, DamageTakesHitPointsBeyondTheArmour) {
  SAMPLE* glance = create_sample(8, 0, 11025, 4);
  SAMPLE* hurt = create_sample(8, 0, 11025, 4);
  SampleSlot keep62 = SoundEffects[62], keep40 = SoundEffects[40];
  SampleOutput keepOut = SampleOut;
  SoundEffects[62] = {glance, 1};
  SoundEffects[40] = {hurt, 1};
  SampleOut = SampleOutput{RecordPlay, IgnoreStop};

  struct Case {
    const char* what;
    uint16_t hp, armour;
    int32_t shot, allow, attacking, power, invincible, touching, fade;
    int32_t result;
    uint16_t hpAfter;
    SAMPLE* sound;
    int32_t hitFlag, speedYAfter;
  } cases[] = {
      {"nothing", 5, 0, 0, 1, 0, 0, 0, -1, 0, 0, 5, nullptr, 0, 4},
      {"shot without damage", 5, 0, 42, 0, 0, 0, 0, 0, 0, 0, 5, glance, 0, 4},
      {"attack equal to the armour", 5, 3, 0, 1, 1, 3, 0, -1, 0, 0, 5, glance, 0, -4},
      {"attack", 10, 1, 0, 1, 1, 4, 0, -1, 0, 0, 7, hurt, -1, -4},
      {"attack reaching the hit points", 5, 2, 0, 1, 1, 7, 0, -1, 0, 1, 0, nullptr, 0, -4},
      {"overkill", 5, 0, 0, 1, 1, 50, 0, -1, 0, 1, 0, nullptr, 0, -4},
      {"attack not allowed", 5, 0, 0, 0, 1, 4, 0, -1, 0, 0, 5, nullptr, 0, 4},
      {"attack not touching", 5, 0, 0, 1, 1, 4, 0, 0, 0, 0, 5, nullptr, 0, 4},
      {"invincible touch", 250, 25, 0, 0, 0, 0, 1, -1, 0, 1, 0, nullptr, 0, 4},
      {"invincible, apart", 250, 25, 0, 0, 0, 0, 1, 0, 0, 0, 250, nullptr, 0, 4},
      {"death fade", 5, 0, 42, 1, 1, 4, 1, -1, 1, -1, 5, nullptr, 0, 4},
  };
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    Played.clear();
    int32_t slot = CreateObject(0, 0, kFixtureType, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.hitPoints = c.hp;
    o.armour = c.armour;
    o.touching = c.touching;
    o.hitByShot = 198;
    PlayerAttacking = c.attacking;
    PlayerAttackPower = c.power;
    PlayerInvincible = c.invincible;
    DeathFadeActive = static_cast<uint8_t>(c.fade);
    ObjectHitFlag = 0;
    PlayerSpeedY = 4;
    EXPECT_EQ(DamageObject(slot, c.shot, c.allow), c.result) << c.what;
    EXPECT_EQ(o.hitPoints, c.hpAfter) << c.what;
    EXPECT_EQ(Played, c.sound ? std::vector<SAMPLE*>{c.sound} : std::vector<SAMPLE*>{}) << c.what;
    EXPECT_EQ(ObjectHitFlag, c.hitFlag) << c.what;
    EXPECT_EQ(PlayerSpeedY, c.speedYAfter) << c.what;
    EXPECT_EQ(o.hitByShot, c.fade ? 198 : 0) << c.what;
  }
  DeathFadeActive = 0;
  SampleOut = keepOut;
  SoundEffects[62] = keep62;
  SoundEffects[40] = keep40;
  destroy_sample(glance);
  destroy_sample(hurt);
}

TEST_F(ContactTest, AimingGivesARoundedVelocityTowardsThePlayerCorner) {
  struct Case {
    int32_t dx, dy;
    uint16_t speed;
    int16_t vx, vy;
  } cases[] = {
      {100, 0, 4, 5, 1},  // 4 + 0.5 and 0 + 0.5 round upwards
      {0, -100, 4, 1, -3},
      {-30, 40, 10, -5, 9},
      {0, 0, 4, 0, 0},  // on the aim point
      // Beyond about 181 pixels the distance saturates and the speed grows.
      {300, 0, 4, 7, 1},
  };
  for (const Case& c : cases) {
    ObjectRecord& o = Current(1000, 2000);
    // The target is the player sprite's corner (120, 59) on the screen.
    CameraX = o.x + 3 + c.dx - PlayerScreenX;
    CameraY = o.y + 5 + c.dy - PlayerScreenY;
    int16_t vx = 99, vy = 99;
    AimAtPlayer(&vx, &vy, 3, 5, c.speed);
    EXPECT_EQ(vx, c.vx) << c.dx << "," << c.dy;
    EXPECT_EQ(vy, c.vy) << c.dx << "," << c.dy;
  }
}

TEST_F(ContactTest, MarkersChainBySlotOrderAndKey) {
  CreateObject(0, 0, 242, 7, 0);  // 0
  CreateObject(0, 0, 242, 8, 0);  // 1
  CreateObject(0, 0, 22, 7, 0);   // 2: not a marker
  CreateObject(0, 0, 242, 7, 0);  // 3
  CreateObject(0, 0, 242, 7, 0);  // 4
  std::vector<int32_t> path;
  for (int32_t m = FindNextMarker(-1, 7); m != -1; m = FindNextMarker(m, 7)) {
    path.push_back(m);
  }
  EXPECT_EQ(path, (std::vector<int32_t>{0, 3, 4}));
  EXPECT_EQ(FindNextMarker(-1, 8), 1);
  EXPECT_EQ(FindNextMarker(1, 8), -1);
  EXPECT_EQ(FindNextMarker(-1, 9), -1);
}

TEST_F(ContactTest, CardMessageNamesTheCardLevel) {
  struct Case {
    uint8_t level;
    const char* suffix;
    const char* text;
  } cases[] = {
      {2, "TO OPERATE", "ACCESS CARD LEVEL 2 REQUIRED TO OPERATE"},
      {3, "TO OPEN", "ACCESS CARD LEVEL 3 REQUIRED TO OPEN"},
      {5, "ACCEPTED", "ACCESS CARD LEVEL 2 ACCEPTED"},
  };
  for (const Case& c : cases) {
    HudMessageCentred = 0;
    ShowCardRequired(c.level, c.suffix);
    EXPECT_STREQ(HudMessageText, c.text);
    EXPECT_EQ(HudMessageX, 160 - 4 * static_cast<int>(strlen(c.text)));  // centred
  }
}

TEST_F(ContactTest, GamePaletteTakesThePlayerColoursWithTheLevelOffsets) {
  for (int i = 0; i < 64; i++) {
    SpriteRecords[0].palette[i] = RGB{60, 2, 30, 0};  // hero: 32..63
    SpriteRecords[1].palette[i] = RGB{10, 63, 1, 0};  // princess: 0..31
  }
  int8_t keep[3];
  memcpy(keep, LevelColourOffsets, sizeof keep);
  LevelColourOffsets[0] = 5;
  LevelColourOffsets[1] = -4;
  LevelColourOffsets[2] = 0;
  BuildGamePalette();
  memcpy(LevelColourOffsets, keep, sizeof keep);
  EXPECT_EQ(UnderwaterPalette[0].r, 15);
  EXPECT_EQ(UnderwaterPalette[31].g, 59);
  EXPECT_EQ(UnderwaterPalette[31].b, 1);
  EXPECT_EQ(UnderwaterPalette[32].r, 63);  // clamped
  EXPECT_EQ(UnderwaterPalette[63].g, 0);   // clamped
  EXPECT_EQ(UnderwaterPalette[63].b, 30);
}

}  // namespace
