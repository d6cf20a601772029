// Fixture for the figures a player meets.
#include "objects/figuresfixture.h"

#include <string.h>

#include "level/effects.h"
#include "level/levelfixture.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/random.h"

// Runs after FamilyTest::SetUp, so its sound log and object reset already hold; the camera may
// range over x 0..960 and y 0..1080.
void FiguresTest::SetUp() {
  FamilyTest::SetUp();
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ClearEffects();
  ClearExplosionQueue();
  CameraX = CameraY = 0;
  CameraLimits = CameraLimitsRecord{0, 0, 960, 1080};
  ObjectFrameCycle = 0;
  PlayerAttacking = PlayerInvincible = PlayerAttackPower = 0;
  PlayerShieldCopy = 0;
  // Where the draw pass puts the hot spot of the fixture's player.
  PlayerHotX = PlayerScreenX + PlayerWidth / 2;
  PlayerHotY = PlayerScreenY + PlayerHeight;
  FakeLoadSprite(0);
  // Full health on both sides, so Lost starts from zero.
  Heal();
  // A fixed seed gives every test the same random sequence.
  Srand(27);
}

void FiguresTest::TearDown() {
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ClearEffects();
  ClearExplosionQueue();
  // Fake sprites go before FamilyTest::TearDown puts back the sound tables.
  UnloadFakeSprites();
  FamilyTest::TearDown();
}

void FiguresTest::Load(std::initializer_list<int> ids) {
  for (int id : ids) {
    FakeLoadSprite(id);
  }
}

// Objects are drawn twice, once before and once after the projectile pass; the blink and hurt
// counters count down to zero and then stay there.
void FiguresTest::Frame() {
  ObjUpdateAll();
  ClearExplosionQueue();
  ObjDrawAll(-1);
  if (BlinkCounter != 0) {
    BlinkCounter--;
  }
  if (HurtFlash != 0) {
    HurtFlash--;
  }
  UpdateProjectiles();
  ObjDrawAll(0);
  UpdateEffects();
}

// done() is checked before each frame, so if it already holds no frame runs; when it never holds
// the result is limit.
int FiguresTest::FramesUntil(int limit, const std::function<bool()>& done) {
  int frames = 0;
  while (frames < limit && !done()) {
    Frame();
    frames++;
  }
  return frames;
}

// For a 64 by 48 sprite at (100, 200) the player stands at (132, 224).
void FiguresTest::HotSpotOn(int32_t slot) {
  const ObjectRecord& o = ObjectSlots[slot];
  const SpriteRecord& r = SpriteRecords[o.type];
  StandPlayerAt(o.x + r.w / 2, o.y + r.h / 2);
}

// The shot's half size is taken off so the two middles meet: target x 100, width 64, shot width 16
// gives x 100 + 32 - 8 = 124.
void FiguresTest::Shoot(int32_t slot, int32_t type) {
  const ObjectRecord& o = ObjectSlots[slot];
  const SpriteRecord& r = SpriteRecords[o.type];
  const SpriteRecord& shot = SpriteRecords[type];
  SpawnProjectile(o.x + r.w / 2 - shot.w / 2, o.y + r.h / 2 - shot.h / 2, type, 0, 0, 0);
}

// Every object, projectile, effect and the last shot-hit type are cleared, so the new object is
// the only one set up by SetUpAll.
int32_t FiguresTest::Place(uint16_t type, int32_t x, int32_t y, uint8_t param1, uint8_t param2) {
  ClearObjectSlots();
  ObjectCount = 0;
  ResetOpenSlots();
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ClearEffects();
  ClearExplosionQueue();
  ShotHitPlayerType = 0;
  FakeLoadSprite(type);
  int32_t slot = Make(type, x, y, param1, param2);
  SetUpAll();
  return slot;
}

// x / 32 picks the column, so any x from 64 to 95 fills column 2 from the top row to the bottom.
void FiguresTest::WallAt(int32_t x) {
  for (int32_t r = 0; r < static_cast<int32_t>(MapHeight); r++) {
    SetTileAtCell(r, x / 32, 1);
  }
}

// y / 32 picks the row, so any y from 320 to 351 fills row 10.
void FiguresTest::FloorAt(int32_t y) {
  for (int32_t c = 0; c < static_cast<int32_t>(MapWidth); c++) {
    SetTileAtCell(y / 32, c, 1);
  }
}

FiguresTest::Touching FiguresTest::FirstTouch(int32_t slot, int limit) {
  const SpriteRecord& r = SpriteRecords[ObjectSlots[slot].type];
  return FirstTouchAt(slot, r.w / 2, r.h / 2, limit);
}

FiguresTest::Touching FiguresTest::FirstTouchAt(int32_t slot, int32_t dx, int32_t dy, int limit) {
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(o.x + dx, o.y + dy);
  // Stops at the first frame with any health lost; with no touch in limit frames, lost is 0.
  FramesUntil(limit, [this] { return Lost() != 0; });
  // Read on the frame of the loss, while a knock's blink counter is still above zero.
  return Touching{Lost(), BlinkCounter != 0};
}

