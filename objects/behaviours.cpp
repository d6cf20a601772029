// The behaviour table: every object type 1..456, one row each, with the
// type's name in the trailing comment. Types that share a routine name the
// same routine; types without a routine of their own have ObjNoBehaviour.
#include "objects/behaviours.h"

#include "objects/blocks.h"
#include "objects/bosses.h"
#include "objects/collectibles.h"
#include "objects/decoration.h"
#include "objects/doors.h"
#include "objects/enemies.h"
#include "objects/environment.h"
#include "objects/flyers.h"
#include "objects/hazards.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "objects/sceneactors.h"
#include "objects/sceneeffects.h"
#include "objects/storybosses.h"
#include "objects/storyexits.h"
#include "objects/talk.h"
#include "objects/terrain.h"
#include "objects/vehicles.h"
#include "objects/warpdoors.h"

const BehaviourRow BehaviourTable[kBehaviourRowCount] = {
    {1, ObjAllyRun},  // 1 ally
    {2, ObjBlinkRun},  // 2 blinking beam
    {3, ObjLauncherRun},  // 3 launcher
    {4, ObjBreakTileRun},  // 4 breakable tile
    {5, ObjNoBehaviour},  // 5 HUD icons
    {6, ObjNoBehaviour},  // 6 no behaviour
    {7, ObjNoBehaviour},  // 7 no behaviour
    {8, ObjNoBehaviour},  // 8 sprite font
    {9, ObjNoBehaviour},  // 9 sprite font, highlighted
    {10, ObjNoBehaviour},  // 10 half-size font
    {11, ObjNoBehaviour},  // 11 half-size font, highlighted
    {12, ObjCrateRun},  // 12 crate
    {13, ObjTeleporterRun},  // 13 teleporter pad
    {14, ObjTutorialItemRun},  // 14 tutorial weapon
    {15, ObjElevatorRun},  // 15 elevator
    {16, ObjNoBehaviour},  // 16 tiles of cellset 0
    {17, ObjSpringRun},  // 17 spring
    {18, ObjSlopeSegmentRun},  // 18 slope segment
    {19, ObjLiquidStripRun},  // 19 liquid strip
    {20, ObjNoBehaviour},  // 20 no behaviour
    {21, ObjNoBehaviour},  // 21 no behaviour
    {22, ObjWalkerRun},  // 22 slow walker
    {23, ObjJumperEnemyRun},  // 23 jumping patroller
    {24, ObjNoBehaviour},  // 24 no behaviour
    {25, ObjNoBehaviour},  // 25 no behaviour
    {26, ObjSpinnerRun},  // 26 spinner
    {27, ObjNoBehaviour},  // 27 no behaviour
    {28, ObjNoBehaviour},  // 28 no behaviour
    {29, ObjNoBehaviour},  // 29 no behaviour
    {30, ObjNoBehaviour},  // 30 no behaviour
    {31, ObjPowerDoorRun},  // 31 power door
    {32, ObjTransferDoorRun},  // 32 transfer door
    {33, ObjTransferExitRun},  // 33 transfer exit
    {34, ObjNoBehaviour},  // 34 crane platform
    {35, ObjCraneClawRun},  // 35 crane claw
    {36, ObjConveyorRun},  // 36 conveyor
    {37, ObjConveyor2Run},  // 37 conveyor, second kind
    {38, ObjNoBehaviour},  // 38 tiles of cellset 1
    {39, ObjNoBehaviour},  // 39 no behaviour
    {40, ObjMovingPlatformRun},  // 40 moving platform
    {41, ObjTurretRun},  // 41 dropping turret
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
    {53, ObjDecorRun},  // 53 animated decoration
    {54, ObjShockHazardRun},  // 54 electric strip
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
    {65, ObjSceneActor65Run},  // 65 scene actor
    {66, ObjSceneActor66Run},  // 66 scene actor
    {67, ObjState67Run},  // 67 two-frame prop
    {68, ObjNoBehaviour},  // 68 tiles of cellset 2
    {69, ObjRisingGateRun},  // 69 rising gate
    {70, ObjNoBehaviour},  // 70 no behaviour
    {71, ObjNoBehaviour},  // 71 nuclear shield core
    {72, ObjBoss72Run},  // 72 walking boss
    {73, ObjNoBehaviour},  // 73 no behaviour
    {74, ObjGunshipRun},  // 74 gunship
    {75, ObjNoBehaviour},  // 75 no behaviour
    {76, ObjNoBehaviour},  // 76 no behaviour
    {77, ObjPowerRingRun},  // 77 power ring
    {78, ObjCheckpointRun},  // 78 checkpoint
    {79, ObjNoBehaviour},  // 79 tiles of cellset 3
    {80, ObjBoss80Run},  // 80 flying boss
    {81, ObjDoorRun},  // 81 door
    {82, ObjDoorRun},  // 82 door
    {83, ObjAccessCardRun},  // 83 access card
    {84, ObjUpSwitchRun},  // 84 up-key switch
    {85, ObjNoBehaviour},  // 85 no behaviour
    {86, ObjNoBehaviour},  // 86 no behaviour
    {87, ObjNoBehaviour},  // 87 no behaviour
    {88, ObjSinkingColumnRun},  // 88 sinking column
    {89, ObjMusicZoneRun},  // 89 music zone
    {90, ObjUpSwitchRun},  // 90 up-key switch
    {91, ObjPowerSwitchRun},  // 91 power switch
    {92, ObjCrusherRun},  // 92 crusher
    {93, ObjTouchTriggerRun},  // 93 touch trigger
    {94, ObjShooterEnemyRun},  // 94 standing shooter
    {95, ObjNoBehaviour},  // 95 title font
    {96, ObjNoBehaviour},  // 96 no behaviour
    {97, ObjNoBehaviour},  // 97 no behaviour
    {98, ObjWalkerShooterRun},  // 98 walking gunner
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
    {110, ObjSceneProp110Run},  // 110 scene prop
    {111, ObjHeavyEnemyRun},  // 111 heavy trooper
    {112, ObjNoBehaviour},  // 112 no behaviour
    {113, ObjFlyAwayRun},  // 113 fly-away actor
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
    {125, ObjItemBoxRun},  // 125 item box contents
    {126, ObjNoBehaviour},  // 126 no behaviour
    {127, ObjNoBehaviour},  // 127 no behaviour
    {128, ObjPushCrateRun},  // 128 push crate
    {129, ObjState129Run},  // 129 framed prop
    {130, ObjSwitchBlockRun},  // 130 switch block
    {131, ObjNoBehaviour},  // 131 no behaviour
    {132, ObjNoBehaviour},  // 132 no behaviour
    {133, ObjGlassRun},  // 133 glass
    {134, ObjTileBridgeRun},  // 134 tile bridge
    {135, ObjHintRun},  // 135 hint sign
    {136, ObjNoBehaviour},  // 136 no behaviour
    {137, ObjNoBehaviour},  // 137 no behaviour
    {138, ObjCinematicTriggerRun},  // 138 cinematic trigger
    {139, ObjScriptedBlastRun},  // 139 announcer
    {140, ObjSidekickSceneRun},  // 140 sidekick's trap
    {141, ObjRampRun},  // 141 ramp
    {142, ObjCollectibleRun},  // 142 row of rings
    {143, ObjNoBehaviour},  // 143 no behaviour
    {144, ObjNoBehaviour},  // 144 no behaviour
    {145, ObjNoBehaviour},  // 145 no behaviour
    {146, ObjCueHolderRun},  // 146 cue holder
    {147, ObjNoBehaviour},  // 147 tiles of cellset 4
    {148, ObjScene148Run},  // 148 landing capsule
    {149, ObjNoBehaviour},  // 149 no behaviour
    {150, ObjNoBehaviour},  // 150 tiles of cellset 5
    {151, ObjFloorLimitRun},  // 151 floor limit
    {152, ObjSpawnerRun},  // 152 spawner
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
    {166, ObjRunner166Run},  // 166 scene runner
    {167, ObjTimer167Run},  // 167 timed cue
    {168, ObjNoBehaviour},  // 168 tiles of cellset 6
    {169, ObjNoBehaviour},  // 169 tiles of cellset 7
    {170, ObjSpitterRun},  // 170 spitter
    {171, ObjNoBehaviour},  // 171 no behaviour
    {172, ObjHazardSpawnerRun},  // 172 spreading fire
    {173, ObjLavaPillarRun},  // 173 lava pillar
    {174, ObjLavaPillarRun},  // 174 lava pillar
    {175, ObjNoBehaviour},  // 175 world-map start object
    {176, ObjNoBehaviour},  // 176 princess map marker
    {177, ObjNoBehaviour},  // 177 tiles of cellset 8
    {178, ObjNoBehaviour},  // 178 map direction arrows
    {179, ObjNoBehaviour},  // 179 level node (world-map pass)
    {180, ObjNoBehaviour},  // 180 no behaviour
    {181, ObjNoBehaviour},  // 181 no behaviour
    {182, ObjNoBehaviour},  // 182 no behaviour
    {183, ObjNoBehaviour},  // 183 no behaviour
    {184, ObjFlyerRun},  // 184 flyer
    {185, ObjNoBehaviour},  // 185 no behaviour
    {186, ObjSpin186Run},  // 186 spinning ring
    {187, ObjWalker187Run},  // 187 runner
    {188, ObjScene188Run},  // 188 two-part scene actor
    {189, ObjNoBehaviour},  // 189 second part of the two-part actor
    {190, ObjNoBehaviour},  // 190 no behaviour
    {191, ObjNoBehaviour},  // 191 path builder (world-map pass)
    {192, ObjNoBehaviour},  // 192 no behaviour
    {193, ObjSolidTopRun},  // 193 solid top
    {194, ObjLedgeRun},  // 194 ledge
    {195, ObjPlatform195Run},  // 195 seesaw catapult
    {196, ObjSoundEmitterRun},  // 196 sound emitter
    {197, ObjExplosiveRun},  // 197 explosive
    {198, ObjNoBehaviour},  // 198 no behaviour
    {199, ObjShootSwitchRun},  // 199 shoot switch
    {200, ObjSlowStripRun},  // 200 slow strip
    {201, ObjNoBehaviour},  // 201 no behaviour
    {202, ObjNoBehaviour},  // 202 no behaviour
    {203, ObjLoopSegmentRun},  // 203 loop segment
    {204, ObjLoopLayerSwitchRun},  // 204 loop layer switch
    {205, ObjNoBehaviour},  // 205 no behaviour
    {206, ObjSpikeStripRun},  // 206 spike strip
    {207, ObjState207Run},  // 207 counting prop
    {208, ObjSceneActor208Run},  // 208 actor follower
    {209, ObjFlyByRun},  // 209 fly-by
    {210, ObjWaterSurfaceRun},  // 210 water line
    {211, ObjNoBehaviour},  // 211 no behaviour
    {212, ObjNoBehaviour},  // 212 no behaviour
    {213, ObjNoBehaviour},  // 213 no behaviour
    {214, ObjCrusherBlockRun},  // 214 crusher block
    {215, ObjNoBehaviour},  // 215 no behaviour
    {216, ObjCrumbleFloorRun},  // 216 crumbling floor
    {217, ObjSinkingBlockRun},  // 217 sinking block
    {218, ObjTimerTriggerRun},  // 218 timer trigger
    {219, ObjDescenderRun},  // 219 descender
    {220, ObjCutsceneProp220Run},  // 220 scene prop
    {221, ObjNoBehaviour},  // 221 no behaviour
    {222, ObjNoBehaviour},  // 222 tiles of cellset 9
    {223, ObjNoBehaviour},  // 223 no behaviour
    {224, ObjPushBlockRun},  // 224 push block
    {225, ObjPushBlockRun},  // 225 push block
    {226, ObjPushBlockRun},  // 226 push block
    {227, ObjNoBehaviour},  // 227 no behaviour
    {228, ObjNoBehaviour},  // 228 no behaviour
    {229, ObjPistonRun},  // 229 piston
    {230, ObjNoBehaviour},  // 230 no behaviour
    {231, ObjPushBlockRun},  // 231 push block
    {232, ObjNoBehaviour},  // 232 no behaviour
    {233, ObjFlameRun},  // 233 flame
    {234, ObjExplosiveObjectRun},  // 234 explosive barrel
    {235, ObjNoBehaviour},  // 235 no behaviour
    {236, ObjLaserRiflePickupRun},  // 236 laser rifle
    {237, ObjWalkerEnemyRun},  // 237 bursting creature
    {238, ObjNoBehaviour},  // 238 no behaviour
    {239, ObjNoBehaviour},  // 239 no behaviour
    {240, ObjNoBehaviour},  // 240 no behaviour
    {241, ObjLaunchStopRun},  // 241 launch stop
    {242, ObjNoBehaviour},  // 242 waypoint marker
    {243, ObjBossShotReflectRun},  // 243 reflector boss
    {244, ObjNoBehaviour},  // 244 no behaviour
    {245, ObjScrollBoundRun},  // 245 scroll bound
    {246, ObjNoBehaviour},  // 246 no behaviour
    {247, ObjNoBehaviour},  // 247 tiles of cellset 10
    {248, ObjBackdropSwitchRun},  // 248 backdrop switch
    {249, ObjTileSwitchRun},  // 249 lamp post
    {250, ObjChaserEnemyRun},  // 250 chaser
    {251, ObjNoBehaviour},  // 251 no behaviour
    {252, ObjNoBehaviour},  // 252 no behaviour
    {253, ObjNoBehaviour},  // 253 no behaviour
    {254, ObjCompanionRun},  // 254 companion
    {255, ObjCompanionRun},  // 255 companion
    {256, ObjRideCartRun},  // 256 ride cart
    {257, ObjWarningSignRun},  // 257 warning
    {258, ObjBossTriadRun},  // 258 triad boss (ObjBossTriadRun, story boss family)
    {259, ObjNoBehaviour},  // 259 no behaviour
    {260, ObjNoBehaviour},  // 260 gate part
    {261, ObjNoBehaviour},  // 261 gate part
    {262, ObjSwingingGateRun},  // 262 swinging gate
    {263, ObjShuttlePlatformRun},  // 263 shuttle platform
    {264, ObjBumperRun},  // 264 bumper
    {265, ObjTileCopierRun},  // 265 tile copier
    {266, ObjNoBehaviour},  // 266 no behaviour
    {267, ObjNoBehaviour},  // 267 no behaviour
    {268, ObjPowerDoorRun},  // 268 power door
    {269, ObjUpSwitchRun},  // 269 up-key switch
    {270, ObjHopperEnemyRun},  // 270 hopper
    {271, ObjNoBehaviour},  // 271 no behaviour
    {272, ObjFruitPickupRun},  // 272 health fruit
    {273, ObjNoBehaviour},  // 273 no behaviour
    {274, ObjNoBehaviour},  // 274 map warp (world-map pass)
    {275, ObjNoBehaviour},  // 275 tiles of cellset 11
    {276, ObjNoBehaviour},  // 276 no behaviour
    {277, ObjNoBehaviour},  // 277 no behaviour
    {278, ObjNoBehaviour},  // 278 no behaviour
    {279, ObjNoBehaviour},  // 279 no behaviour
    {280, ObjNoBehaviour},  // 280 no behaviour
    {281, ObjStoryFlagRun},  // 281 story point
    {282, ObjNoBehaviour},  // 282 no behaviour
    {283, ObjNoBehaviour},  // 283 tiles of cellset 12
    {284, ObjNoBehaviour},  // 284 tiles of cellset 13
    {285, ObjPaletteFxRun},  // 285 palette effect
    {286, ObjNoBehaviour},  // 286 no behaviour
    {287, ObjNoBehaviour},  // 287 no behaviour
    {288, ObjNoBehaviour},  // 288 no behaviour
    {289, ObjStepRun},  // 289 step
    {290, ObjNoBehaviour},  // 290 no behaviour
    {291, ObjTalkSequenceRun},  // 291 partner switch
    {292, ObjNoBehaviour},  // 292 rain
    {293, ObjDriftLeftRun},  // 293 drifting actor
    {294, ObjNoBehaviour},  // 294 no behaviour
    {295, ObjTalkSignRun},  // 295 talk sign
    {296, ObjTalkSignRun},  // 296 talk sign
    {297, ObjTalkSignRun},  // 297 talk sign
    {298, ObjTalkSignRun},  // 298 talk sign
    {299, ObjTalkSignRun},  // 299 talk sign
    {300, ObjNoBehaviour},  // 300 no behaviour
    {301, ObjNoBehaviour},  // 301 tiles of cellset 14
    {302, ObjToggle302Run},  // 302 flickering prop
    {303, ObjNoBehaviour},  // 303 no behaviour
    {304, ObjNoBehaviour},  // 304 no behaviour
    {305, ObjCableCarRun},  // 305 cable car
    {306, ObjNoBehaviour},  // 306 no behaviour
    {307, ObjScriptMover307Run},  // 307 scripted mover
    {308, ObjNoBehaviour},  // 308 no behaviour
    {309, ObjWarpDoorRun},  // 309 warp door
    {310, ObjNoBehaviour},  // 310 no behaviour
    {311, ObjNoBehaviour},  // 311 no behaviour
    {312, ObjNoBehaviour},  // 312 no behaviour
    {313, ObjFlyerRun},  // 313 flyer
    {314, ObjSwooperEnemyRun},  // 314 swooper
    {315, ObjRampRun},  // 315 ramp
    {316, ObjOneWayPlatformRun},  // 316 one-way platform
    {317, ObjOneWayPlatformRun},  // 317 one-way platform
    {318, ObjShortAnimRun},  // 318 short animation
    {319, ObjAnimLoop319Run},  // 319 looping row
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
    {330, ObjGunshipEnemyRun},  // 330 two-part gunship
    {331, ObjNoBehaviour},  // 331 no behaviour
    {332, ObjNoBehaviour},  // 332 no behaviour
    {333, ObjBossPhantomRun},  // 333 phantom boss (ObjBossPhantomRun, story boss family)
    {334, ObjSniperEnemyRun},  // 334 sniper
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
    {348, ObjBruteEnemyRun},  // 348 brute
    {349, ObjNoBehaviour},  // 349 no behaviour
    {350, ObjAnimState350Run},  // 350 hidden prop
    {351, ObjDoorRun},  // 351 door
    {352, ObjDoorRun},  // 352 door
    {353, ObjNoBehaviour},  // 353 no behaviour
    {354, ObjNoBehaviour},  // 354 no behaviour
    {355, ObjMuckPatchRun},  // 355 muck patch
    {356, ObjSlowStripRun},  // 356 slow strip
    {357, ObjNoBehaviour},  // 357 tiles of cellset 15
    {358, ObjNoBehaviour},  // 358 tiles of cellset 16
    {359, ObjAngleTurnRun},  // 359 turning wheel
    {360, ObjShotCrateRun},  // 360 crystal
    {361, ObjNoBehaviour},  // 361 tiles of cellset 17
    {362, ObjNoBehaviour},  // 362 tiles of cellset 18
    {363, ObjHoverColumnRun},  // 363 hover column
    {364, ObjNoBehaviour},  // 364 no behaviour
    {365, ObjNoBehaviour},  // 365 tiles of cellset 19
    {366, ObjClockHandRun},  // 366 clock hand
    {367, ObjNoBehaviour},  // 367 no behaviour
    {368, ObjSwingPlatformRun},  // 368 swinging platform
    {369, ObjSagBridgeRun},  // 369 sagging bridge segment
    {370, ObjNoBehaviour},  // 370 tiles of cellset 20
    {371, ObjAlarmCoreRun},  // 371 alarm core
    {372, ObjNoBehaviour},  // 372 tiles of cellset 21
    {373, ObjNoBehaviour},  // 373 tiles of cellset 22
    {374, ObjPowerDoorRun},  // 374 power door
    {375, ObjNoBehaviour},  // 375 tiles of cellset 23
    {376, ObjSolidTopDeepRun},  // 376 deep solid top
    {377, ObjNoBehaviour},  // 377 tiles of cellset 24
    {378, ObjNoBehaviour},  // 378 tiles of cellset 25
    {379, ObjNoBehaviour},  // 379 no behaviour
    {380, ObjNoBehaviour},  // 380 no behaviour
    {381, ObjAnimOnce381Run},  // 381 one-shot animation
    {382, ObjNoBehaviour},  // 382 tiles of cellset 26
    {383, ObjNoBehaviour},  // 383 no behaviour
    {384, ObjFallingRockRun},  // 384 falling rock
    {385, ObjSinkingBlockRun},  // 385 sinking block
    {386, ObjBouncingBombRun},  // 386 bouncing bomb
    {387, ObjClawControlRun},  // 387 claw pedestal
    {388, ObjClawRun},  // 388 grabbing claw
    {389, ObjNoBehaviour},  // 389 tiles of cellset 27
    {390, ObjRisingSpikeRun},  // 390 rising spike
    {391, ObjNoBehaviour},  // 391 tiles of cellset 28
    {392, ObjRailSawRun},  // 392 rail saw
    {393, ObjSteamJetRun},  // 393 steam jet
    {394, ObjUpdraftRun},  // 394 updraft
    {395, ObjMovingPlatformRun},  // 395 moving platform
    {396, ObjNoBehaviour},  // 396 tiles of cellset 29
    {397, ObjNoBehaviour},  // 397 no behaviour
    {398, ObjNoBehaviour},  // 398 no behaviour
    {399, ObjNoBehaviour},  // 399 tiles of cellset 30
    {400, ObjBeamCraneRun},  // 400 beam crane
    {401, ObjCutsceneActor401Run},  // 401 scene actor
    {402, ObjCutsceneActor402Run},  // 402 scene actor
    {403, ObjCutsceneActor403Run},  // 403 scene actor
    {404, ObjNoBehaviour},  // 404 no behaviour
    {405, ObjCutsceneActor405Run},  // 405 scene actor
    {406, ObjNoBehaviour},  // 406 no behaviour
    {407, ObjBouncePadRun},  // 407 bounce pad
    {408, ObjNoBehaviour},  // 408 tiles of cellset 31
    {409, ObjNoBehaviour},  // 409 no behaviour
    {410, ObjRiserRun},  // 410 riser
    {411, ObjNoBehaviour},  // 411 no behaviour
    {412, ObjElevatorRun},  // 412 elevator
    {413, ObjCrusherLiftRun},  // 413 crusher lift
    {414, ObjCameraHoldRun},  // 414 burning figure
    {415, ObjCameraHoldRun},  // 415 burning figure
    {416, ObjUpSwitchRun},  // 416 up-key switch
    {417, ObjPowerDoorRun},  // 417 power door
    {418, ObjElevatorDoorRun},  // 418 elevator door
    {419, ObjAfterimageEnemyRun},  // 419 dasher
    {420, ObjElevatorDoorRun},  // 420 elevator door
    {421, ObjStormEventRun},  // 421 storm event
    {422, ObjStormPieceRun},  // 422 storm piece
    {423, ObjStormPieceRun},  // 423 storm piece
    {424, ObjStormPieceRun},  // 424 storm piece
    {425, ObjPopSpikeRun},  // 425 pop-out spikes
    {426, ObjFastTurnRun},  // 426 fast turner
    {427, ObjNoBehaviour},  // 427 no behaviour
    {428, ObjCannonPlatformRun},  // 428 cannon platform
    {429, ObjLevelExitRun},  // 429 level exit
    {430, ObjCrashLanderRun},  // 430 crash lander
    {431, ObjAmmoPickupRun},  // 431 ammunition pack
    {432, ObjNoBehaviour},  // 432 no behaviour
    {433, ObjNoBehaviour},  // 433 no behaviour
    {434, ObjNoBehaviour},  // 434 dust
    {435, ObjNoBehaviour},  // 435 no behaviour
    {436, ObjCutscene436Run},  // 436 builder actor
    {437, ObjTumbleDebrisRun},  // 437 tumbling debris
    {438, ObjMiniBossTurretRun},  // 438 mini-boss turret
    {439, ObjMiniBossBomberRun},  // 439 mini-boss bomber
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
    {450, ObjTriggerRelayRun},  // 450 trigger relay
    {451, ObjNoBehaviour},  // 451 no behaviour
    {452, ObjBossArenaRun},  // 452 arena boss (ObjBossArenaRun, story boss family)
    {453, ObjNoBehaviour},  // 453 arena boss part
    {454, ObjNoBehaviour},  // 454 arena boss part
    {455, ObjNoBehaviour},  // 455 arena boss part
    {456, ObjNoBehaviour},  // 456 no behaviour
};
