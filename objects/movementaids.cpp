// Movement aids: objects that set the player's speed or shape the ground.
// Types: 3 launcher, 17 spring, 18 slope segment, 36 and 37 conveyors,
// 141 and 315 ramps, 200 and 356 slow strips, 203 loop segment, 204 loop
// layer switch, 241 launch stop, 264 bumper and heavy ball, 394 updraft,
// 407 bounce pad.
#include "objects/movementaids.h"

#include <allegro.h>

#include <iterator>

#include "level/levelstate.h"
#include "level/player.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

// Selects which of the two loop layers is active: a loop segment acts only while the low bit of
// its param2 equals this value. The layer switch sets it, and so does a loop handover in quarters
// 0 and 1.
uint8_t LoopLayer = 0;
// The column last worked out by an active loop segment. It can be negative, and it is held at 79
// once the player runs past the end.
int32_t LoopColumn = 0;
// Written only by horizontal springs (param2 1 or 3), so it keeps the last of those two
// directions.
uint8_t SpringDirection = 0;

namespace {

constexpr uint16_t kSlopeType = 18;
constexpr uint16_t kLoopType = 203;
constexpr int kLoopColumns = 80;
constexpr uint8_t kCinematicCommand = 4;

// One standing height per loop column a (0..79). Lower quarters stand the player at this height,
// and upper quarters at 186 minus it.
const uint8_t LoopHeights[kLoopColumns] = {
    26, 26, 26, 26, 26, 26, 26, 26,  26,  28,  28,  28,  28,  28,  28,  28,  28,  30,  30,  30,
    30, 32, 32, 32, 34, 34, 34, 36,  36,  36,  38,  38,  38,  40,  42,  42,  42,  44,  46,  48,
    48, 48, 50, 52, 54, 54, 54, 54,  56,  58,  60,  62,  64,  66,  66,  68,  70,  72,  74,  76,
    78, 84, 86, 88, 90, 92, 94, 100, 102, 104, 110, 112, 118, 120, 126, 132, 138, 144, 154, 168};

// 4c / 5 rounded upwards.
int32_t LoopAngle(int32_t c) {
  // Spreads the 80 columns over 0..64 of angle: c=0 gives 0, c=1 gives 8/5=1, and c=79 gives
  // 320/5=64.
  return (4 * c + 4) / 5;
}

// Row 0 serves param2 0 and row 1 serves param2 1. Each row holds one standing height per 16-pixel
// column.
const uint8_t RampRows[2][5] = {{32, 48, 56, 64, 64}, {64, 56, 48, 32, 32}};

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTile(x, y)) != 0;
}

// 16.16 to whole pixels, halves upwards.
int32_t RoundFix(int32_t v) {
  // The 64-bit add keeps values near the top of the range from overflowing. Halves round towards
  // plus: 1.5 (0x18000) gives 2, and -1.5 gives -1.
  return static_cast<int32_t>((static_cast<int64_t>(v) + 0x8000) >> 16);
}

// Wraps in both directions: going backwards from frame 0 lands on frames-1, and going forwards
// from frames-1 lands on 0.
void StepFrame(ObjectRecord& o, int32_t frames, bool backwards) {
  if (backwards) {
    o.frame = o.frame <= 0 ? frames - 1 : o.frame - 1;
  } else {
    o.frame = o.frame + 1 >= frames ? 0 : o.frame + 1;
  }
}

// State 255 is a stopped belt: the player still stands on it, but the camera is not shifted and
// the animation does not advance. Type 36 with param2 2 or more does not catch a player whose
// vertical speed is exactly 1.
void RunConveyor(int32_t frames) {
  ObjectRecord& o = Self();
  bool steep = o.type == 36 && o.param2 >= 2;
  if (o.touching && PlayerSpeedY >= 0 && !(steep && PlayerSpeedY == 1)) {
    StandOnObject(0);
    if (o.state != 255) {
      // The player's world x is screen x plus CameraX, so shifting the camera carries the player 3
      // pixels a frame. The belt carries left for param2 0 and right for any other value.
      CameraX += o.param2 == 0 ? -3 : 3;
    }
  }
  if (o.state == 255) {
    return;
  }
  o.tick++;
  if (o.tick >= 3) {
    o.tick = 0;
    StepFrame(o, frames, o.param2 == 0);
  }
}

