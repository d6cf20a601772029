// Demos: the file format, recording, playback and their start and end.
#include "level/demo.h"

#include <stdio.h>
#include <string.h>

#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playerdraw.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/environment.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "platform/path.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

int32_t DemoLength = 0;
uint8_t DemoNumber = 0;
int32_t DemoFreshLoad = 0;
const char* DemoFileName = nullptr;

namespace {

// DemoBuffer and DemoBufferLength point into this vector, so every change to it must be followed
// by UseDemoBytes.
std::vector<uint8_t> DemoBytes;
FILE* RecordFile = nullptr;

void UseDemoBytes() {
  // An empty vector gives a null buffer of length 0.
  DemoBuffer = DemoBytes.empty() ? nullptr : DemoBytes.data();
  DemoBufferLength = static_cast<int>(DemoBytes.size());
}

[[noreturn]] void DemoFatal(const char* format, const char* path, int value = 0) {
  char text[320];
  snprintf(text, sizeof text, format, path, value);
  FatalExit(text);
}

}  // namespace

void LoadDemo(const char* path, uint32_t* seed) {
  std::vector<uint8_t> file;
  if (!ReadDataFile(path, &file)) {
    DemoFatal("FATAL ERROR: DEMO %s FAILED TO LOAD\n\n", path);
  }
  DemoHeader header{};
  // Each parse failure is fatal; only DEMO_OK goes on to use the header.
  switch (ParseDemo(file.data(), file.size(), &header, &DemoBytes)) {
    case DEMO_OK:
      break;
    case DEMO_BAD_MAGIC:
      DemoFatal("FATAL ERROR: Demo %s header is not \"JEXDEMO\"!", path);
    case DEMO_SHORT:
      DemoFatal("FATAL ERROR: DEMO %s FAILED TO LOAD\n\n", path);
    case DEMO_BAD_LEVEL:
      DemoFatal("FATAL ERROR: Demo %s names level %d, which does not exist!", path, header.level);
  }
  *seed = header.seed;
  ProgressRecord.CurrentLevelIndex = header.level;
  DemoLength = header.length;
  UseDemoBytes();
  DemoInputByte = 0;
  // This also zeroes DemoFrameCounter, so playback starts at input byte 0.
  ResetDemoCarryOver();
}

void BeginDemoRecord(const char* path, uint32_t seed) {
  RecordFile = OpenDataFile(path, "wb");
  if (RecordFile == nullptr) {
    DemoFatal("FATAL ERROR: DEMO %s FAILED TO WRITE\n\n", path);
  }
  // The header is 15 bytes: 7 of magic, the seed little-endian (0x12345678 as 78 56 34 12), the
  // level, and 3 zeros. EndDemoRecord appends the 3-byte length to reach the 18 bytes ParseDemo
  // reads.
  uint8_t header[15];
  memcpy(header, kDemoMagic, sizeof kDemoMagic);
  for (int i = 0; i < 4; i++) {
    header[7 + i] = static_cast<uint8_t>(seed >> (8 * i));
  }
  header[11] = static_cast<uint8_t>(ProgressRecord.CurrentLevelIndex);
  header[12] = header[13] = header[14] = 0;
  fwrite(header, 1, sizeof header, RecordFile);
  DemoBytes.assign(kDemoRecordBytes, 0);
  UseDemoBytes();
  ResetDemoCarryOver();
}

void EndDemoRecord() {
  int32_t n = DemoFrameCounter;
  // The buffer holds the whole recording: a longer run was cut at its end.
  if (n < 0) {
    n = 0;
  } else if (n > static_cast<int32_t>(DemoBytes.size())) {
    n = static_cast<int32_t>(DemoBytes.size());
  }
  DemoLength = n;
  if (RecordFile == nullptr) {
    return;
  }
  // The length is big-endian, so 120600 is written 01 D7 18.
  const uint8_t length[3] = {static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                             static_cast<uint8_t>(n)};
  fwrite(length, 1, sizeof length, RecordFile);
  if (n > 0) {
    fwrite(DemoBytes.data(), 1, static_cast<size_t>(n), RecordFile);
  }
  fclose(RecordFile);
  RecordFile = nullptr;
}

