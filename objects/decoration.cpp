// Decoration and simple animators.
// Types: 2 blinker; 26 spinner row; 53 animated row; 67 and 129 props;
// 186 spinning ring; 207 counting prop; 209 fly-by; 302 flickering prop;
// 318 short animation; 319 looping row; 350 hidden prop; 359 turning wheel;
// 366 clock hand; 381 one-shot animation; 426 fast turner.
#include "objects/decoration.h"

#include <allegro.h>

#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

// frame steps 0..count-1 and round again, one step every `every` frames.
void StepFrame(ObjectRecord& o, int every, int count) {
  o.tick++;
  if (o.tick >= every) {
    o.tick = 0;
    o.frame = o.frame + 1 >= count ? 0 : o.frame + 1;
  }
}

constexpr int kOutOfSight = -59;  // above the map

}  // namespace

void ObjBlinkRun() {
  ObjectRecord& o = Self();
  o.drawFlags = o.drawFlags == 0 ? DRAW_HIDDEN : 0;
}

void ObjSpinnerRun() {
  ObjectRecord& o = Self();
  o.angle = o.param2;
  StepFrame(o, 10, 3);
}

void ObjDecorRun() {
  StepFrame(Self(), 10, 3);
}

void ObjState67Run() {
  ObjectRecord& o = Self();
  if (o.param2 == 1) {
    o.frame = 1;
  }
}

void ObjState129Run() {
  ObjectRecord& o = Self();
  o.frame = o.param2;
  o.drawFlags = o.param1 != 0 ? DRAW_MIRROR_X : 0;
}

void ObjSpin186Run() {
  ObjectRecord& o = Self();
  o.angle += 25;
  // Only above a full turn: 256 itself stays for one step.
  if (o.angle > 256) {
    o.angle -= 256;
  }
}

void ObjState207Run() {
  ObjectRecord& o = Self();
  if (o.param2 != 0) {
    o.frame = 5;
  }
  if (o.param2 == 2) {
    o.drawFlags = DRAW_MIRROR_X;
  }
}

void ObjFlyByRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    o.drawFlags = 0;
    StepFrame(o, 5, 6);
    if (o.param2 == 0) {
      o.x += 3;
      if (o.x > 319) {
        FreeObject(CurrentObject);
      }
    } else {
      o.x -= 2;
      o.drawFlags = DRAW_MIRROR_X;
      if (o.x <= -76) {
        FreeObject(CurrentObject);
      }
    }
  } else {
    o.frame = 8 - o.state;
    o.drawFlags = DRAW_MIRROR_X;
  }
}

void ObjToggle302Run() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    o.frame = o.frame == 0 ? 1 : 0;
  }
}

void ObjShortAnimRun() {
  ObjectRecord& o = Self();
  if (o.state == 1) {
    o.frame = 0;
    return;
  }
  if (o.state == 0) {
    o.tick++;
    if (o.tick >= 5) {
      o.tick = 0;
      o.frame = o.frame >= 3 ? 1 : o.frame + 1;
    }
  }
}

void ObjAnimLoop319Run() {
  StepFrame(Self(), 7, 3);
}

void ObjAnimState350Run() {
  ObjectRecord& o = Self();
  o.y = o.state == o.param2 ? kOutOfSight : o.work0;
}

void ObjAngleTurnRun() {
  ObjectRecord& o = Self();
  if (TriggerToggle != 0) {
    return;
  }
  if (o.param2 == 0) {
    o.angle = (o.angle + 4) & 255;
  } else if (o.param2 == 1) {
    o.angle = (o.angle - 4) & 255;
  }
}

void ObjClockHandRun() {
  ObjectRecord& o = Self();
  int minute = TimeOfDay[0];
  int hour = TimeOfDay[1];
  if (hour > 11) {
    hour -= 12;
  }
  o.frame = o.param2;
  // The library's fixed-point rounding decides the angles; kept as it was.
  if (o.param2 == 0) {
    o.angle = fixtoi(fixmul(itofix(minute), 0x43333));
  } else if (o.param2 == 1) {
    o.angle = fixtoi(fixmul(itofix(21), fixdiv(itofix(minute), itofix(60)))) + 21 * hour;
  }
  o.x = o.work0 + fixtoi(fixmul(itofix(48), fixsin(itofix(o.angle))));
  o.y = o.work1 - fixtoi(fixmul(itofix(48), fixcos(itofix(o.angle))));
}

void ObjAnimOnce381Run() {
  ObjectRecord& o = Self();
  if (o.state != 0) {
    return;
  }
  o.tick++;
  if (o.tick >= 7) {
    o.tick = 0;
    o.frame++;
    if (o.frame == 3) {
      o.state = 1;
    }
  }
}

void ObjFastTurnRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    o.angle = (o.angle + 8) & 255;
  }
}
