// Stage select and sound test: every level of the level table by zone, with
// the zone's picture, and a panel that plays any song, effect or voice.
#include "frontend/stageselect.h"

#include <stdio.h>
#include <string.h>

#include <iterator>

#include "frontend/names.h"
#include "level/progress.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Lists every level by zone and lets the player start one, open other screens or test audio.
// BuildStageList turns ProgressRecord.LevelTable into text rows with blank rows between zones, and
// StageRowLevel maps each filled row back to its level. StageSelectState keeps the selection, the
// visible window and key latches between visits. The list movers shift the selection, and
// SetEndFromTop recomputes the window's end from its top. StageSelectScreen runs the frame loop,
// sets OS_command for the next screen, and calls ReleaseSprites on every exit.
const int32_t LockedZones[17] = {4, 5, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, -1};
// Indexed by zone number; zones from 32 up show entry 0.
const int16_t ZonePictures[32] = {115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 156,
                                  156, 158, 159, 160, 161, 156, 163, 164, 165, 320, 321,
                                  322, 323, 324, 156, 326, 156, 328, 329, 440, 441};
// Each row holds a name padded to 20 characters and an act character. Empty rows separate zones,
// and stepping up or down skips them.
char StageListRows[kStageRows][40];
int32_t StageRowLevel[kStageRows];
int StageRowCount = 0;
StageSelectStateRecord StageSelectState = {0, kStageWindow, 0, 0xFFFF, -1, {0, 0, 0}, 0, 0, 0, 0, 0};

namespace {

enum TestKind : int { TEST_MUSIC = 0, TEST_SOUND = 1, TEST_VOICE = 2 };
const char* const kKindNames[3] = {"MUSIC", "SOUND", "VOICE"};
// Counter values that TestEnter treats as commands rather than songs.
enum SpecialMusic : int { MUSIC_RESTORE = 253, MUSIC_LOW_HP = 254, MUSIC_FADE = 255 };

bool Blank(int row) {
  return StageListRows[row][0] == '\0';
}

// The window's end row: a full window, or short of the list's end.
void SetEndFromTop() {
  StageSelectStateRecord& st = StageSelectState;
  // The window never starts above the list.
  if (st.StageListTop < 0) {
    st.StageListTop = 0;
  }
  st.StageListEnd = st.StageListTop + kStageWindow;
  if (st.StageListEnd > StageRowCount) {
    st.StageListEnd = StageRowCount - 1;
  }
}

// Rows outside the table, or whose level index is out of range, count as zone 0.
int ZoneOfRow(int row) {
  if (row < 0 || row >= kStageRows) {
    return 0;
  }
  int level = StageRowLevel[row];
  if (level < 0 || level >= kLevelTableSize) {
    return 0;
  }
  return ProgressRecord.LevelTable[level].zone;
}

void ReleaseSprites() {
  RemoveSprite(114);
  for (int16_t id : ZonePictures) {
    RemoveSprite(id);
  }
  UnloadTestVoices();
}

// Each counter is one above the id it plays, so counter 0x05 plays song 4 and 0 plays nothing. For
// music, 0 stops playback and 253 to 255 restore normal music, switch to low-health music or start
// a fade.
void TestEnter(int kind) {
  int c = StageSelectState.TestCounters[kind];
  switch (kind) {
    case TEST_MUSIC:
      if (c == 0) {
        StopMusic();
      } else if (c == MUSIC_RESTORE) {
        if (MusicSlowdown) {
          SetLowHealthMusic(0);
        }
      } else if (c == MUSIC_LOW_HP) {
        if (!MusicSlowdown) {
          SetLowHealthMusic(-1);
        }
      } else if (c == MUSIC_FADE) {
        StartMusicFade();
      } else {
        PlayMusic(static_cast<uint8_t>(c - 1));
      }
      break;
    case TEST_SOUND:
      if (c > 0) {
        PlaySound(static_cast<uint8_t>(c - 1));
      }
      break;
    default:
      if (c > 0) {
        uint8_t id = static_cast<uint8_t>(c - 1);
        // A voice not yet loaded is loaded here and flagged in TestVoiceLoaded, which
        // StageSelectScreen clears on entry.
        if (!Voices[id].loaded) {
          LoadVoice(id);
          TestVoiceLoaded[id] = -1;
        }
        PlayVoice(id);
      }
      break;
  }
}

}  // namespace

// Returns 1 when the level's zone appears before LockedZones' -1 end marker. During demo playback,
// and for out-of-range levels, it returns 0.
int IsStageLocked(int32_t level) {
  if (DemoPlayback || level < 0 || level >= kLevelTableSize) {
    return 0;
  }
  for (int32_t zone : LockedZones) {
    if (zone == -1) {
      break;
    }
    if (ProgressRecord.LevelTable[level].zone == zone) {
      return 1;
    }
  }
  return 0;
}

