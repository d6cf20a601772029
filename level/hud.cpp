// HUD, score, lives, the level clock, the air counter and the area results.
#include "level/hud.h"

#include <allegro.h>
#include <stdio.h>
#include <string.h>

#include <iterator>

#include "frontend/names.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/text.h"

// Indexed by Active(), so entry 0 belongs to character 0 and entry 1 to character 1; used in the
// level-up message and the results title.
const char* const CharacterNames[2] = {"ZOVAK", "LIRAE"};
// The timer thread adds to this while DrawTimer runs. DrawTimer reads it once and subtracts only
// the part it consumed, so ticks that arrive meanwhile stay for the next frame.
std::atomic<uint16_t> MillisecondClock{0};
uint8_t TimerMinutes = 0, TimerSeconds = 0;
// Set to -1 by DrawTimer each frame a countdown stands at 0:00, and back to 0 on any other timed
// frame; it is not touched while TimerMode is 0.
int32_t CountdownExpired = 0;
int32_t CountdownStop = 0;
int32_t BossBarMode = 0;
// Set to -1 by AddScore on a level-up. DrawHud clears it and resumes the music on the first frame
// with no HUD message running.
int32_t LevelUpMusicPause = 0;
int32_t HudIconX = 0, HudIconY = 0, HudIconFrame = 0;

uint8_t ResultsKind = RESULTS_NONE;
// -1 means the next DrawAreaResults call only sets the screen up; it becomes 0 once the setup is
// done.
int32_t ResultsStart = -1;
uint8_t ResultsItems[3] = {0, 0, 0};
int32_t ResultsValues[3] = {0, 0, 0};
int32_t ResultsTotal = 0;
int32_t ResultsStep = 0;
// Slide positions, in order: title, subtitle, the three item rows, and the total row.
int16_t ResultsX[6] = {0, 0, 0, 0, 0, 0};
char ResultsTitle[30] = "";

