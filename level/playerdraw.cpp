// Player drawing: the frame choice of both characters, Lirae's weapon and the
// shields. The frame choice also moves some states on and draws from the
// generator, so it runs once per drawn frame, in this order (demos).
#include "level/playerdraw.h"

#include <iterator>

#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "media/jexglob.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/input.h"
#include "shell/random.h"

// Chooses each character's frame from PlayerState, its counters and the input, writes positions
// and frames into the sprite records, and draws the result, with shields and Lirae's weapon
// layered on top. The pose functions return the sprite slot to draw, or kComposed for Lirae's
// aimed walk, and the Animate functions draw it. Posing also writes back: it moves several states
// on, such as dying to dead, and advances the ticks and counters in PlayerBlock. DrawShield runs
// as a back or a front pass and shares the counters below.
const int8_t NuclearOrbits[4][12][2] = {
    {{0, -43},
     {8, -31},
     {10, -16},
     {11, 0},
     {10, 15},
     {8, 30},
     {0, 43},
     {-8, 30},
     {-10, 15},
     {-11, 0},
     {-10, -16},
     {-8, -31}},
    // Points 1 and 11 break the orbit's symmetry; kept as drawn.
    {{0, -11},
     {15, 10},
     {30, -8},
     {43, 0},
     {30, 8},
     {15, 10},
     {0, 11},
     {-15, 10},
     {-30, 8},
     {-43, 0},
     {-30, -8},
     {-15, 10}},
    {{-31, -30},
     {-16, -27},
     {-4, -18},
     {8, -8},
     {18, 3},
     {28, 16},
     {31, 30},
     {15, 26},
     {3, 18},
     {-9, 7},
     {-19, -4},
     {-28, -17}},
    {{33, -28},
     {29, -14},
     {19, -2},
     {8, 8},
     {-4, 18},
     {-17, 26},
     {-32, 28},
     {-28, 14},
     {-18, 2},
     {-7, -9},
     {5, -18},
     {18, -26}},
};

// One row for each weapon 1..4, read in pairs chosen by facing (right first) or gravity (normal
// first). The pairs are base x 0/1, base y 2/3, aiming up 4..7, crawling 8..11, and an extra x
// 12/13 added when PoseRequest64 is not 127.
const int8_t WeaponOffsets[4][14] = {
    {39, 10, 56, 31, -5, 5, -10, 0, 5, -6, 22, 0, 8, -8},
    {42, -11, 36, 10, -21, 16, -11, -21, 5, -8, 21, -21, 8, -8},
    {42, -11, 36, 10, -21, 16, -11, -21, 5, -8, 21, -21, 8, -8},
    {42, -11, 36, 10, -21, 16, -11, -21, 5, -8, 21, -21, 8, -8},
};

// Advanced by lightning, idle fire and water each time a call reaches them.
uint8_t ShieldAnimCounter = 0;
// WaterShieldPhase runs 0..3, one step per call; WaterShieldFrame runs 0..9.
uint8_t WaterShieldPhase = 0, WaterShieldFrame = 0;
uint8_t NuclearBlink = 0;
// Spaced 3 of the 12 orbit points apart, which is a quarter orbit each; ResetShieldAnimation
// restores these values.
uint8_t NuclearPhases[4] = {0, 3, 6, 9};
uint8_t NuclearStepCounter = 0;

