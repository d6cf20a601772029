// Pickups, damage and health: hurting the player, the hurt voices, pickups,
// health, the HUD timer setters and message, and the power-ring sequence.
#include "level/pickups.h"

#include <string.h>

#include <iterator>

#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/playerdraw.h"
#include "level/playlevel.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

// Applies hits to the active character's health, adds pickups to PlayerBlock, caps healing, arms
// the HUD timer and message line, and runs two draw sequences of its own. A caller sets HurtKind
// before either hurt call; both read it and pass on to PlayHurtVoice, which clears it for most
// kinds. Per-character values are indexed by ActiveCharacter & 1. The two sequences save the
// 320x200 buffer, draw the player over it, present frames themselves and put the buffer back.
std::atomic<int> ClockPaused{0};
// 0 picks a random voice, 3 plays none, and 4 gives a longer push and its own voice; HurtPlayer
// clears 4 once it has pushed.
int32_t HurtKind = 0;
// Set to 20 after a hit with a non-zero HurtKind, else 15; while it is non-zero the standing pose
// shows the hurt frame.
uint8_t HurtFlash = 0;
int32_t TeleportActive = 0;
int32_t CountdownHurryMusic = 0;
char HudMessageText[64] = "";
uint16_t HudMessageTimer = 0;
int16_t HudMessageX = 0;
int32_t HudMessageCentred = 0;
int32_t PowerRingRequest = 0;
PALETTE PowerPalette;

namespace {

enum PlayerStateId : uint8_t {
  PS_STAND = 0,
  PS_DYING = 7,
  PS_DEAD = 8,
  PS_KNOCKED = 9,
  PS_HURT10 = 10,
  PS_HURT11 = 11,
  PS_CLIMB = 20,
  PS_CLIMB_LEDGE = 21,
  PS_CROUCH = 22,
  PS_RING_POWER = 43,
};

constexpr int kRingSprite = 185;
constexpr int kRingSparkSprite = 186;

// The & 1 keeps the index in 0..1; it returns a reference, so callers change the stored health.
uint16_t& ActiveHealth() {
  return PlayerBlock.Health[PlayerBlock.ActiveCharacter & 1];
}
uint16_t ActiveMaxHealth() {
  return PlayerBlock.MaxHealth[PlayerBlock.ActiveCharacter & 1];
}

// HurtPlayer sets the knocked state itself, so a second hit has to wait until the state moves on.
bool HurtBlockedState(uint8_t state) {
  return state == PS_KNOCKED || state == PS_DYING || state == PS_DEAD || state == PS_HURT10 ||
         state == PS_HURT11;
}

int32_t AnyActionKeyDown() {
  return (IsKeyDown(KeyItemUse) || IsKeyDown(KeyJump) || IsKeyDown(KeyEquip) || IsKeyDown(KeyRecenter)) ? 1
                                                                                                        : 0;
}

void StopAndPlayVoice(uint8_t id) {
  StopVoice(id);
  PlayVoice(id);
}

// Values above `above` jump to 63, and others gain add. With 49 and 14, 30 becomes 44 and 55
// becomes 63; both uses keep above + add within 63.
uint8_t Brighten(uint8_t value, uint8_t above, uint8_t add) {
  return value > above ? 63 : static_cast<uint8_t>(value + add);
}

// Components stay within the palette's 0..63.
uint8_t AddCapped(uint8_t value, int add) {
  // Example: 60 + 8 = 68 is held at 63.
  int v = value + add;
  return static_cast<uint8_t>(v > 63 ? 63 : v);
}

// Rebuilds from LevelPalette on each call, so power-ups never stack. For Zovak, sub 0 lifts red
// and green of 32..63 and sub 1 tints eight entries. For the other character only sub 1 acts,
// setting nine fixed colours in the low range; sub 0 then installs nothing.
void PowerPaletteChange(uint8_t sub) {
  memcpy(PowerPalette, LevelPalette, sizeof PowerPalette);
  if (PlayerBlock.ActiveCharacter == CHAR_ZOVAK) {
    if (sub == 0) {
      for (int i = 32; i <= 63; i++) {
        PowerPalette[i].r = Brighten(PowerPalette[i].r, 49, 14);
        PowerPalette[i].g = Brighten(PowerPalette[i].g, 49, 14);
      }
    } else {
      static const uint8_t kEntries[] = {41, 43, 44, 47, 48, 49, 50, 53};
      for (uint8_t i : kEntries) {
        PowerPalette[i].b = Brighten(PowerPalette[i].b, 30, 32);
        PowerPalette[i].r = AddCapped(PowerPalette[i].r, 8);
        PowerPalette[i].g = AddCapped(PowerPalette[i].g, 16);
      }
    }
    InstallPaletteRange(PowerPalette, 32, 64);
  } else if (sub == 1) {
    struct Fixed {
      uint8_t index, r, g, b;
    };
    static const Fixed kColours[] = {{2, 40, 28, 24}, {3, 55, 0, 12}, {9, 0, 16, 32},
                                     {13, 63, 0, 16}, {14, 0, 44, 0}, {16, 16, 4, 4},
                                     {21, 12, 16, 0}, {26, 0, 28, 0}, {29, 0, 63, 0}};
    for (const Fixed& c : kColours) {
      PowerPalette[c.index].r = c.r;
      PowerPalette[c.index].g = c.g;
      PowerPalette[c.index].b = c.b;
    }
    InstallPaletteRange(PowerPalette, 0, 31);
  }
}

void DrawActivePlayer() {
  if (PlayerBlock.ActiveCharacter == CHAR_ZOVAK) {
    AnimateZovak();
  } else {
    AnimateLirae();
  }
}

}  // namespace

