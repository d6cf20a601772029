// Sprite records: loading sheets into frames, drawing them with their options,
// the sprite sets of the levels and the start-up preload.
#include "media/sprites.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iterator>

#include "media/jexglob.h"
#include "media/palette.h"
#include "media/sound.h"
#include "platform/console.h"
#include "platform/dpmi.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

// Loads each sprite id's sheet into a record of frames, draws the record's current frame into the
// shared buffer with the options the record holds, and manages level sprite sets and the start-up
// preload. InitSprite cuts the sheet into cells of the def's size and keeps them as bitmaps, RLE
// sprites or compiled sprites depending on the kind. It installs the palette range and marks the
// record loaded. Callers set x, y, frame, drawFlags and angle on the record; the draw functions
// check Visible and halve the position in two-player mode, where frames are stored at half size.
// LoadSpriteSet walks SpriteSetTable from SpriteSetStart and then loads or unloads the set's
// voices. SpriteErrorText keeps the last load failure.
SpriteRecord SpriteRecords[kSpriteCount];
// Failed loads write a message here; every successful InitSprite sets the first byte back to its
// initial value.
char SpriteErrorText[128] = {'\xff'};
// ReloadHeroSprites does nothing when asked for this character again.
int LoadedHeroCharacter = 0;
// The right and bottom bounds used by Visible and by the compiled-sprite check in DrawSprite.
int ObjViewWidth = 320;
int ObjViewHeight = 200;

