// The cinematic engine: RunCinematic (state 4), the scene frame, the actors
// and their animators, the skip question and the error screen.
#include "frontend/cinematic.h"

#include <string.h>

#include <iterator>
#include <span>

#include "frontend/scenes.h"
#include "level/effects.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/playerdraw.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Zero-initialised; BeginCinematic clears only the visible flags and RingFrameTimer, so positions,
// codes and facings stay from the last scene until a step writes them.
CinematicActorsRecord CinematicActors = {};
uint8_t SceneStep = 0;
uint8_t SceneCounter = 0;
// Starts at -1, so the first frame a scene presents fades in; CinematicFadeIn sets it to 0 after
// that fade.
int32_t SceneFadePending = -1;
PALETTE FadeSavedPalette;
int32_t NpcCycleSpeed = 0;
uint8_t NpcCounterA = 0, NpcCounterB = 0, NpcCounterC = 0;
int32_t SceneResumeX = 0, SceneResumeY = 0;
int32_t SceneResumeMarker = 0;
PALETTE SceneWorkPalette;
// Indexed by SceneDef::skipGroup in CheckCinematicSkip; a nonzero entry goes through FindLevel to
// a level index, so group 2 goes to the level of map 801.
const uint16_t CinematicSkipTable[7] = {100, 101, 801, 300, 1300, 3002, 1400};
// SceneFrame zeroes this at the start of every frame; a step or overlay that sets it ends the
// frame before anything more is drawn or presented.
int32_t SceneEnded = 0;

