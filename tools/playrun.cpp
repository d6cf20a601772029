// playrun: the headless runner (see level/playrun.h), run in a data directory.
#include "level/playrun.h"

int main(int argc, char** argv) {
  return PlayRunMain(argc, argv);
}
