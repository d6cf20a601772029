// The stand-in levels of the hazards and enemies (67-70, 91-97), played through the
// real play loop: a scripted walk that jumps, crouches and shoots replays
// alike from one seed; walking and jumping right reaches each level's exit;
// and a shooting run leaves none of the destructible enemies standing.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/player.h"
#include "level/playrun.h"
#include "media/sprites.h"
#include "objects/behaviours.h"
#include "objects/objs.h"
#include "support/headless.h"

namespace {

constexpr int kFrames = 3000;
const int kLevels[] = {67, 68, 69, 70, 91, 92, 93, 95, 96, 97};

std::string Line(const char* key, int first, int last, int frames = kFrames) {
  last = std::min(last, frames - 1);
  if (first > last) {
    return "";
  }
  return std::string(key) + " " + std::to_string(first) + "-" + std::to_string(last) + "\n";
}

// Every level starts as the princess beside the tutorial weapon: Jump pages
// its help text, the status screen equips the ray gun; play goes on from
// frame 200.
constexpr int kPlayFrom = 200;
std::string Preamble() {
  std::string s;
  for (int f = 20; f <= 140; f += 30) s += Line("jump", f, f + 2);
  return s + "equip 150-150\nenter 175-176\nequip 185-185\n";
}

// Right for `right` frames, back left for `left`, over and over; jumps,
// crouches, looks up and shoots on their own beats.
std::string WalkScript(int right, int left) {
  std::string s = Preamble();
  for (int f = kPlayFrom; f < kFrames; f += right + left) {
    s += Line("right", f, f + right - 1);
    s += Line("left", f + right, f + right + left - 1);
  }
  for (int f = kPlayFrom + 30; f < kFrames; f += 70) s += Line("jump", f, f + 12);
  for (int f = kPlayFrom + 55; f < kFrames; f += 110) s += Line("down", f, f + 10);
  for (int f = kPlayFrom + 160; f < kFrames; f += 150) s += Line("up", f, f + 8);
  for (int f = kPlayFrom + 10; f < kFrames; f += 40) s += Line("item", f, f + 20);
  return s;
}

PlayRunOptions Options(int level, int frames) {
  PlayRunOptions o;
  o.level = level;
  o.frames = frames;
  o.seed = 16;
  return o;
}

// Whether the type's behaviour is in this build: a type without one stands
// still and cannot die.
bool Built(uint16_t type) {
  for (const BehaviourRow& row : BehaviourTable) {
    if (row.type == type) {
      return row.routine != nullptr;
    }
  }
  return false;
}

int CountLeft(uint16_t type) {
  int n = 0;
  for (int s = 0; s < ObjectCount; s++) {
    n += ObjectSlots[s].type == type ? 1 : 0;
  }
  return n;
}

void DumpObjects() {
  if (getenv("MIREL_DUMP_OBJECTS") == nullptr) {
    return;
  }
  for (int s = 0; s < ObjectCount; s++) {
    const ObjectRecord& o = ObjectSlots[s];
    if (o.type != 0) {
      printf("  slot %d type %d at %d,%d state %d hp %d\n", s, o.type, o.x, o.y, o.state, o.hitPoints);
    }
  }
  printf("  camera %d,%d health %d lives %d weapon %d\n", CameraX, CameraY, PlayerBlock.Health[1],
         PlayerBlock.Lives, PlayerBlock.EquippedWeapon);
}

class HazardLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    std::string error;
    ASSERT_TRUE(PlayRunInit(&error)) << error;
  }
};

TEST_F(HazardLevels, ScriptedWalksReplayAlike) {
  std::vector<KeyScriptEvent> keys = ScriptKeys(WalkScript(110, 95));
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    PlayRunResult first = PlayRun(Options(level, kFrames), keys);
    DumpObjects();
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kFrames));
    PlayRunResult second = PlayRun(Options(level, kFrames), keys);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t f = 0; f < first.hashes.size(); f++) {
      if (first.hashes[f] != second.hashes[f]) {
        ADD_FAILURE() << "first difference at frame " << f;
        break;
      }
    }
  }
}

// Steps right, then stands and shoots ahead, crouched, upwards and behind,
// over and over: the shooting run. Jumps carry her over walls and ledges.
std::string ShootingScript(int frames) {
  std::string s = Preamble();
  for (int f = kPlayFrom; f < frames; f += 200) {
    s += Line("right", f, f + 39, frames);
    s += Line("jump", f + 10, f + 22, frames);
    s += Line("item", f + 40, f + 199, frames);
    s += Line("down", f + 80, f + 119, frames);
    s += Line("up", f + 120, f + 159, frames);
    s += Line("left", f + 160, f + 161, frames);
    s += Line("right", f + 185, f + 186, frames);
  }
  return s;
}

// The crushers of level 69 drop on the princess and knock her back: she
// comes within range of its last walker later.
int ShootingFrames(int level) {
  return level == 69 ? 3400 : kFrames;
}

