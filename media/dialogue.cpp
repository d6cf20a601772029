// The dialogue box: the message table, typing with its markup and the
// language censor, the key waits and pauses, and drawing the box.
#include "media/dialogue.h"

#include <allegro.h>
#include <string.h>

#include <iterator>

#include "media/sound.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Types one message character per call into a five-line box, which DrawDialogueBox later paints
// from DialogueBox. RunDialogue drives it once per frame. The first call after ResetDialogue or
// start-up only clears the box. Later calls give TypeOne one step of the message, and while a key
// wait or a pause is set they only poll the keys or count the pause down. TypeOne reads through
// At, so every markup look-ahead stops at the message end. It decodes the markup codes and runs
// the censor, whose replacement letters wait in censorQueue and are shown before the text resumes.
const char* DialogueMessages[kMessageCount] = {
#include "../data/messages.inc"
};

// Starts with startNew set, so the first RunDialogue call clears the box before typing. A portrait
// is already chosen for messages that open without a ~ header.
static DialogueBoxRecord FirstBox() {
  DialogueBoxRecord b{};
  b.portrait = 55;
  b.portraitLeft = -1;
  b.startNew = -1;
  b.x = 5;
  return b;
}
DialogueBoxRecord DialogueBox = FirstBox();
DialogueServices DialogueHooks = {nullptr, nullptr, nullptr};

