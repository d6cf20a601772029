// NEXT STOP menu: where the game goes after a stage. Leaving it always saves
// the progress into the chosen slot.
#include "frontend/nextstop.h"

#include <stdio.h>

#include <iterator>

#include "frontend/names.h"
#include "frontend/saveslots.h"
#include "level/loadlevel.h"
#include "level/progress.h"
#include "media/background.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

namespace {

enum NextStopRow : int { ROW_CONTINUE = 0, ROW_BASE = 1, ROW_SAVE_QUIT = 2 };

// Zones 7, 8 and 9 hide the GO TO BASE row, show the level title without a zone name, and keep
// MapCharacterChosen.
bool IsBaseZone(int zone) {
  return zone == 7 || zone == 8 || zone == 9;
}

const char* Text(const char* s) {
  return s != nullptr ? s : "";
}

}  // namespace

// Character 1 cycles through frames 1 to 12. The hero jumps from 8 to 20 and wraps after 23. For
// example, 8 becomes 20, 23 becomes 1, and frames 9 to 19 are never shown.
int NextStopCursorFrame(int character, int frame) {
  frame++;
  if (character == 0) {
    if (frame == 9) {
      return 20;
    }
    return frame > 23 ? 1 : frame;
  }
  return frame > 12 ? 1 : frame;
}

// At either end the row stays the same. In a base zone, row 1 is stepped over: moving down from 0
// goes to 2, and moving up from 2 goes to 0.
int NextStopRowStep(int row, int delta, bool inBase) {
  if (delta > 0 && row < ROW_SAVE_QUIT) {
    row++;
    if (inBase && row == ROW_BASE) {
      row = ROW_SAVE_QUIT;
    }
  } else if (delta < 0 && row > ROW_CONTINUE) {
    row--;
    if (inBase && row == ROW_BASE) {
      row = ROW_CONTINUE;
    }
  }
  return row;
}

void NextStopMenu() {
  ProgressRecordFields& g = ProgressRecord;
  // A nonzero value means the player is returning from the base, so the level that was left for
  // the base is restored before its name is shown.
  if (BaseReturnLevel != 0) {
    g.CurrentLevelIndex = static_cast<uint16_t>(BaseReturnLevel);
    BaseReturnLevel = 0;
  }
  InitSprite(95);
  LoadBackground(109);
  PlayMusic(31);
  // An index outside LevelTable falls back to entry 0 instead of reading past the table.
  int level = g.CurrentLevelIndex < kLevelTableSize ? g.CurrentLevelIndex : 0;
  int zone = g.LevelTable[level].zone;
  bool inBase = IsBaseZone(zone);
  if (!inBase) {
    MapCharacterChosen = -1;
  }
  const char* title = level < kLevelTitleCount ? Text(LevelTitles[level]) : "";
  char caption[96];
  if (inBase) {
    snprintf(caption, sizeof caption, "%s", title);
  } else {
    snprintf(caption, sizeof caption, "%s - %s", zone < kZoneCount ? Text(ZoneNames[zone]) : "", title);
  }

  int row = ROW_CONTINUE;
  int upLatch = 0;
  int downLatch = 0;
  int frames = 0;
  int cursorFrame = 1;
  for (;;) {
    DrawBackground();
    DrawTitleText(30, "CONTINUE ON");
    if (!inBase) {
      DrawTitleText(60, "GO TO BASE");
    }
    DrawTitleText(90, "SAVE AND QUIT");
    DrawSpriteText(0, 179, "NEXT STOP:", 0);
    DrawSpriteText(0, 187, caption, 1);

    int character = MapMarker.character == 1 ? 1 : 0;
    SpriteRecord& cursor = SpriteRecords[character];
    frames++;
    // The cursor animation advances on every fourth drawn frame.
    if (frames % 4 == 0) {
      cursorFrame = NextStopCursorFrame(character, cursorFrame);
    }
    cursor.frame = cursorFrame;
    cursor.x = 5;
    // Rows sit 30 pixels apart, matching the text at y 30, 60 and 90. The offset differs per
    // character sprite.
    cursor.y = 30 * row + (character == 0 ? 23 : 18);
    cursor.drawFlags &= static_cast<uint8_t>(~DRAW_MIRROR_X);
    DrawSpriteHalf(character);

    if (PressedOnce(IsKeyDown(SCAN_DOWN), &downLatch) && row < ROW_SAVE_QUIT) {
      row = NextStopRowStep(row, 1, inBase);
      PlaySound(24);
    }
    if (PressedOnce(IsKeyDown(SCAN_UP), &upLatch) && row > ROW_CONTINUE) {
      row = NextStopRowStep(row, -1, inBase);
      PlaySound(24);
    }
    if (DebugMode) {
      if (IsKeyDown(SCAN_F2)) {
        DrawPaletteSwatch();
      }
      if (IsKeyDown(SCAN_F11)) {
        MapMarker.character = MapMarker.character == 0 ? 1 : 0;
      }
    }
    // No entry latch: a jump held from the level exit chooses at once.
    if (KeyboardState(SCAN_ENTER) || IsKeyDown(KeyJump)) {
      break;
    }
    PresentFrame();
  }

  switch (row) {
    case ROW_BASE:
      BaseReturnLevel = g.CurrentLevelIndex;
      g.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(2800));
      OS_command = 3;
      break;
    case ROW_SAVE_QUIT:
      PlayMusic(22);
      OS_command = 0;
      break;
    default:
      OS_command = 3;
      break;
  }
  // The slot is written with BaseReturnLevel holding the current level. For GO TO BASE it keeps
  // the level being left while CurrentLevelIndex points at the base, and the next visit to this
  // menu restores that level.
  if (row != ROW_BASE) {
    BaseReturnLevel = g.CurrentLevelIndex;
  }
  // A failed write is reported, but OS_command keeps the chosen row's command.
  if (!WriteSaveSlot()) {
    ReportSaveFailure();
  }
  if (row != ROW_BASE) {
    BaseReturnLevel = 0;
  }
}
