// Writing the stand-in data set over a data folder a player already uses.
#include "tools/dataset.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/headless.h"

namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t first) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; i++) {
    v[i] = static_cast<uint8_t>(first + i);
  }
  return v;
}

// A rebuild keeps the player's settings as it keeps the saves. Settings the
// game would refuse (too short, unreadable) are moved aside whole and the
// set's own written, so that the folder starts again.
TEST(DataSetTest, ARebuildKeepsThePlayersSettings) {
  DataSet set;
  AddShellData(&set);
  struct Case {
    const char* what;
    void (*make)();
    const char* settings;  // the file the game reads afterwards
    bool defaults;         // it holds the set's own settings
    const char* keptAs;    // where the old one went, or null
  } cases[] = {
      {"none yet", [] {}, "config.cfg", true, nullptr},
      {"the player's", [] { WriteWholeFile("config.cfg", Bytes(14, 1)); }, "config.cfg", false, nullptr},
      {"longer", [] { WriteWholeFile("config.cfg", Bytes(20, 1)); }, "config.cfg", false, nullptr},
      {"upper case", [] { WriteWholeFile("CONFIG.CFG", Bytes(14, 1)); }, "CONFIG.CFG", false, nullptr},
      {"too short", [] { WriteWholeFile("config.cfg", Bytes(5, 1)); }, "config.cfg", true, "config00.bad"},
      {"unreadable",
       [] {
         WriteWholeFile("config.cfg", Bytes(14, 1));
         chmod("config.cfg", 0);
       },
       "config.cfg", true, "config00.bad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    WriteWholeFile("mirel.sav", Bytes(5120, 9));
    c.make();
    std::vector<uint8_t> before = ReadWholeFile(FileExists("CONFIG.CFG") ? "CONFIG.CFG" : "config.cfg");
    testing::internal::CaptureStderr();
    {
      ModeBitsHold hold;
      ASSERT_TRUE(hold.ok);
      ASSERT_TRUE(WriteDataSet(set, "."));
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadWholeFile(c.settings), c.defaults ? DefaultConfigBytes() : before);
    EXPECT_EQ(ReadWholeFile("mirel.sav"), Bytes(5120, 9));
    if (c.keptAs != nullptr) {
      chmod(c.keptAs, 0644);
      EXPECT_EQ(ReadWholeFile(c.keptAs), before);
      EXPECT_NE(err.find(std::string("kept as ./") + c.keptAs), std::string::npos) << err;
    } else {
      EXPECT_EQ(err, "");
      EXPECT_FALSE(FileExists("config00.bad"));
      EXPECT_EQ(FileExists("config.cfg"), std::string(c.settings) == "config.cfg");
    }
  }
}

}  // namespace