namespace {

constexpr int32_t kScoreCap = 99999999;
constexpr int kHudDigits = 7;
constexpr int kHudIcons = 6;
constexpr int kLifeIcons = 5;
constexpr int kItemBox = 30;
constexpr int kItemActiveMark = 97;
constexpr int kNoItemsMark = 308;
constexpr int kResultsIcons = 73;
constexpr uint8_t kRayGunIcon = 14;
constexpr uint8_t kWaterShield = SHIELD_WATER;
constexpr uint8_t kHurryMusic = 18;

// Overwrites the shared SpriteRecords entry (position, frame, flags cleared) before drawing, so
// the record keeps these values afterwards.
void PlaceSprite(int id, int32_t x, int32_t y, int frame) {
  SpriteRecord& rec = SpriteRecords[id];
  rec.x = x;
  rec.y = y;
  rec.frame = frame;
  rec.drawFlags = 0;
  DrawSprite(id);
}

// The low bit of ActiveCharacter, used as a 0/1 index into the per-character arrays.
int Active() {
  return PlayerBlock.ActiveCharacter & 1;
}

// Counts down unless TimerMode is 2, where it counts up. Each call turns at most one whole second
// of the clock into a timer step and formats minutes, seconds and hundredths.
void DrawTimer() {
  PlayerBlockRecord& p = PlayerBlock;
  bool countdown = p.TimerMode != 2;
  if (countdown && TimerMinutes == 0 && TimerSeconds == 0) {
    CountdownExpired = -1;
    return;
  }
  CountdownExpired = 0;
  // The timer thread goes on adding while we draw: take away only what was
  // counted here, so no tick is lost.
  uint16_t read = MillisecondClock;
  uint16_t clock = read;
  // In a countdown the icon shows only for clock 0..249 and 500..749, which makes it blink. When
  // counting up it always shows.
  if (!countdown || clock <= 249 || (clock >= 500 && clock <= 749)) {
    PlaceSprite(kHudIcons, 1, 17, 1);
  }
  // A long frame catches up at most two seconds.
  while (clock > 2000) {
    clock = static_cast<uint16_t>(clock - 1000);
  }
  char text[24];
  if (countdown) {
    if (clock > 1000) {
      clock = static_cast<uint16_t>(clock - 1000);
      if (TimerSeconds == 0) {
        TimerSeconds = 59;
        if (TimerMinutes > 0) {
          TimerMinutes--;
        }
      } else {
        TimerSeconds--;
      }
      // Once, on the step to 0:10: a song started every frame would restart.
      if (CountdownHurryMusic && TimerMinutes == 0 && TimerSeconds == 10) {
        PlayMusic(kHurryMusic);
      }
    }
    // At clock 0 the hundredths show 100, as they always have.
    snprintf(text, sizeof text, "%d:%02d:%02d", TimerMinutes, TimerSeconds, 100 - clock / 10);
  } else {
    if (clock > 1000) {
      clock = static_cast<uint16_t>(clock - 1000);
      TimerSeconds++;
      if (TimerSeconds >= 60) {
        TimerSeconds = 0;
        TimerMinutes++;
      }
    }
    snprintf(text, sizeof text, "%d:%02d:%02d", TimerMinutes, TimerSeconds, clock / 10);
  }
  // read - clock covers both the counted second and any excess dropped by the loop above.
  MillisecondClock -= static_cast<uint16_t>(read - clock);
  DrawHudText(65, 17, text);
  // Applied after drawing, so the 0:00 shows on the next frame. In a countdown, that frame then
  // sets CountdownExpired and returns early.
  if (CountdownStop) {
    TimerMinutes = 0;
    TimerSeconds = 0;
  }
}

// The box moves to the far corner when the view is at least 640 wide or 400 tall. The count is 0
// when the 1-based item or weapon index falls outside its array.
void DrawItemBox(bool wide, bool tall) {
  const PlayerBlockRecord& p = PlayerBlock;
  int32_t boxX = wide ? 595 : 275;
  int32_t boxY = tall ? 355 : 155;
  PlaceSprite(kItemBox, boxX, boxY, 0);
  if (p.LevelFlagNoItems) {
    PlaceSprite(kNoItemsMark, boxX + 8, boxY + 16, 0);
    return;
  }
  if (HudItemIcon == 0) {
    return;
  }
  PlaceSprite(HudItemIcon, boxX + 6 + HudIconX, boxY + 6 + HudIconY, HudIconFrame);
  if (p.ItemActive) {
    PlaceSprite(kItemActiveMark, boxX + 8, boxY + 8, 0);
  }
  // The ray gun icon is drawn without a count.
  if (HudItemIcon != kRayGunIcon) {
    int count = 0;
    if (p.ActiveCharacter == CHAR_ZOVAK) {
      if (p.EquippedItem >= 1 && p.EquippedItem <= std::size(p.ItemCounts)) {
        count = p.ItemCounts[p.EquippedItem - 1];
      }
    } else if (p.EquippedWeapon >= 1 && p.EquippedWeapon <= std::size(p.Ammo)) {
      count = p.Ammo[p.EquippedWeapon - 1];
    }
    char text[16];
    snprintf(text, sizeof text, "% 2d", count);
    DrawSpriteText(boxX, boxY + 31, text, 1);
  }
}

}  // namespace