// Right all the way, jumping, climbing from ledges she hangs on and
// shooting: each level can be walked through to its exit.
TEST_F(HazardLevels, WalkingRightReachesTheExit) {
  std::string script = Preamble() + Line("right", kPlayFrom, kFrames) + Line("item", kPlayFrom, kFrames);
  for (int f = kPlayFrom; f < kFrames; f += 45) {
    script += Line("jump", f, f + 12) + Line("up", f + 20, f + 30);
  }
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    PlayRunResult run = PlayRun(Options(level, kFrames), ScriptKeys(script));
    DumpObjects();
    EXPECT_TRUE(run.levelEnded);
    EXPECT_EQ(run.nextCommand, 3);
  }
}

// Destructible enemies each level holds, which her ray gun must bring
// down. The gunship (armour 2) and the brute (armour 4) shrug off its one
// point of damage; the troopers' fifteen hit points and their return fire
// outlast a scripted run (their deaths have tests of their own).
struct Quarry {
  int level;
  uint16_t type;
};
const Quarry kQuarry[] = {
    {67, 94},  {68, 94},  {69, 94}, {69, 187}, {69, 184}, {69, 250}, {70, 94},  {70, 334},
    {70, 313}, {70, 314}, {91, 22}, {92, 23},  {92, 98},  {95, 234}, {95, 237}, {95, 270},
};

TEST_F(HazardLevels, ShootingRunsBringDownEveryDestructibleEnemy) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    const int frames = ShootingFrames(level);
    PlayRunResult run = PlayRun(Options(level, frames), ScriptKeys(ShootingScript(frames)));
    DumpObjects();
    EXPECT_FALSE(run.levelEnded);
    for (const Quarry& q : kQuarry) {
      if (q.level == level && Built(q.type)) {
        EXPECT_EQ(CountLeft(q.type), 0) << "type " << q.type;
      }
    }
    // The troopers of 67 and 68 carry level-2 and level-1 cards: once they
    // are down, the card lies where its trooper fell, or she has picked it up.
    if ((level == 67 || level == 68) && Built(111) && CountLeft(111) == 0) {
      int colour = level == 67 ? 1 : 0;
      bool lying = false;
      for (int s = 0; s < ObjectCount; s++) {
        lying = lying || (ObjectSlots[s].type == 83 && ObjectSlots[s].param2 == colour);
      }
      EXPECT_TRUE(lying || PlayerBlock.AccessCards[colour] != 0) << "no card of colour " << colour;
    }
  }
}

// The sheet rows the hazards and enemies rest on: widths their tile probes
// and effect boxes imply, and a frame for every frame their steps set.
TEST(HazardSprites, RowsFitWhatTheBehavioursUse) {
  struct Row {
    int id, w, frames;
  } rows[] = {
      {22, 70, 3},  {23, 144, 9}, {348, 144, 4}, {98, 115, 2}, {111, 122, 8}, {187, 138, 5}, {237, 64, 3},
      {270, 64, 2}, {419, 56, 4}, {54, 0, 3},    {74, 0, 13},  {170, 0, 2},   {172, 0, 3},   {233, 0, 4},
      {387, 0, 2},  {388, 0, 2},  {393, 0, 3},   {425, 0, 5},  {94, 46, 2},   {184, 87, 2},  {313, 87, 2},
      {314, 64, 4}, {334, 62, 4}, {250, 61, 1},  {251, 0, 4},  {331, 0, 4},   {332, 0, 2},
  };
  for (const Row& r : rows) {
    if (r.w != 0) {
      EXPECT_EQ(SpriteDefs[r.id].w, r.w) << r.id;
    }
    EXPECT_GE(SpriteDefs[r.id].count, r.frames) << r.id;
  }
}

// The crusher block and the explosion touch by their boxes; their frames
// are drawn solid, with no see-through pixel inside the box.
TEST_F(HazardLevels, CrusherAndExplosionFramesAreOpaque) {
  for (int id : {214, 198}) {
    ASSERT_EQ(InitSprite(id), -1) << id;
    const SpriteDef& d = SpriteDefs[id];
    BITMAP* bmp = create_bitmap(d.w, d.h);
    for (int f = 0; f < d.count; f++) {
      clear_bitmap(bmp);
      if (d.kind == SPRITE_RLE) {
        draw_rle_sprite(bmp, SpriteRecords[id].frames[f].rle, 0, 0);
      } else {
        draw_sprite(bmp, SpriteRecords[id].frames[f].bitmap, 0, 0);
      }
      int clear = 0;
      for (int y = 0; y < d.h; y++) {
        for (int x = 0; x < d.w; x++) {
          clear += getpixel(bmp, x, y) == 0 ? 1 : 0;
        }
      }
      EXPECT_EQ(clear, 0) << id << " frame " << f;
    }
    destroy_bitmap(bmp);
  }
  // The dasher installs entries 112-143 from its sheet's palette.
  ASSERT_EQ(InitSprite(419), -1);
  for (int i = 112; i <= 143; i++) {
    const RGB& c = SpriteRecords[419].palette[i];
    EXPECT_GT(c.r + c.g + c.b, 0) << i;
  }
}

}  // namespace
