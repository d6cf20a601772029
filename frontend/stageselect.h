// Stage select and sound test.
#pragma once
#include <stdint.h>

// Zones whose levels cannot be started from the list, ended by -1.
extern const int32_t LockedZones[17];
// The picture sprite of each zone.
extern const int16_t ZonePictures[32];

constexpr int kStageRows = 240;
constexpr int kStageWindow = 21;
extern char StageListRows[kStageRows][40];  // first character 0: a blank row
extern int32_t StageRowLevel[kStageRows];
extern int StageRowCount;

// Kept between visits.
struct StageSelectStateRecord {
  int StageListTop;
  int StageListEnd;
  int StageListSelected;
  int StageShownZone;
  int StageFadeIn;
  uint8_t TestCounters[3];  // MUSIC, SOUND, VOICE
  int spaceLatch, upLatch, downLatch, pgUpLatch, pgDnLatch;
};
extern StageSelectStateRecord StageSelectState;

// 1 when the level's zone is locked, else 0; always 0 while a demo plays.
int IsStageLocked(int32_t level);
void BuildStageList();
void StageSelectScreen();

// List moves, as the keys make them.
void StageListDown();
void StageListUp();
void StageListPageUp();
void StageListPageDown();