// Walks the table in order and stops at zone 255 or once kStageRows rows are used. Only act-0 rows
// carry the zone name. Acts 0 to 8 show as '1' to '9' and later acts as letters, so act 10 shows
// as 'B'.
void BuildStageList() {
  memset(StageListRows, 0, sizeof StageListRows);
  int rows = 0;
  // Because previous starts at 0, a first zone other than 0 also gets a blank row above it.
  int previous = 0;
  const LevelEntry* table = ProgressRecord.LevelTable;
  int levels = static_cast<int>(std::size(ProgressRecord.LevelTable));
  for (int level = 0; level < levels; level++) {
    int zone = table[level].zone;
    if (zone != previous) {
      if (rows >= kStageRows) {
        break;
      }
      rows++;  // the blank row before a new zone (and at the end)
    }
    // The blank row is counted before this check, so reaching zone 255 leaves an empty last row.
    if (zone == 255 || rows >= kStageRows) {
      break;
    }
    int act = table[level].act;
    const char* name = act == 0 && zone < kZoneCount && ZoneNames[zone] != nullptr ? ZoneNames[zone] : "";
    char actChar = act <= 8 ? static_cast<char>('1' + act) : static_cast<char>('A' + (act - 9));
    // A zone with a single act-0 level shows a space instead of '1'.
    bool alone = act == 0 && (level + 1 >= levels || table[level + 1].zone != zone);
    if (alone) {
      actChar = ' ';
    }
    snprintf(StageListRows[rows], sizeof StageListRows[rows], "%-20s%c", name, actChar);
    StageRowLevel[rows] = level;
    rows++;
    previous = zone;
  }
  StageRowCount = rows;
}

// Wraps to the first row when no non-blank row follows.
void StageListDown() {
  StageSelectStateRecord& st = StageSelectState;
  int s = st.StageListSelected + 1;
  while (s < StageRowCount && Blank(s)) {
    s++;
  }
  if (s >= StageRowCount) {
    st.StageListSelected = 0;
    st.StageListTop = 0;
    SetEndFromTop();
    return;
  }
  st.StageListSelected = s;
  // Past the window's end the window moves down until the selection shows.
  while (st.StageListSelected >= st.StageListEnd && st.StageListTop < st.StageListSelected) {
    st.StageListTop++;
    SetEndFromTop();
  }
}

// From the first selectable row it wraps to the last non-blank row and shows the list's final
// window.
void StageListUp() {
  StageSelectStateRecord& st = StageSelectState;
  int s = st.StageListSelected - 1;
  while (s >= 0 && Blank(s)) {
    s--;
  }
  if (s < 0) {
    s = StageRowCount - 1;
    while (s > 0 && Blank(s)) {
      s--;
    }
    st.StageListSelected = s < 0 ? 0 : s;
    // This goes negative when the list is shorter than a window; SetEndFromTop raises it to 0.
    st.StageListTop = StageRowCount - kStageWindow;
    SetEndFromTop();
    return;
  }
  st.StageListSelected = s;
  if (st.StageListSelected < st.StageListTop) {
    st.StageListTop = st.StageListSelected;
    SetEndFromTop();
  }
}

// Moves top, end and selection back a whole window while top is above 20; otherwise it jumps to
// the first row.
void StageListPageUp() {
  StageSelectStateRecord& st = StageSelectState;
  if (st.StageListTop > 20) {
    st.StageListTop -= kStageWindow;
    st.StageListEnd -= kStageWindow;
    st.StageListSelected -= kStageWindow;
  } else {
    st.StageListTop = 0;
    st.StageListSelected = 0;
    SetEndFromTop();
  }
}

// Moves a whole window forward while another full window fits before the list's end; otherwise it
// selects the last row.
void StageListPageDown() {
  StageSelectStateRecord& st = StageSelectState;
  if (st.StageListEnd + kStageWindow < StageRowCount) {
    st.StageListTop += kStageWindow;
    st.StageListEnd += kStageWindow;
    st.StageListSelected += kStageWindow;
  } else {
    st.StageListSelected = StageRowCount > 0 ? StageRowCount - 1 : 0;
    st.StageListTop = StageRowCount - kStageWindow;
    SetEndFromTop();
  }
}

