// Sprites: the 457 sprite ids, their static definitions and runtime records,
// loading sheets into frames, drawing, and the sprite sets that levels load.
#pragma once
#include <allegro.h>
#include <stdint.h>

constexpr int kSpriteCount = 457;
constexpr int kMaxSpriteFrames = 150;

// How a sprite's frames are kept and drawn.
enum SpriteKind : uint8_t {
  SPRITE_BITMAP = 0,    // every drawing option
  SPRITE_RLE = 1,       // run-length; translucency only
  SPRITE_COMPILED = 2,  // no clipping, no options
  SPRITE_RECT = 3,      // opaque rectangles
};

// Bits of SpriteRecord::drawFlags.
enum SpriteDrawFlag : uint8_t {
  DRAW_MIRROR_X = 0x01,
  DRAW_MIRROR_Y = 0x02,
  DRAW_TRANSLUCENT = 0x04,
  DRAW_HIDDEN = 0x08,  // not a drawing option: any lone unknown bit hides the sprite
  DRAW_BOTTOM_RIGHT = 0x10,
  DRAW_TOP_LEFT = 0x20,
};

// The static definition of a sprite id.
struct SpriteDef {
  uint16_t firstColour;  // palette range the sheet owns; first == last: none
  uint16_t lastColour;
  uint16_t w, h;   // frame size
  int16_t perRow;  // frames per row of the sheet
  uint16_t count;  // frames, at most kMaxSpriteFrames
  uint8_t kind;    // SpriteKind
};

// The table ships with the data set; the builder draws the sheets from it.
extern const SpriteDef SpriteDefs[kSpriteCount];
// Base names of the sheets ("gfx\%s.gfx", archive entry of the same name).
extern const char* const SpriteNames[kSpriteCount];

// One frame image; which member is live depends on the sprite's kind.
union SpriteFrame {
  BITMAP* bitmap;  // kinds 0 and 3
  RLE_SPRITE* rle;
  COMPILED_SPRITE* compiled;
};

// The object behaviour of a type: acts on the slot in CurrentObject.
using ObjectBehaviour = void (*)();

// The runtime record of one sprite id (the id is also the object type).
struct SpriteRecord {
  int loaded;       // -1 once the frames are loaded
  PALETTE palette;  // the sheet's whole palette
  int angle;        // 256 steps a full turn
  int x, y;         // top-left corner in buffer
  int frame;
  uint8_t kind;
  SpriteFrame frames[kMaxSpriteFrames];
  int w, h;                   // drawing size; callers shrink it for partial draws
  uint8_t drawFlags;          // SpriteDrawFlag bits
  int workValid;              // the record has a work bitmap
  BITMAP* work;               // for mirrored rotation and mirrored translucency
  int leftLimit, topLimit;    // drawn only when x >= leftLimit and y >= topLimit
  ObjectBehaviour behaviour;  // written only by the object system's installer
};

extern SpriteRecord SpriteRecords[kSpriteCount];
// Text of the last load failure; first byte 255 means none.
extern char SpriteErrorText[128];
extern int LoadedHeroCharacter;
// The object system's view size, the right and bottom visibility limit of
// DrawSprite; 320x200 until the object update pass sets it for its view.
extern int ObjViewWidth, ObjViewHeight;

// The sprites of each level sprite set: set 0's ids, then -k and the ids of
// set k for k = 1..49, and -255 at the end.
extern const int SpriteSetTable[];
constexpr int kSpriteSetCount = 50;

// Loads the sheet of id into its frames. -1 on success (also when already
// loaded: then only its palette range is set again), 0 with SpriteErrorText.
int InitSprite(int id);
// Draws the record's current frame into buffer.
void DrawSprite(int id);
// Half size (kind 0 only; other kinds draw at full size).
void DrawSpriteHalf(int id);
// The princess from two frames: rows above 77 from top, the rest from her
// current frame.
void DrawComposedSprite(int top);
// Only logs: sprites stay loaded for the whole run.
void RemoveSprite(int id);
// Destroys a record's frame images (the record stays as it is otherwise).
void FreeSpriteFrames(SpriteRecord* rec);
// operation 0 loads the set's sprites and voices, 1 "destroys" them. Set 255
// is none. -1, or 0 when a sprite failed to load; an unknown set is fatal.
int LoadSpriteSet(int set, int operation);
// Resets the hero sprites' palettes when the character changes.
void ReloadHeroSprites(int character);

// Start-up: all records zeroed (unless restarting with the records kept).
void ClearSpriteRecords();
// Start-up: the fixed sizes of the ids that have no graphics.
void SetGraphiclessSpriteSizes();
// False for the ids that have no graphics outside the editor (no sheet).
bool SpriteHasGraphics(int id);
// Start-up: the always-resident sprites and their work bitmaps.
void PreloadPrimarySprites();
// True for the ids start-up makes ready (the always-resident sprites and the
// fixed sizes of those without graphics): they are the same in every level.
bool IsStartUpSprite(int id);
// Where set `set`'s ids begin in SpriteSetTable (they run to the next mark);
// -1 when no set has that number.
int SpriteSetStart(int set);
// True when sprite set `set` (0..49) holds the id; any set when set < 0.
bool SpriteSetHolds(int set, int id);
// Gives a record a cleared work bitmap of the given size.
void MakeSpriteWork(int id, int w, int h);
// Builds the translucency table from the installed palette and makes it the
// current one, so a translucent draw before the first level has a table.
void InstallDefaultTranslucency();

// The voices that go with a sprite set (loaded and unloaded with it); returns
// their number, at most max ids written to out.
int SpriteSetVoices(int set, int* out, int max);
