// Save-slot screen: five slots and the COPY, RENAME, ERASE and EXIT commands.
// The selection shows by recolouring palette entries of the "savescrn" picture.
#include "frontend/saveslots.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "level/progress.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Set to 1 by StartNewGame only when the typed name equals SpecialName, and put back to 0 at the
// start of every other new game.
int32_t SpecialNameMode = 0;
// Eight letters and the terminator; StartNewGame compares all nine bytes, so only that exact name
// matches, and a longer name or one with that name as its start does not.
const char SpecialName[9] = "NIGHTOWL";
// Stays -1 until StartNewGame prepares a slot, then 0..4 until WriteSaveSlotsFile sees that slot's
// first level save and sets it back to -1.
int PendingNewGameSlot = -1;
// Filled from the pending slot only when a different slot becomes pending, so a second new game in
// the same slot keeps the bytes the file held before the first one.
uint8_t PendingSlotBytes[1024];

namespace {

// A slot's name takes ten bytes with no terminator when all ten are used, so every local name
// buffer here is one byte longer.
constexpr int kNameLength = 10;
// Palette entries 198..201 colour the four commands and 203..207 the five slots; plain and lit
// differ only in the second component (29 against 63).
const RGB kPlainColour = {23, 29, 43, 0};
const RGB kLitColour = {23, 63, 43, 0};
// S.row is indexed by Column, so each column keeps its own row while the cursor crosses between
// them.
enum Column : int { COLUMN_COMMANDS = 0, COLUMN_SLOTS = 1 };
enum Command : int { CMD_COPY = 0, CMD_RENAME = 1, CMD_ERASE = 2, CMD_EXIT = 3 };
// The mode decides what a confirm on a slot does in ConfirmSlot; in MODE_YES_NO the cursor is
// frozen until the question is answered.
enum Mode : int {
  MODE_CHOOSE = 0,
  MODE_COPY_SOURCE = 1,
  MODE_COPY_TARGET = 2,
  MODE_ERASE = 3,
  MODE_YES_NO = 4,
  MODE_RENAME = 5,
};

// Zeroed by SaveSlotScreen on every entry, so nothing carries over between visits to the screen.
struct SaveScreenState {
  int column;
  int row[2];
  int aux;  // copy source, or 0 YES / 1 NO
  // Non-zero while a name is being typed; the main loop then hands key input to NameEntryFrame
  // instead of moving the cursor.
  int nameEntry;
  char name[kNameLength + 1];
  // Latches for PressedOnce, so a held key acts once per press.
  int upLatch, downLatch, confirmLatch, backLatch;
  int blink;
};
SaveScreenState S;

// The mode lives in sprite 192's frame field, so the sprite drawn each frame at (84, 12) follows
// the mode without further bookkeeping.
int& Mode() {
  return SpriteRecords[192].frame;
}

// Clears the whole current column, then lights its base entry plus the row; for example, slot row
// 2 lights 203 + 2 = 205 and command row 1 lights 199.
void Light() {
  ResetSaveMenuColours(S.column);
  InstallColour((S.column == COLUMN_COMMANDS ? 198 : 203) + S.row[S.column], kLitColour);
}

void ToSlots() {
  S.column = COLUMN_SLOTS;
  Light();
}

// Sound 50 and the reset play only when a mode was active; callers that finish an action set
// MODE_CHOOSE first so that they get only sound 24.
void BackToCommands() {
  PlaySound(24);
  if (Mode() != MODE_CHOOSE) {
    PlaySound(50);
    Mode() = MODE_CHOOSE;
  }
  S.aux = 0;
  S.column = COLUMN_COMMANDS;
  Light();
}

// The c != 0 test is needed because strchr finds the terminator for 0 and would let a zero
// character through.
bool AllowedInName(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != 0 && strchr("'()*+,-./:;=!@? ", c) != nullptr);
}

// At most ten characters are taken from start; S.nameEntry = -1 sends the following frames to
// NameEntryFrame, and the keyboard is flushed so keys already buffered are not typed into the
// name.
void BeginNameEntry(const char* start) {
  memset(S.name, 0, sizeof S.name);
  for (int i = 0; i < kNameLength && start[i] != '\0'; i++) {
    S.name[i] = start[i];
  }
  S.nameEntry = -1;
  S.blink = 0;
  FlushKeyboard();
}