// Ignores points during the death fade. The sum is taken in 64 bits so that a large value cannot
// wrap before it is capped at 99,999,999.
void AddScore(int32_t points) {
  PlayerBlockRecord& p = PlayerBlock;
  if (DeathFadeActive) {
    return;
  }
  int c = Active();
  int64_t score = static_cast<int64_t>(p.Score[c]) + points;
  p.Score[c] = static_cast<int32_t>(score > kScoreCap ? kScoreCap : score);
  // The threshold moves up by 50,000 once per call. A jump across two thresholds therefore gives
  // one life now and another on the next call, because the score still passes the new threshold.
  if (p.Score[c] >= p.NextLifeScore[c]) {
    p.NextLifeScore[c] += 50000;
    PlaySound(81);
    GivePickup(3, 0, 1);
    ShowHudMessage("50,000 POINT EXTRA LIFE!!");
  }
  // Level 99 is the cap; below it, a level-up needs the score to reach NextLevelScore.
  if (p.PlayerLevel[c] == 99 || p.Score[c] < NextLevelScore[c]) {
    return;
  }
  PlaySound(82);
  p.PlayerLevel[c]++;
  int32_t level = p.PlayerLevel[c];
  // The music is paused only when no area results are showing; the resume flag is set either way.
  if (ResultsKind == RESULTS_NONE) {
    PauseMusic();
  }
  LevelUpMusicPause = -1;
  char message[64];
  snprintf(message, sizeof message, "%s LEVEL UP!!", CharacterNames[c]);
  // The next threshold counts from the current score. Reaching level 2 at 10,000 points puts the
  // next one at 10,000 + 3,000 + 7,170 = 20,170.
  NextLevelScore[c] = p.Score[c] + 1500 * level + 7170;
  p.Health[c] = static_cast<uint16_t>(p.Health[c] + 2);
  p.MaxHealth[c] = static_cast<uint16_t>(p.MaxHealth[c] + 2);
  // Attack power rises for character 0 when the new level is 9, 19, 29 and so on.
  if (c == CHAR_ZOVAK && (level + 1) % 10 == 0) {
    p.AttackPower++;
  }
  ShowHudMessage(message);
}

void DrawHudText(int32_t x, int32_t y, const char* text) {
  for (int i = 0; text[i] != '\0'; i++) {
    // Each character picks frame char - 48, so '0'..'9' become frames 0..9 and ':' becomes frame
    // 10.
    PlaceSprite(kHudDigits, x + 8 * i, y, static_cast<unsigned char>(text[i]) - 48);
  }
}

// Outline rows sit at y and y + 6 across max pixels. Five fill rows cover value pixels in palette
// shades 74, 73, 72, 73, 74, and the remainder up to max is cleared to colour 0.
void DrawHudBar(int32_t x, int32_t y, uint16_t value, uint16_t max) {
  static const int kFill[5] = {74, 73, 72, 73, 74};
  hline(buffer, x, y, x + max, 65);
  hline(buffer, x, y + 6, x + max, 65);
  for (int row = 0; row < 5; row++) {
    hline(buffer, x, y + 1 + row, x + value, kFill[row]);
  }
  if (value < max) {
    rectfill(buffer, x + value, y + 1, x + max, y + 5, 0);
  }
}

// The 16-bit sentinels: value 0xFFFE shows the bar with its old value (mode 2), value 0xFFFF hides
// it, and max 0xFFFF keeps the old max.
void SetBossBar(uint16_t value, uint16_t max) {
  PlayerBlockRecord& p = PlayerBlock;
  BossBarMode = 1;
  if (value == 0xFFFE) {
    BossBarMode = 2;
  } else {
    p.BossBarValue = value;
  }
  if (max != 0xFFFF) {
    p.BossBarMax = max;
  }
  if (value == 0xFFFF) {
    BossBarMode = 0;
  }
}

void DrawHud() {
  PlayerBlockRecord& p = PlayerBlock;
  // A view at least 400 tall moves the lower HUD rows 200 pixels down.
  bool wide = ObjViewWidth >= 640;
  bool tall = ObjViewHeight >= 400;
  int c = Active();
  char text[24];

  PlaceSprite(kHudIcons, 1, 1, 0);
  snprintf(text, sizeof text, "% 9d", p.Score[c]);
  DrawHudText(49, 1, text);

  if (p.TimerMode != 0) {
    DrawTimer();
  }

  PlaceSprite(kLifeIcons, 1, tall ? 367 : 167, p.ActiveCharacter);
  DrawHudBar(51, tall ? 378 : 178, p.Health[c], p.MaxHealth[c]);
  snprintf(text, sizeof text, "%d", p.Lives);
  DrawSpriteText(34, tall ? 378 : 178, text, 1);

  if (BossBarMode != 0) {
    PlaceSprite(kLifeIcons, 1, tall ? 342 : 142, 2);
    DrawHudBar(51, tall ? 355 : 155, p.BossBarValue, p.BossBarMax);
  }

  if (UnderwaterFlag) {
    DrawSpriteText(34, 192, "AIR", 1);
    DrawHudBar(68, tall ? 392 : 192, p.Air, p.AirMax);
  }

  DrawItemBox(wide, tall);

  // While a message runs, the function returns here, so music paused by a level-up stays paused
  // until the message timer reaches 0. HudMessageX 0 puts the text at the bottom left.
  if (HudMessageTimer != 0) {
    HudMessageTimer--;
    if (HudMessageX != 0) {
      DrawSpriteText(HudMessageX, 96, HudMessageText, 1);
    } else {
      DrawSpriteText(0, 191, HudMessageText, 1);
    }
    return;
  }
  if (LevelUpMusicPause) {
    LevelUpMusicPause = 0;
    ResumeMusic();
  }
}