namespace {

enum SpriteId : int {
  SPR_ZOVAK = 0,
  SPR_LIRAE = 1,
  SPR_FIRE_SHIELD = 43,
  SPR_LIGHTNING_SHIELD = 44,
  SPR_WATER_SHIELD = 45,
  SPR_NUCLEAR_SPARK = 46,
  SPR_LIRAE_LOW = 47,  // crawling and climbing
  SPR_SPIN_BALL = 48,
  SPR_LIRAE_DYING = 49,
  SPR_ZOVAK_DYING = 50,
  SPR_NUCLEAR_CORE = 71,
};
// Never a slot: it tells AnimateLirae to draw the composed sprite.
constexpr int kComposed = -1;

// Below a quarter of the maximum; with a maximum of 100 that means health 24 or less.
bool LowHealth() {
  const PlayerBlockRecord& p = PlayerBlock;
  int c = p.ActiveCharacter & 1;
  return p.Health[c] < (p.MaxHealth[c] >> 2);
}

// A frame cycle a..b: a frame outside it starts at a; the tick counts frames
// and on reaching speed the frame steps, wrapping from b to a.
void Cycle(int& frame, int a, int b, uint8_t& tick, int speed) {
  // Example: with a 24, b 27, speed 3 and frame 27 at tick 2, the tick reaches 3 and resets, and
  // the frame wraps to 24. A speed of 0 or below steps on every call.
  if (frame < a || frame > b) {
    frame = a;
  }
  tick++;
  if (tick >= speed) {
    tick = 0;
    frame = frame >= b ? a : frame + 1;
  }
}

// Runs from a up to b, one step each speed frames, and stays at b.
void RunOnce(int& frame, int a, int b, uint8_t& tick, int speed) {
  if (frame < a || frame > b) {
    frame = a;
  }
  tick++;
  if (tick >= speed) {
    tick = 0;
    if (frame < b) {
      frame++;
    }
  }
}

// The breathing of a tired character standing still: a and b alternate and
// the voice restarts each time the loop comes round (none when voice is 0).
void Panting(int& frame, uint8_t& counter, int a, int b, uint8_t voice) {
  // Underwater the counter is held at 0, so b shows and no voice plays. Otherwise b shows for
  // counts 1..49 and a for 50..100; count 101 resets to 0, which turns a back into b.
  if (UnderwaterFlag) {
    counter = 0;
  } else {
    counter++;
  }
  if (counter == 50) {
    if (voice != 0) {
      StopVoice(voice);
      PlayVoice(voice);
    }
    frame = a;
  }
  if (counter > 100) {
    counter = 0;
  }
  if ((frame != a && frame != b) || (counter == 0 && frame == a)) {
    frame = b;
  }
}

// The dying run shared by both characters' dying sprites.
void Dying(int& frame, uint8_t& counter, uint8_t& state) {
  // The count stops at 60. Frame 0 shows at counts 1..15, frame 1 at 16..30, frame 2 at 31..45 and
  // frame 3 from 46; at 60 the state becomes 8.
  if (counter < 60) {
    counter++;
  }
  if (counter < 16) {
    frame = 0;
  } else if (counter < 31) {
    frame = 1;
  } else if (counter < 46) {
    frame = 2;
  } else {
    frame = 3;
    if (counter >= 60) {
      state = 8;
    }
  }
}

// Moves the position, not the image. The table's first 256 entries are x offsets and the next 256
// are y offsets taken off y; angle 0 leaves the record as it is.
void Rotate(SpriteRecord& rec) {
  if (rec.angle != 0) {
    // 256 is a full turn: the table has entries for 0..255 only.
    int a = rec.angle & 255;
    rec.x += RotationTable[a];
    rec.y -= RotationTable[256 + a];
  }
}

// Reversed gravity mirrors the sprite vertically, and facing left mirrors it horizontally.
uint8_t DrawFlagsOf() {
  const PlayerBlockRecord& p = PlayerBlock;
  uint8_t flags = 0;
  if (p.ReversedGravity) {
    flags |= DRAW_MIRROR_Y;
  }
  if (p.Facing == 0) {
    flags |= DRAW_MIRROR_X;
  }
  return flags;
}

// Returns 0 when no weapon is equipped or its number is past the offset table, so AnimateLirae
// skips the gun.
int EquippedWeaponSprite() {
  uint8_t w = PlayerBlock.EquippedWeapon;
  return w >= 1 && w <= std::size(WeaponOffsets) ? WeaponIconSprites[w - 1] : 0;
}

}  // namespace

