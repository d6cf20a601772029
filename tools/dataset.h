// The stand-in data set: archive entries and loose files, gathered by the
// builder steps and written out by mkdata.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct ArchiveEntry {
  std::string name;  // up to 8 characters, upper case
  std::vector<uint8_t> bytes;
};

struct LooseFile {
  std::string path;  // relative to the data directory, '/' separated
  std::vector<uint8_t> bytes;
  // The player's own file (config.cfg): one already in the folder that holds
  // at least this many bytes is kept as it is. 0 for the set's own files.
  size_t keepFrom = 0;
};

struct DataSet {
  std::vector<ArchiveEntry> entries;  // directory order = insertion order
  std::vector<LooseFile> files;
};

// The archive file's bytes: magic, last index, directory, entries in order.
std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries);
// Writes bytes to path, creating parent directories. False on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the archive and every loose file under dir. A player's file the
// folder already holds is kept; one the game could not read (too short, or
// not readable) is moved aside as NAMEnn.bad, said on stderr, and the set's
// own is written in its place. False on failure, with the reason on stderr.
bool WriteDataSet(const DataSet& set, const std::string& dir);
void AddEntry(DataSet* set, const std::string& name, std::vector<uint8_t> bytes);
// The entry name of a file's base name: upper case, at most 8 characters.
std::string EntryName(const char* base);
void AddFile(DataSet* set, const std::string& path, std::vector<uint8_t> bytes);
// A file the player changes, kept over a rebuild when it holds keepFrom bytes.
void AddPlayerFile(DataSet* set, const std::string& path, std::vector<uint8_t> bytes, size_t keepFrom);

// Builder steps, in the order mkdata runs them (directory order matters for
// the numbered families).
void AddShellData(DataSet* set);
void AddSpriteData(DataSet* set);
void AddLevelData(DataSet* set);
void AddSoundData(DataSet* set);
// Records the demos listed in data/demos/demos.txt into the written data set
// in dir, through the headless runner. False with a reason.
bool RecordDemos(const std::string& dir, std::string* error);

// "<zone code><act>.JGA", the level file of a level index.
std::string LevelFileName(int levelIndex);

// The 14 bytes of the stand-in config.cfg.
std::vector<uint8_t> DefaultConfigBytes();