namespace {

BITMAP* ComposedWork = nullptr;  // DrawComposedSprite's picture
// The blend table that InstallDefaultTranslucency builds and points color_map at.
COLOR_MAP DefaultTranslucency;

bool ValidId(int id) {
  return id >= 0 && id < kSpriteCount;
}

// The frame image of a loaded record, or null when frame is no frame of it.
// The frame is an int that callers compute (font codes, HUD digits), so a
// negative one must draw nothing rather than read before the array.
bool FrameInRange(int id, int frame) {
  const SpriteDef& def = SpriteDefs[id];
  // kMaxSpriteFrames also bounds the index, because InitSprite cuts at most that many frames even
  // when the def's count is larger.
  return frame >= 0 && frame < def.count && frame < kMaxSpriteFrames;
}

void SetLoadError(int id, const char* what) {
  // The id prints as four hex digits and what is appended directly, so each what begins with its
  // own space.
  snprintf(SpriteErrorText, sizeof SpriteErrorText, "Sprite %04X could not%s", id, what);
}

// Mirrors src into dst at (x, y) by flags 1 and 2; with neither, nothing.
void DrawMirrored(BITMAP* dst, BITMAP* src, int x, int y, int flags) {
  // Only the two mirror bits are tested, so translucency or crop bits set alongside them do not
  // stop a match.
  switch (flags & (DRAW_MIRROR_X | DRAW_MIRROR_Y)) {
    case DRAW_MIRROR_X:
      draw_sprite_h_flip(dst, src, x, y);
      break;
    case DRAW_MIRROR_Y:
      draw_sprite_v_flip(dst, src, x, y);
      break;
    case DRAW_MIRROR_X | DRAW_MIRROR_Y:
      draw_sprite_vh_flip(dst, src, x, y);
      break;
    default:
      break;
  }
}

void EnsureTranslucency() {
  // The translucent draws need a blend table, and one is built only on first need, from the
  // palette current at that time.
  if (color_map == nullptr) {
    InstallDefaultTranslucency();
  }
}

// The option cascade of kind-0 frames.
void DrawBitmapFrame(SpriteRecord* rec, BITMAP* f, int x, int y) {
  // The first matching branch wins, so the order sets priority. For example, DRAW_BOTTOM_RIGHT
  // with a nonzero angle draws the crop and ignores the angle.
  int flags = rec->drawFlags;
  if (flags == 0 && rec->angle == 0) {
    draw_sprite(buffer, f, x, y);
  } else if (flags & DRAW_BOTTOM_RIGHT) {
    // Only the record's w by h part is copied, taken from the frame's bottom-right corner. A 64x64
    // frame with w and h of 32 copies from (32, 32).
    masked_blit(f, buffer, f->w - rec->w, f->h - rec->h, x, y, rec->w, rec->h);
  } else if (flags & DRAW_TOP_LEFT) {
    masked_blit(f, buffer, 0, 0, x, y, rec->w, rec->h);
  } else if (rec->angle != 0) {
    // Without a work bitmap the mirror flags are dropped and the frame is only rotated. With one,
    // the frame is mirrored into it first, and the work is cleared so no earlier frame shows
    // through.
    if (flags == 0 || !rec->workValid) {
      rotate_sprite(buffer, f, x, y, itofix(rec->angle));
    } else {
      clear_bitmap(rec->work);
      DrawMirrored(rec->work, f, 0, 0, flags);
      rotate_sprite(buffer, rec->work, x, y, itofix(rec->angle));
    }
  } else if (flags & DRAW_TRANSLUCENT) {
    EnsureTranslucency();
    // Only the X-mirror bit sends the frame through the work bitmap.
    if (!(flags & DRAW_MIRROR_X) || !rec->workValid) {
      draw_trans_sprite(buffer, f, x, y);
    } else {
      clear_bitmap(rec->work);
      DrawMirrored(rec->work, f, 0, 0, flags);
      draw_trans_sprite(buffer, rec->work, x, y);
    }
  } else {
    // Only mirror bits can be left at this point. Bits that none of the branches handle, with no
    // mirror bit, draw nothing.
    DrawMirrored(buffer, f, x, y, flags);
  }
}

// Plain, rotated or mirrored: the options of the half-size and composed draws.
void DrawSimpleOptions(BITMAP* bmp, int x, int y, int flags, int angle) {
  // The angle takes priority over the flags, so a rotated draw loses its mirroring.
  if (flags == 0 && angle == 0) {
    draw_sprite(buffer, bmp, x, y);
  } else if (angle != 0) {
    rotate_sprite(buffer, bmp, x, y, itofix(angle));
  } else {
    DrawMirrored(buffer, bmp, x, y, flags);
  }
}

// The position is tested in full-size coordinates even in two-player mode. A frame may start as
// far as leftLimit and topLimit above or to the left of the view.
bool Visible(int id, int x, int y) {
  const SpriteRecord& rec = SpriteRecords[id];
  return rec.loaded && FrameInRange(id, rec.frame) && rec.frames[rec.frame].bitmap != nullptr &&
         x >= rec.leftLimit && y >= rec.topLimit && x <= ObjViewWidth && y <= ObjViewHeight;
}

// The always-resident sprites, in load order.
const int kPrimarySprites[] = {
    8,   9,   10,  11,  39,  0,   50,  48,  1,   49,  47,  414, 415, 7,   6,   30,  5,   12,  125, 14,
    24,  25,  27,  28,  29,  126, 43,  44,  45,  46,  55,  56,  61,  71,  73,  77,  83,  96,  97,  131,
    132, 133, 13,  2,   142, 148, 149, 78,  153, 196, 197, 198, 199, 204, 206, 210, 212, 213, 17,  235,
    236, 246, 255, 101, 257, 94,  272, 273, 292, 308, 354, 355, 360, 432, 433, 431, 434, 435,
};

// The size of the work bitmap that MakeSpriteWork gives an id.
struct WorkSize {
  int id, w, h;
};
// Work bitmaps for composed, rotated and mirrored drawing, made right after
// the id's load (419 and 455 are not loaded at start-up).
const WorkSize kPrimaryWork[] = {{0, 80, 82}, {50, 89, 89}, {48, 55, 53}, {255, 66, 93}};
const WorkSize kLateWork[] = {{419, 56, 78}, {455, 156, 69}};

// When limits is true, left and top replace the record's visibility limits.
struct FixedSize {
  int id, w, h, left, top;
  bool limits;
};
// Ids without graphics outside the editor: their boxes for the object system.
const FixedSize kGraphiclessSizes[] = {
    {245, 16, 16, 0, 0, false},        {3, 64, 64, 0, 0, false},      {241, 64, 64, 0, 0, false},
    {18, 32, 32, 0, 0, false},         {89, 32, 32, 0, 0, false},     {91, 32, 32, 0, 0, false},
    {93, 32, 32, 0, 0, false},         {134, 32, 32, 0, 0, false},    {135, 32, 32, 0, 0, false},
    {138, 32, 32, 0, 0, false},        {151, 32, 32, 0, 0, false},    {191, 32, 32, 0, 0, false},
    {265, 32, 32, 0, 0, false},        {266, 32, 32, 0, 0, false},    {267, 32, 32, 0, 0, false},
    {203, 256, 186, -256, -186, true}, {218, 16, 16, -16, -16, true}, {248, 64, 64, -64, -64, true},
    {274, 32, 32, -32, -32, true},     {281, 23, 23, 0, 0, false},    {291, 80, 102, -80, -102, true},
    {429, 16, 200, -16, -200, true},
};

}  // namespace

