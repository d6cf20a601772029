// Snowboard scene: fifteen scaled sprites come towards the viewer out of a
// vanishing point while a fireball flies off; its flight drives the clock.
#include <stdio.h>
#include <string.h>

#include "frontend/intros.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/text.h"

// Plays a timed 3D fly-through. RunSnowboard3D fills Scene3DObjects through AddScene3DObject, then
// each frame draws the scrolling background and ground, runs UpdateScene3DObjects to pick frames,
// and draws the slots through SceneProjection. SceneTick is the shared clock, and only
// AnimateSceneFireball advances it, so the scene moves only while the fireball in slot 0 flies. An
// object is drawn while SceneTick lies in the 65 ticks before its z, and grows as the tick nears
// z. The fireball ends the scene by setting OS_command to 0, which the loop checks right after the
// update.
Scene3DObject Scene3DObjects[kScene3DSlots];
int32_t SceneTick = 0;
const int16_t SceneCameraHeight = 50;
uint16_t SceneObjectCount = 0;
fixed DepthScale[65];

namespace {

enum SceneSprite : int {
  SCENE_HERO = 1,
  SCENE_TREE = 22,
  SCENE_SKIER = 74,
  SCENE_FIREBALL = 113,
  SCENE_SIGN = 140,
  SCENE_CYCLER = 142,
  SCENE_LOGO_A = 154,
  SCENE_LOGO_B = 155,
  SCENE_GROUND = 211,
};

void PaletteFromSprite(int sprite, int first, int last) {
  InstallPaletteRange(SpriteRecords[sprite].palette, first, last);
}

// Offsets entries 80 to 95 by one random k applied to the fireball sprite's own colours, so
// offsets never build up between calls; for a non-negative Rand, k runs from -11 to 12.
void FireballFlicker() {
  int k = 12 - Rand() % 24;
  PALETTE pal;
  memcpy(pal, InstalledPalette, sizeof pal);
  const RGB* src = SpriteRecords[SCENE_FIREBALL].palette;
  for (int i = 80; i <= 95; i++) {
    unsigned char* dst[3] = {&pal[i].r, &pal[i].g, &pal[i].b};
    const int comp[3] = {src[i].r, src[i].g, src[i].b};
    for (int c = 0; c < 3; c++) {
      int v = comp[c] + k;
      v = v < 0 ? 0 : (v > 62 ? 63 : v);
      *dst[c] = static_cast<unsigned char>(v);
    }
  }
  InstallPaletteRange(pal, 80, 95);
}

}  // namespace

// DepthScale[i] is i*i/1000 in fixed point: index 0 gives 0, 50 gives 2.5 and 64 about 4.1.
void BuildDepthScaleTable() {
  for (int i = 0; i < 65; i++) {
    DepthScale[i] = ftofix((i / 50.0) * (i * 0.05));
  }
}

// Slots fill in call order, and objects past kScene3DSlots are dropped silently. The memset zeroes
// frame, counters and state, so each animator starts from zero.
void AddScene3DObject(int sprite, int x, int y, int z) {
  if (SceneObjectCount >= kScene3DSlots) {
    return;
  }
  Scene3DObject& o = Scene3DObjects[SceneObjectCount];
  memset(&o, 0, sizeof o);
  o.sprite = sprite;
  o.x = x;
  o.y = y;
  o.z = z;
  SceneObjectCount++;
}

// Flips between frames 0 and 1 every 10 calls.
void AnimateSceneToggle(int slot) {
  Scene3DObject& o = Scene3DObjects[slot];
  if (++o.frameCounter >= 10) {
    o.frameCounter = 0;
    o.frame = o.frame == 0 ? 1 : 0;
  }
}

void AnimateSceneCycle4(int slot) {
  Scene3DObject& o = Scene3DObjects[slot];
  if (++o.frameCounter >= 10) {
    o.frameCounter = 0;
    o.frame = static_cast<uint8_t>((o.frame + 1) % 4);
  }
}

