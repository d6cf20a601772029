// Sound data of the stand-in set: generated effects, voices and prefab
// recordings (RIFF WAVE), generated songs (Standard MIDI Files), the start-up
// intro animation (FLI), "swtable.mid", the CD stand-in's tracks and PLAYLIST.
// Everything comes from fixed formulas and a fixed generator, so every run
// writes the same bytes.
#include <allegro.h>
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The builder's own generator: sounds differ by id but never between runs.
struct Noise {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  double Unit() { return (Next() & 0xFFFF) / 65535.0 * 2.0 - 1.0; }
};

// 8-bit unsigned mono samples from values in -1..1.
struct Wave {
  int rate;
  std::vector<double> v;
  explicit Wave(int r, double seconds) : rate(r), v(static_cast<size_t>(r * seconds), 0.0) {}
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out(v.size());
    for (size_t i = 0; i < v.size(); i++) {
      double s = v[i] < -1 ? -1 : v[i] > 1 ? 1 : v[i];
      out[i] = static_cast<uint8_t>(lround(128 + 120 * s));
    }
    return WaveFileBytes(1, 8, rate, out);
  }
};

// A tone gliding from f0 to f1 with a square, saw or sine shape.
void Glide(Wave* w, double start, double length, double f0, double f1, int shape, double level) {
  size_t from = static_cast<size_t>(start * w->rate);
  size_t n = static_cast<size_t>(length * w->rate);
  double phase = 0;
  for (size_t i = 0; i < n && from + i < w->v.size(); i++) {
    double t = static_cast<double>(i) / n;
    phase += (f0 + (f1 - f0) * t) / w->rate;
    double p = phase - floor(phase);
    double s = shape == 0 ? (p < 0.5 ? 1 : -1) : shape == 1 ? 2 * p - 1 : sin(2 * kPi * p);
    double env = (1 - t) * (i < 40 ? i / 40.0 : 1);
    w->v[from + i] += level * s * env;
  }
}

void Burst(Wave* w, double start, double length, Noise* noise, double level) {
  size_t from = static_cast<size_t>(start * w->rate);
  size_t n = static_cast<size_t>(length * w->rate);
  double last = 0;
  for (size_t i = 0; i < n && from + i < w->v.size(); i++) {
    double t = static_cast<double>(i) / n;
    last = 0.6 * last + 0.4 * noise->Unit();  // a little darker than white noise
    w->v[from + i] += level * last * (1 - t) * (1 - t);
  }
}

// Effect id: one of four families, pitched by the id.
std::vector<uint8_t> EffectWave(int id) {
  Noise noise{static_cast<uint32_t>(id) * 2654435761u + 7};
  double base = 220.0 * pow(2.0, (id % 24) / 12.0);
  double length = 0.08 + (id % 5) * 0.05;
  Wave w(11025, length + 0.02);
  switch (id % 4) {
    case 0:  // rising blip
      Glide(&w, 0, length, base, base * 2, 0, 0.6);
      break;
    case 1:  // falling zap
      Glide(&w, 0, length, base * 3, base / 2, 1, 0.6);
      break;
    case 2:  // thud
      Burst(&w, 0, length, &noise, 0.9);
      Glide(&w, 0, length, 120, 50, 2, 0.5);
      break;
    default:  // two-note chime
      Glide(&w, 0, length / 2, base * 2, base * 2, 2, 0.6);
      Glide(&w, length / 2, length / 2, base * 3, base * 3, 2, 0.6);
      break;
  }
  return w.Bytes();
}

// A voice: buzzing syllables with moving formants, the stand-in for speech.
std::vector<uint8_t> VoiceWave(int id, double seconds) {
  Noise noise{static_cast<uint32_t>(id) * 40503u + 11};
  Wave w(8000, seconds);
  double pitch = 110 + (id * 37) % 120;
  int syllables = 1 + static_cast<int>(seconds / 0.18);
  double phase = 0;
  for (size_t i = 0; i < w.v.size(); i++) {
    double t = static_cast<double>(i) / w.rate;
    int syl = static_cast<int>(t / seconds * syllables);
    double inSyl = t / seconds * syllables - syl;
    double f = pitch * (1 + 0.08 * sin(2 * kPi * (syl + id) * 0.37));
    phase += f / w.rate;
    double p = phase - floor(phase);
    double formant = 2 + (syl * 7 + id) % 5;
    double s = (2 * p - 1) * 0.4 + 0.4 * sin(2 * kPi * p * formant);
    double env = sin(kPi * inSyl);
    w.v[i] = s * env * 0.8 + 0.03 * noise.Unit();
  }
  return w.Bytes();
}