void StageSelectScreen() {
  StageSelectStateRecord& st = StageSelectState;
  for (int32_t& flag : TestVoiceLoaded) {
    flag = 0;
  }
  StopAllSounds();
  BuildStageList();
  SaveSlotIndex = 5;
  SlotLoaded = 0;
  InitSprite(114);
  SpriteRecords[114].x = 192;
  SpriteRecords[114].y = 144;
  for (int16_t id : ZonePictures) {
    InitSprite(id);
    SpriteRecords[id].x = 216;
    SpriteRecords[id].y = 156;
  }
  PlayMusic(31);
  LoadBackground(100);
  PALETTE pal;
  memcpy(pal, InstalledPalette, sizeof pal);
  // Each colour outside 64 to 79 becomes a dim grey with less blue: the channel average minus 16,
  // floored at 0, with blue 12 lower again. For example, (40, 40, 40) becomes (24, 24, 12).
  for (int i = 0; i < PAL_SIZE; i++) {
    if (i >= 64 && i <= 79) {
      continue;
    }
    int v = (pal[i].r + pal[i].g + pal[i].b) / 3;
    v = v > 16 ? v - 16 : 0;
    unsigned char c = static_cast<unsigned char>(v);
    pal[i] = RGB{c, c, static_cast<unsigned char>(v > 12 ? v - 12 : 0), 0};
  }
  InstallPaletteRange(pal, 144, 176);
  InstallPaletteRange(pal, 192, 255);

  bool testMode = false;
  int kind = TEST_MUSIC;
  int upLatch = 0;
  int downLatch = 0;
  // Enter and Z start at -1, the value this file's latches use for held, when already down on
  // entry.
  int enterLatch = IsKeyDown(SCAN_ENTER) ? -1 : 0;
  int zLatch = IsKeyDown(SCAN_Z) ? -1 : 0;
  int plusLatch = 0;
  int minusLatch = 0;
  // The first frame then sees a different zone and installs its picture palette.
  st.StageShownZone = 0xFFFF;
  GameCompleted = -1;
  // A selection kept from a longer list goes back to the top.
  if (StageRowCount > 0 && st.StageListSelected >= StageRowCount) {
    st.StageListSelected = 0;
    st.StageListTop = 0;
    SetEndFromTop();
  }

  for (;;) {
    DrawBackground();
    DrawSprite(114);
    if (!testMode) {
      int zone = ZoneOfRow(st.StageListSelected);
      int picture = ZonePictures[zone < 32 ? zone : 0];
      DrawSprite(picture);
      // Entries 80 to 111 take the picture's palette only when the zone changes.
      if (zone != st.StageShownZone) {
        InstallPaletteRange(SpriteRecords[picture].palette, 80, 111);
        st.StageShownZone = zone;
      }
    }
    if (PressedOnce(IsKeyDown(SCAN_Z), &zLatch)) {
      OS_command = 0;
      st.StageFadeIn = -1;
      FadeOutClear();
      PlayMusic(22);
      break;
    }
    if (IsKeyDown(SCAN_M)) {
      OS_command = 6;
      break;
    }
    if (IsKeyDown(SCAN_S)) {
      OS_command = 8;
      break;
    }
    if (IsKeyDown(SCAN_I)) {
      OS_command = 12;
      break;
    }
    // Draws only the window's rows, 8 pixels apart, and highlights the selection only outside test
    // mode.
    for (int r = st.StageListTop; r < st.StageListEnd && r < StageRowCount; r++) {
      if (r >= 0) {
        DrawSpriteText(0, 8 * (r - st.StageListTop), StageListRows[r],
                       !testMode && r == st.StageListSelected);
      }
    }
    DrawSpriteText(176, 8, "PRESS \"[Z[\"...", 0);
    DrawSpriteText(176, 24, "* [NOW[ TO RETURN", 0);
    DrawSpriteText(176, 32, "  TO TITLE SCREEN", 0);
    DrawSpriteText(176, 48, "* [DURING GAMEPLAY[", 0);
    DrawSpriteText(176, 56, "  TO RETURN HERE", 0);
    DrawSpriteText(176, 72, "\"[I[\"-NEO INTRO", 0);
    DrawSpriteText(176, 80, "\"[S[\"-SNOWBOARD 3D", 0);
    if (testMode) {
      DrawSpriteText(176, 96, "PRESS SPACEBAR TO", 0);
      DrawSpriteText(176, 104, "CHANGE TEST MODE", 0);
    }
    char text[48];
    snprintf(text, sizeof text, "%s TEST *%02X*", kKindNames[kind], st.TestCounters[kind]);
    DrawSpriteText(175, 128, text, testMode);
    int c = st.TestCounters[TEST_MUSIC];
    // Counters 1 to 70 name a song. The credit index is 1-based, and 0 means no credit.
    if (testMode && kind == TEST_MUSIC && c != 0) {
      if (c <= 70) {
        DrawSpriteText(175, 136, MusicTitles[c - 1] != nullptr ? MusicTitles[c - 1] : "", 0);
        int k = MusicCreditIndex[c - 1];
        if (k != 0 && k <= static_cast<int>(std::size(MusicCredits)) && MusicCredits[k - 1] != nullptr) {
          DrawSpriteText(0, 192, MusicCredits[k - 1], 0);
        }
      } else if (c == MUSIC_RESTORE) {
        DrawSpriteText(175, 136, "RESTORE", 0);
      } else if (c == MUSIC_LOW_HP) {
        DrawSpriteText(175, 136, "LOW HP", 0);
      } else if (c == MUSIC_FADE) {
        DrawSpriteText(175, 136, "FADE", 0);
      }
    }

    bool enter = PressedOnce(IsKeyDown(SCAN_ENTER), &enterLatch);
    bool end = false;
    if (!testMode) {
      if (PressedOnce(IsKeyDown(SCAN_DOWN), &downLatch)) {
        StageListDown();
      }
      if (PressedOnce(IsKeyDown(SCAN_UP), &upLatch)) {
        StageListUp();
      }
      // Page up's latch is released only near the end of each frame.
      if (IsKeyDown(SCAN_PGUP) && !st.pgUpLatch) {
        st.pgUpLatch = -1;
        StageListPageUp();
      }
      if (PressedOnce(IsKeyDown(SCAN_PGDN), &st.pgDnLatch)) {
        StageListPageDown();
      }
      if (IsKeyDown(SCAN_RIGHT)) {
        testMode = true;
      }
      // The keypad plus and minus keys change WorldMapNumber when released, not when pressed.
      if (IsKeyDown(SCAN_PLUS_PAD)) {
        plusLatch = -1;
      } else if (plusLatch) {
        plusLatch = 0;
        ProgressRecord.WorldMapNumber++;
      }
      if (IsKeyDown(SCAN_MINUS_PAD)) {
        minusLatch = -1;
      } else if (minusLatch) {
        minusLatch = 0;
        ProgressRecord.WorldMapNumber--;
      }
      // A locked stage plays sound 50. An open one becomes CurrentLevelIndex, requests a fade-in
      // for the next visit and exits with OS_command 3.
      if (enter) {
        int level = StageRowLevel[st.StageListSelected];
        if (IsStageLocked(level) == 0) {
          ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(level);
          st.StageFadeIn = -1;
          OS_command = 3;
          FadeSpeed = 4;
          FadeOutClear();
          end = true;
        } else {
          PlaySound(50);
        }
      }
    } else {
      if (IsKeyDown(SCAN_LEFT)) {
        testMode = false;
      }
      if (PressedOnce(IsKeyDown(SCAN_SPACE), &st.spaceLatch)) {
        kind = (kind + 1) % 3;
      }
      // Counters wrap as bytes.
      uint8_t& counter = st.TestCounters[kind];
      // Up lowers the counter and down raises it; the page keys step by 16, so 0x05 - 16 wraps to
      // 0xF5.
      if (PressedOnce(IsKeyDown(SCAN_UP), &st.upLatch)) {
        counter = static_cast<uint8_t>(counter - 1);
      }
      if (PressedOnce(IsKeyDown(SCAN_DOWN), &st.downLatch)) {
        counter = static_cast<uint8_t>(counter + 1);
      }
      if (IsKeyDown(SCAN_PGUP) && !st.pgUpLatch) {
        st.pgUpLatch = -1;
        counter = static_cast<uint8_t>(counter - 16);
      }
      if (PressedOnce(IsKeyDown(SCAN_PGDN), &st.pgDnLatch)) {
        counter = static_cast<uint8_t>(counter + 16);
      }
      if (enter) {
        TestEnter(kind);
      }
    }
    // Page up's latch also waits for the item key.
    if (!IsKeyDown(SCAN_PGUP) && !IsKeyDown(KeyItemUse)) {
      st.pgUpLatch = 0;
    }
    if (end) {
      break;
    }
    PresentFrame();
    // StageFadeIn was set when the last visit ended. After the first frame is presented, the
    // palette fades from black to the current one, masked to 0..63, at speed 4.
    if (st.StageFadeIn) {
      PALETTE current;
      memcpy(current, InstalledPalette, sizeof current);
      for (RGB& col : current) {
        col.r &= 63;
        col.g &= 63;
        col.b &= 63;
      }
      FadePaletteRange(black_palette, current, 0, PAL_SIZE - 1, 4);
      st.StageFadeIn = 0;
    }
    // In debug mode Escape requests that the program quit.
    if (DebugMode && IsKeyDown(SCAN_ESC)) {
      QuitRequested = -1;
      break;
    }
  }
  ReleaseSprites();
}