// The destroy call matches the record's kind. Each freed frame's bitmap field is cleared, so a
// second call frees nothing.
void FreeSpriteFrames(SpriteRecord* rec) {
  for (SpriteFrame& f : rec->frames) {
    if (f.bitmap == nullptr) {
      continue;
    }
    switch (rec->kind) {
      case SPRITE_RLE:
        destroy_rle_sprite(f.rle);
        break;
      case SPRITE_COMPILED:
        destroy_compiled_sprite(f.compiled);
        break;
      default:
        destroy_bitmap(f.bitmap);
        break;
    }
    f.bitmap = nullptr;
  }
}

// Returns -1 on success or when the sprite is already loaded, and 0 on failure.
int InitSprite(int id) {
  if (!ValidId(id)) {
    LogLinef("InitSprite: %d is no sprite id\n", id);
    snprintf(SpriteErrorText, sizeof SpriteErrorText, "Sprite %04X does not exist!\n", id & 0xFFFF);
    return 0;
  }
  SpriteRecord* rec = &SpriteRecords[id];
  const SpriteDef& def = SpriteDefs[id];
  if (rec->loaded) {
    LogLinef("Sprite %04X already initialized! Resetting palette\n", id);
    // When the first and last colour are equal, no range is installed.
    if (def.firstColour != def.lastColour) {
      InstallPaletteRange(rec->palette, def.firstColour, def.lastColour);
    }
    return -1;
  }
  int w = def.w;
  int h = def.h;
  if (TwoPlayerMode) {
    LogLine("(init for 2P Mode) ");
    w /= 2;
    h /= 2;
  }
  rec->x = rec->y = rec->frame = rec->angle = 0;
  rec->drawFlags = 0;
  rec->w = w;
  rec->h = h;

  char path[32];
  // snprintf cuts a name too long for the 32-byte path.
  snprintf(path, sizeof path, "gfx\\%s.gfx", SpriteNames[id]);
  long freeKb = FreeMemoryKb();
  LogLinef("Attemping load (%ld)/(%ld)%s... ", freeKb * 1024, freeKb * 1024, path);
  PALETTE pal;
  BITMAP* sheet = LoadGfx(path, pal);
  if (sheet == nullptr) {
    SetLoadError(id, " load bitmap!\n");
    LogLine("FAILED!  ");
    LogLine(SpriteErrorText);
    return 0;
  }
  if (TwoPlayerMode) {
    // The extra pixel keeps odd sizes in bounds. A 321x201 sheet gets a 161x101 bitmap that
    // receives 160x100.
    BITMAP* small = create_bitmap(sheet->w / 2 + 1, sheet->h / 2 + 1);
    if (small != nullptr) {
      clear_bitmap(small);
      stretch_blit(sheet, small, 0, 0, sheet->w, sheet->h, 0, 0, sheet->w / 2, sheet->h / 2);
    }
    // The full sheet is freed either way; if the small copy could not be made, the load fails.
    destroy_bitmap(sheet);
    sheet = small;
    if (sheet == nullptr) {
      SetLoadError(id, " load bitmap!\n");
      LogLine("FAILED!  ");
      LogLine(SpriteErrorText);
      return 0;
    }
  }

  rec->kind = def.kind;
  // A perRow of zero or less becomes one column. With perRow 4, w 32 and h 48, frame 6 is cut from
  // (64, 48).
  int perRow = def.perRow > 0 ? def.perRow : 1;
  int count = def.count < kMaxSpriteFrames ? def.count : kMaxSpriteFrames;
  for (int i = 0; i < count; i++) {
    int sx = (i % perRow) * w;
    int sy = (i / perRow) * h;
    // A zero or negative cell size still yields a 1x1 bitmap.
    BITMAP* cut = create_bitmap(w > 0 ? w : 1, h > 0 ? h : 1);
    bool ok = cut != nullptr;
    if (ok) {
      clear_bitmap(cut);
      blit(sheet, cut, sx, sy, 0, 0, w, h);
      switch (def.kind) {
        case SPRITE_BITMAP:
        case SPRITE_RECT:
          rec->frames[i].bitmap = cut;
          // Bitmap kinds keep the cut itself, so it is nulled here to escape the destroy below.
          // RLE and compiled kinds convert it, and the cut is freed.
          cut = nullptr;
          break;
        case SPRITE_RLE:
          rec->frames[i].rle = get_rle_sprite(cut);
          ok = rec->frames[i].rle != nullptr;
          break;
        case SPRITE_COMPILED:
          rec->frames[i].compiled = get_compiled_sprite(cut, FALSE);
          ok = rec->frames[i].compiled != nullptr;
          break;
        default:
          break;
      }
      if (cut != nullptr) {
        destroy_bitmap(cut);
      }
    }
    // Frames cut earlier are freed with the sheet, and the record stays unloaded.
    if (!ok) {
      char what[48];
      snprintf(what, sizeof what, " allocate memory for frame %02d", i);
      SetLoadError(id, what);
      LogLine(SpriteErrorText);
      FreeSpriteFrames(rec);
      destroy_bitmap(sheet);
      return 0;
    }
  }

  if (def.firstColour != def.lastColour) {
    InstallPaletteRange(pal, def.firstColour, def.lastColour);
  }
  // Kept so that a later InitSprite on the loaded record can install the range again.
  memcpy(rec->palette, pal, sizeof rec->palette);
  rec->loaded = -1;
  // Compiled sprites must not start left of or above the view; the other kinds may start
  // off-screen by a whole frame.
  rec->leftLimit = def.kind == SPRITE_COMPILED ? 0 : -w;
  rec->topLimit = def.kind == SPRITE_COMPILED ? 0 : -h;
  destroy_bitmap(sheet);
  SpriteErrorText[0] = '\xff';
  LogLine("SUCCESS!\n");
  if (TwoPlayerMode) {
    // Callers keep working in full-size coordinates; the frames are half size.
    LogLine("\n(finalization for 2p mode)\n");
    rec->w = w * 2;
    rec->h = h * 2;
  }
  return -1;
}

