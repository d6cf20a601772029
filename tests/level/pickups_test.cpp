// Damage and health, the hurt voices, pickups and their caps, the item-use
// test, the message line, the setters and the power sequences.
#include "level/pickups.h"

#include <gtest/gtest.h>
#include <string.h>

#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/playlevel.h"
#include "level/tilemap.h"
#include "media/music.h"
#include "media/palette.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

using PickupsTest = PlayerServicesTest;

// The first draw after seeding, as the voice code will see it.
int32_t FirstDraw(uint32_t seed) {
  Srand(seed);
  int32_t r = Rand();
  // Reseeding puts the generator back at the seed, so the code under test makes the same first
  // draw r that is returned here.
  Srand(seed);
  return r;
}

TEST_F(PickupsTest, HurtPlayerShieldsHealthAndKnockBack) {
  struct Case {
    const char* name;
    uint8_t shield;
    uint16_t health, damage;
    int32_t hurtKind;
    uint8_t facing;
    bool wallBehind;
    // expected
    uint16_t health2;
    uint8_t blink;
    int32_t speedX;
    // The recorded sounds joined by spaces, in the fixture's format: s<id> an effect played, v<id>
    // a voice played, -v<id> a voice stopped.
    const char* events;
    uint8_t music;
  } cases[] = {
      {"shield takes the hit", SHIELD_FIRE, 10, 3, 0, 1, false, 10, 0, -15, "s1", 0},
      {"exact hit: no voice", SHIELD_NONE, 3, 3, 0, 1, false, 0, 128, -15, "", 40},
      {"larger hit", SHIELD_NONE, 2, 5, 0, 0, false, 0, 128, 15, "", 40},
      {"plain hit", SHIELD_NONE, 10, 3, 1, 1, false, 7, 128, -15, "-v0 v0", 0},
      {"crushing blow: long throw", SHIELD_NONE, 10, 3, 4, 0, false, 7, 128, 35, "v41", 0},
      {"wall at the back", SHIELD_NONE, 10, 3, 1, 1, true, 7, 128, 3, "-v0 v0", 0},
  };
  // The table reads as follows: facing 1 throws the player at -15 and facing 0 at +15, and kind 4
  // throws at 35 the other way. A hit that empties health plays no voice and sets music 40. A hit
  // larger than the health stops at 0 rather than wrapping.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs on a freshly set-up fixture and is torn down at its end, so counters, events
    // and the camera from one case do not reach the next.
    SetUp();
    PlayerBlock.ShieldType = c.shield;
    PlayerBlock.Health[0] = c.health;
    PlayerBlock.Facing = c.facing;
    // A non-zero charge, so the expected 0 shows that the hit clears it.
    PlayerBlock.SpinCharge = 9;
    HurtKind = c.hurtKind;
    // A preset of 3 that only the wall case expects back unchanged; every other case expects a
    // knock-back speed in its place.
    PlayerSpeedX = 3;
    CameraY = 40;
    // With PlayerScreenX 64 and CameraY 40 the solid tile lands at (64, 120). In that case the
    // player keeps the preset speed of 3 instead of being thrown at -15.
    if (c.wallBehind) {
      // The back edge: x at the player's left when facing right, 16 down.
      SetTile(PlayerScreenX, CameraY + PlayerScreenY + 16, 1);
    }
    HurtPlayer(c.damage);
    EXPECT_EQ(PlayerBlock.Health[0], c.health2);
    EXPECT_EQ(BlinkCounter, c.blink);
    EXPECT_EQ(PlayerSpeedX, c.speedX);
    // Even a shielded hit throws the player up at -5, enters state 9, drops the shield and the
    // spin charge, and lifts the camera from 40 to 39.
    EXPECT_EQ(PlayerSpeedY, -5);
    EXPECT_EQ(PlayerBlock.PlayerState, 9);
    EXPECT_EQ(PlayerBlock.ShieldType, SHIELD_NONE);
    EXPECT_EQ(PlayerBlock.SpinCharge, 0);
    EXPECT_EQ(CameraY, 39);
    EXPECT_EQ(HurtKind, 0);
    EXPECT_EQ(Joined(), c.events);
    EXPECT_EQ(CurrentMusic, c.music);
    TearDown();
  }
}

