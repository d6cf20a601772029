// Options screen, joystick set-up and censor controls: one frame each, drawn
// over the greyed title by the title menu's loop.
#include "frontend/options.h"

#include <stdio.h>
#include <string.h>

#include <iterator>

#include "frontend/saveslots.h"
#include "frontend/title.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "platform/cdaudio.h"
#include "platform/dpmi.h"
#include "shell/config.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// SFX, BGM and VOC test numbers, shown in hex. 0 plays nothing and n plays id n - 1.
// HiddenCombinations also reads these values when the screen is left.
uint8_t OptionsTestCounters[3] = {0, 0, 0};
// The upper bound for each counter. Stepping below 0 wraps to this value, and stepping above it
// wraps to 0.
const uint8_t OptionsCounterMax[3] = {138, 70, 150};
// Counter triples that HiddenCombinations compares against on exit.
const uint8_t DebugCombination[3] = {18, 4, 2};
const uint8_t HeroColourCombination[3] = {5, 33, 1};

namespace {

// The order must match kOptionRows and the ranges OptionsFrame tests. Rows 0 to 5 repeat left and
// right every frame, rows 6 to 8 map to counters by row - ROW_SFX_TEST, and rows 0 to 3 capture
// keys.
enum OptionsRow : int {
  ROW_JUMP_KEY = 0,
  ROW_ITEM_KEY,
  ROW_EQUIP_KEY,
  ROW_RECENTER_KEY,
  ROW_SOUND_VOLUME,
  ROW_MUSIC_VOLUME,
  ROW_SFX_TEST,
  ROW_BGM_TEST,
  ROW_VOC_TEST,
  ROW_JOYSTICK,
  ROW_CENSOR,
  ROW_EXIT_SAVE,
  ROW_EXIT_NO_SAVE,
};
enum Counter : int { SFX = 0, BGM = 1, VOC = 2 };

struct RowText {
  const char* label;
  int y;
  const char* help;
};
const RowText kOptionRows[13] = {
    {"JUMP KEY:", 16, "PRESS KEY TO USE FOR JUMP"},
    {"ITEM USE KEY:", 24, "PRESS KEY TO USE ITEMS"},
    {"EQUIP MENU KEY:", 32, "PRESS KEY TO USE TO BRING UP EQUIP SCREEN"},
    {"RECENTER KEY:", 40, "PRESS KEY TO USE TO ACTIVATE MAP MODE"},
    {"SOUND VOLUME", 56, "PRESS LEFT OR RIGHT TO CHANGE VOLUME"},
    {"MUSIC VOLUME", 64, "PRESS LEFT OR RIGHT TO CHANGE VOLUME"},
    {"SFX TEST", 80, "LEFT OR RIGHT TO CHANGE, ENTER TO PLAY"},
    {"BGM TEST", 88, "LEFT OR RIGHT TO CHANGE, ENTER TO PLAY"},
    {"VOC TEST", 96, "LEFT OR RIGHT TO CHANGE, ENTER TO PLAY"},
    {"JOYSTICK CONFIG...", 112, "PRESS ENTER TO CONFIGURE JOYSTICK"},
    {"CENSOR OPTIONS", 128, "PRESS ENTER TO ADJUST CENSOR OPTIONS"},
    {"EXIT AND SAVE", 144, "PRESS ENTER TO SAVE AND RETURN TO TITLE"},
    {"EXIT AND NO SAVE", 152, "PRESS ENTER TO RETURN TO TITLE"},
};
// Rows 1 to 4 are the action numbers AssignJoystickButton takes, in its order: jump, item, equip,
// recenter.
const RowText kJoystickRows[6] = {
    {"JOYSTICK TYPE:", 48, "PRESS LEFT OR RIGHT TO SELECT TYPE"},
    {"JUMP BUTTON:", 72, "PRESS JOYSTICK BUTTON TO ASSIGN JUMP"},
    {"ITEM USE BUTTON:", 80, "PRESS JOYSTICK BUTTON TO ASSIGN ITEM USE"},
    {"EQUIP MENU BUTTON:", 88, "PRESS JOYSTICK BUTTON TO ASSIGN MENU"},
    {"RECENTER BUTTON:", 96, "PRESS JOYSTICK BUTTON TO ASSIGN MAP MODE"},
    {"EXIT", 112, "PRESS ENTER TO RETURN TO OPTIONS SCREEN"},
};
const RowText kCensorRows[4] = {
    {"LANGUAGE CENSOR: ", 32, ""},
    {"VIOLENCE/SITUATION CENSOR: ", 40, ""},
    {"ENTER PASSWORD", 56, ""},
    {"RETURN TO OPTIONS", 80, ""},
};
// Drawn six lines deep from y 96 while the censor screen is on row 0; kContentHelp is shown the
// same way for row 1.
const char* const kLanguageHelp[6] = {
    "[LANGAUGE CENSOR V0.5[ - CAUSES THE",    "DIALOG ENGINE TO AUTOMATICALLY MODIFY",
    "WORDS THAT MAY BE CONSIDERED OFFENSIVE", "BY CHECKING AHEAD IN THE TEXT STREAM",
    "AND USING ALTERNATE CHARACTERS",         "DISPLAYING A LESS OFFENSIVE SYNONYM",
};
const char* const kContentHelp[6] = {
    "[VIOLENCE/SITUATION CENSOR V0.1[ - SOME",  "CINEMATIC SCENES CONTAIN CONTENT AND/OR",
    "IMAGERY UNSUITABLE FOR YOUNGER OR",        "SENSITIVE VIEWERS.  THIS WILL CAUSE",
    "SCENES TO DROP PARTS OR, IN SOME EXTREME", "CASES THE SCENE WILL BE TOTALLY REMOVED",
};
// These put nothing into the key buffer, so key capture looks for them first.
const int kModifierKeys[12] = {SCAN_RCONTROL, SCAN_LCONTROL, SCAN_ALT,     SCAN_ALTGR,
                               SCAN_RSHIFT,   SCAN_LSHIFT,   SCAN_LWIN,    SCAN_RWIN,
                               SCAN_MENU,     SCAN_CAPSLOCK, SCAN_NUMLOCK, SCAN_SCRLOCK};

// Reports a held key, not a new press, so callers pair it with TitleEnterLatch to act once per
// press.
bool ConfirmDown() {
  return IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump);
}

