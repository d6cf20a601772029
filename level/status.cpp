// The blocking screens over a frozen frame: status and inventory, automap,
// the quit box and the talk wait.
#include "level/status.h"

#include <allegro.h>
#include <stdio.h>
#include <string.h>

#include "level/camera.h"
#include "level/hud.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/talk.h"
#include "objects/vehicles.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Values 0..7 select the first row and 8..15 the stored-items row. The cursor keeps its place
// between openings.
uint8_t StatusCursor = 0;
// Counts 0..49, one step per frame. The cursor box shows while the count is 24 or less, so it
// blinks on a 50-frame cycle, and MoveCursor restarts it visible.
uint8_t StatusBlink = 0;
// Counts 1..100 and then restarts. The shield icons show at 50..100, which is 51 frames of each
// 100.
uint8_t StatusShieldCounter = 0;
uint8_t StatusRingCounter = 0;
// Advances every 10 frames through 0..3.
uint8_t StatusRingFrame = 0;

// Each triple is {frame, x offset, y offset} for the slot's icon, as Place and Equip read it.
const int8_t ItemIconPlacement[8][3] = {{0, 8, 9}, {0, -1, 8}, {}, {}, {}, {}, {}, {}};
const int8_t WeaponIconPlacement[8][3] = {{0, 8, 9}, {0, -1, -16}, {0, -1, -16}, {0, -1, -16},
                                          {},        {},           {},           {}};
// The four shield slots share one sprite and the three fruit slots another, told apart by the
// frame in StoredIconPlacement. Slot 7 has no icon.
const int32_t StoredIconSprites[8] = {125, 125, 125, 125, 273, 273, 273, 0};
const uint8_t StoredIconPlacement[8][3] = {{0, 8, 8}, {1, 8, 8}, {2, 8, 8}, {3, 8, 8},
                                           {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 0, 0}};
