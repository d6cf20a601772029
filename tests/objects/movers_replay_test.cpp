// A level holding every mover type, run for 3,000 frames twice from one seed
// with a wandering player: the slots, the tile map and the generator must
// match frame by frame.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/blocks.h"
#include "objects/movementaids.h"
#include "objects/moverfixture.h"
#include "objects/platforms.h"
#include "objects/terrain.h"
#include "objects/vehicles.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// One row of the Level table: the type, the world position and the two parameters passed on to
// Place.
struct Placed {
  uint16_t type;
  int32_t x, y;
  uint8_t p1, p2;
};

// Every mover type, with the markers, partners and sources they link to.
const Placed Level[] = {
    {3, 200, 500, 4, 64},    {17, 300, 560, 0, 0},    {17, 360, 560, 0, 1},     {18, 400, 560, 0, 2},
    {18, 432, 560, 1, 0},    {36, 500, 560, 3, 1},    {37, 620, 560, 0, 0},     {141, 700, 528, 0, 0},
    {315, 780, 528, 0, 1},   {200, 860, 560, 0, 2},   {356, 1000, 560, 0, 1},   {203, 100, 300, 0, 0},
    {203, 356, 300, 1, 1},   {204, 620, 300, 0, 0},   {241, 700, 300, 0, 1},    {264, 760, 200, 0, 0},
    {264, 900, 300, 0, 1},   {394, 1000, 300, 0, 0},  {407, 1100, 560, 0, 0},   {15, 40, 640, 0, 0},
    {412, 200, 640, 0, 2},   {32, 360, 640, 5, 0},    {33, 600, 640, 5, 0},     {35, 700, 640, 2, 2},
    {40, 800, 640, 3, 2},    {395, 960, 640, 2, 1},   {40, 1100, 640, 0, 5},    {92, 40, 800, 0, 20},
    {193, 140, 800, 0, 4},   {194, 220, 800, 0, 0},   {195, 300, 800, 0, 0},    {242, 500, 840, 6, 0},
    {263, 700, 800, 6, 0},   {289, 760, 800, 0, 0},   {316, 940, 800, 0, 0},    {317, 1000, 800, 0, 2},
    {368, 1100, 760, 0, 1},  {376, 40, 960, 0, 0},    {242, 300, 960, 7, 0},    {413, 120, 960, 7, 0},
    {428, 400, 960, 0, 100}, {256, 500, 960, 8, 0},   {242, 900, 900, 9, 1},    {305, 700, 900, 9, 0},
    {355, 1000, 1000, 0, 0}, {363, 1150, 900, 0, 0},  {4, 40, 1080, 3, 7},      {12, 100, 1080, 0, 4},
    {88, 160, 1040, 0, 1},   {128, 240, 1000, 0, 0},  {130, 320, 1000, 11, 0},  {130, 460, 1000, 11, 1},
    {133, 600, 1000, 0, 0},  {216, 640, 1040, 0, 0},  {216, 720, 1040, 0, 1},   {217, 800, 1000, 0, 0},
    {385, 900, 1000, 0, 0},  {224, 40, 1140, 0, 0},   {225, 200, 1140, 0, 0},   {226, 340, 1140, 0, 0},
    {231, 660, 1160, 0, 0},  {360, 720, 1160, 0, 1},  {134, 760, 1120, 3, 0},   {134, 900, 1120, 1, 2},
    {151, 1000, 1160, 0, 2}, {173, 1100, 1140, 0, 2}, {245, 1200, 1100, 12, 0}, {242, 1200, 900, 12, 0},
    {249, 40, 1220, 0, 1},   {262, 140, 1200, 0, 0},  {266, 240, 1200, 13, 2},  {267, 320, 1200, 13, 2},
    {265, 400, 1200, 13, 0}, {369, 500, 1220, 0, 2},
};