// Scancode 1 names KeyNames[0]. Zero, negative or too-large codes give an empty name.
const char* KeyName(int scancode) {
  // Key codes come from config.cfg: one that names no key shows nothing.
  if (scancode < 1 || scancode > static_cast<int>(std::size(KeyNames))) {
    return "";
  }
  return KeyNames[scancode - 1];
}

// Any row other than 0 to 2 yields KeyRecenter, so callers must pass only rows 0 to 3.
int* ActionKey(int row) {
  switch (row) {
    case ROW_JUMP_KEY:
      return &KeyJump;
    case ROW_ITEM_KEY:
      return &KeyItemUse;
    case ROW_EQUIP_KEY:
      return &KeyEquip;
    default:
      return &KeyRecenter;
  }
}

void ApplyVolumes() {
  set_volume(SoundVolume, MusicVolume);
  if (CdAudioMode) {
    CdSetVolume(MusicVolume);
  }
}

// Wraps at both ends. For example, SFX at 0 minus 1 becomes 138, and BGM at 70 plus 1 becomes 0.
void StepCounter(int which, int delta) {
  int max = OptionsCounterMax[which];
  int v = OptionsTestCounters[which] + delta;
  if (v < 0) {
    v = max;
  } else if (v > max) {
    v = 0;
  }
  OptionsTestCounters[which] = static_cast<uint8_t>(v);
}

bool CountersHold(const uint8_t* triple) {
  return OptionsTestCounters[0] == triple[0] && OptionsTestCounters[1] == triple[1] &&
         OptionsTestCounters[2] == triple[2];
}