// A ball 96 pixels square. work0 is its fall speed, work1 its roll speed, and work2 a friction
// counter.
void RunBall(ObjectRecord& o) {
  o.tick ^= 1;
  if (!Solid(o.x + 48, o.y + 96)) {
    // tick toggles every frame, so gravity adds 1 every other frame, up to 20.
    if (o.tick == 0 && o.work0 < 20) {
      o.work0++;
    }
    if (Solid(o.x + 48, o.y + 96 + o.work0)) {
      int32_t fall = o.work0;
      int32_t dy = fall;
      ProbeFloor(&dy, o.x + 48, o.y + 96);
      if (dy < fall) {
        o.y += dy;
      }
      // Bounces at half the fall speed: a fall of 20 turns into -10. First ProbeFloor trims the
      // drop so the ball lands on the floor.
      o.work0 = -(fall / 2);
    }
    o.y += o.work0;
  }
  int32_t px = PlayerScreenX + CameraX;
  int32_t hy = HotWorldY();
  bool contact = o.onScreen && px + 72 >= o.x && px <= o.x + 96 && hy >= o.y && hy <= o.y + 96;
  if (contact) {
    // A touch below the top 32 pixels counts as a push. The ball takes a fifth of the player's
    // speed plus one, but only when that beats its current roll. A touch higher up, while falling,
    // bounces the player.
    if (hy > o.y + 32) {
      PlayerPushing = -1;
      int32_t v = PlayerSpeedX / 5;
      if ((v < 0 ? -v : v) > (o.work1 < 0 ? -o.work1 : o.work1)) {
        o.work1 = PlayerSpeedX > 0 ? v + 1 : v - 1;
      }
    } else if (PlayerSpeedY >= 0) {
      PlaySound(11);
      PlayerSpeedY = -5;
    }
  }
  o.angle = (o.angle + o.work1) & 255;
  if (o.work1 != 0) {
    // Tests the leading edge at y+80: the right side when rolling right, otherwise the left. A
    // solid tile there reverses the roll.
    int32_t ahead = o.work1 > 0 ? o.x + 96 : o.x;
    if (Solid(ahead, o.y + 80)) {
      PlaySound(11);
      o.work1 = -o.work1;
    } else {
      o.x += o.work1;
    }
  }
  o.work2++;
  // Friction: every 15 frames the roll speed moves one step towards zero.
  if (o.work2 >= 15) {
    o.work2 = 0;
    if (o.work1 > 0) {
      o.work1--;
    } else if (o.work1 < 0) {
      o.work1++;
    }
  }
}

}  // namespace

// c is the column within a 32-pixel segment. The result is the ground height below the segment's
// top. For example, profile 2 with c=10 gives 31-5=26.
int32_t SlopeHeight(uint8_t profile, int32_t c) {
  switch (profile) {
    case 0:
      return c;
    case 1:
      return 31 - c;
    case 2:
      return 31 - c / 2;
    case 3:
      return 16 + c / 2;
    case 4:
      return 15 - c / 2;
    case 5:
      return c / 2;
    default:
      return 0;  // flat
  }
}

// Acts only for CHAR_ZOVAK while on screen, touching, and with the player's top no more than 15
// below o.y. On the first qualifying frame it records the start point and direction. On later
// frames it locks input and sets the ride velocity.
void ObjLauncherRun() {
  ObjectRecord& o = Self();
  int32_t top = PlayerScreenY + CameraY;
  if (ActiveCharCopy != CHAR_ZOVAK || !o.onScreen || !o.touching || top > o.y + 15) {
    // A launch at a speed factor of 0 locked the keys but threw no one: the
    // player it lets go of gets them back.
    if (o.work0 != 0 && RideVX == 0 && RideVY == 0) {
      InputLockAll = 0;
    }
    o.work0 = 0;
    o.state = 0;
    return;
  }
  if (o.state == 0) {
    RideFixX = itofix(CameraX);
    RideFixY = itofix(CameraY);
    // param2 is an angle in Allegro's 256-step circle.
    RideDirX = fixsin(itofix(o.param2));
    RideDirY = fixcos(itofix(o.param2));
    RideSpeedFactor = o.param1;
    o.state = 1;
    return;
  }
  StandingOnObject = PlayerHeldByObject = -1;
  InputLockAll = -1;
  o.work0 = 1;  // the lock is this launcher's
  PlayerSpeedY = 0;
  // param1 0 or 255 keeps the player's speed: PlayerSpeedX 20 gives a factor of 5. A param2 of 128
  // or more negates it.
  if (o.param1 == 0 || o.param1 == 255) {
    // The kept speed goes into work2 first: a backward launch reads it.
    o.work2 = PlayerSpeedX / 5 + 1;
    RideSpeedFactor = o.param2 >= 128 ? -o.work2 : o.work2;
  } else {
    PlayerSpeedX = o.param1 * 5;
  }
  // 256 is the same value the launch stop writes when it ends a ride.
  RideAngle = o.param1 != 0 ? 256 : o.param2;
  RideVX = RideDirX * RideSpeedFactor;
  // Negated because y grows downwards, so a positive cosine throws the player upwards.
  RideVY = -(RideDirY * RideSpeedFactor);
}