// A water shield refills the air even when out of water. Otherwise each call while submerged and
// alive takes one unit. At 4 the hurry music starts once, and at 0 health is set to 0, which stops
// later calls at the alive check.
void UnderwaterAirTick() {
  PlayerBlockRecord& p = PlayerBlock;
  if (p.ShieldType == kWaterShield) {
    p.Air = p.AirMax;
    return;
  }
  if (!UnderwaterFlag || p.Health[Active()] == 0) {
    return;
  }
  if (p.Air != 0) {
    p.Air--;
    PlaySound(61);
  }
  if (p.Air == 4 && CurrentMusic != kHurryMusic) {
    PlayMusic(kHurryMusic);
  }
  if (p.Air == 0) {
    PlaySound(7);
    p.Health[Active()] = 0;
  }
}

// The level's looping song is restored only if the hurry song is the one playing.
void RefillAir() {
  if (CurrentMusic == kHurryMusic) {
    PlayMusic(LastLoopingMusic);
  }
  PlayerBlock.Air = PlayerBlock.AirMax;
}

// Items 4 and 5 ignore the value given and use health × 100 or rings × 100. The tally then counts
// every value down by 100 per round.
void StartAreaResults(uint8_t kind, uint8_t item1, int32_t value1, uint8_t item2, int32_t value2,
                      uint8_t item3, int32_t value3) {
  const PlayerBlockRecord& p = PlayerBlock;
  ResultsStart = -1;
  ResultsKind = kind;
  const uint8_t items[3] = {item1, item2, item3};
  const int32_t values[3] = {value1, value2, value3};
  for (int i = 0; i < 3; i++) {
    ResultsItems[i] = items[i];
    ResultsValues[i] = values[i];
    if (items[i] == 4) {
      ResultsValues[i] = p.Health[Active()] * 100;
    } else if (items[i] == 5) {
      ResultsValues[i] = p.RingsCollected * 100;
    }
  }
  // Ends an invincibility that runs: -1 on a player who had none would make
  // him invincible until his next step.
  if (PlayerBlock.InvincibleTimer != 0) {
    PlayerBlock.InvincibleTimer = -1;
  }
}

