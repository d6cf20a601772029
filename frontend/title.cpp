// Title menu: logo, menu, censor notes, the makers' ticker, the palette flash
// and the attract demo; the options sub-screens run inside its frame loop.
#include "frontend/title.h"

#include <string.h>

#include "frontend/options.h"
#include "level/loadlevel.h"
#include "level/progress.h"
#include "media/background.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/text.h"

// Starts at 3, so only START, OPTIONS and QUIT are drawn; TitleFrame raises it to 4 when D is held
// in debug mode, which reveals the fourth label in kItemLabels.
uint8_t TitleMenuItemCount = 3;
int TitleEnterLatch = 0;
// The text is nullptr, so ScrollCreditsTicker does nothing until StartCreditsTicker runs, and
// logoState 0 makes the first TitleMenu open on a white palette with the logo.
CreditsTickerRecord CreditsTicker = {-1, 0, -1, 0, nullptr, {}, 0};
TitleVisitState TitleVisit;

const char* const TickerText =
    "ZOVAK MIREL * DESIGN AND CODE: ORSO VANTRELL * ART: MIRA KALDEN * "
    "MUSIC: TOBIN ASHGROVE * LEVELS: PELLA DURNE * SOUND: KESS OLVAR * "
    "STORY: RUNA FELSKE * TESTING: DAV MORRICK * THANKS TO EVERYONE AT JEXGRID * "
    "AND TO YOU FOR PLAYING * ";
const char* const DebugTickerText = "DEBUG MODE * ALL ROUTES OPEN * ";

namespace {

const char* const kItemLabels[4] = {"START", "OPTIONS", "QUIT", "STAGE SELECT"};
// TitleFrame indexes this with Rand() % 10, so the table must keep exactly ten entries.
const uint8_t kQuitVoices[10] = {0, 1, 34, 35, 10, 17, 18, 20, 21, 22};
// Each value is a row index into kItemLabels, so the label order and this enum must change
// together.
enum TitleItem { ITEM_START = 0, ITEM_OPTIONS = 1, ITEM_QUIT = 2, ITEM_STAGE_SELECT = 3 };

bool ConfirmDown() {
  return IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump);
}

