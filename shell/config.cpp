// Reading and writing config.cfg (14 bytes, no header).
#include "shell/config.h"

#include <stdint.h>
#include <stdio.h>

#include "media/music.h"
#include "media/sound.h"
#include "platform/path.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

const char kConfigName[] = "config.cfg";
uint8_t UnusedByte13 = 0;  // kept as read, so a rewrite does not change it

bool ValidButton(int mask) { return mask == 0 || mask == 0x10 || mask == 0x20 || mask == 0x40 || mask == 0x80; }

bool ValidKey(int code) { return code >= 1 && code <= 123 && KeyNames[code - 1][0] != '\0'; }

// A value the rest of the game cannot use keeps the default in place.
void TakeButton(int* setting, uint8_t value) {
  if (ValidButton(value)) {
    *setting = value;
  }
}

void TakeKey(int* setting, uint8_t value) {
  if (ValidKey(value)) {
    *setting = value;
  }
}

}  // namespace

int ReadConfig(int* midiIndex, int* digitalIndex) {
  FILE* f = OpenDataFile(kConfigName, "rb");
  if (f == nullptr) {
    return CONFIG_MISSING;
  }
  uint8_t b[kConfigSize];
  size_t got = fread(b, 1, sizeof b, f);
  fclose(f);
  if (got != sizeof b) {
    return CONFIG_DAMAGED;
  }
  *midiIndex = b[0] > 9 ? 0 : b[0];
  *digitalIndex = b[1] > 7 ? 0 : b[1];
  MusicVolume = b[2];
  SoundVolume = b[3];
  JoystickMode = b[4] > 2 ? 0 : b[4];
  // The file keeps Jump, ItemUse, EquipMenu, Recenter order for both rows.
  TakeButton(&ButtonJump, b[5]);
  TakeButton(&ButtonItemUse, b[6]);
  TakeButton(&ButtonEquip, b[7]);
  TakeButton(&ButtonRecenter, b[8]);
  TakeKey(&KeyJump, b[9]);
  TakeKey(&KeyItemUse, b[10]);
  TakeKey(&KeyEquip, b[11]);
  TakeKey(&KeyRecenter, b[12]);
  UnusedByte13 = b[13];
  InitJoystick();
  return CONFIG_READ;
}

void SaveConfig() {
  FILE* f = OpenDataFile(kConfigName, "rb");
  if (f == nullptr) {
    return;
  }
  uint8_t devices[2] = {0, 0};
  size_t got = fread(devices, 1, 2, f);
  fclose(f);
  if (got != 2) {
    return;
  }
  uint8_t b[kConfigSize] = {
      devices[0],
      devices[1],
      MusicVolume,
      SoundVolume,
      static_cast<uint8_t>(JoystickMode),
      static_cast<uint8_t>(ButtonJump),
      static_cast<uint8_t>(ButtonItemUse),
      static_cast<uint8_t>(ButtonEquip),
      static_cast<uint8_t>(ButtonRecenter),
      static_cast<uint8_t>(KeyJump),
      static_cast<uint8_t>(KeyItemUse),
      static_cast<uint8_t>(KeyEquip),
      static_cast<uint8_t>(KeyRecenter),
      UnusedByte13,
  };
  if (!WriteFileAtomic(kConfigName, b, sizeof b)) {
    LogLine("SaveConfig: config.cfg could not be written; the old file is kept\n");
  }
}
