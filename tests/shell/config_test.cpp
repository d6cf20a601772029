// config.cfg: reading, defaults for bad bytes, refusing short files, rewriting.
#include <gtest/gtest.h>

#include "media/music.h"
#include "media/sound.h"
#include "shell/config.h"
#include "shell/gameconfig.h"
#include "support/headless.h"
#include "tools/dataset.h"

namespace {

class ConfigTest : public testing::Test {
 protected:
  void SetUp() override { ResetShellState(); }
  void TearDown() override { ResetShellState(); }
  ScratchDir dir;
};

TEST_F(ConfigTest, MissingFile) {
  int midi = -5, digital = -5;
  EXPECT_EQ(ReadConfig(&midi, &digital), CONFIG_MISSING);
}

// A complete file is 14 bytes, so an empty file, a 1-byte file and a file one byte short are all
// CONFIG_DAMAGED.
TEST_F(ConfigTest, ShortFileIsRefused) {
  for (size_t size : {0u, 1u, 13u}) {
    std::vector<uint8_t> bytes = DefaultConfigBytes();
    bytes.resize(size);
    WriteWholeFile("config.cfg", bytes);
    int midi, digital;
    EXPECT_EQ(ReadConfig(&midi, &digital), CONFIG_DAMAGED) << size;
  }
}

// File layout: byte 0 is the MIDI device, 1 the digital device, 2 and 3 the music and sound
// volumes, 4 the joystick mode, 5 to 8 the buttons and 9 to 12 the keys (both in the order jump,
// item use, equip, recenter), then byte 13. Written under an upper-case name, the file is still
// read.
TEST_F(ConfigTest, FileOrderDiffersFromMemoryOrder) {
  WriteWholeFile("CONFIG.CFG",
                 {6, 5, 99, 77, 0, 0x10, 0x20, 0x40, 0x80, 0x1E, 0x1F, 0x20, 0x21, 0x55});
  int midi, digital;
  ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
  EXPECT_EQ(midi, 6);
  EXPECT_EQ(digital, 5);
  EXPECT_EQ(MusicVolume, 99);
  EXPECT_EQ(SoundVolume, 77);
  EXPECT_EQ(ButtonJump, 0x10);
  EXPECT_EQ(ButtonItemUse, 0x20);
  EXPECT_EQ(ButtonEquip, 0x40);
  EXPECT_EQ(ButtonRecenter, 0x80);
  EXPECT_EQ(KeyJump, 0x1E);
  EXPECT_EQ(KeyItemUse, 0x1F);
  EXPECT_EQ(KeyEquip, 0x20);
  EXPECT_EQ(KeyRecenter, 0x21);
}

// Each case spoils one byte of the default file and checks that every other setting keeps its
// value. For example, 0x30 at index 6 is refused, so ButtonItemUse keeps 0x10, and the unnamed key
// 85 at index 11 leaves KeyEquip at 0x39.
TEST_F(ConfigTest, OutOfRangeBytesFallBack) {
  struct Case {
    const char* what;
    int index;
    uint8_t value;
  } cases[] = {
      {"midi 12", 0, 12},          {"digital 9", 1, 9},       {"joystick 3", 4, 3},
      {"button 0x01", 5, 0x01},    {"button 0x30", 6, 0x30},  {"key 0", 9, 0},
      {"key 124", 10, 124},        {"key 85 (unnamed)", 11, 85}, {"key 255", 12, 255},
  };
  for (const Case& c : cases) {
    ResetShellState();
    std::vector<uint8_t> bytes = DefaultConfigBytes();
    bytes[c.index] = c.value;
    WriteWholeFile("config.cfg", bytes);
    int midi, digital;
    ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ) << c.what;
    // The byte out of range falls back to no device; the other keeps its value.
    EXPECT_EQ(midi, c.index == 0 ? 0 : DefaultConfigBytes()[0]) << c.what;
    EXPECT_EQ(digital, c.index == 1 ? 0 : DefaultConfigBytes()[1]) << c.what;
    EXPECT_EQ(JoystickMode, 0) << c.what;
    EXPECT_EQ(ButtonJump, 0x40) << c.what;
    EXPECT_EQ(ButtonItemUse, 0x10) << c.what;
    EXPECT_EQ(KeyJump, 0x78) << c.what;
    EXPECT_EQ(KeyItemUse, 0x36) << c.what;
    EXPECT_EQ(KeyEquip, 0x39) << c.what;
    EXPECT_EQ(KeyRecenter, 0x0F) << c.what;
  }
}

