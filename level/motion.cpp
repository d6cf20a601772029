// The player step: one frame of the player's motion against the tile map,
// the dying state and the death fade. Moving the player moves the camera.
#include "level/motion.h"

#include <allegro.h>
#include <string.h>

#include "level/abilities.h"
#include "level/camera.h"
#include "level/effects.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/projectiles.h"
#include "level/status.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/talk.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

const char* const FallTexts[3] = {"TERMINAL VELOCITY STINGS", "WATCH THAT FIRST STEP",
                                  "NEXT TIME, TAKE THE ELEVATOR"};

namespace {

// Player states the step itself sets or tests.
enum PlayerStateValue : uint8_t {
  PS_STAND = 0,
  PS_WALK = 1,
  PS_BALL = 3,
  PS_AIR = 4,
  PS_DYING = 7,
  PS_DEAD = 8,
  PS_KNOCKED = 9,
  PS_POSE10 = 10,
  PS_CROUCH = 13,
  PS_HANG = 20,
  PS_CLIMB = 21,
  PS_SKID = 47,
};

enum SoundId : uint8_t {
  SND_HEALTH_TICK = 0,
  SND_SKID = 2,
  SND_JUMP = 8,
  SND_WATER_BOUNCE = 11,
  SND_DEATH_FADE = 21,
  SND_BOUNCE_BACK = 33,
  SND_LAND = 77,
  SND_TOP_SPEED = 90,
  SND_BURN = 95,
};

enum VoiceId : uint8_t {
  VOICE_FALL_OUT_ZOVAK = 10,
  VOICE_LANDING = 17,  // + ActiveCharacter
  VOICE_DEATH = 20,    // + ActiveCharacter
  VOICE_YELL_ZOVAK = 22,
  VOICE_LIRAE_FALL = 34,  // her fall-out voice and her yell
};

enum MusicId : uint8_t { MUS_KILLED = 17, MUS_DYING = 40, MUS_LAST_LIFE = 71 };

constexpr uint16_t kBurningFigure = 414;  // + ActiveCharacter
constexpr int32_t kDustEffect = 434;
constexpr int16_t kPermanentInvincible = 32670;  // above: the timer counts up
constexpr int32_t kFallHurtAfter = 24;
constexpr int32_t kFallOutDepth = 100;  // below the lowest camera place a fall is lost
constexpr int32_t kViewHeight = 200;

// The dying state left every key locked on its last run, and a kill put the
// player out of sight: a level-up's health can bring a dying player back,
// and the dying state no longer runs to give either back.
bool DyingLockedKeys = false;
bool KilledOutOfSight = false;

uint16_t& Health() {
  return PlayerBlock.Health[ActiveCharacterIndex()];
}

bool SolidAt(int32_t x, int32_t y) {
  return IsSolidTile(GetTileOnScreen(x, y)) != 0;
}

int32_t FeetY() {
  return PlayerBlock.ReversedGravity ? PlayerScreenY : PlayerScreenY + PlayerHeight;
}

int32_t CentreX() {
  return PlayerScreenX + PlayerWidth / 2;
}

bool AnyActionKeyDown() {
  // Each key its own query: the input layer is read in this order.
  bool down = IsKeyDown(KeyItemUse) != 0;
  down = (IsKeyDown(KeyJump) != 0) || down;
  down = (IsKeyDown(KeyEquip) != 0) || down;
  down = (IsKeyDown(KeyRecenter) != 0) || down;
  return down;
}

// The hero upside down in a loop: left and right swap.
bool HeroUpsideDown() {
  int a = SpriteRecords[0].angle;
  return a >= 64 && a <= 192;
}

void SetPaletteRangeFromSprite(int sprite, int from, int to) {
  InstallPaletteRange(SpriteRecords[sprite].palette, from, to);
}

void PaletteFadeOut(int speed) {
  PALETTE from;
  ShownPalette(from);
  FadePaletteRange(from, black_palette, 0, PAL_SIZE - 1, speed);
}

void DebugScroll() {
  if (IsKeyDown(SCAN_LEFT)) {
    CameraX -= 5;
  }
  if (IsKeyDown(SCAN_RIGHT)) {
    CameraX += 5;
  }
  if (IsKeyDown(SCAN_UP)) {
    CameraY -= 5;
  }
  if (IsKeyDown(SCAN_DOWN)) {
    CameraY += 5;
  }
}

// 16.16 to the nearest whole pixel, halves up.
int32_t FixRound(int32_t v) {
  return static_cast<int32_t>((static_cast<int64_t>(v) + 0x8000) >> 16);
}

// A 16.16 value times a whole number, wrapping like the 32-bit product.
int32_t FixTimes(int32_t v, int32_t n) {
  return static_cast<int32_t>(static_cast<int64_t>(v) * n);
}

// A steered flight whose speed factor can still change sign may yet turn
// back; any other keeps its direction for good.
bool FlightMayTurnBack() {
  if (RideAngle > 255) {
    return false;
  }
  return RideAngle >= 193 ? RideSpeedFactor <= 0 : RideSpeedFactor >= 0;
}

// Past the camera's side reach, below the fall-out line or a view above the
// top, heading on outwards: no launch stop can ever meet the player there.
bool FlightLeftTheLevel() {
  const int32_t reach = CameraReachX();
  const CameraLimitsRecord& l = CameraLimits;
  bool outSide = (RideVX < 0 && CameraX < l.minX - reach) || (RideVX > 0 && CameraX >= l.maxX + reach);
  // Past the side reach the view's clamp stops the steering speed every
  // frame, so a flight steered by a falling speed keeps its launch direction
  // there at a factor of 1: heading outwards, it never turns back.
  if (outSide && RideAngle < 193) {
    return true;
  }
  if (FlightMayTurnBack()) {
    return false;
  }
  return outSide || (RideVY > 0 && CameraY >= l.maxY + kFallOutDepth) ||
         (RideVY < 0 && CameraY < l.minY - kViewHeight);
}

void LaunchFlight() {
  PlayerBlock.PlayerState = PS_BALL;
  RideFixX += RideVX;
  RideFixY += RideVY;
  CameraX = FixRound(RideFixX);
  CameraY = FixRound(RideFixY);
  Debug0 = RideAngle;
  if (RideAngle > 255) {
    return;
  }
  if (RideAngle >= 193) {
    if (PlayerSpeedX < 40) {
      PlayerSpeedX++;
    }
  } else if (PlayerSpeedX > -40) {
    PlayerSpeedX--;
  }
  RideSpeedFactor = PlayerSpeedX / 5 + 1;
  if (RideSpeedFactor != 0) {
    RideVX = FixTimes(RideDirX, RideSpeedFactor);
    RideVY = -FixTimes(RideDirY, RideSpeedFactor);
  }
}

// A flight that missed its stop would hold the player and lock every key for
// good: it ends where it leaves the level, and the player step takes over
// (a flight out of the bottom is a fall out of the level).
void EndFlightOutsideTheLevel() {
  if (!FlightLeftTheLevel()) {
    return;
  }
  RideVX = RideVY = 0;
  RideAngle = 256;
  InputLockAll = 0;
  // The flight left the player's picture where the view stopped following
  // him: the objects must no longer find him there.
  PlacePlayerAtLevelStart();
}

void FallOutOfLevel() {
  PlayerBlockRecord& p = PlayerBlock;
  if (CameraY < CameraLimits.maxY + kFallOutDepth || p.ReversedGravity) {
    return;
  }
  if (Health() == 0) {
    return;
  }
  if (p.InvincibleTimer <= kPermanentInvincible) {
    if (ScrollBoundActive) {
      PlayVoice(static_cast<uint8_t>(VOICE_DEATH + ActiveCharacterIndex()));
    } else {
      PlayVoice(ActiveCharacterIndex() == CHAR_ZOVAK ? VOICE_FALL_OUT_ZOVAK : VOICE_LIRAE_FALL);
    }
    PlayMusic(MUS_DYING);
    Health() = 0;
  } else {
    PlaySound(SND_BOUNCE_BACK);
    PlayerSpeedY = -15;
  }
}

void SetGroundClass() {
  PlayerBlockRecord& p = PlayerBlock;
  uint8_t s = p.PlayerState;
  if (PlayerSpeedY == 0 && SolidAt(CentreX(), PlayerScreenY + 16) && !StandingOnObject) {
    p.GroundClass = 2;
  } else if ((PlayerSpeedY == 0 && (s == PS_CROUCH || s == 22 || s == PS_BALL)) || s == 44) {
    p.GroundClass = 1;
    PlayerHeight -= 32;
    if (!p.ReversedGravity) {
      PlayerScreenY += 32;
    }
  } else {
    p.GroundClass = 0;
  }
}

void Conveyors() {
  uint8_t t = TileUnderFeet;
  if (Cellset == 9 && (t == 9 || t == 11 || t == 12)) {
    CameraX += 4;
  } else if (Cellset == 16 && t == 10) {
    CameraX += 4;
  } else if (Cellset == 16 && t == 9) {
    CameraX -= 4;
  }
}

void DeadlyTiles() {
  PlayerBlockRecord& p = PlayerBlock;
  if (Health() == 0) {
    return;
  }
  bool burns = IsHazardTile(TileUnderFeet) && p.ShieldType != SHIELD_FIRE && p.InvincibleTimer == 0;
  bool debugBurn = DebugMode && IsKeyDown(SCAN_F);
  if (burns || debugBurn) {
    CreateObject(0, 0, static_cast<uint16_t>(kBurningFigure + ActiveCharacterIndex()), 0, 0);
    KillPlayer();
    PlaySound(SND_BURN);
  }
}

uint8_t YellVoice() {
  return ActiveCharacterIndex() == CHAR_ZOVAK ? VOICE_YELL_ZOVAK : VOICE_LIRAE_FALL;
}

void InTheAir() {
  PlayerBlockRecord& p = PlayerBlock;
  // Gravity: every second frame, every fourth in water.
  if (UnderwaterFlag) {
    GravityStep = (GravityStep + 1) & 3;
  } else {
    GravityStep = GravityStep == 0 ? 1 : 0;
  }
  if (GravityStep == 0) {
    if (PlayerSpeedY <= (UnderwaterFlag ? 1 : 19)) {
      PlayerSpeedY++;
    }
    // 0 means standing: the air never holds it.
    if (PlayerSpeedY == 0) {
      PlayerSpeedY = 1;
    }
  }

  // Fall distance beyond terminal speed, and the yell.
  if (PlayerSpeedY > 19 && p.WaterBounce == 0) {
    p.FallDistance = static_cast<uint16_t>(p.FallDistance + PlayerSpeedY - 19);
  } else {
    p.FallDistance = 0;
    p.FallYellDone = 0;
  }
  if (p.FallDistance > kFallHurtAfter && !p.FallYellDone && !PlayerDown) {
    p.FallYellDone = 1;
    PlayVoice(YellVoice());
  }

  // Landing: shorten the move so the feet end on the surface.
  int32_t feet = FeetY();
  int32_t probe = p.ReversedGravity ? feet - PlayerSpeedY : feet + PlayerSpeedY;
  if (SolidAt(CentreX(), probe)) {
    // Deep in solid ground the probe throws 16000: stored levels may rely on
    // falling out there.
    ProbePlayerVertical(&PlayerSpeedY, feet);
    SpriteRecords[0].angle = 0;
    SpriteRecords[1].angle = 0;
    if (p.PlayerState == PS_BALL) {
      p.PlayerState = PS_STAND;
    }
    PlaySound(SND_LAND);
    if (p.FallDistance > kFallHurtAfter) {
      HurtKind = 3;
      HurtPlayer(static_cast<uint16_t>((p.FallDistance - 20) / 2));
      int32_t pick = Rand() % 3;
      ShowHudMessage(FallTexts[pick]);
      if (!PlayerDown) {
        StopVoice(YellVoice());
        PlayVoice(static_cast<uint8_t>(VOICE_LANDING + ActiveCharacterIndex()));
      }
    }
  }

  uint8_t s = p.PlayerState;
  if (s != PS_BALL && s != PS_KNOCKED && s != PS_POSE10) {
    p.PlayerState = PS_AIR;
  }
  ShieldAirMoves();
}

void OnTheGround() {
  PlayerBlockRecord& p = PlayerBlock;
  if (!StandingOnObject) {
    SpriteRecords[0].angle = 0;
  }
  HurtKind = 0;

  if (p.PlayerState != PS_CLIMB) {
    int32_t feet = FeetY();
    int32_t inside = p.ReversedGravity ? feet + 1 : feet - 1;
    if (SolidAt(CentreX(), inside)) {
      ProbePlayerVertical(&PlayerSpeedY, feet);
      // Added as it comes, also with reversed gravity.
      CameraY += PlayerSpeedY;
      PlayerSpeedY = 0;
    }
  }

  p.DashUsed = 0;
  p.DoubleJumpUsed = 0;
  if (p.WaterBounce) {
    PlaySound(SND_WATER_BOUNCE);
    PlayerSpeedY = -15;
    p.WaterBounce = 0;
  } else {
    PlayerSpeedY = 0;
  }

  if (p.PlayerState == PS_HANG || p.PlayerState == PS_CLIMB) {
    return;
  }
  if (p.PlayerState != PS_BALL && p.PlayerState != PS_CROUCH) {
    p.PlayerState = PS_STAND;
  }
  PlayerJump();
}

void HeadBump() {
  if (PlayerSpeedY >= 0) {
    return;
  }
  int32_t head = PlayerBlock.ReversedGravity ? PlayerScreenY + PlayerHeight : PlayerScreenY + 8;
  if (SolidAt(CentreX(), head)) {
    PlayerSpeedY = 1;
  }
}

int8_t RunAnimSpeed() {
  int32_t speed = PlayerSpeedX < 0 ? -PlayerSpeedX : PlayerSpeedX;
  return static_cast<int8_t>(7 - speed / 6);
}

// Pushes the speed one step toward dir, up to the character's top speed.
void Push(int dir) {
  PlayerBlockRecord& p = PlayerBlock;
  int32_t top = p.InvincibleTimer != 0 ? 80 : (ActiveCharacterIndex() == CHAR_ZOVAK ? 40 : 20);
  if (dir < 0 && PlayerSpeedX > -top) {
    PlayerSpeedX--;
    if (p.InvincibleTimer != 0 && PlayerSpeedX == -40) {
      PlaySound(SND_TOP_SPEED);
    }
  } else if (dir > 0 && PlayerSpeedX < top) {
    PlayerSpeedX++;
    if (p.InvincibleTimer != 0 && PlayerSpeedX == 40) {
      PlaySound(SND_TOP_SPEED);
    }
  }
}

void Walking() {
  PlayerBlockRecord& p = PlayerBlock;
  bool left = IsKeyDown(SCAN_LEFT) != 0;
  bool right = IsKeyDown(SCAN_RIGHT) != 0;
  bool hero = ActiveCharacterIndex() == CHAR_ZOVAK;
  uint8_t s = p.PlayerState;
  bool rollingOnGround = s == PS_BALL && PlayerSpeedY == 0;

  bool mayWalk = true;
  if (p.GroundClass != 0) {
    if (right && !left) {
      p.Facing = 1;
    } else if (left && !right) {
      p.Facing = 0;
    }
    if (hero) {
      mayWalk = false;
    }
  }
  if (s == PS_HANG || s == PS_CLIMB || rollingOnGround || p.DashUsed || (hero && s == PS_CROUCH)) {
    mayWalk = false;
  }

  bool walked = false;
  if (mayWalk && left != right && !IsWallAhead(left ? -4 : 4)) {
    walked = true;
    bool upside = HeroUpsideDown();
    int dir = left ? -1 : 1;
    if (upside) {
      dir = -dir;
    }
    Push(dir);
    if (IsSolidTile(TileUnderFeet) && !(p.PlayerState == PS_BALL && PlayerSpeedY < 0)) {
      p.PlayerState = PS_WALK;
      p.AnimSpeed = RunAnimSpeed();
    }
    bool skid = PlayerSpeedY == 0 && ((left && PlayerSpeedX > 20) || (right && PlayerSpeedX < -20));
    if (skid) {
      p.AnimSpeed = static_cast<int8_t>(PlayerSpeedX > 0 ? PlayerSpeedX >> 2 : -(PlayerSpeedX >> 2));
      if (!SkidSoundLatch) {
        PlaySound(SND_SKID);
        SkidSoundLatch = -1;
      }
      p.PlayerState = PS_SKID;
      int c = ActiveCharacterIndex();
      int last = c == CHAR_ZOVAK ? 53 : 61;
      int first = c == CHAR_ZOVAK ? 50 : 59;
      if (SpriteRecords[c].frame > last) {
        SpriteRecords[c].frame = first;
      }
    } else {
      uint8_t facing = left ? 0 : 1;
      p.Facing = upside ? static_cast<uint8_t>(1 - facing) : facing;
      SkidSoundLatch = 0;
    }
  }
  if (walked) {
    return;
  }

  // Friction; a roll slows at half the rate.
  if (!(rollingOnGround && (SpriteRecords[0].frame & 1))) {
    if (PlayerSpeedX > 0) {
      PlayerSpeedX--;
    } else if (PlayerSpeedX < 0) {
      PlayerSpeedX++;
    }
  }
  s = p.PlayerState;
  bool keepsState = (s == PS_BALL && PlayerSpeedX != 0) || s == PS_HANG || s == PS_CLIMB || s == PS_CROUCH;
  if (PlayerSpeedY == 0 && !keepsState) {
    p.PlayerState = p.GroundClass != 0 ? PS_CROUCH : PS_STAND;
    if (PlayerSpeedX != 0) {
      p.PlayerState = PS_WALK;
      p.AnimSpeed = RunAnimSpeed();
    }
  } else {
    bool leaves = s == PS_BALL || s == PS_KNOCKED || s == PS_POSE10 || s == PS_HANG || s == PS_CLIMB ||
                  p.GroundClass == 2;
    if (!leaves) {
      p.PlayerState = PS_AIR;
    }
  }
}

void Dust() {
  uint8_t s = PlayerBlock.PlayerState;
  int32_t speed = PlayerSpeedX < 0 ? -PlayerSpeedX : PlayerSpeedX;
  if (speed > 40 && PlayerSpeedY == 0 && (s == PS_WALK || s == PS_SKID)) {
    ClampCamera();
    SpawnEffect(CameraX + CentreX() - 8, CameraY + FeetY() - 19, kDustEffect, 1, 5);
    UnclampCamera();
  }
}

void PublishCopies() {
  PlayerBlockRecord& p = PlayerBlock;
  uint16_t health = Health();
  PlayerDown = health == 0 ? -1 : 0;
  PlayerLowHealth = health < p.MaxHealth[ActiveCharacterIndex()] / 4 ? -1 : 0;
  PlayerAttackPower = p.AttackPower;
  PlayerInvincible = p.InvincibleTimer > 0 ? -1 : 0;
  if (p.SpinCharge != 0 && p.Health[CHAR_ZOVAK] == 0) {
    p.SpinCharge = 0;
  }
  if (PlayerSpeedX == 0) {
    p.DashUsed = 0;
  }
  for (int i = 0; i < 4; i++) {
    StoredShieldCounts[i] = static_cast<uint8_t>(p.StoredItems[i]);
  }
  ActiveCharCopy = static_cast<uint8_t>(p.ActiveCharacter);
  PlayerShieldCopy = p.ShieldType;
}

void Dying() {
  PlayerBlockRecord& p = PlayerBlock;
  if (CurrentMusic != MUS_KILLED && CurrentMusic != MUS_DYING) {
    PlayMusic(MUS_DYING);
  }
  InputLockAll = -1;
  if (p.PlayerState != PS_DEAD) {
    p.PlayerState = PS_DYING;
  }
  BlinkCounter = 0;
  p.ShieldType = SHIELD_NONE;

  if (p.Lives > 1) {
    InputLockAll = 0;
    InputLockMove = 0;
    bool down = AnyActionKeyDown();
    if (!DeathKeyLatch && MidiPos > 1) {
      DeathKeyHeld = down ? -1 : 0;
    } else if (!down) {
      DeathKeyLatch = 0;
    }
    if (MidiPos < 0 || DeathKeyHeld) {
      LoseLife();
    } else {
      InputLockAll = -1;
    }
  } else if (p.Lives == 1) {
    PlayMusic(MUS_LAST_LIFE);
    p.Lives = 0;
  }
  DyingLockedKeys = InputLockAll != 0;
}

// A player the dying state held in the last frame who has health again
// (points that reached a level-up) lives on: he gets the keys back and is
// seen again.
void BackToLife() {
  bool locked = DyingLockedKeys;
  DyingLockedKeys = false;
  if (Health() == 0) {
    return;
  }
  if (locked) {
    InputLockAll = 0;
    if (KilledOutOfSight) {
      PlayerBlock.Hidden = 0;
    }
  }
  KilledOutOfSight = false;
}

void Invincibility() {
  PlayerBlockRecord& p = PlayerBlock;
  int16_t& t = p.InvincibleTimer;
  if (t == 0) {
    return;
  }
  bool ends = false;
  if (t == -1) {
    ends = true;
  } else if (t > kPermanentInvincible) {
    t++;
    if (t == INT16_MAX) {
      // One health point every 96 frames.
      PlaySound(SND_HEALTH_TICK);
      // A shot this frame may already have taken the last point: no wrap.
      if (Health() > 0) {
        Health()--;
      }
      t = kPermanentInvincible + 1;
    }
    ends = Health() == 0;
  } else if (t >= 1) {
    if (MidiPos < 0) {
      PlayMusic(LastLoopingMusic);
      ends = true;
    }
  }
  if (!ends) {
    PlayerAttacking = -1;
    return;
  }
  t = 0;
  InstallPaletteRange(LevelPalette, 32, 63);
}

void DeathFade() {
  PlayerBlockRecord& p = PlayerBlock;
  PALETTE pal;
  memcpy(pal, InstalledPalette, sizeof pal);
  for (int i = 0; i < PAL_SIZE; i++) {
    int r = pal[i].r + DeathFadeStep, g = pal[i].g + DeathFadeStep, b = pal[i].b + DeathFadeStep;
    pal[i].r = static_cast<unsigned char>(r > 60 ? 60 : r);
    pal[i].g = static_cast<unsigned char>(g > 60 ? 60 : g);
    pal[i].b = static_cast<unsigned char>(b > 60 ? 60 : b);
  }
  InstallPalette(pal);
  if (DeathFadeStep == 0) {
    PlayVoice(static_cast<uint8_t>(VOICE_DEATH + ActiveCharacterIndex()));
    PlaySound(SND_DEATH_FADE);
    PlayerSpeedY = -20;
    int32_t r = Rand() % 80;
    PlayerSpeedX = r - 40;
    p.PlayerState = PS_KNOCKED;
    StartMusicFade();
  }
  DeathFadeStep++;
  if (DeathFadeStep != 60) {
    return;
  }
  if (p.Lives > 1) {
    // The life lost fades out itself.
    LoseLife();
    return;
  }
  PaletteFadeOut(4);
  clear_bitmap(screen);
  clear_bitmap(buffer);
  SetPaletteRangeFromSprite(1, 0, 31);
  SetPaletteRangeFromSprite(0, 32, 63);
  SetPaletteRangeFromSprite(5, 64, 79);
  GameOverPending = -1;
}

void Walls() {
  PlayerBlockRecord& p = PlayerBlock;
  if (PlayerHeldByObject || p.PlayerState == PS_CLIMB) {
    return;
  }
  BlockedByWall = 0;
  if (p.PlayerState != PS_HANG && IsWallAhead(p.Facing == 1 ? 31 : -31)) {
    PlayerSpeedX = 0;
    BlockedByWall = -1;
    if (CameraX >= CameraLimits.minX) {
      // Truncated toward zero, not a shift.
      CameraX = (CameraX / 32) * 32 + 16;
    }
  }
  if (PlayerSpeedX != 0) {
    // The speed in fifths taken as pixels: the look-ahead is five moves.
    int32_t x = CentreX() + PlayerSpeedX;
    int32_t bottom = PlayerScreenY + PlayerHeight;
    if (SolidAt(x, bottom - 16) || SolidAt(x, bottom - 40) || SolidAt(x, bottom - 64)) {
      CameraX += PlayerSpeedX / 5;
      PlayerSpeedX = 0;
    }
  }
}

void PlayerStep() {
  PlayerBlockRecord& p = PlayerBlock;
  BackToLife();
  // 1-3.
  if (SlopeChainHead >= 0) {
    StandingOnObject = -1;
    PlayerHeldByObject = -1;
  }
  FallOutOfLevel();
  PlacePlayerOnScreen();
  // 4-8.
  SetGroundClass();
  TileUnderFeet = GetTileOnScreen(CentreX(), FeetY());
  Conveyors();
  if (StandingOnObject) {
    TileUnderFeet = 1;
  }
  DeadlyTiles();
  // 9-12.
  if (p.PlayerState == PS_HANG || p.PlayerState == PS_CLIMB) {
    LedgeHang();
  }
  if (!IsSolidTile(TileUnderFeet)) {
    InTheAir();
  } else {
    OnTheGround();
  }
  HeadBump();
  // 13-16.
  Walking();
  Dust();
  if (UnderwaterFlag) {
    PlayerSpeedX = PlayerSpeedX < -20 ? -20 : (PlayerSpeedX > 20 ? 20 : PlayerSpeedX);
  }
  PublishCopies();
  // 17-23.
  if (Health() == 0) {
    Dying();
  } else {
    if (IsKeyDown(KeyEquip) && !DeathFadeActive) {
      ShowStatusScreen();
    }
    if (TalkRequest != 0) {
      WaitDialogue();
    }
    RecenterKeyStep();
    AbilityStep();
    if (ShotHitPlayerType != 0) {
      if (ShotHitPlayerType == 198) {
        HurtKind = -1;
      }
      HurtPlayer(static_cast<uint16_t>(ProjectileDamage(ShotHitPlayerType)));
      ShotHitPlayerType = 0;
    }
    if (UnderwaterFlag && (p.ShieldType == SHIELD_FIRE || p.ShieldType == SHIELD_LIGHTNING)) {
      p.ShieldType = SHIELD_NONE;
    }
    bool attacking = p.PlayerState == PS_BALL || (p.PlayerState == PS_CROUCH && p.SpinCharge != 0) ||
                     p.WaterBounce || p.DashUsed || p.DoubleJumpUsed || PoseRequest48 != 0;
    PlayerAttacking = attacking ? 1 : 0;
    ReversedGravityCopy = p.ReversedGravity;
    Invincibility();
  }
  // 24-28.
  if (DeathFadeActive) {
    DeathFade();
  }
  Walls();
  if (ActiveCharacterIndex() == CHAR_LIRAE) {
    LedgeGrab();
  }
  ApplySlopeGround();
  CameraX += PlayerSpeedX / 5;
  CameraY += p.ReversedGravity ? -PlayerSpeedY : PlayerSpeedY;
}

}  // namespace