namespace {

constexpr uint8_t kSoundMenuMove = 24;
constexpr uint8_t kSoundRefused = 50;
constexpr uint8_t kMusicTitle = 22;
// Sent to both NPC animators to zero their counters; it returns before DrawSprite, so nothing is
// drawn.
constexpr int32_t kResetCode = 0xFFFF;

// Fades the whole palette; the library is handed 6-bit components and the
// raw bytes of `to` are installed at the end.
void FadeWholePalette(const RGB* from, const RGB* to, int speed) {
  // Only the library's copies are masked to 6 bits: a component of 70 is handed over as 70 & 63 =
  // 6, while the final InstallPalette gets the unmasked bytes of `to`.
  PALETTE f, t;
  for (int i = 0; i < PAL_SIZE; i++) {
    f[i] = RGB{static_cast<unsigned char>(from[i].r & 63), static_cast<unsigned char>(from[i].g & 63),
               static_cast<unsigned char>(from[i].b & 63), 0};
    t[i] = RGB{static_cast<unsigned char>(to[i].r & 63), static_cast<unsigned char>(to[i].g & 63),
               static_cast<unsigned char>(to[i].b & 63), 0};
  }
  FadePaletteRange(f, t, 0, PAL_SIZE - 1, speed);
  PALETTE raw;
  memcpy(raw, to, sizeof raw);
  InstallPalette(raw);
}

// Positional initialisation: the order must stay that of the fields of CinematicServices, or a
// hook gets a function of another slot.
constexpr CinematicServices kRealServices = {
    PresentFrame,    RestMs,     FadeWholePalette, RunDialogue,   LoadVoiceBank,
    UnloadVoiceBank, InitSprite, RemoveSprite,     StopAllSounds,
};

// What RunCinematic does around a scene besides its voice bank.
enum DispatchFlag : uint8_t {
  // Bits are tested one by one in BeginCinematic and EndCinematic, so a row may combine them.
  SPRITES_BEFORE_BANK = 0x01,  // otherwise the bank comes first
  STOP_SOUNDS_AFTER_BANK = 0x02,
  STOP_SOUNDS_BEFORE = 0x04,
  AFTER_HERO_PALETTE = 0x08,    // entries 32..63 from sprite 0's palette
  AFTER_REMOVE_SPRITES = 0x10,  // RemoveSprite 110 and 101
  AFTER_ANGLE_74 = 0x20,        // sprite 74's angle back to 0
};

// A row with this bank neither loads nor unloads one; any other value is cast to uint8_t for both
// calls.
constexpr int16_t kNoBank = -1;
const int16_t kSprites101[] = {74, 60, 140, 103};
const int16_t kSpritesFox[] = {140, 103};
const int16_t kSprites801[] = {140, 103, 74, 60, 143, 144, 145, 146};

// One registered cinematic: its map id, scene, voice bank, sprites to load and DispatchFlag bits.
struct DispatchRow {
  uint16_t map;
  const SceneDef* scene;
  int16_t bank;
  std::span<const int16_t> sprites;  // loaded with InitSprite before the scene
  uint8_t flags;
};

// clang-format off
const DispatchRow kDispatch[] = {
    {101,  &kScene0101, 6,       kSprites101, SPRITES_BEFORE_BANK | AFTER_HERO_PALETTE},
    {200,  &kScene0200, 5,       {}, 0},
    {201,  &kScene0201, kNoBank, {}, 0},
    {202,  &kScene0202, kNoBank, {}, 0},
    {203,  &kScene0203, kNoBank, {}, 0},
    {204,  &kScene0204, kNoBank, {}, 0},
    {205,  &kScene0205, 0,       {}, 0},
    {206,  &kScene0206, 1,       {}, 0},
    {207,  &kScene0207, kNoBank, {}, 0},
    {208,  &kScene0208, 2,       {}, 0},
    {209,  &kScene0209, kNoBank, {}, AFTER_REMOVE_SPRITES},
    {210,  &kScene0210, kNoBank, {}, 0},
    {211,  &kScene0211, kNoBank, {}, 0},
    {212,  &kScene0212, kNoBank, {}, 0},
    {400,  &kScene0400, kNoBank, {}, 0},
    {700,  &kScene0700, 3,       {}, 0},
    {701,  &kScene0701, 4,       {}, 0},
    {702,  &kScene0702, kNoBank, {}, 0},
    {703,  &kScene0703, 8,       {}, 0},
    {704,  &kScene0704, kNoBank, {}, 0},
    {800,  &kScene0800, kNoBank, kSpritesFox, 0},
    {801,  &kScene0801, kNoBank, kSprites801, 0},
    {802,  &kScene0802, kNoBank, kSpritesFox, 0},
    {803,  &kScene0803, 9,       kSpritesFox, 0},
    {804,  &kScene0804, 10,      kSpritesFox, 0},
    {805,  &kScene0805, kNoBank, {}, AFTER_ANGLE_74},
    {806,  &kScene0806, kNoBank, {}, 0},
    {900,  &kScene0900, kNoBank, {}, 0},
    {901,  &kScene0901, 16,      {}, 0},
    {1404, &kScene1404, 18,      {}, 0},
    {1405, &kScene1405, 21,      {}, 0},
    {1600, &kScene1600, 25,      {}, 0},
    {1701, &kScene1701, 22,      {}, 0},
    {1702, &kScene1702, kNoBank, {}, 0},
    {1704, &kScene1704, 20,      {}, 0},
    {1705, &kScene1705, 23,      {}, 0},
    {1706, &kScene1706, kNoBank, {}, 0},
    {2102, &kScene2102, kNoBank, {}, 0},
    {2301, &kScene2301, kNoBank, {}, 0},
    {2601, &kScene2601, kNoBank, {}, 0},
    {2700, &kScene2700, kNoBank, {}, 0},
    {2701, &kScene2701, kNoBank, {}, 0},
    {2800, &kScene2800, 17,      {}, 0},
    {2801, &kScene2801, kNoBank, {}, 0},
    {2803, &kScene2803, kNoBank, {}, 0},
    {2804, &kScene2804, kNoBank, {}, 0},
    {2805, &kScene2805, 19,      {}, 0},
    {2806, &kScene2806, 24,      {}, 0},
    {2807, &kScene2807, kNoBank, {}, 0},
    {2900, &kScene2900, 15,      {}, 0},
    {2901, &kScene2901, kNoBank, {}, 0},
    {2902, &kScene2902, 11,      {}, 0},
    {2903, &kScene2903, 12,      {}, 0},
    {2904, &kScene2904, kNoBank, {}, 0},
    {3000, &kScene3000, 13,      {}, 0},
    {3001, &kScene3001, 14,      {}, STOP_SOUNDS_AFTER_BANK},
    {3002, &kScene3002, kNoBank, {}, STOP_SOUNDS_BEFORE},
    {3100, &kScene3100, kNoBank, {}, 0},
};
// clang-format on

const DispatchRow* FindRow(uint16_t mapId) {
  // Linear scan in table order; the first row with the map id wins, and an unlisted id gives
  // nullptr, which makes BeginCinematic fail and RunCinematic show the error screen.
  for (const DispatchRow& row : kDispatch) {
    if (row.map == mapId) {
      return &row;
    }
  }
  return nullptr;
}

// The scene RunCinematic is running; null for the error screen.
const DispatchRow* ActiveRow = nullptr;

void LoadRowSprites(const DispatchRow& row) {
  // An empty span loads nothing; ids load in table order, e.g. 140 then 103 for the fox rows.
  for (int16_t id : row.sprites) {
    CinematicHooks.initSprite(id);
  }
}

// The three SetPlayerPose slots take state, speed and facing, each cast to uint8_t; the pose is
// then animated by AnimateZovak for actor 0 and AnimateLirae for every other k.
void DrawPoseActor(int k, int sprite) {
  const CinematicActorsRecord& a = CinematicActors;
  SpriteRecords[sprite].x = a.x[k];
  SpriteRecords[sprite].y = a.y[k];
  SetPlayerPose(static_cast<uint8_t>(a.anim[k]), 0);
  SetPlayerPose(static_cast<uint8_t>(a.ActorSpeed[k]), 1);
  SetPlayerPose(static_cast<uint8_t>(a.ActorDirection[k]), 2);
  if (k == 0) {
    AnimateZovak();
  } else {
    AnimateLirae();
  }
}

void PlaceNpcActor(int k, int sprite, int32_t dx, int32_t dy) {
  SpriteRecord& s = SpriteRecords[sprite];
  s.x = CinematicActors.x[k] + dx;
  s.y = CinematicActors.y[k] + dy;
  // Facing 0 mirrors the sprite; any other value clears every draw flag, not just the mirror bit.
  s.drawFlags = CinematicActors.ActorDirection[k] == 0 ? DRAW_MIRROR_X : 0;
}

// A step of a counter that runs at NpcCycleSpeed: true when the frame steps.
bool CycleStep(uint8_t& counter) {
  // The counter is raised before the compare: with NpcCycleSpeed 3 the calls see 1, 2, 3 and step
  // on the third; with 0 or 1 every call steps.
  counter++;
  if (counter >= NpcCycleSpeed) {
    counter = 0;
    return true;
  }
  return false;
}

}  // namespace