void ObjLaunchStopRun() {
  ObjectRecord& o = Self();
  if (!o.touching) {
    return;
  }
  if (o.param2 == 0) {
    StandOnObject(64);
  } else if (RideVX != 0 || RideVY != 0) {
    // The ride velocity has to be read here, before the line below clears it.
    PlayerSpeedX = RoundFix(RideVX);
    PlayerSpeedY = RoundFix(RideVY);
  }
  RideVX = RideVY = 0;
  RideAngle = 256;
  InputLockAll = 0;
}

void ObjSpringRun() {
  ObjectRecord& o = Self();
  // States: 0 waits for a touch, 1 delays one frame, and 2 pushes for five frames. The frame shows
  // the state. param2 2 pushes right at 20 and moves neither the camera nor SpringDirection.
  if (o.state == 0) {
    if (o.touching) {
      o.state = 1;
      PlaySound(68);
    }
  } else if (o.state == 1) {
    o.state = 2;
  } else if (o.state == 2) {
    switch (o.param2) {
      case 0:
        PlayerSpeedY = -20;
        break;
      case 1:
        PlayerSpeedX = 40;
        break;
      case 2:
        PlayerSpeedX = 20;
        break;
      case 3:
        PlayerSpeedX = -40;
        break;
      default:
        break;
    }
    if (o.param2 == 1 || o.param2 == 3) {
      SpringDirection = o.param2;
    }
    // The camera is unclamped so it can shift, then clamped again afterwards.
    UnclampCamera();
    if (o.param2 == 0) {
      CameraY -= 1;
    } else if (o.param2 == 1) {
      CameraX += 16;
    } else if (o.param2 == 3) {
      CameraX -= 16;
    }
    ClampCamera();
    o.tick++;
    if (o.tick >= 5) {
      o.tick = 0;
      o.state = 0;
    }
  }
  o.frame = o.state;
}

void ObjSlopeSegmentRun() {
  ObjectRecord& o = Self();
  o.frame = o.param2;
  if (!o.touching || PlayerSpeedY < 0) {
    return;
  }
  // Only records contact and the segment touched. ApplySlopeGround does the actual placement from
  // this chain head.
  SlopeContact = -1;
  BlockedByWall = 0;
  if (o.param2 > 5) {
    StandOnObject(0);  // 255, and profiles the table lacks, stand flat
  } else {
    SlopeChainHead = CurrentObject;
  }
}

void ApplySlopeGround() {
  if (!SlopeContact || PlayerSpeedY < 0) {
    return;
  }
  ObjectRecord* seg = StoredObject(SlopeChainHead, kSlopeType);
  if (seg == nullptr) {
    return;
  }
  // c is the player's column within the segment, plus a fifth of its speed as lookahead. Past
  // either edge it walks the chain, work1 to the left and work0 to the right: c=-5 becomes c=27 on
  // the left neighbour.
  int32_t c = PlayerHotX - (seg->x - CameraX) + PlayerSpeedX / 5;
  while (c < 0 || c > 31) {
    int32_t next = c < 0 ? seg->work1 : seg->work0;
    seg = StoredObject(next, kSlopeType);
    if (seg == nullptr) {
      return;  // past the chain's end: the player falls
    }
    SlopeChainHead = next;
    c += c < 0 ? 32 : -32;
  }
  PlayerHeldByObject = -1;
  int32_t h = seg->param2 > 5 ? 0 : SlopeHeight(seg->param2, c);
  PlayerSpeedY = 0;
  StandingOnObject = -1;
  // Puts the player's hot point at the segment's top plus the profile height.
  CameraY = seg->y + h - PlayerHotY;
}

void ObjConveyorRun() {
  RunConveyor(5);
}

void ObjConveyor2Run() {
  RunConveyor(4);
}