void PlayerJump() {
  PlayerBlockRecord& p = PlayerBlock;
  if (!IsKeyDown(KeyJump)) {
    JumpLatch = 0;
    return;
  }
  if (JumpLatch) {
    return;
  }
  JumpLatch = -1;
  bool invincible = p.InvincibleTimer != 0;
  if (ActiveCharacterIndex() == CHAR_ZOVAK) {
    if (p.PlayerState == PS_CROUCH) {
      SpinChargePress();
    } else {
      PlaySound(SND_JUMP);
      p.PlayerState = PS_BALL;
      p.AnimSpeed = 1;
      if (UnderwaterFlag) {
        PlayerSpeedY = invincible ? -12 : -10;
      } else {
        PlayerSpeedY = invincible ? -20 : -15;
      }
    }
  } else if (UnderwaterFlag && !WaterSurfaceTouched) {
    PlayerSpeedY = -5;  // a swim stroke
  } else {
    PlayerSpeedY = invincible ? -20 : -10;
  }
  if (!IsSolidTile(TileUnderFeet) && !UnderwaterFlag) {
    DoubleJumpEffect();
  }
}

void PlayerMotion() {
  if (DebugMode && IsKeyDown(SCAN_G)) {
    DebugScroll();
  } else if (RideVX != 0 || RideVY != 0) {
    LaunchFlight();
    EndFlightOutsideTheLevel();
  } else if (PlayerFrozen) {
    ActiveCharCopy = static_cast<uint8_t>(PlayerBlock.ActiveCharacter);
  } else {
    PlayerStep();
  }
}