// Tests overwrite fields of this; ResetCinematicHooks copies kRealServices back.
CinematicServices CinematicHooks = kRealServices;

void ResetCinematicHooks() {
  CinematicHooks = kRealServices;
}

// ---- RunCinematic ----------------------------------------------------------

uint16_t CurrentMapId() {
  uint16_t index = ProgressRecord.CurrentLevelIndex;
  // An index equal to kLevelCount also reads that entry, because only indices above it are
  // clamped.
  if (index > kLevelCount) {
    index = kLevelCount;  // the table's end entry, as level loading reads it
  }
  const LevelEntry& e = ProgressRecord.LevelTable[index];
  // Zone 8, act 1 gives map id 801.
  return static_cast<uint16_t>(e.zone * 100 + e.act);
}

const SceneDef* SceneForMap(uint16_t mapId) {
  const DispatchRow* row = FindRow(mapId);
  return row != nullptr ? row->scene : nullptr;
}

// The resets run before the lookup, so an unknown map id still leaves actors hidden and counters
// cleared.
bool BeginCinematic() {
  CinematicActorsRecord& a = CinematicActors;
  for (int32_t& v : a.visible) {
    v = 0;
  }
  a.RingFrameTimer = 0;
  SceneStep = 0;
  SceneFadePending = -1;
  ScriptCue3 = 0;
  ScriptCue2 = 0;
  ScriptCue = 0;
  SceneCounter = 0;
  SceneEnded = 0;
  SpriteRecords[kSpriteActor2].angle = 0;
  // Counters A and C start again; B runs on.
  AnimateNpcFrames(kResetCode);
  // Reset codes only zero counters and return, so neither animator draws here.
  AnimateNpcState(kResetCode);
  // Pose state 255 is passed for the first slot before the two animations below.
  SetPlayerPose(255, 0);
  // What these draw is covered by the first scene frame.
  AnimateZovak();
  AnimateLirae();
  BuildRgbTables();

  // ActiveRow stays set until EndCinematic, which reads the same row for its unloads.
  ActiveRow = FindRow(CurrentMapId());
  if (ActiveRow == nullptr) {
    return false;
  }
  const DispatchRow& row = *ActiveRow;
  // Order for a row: optional stop, sprites if flagged first, bank, optional stop, then sprites if
  // not loaded yet; map 101 loads sprites 74, 60, 140, 103 and then bank 6.
  if (row.flags & STOP_SOUNDS_BEFORE) {
    CinematicHooks.stopAllSounds();
  }
  if (row.flags & SPRITES_BEFORE_BANK) {
    LoadRowSprites(row);
  }
  if (row.bank != kNoBank) {
    CinematicHooks.loadVoiceBank(static_cast<uint8_t>(row.bank));
  }
  if (row.flags & STOP_SOUNDS_AFTER_BANK) {
    CinematicHooks.stopAllSounds();
  }
  if (!(row.flags & SPRITES_BEFORE_BANK)) {
    LoadRowSprites(row);
  }
  return true;
}

