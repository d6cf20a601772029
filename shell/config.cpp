// Reading and writing config.cfg (14 bytes, no header).
#include "shell/config.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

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

ConfigSaveResult NotReadBack(const char* why) {
  fprintf(stderr,
          "config.cfg could not be read (%s): the settings were not saved; the file is left as it is.\n",
          why);
  LogLinef("SaveConfig: config.cfg could not be read (%s); it is left as it is\n", why);
  return CONFIG_NOT_READ_BACK;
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

ConfigSaveResult SaveConfig() {
  // The player is told of every failure: the settings of this run would
  // otherwise be lost at the next start without a word. The log may not be
  // writable either, so the terminal hears of it too.
  FILE* f = OpenDataFile(kConfigName, "rb");
  if (f == nullptr) {
    if (errno == ENOENT) {
      fprintf(stderr, "config.cfg was not found: the settings were not saved.\n");
      LogLine("SaveConfig: config.cfg was not found; nothing was written\n");
      return CONFIG_NOT_FOUND;
    }
    return NotReadBack(strerror(errno));
  }
  uint8_t devices[2] = {0, 0};
  size_t got = fread(devices, 1, 2, f);
  int readError = ferror(f) ? errno : 0;
  fclose(f);
  // Only the two device bytes are not the game's own: a file that still
  // holds them is rewritten whole, however short; one that does not is left
  // for the setup program.
  if (got != 2) {
    return NotReadBack(readError != 0 ? strerror(readError) : got == 0 ? "empty" : "too short, 1 byte");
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
    const char* why = strerror(errno);
    fprintf(stderr,
            "config.cfg could not be written (%s): the settings were not saved; the old file is kept.\n",
            why);
    LogLinef("SaveConfig: config.cfg could not be written (%s); the old file is kept\n", why);
    return CONFIG_NOT_WRITTEN;
  }
  return CONFIG_SAVED;
}