void ObjRampRun() {
  ObjectRecord& o = Self();
  o.frame = o.param2;
  // Ignored during the cinematic command, for param2 above 1, and under reversed gravity.
  if (OS_command == kCinematicCommand || o.param2 > 1 || PlayerBlock.ReversedGravity) {
    return;
  }
  if (!o.touching || PlayerSpeedY != 0) {
    return;
  }
  // Offsets from 128 to 255 wrap to negative and are ignored. An offset of 40 gives column 2,
  // which is 56 for param2 0.
  int8_t c = static_cast<int8_t>(PlayerHotX - (o.x - CameraX));  // 8 bits, as kept
  if (c < 0) {
    return;
  }
  PlayerHeldByObject = -1;
  int32_t col = c / 16;
  if (col >= static_cast<int32_t>(std::size(RampRows[0]))) {
    col = std::size(RampRows[0]) - 1;
  }
  StandOnObject(RampRows[o.param2][col]);
}

void ObjSlowStripRun() {
  ObjectRecord& o = Self();
  o.tick++;
  if (o.tick >= 10) {
    o.tick = 0;
    // Both types animate, type 200 over 6 frames and the other over 4. Only type 200 slows the
    // player.
    StepFrame(o, o.type == 200 ? 6 : 4, false);
  }
  if (o.type != 200) {
    return;
  }
  if (!o.touching) {
    o.state = 0;
    return;
  }
  if (o.state == 0) {
    o.state = 1;
    PlaySound(20);
  }
  if (PlayerSpeedX != 0) {
    int32_t limit = PlayerInvincible ? 20 : 5;
    if (PlayerSpeedX > limit) {
      PlayerSpeedX = limit;
    } else if (PlayerSpeedX < -limit) {
      PlayerSpeedX = -limit;
    }
  }
}

void ObjUpdraftRun() {
  ObjectRecord& o = Self();
  int32_t hx = HotWorldX();
  // The lift area spans o.x-24 to o.x+86, and the hot point must be above o.y+24.
  if (!o.onScreen || hx < o.x - 24 || hx > o.x + 86 || HotWorldY() >= o.y + 24) {
    return;
  }
  // A player on the ground is nudged up 1 pixel so it leaves it. From then on each frame subtracts
  // 4 until the speed is -5 or lower: +10 goes to 6, then 2, then -2, then -6.
  if (PlayerSpeedY == 0) {
    CameraY -= 1;
    PlayerSpeedY = -1;
  }
  if (PlayerSpeedY > -5) {
    PlayerSpeedY -= 4;
  }
}

void ObjBouncePadRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    if (o.touching) {
      // The bounce mirrors the landing speed, with -5 at least. It is then applied for five frames
      // while touching: landing at 12 gives -11.
      o.work1 = PlayerSpeedY > 5 ? -PlayerSpeedY : -5;
      o.frame = 1;
      o.state = 1;
      o.tick = 5;
      PlaySound(68);
    }
    return;
  }
  if (o.touching) {
    CameraY -= 1;
    PlayerSpeedY = o.work1 + 1;
  }
  o.tick--;
  if (o.tick == 0) {
    o.frame = 0;
    o.state = 0;
  }
}

void ObjBumperRun() {
  ObjectRecord& o = Self();
  // param2 0 is the rolling ball. 1 throws up, 2 down, 3 right and 4 left; any value above 4 does
  // nothing.
  if (o.param2 == 0) {
    RunBall(o);
    return;
  }
  if (!o.touching || o.param2 > 4) {
    return;
  }
  PlaySound(11);
  switch (o.param2) {
    case 1:
      if (PlayerSpeedY == 0) {
        CameraY -= 1;
      }
      PlayerSpeedY = -10;
      break;
    case 2:
      PlayerSpeedY = 10;
      break;
    case 3:
      PlayerSpeedX = 40;
      break;
    default:
      PlayerSpeedX = -40;
      break;
  }
}