// On leaving through row 11 or 12; true when one applied.
bool HiddenCombinations() {
  // The debug combination is tried first and only while debug is off. It plays its sound at
  // frequency 900, then sets the frequency back to 1000 for later sounds.
  if (CountersHold(DebugCombination) && !DebugMode) {
    SfxFrequency = 900;
    PlaySound(81);
    SfxFrequency = 1000;
    DebugMode = -1;
    StartCreditsTicker(DebugTickerText);
    TitleMenuItemCount = 4;
    return true;
  }
  // For eight of sprite 0's palette entries, red and blue become their average and green becomes
  // 0. For example, r 40, b 20 and g 30 become 30, 30 and 0. A second application changes nothing
  // more.
  if (CountersHold(HeroColourCombination)) {
    PlaySound(82);
    static const int kEntries[] = {41, 43, 44, 47, 48, 49, 50, 53};
    RGB* pal = SpriteRecords[0].palette;
    for (int e : kEntries) {
      int rb = (pal[e].r + pal[e].b) / 2;
      pal[e].r = static_cast<unsigned char>(rb);
      pal[e].b = static_cast<unsigned char>(rb);
      pal[e].g = 0;
    }
    InstallPaletteRange(pal, 32, 63);
    return true;
  }
  return false;
}

// The player leaves believing the settings kept: a failure is said over this
// screen until a key, then the title follows as after a save.
void TellIfNotSaved(ConfigSaveResult result) {
  // CONFIG_SAVED says nothing; each failure gets its own message.
  switch (result) {
    case CONFIG_SAVED:
      break;
    case CONFIG_NOT_FOUND:
      ReportNotSaved("SETTINGS NOT SAVED!", "CONFIG.CFG WAS NOT FOUND", "PLEASE RUN SETUP!");
      break;
    case CONFIG_NOT_READ_BACK:
      ReportNotSaved("SETTINGS NOT SAVED!", "CONFIG.CFG COULD NOT BE READ", "PLEASE RUN SETUP!");
      break;
    case CONFIG_NOT_WRITTEN:
      ReportNotSaved("SETTINGS NOT SAVED!", "CONFIG.CFG COULD NOT BE WRITTEN",
                     "DISK WRITE-PROTECTED OR FULL?");
      break;
  }
}

// The row whose index equals row is drawn with the highlight flag set.
void DrawRows(const RowText* rows, int count, int row) {
  for (int i = 0; i < count; i++) {
    DrawSpriteText(16, rows[i].y, rows[i].label, i == row);
  }
}

}  // namespace