void DrawSprite(int id) {
  if (!ValidId(id)) {
    return;
  }
  SpriteRecord* rec = &SpriteRecords[id];
  if (!Visible(id, rec->x, rec->y)) {
    return;
  }
  int x = rec->x;
  int y = rec->y;
  if (TwoPlayerMode) {
    x /= 2;
    y /= 2;
  }
  const SpriteFrame& f = rec->frames[rec->frame];
  switch (rec->kind) {
    case SPRITE_BITMAP:
      DrawBitmapFrame(rec, f.bitmap, x, y);
      break;
    case SPRITE_RLE:
      if (rec->drawFlags & DRAW_TRANSLUCENT) {
        EnsureTranslucency();
        draw_trans_rle_sprite(buffer, f.rle, x, y);
      } else {
        draw_rle_sprite(buffer, f.rle, x, y);
      }
      break;
    case SPRITE_COMPILED:
      // Compiled sprites do not clip: only whole frames inside the view.
      if (x < ObjViewWidth - rec->w && y < ObjViewHeight - rec->h) {
        draw_compiled_sprite(buffer, f.compiled, x, y);
      }
      break;
    case SPRITE_RECT:
      // An opaque copy: transparent pixels overwrite the buffer too.
      blit(f.bitmap, buffer, 0, 0, x, y, rec->w, rec->h);
      break;
    default:
      break;
  }
}

// Non-bitmap kinds fall back to the full-size draw.
void DrawSpriteHalf(int id) {
  if (!ValidId(id)) {
    return;
  }
  SpriteRecord* rec = &SpriteRecords[id];
  if (rec->kind != SPRITE_BITMAP) {
    DrawSprite(id);
    return;
  }
  if (!Visible(id, rec->x, rec->y) || rec->w < 2 || rec->h < 2) {
    return;
  }
  BITMAP* f = rec->frames[rec->frame].bitmap;
  // Kept between calls: the automap draws many cells of one sheet per frame.
  static BITMAP* half = nullptr;
  if (half == nullptr || half->w != rec->w || half->h != rec->h) {
    if (half != nullptr) {
      destroy_bitmap(half);
    }
    half = create_bitmap(rec->w, rec->h);
    if (half == nullptr) {
      return;
    }
  }
  clear_bitmap(half);
  // The frame fills the top-left quarter of the work bitmap. A 64x48 record stretches its frame to
  // 32x24 there. The draw uses the record's position without the two-player halving.
  stretch_blit(f, half, 0, 0, f->w, f->h, 0, 0, rec->w / 2, rec->h / 2);
  DrawSimpleOptions(half, rec->x, rec->y, rec->drawFlags, rec->angle);
}

