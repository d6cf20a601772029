// Zone names, zone codes and level titles.
#include "frontend/names.h"

// Indexed by zone number, the same number that LevelTable entries hold. NextStopMenu reads an
// entry only for zones below kZoneCount and passes it through Text(), so a null entry would show
// as empty. An entry inserted or dropped here moves every later name onto the wrong zone, so the
// list must keep its order.
const char* const ZoneNames[kZoneCount] = {
    "A BIT CRISPY",           // 0
    "SEWER PATROL",           // 1
    "THE FIREBALL",           // 2
    "CLEAR IT OUT",           // 3
    "HAUNTED MANSION",        // 4
    "THE FREEZER",            // 5
    "TRAINING LEVEL",         // 6
    "A CHILLY KORVATCH",      // 7
    "WELCOME HOME",           // 8
    "FERNHAVE RUIN",          // 9
    "KORVATCHBURG",           // 10
    "THE GREAT SWAMP",        // 11
    "COMBUSTION CRAZINESS",   // 12
    "GREAT DEAD FOREST",      // 13
    "REFUSE JUNK",            // 14
    "LUCID RESERVOIR",        // 15
    "ZOVAK-2",                // 16
    "KUMQUAT VILLAGE",        // 17
    "SKY FORTRESS",           // 18
    "PHROST BYTE",            // 19
    "TANGLED JUNGLE",         // 20
    "CRAZY CLOCKWORK",        // 21
    "METALLIC CONTRIVANCE",   // 22
    "CORRUPT CORPORATION",    // 23
    "AIRY HIGHLANDS",         // 24
    "ZOVAKNLI",               // 25
    "THE BADLANDS",           // 26
    "A NEW BEGINNING",        // 27
    "THE BASE",               // 28
    "OSK'S TOMB",             // 29
    "LIRAE'S FATE",           // 30
    "PLIMBOT'S LIE",          // 31
};

// Kept in the same zone order as ZoneNames, so entry z here and entry z there belong to the same
// zone. Each code becomes part of a level file name, so changing one changes which file that zone
// loads. A change of order has the same effect as a change of spelling.
const char* const ZoneCodes[kZoneCount] = {
    "CRISPY", "SEWER",  "FIREBA", "CLEAR",  "HAUNT",  "FREEZE", "TUTOR",  "CHILLY",
    "SHACK",  "FRUIN",  "KORBRG", "SWAMP",  "VOLCNO", "GFORST", "REFUSE", "LUCIDR",
    "ZOVAK2", "KUMQUT", "SKYFRT", "CICEBG", "TANGLE", "CRAZYC", "CONTRV", "CORUPT",
    "HIGHLN", "CANOPY", "BADLAN", "NEWBEG", "BASE",   "FTOMB",  "LFATE",  "PLMLIE",
};

// Indexed by level index rather than by zone. NextStopMenu shows the entry after the zone name for
// most levels, and on its own in base zones. An empty string gives an empty title, and Text()
// turns each null entry into an empty string as well. Any slot left without an initializer is
// null, as the language requires, so it also shows nothing. Inserting or removing one entry moves
// every later title onto the wrong level, so the running index comments must stay correct.
const char* const LevelTitles[kLevelTitleCount] = {
    "ALRIGHT, WHO'S THE GOOF?",  // 0
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",  // 1-19
    "\"WELCOME TO THE FUTURE, ZOVAK\"",  // 20
    "", "",                              // 21-22
    "ZOVAK-2 INVADES - FAULTY PORTAL FUN",  // 23
    "", "", "", "",                         // 24-27
    "DESTINATION - GREAT DEAD FOREST",      // 28
    "", "", "", "", "", "", "", "", "", "",  // 29-38
    "OSK'S BACK",                            // 39
    "", "", "", "", "", "", "", "", "",      // 40-48
    "KORVATCHBURG 1",                        // 49
    "KORVATCHBURG 2",                        // 50
    "KORVATCHBURG 3",                        // 51
    "KORVATCHBURG 4",                        // 52
    "KORVATCHBURG 5",                        // 53
    "HAUNTED MANSION - FIND LIRAE/TREASURE",  // 54
    "THE FREEZER",                            // 55
    "THE GREAT SWAMP 1",                      // 56
    "THE GREAT SWAMP 2",                      // 57
    "THE GREAT SWAMP 3",                      // 58
    "COMBUSTION CRAZINESS 1",                 // 59
    "COMBUSTION CRAZINESS 2",                 // 60
    "COMBUSTION CRAZINESS 3",                 // 61
    "TREES OVER A TUNNEL",                    // 62
    "THE WATERHOLE",                          // 63
    "BOSS: THE MAULER",                       // 64
    "TOP O' THE FOREST",                      // 65
    "",                                       // 66
    "THE OL' TRASH HEAP",                     // 67
    "TIRE FIRE",                              // 68
    "BOSS: THE SCRAPHEAP KING",               // 69
    "BOP 'TILL YOU DROP",                     // 70
    "YOU'LL BE SAVING THERE",                 // 71
    "",                                       // 72
    "LUCID RESERVOIR 1",                      // 73
    "LUCID RESERVOIR 2",                      // 74
    "LUCID RESERVOIR 3",                      // 75
    "KUMQUAT VILLAGE",                        // 76
    "", "", "", "", "", "",                   // 77-82
    "ANTI AIR DEFENCE",                       // 83
    "", "",                                   // 84-85
    "FROZEN TUNDRA IN THE WRONG PLACE",       // 86
    "THE FREEZER BETA",                       // 87
    "SCRAPHEAP KING?",                        // 88
    "TANGLED JUNGLE 1",                       // 89
    "TANGLED JUNGLE 2",                       // 90
    "TANGLED JUNGLE 3",                       // 91
    "A GRAND CLOCKTOWER",                     // 92
    "", "",                                   // 93-94
    "TOWERING PERILS",                        // 95
    "AIRY HIGHLANDS 1",                       // 96
    "AIRY HIGHLANDS 2",                       // 97
    "AIRY HIGHLANDS 3",                       // 98
    "BADLANDS 1",                             // 99
    "BADLANDS 2",                             // 100
    "", "", "", "", "",                       // 101-105
    nullptr, nullptr, nullptr, nullptr,       // 106-109
};