void OptionsFrame() {
  TitleVisitState& v = TitleVisit;
  char text[64];
  if (DebugMode) {
    // Shows free memory in bytes and the low 12 bits of MidiPos in hex.
    snprintf(text, sizeof text, "%ld  %03X", FreeMemoryKb() * 1024, MidiPos.load() & 0xFFF);
    DrawSpriteText(1, 0, text, 0);
  }
  DrawRows(kOptionRows, 13, v.row);
  for (int r = ROW_JUMP_KEY; r <= ROW_RECENTER_KEY; r++) {
    DrawSpriteText(144, kOptionRows[r].y, KeyName(*ActionKey(r)), v.row == r);
  }
  if (v.row >= 0 && v.row < 13) {
    DrawSpriteText(0, 192, kOptionRows[v.row].help, 1);
  }
  for (int r = ROW_SOUND_VOLUME; r <= ROW_MUSIC_VOLUME; r++) {
    // A volume from 0 to 255 is halved into a 0 to 127 offset along the 128-pixel line. For
    // example, 255 puts the 4-pixel handle at x 271 to 274.
    int vol = (r == ROW_SOUND_VOLUME ? SoundVolume : MusicVolume) / 2;
    int colour = v.row == r ? 67 : 64;
    int y = r == ROW_SOUND_VOLUME ? 61 : 68;
    hline(buffer, 144, y, 272, colour);
    rectfill(buffer, 144 + vol, y - 3, 147 + vol, y + 3, colour);
  }
  for (int c = SFX; c <= VOC; c++) {
    snprintf(text, sizeof text, "*%02X*", OptionsTestCounters[c]);
    DrawSpriteText(144, kOptionRows[ROW_SFX_TEST + c].y, text, v.row == ROW_SFX_TEST + c);
  }
  if (v.row == ROW_BGM_TEST) {
    DrawSpriteText(184, 88, "(HOLD RCK/LOW HP)", IsKeyDown(KeyRecenter) ? 1 : 0);
    int n = OptionsTestCounters[BGM];
    // The BGM maximum is 70, so every nonzero counter value has a title slot.
    if (n >= 1 && n <= 70) {
      snprintf(text, sizeof text, "TITLE:  %s", MusicTitles[n - 1] != nullptr ? MusicTitles[n - 1] : "");
      DrawSpriteText(0, 168, text, 0);
      if (!CdAudioMode) {
        const char* origin = MusicOrigins[n - 1];
        snprintf(text, sizeof text, "ORIGIN: %s", origin != nullptr && origin[0] ? origin : "ORIGINAL");
        DrawSpriteText(0, 176, text, 0);
        // Credit indexes are 1-based; 0 means the track has no credit line.
        int k = MusicCreditIndex[n - 1];
        if (k != 0 && k <= static_cast<int>(std::size(MusicCredits)) && MusicCredits[k - 1] != nullptr) {
          DrawSpriteText(0, 184, MusicCredits[k - 1], 0);
        }
      } else {
        DrawSpriteText(0, 176, "CD AUDIO IN USE -- SOURCE INDETERMINATE", 0);
        DrawSpriteText(0, 184, "TRACKS PLAYED BY THE CD AUDIO DRIVER", 0);
      }
    }
  }

  // Left and right: volumes move every frame while held, the rest once per press.
  bool leftPress = PressedOnce(IsKeyDown(SCAN_LEFT), &v.leftLatch);
  bool rightPress = PressedOnce(IsKeyDown(SCAN_RIGHT), &v.rightLatch);
  // On rows 0 to 5, holding left or right acts on every frame: a volume moves 1 per frame, and
  // ApplyVolumes runs on any row.
  bool everyFrame = v.row >= 0 && v.row <= 5;
  if (everyFrame ? IsKeyDown(SCAN_LEFT) != 0 : leftPress) {
    if (v.row == ROW_SOUND_VOLUME && SoundVolume > 0) {
      SoundVolume--;
    }
    if (v.row == ROW_MUSIC_VOLUME && MusicVolume > 0) {
      MusicVolume--;
    }
    ApplyVolumes();
    if (v.row >= ROW_SFX_TEST && v.row <= ROW_VOC_TEST) {
      StepCounter(v.row - ROW_SFX_TEST, -1);
    }
  }
  if (everyFrame ? IsKeyDown(SCAN_RIGHT) != 0 : rightPress) {
    if (v.row == ROW_SOUND_VOLUME && SoundVolume < 255) {
      SoundVolume++;
    }
    if (v.row == ROW_MUSIC_VOLUME && MusicVolume < 255) {
      MusicVolume++;
    }
    ApplyVolumes();
    if (v.row >= ROW_SFX_TEST && v.row <= ROW_VOC_TEST) {
      StepCounter(v.row - ROW_SFX_TEST, 1);
    }
  }
  if (PressedOnce(IsKeyDown(SCAN_PGUP), &v.pgUpLatch)) {
    if (v.row == ROW_SOUND_VOLUME || v.row == ROW_MUSIC_VOLUME) {
      uint8_t& vol = v.row == ROW_SOUND_VOLUME ? SoundVolume : MusicVolume;
      // Steps 16 down, stopping at 0. On the SFX and BGM rows the counter instead wraps to its
      // maximum when it would drop below 0.
      vol = static_cast<uint8_t>(vol <= 15 ? 0 : vol - 16);
      ApplyVolumes();
    } else if (v.row == ROW_SFX_TEST || v.row == ROW_BGM_TEST) {
      int c = v.row - ROW_SFX_TEST;
      int n = OptionsTestCounters[c] - 16;
      OptionsTestCounters[c] = static_cast<uint8_t>(n < 0 ? OptionsCounterMax[c] : n);
    }
  }
  if (PressedOnce(IsKeyDown(SCAN_PGDN), &v.pgDnLatch)) {
    if (v.row == ROW_SOUND_VOLUME || v.row == ROW_MUSIC_VOLUME) {
      uint8_t& vol = v.row == ROW_SOUND_VOLUME ? SoundVolume : MusicVolume;
      // Steps 16 up, stopping at 255. For example, 240 becomes 255 and 238 becomes 254. A counter
      // above its maximum wraps to 0.
      vol = static_cast<uint8_t>(vol > 238 ? 255 : vol + 16);
      ApplyVolumes();
    } else if (v.row == ROW_SFX_TEST || v.row == ROW_BGM_TEST) {
      int c = v.row - ROW_SFX_TEST;
      int n = OptionsTestCounters[c] + 16;
      OptionsTestCounters[c] = static_cast<uint8_t>(n > OptionsCounterMax[c] ? 0 : n);
    }
  }
  if (PressedOnce(IsKeyDown(SCAN_UP), &v.upLatch)) {
    // Moving up from row 0 wraps to row 12. Arriving on a key row, from row 4 or by wrapping down
    // to 0, flushes the key buffer so an old keystroke is not captured as a binding.
    v.row = v.row == 0 ? ROW_EXIT_NO_SAVE : v.row - 1;
    if (v.row == ROW_RECENTER_KEY) {
      FlushKeyboard();
    }
  }
  if (PressedOnce(IsKeyDown(SCAN_DOWN), &v.downLatch)) {
    if (v.row >= ROW_EXIT_NO_SAVE) {
      v.row = 0;
      FlushKeyboard();
    } else {
      v.row++;
    }
  }

  if (ConfirmDown()) {
    // The latch makes one press act once, and it clears only after Enter and jump are both
    // released.
    if (!TitleEnterLatch) {
      TitleEnterLatch = -1;
      int n = 0;
      switch (v.row) {
        case ROW_SFX_TEST:
          n = OptionsTestCounters[SFX];
          if (n != 0) {
            PlaySound(static_cast<uint8_t>(n - 1));
          }
          break;
        case ROW_BGM_TEST:
          n = OptionsTestCounters[BGM];
          if (n != 0) {
            PlayMusic(static_cast<uint8_t>(n - 1));
          }
          // Through the pause so that no note is left sounding.
          if (IsKeyDown(KeyRecenter)) {
            SetLowHealthMusic(-1);
          }
          break;
        case ROW_VOC_TEST:
          n = OptionsTestCounters[VOC];
          if (n != 0) {
            uint8_t id = static_cast<uint8_t>(n - 1);
            // A voice is loaded on first test, and TestVoiceLoaded records that the test loaded
            // it.
            if (!Voices[id].loaded) {
              LoadVoice(id);
              TestVoiceLoaded[id] = 1;
            }
            StopVoice(id);
            PlayVoice(id);
          }
          break;
        case ROW_JOYSTICK:
          PlaySound(89);
          memset(JoystickMessage, 0, sizeof JoystickMessage);
          v.subScreen = SUB_JOYSTICK;
          v.row = 0;
          break;
        case ROW_CENSOR:
          PlaySound(89);
          v.subScreen = SUB_CENSOR;
          v.row = 0;
          break;
        case ROW_EXIT_SAVE:
        case ROW_EXIT_NO_SAVE:
          // Only EXIT AND SAVE writes the config, but both exits check the hidden combinations.
          // Those play their own sound, so sound 89 plays only when neither combination applied.
          if (v.row == ROW_EXIT_SAVE) {
            TellIfNotSaved(SaveConfig());
          }
          if (!HiddenCombinations()) {
            PlaySound(89);
          }
          v.row = 0;
          v.subScreen = SUB_TITLE;
          PlayMusic(22);
          break;
        default:
          break;
      }
    }
  } else {
    TitleEnterLatch = 0;
  }

  // Key rows take the next key: modifiers from the keyboard state, the rest
  // from the key buffer.
  if (v.subScreen == SUB_OPTIONS && v.row >= ROW_JUMP_KEY && v.row <= ROW_RECENTER_KEY && !TitleEnterLatch &&
      !IsKeyDown(SCAN_UP) && !IsKeyDown(SCAN_DOWN) && !IsKeyDown(SCAN_LEFT) && !IsKeyDown(SCAN_RIGHT)) {
    // Capture waits while the confirm latch is set or an arrow is held, so navigating or
    // confirming never assigns a key.
    int found = 0;
    for (int k : kModifierKeys) {
      if (KeyboardState(k)) {
        found = k;
        break;
      }
    }
    int character = 0;
    if (found == 0 && ReadBufferedKey(&found, &character)) {
      // Arrows move the selection; a key with no scancode has no name.
      if (found == SCAN_UP || found == SCAN_DOWN || found == SCAN_LEFT || found == SCAN_RIGHT) {
        found = 0;
      }
    }
    if (found != 0) {
      PlaySound(89);
      *ActionKey(v.row) = found;
    }
  }
}