// Zero-fills the ten name bytes first, so a shorter new name leaves no tail of the old one; a
// ten-letter name is stored without a terminator.
void StoreName(uint8_t* slot) {
  memset(slot, 0, kNameLength);
  memcpy(slot, S.name, strlen(S.name));
}

bool ConfirmDown() {
  return IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump);
}

void DrawSlots() {
  for (int i = 0; i < 5; i++) {
    if (!SlotUsed(i)) {
      continue;
    }
    // Names from the file fill all ten bytes: draw a terminated copy.
    char name[kNameLength + 1];
    memcpy(name, SaveSlots[i], kNameLength);
    name[kNameLength] = '\0';
    DrawSpriteText(130, 32 * i + 33, name, 0);
    char date[24];
    // Each date byte is stored offset by StartNewGame and shifted back here; for example, the
    // bytes 2, 13 and 15 print as 03/14/1995.
    snprintf(date, sizeof date, "%02d/%02d/%d", SaveSlots[i][SLOT_DATE] + 1, SaveSlots[i][SLOT_DATE + 1] + 1,
             SaveSlots[i][SLOT_DATE + 2] + 1980);
    DrawSpriteText(225, 32 * i + 33, date, 0);
  }
}

void NameEntryFrame() {
  int slot = S.row[COLUMN_SLOTS];
  DrawSpriteText(130, 32 * slot + 33, S.name, 1);
  // The counter wraps from 50 to 0, so it runs through 51 values and the cursor below shows on 24
  // of them, 1..24.
  S.blink = S.blink >= 50 ? 0 : S.blink + 1;
  int len = static_cast<int>(strlen(S.name));
  if (S.blink >= 1 && S.blink <= 24) {
    // The two-line cursor sits under the next free cell, 8 pixels per character; for example, with
    // 3 letters it spans x 154..162.
    hline(buffer, 130 + 8 * len, 32 * slot + 38, 138 + 8 * len, 67);
    hline(buffer, 130 + 8 * len, 32 * slot + 39, 138 + 8 * len, 66);
  }
  // A backspace uses up the frame, so no buffered key is read in the same frame; on an empty name
  // it does nothing.
  if (PressedOnce(IsKeyDown(SCAN_BACKSPACE), &S.backLatch)) {
    if (len > 0) {
      S.name[len - 1] = '\0';
    }
    return;
  }
  int scancode = 0;
  int c = 0;
  if (ReadBufferedKey(&scancode, &c)) {
    // Upper-casing lets lower-case letters pass AllowedInName; any key that is not allowed, and
    // every key once the name has ten letters, is dropped.
    c = toupper(c);
    if (AllowedInName(c) && len < kNameLength) {
      S.name[len] = static_cast<char>(c);
      S.name[len + 1] = '\0';
    }
  }
}

void StartNewGame(int slot) {
  uint8_t* bytes = SaveSlots[slot];
  // The slot's bytes as the file holds them stay what this screen writes
  // until the first level save.
  if (PendingNewGameSlot != slot) {
    // Only the first preparation of a slot records the file's bytes; WriteSaveSlotsFile writes
    // them back in place of this slot until the game saves.
    memcpy(PendingSlotBytes, bytes, sizeof PendingSlotBytes);
  }
  PendingNewGameSlot = slot;
  // Cleared first: a slot that only looks empty may still hold old flags.
  memset(bytes, 0, SLOT_SIZE);
  // SLOT_IN_USE stays zero after the memset, so SlotUsed reports the slot as empty until a level
  // save sets that byte.
  StoreName(bytes);
  int month = 1;
  int day = 1;
  int year = 1980;
  WallClockDate(&month, &day, &year);
  // The month and day are stored minus one and the year minus 1980; for example, 3/14/1995 becomes
  // 2, 13 and 15, the bytes DrawSlots turns back into a date.
  bytes[SLOT_DATE] = static_cast<uint8_t>(month - 1);
  bytes[SLOT_DATE + 1] = static_cast<uint8_t>(day - 1);
  bytes[SLOT_DATE + 2] = static_cast<uint8_t>(year - 1980);
  StopMusic();
  PlayVoice(3);
  RestMs(3750);
  FadeOutClear();
  // Because this is not 11, SaveSlotScreen leaves after a new game without writing the file or
  // fading again, since the fade happens a few lines up.
  OS_command = 12;
  SpecialNameMode = 0;
  if (memcmp(S.name, SpecialName, sizeof SpecialName) == 0) {
    SpecialNameMode = 1;
    PlaySound(0);
  }
  // The progress flags are cleared here so a new game starts with none of the state of a game
  // continued or played earlier.
  memset(ProgressRecord.EventFlags, 0, sizeof ProgressRecord.EventFlags);
  memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
  memset(ProgressRecord.StoryBytes, 0, sizeof ProgressRecord.StoryBytes);
  CompanionActive = 0;
  TeleportersLinked = 0;
}

