// Level loading: the level reset, the loading screen, the level file, the
// per-type set-up, background, checkpoint, palettes and colour tables, music
// and the companion.
#include "level/loadlevel.h"

#include <allegro.h>
#include <stdio.h>
#include <string.h>

#include <iterator>

#include "frontend/names.h"
#include "level/demo.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/levelsetup.h"
#include "level/levelstate.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "media/wave.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/text.h"

uint16_t LastLevelIndex = 0xFFFF;
int32_t SameLevel = 0;
int32_t MapCharacterChosen = 0;
int32_t HudItemIcon = 0;
const int32_t ItemIconSprites[8] = {96, 197, 0, 0, 0, 0, 0, 0};
const int32_t WeaponIconSprites[8] = {14, 236, 432, 433, 0, 0, 0, 0};
uint8_t ElevatorStopTile = 53;

namespace {

constexpr int kTitleFontSprite = 95;
constexpr int kCompanionSprite = 255;
constexpr size_t kNameLineMax = 17;
constexpr int32_t kHoldSeconds = 5;
constexpr uint8_t kLoadingVolume = 255;
constexpr uint8_t kStoryCheckpointBit = 0x20;

// Zones whose levels load without the loading screen, and zones whose later
// acts do.
bool SilentZone(const LevelEntry& e) {
  switch (e.zone) {
    case 0:
    case 7:
    case 28:
    case 29:
    case 30:
      return true;
    case 2:
    case 8:
    case 9:
    case 18:
      return e.act != 0;
    default:
      return false;
  }
}

// Indices past the table read as its end entry.
LevelEntry EntryOf(uint8_t levelIndex) {
  if (levelIndex < std::size(ProgressRecord.LevelTable)) {
    return ProgressRecord.LevelTable[levelIndex];
  }
  return LevelEntry{255, 255, MUSIC_NONE};
}

struct LoadingScreen {
  BITMAP* picture = nullptr;
  SAMPLE* sound = nullptr;
};

void ShowLoadingScreen(uint8_t levelIndex, const LevelEntry& e, LoadingScreen* ls) {
  LoadingSeconds = 0;
  InstallPeriodic(LoadingSecondsTick, MsToTimer(1000));

  PALETTE pal;
  ls->picture = LoadGfx("gfx\\loading.gfx", pal);
  InitSprite(kTitleFontSprite);
  InstallPaletteRange(black_palette, 192, 255);
  if (ls->picture != nullptr) {
    blit(ls->picture, buffer, 0, 0, 0, 0, 320, 200);
  } else {
    clear_bitmap(buffer);
  }
  DrawTitleText(40, "ZOVAK MIREL:");
  if (DemoPlayback) {
    DrawTitleText(69, "DEMO");
  } else {
    if (e.zone < kZoneCount) {
      char first[40];
      char second[40];
      SplitZoneName(ZoneNames[e.zone], first, second, sizeof first);
      DrawTitleText(69, first);
      if (second[0] != '\0') {
        DrawTitleText(98, second);
      }
    }
    const char* title = levelIndex < kLevelTitleCount ? LevelTitles[levelIndex] : nullptr;
    if (title != nullptr && title[0] != '\0') {
      char quoted[48];
      snprintf(quoted, sizeof quoted, "'%s'", title);
      DrawTitleTextHalf(103, quoted);
    }
  }
  DrawTitleText(171, "LOADING");

  if (!DemoPlayback) {
    StopMusic();
    ls->sound = ArchiveMode ? LoadGlobWav(GetPosForName("SOUND255")) : LoadWaveFile("snd\\sound255.snd");
    if (ls->sound != nullptr) {
      SampleOut.play(ls->sound, kLoadingVolume, 128, 1000, 0);
    }
  }
  blit(buffer, screen, 0, 0, 0, 0, 320, 200);
  FadePaletteRange(black_palette, pal, 192, 255, 4);  // the library's speed 4, as the fade-out
}

void CloseLoadingScreen(LoadingScreen* ls) {
  RemovePeriodic(LoadingSecondsTick);
  int32_t seconds = LoadingSeconds;
  if (seconds > kHoldSeconds) {
    seconds = kHoldSeconds;
    LoadingSeconds = seconds;
  }
  if (!DemoPlayback) {
    RestMs(LoadingHoldMs(seconds));
  }
  FadeOutClear();
  RestMs(500);
  if (ls->picture != nullptr) {
    destroy_bitmap(ls->picture);
    ls->picture = nullptr;
  }
  if (!DemoPlayback && ls->sound != nullptr) {
    destroy_sample(ls->sound);
    ls->sound = nullptr;
  }
  clear_bitmap(screen);
  RemoveSprite(kTitleFontSprite);
}

// A damaged level file is a data fault, unlike a missing one.
[[noreturn]] void BadLevelFile() {
  char text[220];
  snprintf(text, sizeof text, "FATAL ERROR: BAD LEVEL FILE %s\n", JgaErrorText);
  FatalExit(text);
}

void ReadLevelFile(const LevelEntry& e) {
  if (TwoPlayerMode) {
    ReloadHeroSprites(-1);
  }
  int result = JGA_CANNOT_OPEN;
  if (e.zone < kZoneCount) {
    char path[40];
    snprintf(path, sizeof path, "jga\\%s%d.JGA", ZoneCodes[e.zone], e.act);
    result = LoadJga(path);
  }
  if (result == JGA_BAD_FILE) {
    BadLevelFile();
  }
  if (result != JGA_OK) {
    MakeEmptyLevel();
  }
}

// The header flags into the player block, each as its masked bit.
void CopyLevelFlags() {
  PlayerBlockRecord& p = PlayerBlock;
  p.LevelFlagNoCompanion = LevelFlags & LEVEL_NO_COMPANION;
  p.ActiveCharacter = MapCharacterChosen ? MapMarker.character : (LevelFlags & LEVEL_START_LIRAE);
  p.LevelFlagRain = LevelFlags & LEVEL_RAIN;
  p.LevelFlagCinematic = LevelFlags & LEVEL_CINEMATIC;
  if (!p.LevelFlagCinematic) {
    StopAllSounds();
  }
  p.LevelFlagGravity = LevelFlags & LEVEL_REVERSED_GRAVITY;
  p.ReversedGravity = p.LevelFlagGravity;
  p.LevelFlagNoItems = LevelFlags & LEVEL_NO_ITEMS;
  p.LevelByteCopy = LevelHeaderByte;
}

int32_t EquippedIcon() {
  const PlayerBlockRecord& p = PlayerBlock;
  if (p.ActiveCharacter == CHAR_ZOVAK) {
    return p.EquippedItem >= 1 && p.EquippedItem <= std::size(ItemIconSprites)
               ? ItemIconSprites[p.EquippedItem - 1]
               : 0;
  }
  return p.EquippedWeapon >= 1 && p.EquippedWeapon <= std::size(WeaponIconSprites)
             ? WeaponIconSprites[p.EquippedWeapon - 1]
             : 0;
}

void MarkExcludedColours(const LevelEntry& e) {
  memset(ExcludedColours, 0, sizeof ExcludedColours);
  if (e.zone == 13) {
    memset(ExcludedColours + 158, 1, 164 - 158 + 1);
  } else if (e.zone == 14 && e.act == 5) {
    memset(ExcludedColours + 80, 1, 142 - 80 + 1);
  }
}

}  // namespace