// Ignored during a teleport, invincibility or the post-hit blink, at zero health, or in a blocked
// state. A shield takes the whole hit, yet the knock-back still follows. Example: health 10 and
// damage 10 leave 0, start the 128-frame blink, skip the voice and play music 40.
void HurtPlayer(uint16_t damage) {
  PlayerBlockRecord& p = PlayerBlock;
  uint16_t& health = ActiveHealth();
  if (TeleportActive || p.InvincibleTimer != 0 || BlinkCounter != 0 || health == 0 ||
      HurtBlockedState(p.PlayerState)) {
    return;
  }
  // The camera is the player's world position, so this lifts the player by a pixel.
  CameraY -= 1;
  p.SpinCharge = 0;
  if (p.ShieldType != SHIELD_NONE) {
    p.ShieldType = SHIELD_NONE;
    PlaySound(1);
  } else if (damage > health) {
    health = 0;
    BlinkCounter = 128;
  } else {
    health = static_cast<uint16_t>(health - damage);
    BlinkCounter = 128;
    if (health > 0) {
      PlayHurtVoice();
    }
  }
  // Knock-back away from the way the player faces, unless a wall is at the back.
  int32_t backX = p.Facing == 0 ? PlayerScreenX + PlayerWidth : PlayerScreenX;
  // Facing left tests the right edge and facing right tests the left edge. Speed is in fifths of a
  // pixel, so 15 pushes 3 pixels a frame and 35 pushes 7, always away from the facing side.
  if (!IsSolidTile(GetTileOnScreen(backX, PlayerScreenY + 16))) {
    int32_t push = 15;
    if (HurtKind == 4) {
      push = 35;
      HurtKind = 0;
    }
    PlayerSpeedX = p.Facing == 1 ? -push : push;
  }
  PlayerSpeedY = -5;
  p.PlayerState = PS_KNOCKED;
  if (health == 0) {
    PlayMusic(40);
    DeathKeyLatch = AnyActionKeyDown();
  }
}

