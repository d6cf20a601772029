// Test stand-ins for the cue-raising scene actors.
#include "frontend/cuestandins.h"

#include "media/sprites.h"
#include "objects/behaviours.h"
#include "objects/objs.h"

namespace {

// The timed cue: woken by its group, it raises ScriptCue 25 frames later.
void TimedCue() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 1) {
    o.tick++;
    if (o.tick >= 25) {
      ScriptCue = -1;
      o.state = 2;
    }
  } else if (o.state >= 3) {
    FreeObject(CurrentObject);
  }
}

// The cue holder: keeps cue 2 up while its param2 is 1.
void CueHolder() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  ScriptCue2 = o.param2 == 1 ? -1 : 0;
}

// Only types whose table row is still empty get a stand-in.
void InstallIfMissing(uint16_t type, ObjectBehaviour routine) {
  for (const BehaviourRow& row : BehaviourTable) {
    if (row.type == type && row.routine == nullptr) {
      SpriteRecords[type].behaviour = routine;
    }
  }
}

}  // namespace

void InstallCueStandIns() {
  InstallIfMissing(167, TimedCue);
  InstallIfMissing(146, CueHolder);
}
