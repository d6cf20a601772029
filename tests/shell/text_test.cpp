// Sprite-font text on the stand-in fonts: placement, highlight brackets,
// control codes with key names and buttons, the large and title fonts.
#include "shell/text.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

// Glyph colours of the stand-in fonts.
constexpr int kNormal = 64;
constexpr int kHighlight = 76;

class TextTest : public testing::Test {
 protected:
  BITMAP* other = nullptr;
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    UseStandInArchive();
    for (int id : {8, 9, 10, 11, 39, 95}) {
      ASSERT_EQ(InitSprite(id), -1);
    }
    clear_bitmap(buffer);
    other = create_bitmap(buffer->w, buffer->h);
    clear_bitmap(other);
  }
  void TearDown() override {
    destroy_bitmap(other);
    ClearSpriteRecords();
    ResetShellState();
  }
  // Counts of glyph pixels (normal, highlighted) in the 8-wide cell at x.
  std::pair<int, int> Cell(int x, int y, int w = 8, int h = 7) {
    int normal = 0;
    int highlight = 0;
    for (int py = y; py < y + h; py++) {
      for (int px = x; px < x + w; px++) {
        int c = getpixel(buffer, px, py);
        normal += c == kNormal;
        highlight += c == kHighlight;
      }
    }
    return {normal, highlight};
  }
  // Draws into a second bitmap for comparison.
  template <typename F>
  void DrawOther(F draw) {
    BITMAP* saved = buffer;
    buffer = other;
    draw();
    buffer = saved;
  }
  bool SameAsOther() {
    for (int y = 0; y < buffer->h; y++) {
      for (int x = 0; x < buffer->w; x++) {
        if (getpixel(buffer, x, y) != getpixel(other, x, y)) {
          return false;
        }
      }
    }
    return true;
  }
  bool Empty() {
    for (int y = 0; y < buffer->h; y++) {
      for (int x = 0; x < buffer->w; x++) {
        if (getpixel(buffer, x, y) != 0) {
          return false;
        }
      }
    }
    return true;
  }
};

TEST_F(TextTest, BracketsHighlightWithoutTakingRoom) {
  DrawSpriteText(16, 20, "A[BC[D", 0);
  DrawOther([] { DrawSpriteText(16, 20, "ABCD", 0); });
  for (int i = 0; i < 4; i++) {
    std::pair<int, int> cell = Cell(16 + 8 * i, 20);
    bool lit = i == 1 || i == 2;
    EXPECT_EQ(cell.first > 0, !lit) << i;
    EXPECT_EQ(cell.second > 0, lit) << i;
  }
  // Every glyph stands where it stands without the brackets.
  for (int y = 20; y < 27; y++) {
    for (int x = 16; x < 48; x++) {
      EXPECT_EQ(getpixel(buffer, x, y) != 0, getpixel(other, x, y) != 0) << x << "," << y;
    }
  }
  clear_bitmap(buffer);
  DrawSpriteText(0, 0, "[A", 1);  // highlighted from the start, toggled off
  EXPECT_GT(Cell(0, 0).first, 0);
}

TEST_F(TextTest, CharacterMap) {
  // Blanks and lowercase letters after "d" keep their room but draw nothing.
  DrawSpriteText(0, 0, "A zB", 0);
  EXPECT_GT(Cell(0, 0).first, 0);
  EXPECT_EQ(Cell(8, 0).first, 0);
  EXPECT_EQ(Cell(16, 0).first, 0);
  EXPECT_GT(Cell(24, 0).first, 0);
  // Characters of the second sheet and those shown as the digit zero.
  clear_bitmap(buffer);
  DrawSpriteText(0, 0, "#", 0);
  DrawOther([] { DrawSpriteText(0, 0, "0", 0); });
  EXPECT_TRUE(SameAsOther());
  clear_bitmap(buffer);
  DrawSpriteText(0, 0, "?", 0);
  EXPECT_FALSE(SameAsOther());
  EXPECT_GT(Cell(0, 0).first, 0);
  clear_bitmap(buffer);
  DrawSpriteText(0, 0, "xyz", 0);
  EXPECT_TRUE(Empty());
}

// Every character from "!" to "d" draws its sheet's frame, plain and
// highlighted; the comparison holds only because every frame of a sheet
// differs.
TEST_F(TextTest, EveryCharacterOfTheSmallFont) {
  struct Glyph {
    int sprite, frame;
  };
  std::map<char, Glyph> map;
  for (int d = 0; d <= 9; d++) {
    map['0' + d] = {8, d};
  }
  map['*'] = {8, 10};
  map['c'] = {8, 11};
  map[':'] = {8, 12};
  map['.'] = {8, 13};
  for (int l = 0; l < 26; l++) {
    map['A' + l] = {8, 14 + l};
  }
  const char* second = "!?\"()',%d-/;+@";
  for (int k = 0; second[k] != '\0'; k++) {
    map[second[k]] = {9, k};
  }
  for (const char* p = "#$&<=>\\]^_`ab"; *p != '\0'; p++) {
    map[*p] = {8, 0};  // shown as the digit zero
  }
  ASSERT_EQ(map.size(), static_cast<size_t>('d' - '!'));  // all but the bracket
  // Each stand-in sheet holds a different glyph in every frame.
  for (int sprite : {8, 9}) {
    std::set<std::vector<int>> frames;
    for (int f = 0; f < (sprite == 8 ? 40 : 14); f++) {
      clear_bitmap(buffer);
      SpriteRecords[sprite].x = 0;
      SpriteRecords[sprite].y = 0;
      SpriteRecords[sprite].frame = f;
      DrawSprite(sprite);
      std::vector<int> pixels;
      for (int y = 0; y < 7; y++) {
        for (int x = 0; x < 8; x++) {
          pixels.push_back(getpixel(buffer, x, y));
        }
      }
      ASSERT_TRUE(frames.insert(pixels).second) << "sprite " << sprite << " frame " << f;
    }
  }
  for (const auto& [c, g] : map) {
    for (int highlight : {0, 1}) {
      clear_bitmap(buffer);
      clear_bitmap(other);
      const char text[2] = {c, '\0'};
      // The other sheet draws nothing meanwhile: "," and "." (";" and ":")
      // look alike once cut to seven rows.
      SpriteRecord& rival = SpriteRecords[(g.sprite == 8 ? 9 : 8) + 2 * highlight];
      rival.loaded = 0;
      DrawSpriteText(3, 5, text, highlight);
      rival.loaded = -1;
      DrawOther([&] {
        SpriteRecord& r = SpriteRecords[g.sprite + 2 * highlight];
        r.x = 3;
        r.y = 5;
        r.frame = g.frame;
        DrawSprite(g.sprite + 2 * highlight);
      });
      EXPECT_TRUE(SameAsOther()) << "'" << c << "' highlight " << highlight;
    }
  }
}