// There is no blink guard, no blink and no knock-back; HurtFlash is set instead. The shield check
// runs before the state check, so a shield is lost even while knocked back. Damage above the
// remaining health zeroes it and returns at once.
void HurtPlayerNoKnockback(uint16_t damage) {
  PlayerBlockRecord& p = PlayerBlock;
  uint16_t& health = ActiveHealth();
  if (TeleportActive || p.InvincibleTimer != 0 || health == 0) {
    return;
  }
  if (p.ShieldType != SHIELD_NONE) {
    p.ShieldType = SHIELD_NONE;
    return;
  }
  if (HurtBlockedState(p.PlayerState)) {
    return;
  }
  if (damage > health) {
    health = 0;
    return;
  }
  health = static_cast<uint16_t>(health - damage);
  // Read before PlayHurtVoice, which resets HurtKind.
  HurtFlash = HurtKind != 0 ? 20 : 15;
  PlayHurtVoice();
  if (health == 0) {
    PlayMusic(17);
    DeathKeyLatch = AnyActionKeyDown();
  }
}

// Kinds 3 and 4 return before HurtKind is cleared. Each three-voice set is stopped first, so only
// the new pick sounds: 24 + r % 3 gives 24..26.
void PlayHurtVoice() {
  if (HurtKind == 3) {
    return;
  }
  if (HurtKind == 4) {
    PlayVoice(PlayerBlock.ActiveCharacter == CHAR_ZOVAK ? 41 : 45);
    return;
  }
  if (PlayerBlock.ActiveCharacter == CHAR_LIRAE) {
    if (HurtKind == 0) {
      StopVoice(24);
      StopVoice(25);
      StopVoice(26);
      int32_t r = Rand();
      PlayVoice(static_cast<uint8_t>(24 + r % 3));
    } else {
      StopAndPlayVoice(1);
    }
  } else if (HurtKind == 0) {
    StopVoice(7);
    StopVoice(8);
    StopVoice(9);
    int32_t r = Rand();
    PlayVoice(static_cast<uint8_t>(7 + r % 3));
  } else if (HurtKind == 2) {
    // Below a quarter of the maximum, voice 0 plays as well. With a maximum of 100 that means
    // health 24 or less.
    if (ActiveHealth() < (ActiveMaxHealth() >> 2)) {
      PlayVoice(0);
    } else {
      StopVoice(49);
    }
    for (uint8_t v = 50; v <= 53; v++) {
      StopVoice(v);
    }
    int32_t r = Rand();
    PlayVoice(static_cast<uint8_t>(49 + r % 5));
  } else {
    StopAndPlayVoice(0);
  }
  HurtKind = 0;
}

// Ignored during the death fade and for kinds above 5. Kind 3 caps lives at 99, so 98 + 5 gives
// 99. Kind 4 sub 0..2 stores a card as -1, and sub 4 adds rings up to 9999 and counts one
// collection per call, whatever the amount.
void GivePickup(uint8_t kind, uint8_t sub, uint8_t amount) {
  PlayerBlockRecord& p = PlayerBlock;
  if (DeathFadeActive || kind > 5) {
    return;
  }
  // The counter arrays hold eight entries; a larger sub comes from bad level data.
  if (kind <= 2 && sub >= std::size(p.ItemCounts)) {
    return;
  }
  switch (kind) {
    case 0:
      p.ItemCounts[sub] = static_cast<uint16_t>(p.ItemCounts[sub] + amount);  // u16, wraps
      if (sub == 1 && p.ItemCounts[1] > 15) {
        p.ItemCounts[1] = 15;
      }
      break;
    case 1:
      p.Ammo[sub] = static_cast<uint16_t>(p.Ammo[sub] + amount);
      break;
    case 2:
      p.StoredItems[sub] = static_cast<uint16_t>(p.StoredItems[sub] + amount);
      break;
    case 3: {
      int lives = p.Lives + amount;
      p.Lives = static_cast<uint8_t>(lives > 99 ? 99 : lives);
      break;
    }
    case 4:
      if (sub <= 2) {
        p.AccessCards[sub] = -1;
      } else if (sub == 4) {
        int rings = p.Rings + amount;
        p.Rings = static_cast<uint16_t>(rings > 9999 ? 9999 : rings);
        p.RingsCollected++;
      }
      break;
    case 5:
      // Sub 1 also redraws the player at once through RedrawPlayerFrame, which presents a frame
      // and starts music 60.
      if (sub == 0) {
        PowerPaletteChange(0);
        p.PlayerState = PS_STAND;
        PlaySound(109);
        PlayVoice(83);
        p.InvincibleTimer = 1;
      } else if (sub == 1) {
        PowerPaletteChange(1);
        RedrawPlayerFrame();
        p.InvincibleTimer = 32671;
      }
      break;
    default:
      break;
  }
}