bool CinematicFrame() {
  // With no row a frame loop ends at once.
  if (ActiveRow == nullptr) {
    return true;
  }
  return SceneFrame(*ActiveRow->scene);
}

// Also runs after the error screen, where ActiveRow is null and only the palette copy and volume
// are done.
void EndCinematic() {
  if (ActiveRow != nullptr) {
    const DispatchRow& row = *ActiveRow;
    if (row.bank != kNoBank) {
      CinematicHooks.unloadVoiceBank(static_cast<uint8_t>(row.bank));
    }
    if (row.flags & AFTER_HERO_PALETTE) {
      // Puts entries 32..63 back from sprite 0's palette.
      InstallPaletteRange(SpriteRecords[0].palette, 32, 63);
    }
    if (row.flags & AFTER_REMOVE_SPRITES) {
      CinematicHooks.removeSprite(110);
      CinematicHooks.removeSprite(101);
    }
    if (row.flags & AFTER_ANGLE_74) {
      SpriteRecords[kSpriteActor2].angle = 0;
    }
  }
  ActiveRow = nullptr;
  if (PowerState != 0) {
    // Copies the first 64 entries of the base palette back into LevelPalette.
    memcpy(LevelPalette, LevelBasePalette, 64 * sizeof(RGB));
  }
  // Set to 255 whatever the row or outcome.
  SfxVolume = 255;
}

void RunCinematic() {
  if (BeginCinematic()) {
    // Each pass is one full scene frame; the loop ends when SceneFrame reports that the scene has
    // returned.
    while (!CinematicFrame()) {
    }
  } else {
    ShowCinematicError();
  }
  EndCinematic();
}

void ShowCinematicError() {
  StopMusic();
  PlaySound(kSoundRefused);
  // Drawn and presented once; the screen is not redrawn while the wait runs.
  clear_bitmap(buffer);
  DrawPaletteSwatch();
  DrawSpriteText(0, 24, "LEVEL HEADER BYTE 1, BIT 4 ACTIVE", -1);
  DrawSpriteText(0, 80, "THIS MAP ID IS NOT A REGISTERED", 0);
  DrawSpriteText(0, 88, "CINEMATIC ID!  IF YOU'RE A HACKER,", 0);
  DrawSpriteText(0, 96, "THEN A RASPBERRY TO YOU, OTHERWISE", 0);
  DrawSpriteText(0, 104, "THIS MESSAGE ONLY OCCURS IF THIS", 0);
  DrawSpriteText(0, 112, "LEVEL HAS BEEN MODIFIED, CORRUPTED,", 0);
  DrawSpriteText(0, 120, "OR USED IN THE WRONG VERSION!", 0);
  DrawSpriteText(0, 136, "WRITE TO MIREL-TEAM@JEXGRID.EXAMPLE", -1);
  DrawSpriteText(0, 192, "PRESS ENTER TO RETURN TO TITLE SCREEN", -1);
  CinematicHooks.present();
  // No further frames: the wait runs on the frame clock, and a key script
  // moves on with it.
  while (!KeyboardState(SCAN_ENTER)) {
    CinematicHooks.rest(15);
    AdvanceKeyScript();
  }
  // OS_command 0 with title music follows once Enter is seen.
  OS_command = 0;
  PlayMusic(kMusicTitle);
}

