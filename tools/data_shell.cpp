// Shell data of the stand-in set: config.cfg and the rotation table.
#include <math.h>

#include "shell/config.h"
#include "tools/dataset.h"

std::vector<uint8_t> DefaultConfigBytes() {
  return {
      9,     // MIDI device: the software synthesiser (needs the digital device)
      5,     // digital device: SB16 (any digital driver the library finds)
      200,   // music volume
      255,   // sound volume
      0,     // no joystick
      0x40,  // Jump button
      0x10,  // ItemUse button
      0x20,  // EquipMenu button
      0x80,  // Recenter button
      0x78,  // Jump key: right control
      0x36,  // ItemUse key: right shift
      0x39,  // EquipMenu key: space
      0x0F,  // Recenter key: tab
      0,
  };
}

void AddShellData(DataSet* set) {
  // The player's keys and volumes: a rebuild keeps them, as it keeps the saves.
  AddPlayerFile(set, "config.cfg", DefaultConfigBytes(), kConfigSize);

  // Offsets that keep the rolled hero's body centred on its feet: a point 16
  // pixels above the feet, turned by the angle (256 steps a full turn).
  std::vector<uint8_t> rot(512);
  for (int a = 0; a < 256; a++) {
    double t = a * 2.0 * M_PI / 256.0;
    rot[a] = static_cast<uint8_t>(static_cast<int8_t>(lround(-16.0 * sin(t))));
    rot[256 + a] = static_cast<uint8_t>(static_cast<int8_t>(lround(16.0 * (1.0 - cos(t)))));
  }
  AddEntry(set, "ZROTTABL", rot);
}