// 0xFFFF refills to the maximum. Example: health 90, maximum 100 and delta 30 sum to 120, which is
// stored as 100.
void ChangeHealth(uint16_t delta) {
  uint16_t& health = ActiveHealth();
  uint16_t max = ActiveMaxHealth();
  // Summed in 32 bits so that a large gain cannot wrap below the cap.
  uint32_t value = delta == 0xFFFF ? max : static_cast<uint32_t>(health) + delta;
  health = static_cast<uint16_t>(value > max ? max : value);
}

void StartCountdown(uint8_t minutes, uint8_t seconds, int32_t hurryMusic) {
  PlayerBlock.TimerMode = -1;
  CountdownHurryMusic = hurryMusic;
  TimerMinutes = minutes;
  TimerSeconds = seconds;
  MillisecondClock = 0;
}

void StartStopwatch() {
  PlayerBlock.TimerMode = 2;
  CountdownHurryMusic = 0;
  TimerMinutes = 0;
  TimerSeconds = 0;
  MillisecondClock = 0;
}

// Returns 0, the key state or -1; -1 is non-zero, so PoseLirae aims with it. It checks the hero's
// item or Lirae's weapon, whichever character is active.
int32_t CanUseItem() {
  const PlayerBlockRecord& p = PlayerBlock;
  uint8_t equipped = p.ActiveCharacter == CHAR_ZOVAK ? p.EquippedItem : p.EquippedWeapon;
  if (equipped == 0 || p.PlayerState == PS_CLIMB || p.PlayerState == PS_CLIMB_LEDGE || p.LevelFlagNoItems ||
      (PoseRequest64 != 0 && PoseRequest64 != 127)) {
    return 0;
  }
  if (p.PlayerState == PS_CROUCH && PlayerSpeedX != 0) {
    return 0;
  }
  if (p.ActiveCharacter == CHAR_LIRAE && PlayerPushing) {
    return 0;
  }
  // Her ion blaster keeps firing through its cooldown. The weapon number stays
  // recorded while the hero plays, and his anti-gravity counts on the same
  // cooldown: it is hers alone.
  if (p.ActiveCharacter == CHAR_LIRAE && p.EquippedWeapon == 4 && p.ItemCooldown != 0) {
    return -1;
  }
  return IsKeyDown(KeyItemUse);
}

// A centred request applies to this message only. Example: 10 characters give x = 160 - 40 = 120.
void ShowHudMessage(const char* text) {
  HudMessageX = 0;
  strncpy(HudMessageText, text, sizeof HudMessageText - 1);
  HudMessageText[sizeof HudMessageText - 1] = '\0';
  HudMessageTimer = 340;
  if (HudMessageCentred) {
    // 8-pixel glyphs centred on the 320-pixel line.
    HudMessageX = static_cast<int16_t>(160 - 4 * static_cast<int>(strlen(HudMessageText)));
    HudMessageCentred = 0;
  }
}

void SetPlayerFacing(uint8_t dir) {
  PlayerBlock.Facing = dir;
}

void SetPlayerHidden(uint8_t flag) {
  PlayerBlock.Hidden = flag;
}

void SetActiveCharacter(uint8_t n) {
  PlayerBlock.ActiveCharacter = n;
}

// Values above 127 become negative when stored as AnimSpeed; fields other than 0..2 are ignored.
void SetPlayerPose(uint8_t value, uint8_t field) {
  switch (field) {
    case 0:
      PlayerBlock.PlayerState = value;
      break;
    case 1:
      PlayerBlock.AnimSpeed = static_cast<int8_t>(value);
      break;
    case 2:
      PlayerBlock.Facing = value;
      break;
    default:
      break;
  }
}