TEST_F(PickupsTest, HurtPlayerIgnoredWhileProtectedOrDown) {
  struct Case {
    const char* name;
    void (*set)();
  } cases[] = {
      {"teleporting", [] { TeleportActive = -1; }},
      {"invincible", [] { PlayerBlock.InvincibleTimer = 5; }},
      {"blinking", [] { BlinkCounter = 1; }},
      {"already down", [] { PlayerBlock.Health[0] = 0; }},
      {"knocked back", [] { PlayerBlock.PlayerState = 9; }},
      {"dying", [] { PlayerBlock.PlayerState = 7; }},
      {"dead", [] { PlayerBlock.PlayerState = 8; }},
      {"state 10", [] { PlayerBlock.PlayerState = 10; }},
      {"state 11", [] { PlayerBlock.PlayerState = 11; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each guard is set on a fresh fixture, so only that one condition is active when the hit
    // arrives.
    SetUp();
    c.set();
    PlayerBlockRecord before = PlayerBlock;
    uint8_t blink = BlinkCounter;
    HurtPlayer(5);
    // Byte comparison of the whole record: a turned-away hit must leave every field as it was.
    EXPECT_EQ(memcmp(&before, &PlayerBlock, sizeof before), 0);
    EXPECT_EQ(BlinkCounter, blink);
    // CameraY and PlayerSpeedY are still the fixture's zeros, so the camera lift and the upward
    // throw did not happen either.
    EXPECT_EQ(CameraY, 0);
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_TRUE(Events.empty());
    TearDown();
  }
}

TEST_F(PickupsTest, DeathLatchesAHeldActionKey) {
  PlayerBlock.Health[0] = 1;
  SetScriptedKey(KeyJump, true);
  // Health 1 minus 1 is a death while the jump key is held.
  HurtPlayer(1);
  EXPECT_EQ(DeathKeyLatch, 1);
  ReleaseScriptedKeys();
  PlayerBlock.Health[0] = 1;
  // The first hit left state 9, which turns hits away, so the state is reset to 0 for the second
  // call.
  PlayerBlock.PlayerState = 0;
  HurtPlayerNoKnockback(1);
  // The latch is back at 0 after a death with no key held, so it is not simply kept from the first
  // death.
  EXPECT_EQ(DeathKeyLatch, 0);
}

TEST_F(PickupsTest, HurtWithoutKnockBack) {
  struct Case {
    const char* name;
    uint8_t shield, blink;
    uint16_t health, damage;
    int32_t hurtKind;
    // expected
    uint16_t health2;
    uint8_t flash;
    const char* events;
    uint8_t music;
  } cases[] = {
      {"shield removed silently", SHIELD_WATER, 0, 10, 3, 0, 10, 0, "", 0},
      {"exact hit: flash, voice, music", SHIELD_NONE, 0, 3, 3, 1, 0, 20, "-v0 v0", 17},
      {"larger hit: nothing more", SHIELD_NONE, 0, 2, 3, 1, 0, 0, "", 0},
      {"blinking does not protect", SHIELD_NONE, 9, 10, 4, 3, 6, 20, "", 0},
      {"plain", SHIELD_NONE, 0, 10, 4, 1, 6, 20, "-v0 v0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerBlock.ShieldType = c.shield;
    BlinkCounter = c.blink;
    PlayerBlock.Health[0] = c.health;
    HurtKind = c.hurtKind;
    HurtPlayerNoKnockback(c.damage);
    EXPECT_EQ(PlayerBlock.Health[0], c.health2);
    EXPECT_EQ(HurtFlash, c.flash);
    EXPECT_EQ(PlayerBlock.ShieldType, SHIELD_NONE);
    // Unlike HurtPlayer, no case enters state 9 or gets an upward speed.
    EXPECT_EQ(PlayerBlock.PlayerState, 0);
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_EQ(Joined(), c.events);
    EXPECT_EQ(CurrentMusic, c.music);
    TearDown();
  }
  // An ordinary hit flashes 15 frames; a blocked state takes nothing.
  PlayerBlock.Health[0] = 10;
  HurtPlayerNoKnockback(1);
  EXPECT_EQ(HurtFlash, 15);
  // State 8 turns the hit away: health stays at the 9 left by the previous hit.
  PlayerBlock.PlayerState = 8;
  HurtPlayerNoKnockback(1);
  EXPECT_EQ(PlayerBlock.Health[0], 9);
}

TEST_F(PickupsTest, HurtVoicesByKindAndCharacter) {
  constexpr uint32_t kSeed = 1234;
  int32_t r = FirstDraw(kSeed);
  struct Case {
    int32_t character, kind;
    uint16_t health;  // of 20
    std::string events;
    int32_t kindAfter;
    bool draws;
  } cases[] = {
      {CHAR_LIRAE, 0, 20, "-v24 -v25 -v26 v" + std::to_string(24 + r % 3), 0, true},
      {CHAR_LIRAE, 2, 20, "-v1 v1", 0, false},
      {CHAR_ZOVAK, 0, 20, "-v7 -v8 -v9 v" + std::to_string(7 + r % 3), 0, true},
      {CHAR_ZOVAK, 2, 20, "-v49 -v50 -v51 -v52 -v53 v" + std::to_string(49 + r % 5), 0, true},
      {CHAR_ZOVAK, 2, 4, "v0 -v50 -v51 -v52 -v53 v" + std::to_string(49 + r % 5), 0, true},
      // A quarter exactly is not low.
      {CHAR_ZOVAK, 2, 5, "-v49 -v50 -v51 -v52 -v53 v" + std::to_string(49 + r % 5), 0, true},
      {CHAR_ZOVAK, -1, 20, "-v0 v0", 0, false},
      {CHAR_ZOVAK, 3, 20, "", 3, false},
      {CHAR_ZOVAK, 4, 20, "v41", 4, false},
      {CHAR_LIRAE, 4, 20, "v45", 4, false},
  };
  for (const Case& c : cases) {
    // The table reads as follows: kind 0 picks among three voices and Zovak's kind 2 among five,
    // one random draw each. Lirae's kind 2 and kind -1 replay one fixed voice. Kind 3 is silent
    // and kind 4 plays a fixed per-character voice; both keep HurtKind, and every other kind is
    // reset to 0.
    SCOPED_TRACE(testing::Message() << "character " << c.character << " kind " << c.kind);
    Events.clear();
    Srand(kSeed);
    PlayerBlock.ActiveCharacter = c.character;
    // Health is set for the active character only; 4 of 20 is below a quarter, which adds v0 in
    // front of the stops in that case.
    PlayerBlock.Health[c.character] = c.health;
    HurtKind = c.kind;
    PlayHurtVoice();
    EXPECT_EQ(Joined(), c.events);
    EXPECT_EQ(HurtKind, c.kindAfter);
    // Exactly one draw when a voice is chosen at random (demos replay it).
    Srand(kSeed);
    if (c.draws) {
      Rand();
    }
    // The generator state after exactly zero or one draw from the seed; the second voice call
    // below, from the same seed, must end at this state.
    uint64_t expected = RandState;
    Srand(kSeed);
    HurtKind = c.kind;
    Events.clear();
    PlayHurtVoice();
    EXPECT_EQ(RandState, expected);
  }
}

TEST_F(PickupsTest, PickupsAndTheirCaps) {
  PlayerBlockRecord& p = PlayerBlock;
  p.ItemCounts[1] = 14;
  // 14 + 5 is held at the cap of 15.
  GivePickup(0, 1, 5);
  EXPECT_EQ(p.ItemCounts[1], 15);
  GivePickup(0, 1, 1);  // one over the cap
  EXPECT_EQ(p.ItemCounts[1], 15);
  GivePickup(0, 2, 200);
  GivePickup(0, 2, 200);
  EXPECT_EQ(p.ItemCounts[2], 400);  // only item 1 is capped
  p.Ammo[3] = 65535;
  GivePickup(1, 3, 2);
  // 65535 + 2 is 65537, which is 1 in sixteen bits.
  EXPECT_EQ(p.Ammo[3], 1);  // the counters wrap
  GivePickup(2, 7, 3);
  EXPECT_EQ(p.StoredItems[7], 3);
  p.Lives = 97;
  // 97 + 5 is held at 99; the sub value 200 still adds lives.
  GivePickup(3, 200, 5);
  EXPECT_EQ(p.Lives, 99);
  GivePickup(3, 0, 1);
  EXPECT_EQ(p.Lives, 99);
  GivePickup(4, 2, 0);
  EXPECT_EQ(p.AccessCards[2], -1);
  EXPECT_EQ(HasAccessCard(2), -1);
  EXPECT_EQ(HasAccessCard(0), 0);
  EXPECT_EQ(HasAccessCard(3), 0);
  EXPECT_EQ(HasAccessCard(255), 0);
  p.Rings = 9990;
  p.RingsCollected = 100;
  // 9990 + 20 + 20 is held at 9999, while RingsCollected goes up by one per pickup (100 to 102),
  // not by the amount.
  GivePickup(4, 4, 20);
  GivePickup(4, 4, 20);
  EXPECT_EQ(p.Rings, 9999);
  EXPECT_EQ(GetRingCount(), 9999);
  EXPECT_EQ(p.RingsCollected, 102);

  // Requests that do not apply change nothing.
  PlayerBlockRecord before = p;
  GivePickup(4, 3, 5);
  GivePickup(4, 5, 5);
  GivePickup(6, 0, 5);
  GivePickup(0, 8, 5);  // beyond the eight counters
  GivePickup(1, 255, 5);
  GivePickup(5, 2, 5);
  // While the death fade is active, item 0, which otherwise counts up, is left unchanged as well.
  DeathFadeActive = 1;
  GivePickup(3, 0, 1);
  GivePickup(0, 0, 1);
  EXPECT_EQ(memcmp(&before, &p, sizeof before), 0);
  // None of the refused requests played or stopped a sound.
  EXPECT_TRUE(Events.empty());
}

TEST_F(PickupsTest, PowerPickupsChangeThePalette) {
  for (int i = 0; i < PAL_SIZE; i++) {
    // Every entry starts as red i & 63, green 50, blue 20, so each entry's expected result can be
    // worked out from its index.
    LevelPalette[i] = RGB{static_cast<unsigned char>(i & 63), 50, 20, 0};
  }
  LevelPalette[40] = RGB{10, 49, 5, 0};
  LevelPalette[41] = RGB{60, 50, 31, 0};
  LevelPalette[42] = RGB{60, 50, 30, 0};
  InstallPalette(LevelPalette);

  // Zovak's invincibility: red and green of 32..63 lifted by 14, 63 above 49.
  GivePickup(5, 0, 1);
  // Entry 40 starts at {10, 49, 5}: red 10 + 14 = 24, green 49 is raised to 63, and blue is not
  // touched.
  EXPECT_EQ(InstalledPalette[40].r, 24);
  EXPECT_EQ(InstalledPalette[40].g, 63);
  EXPECT_EQ(InstalledPalette[40].b, 5);
  EXPECT_EQ(InstalledPalette[31].g, 50);  // outside the range
  EXPECT_EQ(PlayerBlock.InvincibleTimer, 1);
  EXPECT_EQ(Joined(), "s109 v83");

  // The super form: eight entries, every component kept within 0..63.
  InstallPalette(LevelPalette);
  GivePickup(5, 1, 1);
  EXPECT_EQ(InstalledPalette[41].r, 63);
  EXPECT_EQ(InstalledPalette[41].g, 63);
  EXPECT_EQ(InstalledPalette[41].b, 63);
  // Entry 43 keeps its table value {43, 50, 20}, so red ends 8 higher and blue 32 higher; entry
  // 41, {60, 50, 31}, reaches 63 in all three.
  EXPECT_EQ(InstalledPalette[43].r, 51);
  EXPECT_EQ(InstalledPalette[43].b, 52);
  // Entries 41 and 43 change but 42 does not, so the eight entries are not a contiguous run.
  EXPECT_EQ(InstalledPalette[42].r, 60);  // not one of the eight
  EXPECT_EQ(PlayerBlock.InvincibleTimer, 32671);
  EXPECT_EQ(CurrentMusic, 60);

  // Lirae's super form sets nine fixed colours in 0..31; her invincibility none.
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  InstallPalette(LevelPalette);
  GivePickup(5, 1, 1);
  EXPECT_EQ(InstalledPalette[2].r, 40);
  EXPECT_EQ(InstalledPalette[2].g, 28);
  EXPECT_EQ(InstalledPalette[2].b, 24);
  EXPECT_EQ(InstalledPalette[29].g, 63);
  EXPECT_EQ(InstalledPalette[40].r, 10);
  InstallPalette(LevelPalette);
  GivePickup(5, 0, 1);
  EXPECT_EQ(memcmp(InstalledPalette, LevelPalette, sizeof InstalledPalette), 0);
  EXPECT_EQ(PlayerBlock.InvincibleTimer, 1);
}

TEST_F(PickupsTest, HealthChanges) {
  PlayerBlock.Health[0] = 10;
  ChangeHealth(5);
  EXPECT_EQ(PlayerBlock.Health[0], 15);
  ChangeHealth(9);
  EXPECT_EQ(PlayerBlock.Health[0], 20);
  PlayerBlock.Health[0] = 10;
  // 10 + 0xFFF0 is 0x10000, which is 0 in sixteen bits; the test expects the cap of 20, not the
  // wrapped 0.
  ChangeHealth(0xFFF0);  // would wrap to 0 in 16 bits
  EXPECT_EQ(PlayerBlock.Health[0], 20);
  PlayerBlock.Health[0] = 1;
  ChangeHealth(0xFFFF);
  EXPECT_EQ(PlayerBlock.Health[0], 20);
  // The change goes to the active character's slot and is capped by that character's own maximum
  // of 8.
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.Health[1] = 3;
  PlayerBlock.MaxHealth[1] = 8;
  ChangeHealth(2);
  EXPECT_EQ(PlayerBlock.Health[1], 5);
  EXPECT_EQ(PlayerBlock.Health[0], 20);
}

// The item and ring caps reached and one past (lives above); health against
// the character's maximum (20 here).
TEST_F(PickupsTest, CapsAtTheirLastValueAndOnePast) {
  PlayerBlockRecord& p = PlayerBlock;
  struct Case {
    const char* what;
    uint8_t kind, sub;
    uint16_t* counter;
    uint16_t start;
    uint8_t amount;
    uint16_t want;
  } cases[] = {
      {"item 1 reaches 15", 0, 1, &p.ItemCounts[1], 14, 1, 15},
      {"item 1 past 15", 0, 1, &p.ItemCounts[1], 15, 1, 15},
      {"rings reach 9999", 4, 4, &p.Rings, 9998, 1, 9999},
      {"rings past 9999", 4, 4, &p.Rings, 9999, 1, 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *c.counter = c.start;
    // The first two cases go through item 1's cap of 15, the last two through the ring cap of
    // 9999.
    GivePickup(c.kind, c.sub, c.amount);
    EXPECT_EQ(*c.counter, c.want);
  }
  const struct {
    uint16_t start, delta, want;
  } health[] = {{19, 1, 20}, {20, 1, 20}, {19, 2, 20}, {0, 19, 19}, {0, 20, 20}};
  // Each case lands on or crosses the maximum of 20: for example 19 + 2 is held at 20, while 0 +
  // 19 stays 19.
  for (const auto& c : health) {
    p.Health[0] = c.start;
    ChangeHealth(c.delta);
    EXPECT_EQ(p.Health[0], c.want) << c.start << " + " << c.delta;
  }
}

TEST_F(PickupsTest, CanUseItem) {
  struct Case {
    const char* name;
    int32_t character;
    uint8_t item, weapon, state, cooldown;
    int32_t speedX, noItems, pushing;
    int8_t pose;
    bool keyDown;
    int32_t expected;
  } cases[] = {
      {"hero, key down", CHAR_ZOVAK, 2, 0, 0, 0, 0, 0, 0, 127, true, -1},
      {"hero, key up", CHAR_ZOVAK, 2, 0, 0, 0, 0, 0, 0, 127, false, 0},
      {"hero, nothing equipped", CHAR_ZOVAK, 0, 3, 0, 0, 0, 0, 0, 127, true, 0},
      {"princess, nothing equipped", CHAR_LIRAE, 3, 0, 0, 0, 0, 0, 0, 127, true, 0},
      {"climbing", CHAR_ZOVAK, 2, 0, 20, 0, 0, 0, 0, 127, true, 0},
      {"climbing a ledge", CHAR_ZOVAK, 2, 0, 21, 0, 0, 0, 0, 127, true, 0},
      {"no items here", CHAR_ZOVAK, 2, 0, 0, 0, 0, -1, 0, 127, true, 0},
      {"riding", CHAR_ZOVAK, 2, 0, 0, 0, 0, 0, 0, 5, true, 0},
      {"ride pose 0", CHAR_ZOVAK, 2, 0, 0, 0, 0, 0, 0, 0, true, -1},
      {"crouching still", CHAR_ZOVAK, 2, 0, 22, 0, 0, 0, 0, 127, true, -1},
      {"crouching moving", CHAR_ZOVAK, 2, 0, 22, 0, 4, 0, 0, 127, true, 0},
      {"princess pushing", CHAR_LIRAE, 0, 1, 0, 0, 0, 0, -1, 127, true, 0},
      {"hero pushing", CHAR_ZOVAK, 2, 0, 0, 0, 0, 0, -1, 127, true, -1},
      {"weapon 4 keeps firing", CHAR_LIRAE, 0, 4, 0, 3, 0, 0, 0, 127, false, -1},
      {"weapon 4 cooled", CHAR_LIRAE, 0, 4, 0, 0, 0, 0, 0, 127, false, 0},
      {"hero, her weapon 4 still recorded", CHAR_ZOVAK, 1, 4, 0, 3, 0, 0, 0, 127, false, 0},
  };
  // The table reads as follows: Zovak's check uses EquippedItem and Lirae's uses EquippedWeapon.
  // Climbing (20, 21), the no-items flag, a ride pose other than 0 or 127, and crouching while
  // moving all refuse. Pushing refuses only for Lirae. Weapon 4 with cooldown left passes without
  // the key, but only for her.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerBlock.ActiveCharacter = c.character;
    PlayerBlock.EquippedItem = c.item;
    PlayerBlock.EquippedWeapon = c.weapon;
    PlayerBlock.PlayerState = c.state;
    PlayerBlock.ItemCooldown = c.cooldown;
    PlayerBlock.LevelFlagNoItems = c.noItems;
    PlayerSpeedX = c.speedX;
    PlayerPushing = c.pushing;
    PoseRequest64 = c.pose;
    SetScriptedKey(KeyItemUse, c.keyDown);
    // -1 means the item can be used, 0 that it cannot.
    EXPECT_EQ(CanUseItem(), c.expected);
  }
}

TEST_F(PickupsTest, MessageLine) {
  std::string longText(100, 'A');
  ShowHudMessage(longText.c_str());
  // 100 characters are cut to 63.
  EXPECT_EQ(strlen(HudMessageText), 63u);
  EXPECT_EQ(HudMessageTimer, 340);
  EXPECT_EQ(HudMessageX, 0);
  HudMessageCentred = -1;
  ShowHudMessage("HI");
  EXPECT_STREQ(HudMessageText, "HI");
  // Centring gives (320 - 8 per character) / 2: "HI" is (320 - 16) / 2 = 152, and forty characters
  // give 0.
  EXPECT_EQ(HudMessageX, 152);
  // The centring request is used up by one message, so the following "NEXT" is placed at x 0.
  EXPECT_EQ(HudMessageCentred, 0);
  // Forty characters fill the line: x 0, so the bottom-left place.
  HudMessageCentred = -1;
  ShowHudMessage(std::string(40, 'B').c_str());
  EXPECT_EQ(HudMessageX, 0);
  ShowHudMessage("NEXT");
  EXPECT_EQ(HudMessageX, 0);
}

TEST_F(PickupsTest, SettersAndTimers) {
  SetPlayerPose(12, 0);
  SetPlayerPose(3, 1);
  SetPlayerPose(0, 2);
  // Selector 0 sets the state, 1 the animation speed, 2 the facing.
  EXPECT_EQ(PlayerBlock.PlayerState, 12);
  EXPECT_EQ(PlayerBlock.AnimSpeed, 3);
  EXPECT_EQ(PlayerBlock.Facing, 0);
  PlayerBlockRecord before = PlayerBlock;
  // Selectors 3 and 255 are ignored.
  SetPlayerPose(9, 3);
  SetPlayerPose(9, 255);
  EXPECT_EQ(memcmp(&before, &PlayerBlock, sizeof before), 0);
  SetPlayerHidden(200);
  EXPECT_EQ(PlayerBlock.Hidden, 200);  // zero-extended
  SetActiveCharacter(1);
  SetPlayerFacing(1);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, 1);
  EXPECT_EQ(PlayerBlock.Facing, 1);

  // Both timers reset the millisecond clock from 700 to 0; the countdown stores its minutes and
  // seconds, while the stopwatch zeroes them and clears the hurry flag.
  MillisecondClock = 700;
  StartCountdown(2, 30, -1);
  EXPECT_EQ(PlayerBlock.TimerMode, -1);
  EXPECT_EQ(TimerMinutes, 2);
  EXPECT_EQ(TimerSeconds, 30);
  EXPECT_EQ(MillisecondClock, 0);
  EXPECT_EQ(CountdownHurryMusic, -1);
  MillisecondClock = 700;
  StartStopwatch();
  EXPECT_EQ(PlayerBlock.TimerMode, 2);
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 0);
  EXPECT_EQ(MillisecondClock, 0);
  EXPECT_EQ(CountdownHurryMusic, 0);
}

// The palette on the tenth frame of a blocking sequence.
PALETTE PaletteSeen;
// Set by the test to the key-script frame at which the sequence starts.
int WatchFrom = 0;
bool PaletteTaken = false;
// Runs from the periodic callback; PaletteTaken keeps later frames from overwriting the tenth
// frame's copy.
void TakePaletteOnFrameTen() {
  if (!PaletteTaken && KeyScriptFrame() - WatchFrom == 10) {
    memcpy(PaletteSeen, InstalledPalette, sizeof PaletteSeen);
    PaletteTaken = true;
  }
}

TEST_F(PickupsTest, RingPowerSequenceRestoresWhatItChanged) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{40, 20, static_cast<unsigned char>(i & 63), 0};
  }
  InstallPalette(pal);
  // A known fill, checked at the end to show the sequence leaves the buffer as it found it.
  clear_to_color(buffer, 33);
  // A non-zero value, so the check below shows the sequence puts the clock pause back.
  ClockPaused = 7;
  PlayerBlock.GroundClass = 1;
  TickFlag = 0;  // no tick pending from an earlier fade: every frame waits for its own
  int startFrame = KeyScriptFrame();
  WatchFrom = startFrame;
  PaletteTaken = false;
  {
    // The watch is destroyed at the end of this block, so the callback stops before the checks
    // read PaletteSeen.
    FrameWatch watch(TakePaletteOnFrameTen);
    ShowRingPowerSequence();
  }
  // Meanwhile entries 80..255 lose 32 of each component, stopping at 0.
  ASSERT_TRUE(PaletteTaken);
  for (int i = 0; i < PAL_SIZE; i++) {
    const int b = i & 63;
    // For an entry at 80 or above, red 40 - 32 = 8, green 20 - 32 stops at 0, and blue i & 63
    // loses 32 or stops at 0.
    const RGB want = i < 80 ? pal[i] : RGB{8, 0, static_cast<unsigned char>(b > 32 ? b - 32 : 0), 0};
    ASSERT_EQ(PaletteSeen[i].r, want.r) << i;
    ASSERT_EQ(PaletteSeen[i].g, want.g) << i;
    ASSERT_EQ(PaletteSeen[i].b, want.b) << i;
  }
  // 4000 ms in 15 ms steps, one step per presented frame after the first.
  EXPECT_EQ(KeyScriptFrame() - startFrame, 267);
  // After the sequence the palette matches the one installed before it, byte for byte.
  EXPECT_EQ(memcmp(InstalledPalette, pal, sizeof pal), 0);
  EXPECT_EQ(ClockPaused, 7);
  EXPECT_EQ(CurrentMusic, 11);
  EXPECT_EQ(PlayerBlock.PlayerState, 43);
  EXPECT_EQ(PlayerScreenY, 32);
  // Every seventh pixel of the 320 by 200 buffer is sampled.
  for (int y = 0; y < 200; y += 7) {
    for (int x = 0; x < 320; x += 7) {
      ASSERT_EQ(getpixel(buffer, x, y), 33) << x << "," << y;
    }
  }
}

}  // namespace