// The confirm on a slot; true when the screen leaves.
bool ConfirmSlot() {
  // The slot under the cursor; used is read before any action, so a copy or erase in this same
  // call does not change it.
  int slot = S.row[COLUMN_SLOTS];
  bool used = SlotUsed(slot);
  switch (Mode()) {
    case MODE_CHOOSE:
      SaveSlotIndex = static_cast<uint8_t>(slot);
      // A confirm during name entry in MODE_CHOOSE finishes the new name; an empty name is refused
      // with sound 50 and typing goes on.
      if (S.nameEntry) {
        if (S.name[0] == '\0') {
          // An empty name would make the slot look empty.
          PlaySound(50);
          return false;
        }
        S.nameEntry = 0;
        StartNewGame(slot);
        return true;
      }
      if (used) {
        // SlotLoaded is set to -1 before the read and put back to 0 only when ReadSaveSlot fails.
        SlotLoaded = -1;
        if (!ReadSaveSlot()) {
          // Contents that name no level or character: nothing to continue.
          SlotLoaded = 0;
          PlaySound(50);
          return false;
        }
        OS_command = 11;
        return true;
      }
      {
        char start[24];
        // For example, slot index 1 offers "PLAYER 2"; the confirm that began typing returns false
        // and the screen stays.
        snprintf(start, sizeof start, "PLAYER %d", slot + 1);
        BeginNameEntry(start);
      }
      return false;
    case MODE_COPY_SOURCE:
      if (used) {
        // The source is kept in aux; the main loop lights entry 203 + aux each frame, so the
        // source stays lit while the cursor picks a target.
        S.aux = slot;
        Mode() = MODE_COPY_TARGET;
        PlaySound(31);
      } else {
        PlaySound(50);
        BackToCommands();
      }
      return false;
    case MODE_COPY_TARGET:
      if (slot == S.aux) {
        PlaySound(50);
      } else {
        PlaySound(47);
        // The target is overwritten with no question asked, even when it is in use; only copying a
        // slot onto itself is refused.
        memcpy(SaveSlots[slot], SaveSlots[S.aux], SLOT_SIZE);
        Mode() = MODE_CHOOSE;
        BackToCommands();
      }
      return false;
    case MODE_ERASE:
      if (used) {
        // aux is already 1 (NO) from the ERASE command, so a confirm given at once keeps the slot.
        Mode() = MODE_YES_NO;
      } else {
        PlaySound(50);
        BackToCommands();
      }
      return false;
    case MODE_YES_NO:
      // Only YES (aux 0) clears the slot; either answer then returns to the commands, and
      // BackToCommands resets aux to 0.
      if (S.aux == 0) {
        memset(SaveSlots[slot], 0, SLOT_SIZE);
        PlaySound(40);
        Mode() = MODE_CHOOSE;
      }
      BackToCommands();
      return false;
    case MODE_RENAME:
      if (!used) {
        PlaySound(50);
        BackToCommands();
        return false;
      }
      // The first confirm on a used slot loads its stored name into the editor; the next confirm
      // stores the edited name, unless it is empty.
      if (!S.nameEntry) {
        char name[kNameLength + 1];
        memcpy(name, SaveSlots[slot], kNameLength);
        name[kNameLength] = '\0';
        BeginNameEntry(name);
        return false;
      }
      if (S.name[0] == '\0') {
        PlaySound(50);
        return false;
      }
      StoreName(SaveSlots[slot]);
      S.nameEntry = 0;
      Mode() = MODE_CHOOSE;
      BackToCommands();
      return false;
    default:
      return false;
  }
}

}  // namespace

bool SlotUsed(int slot) {
  // Indices outside 0..4 count as unused, so callers need no range check of their own.
  return slot >= 0 && slot < 5 && SaveSlots[slot][0] != 0 && SaveSlots[slot][SLOT_IN_USE] != 0;
}