const char* const ItemDescriptions[8][2] = {
    {"[ANTI GRAVITY:[  ACTIVATE ZOVAK'S", "SHOES' ANTI-GRAV ABILITY"},
    {"[EXPLOSIVE DEVICE:[  PLACE ON", "GROUND; EXPLODES POST SHORT TIME"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
};
const char* const WeaponDescriptions[8][2] = {
    {"[LOWLEVEL RAY GUN:[  STANDARD", "ISSUE FIREARM; NO AMMO LIMIT"},
    {"[LASER RIFLE:[  FIRES LASERS;", "2X RAY GUN; 25 SHOTS MAX"},
    {"[FLAMETHROWER:[  SUPER HEATED", "FUEL SHOT; 100 FUEL UNITS MAX"},
    {"[ION BLASTER:[  RELEASES HIGH", "CHARGE IONS; 2000 CHARGES MAX"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
};
const char* const StoredItemDescriptions[8][2] = {
    {"[FIRE SHIELD:[  DEFENSE AGAINST", "FIRE; PERFORM FIRE DASH"},
    {"[LIGHTNING SHIELD:[  DEFENSE", "AGAINST ELEC.; DOUBLE JUMP"},
    {"[WATER SHIELD:[  LIMITLESS AIR", "SUPPLY; PERFORM POWER BOUNCE"},
    {"[NUCLEAR SHIELD:[  YO, DUDE, THIS", "THINGY'S BETA.  WACHA DOIN', MAN?!"},
    {"[WEAK HEALTH FRUIT:[  RESTORES 25%", "OF MAXIMUM HP RATING"},
    {"[NORMAL HEALTH FRUIT:[  RESTORES", "50% OF MAXIMUM HP RATING"},
    {"[PREMIUM HEALTH FRUIT:[  RESTORES", "75% OF MAXIMUM HP RATING"},
    {"", ""},
};

namespace {

constexpr int kPanelSprite = 27;
constexpr int kSlotBoxSprite = 28;
constexpr int kCardSprite = 83;
constexpr int kRingSprite = 142;
constexpr int kShieldIconSprite = 125;
constexpr uint8_t kPauseMusic = 11;
constexpr int kStoredCap = 3;

// The frame the screen draws over, taken when it opens.
BITMAP* Freeze() {
  // On a failed allocation this returns null. Unfreeze then does nothing, and the screen draws
  // over whatever the buffer holds.
  BITMAP* frozen = create_bitmap(320, 200);
  if (frozen != nullptr) {
    blit(buffer, frozen, 0, 0, 0, 0, 320, 200);
  }
  return frozen;
}

void Unfreeze(BITMAP* frozen) {
  if (frozen != nullptr) {
    blit(frozen, buffer, 0, 0, 0, 0, 320, 200);
  }
}

// The sprite record is shared, so position, frame and cleared draw flags are set before every
// draw.
void Place(int id, int x, int y, int frame) {
  SpriteRecord& r = SpriteRecords[id];
  r.x = x;
  r.y = y;
  r.frame = frame;
  r.drawFlags = 0;
  DrawSprite(id);
}

// A latched key: true once per press.
bool Pressed(int scancode, bool* latch) {
  // Releasing the key clears the latch. A latch that starts true ignores a key already held until
  // it is let go.
  if (!IsKeyDown(scancode)) {
    *latch = false;
    return false;
  }
  if (*latch) {
    return false;
  }
  *latch = true;
  return true;
}

bool Hero() {
  return PlayerBlock.ActiveCharacter == CHAR_ZOVAK;
}

uint16_t FirstRowCount(int i) {
  // The hero's first row counts items; the other character's first row counts ammo.
  return Hero() ? PlayerBlock.ItemCounts[i] : PlayerBlock.Ammo[i];
}

// P is the panel's top edge, which slides during opening and closing.
void DrawStatus(int P) {
  PlayerBlockRecord& p = PlayerBlock;
  const int who = Hero() ? CHAR_ZOVAK : CHAR_LIRAE;
  char text[48];
  Place(kPanelSprite, 19, P, 0);
  // The selected slot's description.
  const char* const* description = nullptr;
  if (StatusCursor < 8) {
    // A slot shows a description only when it holds something.
    if (FirstRowCount(StatusCursor) != 0) {
      description = Hero() ? ItemDescriptions[StatusCursor] : WeaponDescriptions[StatusCursor];
    }
  } else if (p.StoredItems[StatusCursor - 8] != 0) {
    description = StoredItemDescriptions[StatusCursor - 8];
  }
  if (description != nullptr) {
    DrawSpriteText(32, P + 79, description[0], 0);
    DrawSpriteText(32, P + 87, description[1], 0);
  }
  Place(Hero() ? 56 : 55, 31, P + 97, 0);
  StatusShieldCounter++;
  if (StatusShieldCounter > 49 && p.ShieldType != SHIELD_NONE) {
    const int corners[4][2] = {{31, 97}, {77, 97}, {31, 145}, {77, 145}};
    for (const auto& c : corners) {
      // The shield icon is drawn at four corners around the portrait, using frame ShieldType - 1.
      Place(kShieldIconSprite, c[0], P + c[1], p.ShieldType - 1);
    }
  }
  if (StatusShieldCounter == 100) {
    StatusShieldCounter = 0;
  }
  if (StatusBlink <= 24) {
    if (StatusCursor < 8) {
      Place(kSlotBoxSprite, 32 * StatusCursor + 33, P + 12, 0);
    } else {
      Place(kSlotBoxSprite, 32 * (StatusCursor - 8) + 33, P + 44, 0);
    }
  }
  snprintf(text, sizeof text, "LV: %d", p.PlayerLevel[who] + 1);
  DrawSpriteText(33, P + 99, text, 1);
  // Below a quarter of the maximum, the health text shows only while bit 8 of StatusBlink is set.
  // With maximum 100, health 24 blinks and 25 stays steady.
  if (!(p.Health[who] < p.MaxHealth[who] / 4) || (StatusBlink & 8)) {
    snprintf(text, sizeof text, "%d/%d", p.Health[who], p.MaxHealth[who]);
    DrawSpriteText(33, P + 107, text, 1);
  }
  if (Hero()) {
    snprintf(text, sizeof text, "SPOW: %d", p.AttackPower);
    DrawSpriteText(33, P + 115, text, 1);
  }
  if (PlayerMucked) {
    DrawSpriteText(31, P + 131, "*MUCKED*", (StatusBlink & 4) ? 1 : 0);
  }
  // A level byte of 99 or more hides the points to the next level. The display adds 1, so LV 99 is
  // the last to show it.
  if (p.PlayerLevel[who] <= 98) {
    snprintf(text, sizeof text, "+%d", NextLevelScore[who] - p.Score[who]);
    DrawSpriteText(33, P + 147, text, 1);
    DrawSpriteText(33, P + 155, "FOR NEXT", 1);
  }
  // First row: items or weapons.
  const uint8_t equipped = Hero() ? p.EquippedItem : p.EquippedWeapon;
  for (int i = 0; i < 8; i++) {
    uint16_t count = FirstRowCount(i);
    if (count == 0) {
      continue;
    }
    // Slots without an icon hold sprite 0, the hero's own record: skip them.
    const int32_t icon = Hero() ? ItemIconSprites[i] : WeaponIconSprites[i];
    if (icon != 0) {
      const int8_t* at = Hero() ? ItemIconPlacement[i] : WeaponIconPlacement[i];
      Place(icon, 32 * i + 33 + at[1], P + 12 + at[2], at[0]);
    }
    // Equipped slots are stored 1-based, so 0 means nothing is equipped.
    if (i + 1 == equipped) {
      Place(kSlotBoxSprite, 32 * i + 33, P + 12, 1);
    }
    snprintf(text, sizeof text, "%d", count);
    if (Hero()) {
      DrawSpriteText(32 * i + 49, P + 36, text, 1);
    } else if (i != 0) {
      DrawSpriteText(32 * i + 33, P + 36, text, 1);
    }
  }
  // Second row: stored items, three at most.
  for (int i = 0; i < 8; i++) {
    if (p.StoredItems[i] == 0) {
      continue;
    }
    if (p.StoredItems[i] > kStoredCap) {
      // Drawing writes the cap of 3 back into the player's record, so a larger count is lost.
      p.StoredItems[i] = kStoredCap;
    }
    if (StoredIconSprites[i] != 0) {
      const uint8_t* at = StoredIconPlacement[i];
      Place(StoredIconSprites[i], 32 * i + 33 + at[1], P + 44 + at[2], at[0]);
    }
    snprintf(text, sizeof text, "%d", p.StoredItems[i]);
    DrawSpriteText(32 * i + 49, P + 68, text, 1);
  }
  for (int j = 0; j < 3; j++) {
    if (p.AccessCards[j]) {
      Place(kCardSprite, 115 + 32 * j, P + 99, j);
    }
  }
  // Once the player has had rings, the ring line stays (a saved story bit).
  if (p.Rings != 0) {
    ProgressRecord.StoryBytes[0] |= 1;
  }
  if (ProgressRecord.StoryBytes[0] & 1) {
    StatusRingCounter++;
    if (StatusRingCounter > 9) {
      StatusRingCounter = 0;
      StatusRingFrame = static_cast<uint8_t>((StatusRingFrame + 1) % 4);
    }
    Place(kRingSprite, 115, P + 123, StatusRingFrame);
    snprintf(text, sizeof text, "%d", p.Rings);
    DrawSpriteText(139, P + 135, text, 0);
  }
}

void MoveCursor(int to) {
  PlaySound(24);
  // Restarting the blink makes the box visible at the new slot at once.
  StatusBlink = 0;
  StatusCursor = static_cast<uint8_t>(to);
}

void Equip() {
  PlayerBlockRecord& p = PlayerBlock;
  const int i = StatusCursor;
  const uint8_t equipped = Hero() ? p.EquippedItem : p.EquippedWeapon;
  // Equipping the slot already held, or an empty one, does nothing and plays no sound.
  if (i + 1 == equipped || FirstRowCount(i) == 0) {
    return;
  }
  if (Hero()) {
    p.EquippedItem = static_cast<uint8_t>(i + 1);
  } else {
    p.EquippedWeapon = static_cast<uint8_t>(i + 1);
  }
  p.ItemCooldown = 0;
  const int8_t* at = Hero() ? ItemIconPlacement[i] : WeaponIconPlacement[i];
  // The HUD icon uses the same placement triple as the status row.
  HudItemIcon = Hero() ? ItemIconSprites[i] : WeaponIconSprites[i];
  HudIconX = at[1];
  HudIconY = at[2];
  HudIconFrame = at[0];
  p.ReversedGravity = p.LevelFlagGravity;  // a running anti-gravity ends
  p.ItemActive = 0;
  PlaySound(31);
}

void UseStored() {
  PlayerBlockRecord& p = PlayerBlock;
  const int i = StatusCursor - 8;
  // Shield types 1..4 match cursor 8..11, so StatusCursor - 7 is the slot's shield. The shield
  // already worn cannot be used again.
  if (StatusCursor - 7 == p.ShieldType || p.StoredItems[i] == 0) {
    return;
  }
  // The count is taken first and given back below when the use is refused.
  p.StoredItems[i]--;
  const int who = Hero() ? CHAR_ZOVAK : CHAR_LIRAE;
  const uint16_t max = p.MaxHealth[who];
  bool refused = false;
  switch (i) {
    case 0:
    case 1:
      // The first two shields are refused underwater or where the level forbids items; the other
      // two only by the level flag.
      refused = p.LevelFlagNoItems || UnderwaterFlag;
      if (!refused) {
        PlaySound(i == 0 ? 76 : 43);
        p.ShieldType = static_cast<uint8_t>(i + 1);
      }
      break;
    case 2:
    case 3:
      refused = p.LevelFlagNoItems != 0;
      if (!refused) {
        PlaySound(i == 2 ? 5 : 12);
        p.ShieldType = static_cast<uint8_t>(i + 1);
      }
      break;
    case 4:
      // Fruit heal by integer shares of the maximum. With maximum 30 they give 7, 15 and 21, and
      // are used even at full health.
      ChangeHealth(static_cast<uint16_t>(max / 4));
      break;
    case 5:
      ChangeHealth(static_cast<uint16_t>(max / 2));
      break;
    case 6:
      ChangeHealth(static_cast<uint16_t>(3 * (max / 4)));
      break;
    default:
      break;
  }
  if (refused) {
    p.StoredItems[i]++;
    PlaySound(50);
  }
}

}  // namespace

void ShowStatusScreen() {
  BITMAP* frozen = Freeze();
  // Music is paused only when the current track is 11, and resumed under the same test on closing.
  if (CurrentMusic == kPauseMusic) {
    PauseMusic();
  }
  PlaySound(110);
  // An arrow held on opening acts only after it was let go.
  bool right = true, left = true, up = true, down = true, enter = false;
  // The panel slides from 200 up to 30, 10 pixels a frame (17 frames). The equip key closes it
  // only once fully open, and it then drops 20 a frame until past 199.
  int P = 200;
  bool closing = false;
  for (;;) {
    Unfreeze(frozen);
    if (P > 30) {
      P -= 10;
    } else if (IsKeyDown(KeyEquip)) {
      PlaySound(110);
      closing = true;
    }
    DrawStatus(P);
    if (closing) {
      P += 20;
      if (P > 199) {
        break;
      }
    }
    if (Pressed(SCAN_RIGHT, &right)) {
      // Right wraps from 15 to 0, while left stops at 0. Up and down both switch rows in the same
      // column.
      MoveCursor(StatusCursor >= 15 ? 0 : StatusCursor + 1);
    }
    if (Pressed(SCAN_LEFT, &left)) {
      MoveCursor(StatusCursor == 0 ? 0 : StatusCursor - 1);
    }
    if (Pressed(SCAN_UP, &up)) {
      MoveCursor((StatusCursor + 8) % 16);
    }
    if (Pressed(SCAN_DOWN, &down)) {
      MoveCursor((StatusCursor + 8) % 16);
    }
    if (StatusCursor < 8) {
      // In the first row a held Enter calls Equip every frame, which repeats nothing once
      // equipped. Enter starts unlatched, so a key held on opening acts.
      if (IsKeyDown(SCAN_ENTER)) {
        Equip();
      }
      if (!IsKeyDown(SCAN_ENTER)) {
        enter = false;
      }
    } else if (Pressed(SCAN_ENTER, &enter)) {
      UseStored();
    }
    StatusBlink = static_cast<uint8_t>(StatusBlink >= 49 ? 0 : StatusBlink + 1);
    PresentFrame();
  }
  if (frozen != nullptr) {
    destroy_bitmap(frozen);
  }
  if (CurrentMusic == kPauseMusic) {
    ResumeMusic();
  }
}

void ShowAutomapScreen() {
  BITMAP* frozen = Freeze();
  // The automap starts at half the camera position, and each arrow scrolls it one step a frame.
  AutomapX = CameraX >> 1;
  AutomapY = CameraY >> 1;
  PlaySoundLoop(111);
  // Set on entry so a recenter key still held from play does not close the map at once. It closes
  // on the next press after a release.
  RecenterLatch = -1;
  for (;;) {
    Unfreeze(frozen);
    DrawAutomap();
    if (IsKeyDown(SCAN_RIGHT)) {
      AutomapX++;
    }
    if (IsKeyDown(SCAN_LEFT)) {
      AutomapX--;
    }
    if (IsKeyDown(SCAN_UP)) {
      AutomapY--;
    }
    if (IsKeyDown(SCAN_DOWN)) {
      AutomapY++;
    }
    if (IsKeyDown(KeyRecenter) && !RecenterLatch) {
      break;
    }
    if (!IsKeyDown(KeyRecenter)) {
      RecenterLatch = 0;
    }
    PresentFrame();
  }
  // The play loop's own use of the key waits for its release.
  RecenterLatch = -1;
  StopSound(111);
  if (frozen != nullptr) {
    destroy_bitmap(frozen);
  }
}

void ShowGameOver() {
  // The current frame goes to the screen before the palette fades to red.
  blit(buffer, screen, 0, 0, 0, 0, 320, 200);
  BITMAP* frozen = Freeze();
  PALETTE picturePalette, kept, shown, red;
  BITMAP* picture = LoadGfx("gfx\\hahaha.gfx", picturePalette);
  // Every change goes through the palette record: the screens after this one
  // fade from it, and a stale red record coloured them.
  memcpy(kept, InstalledPalette, sizeof kept);
  ShownPalette(shown);
  for (int i = 0; i < PAL_SIZE; i++) {
    // Each entry becomes red at the average of its shown colour; (30, 60, 90) gives red 60.
    red[i].r = static_cast<unsigned char>((shown[i].r + shown[i].g + shown[i].b) / 3);
    red[i].g = 0;
    red[i].b = 0;
  }
  StopAllSounds();
  FadePaletteRange(kept, red, 0, PAL_SIZE - 1, 1);
  InputLockAll = 0;
  InputLockMove = 0;
  // i runs from -320 to 100, one step a frame. It drives both the sliding frame and the positions
  // of the two words.
  int i = -320;
  bool pressed = false;
  bool pictureShown = false;
  for (;;) {
    rectfill(buffer, 0, 0, 320, i + 320, 0);
    // The frozen frame slides down under a growing black area.
    if (i < -120 && frozen != nullptr) {
      // Rows 0..i+320 are black, and the frozen frame fills the rest. At i = -320 all 200 rows
      // show; at -121 one row shows at y 199.
      blit(frozen, buffer, 0, 0, 0, i + 320, 320, -120 - i);
    }
    if (i == -120) {
      // At i == -120 palette entries 192..255 go black.
      InstallPaletteRange(black_palette, 192, PAL_SIZE - 1);
    }
    // Once MidiPos passes 16 the picture is drawn every frame. The first time, it fades from red
    // to the picture's palette and plays voice 19.
    if (MidiPos > 16) {
      if (picture != nullptr) {
        blit(picture, buffer, 0, 0, 0, 0, 320, 200);
      }
      if (!pictureShown) {
        pictureShown = true;
        PlaySound(84);
        if (picture != nullptr) {
          blit(picture, buffer, 0, 0, 0, 0, 320, 200);
        }
        DrawBigText(i + 80, 0, "OVER");
        DrawBigText(160 - i, 0, "GAME");
        blit(buffer, screen, 0, 0, 0, 0, 320, 200);
        FadePaletteRange(red, picturePalette, 0, PAL_SIZE - 1, 1);
        PlayVoice(19);
      }
      DrawBigTextCentred(0, 64, "IN EVERY GAME THERE ARE");
      DrawBigTextCentred(0, 90, "WINNERS");
      DrawBigTextCentred(0, 116, "AND THERE ARE");
      DrawBigTextCentred(0, 142, "LOSERS");
    }
    DrawBigText(i + 80, 0, "OVER");
    DrawBigText(160 - i, 0, "GAME");
    if (i < 100) {
      i++;
    }
    const bool anyDown =
        IsKeyDown(KeyItemUse) || IsKeyDown(KeyJump) || IsKeyDown(KeyEquip) || IsKeyDown(KeyRecenter);
    // A key still held from the dying state must be let go first.
    if (!DeathKeyLatch && MidiPos > 1) {
      pressed = anyDown;
    } else if (!anyDown) {
      DeathKeyLatch = 0;
    }
    // A negative MidiPos also ends the screen without a key.
    if (MidiPos < 0 || pressed) {
      break;
    }
    PresentFrame();
  }
  FadeOutClear();
  clear_bitmap(screen);
  // The palette saved on entry comes back before music 22 starts.
  InstallPalette(kept);
  PlayMusic(22);
  if (frozen != nullptr) {
    destroy_bitmap(frozen);
  }
  if (picture != nullptr) {
    destroy_bitmap(picture);
  }
}

int32_t ConfirmQuit() {
  // A ride that holds the move keys would leave the box only its YES: it
  // answers with the arrows and the jump key, and the hold comes back after.
  const int lockMove = InputLockMove;
  InputLockMove = 0;
  BITMAP* frozen = Freeze();
  char yes[6] = "  YES";
  char no[6] = "  NO ";
  PALETTE saved, dark;
  // The current palette is kept and a darkened one installed for the box, then restored before
  // returning.
  memcpy(saved, InstalledPalette, sizeof saved);
  QuestionPalette(dark);
  InstallPalette(dark);
  bool yesSelected = true;
  for (;;) {
    Unfreeze(frozen);
    DrawSpriteText(40, 80, "ARE YOU SURE YOU WANT TO QUIT?", 0);
    // The selected answer shows a leading '*'.
    yes[0] = yesSelected ? '*' : ' ';
    no[0] = yesSelected ? ' ' : '*';
    DrawSpriteText(80, 96, yes, yesSelected ? 1 : 0);
    DrawSpriteText(80, 104, no, yesSelected ? 0 : 1);
    if (IsKeyDown(SCAN_UP) && !yesSelected) {
      PlaySound(24);
      yesSelected = true;
    } else if (IsKeyDown(SCAN_DOWN) && yesSelected) {
      PlaySound(24);
      yesSelected = false;
    }
    // Jump or Enter answer at once with no latch. A key held when the box opens ends it with YES,
    // the default.
    if (IsKeyDown(KeyJump) || IsKeyDown(SCAN_ENTER)) {
      break;
    }
    PresentFrame();
  }
  InstallPalette(saved);
  Unfreeze(frozen);
  if (frozen != nullptr) {
    destroy_bitmap(frozen);
  }
  InputLockMove = lockMove;
  // Returns 1 for YES and 0 for NO.
  return yesSelected ? 1 : 0;
}

void WaitDialogue() {
  BITMAP* frozen = Freeze();
  for (;;) {
    Unfreeze(frozen);
    int32_t request = TalkRequest;
    // Only requests 1..3 name a message; any other request passes -1.
    int32_t message = request >= 1 && request <= 3 ? TalkMessages[request - 1] : -1;
    // The box keeps running while RunDialogue returns nonzero.
    if (RunDialogue(message, 5) == 0) {
      break;
    }
    DrawDialogueBox();
    PresentFrame();
  }
  // The request is cleared and all input unlocked only after the dialogue ends.
  TalkRequest = 0;
  InputLockAll = 0;
  Unfreeze(frozen);
  if (frozen != nullptr) {
    destroy_bitmap(frozen);
  }
}