int32_t IsWallAhead(int32_t dx) {
  int32_t x = CentreX() + dx;
  int32_t bottom = PlayerScreenY + PlayerHeight;
  if (PlayerSpeedY == 0 && PlayerBlock.GroundClass != 0) {
    return SolidAt(x, bottom - 16) || SolidAt(x, bottom - 48) ? 1 : 0;
  }
  if (PlayerHeldByObject) {
    return 0;
  }
  if (PlayerSpeedY == 0) {
    return SolidAt(x, bottom - 16) || SolidAt(x, bottom - 48) || SolidAt(x, bottom - 80) ? 1 : 0;
  }
  return SolidAt(x, bottom - 16) || SolidAt(x, bottom - 40) || SolidAt(x, bottom - 64) ? 1 : 0;
}

void StartDeathFade() {
  if (DeathFadeActive) {
    return;
  }
  // The last fade left its step at 60: a new one starts over.
  DeathFadeActive = 1;
  DeathFadeStep = 0;
}

void KillPlayer() {
  PlayerBlockRecord& p = PlayerBlock;
  if (Health() == 0 || p.InvincibleTimer != 0) {
    return;
  }
  PlayVoice(static_cast<uint8_t>(VOICE_DEATH + ActiveCharacterIndex()));
  Health() = 0;
  PlayMusic(MUS_KILLED);
  p.Hidden = -1;
  KilledOutOfSight = true;
  DeathKeyLatch = AnyActionKeyDown() ? 1 : 0;
}