namespace {

struct Speaker {
  char letter;
  int32_t sprite;
};
// Speaker letters in a ~ header map to portrait sprite ids. A letter not listed keeps the previous
// portrait.
constexpr Speaker kSpeakers[] = {
    {'A', 55},  {'S', 56},  {'Y', 57},  {'V', 58},  {'R', 59},  {'M', 60},  {'N', 61},
    {'B', 62},  {'T', 63},  {'O', 100}, {'K', 101}, {'I', 102}, {'L', 103}, {'G', 104},
    {'Z', 105}, {'P', 106}, {'U', 107}, {'X', 108}, {'W', 109}, {'E', 338},
};

struct CensorWord {
  const char* word;
  const char* shown;
};
// Each written word with the text shown in its place while LanguageCensor is on. A replacement may
// be longer or shorter than its word.
constexpr CensorWord kCensorWords[] = {
    {"DAMN", "DARN"}, {"SHIT", "CRAP"}, {"FUCK", "SCREW"}, {"ASS", "BUTT"}, {"BASTARD", "JERK"},
};
constexpr int kHiddenWord = 2;  // the word a "_" removes whole

// Blanks a 'p' code puts, cut short at the end of the line.
constexpr int kPageBlanks = 9;
constexpr int kPauseStep = 15;  // milliseconds per frame of a pause

// An out-of-range message number reads as empty text, which ends the dialogue on its first typing
// call.
const char* Text(int32_t n) {
  return n >= 0 && n < kMessageCount ? DialogueMessages[n] : "";
}

// The message's character at i; NUL past its end, so markup never reads on.
char At(const char* t, size_t len, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < len ? t[i] : '\0';
}

int Digit(char c) {
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// Past the message end At gives NUL, which never equals a word letter, so a word cut off by the
// end does not match.
bool Matches(const char* t, size_t len, int32_t at, const char* word) {
  for (int32_t i = 0; word[i] != '\0'; i++) {
    if (At(t, len, at + i) != word[i]) {
      return false;
    }
  }
  return true;
}

void ClearLines() {
  memset(DialogueBox.lines, 0, sizeof DialogueBox.lines);
}

// Stores a shown character; a page's overflow past its fifth line is dropped.
void Put(char c) {
  DialogueBoxRecord& b = DialogueBox;
  if (b.column >= kDialogueColumns) {
    b.line++;
    b.column = 0;
  }
  if (b.line >= kDialogueLines) {
    return;
  }
  b.lines[b.line][b.column] = c;
  b.column++;
}

bool KeyForMore() {
  bool down = IsKeyDown(KeyEquip) || IsKeyDown(KeyItemUse) || IsKeyDown(KeyJump) || IsKeyDown(KeyRecenter);
  // A demo holds only the action keys; Enter is not recorded.
  if (!DemoRecord && !DemoPlayback && KeyboardState(SCAN_ENTER)) {
    down = true;
  }
  return down;
}

// The censor's replacement for a word starting at the position, or -1.
int CensorMatch(const char* t, size_t len, int32_t pos) {
  for (int i = 0; i < static_cast<int>(std::size(kCensorWords)); i++) {
    if (!Matches(t, len, pos, kCensorWords[i].word)) {
      continue;
    }
    // ASS matches only at a word start (box column 0 or after a blank) and when followed by H or a
    // non-letter, so PASS and ASSET are left as written.
    if (strcmp(kCensorWords[i].word, "ASS") == 0) {
      bool starts = DialogueBox.column == 0 || At(t, len, pos - 1) == ' ';
      char next = At(t, len, pos + 3);
      if (!starts || !(next == 'H' || !IsLetter(next))) {
        continue;
      }
    }
    return i;
  }
  return -1;
}

void TypeOne(const char* t, size_t len, int32_t n) {
  DialogueBoxRecord& b = DialogueBox;
  (void)n;
  int32_t pos = b.position;
  char c;
  // While replacement letters are queued, each call shows the top one and does not read the
  // message.
  bool fromQueue = b.censorCount > 0;
  if (fromQueue) {
    b.censorCount--;
    c = b.censorQueue[b.censorCount];
  } else {
    c = At(t, len, pos);
  }
  int match = -1;
  if (!fromQueue && LanguageCensor && IsLetter(c)) {
    match = CensorMatch(t, len, pos);
  }
  if (fromQueue) {
    Put(c);
  } else if (match >= 0) {
    const char* word = kCensorWords[match].word;
    const char* shown = kCensorWords[match].shown;
    int32_t wordLen = static_cast<int32_t>(strlen(word));
    int32_t shownLen = static_cast<int32_t>(strlen(shown));
    Put(shown[0]);
    // The rest of the replacement is pushed last letter first, so pops give it in order: DAMN to
    // DARN queues N, R, A and pops A, R, N. Each queued call still advances the position by one,
    // so with the shift below the position ends just past the written word (DAMN moves 0+1+3 = 4;
    // a four-letter word shown as SCREW moves -1+1+4 = 4).
    for (int32_t i = shownLen - 1; i >= 1 && b.censorCount < kCensorQueueSize; i--) {
      b.censorQueue[b.censorCount++] = shown[i];
    }
    // The position walks the word as written while the queue empties.
    pos += wordLen - shownLen;
  } else {
    switch (c) {
      // ~ opens a page: the speaker letter (or ? for the narrator), a frame digit and L for a left
      // portrait. For example, ~S3L shows sprite 56 frame 3 on the left. The three characters are
      // stepped over here and by the final increment.
      case '~': {
        ClearLines();
        b.column = 0;
        b.censorCount = 0;
        b.line = 0;
        char who = At(t, len, pos + 1);
        if (who == '?') {
          b.narrator = -1;
        } else {
          b.narrator = 0;
          for (const Speaker& s : kSpeakers) {
            if (s.letter == who) {
              b.portrait = s.sprite;
            }
          }
        }
        b.portraitFrame = Digit(At(t, len, pos + 2));
        b.portraitLeft = At(t, len, pos + 3) == 'L' ? -1 : 0;
        pos += 3;
        break;
      }
      case '\n':
        b.column = 0;
        b.line++;
        if (b.line >= kDialogueLines) {
          b.line = 0;
          b.waitingForKey = -1;
        }
        break;
      // { plays a voice and z fires an object trigger, each with a three-digit number taken modulo
      // 256, so {300 plays voice 44. Missing digits read as 0.
      case '{':
      case 'z': {
        int value =
            100 * Digit(At(t, len, pos + 1)) + 10 * Digit(At(t, len, pos + 2)) + Digit(At(t, len, pos + 3));
        pos += 3;
        if (c == '{') {
          PlayVoice(static_cast<uint8_t>(value % 256));
        } else if (DialogueHooks.fireTrigger != nullptr) {
          DialogueHooks.fireTrigger(static_cast<uint8_t>(value % 256));
        }
        break;
      }
      case 'p':
        for (int i = 0; i < kPageBlanks && b.column < kDialogueColumns; i++) {
          Put(' ');
        }
        break;
      // While the censor is on, _ before the hidden word drops the word and the blank or line
      // break after it. For _WORD REST the position lands on the blank and the increment below
      // resumes at R. With the censor off, only the _ vanishes.
      case '_':
        if (LanguageCensor && Matches(t, len, pos + 1, kCensorWords[kHiddenWord].word)) {
          int32_t end = pos + 1;
          while (At(t, len, end) != '\0' && At(t, len, end) != ' ' && At(t, len, end) != '\n') {
            end++;
          }
          // The blank or line break after the word goes too, but never the end.
          pos = At(t, len, end) == '\0' ? end - 1 : end;
        }
        break;
      default:
        Put(c);
        break;
    }
  }
  // Looks ahead one character: a new page or the message end makes the box wait for a key first.
  pos++;
  char next = At(t, len, pos);
  if (next == '~' || next == '\0') {
    b.waitingForKey = -1;
  } else if (next == '}') {
    b.pauseLeft = 1000 * Digit(At(t, len, pos + 1)) + 100 * Digit(At(t, len, pos + 2)) +
                  10 * Digit(At(t, len, pos + 3)) + Digit(At(t, len, pos + 4));
    pos += 4;
    if (DigitalSoundOn) {
      b.pauseActive = -1;
    } else {
      pos++;
    }
  }
  b.position = static_cast<uint16_t>(pos);
}

}  // namespace

int32_t RunDialogue(int32_t n, int32_t y) {
  DialogueBoxRecord& b = DialogueBox;
  const char* t = Text(n);
  const size_t len = strlen(t);
  // Each time the clock reaches 15 the pause loses kPauseStep and the clock restarts. 500 ms takes
  // 34 steps, since 33 steps leave 5.
  if (b.pauseActive) {
    std::atomic<uint16_t>* clock = DialogueHooks.clock;
    std::atomic<int>* paused = DialogueHooks.clockPaused;
    if (clock != nullptr && *clock >= kPauseStep) {
      b.pauseLeft -= kPauseStep;
      *clock = 0;
    } else if (clock == nullptr || (paused != nullptr && *paused)) {
      // With no clock, or one that stands (a stopped timer), the pause would
      // never end: it counts a frame's worth on each call instead.
      b.pauseLeft -= kPauseStep;
    }
    if (b.pauseLeft <= 0) {
      b.pauseLeft = 0;
      b.position++;
      b.pauseActive = 0;
    }
    return -1;
  }
  // A new message spends its first call only resetting the box, InputLockAll and the colour.
  // Typing starts on the next call.
  if (b.startNew) {
    b.startNew = 0;
    ClearLines();
    InputLockAll = -1;
    b.line = 0;
    b.column = 0;
    b.position = 0;
    b.censorCount = 0;
    b.colour = makecol8(64, 64, 72);
  } else if (!b.waitingForKey) {
    // The end is taken only once the censor queue is empty, so a replacement at the very end still
    // shows in full.
    if (At(t, len, b.position) == '\0' && b.censorCount == 0) {
      b.startNew = -1;
      b.visible = 0;
      return 0;
    }
    TypeOne(t, len, n);
  } else {
    InputLockAll = 0;
    if (KeyForMore()) {
      // A key after a page break (line and column both 0) clears the old page. A key at the
      // message end leaves the text for the final call.
      if (b.line == 0 && b.column == 0) {
        ClearLines();
      }
      b.waitingForKey = 0;
    }
    // blink cycles 0..39, so the more mark is on for 20 calls and off for 20.
    b.blink = static_cast<uint8_t>(b.blink >= 39 ? 0 : b.blink + 1);
    InputLockAll = -1;
  }
  b.visible = -1;
  b.x = 5;
  b.y = y;
  return -1;
}

void ResetDialogue() {
  DialogueBoxRecord& b = DialogueBox;
  b.visible = 0;
  b.waitingForKey = 0;
  b.pauseActive = 0;
  b.startNew = -1;
}

void DrawDialogueBox() {
  const DialogueBoxRecord& b = DialogueBox;
  if (!b.visible) {
    return;
  }
  if (TranslucentBoxes) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(buffer, 5, b.y, 315, b.y + 70, b.colour);
    solid_mode();
  } else {
    rectfill(buffer, 5, b.y, 315, b.y + 70, b.colour);
  }
  // Narrator pages and out-of-range sprite ids draw no portrait. A left portrait sits at x 6 with
  // text from 74; otherwise the portrait is mirrored at 250 and the text starts at 7.
  if (!b.narrator && b.portrait > 0 && b.portrait < kSpriteCount) {
    SpriteRecord& r = SpriteRecords[b.portrait];
    r.x = b.portraitLeft ? 6 : 250;
    r.y = b.y + 2;
    r.frame = b.portraitFrame;
    r.drawFlags = b.portraitLeft ? 0 : DRAW_MIRROR_X;
    DrawSprite(b.portrait);
  }
  const int textX = b.portraitLeft ? 74 : 7;
  for (int i = 0; i < kDialogueLines; i++) {
    // Rows are 40 bytes with no terminator of their own, so each is copied into a buffer one byte
    // longer and ended there.
    char line[sizeof b.lines[i] + 1];
    memcpy(line, b.lines[i], sizeof b.lines[i]);
    line[sizeof b.lines[i]] = '\0';
    DrawSpriteText(textX, b.y + 2 + 14 * i, line, 0);
  }
  if (b.waitingForKey && b.blink > 19) {
    DrawSpriteText(175, b.y + 65, "d", 1);
  }
}