// Places the ball 29 pixels below the body (level with it under reversed gravity) and the dying
// sprite on the body, all sharing its angle. It returns the spin ball while SpinCharge is set,
// whatever the state, and the dying sprite for states 7, 8 and 11. Those three states set only the
// dying frame.
int PoseZovak() {
  PlayerBlockRecord& p = PlayerBlock;
  SpriteRecord& body = SpriteRecords[SPR_ZOVAK];
  SpriteRecord& ball = SpriteRecords[SPR_SPIN_BALL];
  SpriteRecord& dying = SpriteRecords[SPR_ZOVAK_DYING];
  body.drawFlags = 0;
  Rotate(body);
  ball.x = body.x;
  ball.y = body.y + (p.ReversedGravity ? 0 : 29);
  dying.x = body.x;
  dying.y = body.y;
  ball.angle = dying.angle = body.angle;

  int frame = body.frame;
  uint8_t& tick = p.ZovakAnimTick;
  uint8_t& counter = p.ZovakPoseCounter;
  int speed = p.AnimSpeed;
  switch (p.PlayerState) {
    case 0:
      if (HurtFlash) {
        frame = 66;
      } else if (!LowHealth()) {
        frame = 0;
      } else {
        Panting(frame, counter, 54, 55, 92);
      }
      break;
    case 1:
      // Speeds of 40 fifths (8 pixels a frame) or more use the run cycle; pushing steps at half
      // speed.
      if (PlayerSpeedX > 39 || PlayerSpeedX < -39) {
        Cycle(frame, 24, 27, tick, speed);
      } else if (PlayerPushing) {
        Cycle(frame, 46, 49, tick, 2 * speed);
      } else {
        // 1..7 runs on into 20..23.
        if (!((frame >= 1 && frame <= 7) || (frame >= 20 && frame <= 23))) {
          frame = 1;
        }
        tick++;
        if (tick >= speed) {
          tick = 0;
          // An 11-frame loop: 1..7, then 20..23, then back to 1.
          frame = frame == 7 ? 20 : frame == 23 ? 1 : frame + 1;
        }
      }
      break;
    case 2:
      Cycle(frame, 24, 27, tick, speed);
      break;
    case 3:
      // Steps through 13..17. A frame outside 12..16 restarts at 12 and is bumped to 13 in the
      // same step; 16 steps to 17, which restarts the cycle next time.
      tick++;
      if (tick >= speed) {
        tick = 0;
        if (frame < 12 || frame > 16) {
          frame = 12;
        }
        frame++;
      }
      break;
    case 4:
      frame = 12;
      break;
    case 5:
      frame = 11;
      break;
    case 6:
      // Shows 10 while the count is 10 or more and 9 below that, then stands when the count
      // reaches 0. A count already at 0 stands at once.
      if (counter > 0) {
        counter--;
      }
      frame = counter >= 10 ? 10 : 9;
      if (counter == 0) {
        p.PlayerState = 0;
      }
      break;
    case 7: {
      Dying(dying.frame, counter, p.PlayerState);
      break;
    }
    case 8:
      dying.frame = 3;
      break;
    case 9:
      if (HurtKind == 4) {
        // Counts run 1, 2, 3, 0, showing frames 67, 68, 68, 67: two of each.
        counter = counter >= 3 ? 0 : counter + 1;
        frame = counter < 2 ? 67 : 68;
      } else {
        frame = 18;
      }
      break;
    case 10:
      frame = 19;
      break;
    case 11:
      dying.frame = 4;
      break;
    case 12:
      frame = 28;
      break;
    case 13:
      frame = 41;
      if (p.SpinCharge != 0) {
        // The first count shows ball frame 0; after that, every fourth count steps through 1..5
        // and wraps.
        counter++;
        if (counter == 1) {
          ball.frame = 0;
        } else if (counter % 4 == 0) {
          ball.frame = ball.frame >= 5 || ball.frame < 1 ? 1 : ball.frame + 1;
        }
      }
      break;
    case 17:
      frame = 29;
      break;
    case 18:
      frame = 31;
      break;
    case 19:
      frame = 30;
      break;
    case 20:
    case 21:
      // Climbing states are shown, and carried on, as state 4 with frame 12.
      p.PlayerState = 4;
      frame = 12;
      break;
    case 24:
      frame = 9;
      break;
    case 25:
      frame = 32;
      break;
    case 26:
      frame = 33;
      break;
    case 27:
      frame = 34;
      break;
    case 28:
      frame = 35;
      break;
    case 29:
      frame = 36;
      break;
    case 30:
      // A 50-count loop: counts 0..24 show 37 and 25..49 show 38.
      counter = counter >= 49 ? 0 : counter + 1;
      frame = counter < 25 ? 37 : 38;
      break;
    case 31:
      frame = 39;
      break;
    case 32:
      frame = 40;
      break;
    case 33:
      frame = 56;
      break;
    case 34:
      // The count stops at 45, and a count above 60 left by another state restarts it. Frame 56
      // shows up to 15, 57 up to 30, then 59.
      if (counter > 60) {
        counter = 0;
      }
      if (counter < 45) {
        counter++;
      }
      frame = counter < 16 ? 56 : counter < 31 ? 57 : 59;
      break;
    case 39:
      frame = 42;
      break;
    case 40:
      frame = 43;
      break;
    case 43:
      // The ring sequence sets 43 on every frame, so frame 44 shows for ten frames and then 45.
      if (counter < 10) {
        counter++;
        frame = 44;
      } else {
        frame = 45;
      }
      break;
    case 45:
      Panting(frame, counter, 54, 55, 0);
      break;
    case 46:
      frame = 53;
      break;
    case 47:
      RunOnce(frame, 50, 53, tick, speed);
      break;
    case 49:
      frame = 60;
      break;
    case 50:
      // The count is capped at 30. Frame 58 shows up to 10, 57 up to 20, then 56.
      if (counter > 40) {
        counter = 0;
      }
      if (counter < 30) {
        counter++;
      }
      frame = counter < 11 ? 58 : counter < 21 ? 57 : 56;
      break;
    case 51:
      // Entering from outside 61..63 restarts the count. Frame 61 shows until 40, 62 until 60,
      // then 63 stays.
      if (frame < 61 || frame > 63) {
        counter = 0;
      }
      if (counter < 60) {
        counter++;
      }
      frame = counter >= 60 ? 63 : counter >= 40 ? 62 : 61;
      break;
    case 52:
      frame = 64;
      break;
    case 53:
      frame = 65;
      break;
    case 54:
      frame = 61;
      break;
    case 55:
      frame = 59;
      break;
    default:
      break;
  }
  body.frame = frame;

  uint8_t flags = DrawFlagsOf();
  body.drawFlags = ball.drawFlags = dying.drawFlags = flags;
  if (p.SpinCharge != 0) {
    return SPR_SPIN_BALL;
  }
  uint8_t s = p.PlayerState;
  return s == 7 || s == 8 || s == 11 ? SPR_ZOVAK_DYING : SPR_ZOVAK;
}