// Colours past the array read 0, and a held card reads -1.
int32_t HasAccessCard(uint8_t colour) {
  return colour < std::size(PlayerBlock.AccessCards) ? PlayerBlock.AccessCards[colour] : 0;
}

uint16_t GetRingCount() {
  return PlayerBlock.Rings;
}

// Blocks until its own loop ends, or does nothing if the screen copy cannot be made. The countdown
// falls by 15 each time MillisecondClock passes 14, so 267 such passes end it; the final drawn
// frame is not presented. The palette, the screen and ClockPaused are then restored.
void ShowRingPowerSequence() {
  PlayerBlockRecord& p = PlayerBlock;
  BITMAP* saved = create_bitmap(320, 200);
  if (saved == nullptr) {
    return;
  }
  blit(buffer, saved, 0, 0, 0, 0, 320, 200);
  int pausedBefore = ClockPaused;
  // Cleared so that MillisecondClock runs; the loop depends on it to end.
  ClockPaused = 0;

  PALETTE working, original;
  memcpy(working, InstalledPalette, sizeof working);
  memcpy(original, InstalledPalette, sizeof original);
  for (int i = 80; i < PAL_SIZE; i++) {
    // 40 becomes 8, and anything at or below 32 becomes 0.
    working[i].r = working[i].r <= 32 ? 0 : static_cast<uint8_t>(working[i].r - 32);
    working[i].g = working[i].g <= 32 ? 0 : static_cast<uint8_t>(working[i].g - 32);
    working[i].b = working[i].b <= 32 ? 0 : static_cast<uint8_t>(working[i].b - 32);
  }
  InstallPalette(working);

  InitSprite(kRingSprite);
  InitSprite(kRingSparkSprite);
  int32_t countdown = 4000;
  MillisecondClock = 0;
  p.PlayerState = PS_STAND;
  if (p.GroundClass != 0) {
    PlayerScreenY -= 32;
  }
  ClearExplosionQueue();
  LoopLayer = 0;

  SpriteRecord& ring = SpriteRecords[kRingSprite];
  SpriteRecord& spark = SpriteRecords[kRingSparkSprite];
  for (;;) {
    blit(saved, buffer, 0, 0, 0, 0, 320, 200);
    ring.x = PlayerScreenX - 26;
    ring.y = PlayerScreenY - 8;
    ring.frame = ring.frame == 0 ? 1 : 0;
    DrawSprite(kRingSprite);
    spark.x = PlayerScreenX - 10;
    spark.y = PlayerScreenY - 9;
    // 250 + 25 = 275 wraps to 19.
    spark.angle += 25;
    if (spark.angle > 256) {
      spark.angle -= 256;
    }
    DrawSprite(kRingSparkSprite);
    p.PlayerState = PS_RING_POWER;
    DrawActivePlayer();
    if (MillisecondClock > 14) {
      countdown -= 15;
      MillisecondClock = 0;
    }
    if (countdown <= 0) {
      break;
    }
    PresentFrame();
  }

  InstallPalette(original);
  blit(saved, buffer, 0, 0, 0, 0, 320, 200);
  destroy_bitmap(saved);
  ClockPaused = pausedBefore;
  PlayMusic(11);
}

// The saved screen goes back after the one presented frame, so the drawn player does not stay in
// the buffer; the state is left at standing.
void RedrawPlayerFrame() {
  BITMAP* saved = create_bitmap(320, 200);
  if (saved == nullptr) {
    return;
  }
  blit(buffer, saved, 0, 0, 0, 0, 320, 200);
  PlayerBlock.PlayerState = PS_STAND;
  DrawActivePlayer();
  PresentFrame();
  blit(saved, buffer, 0, 0, 0, 0, 320, 200);
  destroy_bitmap(saved);
  PlayMusic(60);
}