// MIDI device byte 8 is taken as index 8, whose driver id in MidiDriverIds is the four-character
// code 'CDAT'.
TEST_F(ConfigTest, CdAudioChoiceComesThrough) {
  std::vector<uint8_t> bytes = DefaultConfigBytes();
  bytes[0] = 8;
  WriteWholeFile("config.cfg", bytes);
  int midi, digital;
  ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
  EXPECT_EQ(midi, 8);
  EXPECT_EQ(MidiDriverIds[midi], static_cast<uint32_t>(AL_ID('C', 'D', 'A', 'T')));
}

// Saving writes the volumes, buttons and keys from memory, but copies device bytes 9 and 7 and
// byte 13 (0xAB) from the existing file. The write passes through config.cfg.tmp, which must be
// gone afterwards.
TEST_F(ConfigTest, SaveKeepsDeviceBytesAndByte13) {
  WriteWholeFile("config.cfg", {9, 7, 1, 2, 0, 0x40, 0x10, 0x20, 0x80, 0x78, 0x36, 0x39, 0x0F, 0xAB});
  int midi, digital;
  ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
  MusicVolume = 11;
  SoundVolume = 22;
  KeyJump = 0x1C;
  ButtonEquip = 0;
  EXPECT_EQ(SaveConfig(), CONFIG_SAVED);
  EXPECT_EQ(ReadWholeFile("config.cfg"),
            (std::vector<uint8_t>{9, 7, 11, 22, 0, 0x40, 0x10, 0, 0x80, 0x1C, 0x36, 0x39, 0x0F, 0xAB}));
  EXPECT_FALSE(FileExists("config.cfg.tmp"));
}

// Without an existing config.cfg, SaveConfig returns CONFIG_NOT_FOUND and writes nothing.
TEST_F(ConfigTest, SaveNeverCreatesTheFile) {
  EXPECT_EQ(SaveConfig(), CONFIG_NOT_FOUND);
  EXPECT_FALSE(FileExists("config.cfg"));
}

// Bytes 8 and 9 are taken as they stand, but 10 falls back to 0, so 9 is the highest MIDI device
// accepted.
TEST_F(ConfigTest, MidiDeviceByteAtItsBounds) {
  const struct {
    uint8_t byte;
    int index;
  } cases[] = {{8, 8}, {9, 9}, {10, 0}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = DefaultConfigBytes();
    bytes[0] = c.byte;
    WriteWholeFile("config.cfg", bytes);
    int midi = -1, digital = -1;
    ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
    EXPECT_EQ(midi, c.index) << int(c.byte);
  }
}

// Every checked byte at the ends of its valid range and one past: a value in
// range is taken, one past falls back (devices and joystick to 0, buttons and
// keys to the setting already held).
TEST_F(ConfigTest, CheckedBytesAtTheirEdges) {
  struct Case {
    const char* what;
    int index;
    uint8_t value;
    int want;  // the device index or setting read
  } cases[] = {
      {"digital 7, the last device", 1, 7, 7},
      {"digital 8", 1, 8, 0},
      {"joystick 2, four buttons", 4, 2, 2},
      {"joystick 3", 4, 3, 0},
      {"button 0, none", 5, 0, 0},
      {"button 0x80, the fourth", 6, 0x80, 0x80},
      {"key 1, the lowest named", 9, 1, 1},
      {"key 123, the highest named", 10, 123, 123},
      {"key 124", 11, 124, 0x39},
      {"key 0", 12, 0, 0x0F},
  };
  // SCOPED_TRACE labels every failure inside this iteration with the case name. State is reset on
  // each pass so that a fallback lands on the default rather than on an earlier case's value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetShellState();
    std::vector<uint8_t> bytes = DefaultConfigBytes();
    bytes[c.index] = c.value;
    WriteWholeFile("config.cfg", bytes);
    int midi = -1, digital = -1;
    ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
    // The settings in file order.
    const int read[13] = {midi,       digital,       MusicVolume, SoundVolume,    JoystickMode,
                          ButtonJump, ButtonItemUse, ButtonEquip, ButtonRecenter, KeyJump,
                          KeyItemUse, KeyEquip,      KeyRecenter};
    // The read array is indexed by file offset. For example, "key 124" at index 11 gives read[11],
    // KeyEquip, which keeps its default 0x39.
    EXPECT_EQ(read[c.index], c.want);
  }
  ResetShellState();
}

}  // namespace