void AnimateZovak() {
  DrawSprite(PoseZovak());
}

// Reads CanUseItem and the up key itself to choose aimed frames. The crawling states move only the
// low sprite's frame. It returns the low sprite for 22 and 44, the dying sprite for 7, 8 and 11,
// kComposed for walking while aiming, and otherwise the body.
int PoseLirae() {
  PlayerBlockRecord& p = PlayerBlock;
  SpriteRecord& body = SpriteRecords[SPR_LIRAE];
  SpriteRecord& dying = SpriteRecords[SPR_LIRAE_DYING];
  SpriteRecord& low = SpriteRecords[SPR_LIRAE_LOW];
  body.drawFlags = 0;
  int32_t aiming = CanUseItem();
  bool up = IsKeyDown(SCAN_UP) != 0;
  dying.x = body.x;
  // The dying sprite hangs 14 pixels below the body.
  dying.y = body.y + 14;

  int frame = body.frame;
  uint8_t& tick = p.LiraeAnimTick;
  uint8_t& counter = p.LiraePoseCounter;
  int speed = p.AnimSpeed;
  switch (p.PlayerState) {
    case 0:
      if (aiming) {
        frame = up ? 19 : 18;
      } else if (up) {
        frame = 13;
      } else if (HurtFlash) {
        frame = 86;
      } else if (LowHealth()) {
        Panting(frame, counter, 49, 50, 91);
      } else {
        frame = 0;
        // The idle blink: one chance in five each time the counter reaches 50.
        if (counter < 50) {
          counter++;
          if (counter == 50) {
            int32_t r = Rand();
            if (r % 5 != 0) {
              counter = 0;
            }
          }
        } else {
          // Counts 51..54 show frame 14, 55..59 show 15, 60..64 show 16 and 65..69 show 15; 70
          // resets the count to 0.
          counter++;
          if (counter > 69) {
            counter = 0;
          } else {
            frame = counter <= 54 ? 14 : counter <= 59 ? 15 : counter <= 64 ? 16 : 15;
          }
        }
      }
      break;
    case 1:
      if (PlayerPushing) {
        Cycle(frame, 55, 58, tick, 2 * speed);
      } else {
        Cycle(frame, 1, 11, tick, speed);
      }
      break;
    case 3:
    case 4:
      // State 3 becomes 4. Rising (speed below 1) shows 35, or 36 when aimed; falling shows 33, or
      // 34 when aimed.
      p.PlayerState = 4;
      if (PlayerSpeedY < 1) {
        frame = aiming ? 36 : 35;
      } else {
        frame = aiming ? 34 : 33;
      }
      break;
    case 5:
      frame = 13;
      break;
    case 6:
      frame = 0;
      break;
    case 7:
      Dying(dying.frame, counter, p.PlayerState);
      break;
    case 8:
      dying.frame = 3;
      break;
    case 11:
      dying.frame = 4;
      break;
    case 9:
      frame = 17;
      break;
    case 10:
      frame = 19;
      break;
    case 12:
      frame = 20;
      break;
    case 13:
    case 22:
      // State 13 becomes 22. Standing still shows low frame 0, or 1 when aimed; moving cycles
      // through 2..5.
      p.PlayerState = 22;
      if (PlayerSpeedX == 0) {
        low.frame = aiming ? 1 : 0;
      } else {
        int f = low.frame;
        Cycle(f, 2, 5, tick, speed);
        low.frame = f;
      }
      break;
    case 15:
      frame = 21;
      // A yawn now and then: a winning draw sets the counter to 200, and
      // 200..214 show it for 15 frames. Only a draw starts one: a counter
      // that counts up to 200 draws as usual and starts over when it loses.
      if (counter >= 200) {
        if (counter >= 214) {
          counter = 0;
        } else {
          counter++;
          frame = 51;
        }
      } else {
        counter++;
        if (counter % 10 == 0) {
          int32_t r = Rand();
          if (r % 10 == 0) {
            counter = 200;
            frame = 51;
          } else if (counter >= 200) {
            counter = 0;
          }
        }
      }
      break;
    case 16:
      frame = 22;
      break;
    case 18:
      frame = 26;
      break;
    case 19:
      frame = 23;
      break;
    case 20:
      frame = 29;
      // Clears the count so that the ledge climb in state 21 starts from 0.
      counter = 0;
      break;
    // Moves the camera, and so the player: 35 up, then the facing step twice, then 27 up, then
    // stands. These steps come at counts 0, 10, 20 and 30, or at 0, 5, 10 and 15 while invincible.
    // In all that is 62 pixels up and 20 across.
    case 21: {
      UnclampCamera();
      bool fast = p.InvincibleTimer != 0;
      int step = p.Facing == 1 ? 10 : -10;
      if (counter == 0) {
        frame = 30;
        CameraY -= 35;
      } else if (counter == (fast ? 5 : 10)) {
        frame = 31;
        CameraX += step;
      } else if (counter == (fast ? 10 : 20)) {
        frame = 32;
        CameraX += step;
      } else if (counter == (fast ? 15 : 30)) {
        frame = 0;
        p.PlayerState = 0;
        CameraY -= 27;
      }
      counter++;
      ClampCamera();
      break;
    }
    case 25:
      frame = 37;
      break;
    case 26:
      frame = 76;
      break;
    case 27:
      frame = 42;
      counter = 0;
      break;
    case 28:
      if (counter < 25) {
        counter++;
        frame = 43;
      } else {
        frame = 44;
        // One chance in 100 each frame sets the count back to 15, which replays frame 43 for ten
        // frames.
        int32_t r = Rand();
        if (r % 100 == 0) {
          counter = 15;
        }
      }
      break;
    case 29:
      frame = 45;
      break;
    case 31:
      frame = 38;
      break;
    case 32:
      frame = 39;
      break;
    case 33:
      frame = 40;
      break;
    case 34:
      frame = 41;
      break;
    case 36:
      frame = 46;
      break;
    case 37:
      frame = 47;
      break;
    case 38:
      frame = 25;
      break;
    case 39:
      frame = 48;
      break;
    case 41:
      frame = 24;
      break;
    case 44:
      // Standing still and not rising shows low frame 6; otherwise the low frame cycles through
      // 6..9.
      if (PlayerSpeedX == 0 && PlayerSpeedY >= 0) {
        low.frame = 6;
      } else {
        int f = low.frame;
        Cycle(f, 6, 9, tick, speed);
        low.frame = f;
      }
      break;
    case 45:
      Panting(frame, counter, 49, 50, 0);
      break;
    case 46:
      frame = 44;
      break;
    case 47:
      RunOnce(frame, 59, 61, tick, speed);
      break;
    case 48:
      Cycle(frame, 62, 65, tick, speed);
      break;
    case 49:
      if (counter < 15) {
        counter++;
        frame = 66;
        // Voice 103 plays only on the first count; a count already past 0 skips it.
        if (counter == 1) {
          PlayVoice(103);
        }
      } else {
        frame = 67;
      }
      break;
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      // States 50..54 map to frames 68..72.
      frame = 68 + (p.PlayerState - 50);
      break;
    case 55:
      // A 200-count loop showing each frame for 100 counts.
      counter = counter >= 199 ? 0 : counter + 1;
      frame = counter < 100 ? 52 : 53;
      break;
    case 56:
      frame = 54;
      break;
    case 57:
      frame = 67;
      break;
    case 58:
      frame = 73;
      break;
    case 59:
      frame = 74;
      break;
    case 60:
      frame = 75;
      break;
    case 61:
      frame = 14;
      break;
    case 62:
      // A 100-count loop: counts 0..49 show 77 and 50..99 show 78.
      counter = counter >= 99 ? 0 : counter + 1;
      frame = counter >= 50 ? 78 : 77;
      break;
    case 63:
      frame = 79;
      break;
    case 64:
      // Speed 0 holds still on frame 84, or 85 when aimed.
      if (p.AnimSpeed == 0) {
        frame = aiming ? 85 : 84;
      } else {
        Cycle(frame, 80, 83, tick, speed);
      }
      break;
    default:
      break;
  }
  body.frame = frame;

  uint8_t flags = DrawFlagsOf();
  body.drawFlags = dying.drawFlags = low.drawFlags = flags;
  uint8_t s = p.PlayerState;
  if (s == 22 || s == 44) {
    // Placed 24 pixels left when facing left or 16 when facing right, and 35 down.
    low.x = body.x + (p.Facing == 0 ? -24 : -16);
    low.y = body.y + 35;
    return SPR_LIRAE_LOW;
  }
  if (s == 7 || s == 8 || s == 11) {
    return SPR_LIRAE_DYING;
  }
  if (s == 1 && aiming) {
    return kComposed;
  }
  return SPR_LIRAE;
}

