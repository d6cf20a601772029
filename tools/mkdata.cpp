// mkdata DIR: writes the whole stand-in data set into DIR.
#include <stdio.h>

#include <string>

#include "tools/dataset.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mkdata DIR\n");
    return 2;
  }
  DataSet set;
  AddShellData(&set);
  AddSpriteData(&set);
  AddLevelData(&set);
  AddSoundData(&set);
  if (!WriteDataSet(set, argv[1])) {
    fprintf(stderr, "mkdata: could not write the data set into %s\n", argv[1]);
    return 1;
  }
  // The demos play the data set just written, so they come last.
  std::string error;
  if (!RecordDemos(argv[1], &error)) {
    fprintf(stderr, "mkdata: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