// A prefab recording or a CD track: arpeggios over a chord sequence.
std::vector<uint8_t> ArpeggioWave(int seed, double seconds, int rate) {
  Wave w(rate, seconds);
  const int roots[] = {0, 5, 7, 3, 8, 10};
  double step = 0.125;
  int steps = static_cast<int>(seconds / step);
  for (int i = 0; i < steps; i++) {
    int chord = (i / 8 + seed) % 6;
    int degree = (i % 4 == 3) ? 7 : (i % 4) * 4 - (i % 4 == 2 ? 1 : 0);
    double f = 220.0 * pow(2.0, (roots[chord] + degree + seed % 5) / 12.0);
    Glide(&w, i * step, step * 1.5, f, f, 2, 0.35);
    if (i % 8 == 0) {
      Glide(&w, i * step, step * 6, f / 4, f / 4, 0, 0.15);
    }
  }
  return w.Bytes();
}

// --- songs ---

constexpr int kDivision = 96;

const uint8_t kLeadPrograms[] = {0, 4, 11, 16, 19, 24, 40, 48, 56, 61, 73, 80, 81, 88};
const uint8_t kBassPrograms[] = {32, 33, 34, 38, 39, 43};
const int kScale[] = {0, 2, 3, 5, 7, 8, 10, 12};  // natural minor

// Song n: a tempo track, a lead, a bass and drums over a four-chord round,
// `beats` long.
std::vector<uint8_t> SongBytes(int n, int beats, int bpm) {
  Noise noise{static_cast<uint32_t>(n) * 97u + 3};
  int key = 45 + n % 12;
  const int chords[4] = {0, 5, 3, 4};  // scale degrees of the round
  SmfTrack tempo;
  tempo.Tempo(0, static_cast<uint32_t>(60000000 / bpm));
  tempo.End(static_cast<uint32_t>(beats * kDivision));

  SmfTrack lead;
  uint8_t leadProgram = kLeadPrograms[n % std::size(kLeadPrograms)];
  lead.Event(0, {0xC0, leadProgram});
  lead.Event(0, {0xB0, 7, 100});
  int degree = 4;
  uint32_t pending = 0;
  for (int half = 0; half < beats * 2; half++) {
    if (noise.Next() % 5 == 0) {
      pending += kDivision / 2;  // a rest
      continue;
    }
    int move = static_cast<int>(noise.Next() % 5) - 2;
    degree = degree + move < 0 ? 1 : degree + move > 7 ? 6 : degree + move;
    uint8_t note = static_cast<uint8_t>(key + 12 + kScale[degree]);
    lead.Event(pending, {0x90, note, static_cast<uint8_t>(80 + noise.Next() % 30)});
    lead.Event(kDivision / 2 - 4, {0x80, note, 0});
    pending = 4;
  }
  lead.End(pending);

  SmfTrack bass;
  uint8_t bassProgram = kBassPrograms[n % std::size(kBassPrograms)];
  bass.Event(0, {0xC1, bassProgram});
  for (int b = 0; b < beats; b++) {
    int chord = chords[(b / 4) % 4];
    uint8_t note = static_cast<uint8_t>(key - 12 + kScale[chord]);
    bass.Event(b == 0 ? 0 : 8, {0x91, note, 100});
    bass.Event(kDivision - 8, {0x81, note, 0});
  }
  bass.End(8);

  SmfTrack drums;
  for (int b = 0; b < beats; b++) {
    uint8_t hit = b % 2 == 0 ? 36 : 38;  // kick, snare
    drums.Event(b == 0 ? 0 : kDivision / 2, {0x99, hit, 100});
    drums.Event(0, {0x99, 42, 70});  // closed hat
    drums.Event(kDivision / 2, {0x89, hit, 0});
    drums.Event(0, {0x89, 42, 0});
  }
  drums.End(0);
  return SmfFileBytes(1, kDivision, {tempo, lead, bass, drums});
}

// Beats of each song: the loop points must lie inside (62 loops back from
// 137), the title waits on beat 89 of song 22, and the play-once numbers are
// short jingles, but for the game over's (68): its picture shows past beat 16
// and stays until a key or the song's end.
int SongBeats(int n) {
  switch (n) {
    case 11:
    case 17:
    case 18:
    case 26:
    case 33:
    case 40:
      return 16;
    case 22:
      return 112;
    case 62:
      return 144;
    default:
      return 64;
  }
}

// --- the start-up intro animation ---