// State 0 installs the palette and plays the launch sound without ticking. State 1 flies and ticks
// once per call. State 2 ticks through a 40-call finale.
void AnimateSceneFireball(int slot) {
  Scene3DObject& o = Scene3DObjects[slot];
  if (o.state == 0) {
    PaletteFromSprite(SCENE_FIREBALL, 80, 96);
    o.state = 1;
    PlaySound(116);
    return;
  }
  if (o.state == 1) {
    bool reached = false;
    // Every third call moves the fireball 2 right and 1 up. From y 130 it reaches 30 after 100
    // moves, which is 300 calls, when z is about 360.
    if (++o.frameCounter == 3) {
      o.frameCounter = 0;
      o.frame = static_cast<uint8_t>((o.frame + 1) % 4);
      o.x += 2;
      o.y -= 1;
      if (o.y == 30) {
        o.frameCounter = 0;
        PaletteFromSprite(SCENE_LOGO_A, 80, 144);
        o.state = 2;
        // A z this large makes SceneProjection's depth index negative, so the fireball is no
        // longer drawn.
        o.z = 1000000;
        reached = true;
      }
    }
    if (!reached) {
      SceneTick++;
      // Two depth steps in five frames: the fireball stays in sight to the end.
      if (o.counter & 1) {
        o.z += 3;
      }
      // Past depth 174, roughly 150 calls into the flight, entries 80 to 144 take the skier's
      // colours, and the flag keeps this to one switch.
      if (o.z > 174 && !o.paletteSwitched) {
        o.paletteSwitched = -1;
        PaletteFromSprite(SCENE_SKIER, 80, 144);
      }
      if (++o.counter == 5) {
        o.counter = 0;
        FireballFlicker();
      }
      return;
    }
  }
  // State 2, also in the frame that reached the top.
  SceneTick++;
  // frameCounter was reset on the reaching call, so this fires 40 calls later counting that one,
  // near SceneTick 340.
  if (++o.frameCounter == 40) {
    PlaySound(21);
    StartMusicFade();
    // With sprite 0 the slot is empty, and neither the update nor the draw visits it again.
    o.sprite = 0;
    PALETTE from;
    memcpy(from, InstalledPalette, sizeof from);
    for (RGB& c : from) {
      c.r &= 63;
      c.g &= 63;
      c.b &= 63;
    }
    FadePaletteRange(from, WhitePalette, 80, 255, 1);
    clear_to_color(screen, 255);
    clear_to_color(buffer, 255);
    RestMs(700);
    // OS_command 0 ends RunSnowboard3D's loop at its next check.
    OS_command = 0;
    PlayMusic(22);
  }
}

void UpdateScene3DObjects() {
  for (int i = 0; i < kScene3DSlots; i++) {
    Scene3DObject& o = Scene3DObjects[i];
    switch (o.sprite) {
      case 0:
        break;
      case SCENE_HERO:
        o.frame = 47;
        break;
      case SCENE_TREE:
        AnimateSceneToggle(i);
        break;
      case SCENE_SKIER:
        o.frame = 11;
        break;
      case SCENE_FIREBALL:
        AnimateSceneFireball(i);
        break;
      case SCENE_SIGN:
        o.frame = 2;
        break;
      case SCENE_CYCLER:
        AnimateSceneCycle4(i);
        break;
      default:
        o.frame = 0;
        break;
    }
  }
}

// Screen x scales away from column 160 and y from row 135, the vanishing point. For example, d 20
// gives scale 0.4, so x 0 lands at 160 - 64 = 96.
bool SceneProjection(const Scene3DObject& o, int spriteHeight, int* sx, int* sy, fixed* scale) {
  int d = SceneTick - o.z + 65;
  if (d < 0 || d > 64) {
    return false;
  }
  fixed s = DepthScale[d];
  *scale = s;
  *sx = 160 - fixtoi((160 - o.x) * s);
  *sy = fixtoi(SceneCameraHeight * s) - (fixtoi((spriteHeight + o.y) * s) - 135);
  return true;
}

