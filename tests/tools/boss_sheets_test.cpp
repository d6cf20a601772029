// The stand-in sheets the bosses hurt through: their pixels carry the colours
// the draw pass looks for under the player, and their palettes the ranges the
// bosses install.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "media/jexglob.h"
#include "support/headless.h"

namespace {

class BossSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    dir_ = cwd;
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
  }
  void TearDown() override { ASSERT_EQ(chdir(dir_.c_str()), 0); }

  // The colours of a sheet's pixels, and its palette.
  std::set<int> Colours(const char* name, RGB* pal) {
    std::set<int> seen;
    BITMAP* b = LoadPcxEntry(GetPosForName(name), pal);
    EXPECT_NE(b, nullptr) << name;
    if (b != nullptr) {
      for (int y = 0; y < b->h; y++) {
        for (int x = 0; x < b->w; x++) {
          seen.insert(getpixel(b, x, y));
        }
      }
      destroy_bitmap(b);
    }
    return seen;
  }

 private:
  std::string dir_;
};

TEST_F(BossSheetTest, JawAndArmShowTheirHurtColours) {
  PALETTE pal;
  std::set<int> jaw = Colours("JAW", pal);
  bool bites = false;
  for (int c = 160; c <= 168; c++) {
    bites = bites || jaw.count(c) != 0;
  }
  EXPECT_TRUE(bites) << "the triad's jaw must show a colour of 160..168";
  std::set<int> arm = Colours("ARENAARM", pal);
  EXPECT_TRUE(arm.count(96) != 0 || arm.count(99) != 0) << "the arena arm must show colour 96 or 99";
}

TEST_F(BossSheetTest, BossSheetsCarryThePaletteRangesTheyInstall) {
  struct Case {
    const char* name;
    int first, last;
  } cases[] = {{"BOSS258", 144, 190}, {"BOSS452", 80, 111}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PALETTE pal;
    Colours(c.name, pal);
    for (int i = c.first; i <= c.last; i++) {
      EXPECT_TRUE(pal[i].r != 0 || pal[i].g != 0 || pal[i].b != 0) << i;
      EXPECT_LE(pal[i].r, 63);
      EXPECT_LE(pal[i].g, 63);
      EXPECT_LE(pal[i].b, 63);
    }
  }
}

}  // namespace