void ObjLoopSegmentRun() {
  ObjectRecord& o = Self();
  if (ActiveCharCopy != CHAR_ZOVAK || (o.param2 & 1) != LoopLayer) {
    return;
  }
  o.tick = o.tick + 1 >= 10 ? 0 : o.tick + 1;
  // quarter is param2 & 3. Its low bit also picks the layer. Quarters 0 and 1 are lower and 2 and
  // 3 are upper.
  uint8_t quarter = o.param2 & 3;
  o.drawFlags = quarter;
  if (!o.touching) {
    o.state = 0;
    return;
  }
  if (o.state != 0) {
    return;
  }
  int16_t a;  // 16 bits, as kept
  if (o.param2 & 1) {
    // a is the column in half-pixels plus speed lookahead. Odd quarters count from the segment's
    // left edge, even quarters from 256 pixels to the right of it.
    a = static_cast<int16_t>(((PlayerHotX - (o.x - CameraX)) >> 1) + PlayerSpeedX / 5);
  } else {
    a = static_cast<int16_t>(((o.x - CameraX + 256 - PlayerHotX) >> 1) - PlayerSpeedX / 5);
  }
  if (a >= 0 && a < kLoopColumns) {
    static const int32_t base[4] = {128, 192, 64, 256};
    bool fromEnd = quarter == 1 || quarter == 2;
    // Quarters 1 and 2 count the angle from the other end of the columns.
    SpriteRecords[0].angle = base[quarter] - LoopAngle(fromEnd ? kLoopColumns - 1 - a : a);
  }
  ObjectRecord* next = StoredObject(o.work0, kLoopType);
  ObjectRecord* prev = StoredObject(o.work1, kLoopType);
  bool handover = false;
  auto hotY = [&](int32_t y) {
    CameraY = y - PlayerHotY;
    // A handover through hotY lands on another segment's y and reverses horizontal speed. A
    // handover through hotX moves the player to another segment's x and sets the layer.
    PlayerSpeedX = -PlayerSpeedX;
    handover = true;
  };
  auto hotX = [&](int32_t x, uint8_t layer) {
    CameraX = x - PlayerHotX;
    LoopLayer = layer;
    handover = true;
  };
  switch (quarter) {
    case 0:
      if (a > 79 && PlayerSpeedX < 0 && next != nullptr) {
        hotY(next->y + 1);
      } else if (a <= 1 && PlayerSpeedX > 0 && prev != nullptr) {
        hotX(prev->x + 1, 1);
      }
      break;
    case 1:
      if (a > 79 && PlayerSpeedX > 0 && prev != nullptr) {
        hotY(prev->y + 1);
      } else if (a <= 1 && PlayerSpeedX < 0 && next != nullptr) {
        hotX(next->x + 255, 0);
      }
      break;
    case 2:
      if (a > 79 && PlayerSpeedX < 0 && prev != nullptr) {
        hotY(prev->y + 185);
      }
      break;
    default:
      if (a > 79 && PlayerSpeedX > 0 && next != nullptr) {
        hotY(next->y + 185);
      }
      break;
  }
  // Past the last column the player is pushed out and a is held at 79 for the height lookup.
  if (a > 79) {
    PushOutOneSide(1, 159);
    a = 79;
  }
  bool lower = quarter < 2;
  if (!handover && a >= 0) {
    StandOnObject(lower ? LoopHeights[a] : 186 - LoopHeights[a]);
  }
  if (handover || a >= 0) {
    PlayerHeldByObject = -1;
  }
  LoopColumn = a;
  if (lower) {
    if (PlayerSpeedX == 0) {
      // While state is 1 this segment ignores the player; it resets when touching ends.
      o.state = 1;  // stopped: inactive until the player steps off
    }
  } else if (a >= 0 && o.tick == 0) {
    // Upper quarters speed the player along every tenth frame. Quarter 3 with h=26 takes speed 0
    // to -15 and then -10; the other upper quarter takes 0 to 15 and then 20.
    int32_t h = LoopHeights[a];
    if (quarter == 3) {
      if (PlayerSpeedX > -h) {
        PlayerSpeedX -= 15;
      }
      if (PlayerSpeedX < 0) {
        PlayerSpeedX += 5;
      }
    } else {
      if (PlayerSpeedX < h) {
        PlayerSpeedX += 15;
      }
      if (PlayerSpeedX > 0) {
        PlayerSpeedX += 5;
      }
    }
  }
}

void ObjLoopLayerSwitchRun() {
  ObjectRecord& o = Self();
  // Only the two switch kinds act: any other param2 is no switch at all.
  if (!o.touching || o.param2 > 1) {
    return;
  }
  // param2 0 selects layer 1 and param2 1 selects layer 0. The sound plays only in debug mode, and
  // only when the layer changes.
  uint8_t layer = o.param2 == 0 ? 1 : 0;
  if (layer != LoopLayer && DebugMode) {
    PlaySound(31);
  }
  LoopLayer = layer;
}