// ---- The scene frame -------------------------------------------------------

bool SceneFrame(const SceneDef& scene) {
  // Step first, so a step that ends the scene skips the skip check, the drawing and the present.
  SceneEnded = 0;
  scene.step();
  if (SceneEnded) {
    return true;
  }
  // A skipGroup of -1 disables the ESC check.
  if (scene.skipGroup >= 0 && CheckCinematicSkip(static_cast<uint8_t>(scene.skipGroup)) != 0) {
    return true;
  }
  DrawCinematicFrame();
  if (scene.overlay != nullptr) {
    scene.overlay();
    if (SceneEnded) {
      return true;
    }
  }
  // Z ends the scene with OS_command 1, but only in debug mode.
  if (DebugMode && KeyboardState(SCAN_Z)) {
    OS_command = 1;
    return true;
  }
  // Such frames leave SceneFadePending as it is, so a pending fade-in waits for the first frame
  // without the flag.
  if (scene.flags & kSceneNoFadeHook) {
    CinematicHooks.present();
    return false;
  }
  if (DebugMode || ShowFps) {
    DrawFps();
  }
  // The frame is presented under a black palette and then faded from black to the saved one;
  // swapping these calls would show it at full colour before the fade.
  CinematicFadeIn(-1);
  CinematicHooks.present();
  CinematicFadeIn(0);
  return false;
}

void RunSceneLoop(const SceneDef& scene) {
  while (!SceneFrame(scene)) {
  }
}

void DrawCinematicFrame() {
  CinematicActorsRecord& a = CinematicActors;
  // Painter's order: later draws cover earlier ones, so actor 1 covers the ring and actor 0, and
  // the dialogue box covers everything.
  DrawBackground();
  // Objects move before anything is drawn, so every draw of this frame shows the new positions.
  ObjUpdateAll();
  // The pass has read this frame's explosions: they must not hit again.
  ClearExplosionQueue();
  DrawTileMap();
  ObjDrawAll(-1);
  // Stays on into the next frame; the skip check and the dialogue box lift
  // it before they read keys.
  InputLockAll = -1;
  if (a.visible[0]) {
    DrawPoseActor(0, 0);
  }
  AnimateRingActor();
  if (a.visible[1]) {
    DrawPoseActor(1, 1);
  }
  UpdateProjectiles();
  CyclePalette();
  ObjDrawAll(0);
  if (a.visible[2]) {
    // Actor 2 is drawn 18 pixels right of and 20 below its stored position; the fox uses its
    // position unchanged.
    PlaceNpcActor(2, kSpriteActor2, 18, 20);
    AnimateNpcState(a.anim[2]);
  }
  if (a.visible[4]) {
    PlaceNpcActor(4, kSpriteFox, 0, 0);
    AnimateNpcFrames(a.anim[4]);
  }
  DrawProjectiles();
  UpdateEffects();
  DrawRainOverlay();
  DrawDialogueBox();
}

void CinematicFadeIn(int32_t beforeTick) {
  // Does nothing once the fade has run.
  if (!SceneFadePending) {
    return;
  }
  if (beforeTick != 0) {
    // The palette the frame should have is saved, then black is installed for the present.
    memcpy(FadeSavedPalette, InstalledPalette, sizeof FadeSavedPalette);
    InstallPalette(black_palette);
    return;
  }
  // Blocks until the whole palette has faded from black to the saved one at speed 4.
  CinematicHooks.fade(black_palette, FadeSavedPalette, 4);
  SceneFadePending = 0;
}

// ---- The skip ----------------------------------------------------------------

