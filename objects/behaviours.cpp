// The behaviour table: every object type 1..456, one row each, with the
// type's name in the trailing comment. Types that share a routine name the
// same routine; types without a routine of their own have ObjNoBehaviour.
// Rows still null belong to families not in this build yet (the routine
// each will install is named in the comment).
#include "objects/behaviours.h"

#include "objects/environment.h"
#include "objects/objs.h"

const BehaviourRow BehaviourTable[kBehaviourRowCount] = {
    {1, nullptr},  // 1 ally (ObjAllyRun, scene actor family)
    {2, nullptr},  // 2 blinking beam (ObjBlinkRun, decoration family)
    {3, nullptr},  // 3 launcher (ObjLauncherRun, movement aid family)
    {4, nullptr},  // 4 breakable tile (ObjBreakTileRun, block family)
    {5, ObjNoBehaviour},  // 5 HUD icons
    {6, ObjNoBehaviour},  // 6 no behaviour
    {7, ObjNoBehaviour},  // 7 no behaviour
    {8, ObjNoBehaviour},  // 8 sprite font
    {9, ObjNoBehaviour},  // 9 sprite font, highlighted
    {10, ObjNoBehaviour},  // 10 half-size font
    {11, ObjNoBehaviour},  // 11 half-size font, highlighted
    {12, nullptr},  // 12 crate (ObjCrateRun, block family)
    {13, nullptr},  // 13 teleporter pad (ObjTeleporterRun, door, switch and exit family)
    {14, nullptr},  // 14 tutorial weapon (ObjTutorialItemRun, pickup family)
    {15, nullptr},  // 15 elevator (ObjElevatorRun, platform family)
    {16, ObjNoBehaviour},  // 16 tiles of cellset 0
    {17, nullptr},  // 17 spring (ObjSpringRun, movement aid family)
    {18, nullptr},  // 18 slope segment (ObjSlopeSegmentRun, movement aid family)
    {19, nullptr},  // 19 liquid strip (ObjLiquidStripRun, hazard family)
    {20, ObjNoBehaviour},  // 20 no behaviour
    {21, ObjNoBehaviour},  // 21 no behaviour
    {22, nullptr},  // 22 slow walker (ObjWalkerRun, enemy on foot family)
    {23, nullptr},  // 23 jumping patroller (ObjJumperEnemyRun, enemy on foot family)
    {24, ObjNoBehaviour},  // 24 no behaviour
    {25, ObjNoBehaviour},  // 25 no behaviour
    {26, nullptr},  // 26 spinner (ObjSpinnerRun, decoration family)
    {27, ObjNoBehaviour},  // 27 no behaviour
    {28, ObjNoBehaviour},  // 28 no behaviour
    {29, ObjNoBehaviour},  // 29 no behaviour
    {30, ObjNoBehaviour},  // 30 no behaviour
    {31, nullptr},  // 31 power door (ObjPowerDoorRun, door, switch and exit family)
    {32, nullptr},  // 32 transfer door (ObjTransferDoorRun, platform family)
    {33, nullptr},  // 33 transfer exit (ObjTransferExitRun, platform family)
    {34, ObjNoBehaviour},  // 34 crane platform
    {35, nullptr},  // 35 crane claw (ObjCraneClawRun, platform family)
    {36, nullptr},  // 36 conveyor (ObjConveyorRun, movement aid family)
    {37, nullptr},  // 37 conveyor, second kind (ObjConveyor2Run, movement aid family)
    {38, ObjNoBehaviour},  // 38 tiles of cellset 1
    {39, ObjNoBehaviour},  // 39 no behaviour
    {40, nullptr},  // 40 moving platform (ObjMovingPlatformRun, platform family)
    {41, nullptr},  // 41 dropping turret (ObjTurretRun, hazard family)
    {42, ObjNoBehaviour},  // 42 no behaviour
    {43, ObjNoBehaviour},  // 43 fire shield
    {44, ObjNoBehaviour},  // 44 lightning shield
    {45, ObjNoBehaviour},  // 45 water shield
    {46, ObjNoBehaviour},  // 46 nuclear shield sparks
    {47, ObjNoBehaviour},  // 47 Lirae crawling
    {48, ObjNoBehaviour},  // 48 spin-charge ball
    {49, ObjNoBehaviour},  // 49 Lirae dying
    {50, ObjNoBehaviour},  // 50 Zovak dying
    {51, ObjNoBehaviour},  // 51 no behaviour
    {52, ObjNoBehaviour},  // 52 no behaviour
    {53, nullptr},  // 53 animated decoration (ObjDecorRun, decoration family)
    {54, nullptr},  // 54 electric strip (ObjShockHazardRun, hazard family)
    {55, ObjNoBehaviour},  // 55 no behaviour
    {56, ObjNoBehaviour},  // 56 no behaviour
    {57, ObjNoBehaviour},  // 57 no behaviour
    {58, ObjNoBehaviour},  // 58 no behaviour
    {59, ObjNoBehaviour},  // 59 no behaviour
    {60, ObjNoBehaviour},  // 60 no behaviour
    {61, ObjNoBehaviour},  // 61 no behaviour
    {62, ObjNoBehaviour},  // 62 no behaviour
    {63, ObjNoBehaviour},  // 63 no behaviour
    {64, ObjNoBehaviour},  // 64 no behaviour
    {65, nullptr},  // 65 scene actor (ObjSceneActor65Run, scene actor family)
    {66, nullptr},  // 66 scene actor (ObjSceneActor66Run, scene actor family)
    {67, nullptr},  // 67 two-frame prop (ObjState67Run, decoration family)
    {68, ObjNoBehaviour},  // 68 tiles of cellset 2
    {69, nullptr},  // 69 rising gate (ObjRisingGateRun, door, switch and exit family)
    {70, ObjNoBehaviour},  // 70 no behaviour
    {71, ObjNoBehaviour},  // 71 nuclear shield core
    {72, nullptr},  // 72 walking boss (ObjBoss72Run, boss family)
    {73, ObjNoBehaviour},  // 73 no behaviour
    {74, nullptr},  // 74 gunship (ObjGunshipRun, hazard family)
    {75, ObjNoBehaviour},  // 75 no behaviour
    {76, ObjNoBehaviour},  // 76 no behaviour
    {77, nullptr},  // 77 power ring (ObjPowerRingRun, pickup family)
    {78, nullptr},  // 78 checkpoint (ObjCheckpointRun, door, switch and exit family)
    {79, ObjNoBehaviour},  // 79 tiles of cellset 3
    {80, nullptr},  // 80 flying boss (ObjBoss80Run, boss family)
    {81, nullptr},  // 81 door (ObjDoorRun, door, switch and exit family)
    {82, nullptr},  // 82 door (ObjDoorRun, door, switch and exit family)
    {83, nullptr},  // 83 access card (ObjAccessCardRun, pickup family)
    {84, nullptr},  // 84 up-key switch (ObjUpSwitchRun, door, switch and exit family)
    {85, ObjNoBehaviour},  // 85 no behaviour
    {86, ObjNoBehaviour},  // 86 no behaviour
    {87, ObjNoBehaviour},  // 87 no behaviour
    {88, nullptr},  // 88 sinking column (ObjSinkingColumnRun, block family)
    {89, ObjMusicZoneRun},  // 89 music zone
    {90, nullptr},  // 90 up-key switch (ObjUpSwitchRun, door, switch and exit family)
    {91, nullptr},  // 91 power switch (ObjPowerSwitchRun, door, switch and exit family)
    {92, nullptr},  // 92 crusher (ObjCrusherRun, platform family)
    {93, nullptr},  // 93 touch trigger (ObjTouchTriggerRun, door, switch and exit family)
    {94, nullptr},  // 94 standing shooter (ObjShooterEnemyRun, flying and shooting enemy family)
    {95, ObjNoBehaviour},  // 95 title font
    {96, ObjNoBehaviour},  // 96 no behaviour
    {97, ObjNoBehaviour},  // 97 no behaviour
    {98, nullptr},  // 98 walking gunner (ObjWalkerShooterRun, enemy on foot family)
    {99, ObjNoBehaviour},  // 99 no behaviour
    {100, ObjNoBehaviour},  // 100 no behaviour
    {101, ObjNoBehaviour},  // 101 no behaviour
    {102, ObjNoBehaviour},  // 102 no behaviour
    {103, ObjNoBehaviour},  // 103 no behaviour
    {104, ObjNoBehaviour},  // 104 no behaviour
    {105, ObjNoBehaviour},  // 105 no behaviour
    {106, ObjNoBehaviour},  // 106 no behaviour
    {107, ObjNoBehaviour},  // 107 no behaviour
    {108, ObjNoBehaviour},  // 108 no behaviour
    {109, ObjNoBehaviour},  // 109 no behaviour
    {110, nullptr},  // 110 scene prop (ObjSceneProp110Run, scene actor family)
    {111, nullptr},  // 111 heavy trooper (ObjHeavyEnemyRun, enemy on foot family)
    {112, ObjNoBehaviour},  // 112 no behaviour
    {113, nullptr},  // 113 fly-away actor (ObjFlyAwayRun, scene effect actor family)
    {114, ObjNoBehaviour},  // 114 picture frame
    {115, ObjNoBehaviour},  // 115 no behaviour
    {116, ObjNoBehaviour},  // 116 no behaviour
    {117, ObjNoBehaviour},  // 117 no behaviour
    {118, ObjNoBehaviour},  // 118 no behaviour
    {119, ObjNoBehaviour},  // 119 no behaviour
    {120, ObjNoBehaviour},  // 120 no behaviour
    {121, ObjNoBehaviour},  // 121 no behaviour
    {122, ObjNoBehaviour},  // 122 no behaviour
    {123, ObjNoBehaviour},  // 123 no behaviour
    {124, ObjNoBehaviour},  // 124 no behaviour
    {125, nullptr},  // 125 item box contents (ObjItemBoxRun, pickup family)
    {126, ObjNoBehaviour},  // 126 no behaviour
    {127, ObjNoBehaviour},  // 127 no behaviour
    {128, nullptr},  // 128 push crate (ObjPushCrateRun, block family)
    {129, nullptr},  // 129 framed prop (ObjState129Run, decoration family)
    {130, nullptr},  // 130 switch block (ObjSwitchBlockRun, block family)
    {131, ObjNoBehaviour},  // 131 no behaviour
    {132, ObjNoBehaviour},  // 132 no behaviour
    {133, nullptr},  // 133 glass (ObjGlassRun, block family)
    {134, nullptr},  // 134 tile bridge (ObjTileBridgeRun, bridge and terrain family)
    {135, nullptr},  // 135 hint sign (ObjHintRun, environment family)
    {136, ObjNoBehaviour},  // 136 no behaviour
    {137, ObjNoBehaviour},  // 137 no behaviour
    {138, nullptr},  // 138 cinematic trigger (ObjCinematicTriggerRun, story exit family)
    {139, nullptr},  // 139 announcer (ObjScriptedBlastRun, talk and story family)
    {140, nullptr},  // 140 sidekick's trap (ObjSidekickSceneRun, story exit family)
    {141, nullptr},  // 141 ramp (ObjRampRun, movement aid family)
    {142, nullptr},  // 142 row of rings (ObjCollectibleRun, pickup family)
    {143, ObjNoBehaviour},  // 143 no behaviour
    {144, ObjNoBehaviour},  // 144 no behaviour
    {145, ObjNoBehaviour},  // 145 no behaviour
    {146, nullptr},  // 146 cue holder (ObjCueHolderRun, scene actor family)
    {147, ObjNoBehaviour},  // 147 tiles of cellset 4
    {148, nullptr},  // 148 landing capsule (ObjScene148Run, story exit family)
    {149, ObjNoBehaviour},  // 149 no behaviour
    {150, ObjNoBehaviour},  // 150 tiles of cellset 5
    {151, nullptr},  // 151 floor limit (ObjFloorLimitRun, bridge and terrain family)
    {152, nullptr},  // 152 spawner (ObjSpawnerRun, door, switch and exit family)
    {153, ObjNoBehaviour},  // 153 no behaviour
    {154, ObjNoBehaviour},  // 154 no behaviour
    {155, ObjNoBehaviour},  // 155 no behaviour
    {156, ObjNoBehaviour},  // 156 no behaviour
    {157, ObjNoBehaviour},  // 157 no behaviour
    {158, ObjNoBehaviour},  // 158 no behaviour
    {159, ObjNoBehaviour},  // 159 no behaviour
    {160, ObjNoBehaviour},  // 160 no behaviour
    {161, ObjNoBehaviour},  // 161 no behaviour
    {162, ObjNoBehaviour},  // 162 no behaviour
    {163, ObjNoBehaviour},  // 163 no behaviour
    {164, ObjNoBehaviour},  // 164 no behaviour
    {165, ObjNoBehaviour},  // 165 no behaviour
    {166, nullptr},  // 166 scene runner (ObjRunner166Run, talk and story family)
    {167, nullptr},  // 167 timed cue (ObjTimer167Run, scene actor family)
    {168, ObjNoBehaviour},  // 168 tiles of cellset 6
    {169, ObjNoBehaviour},  // 169 tiles of cellset 7
    {170, nullptr},  // 170 spitter (ObjSpitterRun, hazard family)
    {171, ObjNoBehaviour},  // 171 no behaviour
    {172, nullptr},  // 172 spreading fire (ObjHazardSpawnerRun, hazard family)
    {173, nullptr},  // 173 lava pillar (ObjLavaPillarRun, bridge and terrain family)
    {174, nullptr},  // 174 lava pillar (ObjLavaPillarRun, bridge and terrain family)
    {175, ObjNoBehaviour},  // 175 world-map start object
    {176, ObjNoBehaviour},  // 176 princess map marker
    {177, ObjNoBehaviour},  // 177 tiles of cellset 8
    {178, ObjNoBehaviour},  // 178 map direction arrows
    {179, ObjNoBehaviour},  // 179 level node (world-map pass)
    {180, ObjNoBehaviour},  // 180 no behaviour
    {181, ObjNoBehaviour},  // 181 no behaviour
    {182, ObjNoBehaviour},  // 182 no behaviour
    {183, ObjNoBehaviour},  // 183 no behaviour
    {184, nullptr},  // 184 flyer (ObjFlyerRun, flying and shooting enemy family)
    {185, ObjNoBehaviour},  // 185 no behaviour
    {186, nullptr},  // 186 spinning ring (ObjSpin186Run, decoration family)
    {187, nullptr},  // 187 runner (ObjWalker187Run, enemy on foot family)
    {188, nullptr},  // 188 two-part scene actor (ObjScene188Run, scene effect actor family)
    {189, ObjNoBehaviour},  // 189 second part of the two-part actor
    {190, ObjNoBehaviour},  // 190 no behaviour
    {191, ObjNoBehaviour},  // 191 path builder (world-map pass)
    {192, ObjNoBehaviour},  // 192 no behaviour
    {193, nullptr},  // 193 solid top (ObjSolidTopRun, platform family)
    {194, nullptr},  // 194 ledge (ObjLedgeRun, platform family)
    {195, nullptr},  // 195 seesaw catapult (ObjPlatform195Run, platform family)
    {196, nullptr},  // 196 sound emitter (ObjSoundEmitterRun, environment family)
    {197, nullptr},  // 197 explosive (ObjExplosiveRun, pickup family)
    {198, ObjNoBehaviour},  // 198 no behaviour
    {199, nullptr},  // 199 shoot switch (ObjShootSwitchRun, door, switch and exit family)
    {200, nullptr},  // 200 slow strip (ObjSlowStripRun, movement aid family)
    {201, ObjNoBehaviour},  // 201 no behaviour
    {202, ObjNoBehaviour},  // 202 no behaviour
    {203, nullptr},  // 203 loop segment (ObjLoopSegmentRun, movement aid family)
    {204, nullptr},  // 204 loop layer switch (ObjLoopLayerSwitchRun, movement aid family)
    {205, ObjNoBehaviour},  // 205 no behaviour
    {206, nullptr},  // 206 spike strip (ObjSpikeStripRun, enemy on foot family)
    {207, nullptr},  // 207 counting prop (ObjState207Run, decoration family)
    {208, nullptr},  // 208 actor follower (ObjSceneActor208Run, scene actor family)
    {209, nullptr},  // 209 fly-by (ObjFlyByRun, decoration family)
    {210, nullptr},  // 210 water line (ObjWaterSurfaceRun, environment family)
    {211, ObjNoBehaviour},  // 211 no behaviour
    {212, ObjNoBehaviour},  // 212 no behaviour
    {213, ObjNoBehaviour},  // 213 no behaviour
    {214, nullptr},  // 214 crusher block (ObjCrusherBlockRun, hazard family)
    {215, ObjNoBehaviour},  // 215 no behaviour
    {216, nullptr},  // 216 crumbling floor (ObjCrumbleFloorRun, block family)
    {217, nullptr},  // 217 sinking block (ObjSinkingBlockRun, block family)
    {218, nullptr},  // 218 timer trigger (ObjTimerTriggerRun, door, switch and exit family)
    {219, nullptr},  // 219 descender (ObjDescenderRun, scene actor family)
    {220, nullptr},  // 220 scene prop (ObjCutsceneProp220Run, scene actor family)
    {221, ObjNoBehaviour},  // 221 no behaviour
    {222, ObjNoBehaviour},  // 222 tiles of cellset 9
    {223, ObjNoBehaviour},  // 223 no behaviour
    {224, nullptr},  // 224 push block (ObjPushBlockRun, block family)
    {225, nullptr},  // 225 push block (ObjPushBlockRun, block family)
    {226, nullptr},  // 226 push block (ObjPushBlockRun, block family)
    {227, ObjNoBehaviour},  // 227 no behaviour
    {228, ObjNoBehaviour},  // 228 no behaviour
    {229, nullptr},  // 229 piston (ObjPistonRun, hazard family)
    {230, ObjNoBehaviour},  // 230 no behaviour
    {231, nullptr},  // 231 push block (ObjPushBlockRun, block family)
    {232, ObjNoBehaviour},  // 232 no behaviour
    {233, nullptr},  // 233 flame (ObjFlameRun, hazard family)
    {234, nullptr},  // 234 explosive barrel (ObjExplosiveObjectRun, hazard family)
    {235, ObjNoBehaviour},  // 235 no behaviour
    {236, nullptr},  // 236 laser rifle (ObjLaserRiflePickupRun, pickup family)
    {237, nullptr},  // 237 bursting creature (ObjWalkerEnemyRun, enemy on foot family)
    {238, ObjNoBehaviour},  // 238 no behaviour
    {239, ObjNoBehaviour},  // 239 no behaviour
    {240, ObjNoBehaviour},  // 240 no behaviour
    {241, nullptr},  // 241 launch stop (ObjLaunchStopRun, movement aid family)
    {242, ObjNoBehaviour},  // 242 waypoint marker
    {243, nullptr},  // 243 reflector boss (ObjBossShotReflectRun, boss family)
    {244, ObjNoBehaviour},  // 244 no behaviour
    {245, nullptr},  // 245 scroll bound (ObjScrollBoundRun, bridge and terrain family)
    {246, ObjNoBehaviour},  // 246 no behaviour
    {247, ObjNoBehaviour},  // 247 tiles of cellset 10
    {248, nullptr},  // 248 backdrop switch (ObjBackdropSwitchRun, environment family)
    {249, nullptr},  // 249 lamp post (ObjTileSwitchRun, bridge and terrain family)
    {250, nullptr},  // 250 chaser (ObjChaserEnemyRun, flying and shooting enemy family)
    {251, ObjNoBehaviour},  // 251 no behaviour
    {252, ObjNoBehaviour},  // 252 no behaviour
    {253, ObjNoBehaviour},  // 253 no behaviour
    {254, nullptr},  // 254 companion (ObjCompanionRun, environment family)
    {255, nullptr},  // 255 companion (ObjCompanionRun, environment family)
    {256, nullptr},  // 256 ride cart (ObjRideCartRun, vehicle family)
    {257, nullptr},  // 257 warning (ObjWarningSignRun, talk and story family)
    {258, nullptr},  // 258 triad boss (ObjBossTriadRun, story boss family)
    {259, ObjNoBehaviour},  // 259 no behaviour
    {260, ObjNoBehaviour},  // 260 gate part
    {261, ObjNoBehaviour},  // 261 gate part
    {262, nullptr},  // 262 swinging gate (ObjSwingingGateRun, bridge and terrain family)
    {263, nullptr},  // 263 shuttle platform (ObjShuttlePlatformRun, platform family)
    {264, nullptr},  // 264 bumper (ObjBumperRun, movement aid family)
    {265, nullptr},  // 265 tile copier (ObjTileCopierRun, bridge and terrain family)
    {266, ObjNoBehaviour},  // 266 no behaviour
    {267, ObjNoBehaviour},  // 267 no behaviour
    {268, nullptr},  // 268 power door (ObjPowerDoorRun, door, switch and exit family)
    {269, nullptr},  // 269 up-key switch (ObjUpSwitchRun, door, switch and exit family)
    {270, nullptr},  // 270 hopper (ObjHopperEnemyRun, enemy on foot family)
    {271, ObjNoBehaviour},  // 271 no behaviour
    {272, nullptr},  // 272 health fruit (ObjFruitPickupRun, pickup family)
    {273, ObjNoBehaviour},  // 273 no behaviour
    {274, ObjNoBehaviour},  // 274 map warp (world-map pass)
    {275, ObjNoBehaviour},  // 275 tiles of cellset 11
    {276, ObjNoBehaviour},  // 276 no behaviour
    {277, ObjNoBehaviour},  // 277 no behaviour
    {278, ObjNoBehaviour},  // 278 no behaviour
    {279, ObjNoBehaviour},  // 279 no behaviour
    {280, ObjNoBehaviour},  // 280 no behaviour
    {281, nullptr},  // 281 story point (ObjStoryFlagRun, talk and story family)
    {282, ObjNoBehaviour},  // 282 no behaviour
    {283, ObjNoBehaviour},  // 283 tiles of cellset 12
    {284, ObjNoBehaviour},  // 284 tiles of cellset 13
    {285, nullptr},  // 285 palette effect (ObjPaletteFxRun, scene effect actor family)
    {286, ObjNoBehaviour},  // 286 no behaviour
    {287, ObjNoBehaviour},  // 287 no behaviour
    {288, ObjNoBehaviour},  // 288 no behaviour
    {289, nullptr},  // 289 step (ObjStepRun, platform family)
    {290, ObjNoBehaviour},  // 290 no behaviour
    {291, nullptr},  // 291 partner switch (ObjTalkSequenceRun, talk and story family)
    {292, ObjNoBehaviour},  // 292 rain
    {293, nullptr},  // 293 drifting actor (ObjDriftLeftRun, scene actor family)
    {294, ObjNoBehaviour},  // 294 no behaviour
    {295, nullptr},  // 295 talk sign (ObjTalkSignRun, talk and story family)
    {296, nullptr},  // 296 talk sign (ObjTalkSignRun, talk and story family)
    {297, nullptr},  // 297 talk sign (ObjTalkSignRun, talk and story family)
    {298, nullptr},  // 298 talk sign (ObjTalkSignRun, talk and story family)
    {299, nullptr},  // 299 talk sign (ObjTalkSignRun, talk and story family)
    {300, ObjNoBehaviour},  // 300 no behaviour
    {301, ObjNoBehaviour},  // 301 tiles of cellset 14
    {302, nullptr},  // 302 flickering prop (ObjToggle302Run, decoration family)
    {303, ObjNoBehaviour},  // 303 no behaviour
    {304, ObjNoBehaviour},  // 304 no behaviour
    {305, nullptr},  // 305 cable car (ObjCableCarRun, vehicle family)
    {306, ObjNoBehaviour},  // 306 no behaviour
    {307, nullptr},  // 307 scripted mover (ObjScriptMover307Run, scene actor family)
    {308, ObjNoBehaviour},  // 308 no behaviour
    {309, nullptr},  // 309 warp door (ObjWarpDoorRun, warp door family)
    {310, ObjNoBehaviour},  // 310 no behaviour
    {311, ObjNoBehaviour},  // 311 no behaviour
    {312, ObjNoBehaviour},  // 312 no behaviour
    {313, nullptr},  // 313 flyer (ObjFlyerRun, flying and shooting enemy family)
    {314, nullptr},  // 314 swooper (ObjSwooperEnemyRun, flying and shooting enemy family)
    {315, nullptr},  // 315 ramp (ObjRampRun, movement aid family)
    {316, nullptr},  // 316 one-way platform (ObjOneWayPlatformRun, platform family)
    {317, nullptr},  // 317 one-way platform (ObjOneWayPlatformRun, platform family)
    {318, nullptr},  // 318 short animation (ObjShortAnimRun, decoration family)
    {319, nullptr},  // 319 looping row (ObjAnimLoop319Run, decoration family)
    {320, ObjNoBehaviour},  // 320 no behaviour
    {321, ObjNoBehaviour},  // 321 no behaviour
    {322, ObjNoBehaviour},  // 322 no behaviour
    {323, ObjNoBehaviour},  // 323 no behaviour
    {324, ObjNoBehaviour},  // 324 no behaviour
    {325, ObjNoBehaviour},  // 325 no behaviour
    {326, ObjNoBehaviour},  // 326 no behaviour
    {327, ObjNoBehaviour},  // 327 no behaviour
    {328, ObjNoBehaviour},  // 328 no behaviour
    {329, ObjNoBehaviour},  // 329 no behaviour
    {330, nullptr},  // 330 two-part gunship (ObjGunshipEnemyRun, flying and shooting enemy family)
    {331, ObjNoBehaviour},  // 331 no behaviour
    {332, ObjNoBehaviour},  // 332 no behaviour
    {333, nullptr},  // 333 phantom boss (ObjBossPhantomRun, story boss family)
    {334, nullptr},  // 334 sniper (ObjSniperEnemyRun, flying and shooting enemy family)
    {335, ObjNoBehaviour},  // 335 no behaviour
    {336, ObjNoBehaviour},  // 336 no behaviour
    {337, ObjNoBehaviour},  // 337 no behaviour
    {338, ObjNoBehaviour},  // 338 no behaviour
    {339, ObjNoBehaviour},  // 339 no behaviour
    {340, ObjNoBehaviour},  // 340 no behaviour
    {341, ObjNoBehaviour},  // 341 no behaviour
    {342, ObjNoBehaviour},  // 342 no behaviour
    {343, ObjNoBehaviour},  // 343 no behaviour
    {344, ObjNoBehaviour},  // 344 no behaviour
    {345, ObjNoBehaviour},  // 345 no behaviour
    {346, ObjNoBehaviour},  // 346 no behaviour
    {347, ObjNoBehaviour},  // 347 no behaviour
    {348, nullptr},  // 348 brute (ObjBruteEnemyRun, enemy on foot family)
    {349, ObjNoBehaviour},  // 349 no behaviour
    {350, nullptr},  // 350 hidden prop (ObjAnimState350Run, decoration family)
    {351, nullptr},  // 351 door (ObjDoorRun, door, switch and exit family)
    {352, nullptr},  // 352 door (ObjDoorRun, door, switch and exit family)
    {353, ObjNoBehaviour},  // 353 no behaviour
    {354, ObjNoBehaviour},  // 354 no behaviour
    {355, nullptr},  // 355 muck patch (ObjMuckPatchRun, vehicle family)
    {356, nullptr},  // 356 slow strip (ObjSlowStripRun, movement aid family)
    {357, ObjNoBehaviour},  // 357 tiles of cellset 15
    {358, ObjNoBehaviour},  // 358 tiles of cellset 16
    {359, nullptr},  // 359 turning wheel (ObjAngleTurnRun, decoration family)
    {360, nullptr},  // 360 crystal (ObjShotCrateRun, block family)
    {361, ObjNoBehaviour},  // 361 tiles of cellset 17
    {362, ObjNoBehaviour},  // 362 tiles of cellset 18
    {363, nullptr},  // 363 hover column (ObjHoverColumnRun, vehicle family)
    {364, ObjNoBehaviour},  // 364 no behaviour
    {365, ObjNoBehaviour},  // 365 tiles of cellset 19
    {366, nullptr},  // 366 clock hand (ObjClockHandRun, decoration family)
    {367, ObjNoBehaviour},  // 367 no behaviour
    {368, nullptr},  // 368 swinging platform (ObjSwingPlatformRun, platform family)
    {369, nullptr},  // 369 sagging bridge segment (ObjSagBridgeRun, bridge and terrain family)
    {370, ObjNoBehaviour},  // 370 tiles of cellset 20
    {371, nullptr},  // 371 alarm core (ObjAlarmCoreRun, door, switch and exit family)
    {372, ObjNoBehaviour},  // 372 tiles of cellset 21
    {373, ObjNoBehaviour},  // 373 tiles of cellset 22
    {374, nullptr},  // 374 power door (ObjPowerDoorRun, door, switch and exit family)
    {375, ObjNoBehaviour},  // 375 tiles of cellset 23
    {376, nullptr},  // 376 deep solid top (ObjSolidTopDeepRun, platform family)
    {377, ObjNoBehaviour},  // 377 tiles of cellset 24
    {378, ObjNoBehaviour},  // 378 tiles of cellset 25
    {379, ObjNoBehaviour},  // 379 no behaviour
    {380, ObjNoBehaviour},  // 380 no behaviour
    {381, nullptr},  // 381 one-shot animation (ObjAnimOnce381Run, decoration family)
    {382, ObjNoBehaviour},  // 382 tiles of cellset 26
    {383, ObjNoBehaviour},  // 383 no behaviour
    {384, nullptr},  // 384 falling rock (ObjFallingRockRun, hazard family)
    {385, nullptr},  // 385 sinking block (ObjSinkingBlockRun, block family)
    {386, nullptr},  // 386 bouncing bomb (ObjBouncingBombRun, hazard family)
    {387, nullptr},  // 387 claw pedestal (ObjClawControlRun, hazard family)
    {388, nullptr},  // 388 grabbing claw (ObjClawRun, hazard family)
    {389, ObjNoBehaviour},  // 389 tiles of cellset 27
    {390, nullptr},  // 390 rising spike (ObjRisingSpikeRun, hazard family)
    {391, ObjNoBehaviour},  // 391 tiles of cellset 28
    {392, nullptr},  // 392 rail saw (ObjRailSawRun, hazard family)
    {393, nullptr},  // 393 steam jet (ObjSteamJetRun, hazard family)
    {394, nullptr},  // 394 updraft (ObjUpdraftRun, movement aid family)
    {395, nullptr},  // 395 moving platform (ObjMovingPlatformRun, platform family)
    {396, ObjNoBehaviour},  // 396 tiles of cellset 29
    {397, ObjNoBehaviour},  // 397 no behaviour
    {398, ObjNoBehaviour},  // 398 no behaviour
    {399, ObjNoBehaviour},  // 399 tiles of cellset 30
    {400, nullptr},  // 400 beam crane (ObjBeamCraneRun, hazard family)
    {401, nullptr},  // 401 scene actor (ObjCutsceneActor401Run, scene actor family)
    {402, nullptr},  // 402 scene actor (ObjCutsceneActor402Run, scene actor family)
    {403, nullptr},  // 403 scene actor (ObjCutsceneActor403Run, scene actor family)
    {404, ObjNoBehaviour},  // 404 no behaviour
    {405, nullptr},  // 405 scene actor (ObjCutsceneActor405Run, scene actor family)
    {406, ObjNoBehaviour},  // 406 no behaviour
    {407, nullptr},  // 407 bounce pad (ObjBouncePadRun, movement aid family)
    {408, ObjNoBehaviour},  // 408 tiles of cellset 31
    {409, ObjNoBehaviour},  // 409 no behaviour
    {410, nullptr},  // 410 riser (ObjRiserRun, door, switch and exit family)
    {411, ObjNoBehaviour},  // 411 no behaviour
    {412, nullptr},  // 412 elevator (ObjElevatorRun, platform family)
    {413, nullptr},  // 413 crusher lift (ObjCrusherLiftRun, platform family)
    {414, nullptr},  // 414 burning figure (ObjCameraHoldRun, scene effect actor family)
    {415, nullptr},  // 415 burning figure (ObjCameraHoldRun, scene effect actor family)
    {416, nullptr},  // 416 up-key switch (ObjUpSwitchRun, door, switch and exit family)
    {417, nullptr},  // 417 power door (ObjPowerDoorRun, door, switch and exit family)
    {418, nullptr},  // 418 elevator door (ObjElevatorDoorRun, warp door family)
    {419, nullptr},  // 419 dasher (ObjAfterimageEnemyRun, enemy on foot family)
    {420, nullptr},  // 420 elevator door (ObjElevatorDoorRun, warp door family)
    {421, nullptr},  // 421 storm event (ObjStormEventRun, story exit family)
    {422, nullptr},  // 422 storm piece (ObjStormPieceRun, story exit family)
    {423, nullptr},  // 423 storm piece (ObjStormPieceRun, story exit family)
    {424, nullptr},  // 424 storm piece (ObjStormPieceRun, story exit family)
    {425, nullptr},  // 425 pop-out spikes (ObjPopSpikeRun, hazard family)
    {426, nullptr},  // 426 fast turner (ObjFastTurnRun, decoration family)
    {427, ObjNoBehaviour},  // 427 no behaviour
    {428, nullptr},  // 428 cannon platform (ObjCannonPlatformRun, platform family)
    {429, nullptr},  // 429 level exit (ObjLevelExitRun, door, switch and exit family)
    {430, nullptr},  // 430 crash lander (ObjCrashLanderRun, scene effect actor family)
    {431, nullptr},  // 431 ammunition pack (ObjAmmoPickupRun, pickup family)
    {432, ObjNoBehaviour},  // 432 no behaviour
    {433, ObjNoBehaviour},  // 433 no behaviour
    {434, ObjNoBehaviour},  // 434 dust
    {435, ObjNoBehaviour},  // 435 no behaviour
    {436, nullptr},  // 436 builder actor (ObjCutscene436Run, scene effect actor family)
    {437, nullptr},  // 437 tumbling debris (ObjTumbleDebrisRun, scene effect actor family)
    {438, nullptr},  // 438 mini-boss turret (ObjMiniBossTurretRun, boss family)
    {439, nullptr},  // 439 mini-boss bomber (ObjMiniBossBomberRun, boss family)
    {440, ObjNoBehaviour},  // 440 no behaviour
    {441, ObjNoBehaviour},  // 441 no behaviour
    {442, ObjNoBehaviour},  // 442 no behaviour
    {443, ObjNoBehaviour},  // 443 no behaviour
    {444, ObjNoBehaviour},  // 444 no behaviour
    {445, ObjNoBehaviour},  // 445 no behaviour
    {446, ObjNoBehaviour},  // 446 no behaviour
    {447, ObjNoBehaviour},  // 447 no behaviour
    {448, ObjNoBehaviour},  // 448 no behaviour
    {449, ObjNoBehaviour},  // 449 no behaviour
    {450, nullptr},  // 450 trigger relay (ObjTriggerRelayRun, door, switch and exit family)
    {451, ObjNoBehaviour},  // 451 no behaviour
    {452, nullptr},  // 452 arena boss (ObjBossArenaRun, story boss family)
    {453, ObjNoBehaviour},  // 453 arena boss part
    {454, ObjNoBehaviour},  // 454 arena boss part
    {455, ObjNoBehaviour},  // 455 arena boss part
    {456, ObjNoBehaviour},  // 456 no behaviour
};