// 160x120 frames: a planet rising over a sky gradient, the name above it.
std::vector<uint8_t> IntroAnimation() {
  constexpr int kW = 160;
  constexpr int kH = 120;
  constexpr int kFrames = 16;
  std::vector<uint8_t> rgb;       // colours 192..255
  for (int i = 0; i < 32; i++) {  // sky: deep blue to dusk orange
    rgb.push_back(static_cast<uint8_t>(4 + i * 50 / 31));
    rgb.push_back(static_cast<uint8_t>(4 + i * 20 / 31));
    rgb.push_back(static_cast<uint8_t>(30 - i * 22 / 31));
  }
  for (int i = 0; i < 16; i++) {  // planet: greens
    rgb.push_back(static_cast<uint8_t>(4 + i));
    rgb.push_back(static_cast<uint8_t>(16 + 3 * i));
    rgb.push_back(static_cast<uint8_t>(10 + i));
  }
  for (int i = 0; i < 16; i++) {  // text: greys to white
    uint8_t v = static_cast<uint8_t>(16 + 3 * i);
    rgb.insert(rgb.end(), {v, v, v});
  }
  BITMAP* bmp = create_bitmap_ex(8, kW, kH);
  std::vector<FliFrameSpec> frames;
  for (int f = 0; f < kFrames; f++) {
    for (int y = 0; y < kH; y++) {
      hline(bmp, 0, y, kW - 1, 192 + y * 31 / (kH - 1));
    }
    int cy = kH + 40 - f * 5;
    for (int r = 50; r > 0; r -= 5) {
      circlefill(bmp, kW / 2, cy, r, 224 + 15 - r * 15 / 50);
    }
    if (f >= 6) {
      int shade = 240 + (f - 6 < 15 ? f - 6 : 15);
      textout_centre_ex(bmp, font, "MIREL", kW / 2, 20, shade, -1);
    }
    std::vector<uint8_t> pixels(kW * kH);
    for (int y = 0; y < kH; y++) {
      for (int x = 0; x < kW; x++) {
        pixels[y * kW + x] = static_cast<uint8_t>(getpixel(bmp, x, y));
      }
    }
    FliFrameSpec frame;
    if (f == 0) {
      frame.chunks.push_back(FliColourChunk(192, rgb));
    }
    frame.chunks.push_back(FliBrunChunk(pixels, kW, kH));
    frames.push_back(frame);
  }
  destroy_bitmap(bmp);
  return FliFileBytes(0xAF11, kW, kH, 5, frames);
}

constexpr int kCdTracks = 9;  // tracks 2..9; track 1 is the data track of a game CD

}  // namespace

void AddSoundData(DataSet* set) {
  if (system_driver == nullptr) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
  }
  char name[16];
  // Effects are found by id from SOUND000 on, so they stand in order.
  for (int id = 0; id <= 137; id++) {
    snprintf(name, sizeof name, "SOUND%03d", id);
    AddEntry(set, name, EffectWave(id));
  }
  for (int id = 253; id <= 255; id++) {
    snprintf(name, sizeof name, "SOUND%03d", id);
    AddEntry(set, name, EffectWave(id));
  }
  // Voices: the common ones are read from VOICE000 on, in order.
  for (int id = 0; id < 256; id++) {
    double seconds = id == 255 ? 1.6 : id == 57 ? 2.1 : 0.35 + (id % 4) * 0.1;
    snprintf(name, sizeof name, "VOICE%03d", id);
    AddEntry(set, name, VoiceWave(id, seconds));
  }
  // Songs are found by number from MUZIC00 on.
  for (int n = 0; n <= 71; n++) {
    snprintf(name, sizeof name, "MUZIC%02d", n);
    AddEntry(set, name, SongBytes(n, SongBeats(n), 100 + (n * 13) % 50));
  }
  AddEntry(set, "MUSIC18", ArpeggioWave(18, 4.0, 11025));
  AddEntry(set, "MUSIC33", ArpeggioWave(33, 4.0, 11025));
  AddEntry(set, "PLIVINTR", IntroAnimation());

  AddFile(set, "swtable.mid", SongBytes(99, 8, 140));
  for (int track = 2; track <= kCdTracks; track++) {
    snprintf(name, sizeof name, "track%02d.wav", track);
    AddFile(set, std::string("cdaudio/") + name, ArpeggioWave(track, 3.0, 11025));
  }
  std::string list =
      "; PLAYLIST: CD track of each music number (three digits, 001 = music 0),\n"
      "; one separator, then the track (two digits).\n";
  for (int n = 0; n <= 71; n++) {
    char line[16];
    snprintf(line, sizeof line, "%03d %02d\n", n + 1, 2 + n % (kCdTracks - 1));
    list += line;
  }
  AddFile(set, "PLAYLIST", std::vector<uint8_t>(list.begin(), list.end()));
}