// The first call after StartAreaResults only builds the title, resets the tally, sets the start
// positions and locks input. Later calls draw, slide the rows in, tally, pause, slide out, and
// finally clear the state and unlock input.
void DrawAreaResults() {
  if (ResultsKind == RESULTS_NONE) {
    return;
  }
  const char* name = CharacterNames[Active()];
  if (ResultsStart) {
    static const char* const kTitles[4] = {"%s FOUND", "%s FINISHED THIS AREA OF", "%s ACCOMPLISHED MISSION",
                                           "%s GOT LUCKY"};
    // A kind outside 1..4 uses the first title.
    int k = ResultsKind >= 1 && ResultsKind <= 4 ? ResultsKind - 1 : 0;
    snprintf(ResultsTitle, sizeof ResultsTitle, kTitles[k], name);
    ResultsTotal = 0;
    ResultsStep = 0;
    static const int16_t kStartX[6] = {-320, -352, -320, -352, -384, -416};
    memcpy(ResultsX, kStartX, sizeof ResultsX);
    InputLockAll = -1;
    ResultsStart = 0;
    return;
  }

  DrawBigTextCentred(ResultsX[0], 20, ResultsTitle);
  if (ResultsKind == RESULTS_SECRET) {
    DrawBigTextCentred(ResultsX[1], 60, "SECRET LEVEL");
  } else if (ResultsKind == RESULTS_AREA || ResultsKind == RESULTS_MISSION) {
    uint8_t index = ProgressRecord.CurrentLevelIndex;
    uint8_t zone = index < kLevelTableSize ? ProgressRecord.LevelTable[index].zone : 0;
    if (zone < kZoneCount) {
      DrawBigTextCentred(ResultsX[1], 60, ZoneNames[zone]);
    }
  }
  char text[24];
  // Rows stop at the first empty item, so a 0 in slot 1 also hides slot 2.
  for (int i = 0; i < 3 && ResultsItems[i] != 0; i++) {
    int32_t x = ResultsX[2 + i];
    int32_t y = 120 + 18 * i;
    // Item 6 has its icon placed 16 pixels further left.
    PlaceSprite(kResultsIcons, x + (ResultsItems[i] == 6 ? 34 : 50), y, ResultsItems[i]);
    PlaceSprite(kResultsIcons, x + 90, y, 0);
    snprintf(text, sizeof text, "% 8d", ResultsValues[i]);
    DrawHudText(x + 178, y, text);
  }
  PlaceSprite(kResultsIcons, ResultsX[5] + 80, 182, 1);
  snprintf(text, sizeof text, "% 8d", ResultsTotal);
  DrawHudText(ResultsX[5] + 160, 182, text);

  // Slide in; the pause below outlasts it.
  if (ResultsX[5] < 0) {
    for (int16_t& x : ResultsX) {
      if (x != 0) {
        x = static_cast<int16_t>(x + 16);
      }
    }
  }

  // Phases: steps 0..49 wait. Then the step runs 50, 51, 52 and resets, so every third call each
  // nonzero value gives 100 to the total and the score. A value of 500 takes 15 calls. When all
  // values reach 0 the step jumps to 65 and pauses until it passes 240.
  if (ResultsStep <= 49) {
    ResultsStep++;
  } else if (ResultsStep <= 60) {
    ResultsStep++;
    if (ResultsStep > 52) {
      ResultsStep = 50;
      for (int32_t& value : ResultsValues) {
        if (value != 0) {
          value -= 100;
          ResultsTotal += 100;
          // A level-up here does not pause the music, because ResultsKind is set.
          AddScore(100);
          PlaySound(24);
        }
      }
    }
    if (ResultsValues[0] == 0 && ResultsValues[1] == 0 && ResultsValues[2] == 0) {
      ResultsStep = 65;
      PlaySound(67);
    }
  } else if (ResultsStep <= 240) {
    ResultsStep++;
  } else {
    for (int16_t& x : ResultsX) {
      x = static_cast<int16_t>(x + 16);
    }
    // The total row starts this phase at 0, so it needs 20 calls of +16 to pass 319.
    if (ResultsX[5] > 319) {
      ResultsStep = 0;
      ResultsKind = RESULTS_NONE;
      ResultsStart = -1;
      InputLockAll = 0;
      InputLockMove = 0;
    }
  }
}

// Works on a copy of the installed palette, so the |n| passes add up. Each pass moves every
// channel of entries 144..191 one step toward 63 (n > 0) or 0 (n < 0) and installs the entry. n =
// 0 changes nothing.
void ShiftPaletteBrightness(int32_t n) {
  PALETTE pal;
  memcpy(pal, InstalledPalette, sizeof pal);
  int steps = n > 0 ? n : -n;
  for (int s = 0; s < steps; s++) {
    for (int i = 144; i <= 191; i++) {
      unsigned char* parts[3] = {&pal[i].r, &pal[i].g, &pal[i].b};
      for (unsigned char* part : parts) {
        if (n > 0 && *part <= 62) {
          (*part)++;
        } else if (n < 0 && *part != 0) {
          (*part)--;
        }
      }
      InstallPaletteRange(pal, i, i);
    }
  }
}
