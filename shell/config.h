// config.cfg: sound devices, volumes, joystick type and the four actions.
#pragma once

enum ConfigResult { CONFIG_READ = -1, CONFIG_MISSING = 0, CONFIG_DAMAGED = 1 };
constexpr int kConfigSize = 14;

// Reads the file into the settings and sets up the joystick. The device
// indices come back through the two pointers.
int ReadConfig(int* midiIndex, int* digitalIndex);
// What became of the settings on a rewrite. The failures leave the file as it
// was; the reason is printed on stderr and logged, and the caller tells the
// player.
enum ConfigSaveResult {
  CONFIG_SAVED = 0,
  CONFIG_NOT_FOUND,      // the file has gone: it is never created here
  CONFIG_NOT_READ_BACK,  // the setup program's device bytes could not be read
  CONFIG_NOT_WRITTEN,
};
// Rewrites the file from the current settings, keeping the setup program's two
// device bytes.
[[nodiscard]] ConfigSaveResult SaveConfig();