// Returns true when the menu leaves the screen.
bool TitleFrame() {
  TitleVisitState& v = TitleVisit;
  // TitleMenu zeroes fadedBack on every frame a sub-screen runs, so the first title frame after a
  // sub-screen fades grey back to the title colours once, and the -1 stops it repeating.
  if (!CreditsTicker.fadedBack) {
    FadePaletteRange(v.greyPalette, v.titlePalette, 0, PAL_SIZE - 1, 4);
    CreditsTicker.fadedBack = -1;
  }
  // Nothing in this file lowers the count again, so the extra item stays for the rest of the run.
  if (IsKeyDown(SCAN_D) && DebugMode) {
    TitleMenuItemCount = 4;
  }
  TitleFlashStep();
  // The attract demo: only on the title itself, before the menu input.
  if (MidiPos == 89) {
    // This leaves before any menu keys are read, so a confirm press in that frame has no effect.
    DemoPlayback = -1;
    OS_command = 3;
    return true;
  }
  for (int i = 0; i < TitleMenuItemCount; i++) {
    char text[32];
    // The selected row is framed by asterisks, e.g. "* START *"; other rows get spaces, so every
    // label keeps the same width.
    char mark = i == v.row ? '*' : ' ';
    snprintf(text, sizeof text, "%c %s %c", mark, kItemLabels[i], mark);
    // Centres on x = 160 with 8-pixel glyphs: "* START *" has 9 characters, giving x = 160 - 36 =
    // 124; rows start at y = 160 and are 8 pixels apart.
    DrawSpriteText(160 - 4 * static_cast<int>(strlen(text)), 160 + 8 * i, text, i == v.row);
  }
  if (LanguageCensor) {
    DrawSpriteText(0, 0, "LANGUAGE CENSOR ON", 1);
  }
  if (ContentCensor) {
    DrawSpriteText(0, 8, "CONTENT CENSOR ON", 1);
  }
  ScrollCreditsTicker();
  // The negative x slides the 41-character window left by 0..7 pixels, so the text moves smoothly
  // between the whole-character shifts.
  DrawSpriteText(-CreditsTicker.scroll, 192, CreditsTicker.window, 1);
  if (DebugMode) {
    DrawSpriteText(0, 16, "DEBUG MODE ON", 1);
  }
  int count = TitleMenuItemCount;
  if (PressedOnce(IsKeyDown(SCAN_UP), &v.upLatch)) {
    // Wraps around: up from row 0 goes to the last item.
    v.row = v.row == 0 ? count - 1 : v.row - 1;
  }
  if (PressedOnce(IsKeyDown(SCAN_DOWN), &v.downLatch)) {
    // Using >= also sends a row at or past the last item to 0.
    v.row = v.row >= count - 1 ? 0 : v.row + 1;
  }
  if (ConfirmDown()) {
    // Acts only on the first frame of a press; the latch clears at the else branch only when Enter
    // and the jump key are both up.
    if (!TitleEnterLatch) {
      TitleEnterLatch = -1;
      // Quit plays a random voice instead of this sound.
      if (v.row != ITEM_QUIT) {
        PlaySound(89);
      }
      switch (v.row) {
        case ITEM_START: {
          PALETTE pal;
          memcpy(pal, InstalledPalette, sizeof pal);
          FadePaletteRange(pal, black_palette, 0, PAL_SIZE - 1, 4);
          clear_bitmap(screen);
          InstallPalette(pal);
          // Returning true ends TitleMenu's loop, leaving the next screen to OS_command.
          OS_command = 7;
          return true;
        }
        case ITEM_OPTIONS:
          v.subScreen = SUB_OPTIONS;
          FadePaletteRange(v.titlePalette, v.greyPalette, 0, PAL_SIZE - 1, 4);
          StopMusic();
          // The options sub-screen shares v.row and opens on row 4.
          v.row = 4;
          break;
        case ITEM_QUIT: {
          StopMusic();
          int pick = Rand() % 10;
          PlayVoice(kQuitVoices[pick]);
          PALETTE pal;
          memcpy(pal, InstalledPalette, sizeof pal);
          FadePaletteRange(pal, black_palette, 0, PAL_SIZE - 1, 1);
          // The one-second pause lets the quit voice play before the quit flag is raised.
          RestMs(1000);
          QuitRequested = -1;
          return true;
        }
        case ITEM_STAGE_SELECT:
          OS_command = 1;
          return true;
        default:
          break;
      }
    }
  } else {
    TitleEnterLatch = 0;
  }
  return false;
}

}  // namespace

void StartCreditsTicker(const char* text) {
  // With index at -1, the first character shift appends text[0].
  CreditsTicker.index = -1;
  CreditsTicker.scroll = 0;
  // A window of 41 spaces plus a terminator in the 42-byte array, so the ticker starts blank and
  // the text enters from the right.
  memset(CreditsTicker.window, ' ', 41);
  CreditsTicker.window[41] = '\0';
  CreditsTicker.text = text;
  CreditsTicker.length = static_cast<int16_t>(strlen(text));
}

void ScrollCreditsTicker() {
  CreditsTickerRecord& t = CreditsTicker;
  // With no text or an empty text, a step does nothing.
  if (t.text == nullptr || t.length <= 0) {
    return;
  }
  t.scroll++;
  // One character every 8 calls. With a 5-character text, index runs 0, 1, 2, 3, 4 and then back
  // to 0, so the text loops.
  if (t.scroll > 7) {
    t.scroll = 0;
    t.index++;
    if (t.index >= t.length) {
      t.index = 0;
    }
    // memmove because the ranges overlap; byte 41 keeps the terminator.
    memmove(t.window, t.window + 1, 40);
    t.window[40] = t.text[t.index];
  }
}

void BuildGreyPalette(const RGB* title, RGB* grey) {
  for (int i = 0; i < PAL_SIZE; i++) {
    // Entries 64-79 are copied unchanged so the sprite font stays coloured over the grey
    // sub-screens.
    if (i >= 64 && i <= 79) {
      grey[i] = title[i];
      continue;
    }
    // The channel average darkened by 16 and floored at 0: (40, 30, 20) gives 30, then 14; (10,
    // 10, 10) gives 0.
    int g = (title[i].r + title[i].g + title[i].b) / 3;
    g = g > 16 ? g - 16 : 0;
    unsigned char c = static_cast<unsigned char>(g);
    grey[i] = RGB{c, c, c, 0};
  }
}