// JoystickMessage may fill all its bytes, so it is copied into a buffer one byte longer and
// terminated before drawing.
void JoystickFrame() {
  TitleVisitState& v = TitleVisit;
  DrawSpriteText(80, 1, "* JOYSTICK CONFIGURATION *", 0);
  char message[sizeof JoystickMessage + 1];
  memcpy(message, JoystickMessage, sizeof JoystickMessage);
  message[sizeof JoystickMessage] = '\0';
  DrawSpriteText(0, 184, message, 1);
  DrawRows(kJoystickRows, 6, v.row);
  // A mode outside 0 to 2 shows type 0's name instead of reading past JoystickTypeNames.
  int mode = JoystickMode >= 0 && JoystickMode <= 2 ? JoystickMode : 0;
  DrawSpriteText(136, 48, JoystickTypeNames[mode], v.row == 0);
  if (v.row >= 0 && v.row < 6) {
    DrawSpriteText(0, 192, kJoystickRows[v.row].help, 1);
  }
  if (JoystickMode != 0) {
    const int buttons[4] = {ButtonJump, ButtonItemUse, ButtonEquip, ButtonRecenter};
    for (int i = 0; i < 4; i++) {
      if (buttons[i] != 0) {
        char digit[8];
        snprintf(digit, sizeof digit, "%d", JoyButtonNumber(buttons[i]));
        DrawSpriteText(168, 72 + 8 * i, digit, v.row == i + 1);
      }
    }
  }
  if (PressedOnce(IsKeyDown(SCAN_UP), &v.upLatch)) {
    // In mode 0 only rows 0 and 5 are reachable, so up and down just swap between them.
    v.row = v.row == 0 ? 5 : (JoystickMode == 0 ? 0 : v.row - 1);
  }
  if (PressedOnce(IsKeyDown(SCAN_DOWN), &v.downLatch)) {
    v.row = v.row == 5 ? 0 : (JoystickMode == 0 ? 5 : v.row + 1);
  }
  if (ConfirmDown()) {
    // Returns at once, so this frame reads no left, right or button input.
    if (!TitleEnterLatch && v.row == 5) {
      PlaySound(89);
      v.subScreen = SUB_OPTIONS;
      v.row = 4;
      return;
    }
  } else {
    TitleEnterLatch = 0;
  }
  bool left = PressedOnce(IsKeyDown(SCAN_LEFT), &v.leftLatch);
  bool right = PressedOnce(IsKeyDown(SCAN_RIGHT), &v.rightLatch);
  if (left || right) {
    PlaySound(24);
    if (v.row == 0) {
      if (left) {
        // The mode cycles through 0 to 2 in both directions, and each change resets the buttons.
        JoystickMode = JoystickMode <= 0 ? 2 : JoystickMode - 1;
      }
      if (right) {
        JoystickMode = JoystickMode >= 2 ? 0 : JoystickMode + 1;
      }
      ResetJoystickButtons();
    }
  }
  // Bits 0x10 to 0x80 are buttons 1 to 4. Row 0 shows the pressed buttons as digits. Rows 1 to 4
  // bind any pressed button to that row's action, checked again every frame.
  if (v.row == 0 && JoystickPresent) {
    for (int b = 0; b < 4; b++) {
      if (JoystickBits & (0x10 << b)) {
        char digit[8];
        snprintf(digit, sizeof digit, "%d", b + 1);
        DrawSpriteText(1 + 8 * b, 170, digit, 1);
      }
    }
  } else if (v.row >= 1 && v.row <= 4) {
    for (int b = 0; b < 4; b++) {
      if (JoystickBits & (0x10 << b)) {
        AssignJoystickButton(v.row, b + 1);
      }
    }
  }
}

