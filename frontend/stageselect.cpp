// Stage select and sound test (stand-in: the lock list only).
#include "frontend/stageselect.h"

#include "level/progress.h"
#include "shell/gameconfig.h"

const int32_t LockedZones[17] = {4, 5, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, -1};

int IsStageLocked(int32_t level) {
  if (DemoPlayback || level < 0 || level >= kLevelTableSize) {
    return 0;
  }
  for (int32_t zone : LockedZones) {
    if (zone == -1) {
      break;
    }
    if (ProgressRecord.LevelTable[level].zone == zone) {
      return 1;
    }
  }
  return 0;
}