// Releases the memory, not just the contents, and leaves DemoBuffer null.
void FreeDemoBuffer() {
  DemoBytes.clear();
  DemoBytes.shrink_to_fit();
  UseDemoBytes();
}

uint32_t StartDemo(uint32_t seed) {
  // Recording keeps the given seed. Playback replaces it with the file's, read from
  // DEMO1..DEMO4.DMO by DemoNumber.
  if (DemoRecord) {
    LogLine("Started demo capture\n");
    BeginDemoRecord(DemoFileName != nullptr ? DemoFileName : "DEMO.DMO", seed);
  } else if (DemoPlayback) {
    LogLine("Started demo playback (got header)\n");
    char name[16];
    snprintf(name, sizeof name, "DEMO%d.DMO", DemoNumber + 1);
    LoadDemo(DemoFileName != nullptr ? DemoFileName : name, &seed);
  }
  return seed;
}

bool DemoRecordFull() {
  return DemoRecord && DemoFrameCounter >= kDemoRecordBytes;
}

bool DemoPlaybackEnds() {
  int playback = DemoPlayback;
  // Playback is switched off during the checks, so the keys and joystick are read from the real
  // devices rather than the demo bytes. It is restored before returning.
  DemoPlayback = 0;
  if (JoystickPresent) {
    PollJoystick();
  } else {
    JoystickBits = 0;
  }
  bool end = DemoFrameCounter == DemoLength || IsKeyDown(KeyJump) || IsKeyDown(KeyEquip) ||
             IsKeyDown(KeyRecenter) || IsKeyDown(KeyItemUse);
  DemoPlayback = playback;
  return end;
}

void FinishDemo() {
  if (!DemoPlayback && !DemoRecord) {
    return;
  }
  LogLine("Demo ended");
  if (DemoRecord) {
    EndDemoRecord();
    LogLine("Logged demo");
    // A finished recording ends the program.
    QuitRequested = -1;
  }
  FreeDemoBuffer();
  LogLine("Unallocated demo memory");
  // The number wraps after 3 (3 becomes 0), so playback cycles through four files.
  DemoNumber = static_cast<uint8_t>((DemoNumber + 1) & 3);
  DemoPlayback = 0;
}

void ResetDemoCarryOver() {
  PlayerBlockRecord& p = PlayerBlock;
  // Marks the next level load as the demo's fresh one.
  DemoFreshLoad = -1;
  DemoFrameCounter = 0;
  DemoInputByte = 0;
  ResetPaletteCycle();
  p.ZovakAnimTick = p.ZovakPoseCounter = 0;
  p.LiraeAnimTick = p.LiraePoseCounter = 0;
  LoopLayer = 0;
  UpSwitchLatch = 0;
  CompanionOffsetX = 0;
  HurtKind = 0;
  JumpLatch = 0;
  SkidSoundLatch = 0;
  GravityStep = 0;
  DeathKeyLatch = DeathKeyHeld = 0;
  TileCycle30 = TileCycle40 = 0;
  MillisecondClock = 0;
  TimerMinutes = TimerSeconds = 0;
  LevelUpMusicPause = 0;
  ResetShieldAnimation();
  // The player's sprites keep their frame and angle between levels, and the
  // animation cycles start from them.
  static const int kPlayerSprites[] = {0, 1, 43, 44, 45, 46, 47, 48, 49, 50, 71};
  for (int id : kPlayerSprites) {
    SpriteRecords[id].frame = 0;
    SpriteRecords[id].angle = 0;
  }
  // The player step of the first frame reads the object pass's flags before
  // that pass runs: none may stay raised from the level played before.
  StandingOnObject = PlayerHeldByObject = 0;
  WaterSurfaceTouched = SlopeContact = PlayerPushing = 0;
  SlopeChainHead = -1;
}