// One FNV-1a step, xor then multiply by the 64-bit FNV prime; the order of the values matters, so
// the same values mixed in another order give another hash.
uint64_t Mix(uint64_t h, int64_t v) {
  return (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ULL;
}

// Mixes fourteen fields of every slot below ObjectCount, free slots included, then the 40 by 40
// tile map, the camera and the generator state, so a divergence in any of them changes that
// frame's hash.
uint64_t StateHash() {
  uint64_t h = 0xCBF29CE484222325ULL;
  for (int32_t s = 0; s < ObjectCount; s++) {
    const ObjectRecord& o = ObjectSlots[s];
    for (int64_t v : {int64_t{o.type}, int64_t{o.x}, int64_t{o.y}, int64_t{o.state}, int64_t{o.frame},
                      int64_t{o.tick}, int64_t{o.work0}, int64_t{o.work1}, int64_t{o.work2}, int64_t{o.work3},
                      int64_t{o.work4}, int64_t{o.work5}, int64_t{o.angle}, int64_t{o.param2}}) {
      h = Mix(h, v);
    }
  }
  // 40 matches the ResetLevelFixture(40, 40) size that Play sets up.
  for (int r = 0; r < 40; r++) {
    for (int c = 0; c < 40; c++) {
      h = Mix(h, TileMap[r][c]);
    }
  }
  h = Mix(h, CameraX);
  h = Mix(h, CameraY);
  return Mix(h, static_cast<int64_t>(RandState));
}

// The hot spot against each object's box, as the draw pass tests it.
void Contact() {
  // Back to world coordinates: with CameraX 300 and PlayerHotX 160, hx is 460.
  int32_t hx = PlayerHotX + CameraX;
  int32_t hy = PlayerHotY + CameraY;
  for (int32_t s = 0; s < ObjectCount; s++) {
    ObjectRecord& o = ObjectSlots[s];
    // Free slots are skipped and keep whatever touching value they had.
    if (o.type == 0) {
      continue;
    }
    const SpriteRecord& r = SpriteRecords[o.type];
    // The sprite box grown by the four extents, inclusive at both ends: x 500, w 32, extLeft 0 and
    // extRight 4 accept hx from 500 to 536.
    bool in = hx >= o.x - o.extLeft && hx <= o.x + r.w + o.extRight && hy >= o.y - o.extTop &&
              hy <= o.y + r.h + o.extBottom;
    o.touching = in ? -1 : 0;
  }
}

class MoversReplayTest : public MoverFixture {
 protected:
  // Play resets everything it depends on, so two calls start from the same state and can be
  // compared frame by frame.
  std::vector<uint64_t> Play() {
    ResetLevelFixture(40, 40);
    CameraLimits.maxX = 960;
    CameraLimits.maxY = 1080;
    // Full floors of tile 1 across rows 18, 26 and 34.
    for (int c = 0; c < 40; c++) {
      SetTileAtCell(18, c, 1);
      SetTileAtCell(26, c, 1);
      SetTileAtCell(34, c, 1);
    }
    for (int r = 20; r < 26; r++) {
      SetTileAtCell(r, 1, 53);  // the elevator's shaft
    }
    for (int c = 15; c < 30; c++) {
      SetTileAtCell(30, c, 83 + c % 6);  // a cart track
    }
    // The order of Level fixes which slot each object gets, which the hash depends on.
    for (const Placed& p : Level) {
      Place(p.type, p.x, p.y, p.p1, p.p2);
    }
    ProgressRecord.StoryBytes[1] = 1;
    // Seeded before InitLevelObjects so any random draws it makes are repeated on the second run.
    Srand(4242);
    InitLevelObjects();
    // Globals shared between the movers are cleared after the objects are set up, so values left
    // by the first run cannot reach the second.
    LoopLayer = 0;
    NextFTB = 0;
    TriggerToggle = 0;
    CartJumpLatch = 0;
    CableSlope = CableFixY = 0;
    PushSoundCounter = PushSoundCounter2 = 0;
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
    ShuttleActiveType = 0;
    PlayerMucked = 0;
    SpringDirection = 0;
    RideVX = RideVY = 0;  // as the level reset leaves them
    RideAngle = 256;
    std::vector<uint64_t> hashes;
    for (int f = 0; f < 3000; f++) {
      // The player wanders over the whole level in a fixed pattern.
      int32_t phase = f % 600;
      // CameraX sweeps from 0 to 900 and back every 600 frames: phase 100 gives 300, and phase 400
      // gives (600 - 400) * 3 = 600.
      CameraX = (phase < 300 ? phase : 600 - phase) * 3;
      // A band of 220 that changes every 600 frames over five bands, plus a jitter of 0 to 6:
      // frame 1250 gives 2 * 220 + 4 = 444.
      CameraY = ((f / 600) % 5) * 220 + (f % 7);
      // Speeds cycle through -45 to 44 across and -4 to 8 down.
      PlayerSpeedX = (f % 90) - 45;
      PlayerSpeedY = (f % 13) - 4;
      // The hot spot stays at screen point (160, 141) while the camera moves.
      HotAt(CameraX + 160, CameraY + 141);
      // Every 250 frames a trigger fires in turn, so frame 500 fires trigger 2; over 3,000 frames
      // triggers 0 to 11 fire.
      if (f % 250 == 0) {
        FireTrigger(static_cast<uint8_t>(f / 250 % 14));
      }
      // Cleared before each update, because the behaviours set these contacts anew each frame.
      StandingOnObject = PlayerHeldByObject = 0;
      SlopeContact = 0;
      // The order is update, then slope ground, then contact, then hash; the replay only matches
      // if it is the same on both runs.
      ObjUpdateAll();
      ApplySlopeGround();
      Contact();
      hashes.push_back(StateHash());
    }
    // Flags the run may have raised are cleared so the second run and later tests start clean.
    LeaveLevelFlag = 0;
    InputLockAll = InputLockMove = 0;
    ProgressRecord.StoryBytes[1] = 0;
    return hashes;
  }
};

TEST_F(MoversReplayTest, ThreeThousandFramesReplayAlike) {
  std::vector<uint64_t> first = Play();
  std::vector<uint64_t> second = Play();
  ASSERT_EQ(first.size(), second.size());
  for (size_t f = 0; f < first.size(); f++) {
    ASSERT_EQ(first[f], second[f]) << "frame " << f;
  }
  // The level is alive: the state keeps changing.
  EXPECT_NE(first[100], first[2999]);
}

}  // namespace
