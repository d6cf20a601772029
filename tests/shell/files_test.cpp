// MIREL.SAV, log.txt and $result$.dat.
#include <allegro.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "shell/files.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

class FilesTest : public testing::Test {
 protected:
  void SetUp() override { ResetShellState(); }
  void TearDown() override { ResetShellState(); }
  ScratchDir dir;
};

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; i++) {
    v[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  return v;
}

TEST_F(FilesTest, SaveFileSizes) {
  struct Case {
    const char* what;
    long size;  // -1: missing
    bool keepsData;
  } cases[] = {
      {"missing", -1, false},
      {"5119 bytes", 5119, false},
      {"5120 bytes", 5120, true},
      {"6000 bytes", 6000, true},
  };
  for (const Case& c : cases) {
    unlink("mirel.sav");
    if (c.size >= 0) {
      WriteWholeFile("mirel.sav", Pattern(c.size));
    }
    memset(SaveSlots, 0xEE, sizeof SaveSlots);
    OpenSaveFile();
    std::vector<uint8_t> image(&SaveSlots[0][0], &SaveSlots[0][0] + 5120);
    if (c.keepsData) {
      std::vector<uint8_t> expect = Pattern(5120);
      EXPECT_EQ(image, expect) << c.what;
      EXPECT_EQ(ReadWholeFile("mirel.sav").size(), static_cast<size_t>(c.size)) << c.what;
    } else {
      EXPECT_EQ(image, std::vector<uint8_t>(5120, 0)) << c.what;
      EXPECT_EQ(ReadWholeFile("mirel.sav"), std::vector<uint8_t>(5120, 0)) << c.what;
    }
  }
}

// A damaged save is moved aside whole, under a name the warning gives, before
// an empty one is written; the warning is drawn where the key is awaited.
TEST_F(FilesTest, DamagedSaveIsKeptBeside) {
  LogEnabled = -1;
  WriteWholeFile("mirel.sav", Pattern(3000));
  WriteWholeFile("mirel00.bad", Pattern(10));  // an older one stays as it is
  clear_to_color(screen, 0);
  memset(SaveSlots, 0xEE, sizeof SaveSlots);
  OpenSaveFile();
  EXPECT_EQ(ReadWholeFile("mirel01.bad"), Pattern(3000));
  EXPECT_EQ(ReadWholeFile("mirel00.bad"), Pattern(10));
  EXPECT_EQ(ReadWholeFile("mirel.sav"), std::vector<uint8_t>(5120, 0));
  EXPECT_EQ(std::vector<uint8_t>(&SaveSlots[0][0], &SaveSlots[0][0] + 5120), std::vector<uint8_t>(5120, 0));
  EXPECT_EQ(getpixel(screen, 20, 20), 207);  // the message box
  std::vector<uint8_t> log = ReadWholeFile("log.txt");
  EXPECT_NE(std::string(log.begin(), log.end()).find("kept as " + dir.path + "/mirel01.bad"), std::string::npos)
      << std::string(log.begin(), log.end());
  clear_to_color(screen, 0);
  // With no free name it is not kept aside, so not overwritten either.
  for (int n = 0; n < 100; n++) {
    char name[16];
    snprintf(name, sizeof name, "mirel%02d.bad", n);
    WriteWholeFile(name, Pattern(1));
  }
  WriteWholeFile("mirel.sav", Pattern(3000));
  memset(SaveSlots, 0xEE, sizeof SaveSlots);
  OpenSaveFile();
  EXPECT_EQ(ReadWholeFile("mirel.sav"), Pattern(3000));
  EXPECT_EQ(std::vector<uint8_t>(&SaveSlots[0][0], &SaveSlots[0][0] + 5120), std::vector<uint8_t>(5120, 0));
  EXPECT_EQ(getpixel(screen, 20, 20), 207);
  clear_to_color(screen, 0);
}

// A save that is there but cannot be opened or read is as damaged as a short
// one: it is moved aside whole and an empty one is written, never written
// over; a missing one is only created.
TEST_F(FilesTest, UnreadableSaveIsKeptAside) {
  struct Case {
    const char* what;
    void (*make)();
    const char* logged;
  } cases[] = {
      {"no read permission",
       [] {
         WriteWholeFile("mirel.sav", Pattern(5120));
         chmod("mirel.sav", 0);
       },
       "could not be opened (Permission denied)"},
      {"a directory",
       [] {
         mkdir("mirel.sav", 0755);
         WriteWholeFile("mirel.sav/inside", Pattern(10));
       },
       "could not be read (Is a directory)"},
      {"a link to itself", [] { ASSERT_EQ(symlink("mirel.sav", "mirel.sav"), 0); },
       "could not be opened (Too many levels of symbolic links)"},
  };
  LogEnabled = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system("rm -rf mirel.sav mirel00.bad log.txt"), 0);
    c.make();
    struct stat before;
    ASSERT_EQ(lstat("mirel.sav", &before), 0);
    clear_to_color(screen, 0);
    memset(SaveSlots, 0xEE, sizeof SaveSlots);
    {
      ModeBitsHold hold;
      ASSERT_TRUE(hold.ok);
      OpenSaveFile();
    }
    struct stat kept;
    ASSERT_EQ(lstat("mirel00.bad", &kept), 0) << "not kept aside";
    EXPECT_EQ(kept.st_ino, before.st_ino) << "not the same file";
    if (S_ISREG(kept.st_mode)) {
      chmod("mirel00.bad", 0644);
      EXPECT_EQ(ReadWholeFile("mirel00.bad"), Pattern(5120));
    }
    EXPECT_EQ(ReadWholeFile("mirel.sav"), std::vector<uint8_t>(5120, 0));
    EXPECT_EQ(std::vector<uint8_t>(&SaveSlots[0][0], &SaveSlots[0][0] + 5120), std::vector<uint8_t>(5120, 0));
    EXPECT_EQ(getpixel(screen, 20, 20), 207);  // the message box
    std::vector<uint8_t> log = ReadWholeFile("log.txt");
    std::string text(log.begin(), log.end());
    EXPECT_NE(text.find(std::string(c.logged) + "; kept as " + dir.path + "/mirel00.bad"), std::string::npos) << text;
  }
  clear_to_color(screen, 0);
}

