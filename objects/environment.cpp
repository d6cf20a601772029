// Environment, message and sound objects (so far the music zone, added with
// the world map ahead of the rest of this family, issue 15).
#include "objects/environment.h"

#include "media/music.h"
#include "objects/objs.h"

namespace {

// Music that a zone must not replace: the fall to zero health, death, hurry
// and drowning, the power alarm, and the music after the ring power and the
// super form.
const uint8_t kKeptMusic[] = {17, 40, 18, 20, 11, 60};

}  // namespace

void ObjMusicZoneRun() {
  for (uint8_t m : kKeptMusic) {
    if (CurrentMusic == m) {
      return;
    }
  }
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (!o.onScreen) {
    o.touching = 0;
  }
  if (o.touching && CurrentMusic != o.param2) {
    PlayMusic(o.param2);
  }
}