bool LevelShowsLoadingScreen(uint8_t levelIndex) {
  if (DemoPlayback) {
    return true;
  }
  return !SilentZone(EntryOf(levelIndex)) && !DebugMode;
}

void SplitZoneName(const char* name, char* first, char* second, size_t size) {
  snprintf(first, size, "%s", name);
  second[0] = '\0';
  size_t length = strlen(first);
  if (length <= kNameLineMax) {
    return;
  }
  size_t cut = 0;
  for (size_t i = kNameLineMax - 1; i >= 1; i--) {
    if (first[i] == ' ') {
      cut = i;
      break;
    }
  }
  if (cut != 0) {
    snprintf(second, size, "%s", first + cut + 1);
    first[cut] = '\0';
  } else {
    // No blank to break at: the second line takes what passes 17 letters.
    snprintf(second, size, "%s", first + kNameLineMax);
    first[kNameLineMax] = '\0';
  }
}

int32_t LoadingHoldMs(int32_t seconds) {
  if (seconds > kHoldSeconds) {
    seconds = kHoldSeconds;
  }
  return (kHoldSeconds - seconds) * 1000;
}

void LoadLevel(uint8_t levelIndex) {
  PlayerBlockRecord& p = PlayerBlock;
  // 1. A clean level state.
  ReuseSlots = 0;
  ResetDialogue();
  ResetLevelState();

  // 2-4. Loading screen or not, and a new level or a reload after a lost
  // life. A demo's first load is always fresh: a checkpoint left from earlier
  // play would make the replay start elsewhere than the recording did. A lost
  // life inside the demo reloads with its checkpoint, as the recording did.
  LevelEntry entry = EntryOf(levelIndex);
  bool demo = (DemoPlayback || DemoRecord) && DemoFreshLoad;
  DemoFreshLoad = 0;
  bool showScreen = LevelShowsLoadingScreen(levelIndex);
  bool newLevel = demo || LastLevelIndex != ProgressRecord.CurrentLevelIndex;
  if (!newLevel) {
    showScreen = false;
    SameLevel = -1;
  } else {
    CheckpointX = CheckpointY = 0;
    ClearPersistentList();
    ProgressRecord.StoryBytes[0] &= static_cast<uint8_t>(~kStoryCheckpointBit);
    for (int32_t& card : p.AccessCards) {
      card = 0;
    }
    CheckpointClock = CheckpointClockRecord{0, 0, 0};
    CheckpointClockSaved = 0;
    SameLevel = 0;
  }
  if (demo) {
    // The palette effects' counters too, so a replay draws where the recording did.
    ResetPaletteCycle();
  }
  LastLevelIndex = ProgressRecord.CurrentLevelIndex;
  ProgressRecord.CurrentLevelIndex = levelIndex;

  // 5. The loading screen.
  LoadingScreen ls;
  if (showScreen) {
    ShowLoadingScreen(levelIndex, entry, &ls);
  }

  // 6-8. The level file, its header flags and the per-type set-up.
  ReadLevelFile(entry);
  CopyLevelFlags();
  InitLevelObjects();

  // 9-12. Background, character, HUD icon, checkpoint.
  BackgroundPaletteToLevel = -1;
  LoadBackground(LevelBackground());
  p.ActiveCharacter = p.ActiveCharacter != 0 ? CHAR_LIRAE : CHAR_ZOVAK;
  HudItemIcon = EquippedIcon();
  if (CheckpointX != 0) {
    CameraX = CheckpointX;
    CameraY = CheckpointY;
    RestorePersistentObjects();
  }

  // 13-16. The level's colours and, for a new level, its colour tables.
  memcpy(LevelBasePalette, InstalledPalette, sizeof LevelBasePalette);
  memcpy(LevelBackgroundPalette, LevelBasePalette, 192 * sizeof(RGB));
  ElevatorStopTile = Cellset == 2 ? 30 : 53;
  MarkExcludedColours(entry);
  bool tables = newLevel && !p.LevelFlagCinematic;
  if (tables) {
    BuildRgbTables();
  }

  // 17. The loading screen holds at least five seconds in all.
  if (showScreen) {
    CloseLoadingScreen(&ls);
  }

  // 18-19. Music, and the background's colours in place.
  if (entry.music != MUSIC_KEEP && !DemoPlayback) {
    PlayMusic(entry.music);
  }
  InstallPaletteRange(LevelBackgroundPalette, 192, 255);
  memcpy(LevelBasePalette, InstalledPalette, sizeof LevelBasePalette);

  // 20-22. The companion, the player colours and the underwater tables.
  if (CompanionActive && p.ActiveCharacter == CHAR_ZOVAK && !p.LevelFlagCinematic &&
      !p.LevelFlagNoCompanion) {
    int32_t slot = CreateObject(0, 0, 255, 0, 0);
    if (slot >= 0) {
      CompanionPaletteSlot = slot;
    }
    InstallPaletteRange(SpriteRecords[kCompanionSprite].palette, 1, 31);
  }
  BuildGamePalette();
  if (tables) {
    BuildUnderwaterTables();
  }

  // 23. Freed slots are handed out again from now on.
  ReuseSlots = -1;
  ResetOpenSlots();
}