int32_t CheckCinematicSkip(uint8_t group) {
  // The lock left by the previous DrawCinematicFrame is lifted here before ESC is read.
  InputLockAll = 0;
  if (!IsKeyDown(SCAN_ESC)) {
    return 0;
  }
  if (ConfirmSkip() != 1) {
    return 0;
  }
  // Groups 7 and above read as entry 0 and take the OS_command 6 path.
  uint16_t entry = group < std::size(CinematicSkipTable) ? CinematicSkipTable[group] : 0;
  if (entry != 0) {
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(entry));
    FadeOutClear();
    OS_command = 3;
  } else {
    FadeOutClear();
    OS_command = 6;
  }
  // -1 tells SceneFrame to return without drawing this frame.
  return -1;
}

int32_t ConfirmSkip() {
  // The frame under the question is kept so that each pass redraws the text over a clean copy.
  BITMAP* copy = create_bitmap(320, 200);
  if (copy == nullptr) {
    return 0;  // nothing to draw the question over: keep watching
  }
  blit(buffer, copy, 0, 0, 0, 0, 320, 200);
  PALETTE saved, dark;
  memcpy(saved, InstalledPalette, sizeof saved);
  QuestionPalette(dark);
  InstallPalette(dark);

  bool yes = false;
  // Holding Enter or jump keeps the loop running; it ends in the first pass after the key is let
  // go, so a held key cannot choose before the release.
  int confirmLatch = 0;
  for (;;) {
    blit(copy, buffer, 0, 0, 0, 0, 320, 200);
    DrawSpriteText(0, 80, "ARE YOU SURE YOU WANT TO SKIP?", 0);
    DrawSpriteText(0, 120, "NOTE: IF YOU HAVEN'T ALREADY SEEN", -1);
    DrawSpriteText(0, 128, "THIS, DON'T SKIP OR YOU MIGHT MISS", -1);
    DrawSpriteText(0, 136, "SOMETHING IMPORTANT!", -1);
    char yesText[6] = "  YES";
    char noText[6] = "  NO ";
    (yes ? yesText : noText)[0] = '*';
    DrawSpriteText(80, 96, yesText, yes ? -1 : 0);
    DrawSpriteText(80, 104, noText, yes ? 0 : -1);
    // Up only selects YES while NO is chosen, and down only the reverse, so each press switches at
    // most once per pass.
    if (IsKeyDown(SCAN_UP) && !yes) {
      PlaySound(kSoundMenuMove);
      yes = true;
    } else if (IsKeyDown(SCAN_DOWN) && yes) {
      PlaySound(kSoundMenuMove);
      yes = false;
    }
    bool confirm = IsKeyDown(KeyJump) || IsKeyDown(SCAN_ENTER);
    if (confirm) {
      confirmLatch = -1;
    } else if (confirmLatch) {
      break;
    }
    CinematicHooks.present();
  }

  // Palette and frame are put back before the answer is returned, so the scene resumes as it was.
  InstallPalette(saved);
  blit(copy, buffer, 0, 0, 0, 0, 320, 200);
  destroy_bitmap(copy);
  return yes ? 1 : 0;
}

// ---- Actors and animators --------------------------------------------------

void AnimateRingActor() {
  CinematicActorsRecord& a = CinematicActors;
  // A hidden ring neither draws nor advances its timer.
  if (!a.visible[3]) {
    return;
  }
  SpriteRecord& s = SpriteRecords[kSpriteRing];
  s.x = a.x[3];
  s.y = a.y[3];
  int32_t dir = a.ActorDirection[3];
  // Direction 255 pins frame 0 and freezes the timer.
  if (dir == 255) {
    s.frame = 0;
  } else {
    a.RingFrameTimer++;
    // The timer counts 1 to 25 and steps on the 25th frame; forwards runs 0, 1, 2, 3, 0 and
    // backwards 3, 2, 1, 0, 3.
    if (a.RingFrameTimer > 24) {
      a.RingFrameTimer = 0;
      if (dir == 0) {
        s.frame = s.frame >= 3 ? 0 : s.frame + 1;
      } else {
        s.frame = s.frame <= 0 ? 3 : s.frame - 1;
      }
    }
  }
  DrawSprite(kSpriteRing);
}