// Composes sprite 1 from two frames: rows 0 to 76 come from frame top and the remaining rows from
// the current frame.
void DrawComposedSprite(int top) {
  SpriteRecord* rec = &SpriteRecords[1];
  // Both frames must exist: the top frame comes from the princess's animation
  // tables and the current one from her record.
  if (!rec->loaded || rec->kind != SPRITE_BITMAP || !FrameInRange(1, top) || !FrameInRange(1, rec->frame) ||
      rec->frames[top].bitmap == nullptr || rec->frames[rec->frame].bitmap == nullptr) {
    return;
  }
  if (ComposedWork == nullptr) {
    // Sized once from the def's full size and reused on later calls.
    ComposedWork = create_bitmap(SpriteDefs[1].w, SpriteDefs[1].h);
    if (ComposedWork == nullptr) {
      return;
    }
  }
  BITMAP* upper = rec->frames[top].bitmap;
  BITMAP* lower = rec->frames[rec->frame].bitmap;
  clear_bitmap(ComposedWork);
  blit(upper, ComposedWork, 0, 0, 0, 0, upper->w, 77);
  blit(lower, ComposedWork, 0, 77, 0, 77, lower->w, lower->h - 77);
  int x = rec->x;
  int y = rec->y;
  if (TwoPlayerMode) {
    x /= 2;
    y /= 2;
  }
  DrawSimpleOptions(ComposedWork, x, y, rec->drawFlags, rec->angle);
}

// Only logs, so unload passes and ReloadHeroSprites leave the sprites loaded.
void RemoveSprite(int) {
  LogLine("Func RemoveSprite disabled\n");
}

// Writes at most max voice ids to out and returns how many it wrote. Sets 15 and 44 put 114 before
// the list of set 27, which also holds 114, giving 15 entries.
int SpriteSetVoices(int set, int* out, int max) {
  static const int kSet27[] = {60, 107, 108, 109, 113, 114, 124, 125, 126, 134, 135, 136, 137, 138};
  static const int kSet30[] = {144};
  static const int kSet40[] = {134, 135, 141, 142, 143};
  static const int kSet49[] = {145, 146, 147, 148, 149};
  int n = 0;
  auto add = [&](const int* ids, int count) {
    for (int i = 0; i < count && n < max; i++) {
      out[n++] = ids[i];
    }
  };
  switch (set) {
    case 15:
    case 44: {
      static const int kFirst[] = {114};
      add(kFirst, 1);
      add(kSet27, static_cast<int>(std::size(kSet27)));
      break;
    }
    case 27:
      add(kSet27, static_cast<int>(std::size(kSet27)));
      break;
    case 30:
      add(kSet30, static_cast<int>(std::size(kSet30)));
      break;
    case 40:
      add(kSet40, static_cast<int>(std::size(kSet40)));
      break;
    case 49:
      add(kSet49, static_cast<int>(std::size(kSet49)));
      break;
    default:
      break;
  }
  return n;
}

// Set 255 loads nothing, and an unknown set ends the program. Operation 1 unloads; any other value
// loads. A failed InitSprite returns 0 with the earlier sprites left loaded and no voices loaded.
int LoadSpriteSet(int set, int operation) {
  if (set == 255) {
    return -1;
  }
  int pos = SpriteSetStart(set);
  if (pos < 0) {
    allegro_exit();
    ConsolePrintf("FATAL ERROR - LEVEL HEADER:\nSPRITESET %d NOT RECOGNIZED\n\n", set);
    exit(1);
  }
  if (operation == 1) {
    LogLine("\n!!! DESTROY OPERATION COMMENCE !!!\n");
  }
  // The walk ends at the next set's negative mark or at any other entry that is not positive.
  for (int i = pos; SpriteSetTable[i] > 0; i++) {
    if (operation == 1) {
      RemoveSprite(SpriteSetTable[i]);
    } else if (!InitSprite(SpriteSetTable[i])) {
      return 0;
    }
  }
  // 32 slots hold the largest set, which has 15 voices.
  int voices[32];
  int n = SpriteSetVoices(set, voices, static_cast<int>(std::size(voices)));
  for (int i = 0; i < n; i++) {
    if (operation == 1) {
      UnloadVoice(static_cast<uint8_t>(voices[i]));
    } else {
      LoadVoice(static_cast<uint8_t>(voices[i]));
    }
  }
  return -1;
}

// Skips the work when the character is already loaded; otherwise it records the character before
// reloading.
void ReloadHeroSprites(int character) {
  static const int kHeroSprites[] = {0, 1, 50, 49, 48, 47};
  if (character == LoadedHeroCharacter) {
    return;
  }
  LoadedHeroCharacter = character;
  for (int id : kHeroSprites) {
    RemoveSprite(id);
  }
  // The sprites stay loaded, so this sets their palettes again.
  for (int id : kHeroSprites) {
    InitSprite(id);
  }
}