TEST_F(TextTest, KeyNames) {
  KeyJump = 0x78;
  DrawSpriteText(10, 50, "j", 0);
  DrawOther([] { DrawSpriteText(10, 50, "\"RIGHT CONTROL KEY\"", 0); });
  EXPECT_TRUE(SameAsOther());
  char text[48];
  KeyRecenter = 0x0F;
  EXPECT_TRUE(ControlCodeText("m", text, sizeof text));
  EXPECT_STREQ(text, "\"TAB\"");
  KeyItemUse = 0;  // no name: empty quotes
  EXPECT_TRUE(ControlCodeText("s", text, sizeof text));
  EXPECT_STREQ(text, "\"\"");
  EXPECT_FALSE(ControlCodeText("HELLO", text, sizeof text));
  // The literal the caller passed is left as it is.
  const char* literal = "e";
  DrawSpriteText(0, 0, literal, 0);
  EXPECT_STREQ(literal, "e");
}

TEST_F(TextTest, JoystickButtons) {
  struct Case {
    int present, mask;
    const char* text;
  } cases[] = {
      {0, 0x40, ""},
      {-1, 0x40, "OR JOYSTICK BUTTON 3"},
      {-1, 0x10, "OR JOYSTICK BUTTON 1"},
      {-1, 0x80, "OR JOYSTICK BUTTON 4"},
      {-1, 0, ""},
      {-1, 0x30, ""},
  };
  char text[48];
  for (const Case& c : cases) {
    JoystickPresent = c.present;
    ButtonJump = c.mask;
    EXPECT_TRUE(ControlCodeText("k", text, sizeof text));
    EXPECT_STREQ(text, c.text) << c.mask;
  }
  JoystickPresent = 0;
  ButtonJump = 0x40;
  DrawSpriteText(0, 0, "k", 0);
  EXPECT_TRUE(Empty());
  JoystickPresent = -1;
  ButtonItemUse = 0x20;
  DrawSpriteText(0, 0, "t", 0);
  DrawOther([] { DrawSpriteText(0, 0, "OR JOYSTICK BUTTON 2", 0); });
  EXPECT_TRUE(SameAsOther());
}

TEST_F(TextTest, Centring) {
  DrawSpriteTextCentred(40, "ABCD", 0);
  DrawOther([] { DrawSpriteText(160 - 16, 40, "ABCD", 0); });
  EXPECT_TRUE(SameAsOther());
  clear_bitmap(buffer);
  clear_bitmap(other);
  DrawBigTextCentred(10, 40, "AB");
  DrawOther([] { DrawBigText(10 + 160 - 12, 40, "AB"); });
  EXPECT_TRUE(SameAsOther());
}

TEST_F(TextTest, LargeFont) {
  DrawBigText(0, 0, "0");
  DrawOther([] {
    SpriteRecords[39].x = 0;
    SpriteRecords[39].y = 0;
    SpriteRecords[39].frame = 26;
    DrawSprite(39);
  });
  EXPECT_TRUE(SameAsOther());
  // A blank is skipped and characters that give no frame draw nothing.
  clear_bitmap(buffer);
  DrawBigText(0, 0, " :@");
  EXPECT_TRUE(Empty());
  DrawBigText(0, 0, "A B");
  EXPECT_GT(Cell(0, 0, 12, 16).first, 0);
  EXPECT_EQ(Cell(12, 0, 12, 16).first, 0);
  EXPECT_GT(Cell(24, 0, 12, 16).first, 0);
}

TEST_F(TextTest, TitleFont) {
  DrawTitleText(50, "A B");
  int x = 160 - 9 * 3;
  EXPECT_GT(Cell(x, 50, 18, 18).first, 0);
  EXPECT_EQ(Cell(x + 18, 50, 18, 18).first, 0);  // a blank is an 18-pixel gap
  EXPECT_GT(Cell(x + 36, 50, 18, 18).first, 0);
  clear_bitmap(buffer);
  DrawTitleText(50, "0 1");
  EXPECT_TRUE(Empty());
  DrawTitleTextHalf(50, "AB");
  x = 160 - 5 * 2;
  EXPECT_GT(Cell(x, 50, 9, 9).first, 0);
  EXPECT_EQ(Cell(x + 10, 59, 10, 9).first, 0);  // half size: only the top-left quarter
  EXPECT_GT(Cell(x + 10, 50, 9, 9).first, 0);
}

}  // namespace