void CensorFrame() {
  TitleVisitState& v = TitleVisit;
  DrawSpriteText(80, 0, "* CONTENT CENSOR CONTROL *", 0);
  DrawRows(kCensorRows, 4, v.row);
  DrawSpriteText(232, 32, LanguageCensor ? "ON" : "OFF", v.row == 0);
  DrawSpriteText(232, 40, ContentCensor ? "ON" : "OFF", v.row == 1);
  if (PressedOnce(IsKeyDown(SCAN_UP), &v.upLatch)) {
    v.row = v.row == 0 ? 3 : v.row - 1;
  }
  if (PressedOnce(IsKeyDown(SCAN_DOWN), &v.downLatch)) {
    v.row = v.row >= 3 ? 0 : v.row + 1;
  }
  if (ConfirmDown()) {
    if (!TitleEnterLatch) {
      TitleEnterLatch = -1;
      switch (v.row) {
        case 0:
          // Each press flips the flag between 0 and 1.
          LanguageCensor = LanguageCensor == 0 ? 1 : 0;
          PlaySound(22);
          break;
        case 1:
          ContentCensor = ContentCensor == 0 ? 1 : 0;
          PlaySound(22);
          break;
        case 3:
          PlaySound(89);
          v.subScreen = SUB_OPTIONS;
          v.row = 4;
          break;
        default:
          break;
      }
    }
  } else {
    TitleEnterLatch = 0;
  }
  // Checked after input because leaving through row 3 this frame has already changed subScreen.
  if (v.subScreen == SUB_CENSOR && (v.row == 0 || v.row == 1)) {
    const char* const* help = v.row == 0 ? kLanguageHelp : kContentHelp;
    for (int k = 0; k < 6; k++) {
      DrawSpriteText(0, 96 + 8 * k, help[k], 0);
    }
  }
}

