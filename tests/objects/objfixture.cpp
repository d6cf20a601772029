// Object pass fixtures.
#include "objects/objfixture.h"

#include <allegro.h>

#include "level/levelfixture.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/twoplayer.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

void ObjectFixture::SetUp() {
  ResetShellState();
  // The whole sprite table is copied so TearDown can undo MakeSprite and InstallBehaviour.
  savedRecords_.assign(SpriteRecords, SpriteRecords + kSpriteCount);
  ObjInstallBehaviours();
  ResetLevelFixture(40, 40);
  CurrentObject = -1;
  ObjectsEnabled = -1;
  PlayerFrozen = 0;
  ExplosionCount = 0;
  SfxFrequency = 1000;
  PlayerBlock.ReversedGravity = 0;
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  // The hot spot is (160, 141).
  PlayerScreenX = 120;
  PlayerScreenY = 59;
  PlayerWidth = 80;
  PlayerHeight = 82;
  PlayerSpeedX = PlayerSpeedY = 0;
  // An empty visible list, ended by -1 in its first entry.
  VisibleList[0] = -1;
  VisibleCount = 0;
  clear_bitmap(buffer);
}

void ObjectFixture::TearDown() {
  // The test bitmaps are destroyed before the table that pointed at them is restored.
  for (BITMAP* b : bitmaps_) {
    destroy_bitmap(b);
  }
  bitmaps_.clear();
  std::copy(savedRecords_.begin(), savedRecords_.end(), SpriteRecords);
  ResetLevelFixture(40, 40);
  CurrentObject = -1;
  ExplosionCount = 0;
}

void ObjectFixture::MakeSprite(int id, int w, int h, int frames, int colour) {
  SpriteRecord& r = SpriteRecords[id];
  // The behaviour survives the reset, so a sprite made after InstallBehaviour keeps its routine.
  ObjectBehaviour keep = r.behaviour;
  r = SpriteRecord{};
  r.behaviour = keep;
  r.kind = SPRITE_BITMAP;
  r.w = w;
  r.h = h;
  r.leftLimit = -w;
  r.topLimit = -h;
  for (int k = 0; k < frames; k++) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, colour + k);
    bitmaps_.push_back(b);
    r.frames[k].bitmap = b;
  }
  // -1 is the set value, as with ObjectsEnabled above.
  r.loaded = -1;
}

void ObjectFixture::InstallBehaviour(int type, ObjectBehaviour routine) {
  SpriteRecords[type].behaviour = routine;
}

// Draws once before the player (-1) and once after (0).
void ObjectFixture::RunFrame() {
  ObjUpdateAll();
  ObjDrawAll(-1);
  ObjDrawAll(0);
}