// Draws the pose, then draws the gun only while aiming with a weapon numbered 1..4. Example:
// weapon 1, facing right, normal gravity, walking with up held and no pose request 127 gives x =
// body.x + 42 (39 - 5 + 8) and y = body.y + 46 (56 - 10), with gun frame 1.
void AnimateLirae() {
  const PlayerBlockRecord& p = PlayerBlock;
  int32_t aiming = CanUseItem();
  bool up = IsKeyDown(SCAN_UP) != 0;
  int sprite = PoseLirae();
  if (sprite == kComposed) {
    DrawComposedSprite(up ? 1 : 0);
  } else {
    DrawSprite(sprite);
  }
  int weapon = EquippedWeaponSprite();
  if (!aiming || weapon == 0) {
    return;
  }
  const int8_t* off = WeaponOffsets[p.EquippedWeapon - 1];
  const SpriteRecord& body = SpriteRecords[SPR_LIRAE];
  bool right = p.Facing == 1;
  bool reversed = p.ReversedGravity != 0;
  SpriteRecord& gun = SpriteRecords[weapon];
  int x = body.x + (right ? off[0] : off[1]);
  int y = body.y + (reversed ? off[3] : off[2]);
  gun.frame = 0;
  if ((up && p.PlayerState == 1) || (p.PlayerState == 0 && PoseRequest64 == 127)) {
    x += right ? off[4] : off[5];
    y += reversed ? off[7] : off[6];
    gun.frame = 1;
  } else if (p.PlayerState == 22) {
    x += right ? off[8] : off[9];
    y += reversed ? off[11] : off[10];
  }
  if (PoseRequest64 != 127) {
    x += right ? off[12] : off[13];
  }
  gun.x = x;
  gun.y = y;
  gun.drawFlags = DrawFlagsOf();
  DrawSprite(weapon);
  gun.frame = 0;
}