// Mode 1 assigns two buttons and clears equip and recenter. Mode 2 assigns all four. Mode 0 leaves
// the button values as they were.
void ResetJoystickButtons() {
  memset(JoystickMessage, 0, sizeof JoystickMessage);
  InitJoystick();
  if (JoystickMode == 1) {
    ButtonJump = 0x10;
    ButtonItemUse = 0x20;
    ButtonRecenter = 0;
    ButtonEquip = 0;
  } else if (JoystickMode == 2) {
    ButtonJump = 0x40;
    ButtonItemUse = 0x10;
    ButtonEquip = 0x80;
    ButtonRecenter = 0x20;
  }
}

// Turns a button mask into its number, so 0x40 gives 3. Any other value is returned unchanged.
int JoyButtonNumber(int mask) {
  switch (mask) {
    case 0x10:
      return 1;
    case 0x20:
      return 2;
    case 0x40:
      return 3;
    case 0x80:
      return 4;
    default:
      return mask;
  }
}

// A button serves only one action: it is taken from any action that already holds it. For example,
// action 2 with button 3 gives mask 0x40; if ButtonJump was 0x40 it becomes 0, and ButtonItemUse
// becomes 0x40.
void AssignJoystickButton(int action, int button) {
  if (action < 1 || action > 4 || button < 1 || button > 4) {
    return;
  }
  int mask = 0x10 << (button - 1);
  int* vars[4] = {&ButtonJump, &ButtonItemUse, &ButtonEquip, &ButtonRecenter};
  for (int* var : vars) {
    if (*var == mask) {
      *var = 0;
    }
  }
  *vars[action - 1] = mask;
}

// Any value other than SUB_OPTIONS and SUB_JOYSTICK, not only SUB_CENSOR, runs CensorFrame.
void SubScreenFrame(int subScreen) {
  switch (subScreen) {
    case SUB_OPTIONS:
      OptionsFrame();
      break;
    case SUB_JOYSTICK:
      JoystickFrame();
      break;
    default:
      CensorFrame();
      break;
  }
}