void AnimateNpcState(int32_t code) {
  int& frame = SpriteRecords[kSpriteActor2].frame;
  // Counter C is shared by every code, so a code switch starts with whatever count the last code
  // left.
  uint8_t& c = NpcCounterC;
  switch (code) {
    case 0:
      frame = 0;
      break;
    case 1:
    case 2:
      // Steps on every fifth call; from any other frame the walk is 6, 10, 11, 12, 11, 12 and so
      // on.
      c++;
      if (c > 4) {
        c = 0;
        switch (frame) {
          case 6:
            frame = 10;
            break;
          case 10:
            frame = 11;
            break;
          case 11:
            frame = 12;
            break;
          case 12:
            frame = 11;
            break;
          default:
            frame = 6;
            break;
        }
      }
      break;
    case 3:
      // Steps on every third call: 2, 3, 7, 2 repeats, 9 goes to 8, any other frame to 2.
      c++;
      if (c > 2) {
        c = 0;
        switch (frame) {
          case 2:
            frame = 3;
            break;
          case 3:
            frame = 7;
            break;
          case 7:
            frame = 2;
            break;
          case 9:
            frame = 8;
            break;
          default:
            frame = 2;
            break;
        }
      }
      break;
    case 4:
      frame = 1;
      break;
    case 9:
      frame = 15;
      break;
    case 12:
      frame = 8;
      break;
    case 13:
      // Frame 1 for nine calls, then 5; the clamp stops the counter from wrapping back to the
      // early pose.
      c++;
      if (c <= 9) {
        frame = 1;
      } else {
        if (c > 20) {
          c = 20;  // held: the pose stays
        }
        frame = 5;
      }
      break;
    case 15:
      frame = 17;
      break;
    case 26:
      frame = 4;
      break;
    case 43:
      // Frames 13, 0 and 14 for ten calls each; from 30 to 39 the frame stays 14, and at 40 the
      // counter restarts the cycle.
      c++;
      if (c <= 9) {
        frame = 13;
      } else if (c <= 19) {
        frame = 0;
      } else if (c <= 29) {
        frame = 14;
      } else if (c == 40) {
        c = 0;
      }
      break;
    case 44:
      // Frame 14 until the counter passes 4, then 9; the count carries over from whatever code ran
      // before.
      if (c <= 4) {
        c++;
        frame = 14;
      } else {
        frame = 9;
      }
      break;
    case 46:
      frame = 16;
      break;
    case kResetCode:
      c = 0;
      return;
    // Unknown codes keep the current frame and still draw it.
    default:
      break;
  }
  DrawSprite(kSpriteActor2);
}

void AnimateNpcFrames(int32_t code) {
  int& frame = SpriteRecords[kSpriteFox].frame;
  switch (code) {
    case 0:
      frame = 1;
      break;
    case 1:
      // Any frame outside 6..17 restarts the run at 6; steps then go up to 16 and wrap to 6.
      if (frame < 6 || frame > 17) {
        frame = 6;
      }
      if (CycleStep(NpcCounterB)) {
        frame++;
        if (frame >= 17) {
          frame = 6;
        }
      }
      break;
    case 3:
      // Alternates 4 and 5 at NpcCycleSpeed.
      if (CycleStep(NpcCounterA)) {
        frame = frame == 4 ? 5 : 4;
      }
      break;
    case 4:
      frame = 24;
      break;
    case 6:
      frame = 2;
      break;
    case 7:
      // Runs 19, 20, 21 at NpcCycleSpeed.
      if (frame < 19 || frame > 21) {
        frame = 19;
      }
      if (CycleStep(NpcCounterB)) {
        frame++;
        if (frame == 21) {
          CinematicActors.anim[4] = 21;  // a code without a rule: 21 is held
        }
      }
      break;
    case 8:
      frame = 21;
      break;
    case 9:
      frame = 25;
      break;
    case 13:
      frame = 0;
      break;
    case 18:
      frame = 18;
      break;
    case 31:
      frame = 23;
      break;
    case 37:
      frame = 3;
      break;
    case 42:
      frame = 22;
      break;
    case 43:
      frame = 19;
      break;
    case 51:
      // Counter A runs 1..13 then 0, so frame 26 shows for calls with A at 0..6 and 27 for 7..13,
      // without NpcCycleSpeed.
      NpcCounterA++;
      if (NpcCounterA > 13) {
        NpcCounterA = 0;
      }
      frame = NpcCounterA <= 6 ? 26 : 27;
      break;
    case 52:
      frame = 28;
      break;
    case 53:
      frame = 29;
      break;
    case kResetCode:
      NpcCounterA = 0;
      return;
    default:
      break;
  }
  DrawSprite(kSpriteFox);
}