void ResetSaveMenuColours(int column) {
  // Any column other than 0 or 1 leaves the palette unchanged.
  int first = column == COLUMN_COMMANDS ? 198 : (column == COLUMN_SLOTS ? 203 : -1);
  if (first < 0) {
    return;
  }
  int last = column == COLUMN_COMMANDS ? 201 : 207;
  for (int i = first; i <= last; i++) {
    InstallColour(i, kPlainColour);
  }
}

bool WriteSaveSlotsFile() {
  // Static, so the 5 × 1024-byte image is kept out of the stack; SaveSlots itself is never changed
  // by this function.
  static uint8_t image[5][1024];
  memcpy(image, SaveSlots, sizeof image);
  if (PendingNewGameSlot >= 0 && PendingNewGameSlot < 5) {
    // A non-zero in-use byte means the pending slot has had its first level save, so its current
    // bytes go to the file and the pending mark is dropped.
    if (SaveSlots[PendingNewGameSlot][SLOT_IN_USE] != 0) {
      PendingNewGameSlot = -1;  // its first level save has happened
    } else {
      memcpy(image[PendingNewGameSlot], PendingSlotBytes, sizeof PendingSlotBytes);
    }
  }
  return WriteSaveImage(image);
}

void ReportSaveFailure() {
  ReportNotSaved("GAME NOT SAVED!", "MIREL.SAV COULD NOT BE WRITTEN", "DISK WRITE-PROTECTED OR FULL?");
}

void ReportNotSaved(const char* headline, const char* what, const char* hint) {
  // The screen's own frame stays under the message.
  BITMAP* frame = create_bitmap(320, 200);
  // When the bitmap cannot be made, the box is drawn over whatever buffer holds on each pass, and
  // nothing is restored afterwards.
  if (frame != nullptr) {
    blit(buffer, frame, 0, 0, 0, 0, 320, 200);
  }
  bool released = false;
  for (;;) {
    if (frame != nullptr) {
      blit(frame, buffer, 0, 0, 0, 0, 320, 200);
    }
    // The box is 272 pixels wide (24..295), which at 8 pixels a character fits the 34 characters
    // allowed for each line.
    rectfill(buffer, 24, 72, 295, 127, 0);
    rect(buffer, 24, 72, 295, 127, 67);
    DrawSpriteTextCentred(80, headline, 1);
    DrawSpriteTextCentred(92, what, 0);
    DrawSpriteTextCentred(100, hint, 0);
    DrawSpriteTextCentred(112, "PRESS ANY KEY", 1);
    PresentFrame();
    bool held = IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump) || IsKeyDown(SCAN_ESC);
    // F12 is the frame end's screenshot; keys typed while the asking key is
    // held do not count.
    bool typed = false;
    int scancode = 0;
    int character = 0;
    // The buffer is emptied every pass, so keys typed before release are thrown away rather than
    // counted later.
    while (ReadBufferedKey(&scancode, &character)) {
      typed = typed || scancode != SCAN_F12;
    }
    // The first pass with no asking key held sets released; only on passes after that do a held
    // key or a typed key end the loop.
    if (!released) {
      released = !held;
    } else if (held || typed) {
      break;
    }
  }
  // The flush keeps the key that closed the box from reaching the screen underneath.
  FlushKeyboard();
  if (frame != nullptr) {
    blit(frame, buffer, 0, 0, 0, 0, 320, 200);
    destroy_bitmap(frame);
  }
}