// front chooses the pass. Lightning draws only in the front pass, water draws in both, fire
// chooses by its frame and nuclear by each spark's phase. The position is the body's plus (-10,
// -10) for Zovak or (-15, 5) for Lirae, and 16 lower while crawling.
void DrawShield(int32_t character, int32_t front) {
  const PlayerBlockRecord& p = PlayerBlock;
  if (p.ShieldType == SHIELD_NONE) {
    return;
  }
  int dy = p.PlayerState == 22 ? 16 : 0;
  const SpriteRecord& body = SpriteRecords[character == CHAR_ZOVAK ? SPR_ZOVAK : SPR_LIRAE];
  int x = body.x + (character == CHAR_ZOVAK ? -10 : -15);
  int y = body.y + dy + (character == CHAR_ZOVAK ? -10 : 5);
  bool frontPass = front != 0;
  switch (p.ShieldType) {
    case SHIELD_LIGHTNING: {
      if (!frontPass) {
        return;
      }
      SpriteRecord& s = SpriteRecords[SPR_LIGHTNING_SHIELD];
      ShieldAnimCounter++;
      if (ShieldAnimCounter % 3 == 0) {
        s.frame = s.frame >= 11 ? 0 : s.frame + 1;
      }
      s.x = x;
      s.y = y;
      DrawSprite(SPR_LIGHTNING_SHIELD);
      break;
    }
    case SHIELD_FIRE: {
      SpriteRecord& s = SpriteRecords[SPR_FIRE_SHIELD];
      // While dashing, moving right loops 16..18 and moving left loops 19..21, and once in 19..21
      // that loop goes on at speed 0. Otherwise the idle frames 0..15 step every fifth count.
      if (p.DashUsed) {
        if (PlayerSpeedX > 0) {
          s.frame = s.frame < 16 || s.frame >= 18 ? 16 : s.frame + 1;
        } else if (PlayerSpeedX != 0 || (s.frame >= 19 && s.frame <= 21)) {
          s.frame = s.frame < 19 || s.frame >= 21 ? 19 : s.frame + 1;
        }
      } else {
        ShieldAnimCounter++;
        if (ShieldAnimCounter % 5 == 0) {
          s.frame = s.frame >= 15 ? 0 : s.frame + 1;
        }
      }
      // Frames 10..15 pass behind the character.
      bool behind = s.frame >= 10 && s.frame <= 15;
      if (behind != frontPass) {
        s.x = x;
        s.y = y;
        DrawSprite(SPR_FIRE_SHIELD);
      }
      break;
    }
    case SHIELD_WATER: {
      SpriteRecord& s = SpriteRecords[SPR_WATER_SHIELD];
      // Phase 1 forces frame 0, phase 3 shows the running frame 0..9, and phases 0 and 2 keep the
      // last frame; a water bounce overrides with frame 10.
      WaterShieldPhase = (WaterShieldPhase + 1) & 3;
      if (WaterShieldPhase == 1) {
        s.frame = 0;
      } else if (WaterShieldPhase == 3) {
        ShieldAnimCounter++;
        if (ShieldAnimCounter % 5 == 0) {
          WaterShieldFrame = WaterShieldFrame >= 9 ? 0 : WaterShieldFrame + 1;
        }
        s.frame = WaterShieldFrame;
      }
      if (p.WaterBounce) {
        s.frame = 10;
      }
      s.x = x;
      s.y = y;
      DrawSprite(SPR_WATER_SHIELD);
      break;
    }
    case SHIELD_NUCLEAR: {
      // The phases step every ninth call. The core blinks on front passes, using frame 0 in front
      // and frame 1 behind.
      NuclearStepCounter++;
      if (NuclearStepCounter >= 9) {
        NuclearStepCounter = 0;
        for (uint8_t& phase : NuclearPhases) {
          phase = phase >= 11 ? 0 : phase + 1;
        }
      }
      if (frontPass) {
        NuclearBlink ^= 1;
      }
      SpriteRecord& core = SpriteRecords[SPR_NUCLEAR_CORE];
      if (NuclearBlink) {
        core.frame = frontPass ? 0 : 1;
        core.x = x;
        core.y = y + 5;
        DrawSprite(SPR_NUCLEAR_CORE);
      }
      SpriteRecord& spark = SpriteRecords[SPR_NUCLEAR_SPARK];
      for (int i = 0; i < 4; i++) {
        uint8_t phase = NuclearPhases[i];
        // Orbit points 0..5 draw in front and 6..11 behind. They circle PlayerScreenX + 31 and
        // PlayerScreenY + 41 rather than the body.
        if ((phase < 6) == frontPass) {
          spark.x = PlayerScreenX + 31 + NuclearOrbits[i][phase][0];
          spark.y = PlayerScreenY + 41 + NuclearOrbits[i][phase][1];
          DrawSprite(SPR_NUCLEAR_SPARK);
        }
      }
      break;
    }
    default:
      break;
  }
}

// Restores every counter to its starting value, including the staggered nuclear phases.
void ResetShieldAnimation() {
  ShieldAnimCounter = 0;
  WaterShieldPhase = WaterShieldFrame = 0;
  NuclearBlink = 0;
  static const uint8_t kStart[4] = {0, 3, 6, 9};
  for (int i = 0; i < 4; i++) {
    NuclearPhases[i] = kStart[i];
  }
  NuclearStepCounter = 0;
}