// ---- Helpers for the step tables ------------------------------------------

void SetActorPose(int k, int32_t state, int32_t speed, int32_t facing) {
  // Only actors 0 and 1 have a pose; other k are ignored.
  if (k < 0 || k > 1) {
    return;
  }
  CinematicActors.anim[k] = state;
  CinematicActors.ActorSpeed[k] = speed;
  CinematicActors.ActorDirection[k] = facing;
}

void ShowPoseActor(int k, int32_t x, int32_t y, int32_t state, int32_t speed, int32_t facing) {
  if (k < 0 || k > 1) {
    return;
  }
  // -1 is the shown value that DrawCinematicFrame tests.
  CinematicActors.visible[k] = -1;
  CinematicActors.x[k] = x;
  CinematicActors.y[k] = y;
  SetActorPose(k, state, speed, facing);
}

void ShowNpcActor(int k, int32_t x, int32_t y, int32_t code, int32_t face) {
  // Only actors 2 and 4 are NPCs; the ring has ShowRingActor.
  if (k != 2 && k != 4) {
    return;
  }
  CinematicActors.visible[k] = -1;
  CinematicActors.x[k] = x;
  CinematicActors.y[k] = y;
  CinematicActors.anim[k] = code;
  CinematicActors.ActorDirection[k] = face;
}

void ShowRingActor(int32_t x, int32_t y, int32_t direction) {
  CinematicActors.visible[3] = -1;
  CinematicActors.x[3] = x;
  CinematicActors.y[3] = y;
  CinematicActors.ActorDirection[3] = direction;
}

void HideActor(int k) {
  if (k >= 0 && k < kActorCount) {
    CinematicActors.visible[k] = 0;
  }
}

void PlaceActor(int k, int32_t x, int32_t y) {
  if (k >= 0 && k < kActorCount) {
    CinematicActors.x[k] = x;
    CinematicActors.y[k] = y;
  }
}

// The code is read by the animator in the next DrawCinematicFrame.
void NpcCode(int k, int32_t code) {
  CinematicActors.anim[k] = code;
}

void NpcCode(int k, int32_t code, int32_t face) {
  CinematicActors.anim[k] = code;
  CinematicActors.ActorDirection[k] = face;
}

void FoxCode(int32_t code, int32_t face, int32_t speed) {
  NpcCode(4, code, face);
  // The speed is global: it also sets the cycle of any other caller of AnimateNpcFrames.
  NpcCycleSpeed = speed;
}

bool SceneMessage(int32_t message, int32_t boxY) {
  // True only in the frame the dialogue hook returns 0.
  return CinematicHooks.dialogue(message, boxY) == 0;
}

bool SceneWait(uint8_t frames) {
  // Raised before the compare: SceneWait(3) is true on the third call; with 0 the counter wraps
  // and it is true on the 256th.
  SceneCounter++;
  if (SceneCounter == frames) {
    SceneCounter = 0;
    return true;
  }
  return false;
}

void SceneEndToMap(int32_t mapId) {
  // The fade blocks before the level index and OS_command are set.
  FadeOutClear();
  SceneGoToMap(mapId);
}

void SceneGoToMap(int32_t mapId) {
  // OS_command 3 follows with the level index found for the map id.
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(mapId));
  SceneReturn(3);
}

void SceneReturn(uint8_t nextCommand) {
  OS_command = nextCommand;
  // Makes SceneFrame return true after the current step or overlay.
  SceneEnded = -1;
}

void SceneRest(int ms) {
  CinematicHooks.rest(ms);
}

void SceneFadeIn(const RGB* to, int speed) {
  CinematicHooks.fade(black_palette, to, speed);
}

void SceneFadeOut(int speed) {
  PALETTE from;
  // The installed raw bytes are copied first, so the fade starts from the palette as it is now.
  memcpy(from, InstalledPalette, sizeof from);
  CinematicHooks.fade(from, black_palette, speed);
}

void SceneFadeFrom(const RGB* from, const RGB* to, int speed) {
  CinematicHooks.fade(from, to, speed);
}
