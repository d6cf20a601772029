// config.cfg: sound devices, volumes, joystick type and the four actions.
#pragma once

enum ConfigResult { CONFIG_READ = -1, CONFIG_MISSING = 0, CONFIG_DAMAGED = 1 };
constexpr int kConfigSize = 14;

// Reads the file into the settings and sets up the joystick. The device
// indices come back through the two pointers.
int ReadConfig(int* midiIndex, int* digitalIndex);
// Rewrites the file from the current settings, keeping the setup program's two
// device bytes. Does nothing when the file does not exist.
void SaveConfig();