void FiguresTest::ExpectDowned(const Downing& d, int afterOne, int hits, int spacing) {
  EXPECT_EQ(d.afterOne, afterOne);
  EXPECT_EQ(static_cast<int>(d.hitFrames.size()), hits);
  // Only neighbouring hits are compared; a single hit checks no spacing.
  for (size_t i = 1; i < d.hitFrames.size(); i++) {
    ASSERT_EQ(d.hitFrames[i] - d.hitFrames[i - 1], spacing) << "hit " << i;
  }
}

FiguresTest::Downing FiguresTest::ShootDown(int32_t slot, int32_t shot, int limit) {
  ObjectRecord& o = ObjectSlots[slot];
  const uint16_t type = o.type;
  // Taken before the first shot: any change of score afterwards counts as down.
  const int32_t score = Score();
  // The player stands at the bottom of the view, so that tall objects above
  // him are in it whole.
  const int32_t screenY = PlayerScreenY;
  // The box's bottom sits at y 200, the bottom of the view.
  PlayerScreenY = 200 - PlayerHeight;
  PlayerHotY = PlayerScreenY + PlayerHeight;
  // afterOne stays -1 until a hit is seen.
  Downing d{-1, {}};
  uint16_t hp = o.hitPoints;
  // Down: it gave its points, or (a boss) a hit took its last point.
  auto down = [&] { return Score() != score || (!d.hitFrames.empty() && o.hitPoints == 0); };
  for (int f = 0; f < limit && !down(); f++) {
    // Once the slot's type changes the player stops following it and no new shots are fired.
    if (o.type == type) {
      // The player's box starts at its x, 40 pixels below it: what follows
      // him keeps still.
      StandPlayerAt(o.x + PlayerWidth / 2, o.y + SpriteRecords[type].h + 40 + PlayerHeight);
      Shoot(slot, shot);
    }
    Frame();
    TakeShots(shot);  // a flame stays where it burst: each frame's shot is new
    // A hit is a frame on which hit points fell or points were given; when the first hit gives
    // points at once, afterOne is 0.
    if (o.hitPoints != hp || Score() != score) {
      hp = o.hitPoints;
      d.hitFrames.push_back(f);
      if (d.afterOne < 0) {
        d.afterOne = Score() != score ? 0 : hp;
      }
    }
  }
  // The player's screen y and hot spot are put back so later checks see the usual stance.
  PlayerScreenY = screenY;
  PlayerHotY = PlayerScreenY + PlayerHeight;
  return d;
}

void FiguresTest::Heal() {
  PlayerBlock.Health[0] = PlayerBlock.Health[1] = kHealth;
  PlayerBlock.MaxHealth[0] = PlayerBlock.MaxHealth[1] = kHealth;
  PlayerBlock.InvincibleTimer = 0;
  PlayerBlock.ShieldType = SHIELD_NONE;
  PlayerBlock.PlayerState = 0;
  BlinkCounter = 0;
  HurtFlash = 0;
  HurtKind = 0;
  PlayerSpeedX = PlayerSpeedY = 0;
  PlayerDown = 0;
  PlayerBlock.Score[0] = PlayerBlock.Score[1] = 0;
}

// With health 200 and 193, Lost is 2 * 200 - 200 - 193 = 7.
int FiguresTest::Lost() const {
  return 2 * kHealth - PlayerBlock.Health[0] - PlayerBlock.Health[1];
}

int32_t FiguresTest::Score() const {
  // Only the first score entry is read.
  return PlayerBlock.Score[0];
}

int FiguresTest::Shots(int32_t type) const {
  int n = 0;
  for (const ProjectileSlot& p : ProjectileSlots) {
    n += p.type == type ? 1 : 0;
  }
  return n;
}

int FiguresTest::TakeShots(int32_t type) {
  int n = 0;
  for (ProjectileSlot& p : ProjectileSlots) {
    if (p.type == type) {
      // The slot is emptied to a default ProjectileSlot, so the shot is freed.
      p = ProjectileSlot{};
      n++;
    }
  }
  return n;
}

std::vector<int> FiguresTest::ShotFrames(int32_t type, int frames, const std::function<void()>& place) {
  std::vector<int> fired;
  // Frames count from 1, and place() runs before each one.
  for (int f = 1; f <= frames; f++) {
    place();
    Frame();
    // A shot that met the player at once is gone, but it was fired.
    int n = TakeShots(type) + (ShotHitPlayerType == type ? 1 : 0);
    // Cleared so one hit on the player is not counted again the next frame.
    ShotHitPlayerType = 0;
    // A frame with two shots records its number twice.
    for (; n > 0; n--) {
      fired.push_back(f);
    }
  }
  return fired;
}