// Frees the frames and work bitmaps, then zeroes every field, including loaded and workValid.
// LoadedHeroCharacter is left as it was.
void ClearSpriteRecords() {
  for (SpriteRecord& rec : SpriteRecords) {
    FreeSpriteFrames(&rec);
    if (rec.work != nullptr) {
      destroy_bitmap(rec.work);
    }
  }
  memset(SpriteRecords, 0, sizeof SpriteRecords);
}

// Entries without limits keep the limits the record already has. Id 203 becomes 256x186 and may
// start up to 256 left and 186 above the view.
void SetGraphiclessSpriteSizes() {
  for (const FixedSize& s : kGraphiclessSizes) {
    SpriteRecord& rec = SpriteRecords[s.id];
    rec.w = s.w;
    rec.h = s.h;
    if (s.limits) {
      rec.leftLimit = s.left;
      rec.topLimit = s.top;
    }
  }
}

// Returns false for id 19 and for ids in the size table, and true only for other valid ids.
bool SpriteHasGraphics(int id) {
  if (id == 19) {
    return false;  // sized at start-up after the primary sprites
  }
  for (const FixedSize& s : kGraphiclessSizes) {
    if (s.id == id) {
      return false;
    }
  }
  return ValidId(id);
}

// Replaces any previous work bitmap. workValid is -1 only when the new bitmap was created.
void MakeSpriteWork(int id, int w, int h) {
  if (!ValidId(id)) {
    return;
  }
  SpriteRecord& rec = SpriteRecords[id];
  if (rec.work != nullptr) {
    destroy_bitmap(rec.work);
  }
  rec.work = create_bitmap(w, h);
  if (rec.work != nullptr) {
    clear_bitmap(rec.work);
  }
  rec.workValid = rec.work != nullptr ? -1 : 0;
}

// A work bitmap is still made when its id failed to load.
void PreloadPrimarySprites() {
  // Failures leave SpriteErrorText, which the shut-down reports.
  for (int id : kPrimarySprites) {
    InitSprite(id);
    for (const WorkSize& s : kPrimaryWork) {
      if (s.id == id) {
        MakeSpriteWork(s.id, s.w, s.h);
      }
    }
  }
  for (const WorkSize& s : kLateWork) {
    MakeSpriteWork(s.id, s.w, s.h);
  }
}

// Valid ids without graphics, 19 among them, count as start-up sprites; any other id counts only
// if it appears in the primary list.
bool IsStartUpSprite(int id) {
  if (!SpriteHasGraphics(id)) {
    return ValidId(id);
  }
  for (int primary : kPrimarySprites) {
    if (primary == id) {
      return true;
    }
  }
  return false;
}

int SpriteSetStart(int set) {
  // Set 0's ids come first; each later set follows its mark -k. A negative
  // set would look for a sprite id: it is as unknown as 50.
  if (set == 0) {
    return 0;
  }
  // The -255 terminator stops the loop before it is compared, so set 255 is never found;
  // LoadSpriteSet returns early for it. When the entry at i is -3, set 3 starts at i + 1.
  for (int i = 0; set > 0 && SpriteSetTable[i] != -255; i++) {
    if (SpriteSetTable[i] == -set) {
      return i + 1;
    }
  }
  return -1;
}

bool SpriteSetHolds(int set, int id) {
  if (set < 0) {
    // A negative set searches every set up to the terminator.
    for (int i = 0; SpriteSetTable[i] != -255; i++) {
      if (SpriteSetTable[i] > 0 && SpriteSetTable[i] == id) {  // the marks are no ids
        return true;
      }
    }
    return false;
  }
  int pos = SpriteSetStart(set);
  // An unknown set gives pos -1, and the loop condition then ends the search at once.
  for (int i = pos; pos >= 0 && SpriteSetTable[i] > 0; i++) {
    if (SpriteSetTable[i] == id) {
      return true;
    }
  }
  return false;
}

void InstallDefaultTranslucency() {
  PALETTE pal;
  get_palette(pal);
  // The weights of 128 out of 255 for each channel blend source and destination about half and
  // half, using the palette current at that time.
  create_trans_table(&DefaultTranslucency, pal, 128, 128, 128, nullptr);
  color_map = &DefaultTranslucency;
}