TEST_F(FilesTest, WriteOnlyWithAChosenSlot) {
  WriteWholeFile("mirel.sav", Pattern(6000));
  OpenSaveFile();
  SaveSlots[2][5] = 0x42;
  SaveSlotIndex = 5;
  EXPECT_TRUE(WriteSaveFile());
  EXPECT_EQ(ReadWholeFile("mirel.sav"), Pattern(6000));
  SaveSlotIndex = 2;
  EXPECT_TRUE(WriteSaveFile());
  std::vector<uint8_t> written = ReadWholeFile("mirel.sav");
  ASSERT_EQ(written.size(), 5120u);  // a longer file is shortened
  EXPECT_EQ(written[2 * 1024 + 5], 0x42);
  EXPECT_FALSE(FileExists("mirel.sav.tmp"));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
  WriteWholeFile("mirel.sav", Pattern(5120));
  mkdir("mirel.sav.tmp", 0755);  // the temporary file cannot be created
  memset(SaveSlots, 1, sizeof SaveSlots);
  SaveSlotIndex = 0;
  EXPECT_FALSE(WriteSaveFile());
  EXPECT_EQ(ReadWholeFile("mirel.sav"), Pattern(5120));
}

TEST_F(FilesTest, LogOffWritesNothing) {
  LogEnabled = 0;
  LogLine("hello\n");
  EXPECT_FALSE(FileExists("log.txt"));
}

TEST_F(FilesTest, LogAppendsVerbatim) {
  LogEnabled = -1;
  LogLine("first ");
  LogLine("joined\n");
  LogLine("100% %s %n\n");  // never a format
  LogLinef("value %03d\n", 7);
  std::vector<uint8_t> text = ReadWholeFile("log.txt");
  EXPECT_EQ(std::string(text.begin(), text.end()), "first joined\n100% %s %n\nvalue 007\n");
}

TEST_F(FilesTest, RestartStatusByte) {
  QuitRequested = 0;
  WriteRestartStatus(2);
  EXPECT_EQ(ReadWholeFile("$result$.dat"), std::vector<uint8_t>{2});
  EXPECT_EQ(QuitRequested, -1);
}

TEST_F(FilesTest, RestartStatusFailureIsFatal) {
  mkdir("$result$.dat", 0755);  // a directory cannot be opened for writing
  EXPECT_EXIT(
      {
        dup2(2, 1);
        WriteRestartStatus(2);
      },
      testing::ExitedWithCode(1), "Restart status file creation failed");
}

// A full disk: the temporary file takes the open but fails the write, flush
// and close. The old file must stay, not be replaced by the failed one.
TEST_F(FilesTest, FullDiskKeepsTheOldFile) {
  WriteWholeFile("mirel.sav", Pattern(5120));
  ASSERT_EQ(symlink("/dev/full", "mirel.sav.tmp"), 0);
  memset(SaveSlots, 1, sizeof SaveSlots);
  SaveSlotIndex = 0;
  EXPECT_FALSE(WriteSaveFile());
  struct stat st;
  ASSERT_EQ(lstat("mirel.sav", &st), 0);
  ASSERT_TRUE(S_ISREG(st.st_mode)) << "the save file was replaced";
  EXPECT_EQ(ReadWholeFile("mirel.sav"), Pattern(5120));
}

}  // namespace