// The fireball in slot 0 is drawn last and so over every other object.
void DrawScene3DObjects() {
  // Lower slots over higher ones.
  for (int i = kScene3DSlots - 1; i >= 0; i--) {
    const Scene3DObject& o = Scene3DObjects[i];
    if (o.sprite <= 0 || o.sprite >= kSpriteCount) {
      continue;
    }
    const SpriteRecord& rec = SpriteRecords[o.sprite];
    int sx = 0;
    int sy = 0;
    fixed s = 0;
    if (!SceneProjection(o, rec.h, &sx, &sy, &s)) {
      continue;
    }
    // Only bitmap frames can be rotated and scaled.
    bool bitmapKind = rec.kind == SPRITE_BITMAP || rec.kind == SPRITE_RECT;
    if (!rec.loaded || !bitmapKind || o.frame >= SpriteDefs[o.sprite].count ||
        rec.frames[o.frame].bitmap == nullptr) {
      continue;
    }
    rotate_scaled_sprite(buffer, rec.frames[o.frame].bitmap, sx, sy, 0, s);
  }
}

// OS_command must be 8 on entry, as stage select's S key leaves it; any other value returns after
// the first update.
void RunSnowboard3D() {
  clear_bitmap(screen);
  PlayMusic(20);
  PlaySound(131);
  RestMs(1500);
  LoadBackground(0);
  for (int id :
       {SCENE_LOGO_A, SCENE_LOGO_B, SCENE_SIGN, SCENE_SKIER, SCENE_GROUND, SCENE_TREE, SCENE_FIREBALL}) {
    InitSprite(id);
  }
  // Slot 0 gets the fireball, then trees at depths 75 to 155. The logos at 360 and 365 come into
  // view only from tick 295, near the flight's end.
  memset(Scene3DObjects, 0, sizeof Scene3DObjects);
  SceneObjectCount = 0;
  AddScene3DObject(SCENE_FIREBALL, 0, 130, 0);
  static const int kTrees[9][2] = {{0, 75},   {144, 75}, {288, 75},  {0, 155}, {54, 135},
                                   {28, 115}, {60, 95},  {184, 100}, {208, 80}};
  for (const auto& t : kTrees) {
    AddScene3DObject(SCENE_TREE, t[0], 0, t[1]);
  }
  AddScene3DObject(SCENE_HERO, 30, 0, 175);
  AddScene3DObject(SCENE_SKIER, 190, 50, 235);
  AddScene3DObject(SCENE_SIGN, 30, 0, 275);
  AddScene3DObject(SCENE_LOGO_A, 45, 50, 365);
  AddScene3DObject(SCENE_LOGO_B, 90, 20, 360);
  BuildDepthScaleTable();
  SceneTick = 0;

  SpriteRecord& ground = SpriteRecords[SCENE_GROUND];
  for (;;) {
    // The background and both ground halves change every 4 ticks, so they stand still whenever the
    // clock does.
    DrawBackgroundWindow(SceneTick / 4);
    ground.frame = (SceneTick / 4) % 4;
    ground.y = 135;
    ground.x = 0;
    DrawSprite(SCENE_GROUND);
    ground.x = 160;
    DrawSprite(SCENE_GROUND);
    UpdateScene3DObjects();
    // This is checked before drawing, so the frame in which the finale sets OS_command draws no
    // objects over the white screen.
    if (OS_command != 8) {
      return;
    }
    DrawScene3DObjects();
    if (DebugMode) {
      char text[16];
      snprintf(text, sizeof text, "%04X%04X", 0, SceneTick & 0xFFFF);
      DrawSpriteText(0, 0, text, 0);
    }
    if (IsKeyDown(SCAN_F2)) {
      DrawPaletteSwatch();
    }
    // Z needs GameCompleted or debug mode; stage select sets GameCompleted on entry.
    if (IsKeyDown(SCAN_Z) && (GameCompleted || DebugMode)) {
      OS_command = 1;
      return;
    }
    if (IsKeyDown(KeyItemUse) || IsKeyDown(KeyEquip) || IsKeyDown(KeyJump) || IsKeyDown(KeyRecenter) ||
        IsKeyDown(SCAN_ENTER)) {
      OS_command = 0;
      PlayMusic(22);
      return;
    }
    PresentFrame();
  }
}