void SaveSlotScreen() {
  LoadBackground(108);
  // Clears all of S, including aux, the latches and the name; the slot column and slot 0 (entry
  // 203) start lit.
  memset(&S, 0, sizeof S);
  S.column = COLUMN_SLOTS;
  // A confirm held on arrival must be released first.
  S.confirmLatch = -1;
  ResetSaveMenuColours(COLUMN_COMMANDS);
  ResetSaveMenuColours(COLUMN_SLOTS);
  InstallColour(203, kLitColour);
  InitSprite(192);
  SpriteRecords[192].x = 84;
  SpriteRecords[192].y = 12;
  Mode() = MODE_CHOOSE;
  PlayMusic(53);
  MapMarker.pendingKey = 0;
  // Set on every entry, before any choice is made on this screen.
  ProgressRecord.SavedStateMap = 255;

  for (;;) {
    DrawBackground();
    DrawSpriteText(0, 191, "GAME SAVES AFTER EVERY LEVEL", 1);
    DrawSprite(192);
    DrawSlots();
    bool skipToConfirm = false;
    if (Mode() == MODE_COPY_TARGET) {
      InstallColour(203 + S.aux, kLitColour);
    } else if (Mode() == MODE_YES_NO) {
      // The YES and NO boxes are 29 pixels apart: aux 0 frames x 218..245 and aux 1 frames x
      // 247..274. Left and Right set aux directly, since holding them changes nothing more.
      rect(buffer, 218 + 29 * S.aux, 9, 245 + 29 * S.aux, 23, 69);
      if (IsKeyDown(SCAN_LEFT)) {
        S.aux = 0;
      }
      if (IsKeyDown(SCAN_RIGHT)) {
        S.aux = 1;
      }
      // The selection stays on the slot asked about: Up or Down pressed to
      // answer must not move the erase onto another slot.
      skipToConfirm = true;
    }
    // While a name is typed, the arrow keys neither move the cursor nor change columns; confirm is
    // still read further down.
    if (!skipToConfirm && S.nameEntry) {
      NameEntryFrame();
      skipToConfirm = true;
    }
    if (!skipToConfirm) {
      // Leaving the slots to the left cancels any mode, much as BackToCommands does but without
      // touching the latches.
      if (S.column == COLUMN_SLOTS && IsKeyDown(SCAN_LEFT)) {
        PlaySound(24);
        S.column = COLUMN_COMMANDS;
        Light();
        if (Mode() != MODE_CHOOSE) {
          PlaySound(50);
          Mode() = MODE_CHOOSE;
          S.aux = 0;
        }
      } else if (S.column == COLUMN_COMMANDS && IsKeyDown(SCAN_RIGHT)) {
        PlaySound(24);
        ToSlots();
      }
    }
    if (!skipToConfirm) {
      // row refers to this column's own entry in S.row; the bounds are 0..4 for slots and 0..3 for
      // commands.
      int rows = S.column == COLUMN_SLOTS ? 5 : 4;
      int& row = S.row[S.column];
      if (PressedOnce(IsKeyDown(SCAN_UP), &S.upLatch) && row > 0) {
        row--;
        PlaySound(24);
        Light();
      }
      if (PressedOnce(IsKeyDown(SCAN_DOWN), &S.downLatch) && row < rows - 1) {
        row++;
        PlaySound(24);
        Light();
      }
    }
    bool leave = false;
    bool write = false;
    bool toTitle = false;
    if (PressedOnce(ConfirmDown(), &S.confirmLatch)) {
      if (S.column == COLUMN_COMMANDS) {
        PlaySound(31);
        switch (S.row[COLUMN_COMMANDS]) {
          case CMD_COPY:
            Mode() = MODE_COPY_SOURCE;
            ToSlots();
            break;
          case CMD_RENAME:
            Mode() = MODE_RENAME;
            ToSlots();
            break;
          case CMD_ERASE:
            Mode() = MODE_ERASE;
            // aux 1 makes NO the answer already marked when the question appears.
            S.aux = 1;
            ToSlots();
            break;
          default:
            // EXIT: OS_command 0, the file is written, and the title music starts once the fade is
            // done.
            toTitle = true;
            OS_command = 0;
            leave = true;
            write = true;
            break;
        }
      } else {
        leave = ConfirmSlot();
        // Only a continued game (OS_command 11) writes the file here; a new game leaves with
        // OS_command 12 and no write.
        write = leave && OS_command == 11;
      }
    }
    // The leaving frame is not presented, so the fade starts from the last frame shown.
    if (!leave) {
      if (DebugMode && IsKeyDown(SCAN_F2)) {
        DrawPaletteSwatch();
      }
      PresentFrame();
      // In DebugMode, Esc asks to quit and still writes the save file first.
      if (DebugMode && IsKeyDown(SCAN_ESC)) {
        QuitRequested = -1;
        leave = true;
        write = true;
      }
    }
    if (leave) {
      if (write) {
        // A failed write shows the message over the last frame before the fade; the screen leaves
        // either way.
        if (!WriteSaveSlotsFile()) {
          ReportSaveFailure();
        }
        FadeOutClear();
      }
      if (toTitle) {
        PlayMusic(22);
      }
      return;
    }
  }
}