void BuildFlashPalette(const RGB* title, RGB* flash) {
  memcpy(flash, title, sizeof(RGB) * PAL_SIZE);
  for (int i = 144; i <= 175; i++) {
    // For example, r = 20 becomes 28 and r = 60 becomes 63.
    flash[i].r = static_cast<unsigned char>(title[i].r + 8 > 63 ? 63 : title[i].r + 8);
    flash[i].g = static_cast<unsigned char>(title[i].g + 8 > 63 ? 63 : title[i].g + 8);
    flash[i].b = static_cast<unsigned char>(title[i].b + 8 > 63 ? 63 : title[i].b + 8);
  }
}

void TitleFlashStep() {
  TitleVisitState& v = TitleVisit;
  // The roll is drawn only while no flash runs.
  if (v.flash == 0 && Rand() % 300 == 0) {
    PlaySound(84);
    v.flash = 20;
    // Only the brightened range 144-175 is swapped in.
    InstallPaletteRange(v.flashPalette, 144, 175);
  }
  if (v.flash > 0) {
    v.flash--;
    if (v.flash == 0) {
      // Entry 176 belongs to the picture's range too: restored, never brightened.
      InstallPaletteRange(v.titlePalette, 144, 176);
    }
  }
}

void TitleMenu() {
  InitSprite(154);
  InitSprite(155);
  // Seeding from the wall clock makes the quit voice and the flash timing differ from run to run.
  Srand(static_cast<uint32_t>(WallClockSeconds()));
  LoadBackground(100);
  TitleVisitState& v = TitleVisit;
  memcpy(v.titlePalette, InstalledPalette, sizeof v.titlePalette);
  // Masking keeps each channel in 0..63, the range that BuildFlashPalette caps to.
  for (RGB& c : v.titlePalette) {
    c.r &= 63;
    c.g &= 63;
    c.b &= 63;
  }
  BuildFlashPalette(v.titlePalette, v.flashPalette);
  BuildGreyPalette(v.titlePalette, v.greyPalette);
  OptionsTestCounters[0] = 0;
  OptionsTestCounters[1] = 0;
  StopAllSounds();
  MapCharacterChosen = 0;
  SaveSlotIndex = 5;
  SlotLoaded = 0;
  MapMarker.pendingKey = 0;
  // This is the value ClearSavedState uses: the next OpenWorldMap places the marker at a start
  // object instead of a saved position.
  ProgressRecord.SavedStateMap = 255;
  memset(ProgressRecord.StoryBytes, 0, sizeof ProgressRecord.StoryBytes);
  CompanionActive = 0;
  TeleportersLinked = 0;
  if (CreditsTicker.logoState == 0) {
    InstallPalette(WhitePalette);
  }
  v.subScreen = SUB_TITLE;
  v.row = 0;
  v.flash = 0;
  v.upLatch = v.downLatch = v.leftLatch = v.rightLatch = v.pgUpLatch = v.pgDnLatch = 0;

  for (;;) {
    DrawBackground();
    bool skipRest = false;
    // The logo sequence: state 0 draws the logo alone on white for one frame, state 5 starts the
    // ticker and fades white to the title colours, and state 4 simply draws the logo on each later
    // frame.
    switch (CreditsTicker.logoState) {
      case 0:
        CreditsTicker.logoState = 5;
        SpriteRecords[154].x = 45;
        SpriteRecords[154].y = 5;
        SpriteRecords[155].x = 94;
        SpriteRecords[155].y = 120;
        DrawSprite(154);
        DrawSprite(155);
        skipRest = true;
        break;
      case 5:
        StartCreditsTicker(TickerText);
        FadePaletteRange(WhitePalette, v.titlePalette, 0, PAL_SIZE - 1, 1);
        CreditsTicker.logoState = 4;
        break;
      default:
        DrawSprite(154);
        DrawSprite(155);
        break;
    }
    bool leave = false;
    if (!skipRest) {
      if (v.subScreen != SUB_TITLE) {
        // The zero makes TitleFrame fade back from grey once the sub-screen returns to the title.
        CreditsTicker.fadedBack = 0;
        SubScreenFrame(v.subScreen);
      } else {
        leave = TitleFrame();
      }
    }
    if (leave) {
      break;
    }
    PresentFrame();
    // In debug mode, Escape quits from the title and from any sub-screen.
    if (DebugMode && IsKeyDown(SCAN_ESC)) {
      QuitRequested = -1;
      break;
    }
  }
  UnloadTestVoices();
}
