// Fixture archives of sprite sheets and pictures.
#include "media/sprite_fixture.h"

#include <gtest/gtest.h>
#include <string.h>

#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "support/headless.h"
#include "tools/media_writers.h"

// 255 / 4 = 63, the top of the 0..63 range that Allegro palette components hold.
void GreyRamp(RGB* pal) {
  for (int i = 0; i < PAL_SIZE; i++) {
    unsigned char v = static_cast<unsigned char>(i / 4);
    pal[i] = RGB{v, v, v, 0};
  }
}

void PaintSolid(BITMAP* sheet, int frame, int x, int y, int w, int h) {
  // Colour frame + 1 keeps frame 0 off colour 0, which masked drawing skips.
  rectfill(sheet, x, y, x + w - 1, y + h - 1, frame + 1);
}

ArchiveEntry SheetEntry(int id, const FramePainter& paint, const RGB* pal) {
  const SpriteDef& def = SpriteDefs[id];
  // Rows round up: 5 frames at 3 per row need 2 rows. Frame i sits at column i % perRow and row i
  // / perRow.
  int rows = (def.count + def.perRow - 1) / def.perRow;
  BITMAP* sheet = create_bitmap(def.perRow * def.w, rows * def.h);
  clear_bitmap(sheet);
  for (int i = 0; i < def.count; i++) {
    paint(sheet, i, (i % def.perRow) * def.w, (i / def.perRow) * def.h, def.w, def.h);
  }
  PALETTE grey;
  GreyRamp(grey);
  ArchiveEntry entry{EntryName(SpriteNames[id]), EncodePcx(sheet, pal != nullptr ? pal : grey)};
  // The sheet is freed once encoded; the entry keeps only the PCX bytes.
  destroy_bitmap(sheet);
  return entry;
}

ArchiveEntry PictureEntry(const std::string& name, int w, int h, const std::function<int(int, int)>& colour,
                          const RGB* pal) {
  BITMAP* bmp = create_bitmap(w, h);
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      putpixel(bmp, x, y, colour(x, y));
    }
  }
  PALETTE grey;
  GreyRamp(grey);
  ArchiveEntry entry{name, EncodePcx(bmp, pal != nullptr ? pal : grey)};
  destroy_bitmap(bmp);
  return entry;
}

void UseArchive(const std::vector<ArchiveEntry>& entries) {
  WriteWholeFile("MIREL.JGC", BuildArchive(entries));
  // An ASSERT in a helper returns from the helper only; the failure still marks the calling test
  // as failed.
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
}

void UseStandInArchive() {
  ASSERT_EQ(LoadJexglob((GameDataDir() + "/MIREL.JGC").c_str()), JEXGLOB_OK);
  // The effects are this archive's own, not whatever entries stand at 0.
  SoundEffectsBase = GetPosForName("SOUND000");
}

void UseStandInSongs() {
  MidiInit();
  SetMidiOutput(nullptr);
  UseStandInArchive();
  SongLoadedOnce = 0;
}

// Undoes UseStandInSongs: stops and frees the current song and zeroes the music globals, with
// SongLoadedOnce back at -1.
void DropStandInSongs() {
  StopMidi();
  DestroyMidi(CurrentSong);
  CurrentSong = nullptr;
  SongLoadedOnce = -1;
  MusicBase = 0;
  CurrentMusic = 0;
}
