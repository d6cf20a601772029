// The sprite table: every sprite id's palette range, frame size, sheet layout,
// frame count and kind, the sheet names, and the level sprite sets. The game
// and the data-set builder both read it, so the sheets always fit the table.
//
// Frame sizes and counts are gameplay data: object boxes, tile probes, shot hit
// points and SpritesOverlap all use them, so each row's comment says what its
// size and count rest on. A palette range with first == last sets no entries;
// its value is then the first of the 16 colours the sheet's art is drawn in,
// which the level's cellset (80-191), the hero (32-63), the princess (0-31) or
// the font (64-79) puts into the palette. Ids marked "no graphics" are never
// loaded: start-up gives them their fixed sizes.
#include "media/sprites.h"

// {first colour, last colour, width, height, per row, count, kind}
const SpriteDef SpriteDefs[kSpriteCount] = {
    {32, 63, 80, 82, 4, 69, SPRITE_BITMAP},  // 0 hero; work bitmap 80x82 (start-up)
    {0, 31, 64, 102, 5, 87, SPRITE_BITMAP},  // 1 princess (start-up)
    // 2 overlay beam (teleporter x + 9) and the crane beam object (start-up)
    {128, 128, 46, 200, 1, 1, SPRITE_RLE},
    {80, 80, 64, 64, 1, 1, SPRITE_BITMAP},    // 3 no graphics: fixed size at start-up
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},       // 4 hidden tile breaker
    {64, 79, 32, 32, 3, 3, SPRITE_COMPILED},  // 5 HUD life icon; drawn whole at (1, 142..167) (start-up)
    // 6 HUD score and clock icons at (1, 1) and (1, 17); score text at x 49 (start-up)
    {64, 64, 46, 16, 2, 2, SPRITE_COMPILED},
    {64, 64, 8, 8, 11, 11, SPRITE_RLE},  // 7 HUD digits 0-9 and ":" (frame = character - 48) (start-up)
    {64, 79, 8, 7, 40, 40, SPRITE_RLE},  // 8 sprite font: digits, * c : . and A-Z (start-up)
    {64, 79, 8, 7, 40, 40, SPRITE_RLE},  // 9 sprite font: punctuation (start-up)
    {64, 79, 8, 7, 40, 40, SPRITE_RLE},  // 10 sprite font, highlighted twin of 8 (start-up)
    {64, 79, 8, 7, 40, 40, SPRITE_RLE},  // 11 sprite font, highlighted twin of 9 (start-up)
    // 12 item crate; frame 1 opened; contents icon 125 at (+7, +6) (start-up)
    {80, 80, 32, 32, 2, 2, SPRITE_RLE},
    // 13 teleporter pad; beam at x + 9, player put at partner x - 128 (start-up)
    {96, 96, 64, 32, 1, 1, SPRITE_RLE},
    // 14 weapon 1 icon, placed at (+8, +9); frame 1 aiming up (start-up)
    {64, 64, 16, 16, 2, 2, SPRITE_BITMAP},
    {112, 112, 128, 128, 1, 1, SPRITE_RLE},  // 15 elevator, 128 x 128
    // 16 cellset 0 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 17 spring: frame = state 0..2, turned by angle 64/128/192 (start-up)
    {96, 96, 32, 32, 3, 3, SPRITE_BITMAP},
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 18 no graphics: slope segment (drawn by the tile layer)
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 19 no graphics: liquid strip drawn from the cellset
    // 20 not used by any set, screen or scene; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 21 not used by any set, screen or scene; nothing fixes its size
    // 22 walker: front offset 70, effects over 70 x 41; trees of the snowboard scene
    {112, 112, 70, 41, 3, 3, SPRITE_BITMAP},
    // 23 jumper: front offset 144, feet at y + 83; frames 0-7 run, 8 dying
    {128, 128, 144, 83, 2, 9, SPRITE_BITMAP},
    // 24 enemy shot: frame = spawn mode 0..2; turned by angle 64 in mode 2 (start-up)
    {144, 144, 16, 16, 3, 3, SPRITE_BITMAP},
    {0, 0, 16, 16, 4, 4, SPRITE_RLE},  // 25 princess shot: frame = mode (0 or 2) and mode + 1 (start-up)
    {160, 160, 32, 32, 3, 3, SPRITE_BITMAP},  // 26 spinner row, 32 pixels apart; angle = param2
    {64, 64, 282, 170, 1, 1, SPRITE_RLE},     // 27 status panel at (19, P); texts down to P + 155 (start-up)
    // 28 status slot box: 0 cursor, 1 equipped mark; slots 32 apart (start-up)
    {64, 64, 32, 32, 2, 2, SPRITE_RLE},
    {176, 176, 24, 24, 6, 6, SPRITE_RLE},     // 29 dust and explosion puff effect, 6 frames (start-up)
    {64, 64, 40, 40, 1, 1, SPRITE_COMPILED},  // 30 HUD item box at (275, 155); count at box y + 31 (start-up)
    {80, 80, 64, 96, 1, 1, SPRITE_RLE},       // 31 power door: PushOutSides(32), opens 96 up
    {96, 96, 128, 96, 1, 1, SPRITE_RLE},      // 32 transfer door 128 x 96
    {112, 112, 16, 96, 1, 1, SPRITE_RLE},     // 33 transfer exit 16 x 96
    // 34 crane claw platform 64 x 64; frame 1 above state 1; SpritesOverlap(0, 34, 0, 24)
    {128, 128, 64, 64, 2, 2, SPRITE_RLE},
    // 35 claw chain: 0 anchor, 1 link every 23 pixels; drawFlags 128 must hide it
    {144, 144, 8, 23, 2, 2, SPRITE_BITMAP},
    {160, 160, 32, 17, 5, 5, SPRITE_RLE},  // 36 conveyor: pairs of belts 47 pixels apart, 5 frames
    {176, 176, 32, 16, 4, 4, SPRITE_RLE},  // 37 conveyor, 4 frames
    // 38 cellset 1 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {64, 79, 12, 16, 26, 36, SPRITE_RLE},     // 39 large font: A-Z, then 0-9; 12-pixel pitch (start-up)
    {80, 80, 128, 24, 1, 1, SPRITE_RLE},      // 40 moving platform 128 x 24
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},       // 41 drop turret; shot at x + 15
    {112, 112, 8, 16, 1, 1, SPRITE_RLE},      // 42 turret shot (mode 0)
    {80, 80, 100, 102, 3, 22, SPRITE_RLE},    // 43 fire shield at the hero - (10, 10): frames 0-21 (start-up)
    {128, 128, 100, 102, 3, 12, SPRITE_RLE},  // 44 lightning shield, frames 0-11 (start-up)
    {144, 144, 100, 102, 3, 11, SPRITE_RLE},  // 45 water shield, frames 0-10 (start-up)
    {160, 160, 8, 8, 1, 1, SPRITE_RLE},       // 46 nuclear shield spark on its orbit (start-up)
    // 47 princess crawling and climbing at (x - 24, y + 35): frames 0-9 (start-up)
    {0, 0, 96, 67, 3, 10, SPRITE_BITMAP},
    {32, 32, 55, 53, 5, 6, SPRITE_BITMAP},  // 48 spin-charge ball, frames 0-5; work bitmap 55 x 53 (start-up)
    {0, 0, 64, 88, 5, 5, SPRITE_BITMAP},    // 49 princess dying at (+0, +14): frames 0-4 (start-up)
    {32, 32, 89, 89, 3, 5, SPRITE_BITMAP},  // 50 hero dying: frames 0-4; work bitmap 89 x 89 (start-up)
    {112, 112, 32, 32, 1, 1, SPRITE_BITMAP},  // 51 decoration of sprite set 0; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},  // 52 decoration of sprite set 0; nothing fixes its size
    {112, 112, 32, 32, 3, 3, SPRITE_RLE},     // 53 animated row, 32 pixels apart, 3 frames
    {128, 128, 32, 16, 3, 3, SPRITE_RLE},     // 54 electric strip row, 3 frames
    // 55 princess portrait: dialogue (x 6 / 250 mirrored) and status screen (31, P + 97) (start-up)
    {0, 0, 64, 66, 5, 10, SPRITE_BITMAP},
    // 56 hero portrait: dialogue (x 6 / 250 mirrored) and status screen (31, P + 97) (start-up)
    {32, 32, 64, 66, 5, 10, SPRITE_BITMAP},
    // 57 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {80, 80, 64, 66, 5, 10, SPRITE_BITMAP},
    // 58 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {96, 96, 64, 66, 5, 10, SPRITE_BITMAP},
    // 59 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {112, 112, 64, 66, 5, 10, SPRITE_BITMAP},
    // 60 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {128, 128, 64, 66, 5, 10, SPRITE_BITMAP},
    // 61 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit (start-up)
    {144, 144, 64, 66, 5, 10, SPRITE_BITMAP},
    // 62 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {160, 160, 64, 66, 5, 10, SPRITE_BITMAP},
    // 63 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {176, 176, 64, 66, 5, 10, SPRITE_BITMAP},
    // 64 prop: frames 0-6 set by its switch group, mirrored in state 2
    {144, 144, 64, 64, 5, 7, SPRITE_BITMAP},
    {160, 160, 64, 96, 5, 20, SPRITE_BITMAP},  // 65 scene actor: frames up to 19
    // 66 scene actor: frames up to 11; leaves at x < -146; holds actor 65 at (+116, +52)
    {176, 176, 146, 100, 2, 12, SPRITE_BITMAP},
    {80, 80, 32, 32, 2, 2, SPRITE_RLE},  // 67 prop: frame 1 when param2 is 1
    // 68 cellset 2 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {96, 96, 64, 128, 1, 1, SPRITE_RLE},    // 69 rising gate / power door: PushOutSides(32), opens 128 up
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 70 decoration of sprite sets 4, 34, 49; nothing fixes its size
    // 71 nuclear shield core at the hero - (10, 5): 0 front, 1 back (start-up)
    {160, 160, 100, 92, 2, 2, SPRITE_RLE},
    // 72 boss: span x .. x + 220, ground at y + 55; palette 80-112 from the sheet
    {80, 112, 220, 55, 1, 1, SPRITE_BITMAP},
    // 73 area results icons: frame = tally item (1-6), 0 and 1 the signs (start-up)
    {64, 64, 32, 16, 7, 7, SPRITE_RLE},
    // 74 actor 2 / gunship: frames 0-17 of AnimateNpcState; aims from (+60, +60)
    {96, 96, 120, 100, 2, 18, SPRITE_BITMAP},
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 75 decoration of sprite set 3; nothing fixes its size
    // 76 not used by any set, screen or scene; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},
    {112, 112, 32, 32, 4, 4, SPRITE_RLE},  // 77 power ring and ring actor: frames 0-3 (start-up)
    {128, 128, 32, 64, 2, 2, SPRITE_RLE},  // 78 checkpoint: frame 1 when reached (start-up)
    // 79 cellset 3 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 80 flying boss: 280 x 132 (guns at x + 160, player height at y + 66); palette 108-128
    {108, 128, 280, 132, 1, 1, SPRITE_RLE},
    {80, 80, 32, 96, 1, 1, SPRITE_BITMAP},  // 81 closed door: PushOutSides(16)
    {80, 80, 64, 96, 3, 3, SPRITE_BITMAP},  // 82 open door at x - 32: frames 0-2
    // 83 access card: frame = colour 0-2; status screen 32 apart (start-up)
    {64, 64, 24, 16, 3, 3, SPRITE_RLE},
    {96, 96, 32, 32, 2, 2, SPRITE_RLE},       // 84 up switch: lever frame 0/1
    {128, 128, 24, 24, 9, 9, SPRITE_RLE},     // 85 splash effect, 9 frames
    {144, 144, 16, 16, 1, 1, SPRITE_BITMAP},  // 86 boss 72 shot, spins
    {80, 80, 48, 24, 4, 4, SPRITE_BITMAP},    // 87 boss 72 parts: frames 0-3 with its mirror flag
    {160, 160, 64, 64, 1, 1, SPRITE_RLE},     // 88 sinking column: column of blocks 64 apart
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 89 no graphics: music zone
    {112, 112, 32, 32, 2, 2, SPRITE_RLE},     // 90 up switch: lever frame 0/1
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 91 no graphics: power switch
    {128, 128, 64, 96, 1, 1, SPRITE_RLE},     // 92 crusher 64 x 96
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 93 no graphics: touch trigger
    // 94 standing shooter: shot at x + 46 or x - 30, body lands at (x + 23, y + 9) (start-up)
    {144, 144, 46, 32, 2, 2, SPRITE_BITMAP},
    // 95 title font: A-Z, ":" and "'"; 18-pixel pitch, 10 at half size
    {64, 79, 18, 18, 17, 28, SPRITE_BITMAP},
    {64, 64, 16, 16, 1, 1, SPRITE_RLE},         // 96 item 1 icon, placed at (+8, +9) (start-up)
    {64, 64, 24, 24, 1, 1, SPRITE_RLE},         // 97 HUD item-active mark at box + 8 (start-up)
    {160, 160, 115, 104, 2, 2, SPRITE_BITMAP},  // 98 walking gunner: front offset 115, feet at y + 103..109
    {176, 176, 32, 32, 1, 1, SPRITE_RLE},       // 99 marker without behaviour
    // 100 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {80, 80, 64, 66, 5, 10, SPRITE_BITMAP},
    // 101 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit (start-up)
    {96, 96, 64, 66, 5, 10, SPRITE_BITMAP},
    // 102 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {112, 112, 64, 66, 5, 10, SPRITE_BITMAP},
    // 103 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {128, 128, 64, 66, 5, 10, SPRITE_BITMAP},
    // 104 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {144, 144, 64, 66, 5, 10, SPRITE_BITMAP},
    // 105 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {160, 160, 64, 66, 5, 10, SPRITE_BITMAP},
    // 106 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {176, 176, 64, 66, 5, 10, SPRITE_BITMAP},
    // 107 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {80, 80, 64, 66, 5, 10, SPRITE_BITMAP},
    // 108 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {96, 96, 64, 66, 5, 10, SPRITE_BITMAP},
    // 109 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {112, 112, 64, 66, 5, 10, SPRITE_BITMAP},
    {128, 128, 64, 64, 5, 5, SPRITE_BITMAP},  // 110 scene prop: frames 0-4, angle 64
    // 111 heavy trooper: 122 wide, probes at y + 160, effects over 122 x 157
    {144, 144, 122, 157, 2, 8, SPRITE_BITMAP},
    {160, 160, 16, 8, 4, 4, SPRITE_RLE},  // 112 gunner shot: frames 0-3
    // 113 fly-away actor and snowboard fireball: frames 0-3; palette 80-96 from the sheet
    {80, 80, 64, 64, 4, 4, SPRITE_BITMAP},
    {64, 64, 128, 56, 1, 1, SPRITE_RLE},  // 114 stage-select picture frame at (192, 144)
    // 115 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 116 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 117 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 118 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 119 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 120 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 121 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 122 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 123 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 124 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 125 shield and contents icons: frames 0-7 (crate contents, status screen) (start-up)
    {64, 64, 18, 18, 8, 8, SPRITE_RLE},
    {176, 176, 32, 32, 5, 5, SPRITE_RLE},    // 126 break puff effect, 5 frames (start-up)
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},   // 127 decoration of sprite set 1; nothing fixes its size
    {80, 80, 64, 96, 2, 2, SPRITE_RLE},      // 128 push crate 64 x 96; frame 1 broken
    {96, 96, 32, 32, 4, 4, SPRITE_BITMAP},   // 129 prop: frame = param2, mirrored by param1
    {112, 112, 128, 128, 1, 1, SPRITE_RLE},  // 130 switch block 128 x 128
    {128, 128, 8, 8, 5, 5, SPRITE_BITMAP},   // 131 debris: frame = mode 0-4, spins (start-up)
    // 132 bursting prop: debris from (x + 8, y + 96); frame 1 burst (start-up)
    {144, 144, 32, 96, 2, 2, SPRITE_RLE},
    {160, 160, 16, 96, 4, 4, SPRITE_BITMAP},  // 133 glass pane 16 x 96: frames 0-3 shattering (start-up)
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 134 no graphics: tile bridge
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 135 no graphics: hint sign
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},  // 136 decoration of sprite set 3; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},  // 137 decoration of sprite set 3; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 138 no graphics: cinematic trigger
    {80, 80, 71, 64, 4, 5, SPRITE_BITMAP},    // 139 announcer: frames 0-4, effects over 71 x 64
    // 140 sidekick: frames 0-29 of AnimateNpcFrames; 101 wide, feet at y + 102; palette 80-144
    {96, 96, 101, 102, 3, 30, SPRITE_BITMAP},
    {112, 112, 64, 64, 2, 2, SPRITE_RLE},  // 141 ramp 64 x 64: frame = param2
    // 142 ring: row of 8 at x + 32 i + 8, centre line y + 16; frames 0-3 (start-up)
    {64, 64, 16, 32, 4, 4, SPRITE_RLE},
    {144, 144, 64, 64, 1, 1, SPRITE_RLE},     // 143 map-801 prop
    {160, 160, 16, 16, 1, 1, SPRITE_BITMAP},  // 144 gunship shot, turns
    {176, 176, 32, 32, 4, 4, SPRITE_RLE},     // 145 shot burst effect, 4 frames
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},       // 146 cue holder
    // 147 cellset 4 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 148 landing capsule: lands at (x + 48, y + 95); frames 0-3; palette 0-128 from the sheet (start-up)
    {80, 80, 96, 96, 3, 4, SPRITE_RLE},
    {96, 96, 32, 32, 4, 4, SPRITE_RLE},  // 149 capsule part at (+6, +8): frames 0-3 (start-up)
    // 150 cellset 5 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},     // 151 no graphics: floor limit
    {112, 112, 32, 32, 1, 1, SPRITE_RLE},      // 152 spawner (drawn only in the editor)
    {128, 128, 16, 16, 2, 2, SPRITE_BITMAP},   // 153 double-jump sparks: frames 0-1, spin (start-up)
    {80, 144, 230, 110, 1, 1, SPRITE_BITMAP},  // 154 title logo at (45, 5); palette 80-144
    {96, 96, 132, 40, 1, 1, SPRITE_BITMAP},    // 155 title logo at (94, 120)
    // 156 stage-select picture of zones 10, 11, 16, 25, 27 (those without their own)
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 157 not used by any set, screen or scene; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},
    // 158 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 159 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 160 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 161 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 162 not used by any set, screen or scene; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},
    // 163 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 164 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 165 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    {32, 32, 80, 82, 3, 3, SPRITE_RLE},    // 166 runner: frames 0-2
    {144, 144, 32, 32, 3, 3, SPRITE_RLE},  // 167 timer prop: frames 0-2
    // 168 cellset 6 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 169 cellset 7 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {160, 160, 32, 32, 2, 2, SPRITE_RLE},     // 170 spitter: shots from x + 8; frame 1 after a throw
    {176, 176, 16, 16, 1, 1, SPRITE_BITMAP},  // 171 spitter shot, spins
    {80, 80, 16, 24, 3, 3, SPRITE_BITMAP},    // 172 spreading flame: 16 pixels apart, frames 0-2
    {96, 96, 112, 30, 2, 4, SPRITE_RLE},      // 173 sunk lava pillar 112 x 30, frames 0-3
    {112, 112, 111, 40, 2, 2, SPRITE_RLE},    // 174 rising lava pillar 111 x 40, frames 0-1
    // 175 world-map marker of the hero: 29 x 49, frames 0-24; name longer than an entry
    {32, 32, 29, 49, 11, 25, SPRITE_BITMAP},
    // 176 world-map marker of the princess: 29 x 49, frames 0-24; name longer than an entry
    {0, 0, 29, 49, 11, 25, SPRITE_BITMAP},
    // 177 cellset 8 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {64, 64, 16, 16, 2, 2, SPRITE_BITMAP},    // 178 world-map arrows: turned by 0/64/128/192, frames 0-1
    {128, 128, 32, 32, 4, 4, SPRITE_RLE},     // 179 world-map level node 32 x 32, frames 0-3
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 180 decoration of sprite set 9; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},  // 181 decoration of sprite set 9; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 182 decoration of sprite set 9; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},    // 183 decoration of sprite set 9; nothing fixes its size
    {144, 144, 87, 80, 2, 2, SPRITE_BITMAP},  // 184 flyer: 87 wide, effects over 87 x 80
    {160, 160, 132, 100, 2, 2, SPRITE_RLE},   // 185 ring-power glow at the player - (26, 8): frames 0-1
    // 186 ring-power spinner at the player - (10, 9); also the built object of 436
    {176, 176, 100, 100, 1, 1, SPRITE_BITMAP},
    // 187 runner: centre x + 69, feet at y + 50; effects over 138 x 55
    {80, 80, 138, 55, 2, 5, SPRITE_BITMAP},
    {96, 96, 128, 80, 1, 1, SPRITE_BITMAP},    // 188 entrance actor with parts 189 and 190
    {112, 112, 32, 32, 4, 4, SPRITE_BITMAP},   // 189 part of 188 at (-30 / +131, +38): frames 0-3
    {128, 128, 48, 48, 1, 1, SPRITE_BITMAP},   // 190 part of 188 at (+35 / +48, -42); palette 80-144
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},     // 191 no graphics: world-map path builder
    // 192 save-slot banner at (84, 12): frame = mode 0-5; 132 wide, so that it
    // ends left of the erase question's YES and NO boxes (x 218-274)
    {64, 64, 132, 16, 2, 6, SPRITE_RLE},
    {144, 144, 16, 16, 1, 1, SPRITE_RLE},      // 193 stand-on surface row, 16 pixels apart
    {160, 160, 32, 128, 2, 2, SPRITE_BITMAP},  // 194 ledge 32 x 128: frame = param2 / 2
    {176, 176, 140, 24, 2, 4, SPRITE_BITMAP},  // 195 seesaw 140 x 24: frames 0-3, tilts; work bitmap 140 x 24
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},        // 196 sound emitter (hidden) (start-up)
    // 197 explosive: falls to (x + 17, y + 12); item 2 icon at (-1, +8); blink frames 0-1 (start-up)
    {96, 96, 34, 16, 2, 2, SPRITE_RLE},
    // 198 explosion, 6 frames; centred on the charges that set it off (x - 51, x - 37, x - 36) (start-up)
    {112, 112, 136, 88, 2, 6, SPRITE_RLE},
    {128, 128, 32, 32, 1, 1, SPRITE_RLE},     // 199 shot switch, drawn translucent (start-up)
    {144, 144, 64, 16, 5, 6, SPRITE_RLE},     // 200 slow strip: row 64 apart, 6 frames
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 201 decoration of sprite set 9; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},  // 202 decoration of sprite sets 9, 41; nothing fixes its size
    {80, 80, 256, 186, 1, 1, SPRITE_BITMAP},  // 203 no graphics: loop quarter 256 x 186
    {160, 160, 32, 32, 1, 1, SPRITE_RLE},     // 204 loop layer switch (start-up)
    // 205 not used by any set, screen or scene; nothing fixes its size
    {112, 112, 32, 32, 1, 1, SPRITE_BITMAP},
    {176, 176, 32, 32, 1, 1, SPRITE_RLE},     // 206 spike strip: pieces 32 apart, blinks at y -32 (start-up)
    {80, 80, 32, 32, 6, 6, SPRITE_BITMAP},    // 207 decoration: frames 0-5
    {96, 96, 98, 64, 3, 11, SPRITE_BITMAP},   // 208 scene actor: frames 0-10; enters at x -98
    {112, 112, 76, 40, 4, 8, SPRITE_BITMAP},  // 209 fly-by: frames 0-7; leaves at x <= -76
    {128, 128, 32, 16, 1, 1, SPRITE_RLE},     // 210 water line: pieces 32 apart (start-up)
    // 211 snowboard ground strip at (0, 135) and (160, 135): frames 0-3
    {144, 144, 160, 65, 2, 4, SPRITE_RLE},
    {160, 160, 32, 64, 3, 3, SPRITE_RLE},  // 212 water splash effect (at y - 69 / - 85), 3 frames (start-up)
    // 213 not used by any set, screen or scene; nothing fixes its size (start-up)
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},
    // 214 crusher block: PushOutSides(8), 44 high; SpritesOverlap(0, 214)
    {176, 176, 16, 44, 1, 1, SPRITE_BITMAP},
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 215 prop: mirrored and flipped by param2
    {96, 96, 64, 47, 3, 3, SPRITE_RLE},     // 216 crumbling floor 64 x 47: frames 0-2; SpritesOverlap(0, 216)
    {112, 112, 72, 24, 1, 1, SPRITE_RLE},   // 217 sinking block 72 x 24
    {80, 80, 16, 16, 1, 1, SPRITE_BITMAP},  // 218 no graphics: timer trigger
    {128, 128, 64, 153, 1, 1, SPRITE_RLE},  // 219 descender: starts at y -153
    {144, 144, 64, 64, 4, 4, SPRITE_RLE},   // 220 scene prop: frames 0-3
    {160, 160, 16, 16, 3, 3, SPRITE_BITMAP},  // 221 scene debris: frame = mode 0-2, spins
    // 222 cellset 9 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 223 decoration of sprite sets 13, 15, 22; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},
    {176, 176, 145, 86, 1, 1, SPRITE_RLE},     // 224 push block 145 x 86
    {80, 80, 135, 42, 1, 1, SPRITE_RLE},       // 225 push block 135 x 42
    {96, 96, 294, 86, 1, 1, SPRITE_RLE},       // 226 push block 294 x 86
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},   // 227 decoration of sprite sets 13, 14; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},   // 228 decoration of sprite sets 13, 22; nothing fixes its size
    {112, 112, 96, 96, 1, 1, SPRITE_RLE},      // 229 piston: PushOutSides(48), rod 230 drawn 72 - work4 lower
    {128, 128, 78, 72, 1, 1, SPRITE_RLE},      // 230 piston rod at (+9, 72 - work4)
    {144, 144, 32, 32, 1, 1, SPRITE_RLE},      // 231 small push block 32 x 32
    {160, 160, 128, 64, 1, 1, SPRITE_BITMAP},  // 232 prop over a 4 x 2 tile block; flipped by param2
    {176, 176, 40, 75, 4, 4, SPRITE_RLE},      // 233 flame: frames 0-3; rows 40 apart; 75 above the barrel
    {80, 80, 64, 80, 1, 1, SPRITE_RLE},        // 234 explosive barrel: PushOutSides(32), stands at y + 32
    {96, 96, 32, 8, 1, 1, SPRITE_BITMAP},      // 235 laser shot: angle 64 when fired upward (start-up)
    // 236 laser rifle pickup and weapon 2 icon at (-1, -16) (start-up)
    {112, 112, 34, 40, 2, 2, SPRITE_BITMAP},
    {128, 128, 64, 64, 3, 3, SPRITE_BITMAP},  // 237 bursting creature: front offset 64, frames 0-2
    {144, 144, 16, 16, 1, 1, SPRITE_BITMAP},  // 238 creature piece, spins
    {160, 160, 16, 16, 2, 2, SPRITE_BITMAP},  // 239 creature piece: frame = mode 0-1, spins
    {176, 176, 16, 16, 1, 1, SPRITE_BITMAP},  // 240 creature piece, spins
    {80, 80, 64, 64, 1, 1, SPRITE_BITMAP},    // 241 no graphics: launch stop
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},       // 242 waypoint marker (hidden)
    // 243 reflect boss: shots from (+42, +21), leaves at y + 177 < camera
    {96, 96, 84, 177, 2, 2, SPRITE_RLE},
    {112, 112, 40, 42, 1, 1, SPRITE_BITMAP},  // 244 boss 243 shot; explosion at (x - 48, y - 23)
    {80, 80, 16, 16, 1, 1, SPRITE_BITMAP},    // 245 no graphics: scroll bound
    {128, 128, 64, 8, 1, 1, SPRITE_BITMAP},   // 246 chaser shot; explosion at (x - 36, y - 40) (start-up)
    // 247 cellset 10 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {80, 80, 64, 64, 1, 1, SPRITE_BITMAP},  // 248 no graphics: backdrop switch
    {144, 144, 15, 32, 5, 5, SPRITE_RLE},   // 249 lamp post 15 x 32: frames 0-4
    // 250 chaser: front x + 61, wall probe y + 31; effects over 61 x 31
    {160, 160, 61, 31, 1, 1, SPRITE_BITMAP},
    // 251 chaser part at (+61 / -35, -4): frames 0-3, flipped for the second half
    {176, 176, 35, 39, 4, 4, SPRITE_BITMAP},
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},   // 252 tile eraser
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},   // 253 marker
    {0, 0, 66, 93, 3, 3, SPRITE_BITMAP},  // 254 waiting companion, as 255
    // 255 companion: frames 0-2, translucent and mirrored; work bitmap 66 x 93; palette 0-31 from the
    // sheet (start-up)
    {0, 0, 66, 93, 3, 3, SPRITE_BITMAP},
    // 256 ride cart 41 x 41, turned by angle; palette 108-112 from the sheet
    {108, 112, 41, 41, 1, 1, SPRITE_BITMAP},
    {112, 112, 138, 64, 1, 1, SPRITE_RLE},    // 257 warning at screen (91, 68), translucent (start-up)
    {144, 144, 158, 109, 1, 1, SPRITE_RLE},   // 258 triad boss: contact box 158 x 109; palette 144-190
    {160, 160, 64, 64, 1, 1, SPRITE_BITMAP},  // 259 triad jaw, turned; must show colours 160-168
    {128, 128, 60, 20, 1, 1, SPRITE_RLE},     // 260 swinging gate part below 261
    {144, 144, 32, 36, 1, 1, SPRITE_RLE},     // 261 swinging gate part below the gate
    {160, 160, 32, 60, 1, 1, SPRITE_BITMAP},  // 262 swinging gate 32 x 60, turned by angle
    {176, 176, 86, 32, 1, 1, SPRITE_RLE},     // 263 shuttle platform 86 x 32
    {80, 80, 97, 97, 1, 1, SPRITE_BITMAP},    // 264 bumper / heavy ball 97 x 97, rolls by angle
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 265 no graphics: tile copier
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 266 no graphics: tile copier source 1
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 267 no graphics: tile copier source 2
    {96, 96, 64, 96, 1, 1, SPRITE_RLE},       // 268 power door: PushOutSides(32), opens 96 up
    {112, 112, 32, 32, 2, 2, SPRITE_RLE},     // 269 up switch: lever frame 0/1
    {128, 128, 64, 64, 2, 2, SPRITE_BITMAP},  // 270 hopper: front offset 64, lands at y + 63
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 271 decoration of sprite set 18; nothing fixes its size
    {144, 144, 64, 48, 1, 1, SPRITE_RLE},     // 272 health fruit plant; fruit 273 at (+44, +24) (start-up)
    {64, 64, 20, 20, 4, 4, SPRITE_RLE},  // 273 health fruit: frame = size - 1 (0-3); status icons (start-up)
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},  // 274 no graphics: world-map warp
    // 275 cellset 11 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},  // 276 decoration of sprite set 19; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},  // 277 decoration of sprite set 19; nothing fixes its size
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 278 decoration of sprite set 19; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},  // 279 decoration of sprite set 19; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 280 decoration of sprite set 20; nothing fixes its size
    {80, 80, 23, 23, 1, 1, SPRITE_BITMAP},    // 281 no graphics: story point
    {96, 96, 64, 64, 1, 1, SPRITE_RLE},       // 282 prop; palette 80-112 from the sheet
    // 283 cellset 12 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 284 cellset 13 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {112, 112, 32, 32, 1, 1, SPRITE_RLE},  // 285 lighting sequence
    // 286 not used by any set, screen or scene; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},
    // 287 not used by any set, screen or scene; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},
    // 288 not used by any set, screen or scene; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},
    {128, 128, 155, 124, 1, 1, SPRITE_RLE},   // 289 step 155 x 124
    {144, 144, 32, 17, 1, 1, SPRITE_RLE},     // 290 prop stacked 17 pixels apart
    {80, 80, 80, 102, 1, 1, SPRITE_BITMAP},   // 291 no graphics: drawn as the partner character
    {176, 176, 32, 32, 1, 1, SPRITE_RLE},     // 292 rain over every visible cell (start-up)
    {80, 80, 64, 96, 5, 6, SPRITE_BITMAP},    // 293 scene actor: frames 0-5
    {96, 96, 32, 32, 2, 2, SPRITE_BITMAP},    // 294 prop: frame 1 and mirrored for param2 255
    {112, 112, 48, 64, 1, 1, SPRITE_BITMAP},  // 295 talk sign: faces the player (half width)
    {128, 128, 48, 64, 1, 1, SPRITE_BITMAP},  // 296 talk sign: faces the player (half width)
    {144, 144, 48, 64, 1, 1, SPRITE_BITMAP},  // 297 talk sign: faces the player (half width)
    {160, 160, 48, 64, 1, 1, SPRITE_BITMAP},  // 298 talk sign: faces the player (half width)
    {176, 176, 48, 64, 1, 1, SPRITE_BITMAP},  // 299 talk sign: faces the player (half width)
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},  // 300 decoration of sprite set 25; nothing fixes its size
    // 301 cellset 14 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {80, 80, 32, 32, 2, 2, SPRITE_RLE},       // 302 translucent decoration: frames 0-1
    {112, 112, 32, 32, 1, 1, SPRITE_BITMAP},  // 303 decoration of sprite set 21; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},  // 304 decoration of sprite set 21; nothing fixes its size
    {96, 96, 69, 76, 4, 8, SPRITE_BITMAP},    // 305 cable car 69 x 76: frames 0-7
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},  // 306 decoration of sprite set 25; nothing fixes its size
    {112, 112, 64, 96, 5, 6, SPRITE_BITMAP},  // 307 scene mover: frames 0-5; palette 80-144
    {64, 64, 24, 16, 1, 1, SPRITE_COMPILED},  // 308 no-items mark at box + (8, 16) (start-up)
    {128, 128, 64, 96, 3, 3, SPRITE_RLE},     // 309 warp door: frames 0-2
    // 310 prop, mirrored by its switch group; makes 311 at (+9, +28)
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},
    {160, 160, 16, 16, 1, 1, SPRITE_RLE},     // 311 part of 310
    {176, 176, 32, 32, 2, 2, SPRITE_BITMAP},  // 312 prop: frame = param2 / 2
    {80, 80, 87, 80, 2, 2, SPRITE_BITMAP},    // 313 flyer as 184
    {96, 96, 64, 61, 4, 4, SPRITE_BITMAP},    // 314 swooper: x + 32 centre, effects over 64 x 61; frames 0-3
    {112, 112, 64, 64, 2, 2, SPRITE_RLE},     // 315 ramp 64 x 64: frame = param2
    {128, 128, 24, 66, 2, 2, SPRITE_BITMAP},  // 316 one-way platform 24 x 66: frame = param2 / 2
    {144, 144, 48, 82, 2, 2, SPRITE_BITMAP},  // 317 one-way platform 48 x 82: frame = param2 / 2
    {160, 160, 32, 32, 4, 4, SPRITE_RLE},     // 318 short animation: frames 0-3
    {176, 176, 32, 32, 3, 3, SPRITE_RLE},     // 319 animated row 32 apart: frames 0-2
    // 320 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 321 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 322 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 323 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 324 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 325 not used by any set, screen or scene; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},
    // 326 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 327 not used by any set, screen or scene; nothing fixes its size
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},
    // 328 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 329 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 330 gunship: guns at x + 105 / x, y + 32; effects over 105 x 152
    {80, 80, 105, 152, 1, 1, SPRITE_BITMAP},
    {96, 96, 48, 40, 4, 4, SPRITE_BITMAP},    // 331 gunship part at (+60 / -15, -8): frames 0-3
    {112, 112, 32, 40, 2, 2, SPRITE_BITMAP},  // 332 gunship part at (+92 / -14, +81): frames 0-1
    // 333 story boss: centre x + 26, shots from (+26, +40); frames 0-9
    {128, 128, 52, 80, 6, 10, SPRITE_BITMAP},
    {144, 144, 62, 98, 4, 4, SPRITE_BITMAP},  // 334 sniper: centre (x + 31, y + 49); frames 0-3
    {160, 160, 8, 8, 1, 1, SPRITE_RLE},       // 335 sniper shot
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},    // 336 decoration of sprite set 27; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},    // 337 decoration of sprite set 25; nothing fixes its size
    // 338 dialogue portrait at x 6 or 250 (mirrored), box 70 high; frame = digit
    {128, 128, 64, 66, 5, 10, SPRITE_BITMAP},
    // 339 not used by any set, screen or scene; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},
    // 340 not used by any set, screen or scene; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},
    // 341 not used by any set, screen or scene; nothing fixes its size
    {160, 160, 32, 32, 1, 1, SPRITE_BITMAP},
    // 342 not used by any set, screen or scene; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},
    // 343 not used by any set, screen or scene; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_BITMAP},
    // 344 not used by any set, screen or scene; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_BITMAP},
    // 345 not used by any set, screen or scene; nothing fixes its size
    {112, 112, 32, 32, 1, 1, SPRITE_BITMAP},
    // 346 not used by any set, screen or scene; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_BITMAP},
    // 347 not used by any set, screen or scene; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_BITMAP},
    {176, 176, 144, 83, 2, 4, SPRITE_BITMAP},  // 348 brute: probes as the jumper (144, 83); frames 0-3
    {176, 176, 32, 32, 1, 1, SPRITE_RLE},      // 349 decoration of sprite sets 27, 32; nothing fixes its size
    {80, 80, 64, 59, 1, 1, SPRITE_RLE},        // 350 prop hidden at y -59
    {96, 96, 32, 96, 1, 1, SPRITE_BITMAP},     // 351 closed door: PushOutSides(16)
    {96, 96, 64, 96, 2, 2, SPRITE_BITMAP},     // 352 open door at x - 32: frames 0-1
    {112, 112, 16, 16, 3, 3, SPRITE_BITMAP},   // 353 phantom shot: frames 0-2, spins
    {128, 128, 16, 16, 1, 1, SPRITE_BITMAP},   // 354 spread shot, spins (start-up)
    {144, 144, 72, 24, 4, 4, SPRITE_RLE},      // 355 muck patch 72 x 24: frames 0-3 (start-up)
    {160, 160, 64, 16, 4, 4, SPRITE_RLE},      // 356 slow strip: row 64 apart, 4 frames
    // 357 cellset 15 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 358 cellset 16 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {176, 176, 32, 32, 1, 1, SPRITE_BITMAP},  // 359 turning decoration
    {80, 80, 16, 14, 4, 4, SPRITE_RLE},       // 360 crystal 16 x 14: frames 0-3 (start-up)
    // 361 cellset 17 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 362 cellset 18 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {96, 96, 14, 128, 1, 1, SPRITE_RLE},      // 363 hover column 14 x 128
    {112, 112, 32, 32, 4, 4, SPRITE_BITMAP},  // 364 prop: frames 0-3
    // 365 cellset 19 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {128, 128, 16, 16, 2, 2, SPRITE_BITMAP},  // 366 clock hands: 0 minute, 1 hour; turned
    {128, 128, 32, 32, 1, 1, SPRITE_RLE},     // 367 decoration of sprite set 32; nothing fixes its size
    {144, 144, 63, 63, 1, 1, SPRITE_RLE},     // 368 pendulum platform 63 x 63
    {160, 160, 32, 8, 1, 1, SPRITE_RLE},      // 369 sagging bridge segment 32 x 8
    // 370 cellset 20 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {176, 176, 96, 112, 1, 1, SPRITE_RLE},  // 371 alarm core: explosion at (x - 20, y + 14)
    // 372 cellset 21 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 373 cellset 22 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {80, 80, 64, 96, 1, 1, SPRITE_RLE},  // 374 power door: PushOutSides(32), opens 96 up
    // 375 cellset 23 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {96, 96, 80, 32, 2, 2, SPRITE_BITMAP},  // 376 stand-on surface 80 x 32: frame = param2 / 2
    // 377 cellset 24 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    // 378 cellset 25 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {112, 112, 32, 32, 1, 1, SPRITE_RLE},  // 379 relay counter (hidden)
    {128, 128, 32, 32, 2, 2, SPRITE_RLE},  // 380 one-shot prop: frames 0-1
    {144, 144, 32, 32, 6, 6, SPRITE_RLE},  // 381 animation: frames 0-3, then +1 per firing
    // 382 cellset 26 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {160, 160, 32, 32, 1, 1, SPRITE_RLE},     // 383 decoration of sprite set 38; nothing fixes its size
    {160, 160, 16, 28, 1, 1, SPRITE_BITMAP},  // 384 falling rock: hit point (x + 8, y + 22), turned by angle
    {176, 176, 96, 32, 1, 1, SPRITE_RLE},     // 385 sinking block 96 x 32
    {80, 80, 56, 56, 1, 1, SPRITE_BITMAP},    // 386 bouncing bomb: probe at (x + 28, y + 56), spins
    {96, 96, 68, 48, 2, 2, SPRITE_BITMAP},    // 387 claw pedestal: player side at x + 34; frames 0-1
    {112, 112, 28, 40, 2, 2, SPRITE_BITMAP},  // 388 claw: hit point (x + 14, y + 20); frames 0-1, turns
    // 389 cellset 27 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {128, 128, 10, 32, 1, 1, SPRITE_RLE},  // 390 rising spike: x + 5 centre
    // 391 cellset 28 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {144, 144, 48, 48, 1, 1, SPRITE_RLE},  // 392 rail saw
    {160, 160, 32, 32, 3, 3, SPRITE_RLE},  // 393 steam jet: frames 0-2
    {176, 176, 62, 32, 1, 1, SPRITE_RLE},  // 394 updraft: x - 24 .. x + 86
    {80, 80, 128, 32, 1, 1, SPRITE_RLE},   // 395 moving platform 128 x 32
    // 396 cellset 29 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {96, 96, 32, 32, 4, 4, SPRITE_RLE},    // 397 prop: frame = param2
    {112, 112, 32, 32, 4, 4, SPRITE_RLE},  // 398 prop: frame = param2
    // 399 cellset 30 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {128, 128, 96, 32, 1, 1, SPRITE_RLE},     // 400 crane: beam under [x, x + 96]
    {144, 144, 64, 96, 5, 6, SPRITE_BITMAP},  // 401 scene actor: frames 0-5
    {160, 160, 64, 96, 5, 5, SPRITE_BITMAP},  // 402 scene actor: frames 0-4
    {176, 176, 64, 96, 5, 6, SPRITE_BITMAP},  // 403 scene actor: frames 0-5
    {160, 160, 32, 32, 1, 1, SPRITE_RLE},     // 404 decoration of sprite set 43; nothing fixes its size
    {80, 80, 64, 96, 3, 3, SPRITE_RLE},       // 405 scene actor: frames 0-2
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},       // 406 marker without behaviour
    {112, 112, 32, 32, 2, 2, SPRITE_RLE},     // 407 bounce pad: frames 0-1
    // 408 cellset 31 tiles: tile v shows frame v - 1 (tiles up to 90); half size on the automap
    {80, 191, 32, 32, 10, 90, SPRITE_BITMAP},
    {128, 128, 32, 32, 1, 1, SPRITE_RLE},     // 409 decoration of sprite set 23; nothing fixes its size
    {128, 128, 64, 32, 1, 1, SPRITE_RLE},     // 410 riser
    {160, 160, 32, 32, 1, 1, SPRITE_RLE},     // 411 decoration of sprite set 23; nothing fixes its size
    {144, 144, 128, 96, 1, 1, SPRITE_RLE},    // 412 elevator 128 x 96
    {160, 160, 64, 96, 1, 1, SPRITE_BITMAP},  // 413 crusher lift 64 x 96, mirrored moving left
    {32, 32, 64, 76, 4, 4, SPRITE_RLE},  // 414 burning hero at his position + (8, 6): frames 0-3 (start-up)
    {0, 0, 62, 96, 4, 4, SPRITE_RLE},  // 415 burning princess at her position + (1, 6): frames 0-3 (start-up)
    {176, 176, 32, 32, 2, 2, SPRITE_RLE},  // 416 up switch: lever frame 0/1
    {80, 80, 64, 96, 1, 1, SPRITE_RLE},    // 417 power door: PushOutSides(32), opens 96 up
    // 418 elevator door panels 96 x 96: 0 left, 1 right; partial draws
    {96, 96, 96, 96, 2, 2, SPRITE_BITMAP},
    // 419 dasher 56 x 78: frames 0-3; work bitmap 56 x 78; palette 112-143 from the sheet
    {112, 112, 56, 78, 4, 4, SPRITE_BITMAP},
    // 420 elevator door panels 96 x 96: 0 left, 1 right; partial draws
    {128, 128, 96, 96, 2, 2, SPRITE_BITMAP},
    {144, 144, 64, 96, 1, 1, SPRITE_BITMAP},   // 421 storm rusher
    {160, 160, 32, 32, 4, 4, SPRITE_BITMAP},   // 422 storm piece: frames 0-3
    {176, 176, 32, 32, 2, 2, SPRITE_BITMAP},   // 423 storm piece: frames 0-1
    {80, 80, 32, 32, 2, 2, SPRITE_BITMAP},     // 424 storm piece: frames 0-1
    {96, 96, 32, 32, 5, 5, SPRITE_RLE},        // 425 pop spikes: frames 0-4
    {112, 112, 32, 32, 1, 1, SPRITE_BITMAP},   // 426 fast-turning decoration
    {128, 128, 32, 16, 1, 1, SPRITE_BITMAP},   // 427 cannon shell, mirrored flying left
    {144, 144, 115, 28, 1, 1, SPRITE_RLE},     // 428 cannon platform 115 x 28
    {80, 80, 16, 200, 1, 1, SPRITE_BITMAP},    // 429 no graphics: level exit
    {160, 160, 64, 116, 4, 4, SPRITE_BITMAP},  // 430 crash lander: lands at (x + 32, y + 116); frames 0-3
    {176, 176, 24, 16, 7, 7, SPRITE_RLE},      // 431 ammunition pack: frame = kind 0-6 (start-up)
    {80, 80, 34, 40, 2, 2, SPRITE_BITMAP},     // 432 weapon 3 icon at (-1, -16): frames 0-1 (start-up)
    {96, 96, 34, 40, 2, 2, SPRITE_BITMAP},     // 433 weapon 4 icon at (-1, -16): frames 0-1 (start-up)
    {112, 112, 32, 32, 4, 4, SPRITE_RLE},      // 434 flame shot and effect: frames 0-3 (start-up)
    // 435 ion shot (frame = mode) and its burst effect: frames 0-3 (start-up)
    {128, 128, 16, 16, 4, 4, SPRITE_RLE},
    {144, 144, 64, 64, 5, 7, SPRITE_BITMAP},  // 436 machine sequence: frames 0-6
    {160, 160, 52, 32, 1, 1, SPRITE_BITMAP},  // 437 tumbling debris: leaves at x < -52
    {176, 176, 48, 62, 1, 1, SPRITE_RLE},     // 438 mini-boss turret: shots from (+24, +31)
    {80, 80, 64, 64, 1, 1, SPRITE_RLE},       // 439 mini-boss bomber: bombs from (+32, +32)
    // 440 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    // 441 stage-select zone picture at (216, 156); palette 80-111 installed by the screen
    {80, 80, 96, 40, 1, 1, SPRITE_RLE},
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},    // 442 not used by any set, screen or scene; nothing fixes its size
    {112, 112, 32, 32, 1, 1, SPRITE_RLE},  // 443 not used by any set, screen or scene; nothing fixes its size
    {128, 128, 32, 32, 1, 1, SPRITE_RLE},  // 444 not used by any set, screen or scene; nothing fixes its size
    {144, 144, 32, 32, 1, 1, SPRITE_RLE},  // 445 not used by any set, screen or scene; nothing fixes its size
    {160, 160, 32, 32, 1, 1, SPRITE_RLE},  // 446 not used by any set, screen or scene; nothing fixes its size
    {176, 176, 32, 32, 1, 1, SPRITE_RLE},  // 447 not used by any set, screen or scene; nothing fixes its size
    {80, 80, 32, 32, 1, 1, SPRITE_RLE},    // 448 not used by any set, screen or scene; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},    // 449 not used by any set, screen or scene; nothing fixes its size
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},    // 450 switch relay (hidden)
    {128, 128, 32, 32, 1, 1, SPRITE_RLE},  // 451 decoration of sprite set 48; nothing fixes its size
    // 452 arena boss: 165 wide, effects over 165 x 69; palette 80-111
    {80, 80, 165, 69, 1, 1, SPRITE_BITMAP},
    {96, 96, 32, 32, 4, 4, SPRITE_BITMAP},    // 453 arena boss part: frames 0-3
    {112, 112, 32, 32, 4, 4, SPRITE_BITMAP},  // 454 arena boss part: frames 0-3
    // 455 arena boss arm 156 x 69, turned; must show colour 99; work bitmap 156 x 69
    {96, 96, 156, 69, 1, 1, SPRITE_BITMAP},
    {96, 96, 32, 32, 1, 1, SPRITE_RLE},  // 456 decoration of sprite set 49; nothing fixes its size
};

// Sheet names; the archive entry is the first 8 characters.
const char* const SpriteNames[kSpriteCount] = {
    "ZOVAK",     "LIRAE",     "BEAM",      "LAUNCHER",
    "TILEBRK",   "HUDFACE",   "HUDICON",   "HUDDIGIT",  // 0
    "FONT",      "FONTB",     "FONTH",     "FONTHB",
    "CRATE",     "TELEPAD",   "RAYGUN",    "ELEVATOR",  // 8
    "TILES00",   "SPRING",    "SLOPE",     "LIQUID",
    "OBJ020",    "OBJ021",    "WALKER",    "JUMPER",  // 16
    "BOMB",      "SHOT",      "SPINNER",   "STATUS",
    "SLOTBOX",   "DUST",      "ITEMBOX",   "PDOOR",  // 24
    "LIFTDOOR",  "LIFTEXIT",  "CLAWPLAT",  "CHAIN",
    "CONVEYOR",  "CONVEYR2",  "TILES01",   "BIGFONT",  // 32
    "MOVPLAT",   "TURRET",    "DROPSHOT",  "FIRESHLD",
    "LITESHLD",  "WATRSHLD",  "NUKESPRK",  "CRAWL",  // 40
    "SPINBALL",  "LIRDIE",    "ZOVDIE",    "OBJ051",
    "OBJ052",    "DECOR53",   "SHOCK",     "PORTA",  // 48
    "PORTS",     "PORTY",     "PORTV",     "PORTR",
    "PORTM",     "PORTN",     "PORTB",     "PORTT",  // 56
    "PROP64",    "ACTOR65",   "ACTOR66",   "PROP67",
    "TILES02",   "GATE",      "OBJ070",    "NUKECORE",  // 64
    "BOSS72",    "RESULTS",   "NPC74",     "OBJ075",
    "OBJ076",    "POWRING",   "CHECKPT",   "TILES03",  // 72
    "BOSS80",    "DOOR",      "DOOROPEN",  "CARD",
    "UPSWITCH",  "SPLASH",    "BOSSHOT",   "BOSSPART",  // 80
    "SINKCOL",   "MUSICZN",   "UPSWIT2",   "POWERSW",
    "CRUSHER",   "TOUCHTRG",  "SHOOTER",   "TITLFONT",  // 88
    "ICONAGRV",  "ACTIVE",    "GUNNER",    "MARKER99",
    "PORTO",     "PORTK",     "PORTI",     "PORTL",  // 96
    "PORTG",     "PORTZ",     "PORTP",     "PORTU",
    "PORTX",     "PORTW",     "PROP110",   "TROOPER",  // 104
    "GUNSHOT",   "FIREBALL",  "PICFRAME",  "ZONE00",
    "ZONE01",    "ZONE02",    "ZONE03",    "ZONE04",  // 112
    "ZONE05",    "ZONE06",    "ZONE07",    "ZONE08",
    "ZONE09",    "ICONS",     "PUFF",      "OBJ127",  // 120
    "PUSHCRAT",  "PROP129",   "SWBLOCK",   "DEBRIS",
    "BURSTPRP",  "GLASS",     "TILEBRDG",  "HINT",  // 128
    "OBJ136",    "OBJ137",    "CINETRIG",  "ANNOUNCE",
    "FENNO",     "RAMP",      "RING",      "PROP143",  // 136
    "GUNSHPSH",  "SHOTPOP",   "CUEHOLD",   "TILES04",
    "CAPSULE",   "CAPSPART",  "TILES05",   "FLOORLIM",  // 144
    "SPAWNER",   "SPARKS",    "LOGO1",     "LOGO2",
    "ZONE10",    "OBJ157",    "ZONE12",    "ZONE13",  // 152
    "ZONE14",    "ZONE15",    "OBJ162",    "ZONE17",
    "ZONE18",    "ZONE19",    "RUNNER166", "TIMER167",  // 160
    "TILES06",   "TILES07",   "SPITTER",   "SPIT",
    "FLAME172",  "LAVAPIL",   "LAVAPIL2",  "MARKZOVAK",  // 168
    "MARKLIRAE", "TILES08",   "MAPARROW",  "MAPNODE",
    "OBJ180",    "OBJ181",    "OBJ182",    "OBJ183",  // 176
    "FLYER",     "RINGPOW1",  "RINGPOW2",  "RUNNER",
    "ACTOR188",  "PART189",   "PART190",   "PATHBLD",  // 184
    "SAVEBANR",  "SOLIDTOP",  "LEDGE",     "SEESAW",
    "AMBIENT",   "EXPLOSIV",  "EXPLODE",   "SHOTSW",  // 192
    "SLOWSTRP",  "OBJ201",    "OBJ202",    "LOOPSEG",
    "LOOPSW",    "OBJ205",    "SPIKES",    "DECOR207",  // 200
    "ACTOR208",  "FLYBY",     "WATERLN",   "GROUND",
    "SPLASH2",   "OBJ213",    "CRUSHBLK",  "PROP215",  // 208
    "CRUMBLE",   "SINKBLK",   "TIMERTRG",  "DESCEND",
    "PROP220",   "DEBRIS2",   "TILES09",   "OBJ223",  // 216
    "PUSHBLK1",  "PUSHBLK2",  "PUSHBLK3",  "OBJ227",
    "OBJ228",    "PISTON",    "PISTROD",   "PUSHBLK4",  // 224
    "PROP232",   "FLAME",     "BARREL",    "LASER",
    "RIFLE",     "CREATURE",  "PIECE1",    "PIECE2",  // 232
    "PIECE3",    "LNCHSTOP",  "WAYMARK",   "BOSS243",
    "REFLSHOT",  "SCRLBND",   "BEAMSHOT",  "TILES10",  // 240
    "BACKDROP",  "LAMPPOST",  "CHASER",    "CHASEPRT",
    "ERASER",    "MARK253",   "COMPWAIT",  "COMPANON",  // 248
    "CART",      "WARNING",   "BOSS258",   "JAW",
    "GATEPT2",   "GATEPT1",   "SWGATE",    "SHUTTLE",  // 256
    "BUMPER",    "TILECOPY",  "TILESUB1",  "TILESUB2",
    "PDOOR2",    "UPSWIT3",   "HOPPER",    "OBJ271",  // 264
    "PLANT",     "FRUIT",     "MAPWARP",   "TILES11",
    "OBJ276",    "OBJ277",    "OBJ278",    "OBJ279",  // 272
    "OBJ280",    "STORYPT",   "PROP282",   "TILES12",
    "TILES13",   "PALFX",     "OBJ286",    "OBJ287",  // 280
    "OBJ288",    "STEP",      "PROP290",   "PARTNER",
    "RAIN",      "ACTOR293",  "PROP294",   "SIGN1",  // 288
    "SIGN2",     "SIGN3",     "SIGN4",     "SIGN5",
    "OBJ300",    "TILES14",   "TOGGL302",  "OBJ303",  // 296
    "OBJ304",    "CABLECAR",  "OBJ306",    "MOVER307",
    "NOITEMS",   "WARPDOOR",  "PROP310",   "PROP311",  // 304
    "PROP312",   "FLYER2",    "SWOOPER",   "RAMP2",
    "ONEWAY1",   "ONEWAY2",   "ANIM318",   "ANIM319",  // 312
    "ZONE20",    "ZONE21",    "ZONE22",    "ZONE23",
    "ZONE24",    "OBJ325",    "ZONE26",    "OBJ327",  // 320
    "ZONE28",    "ZONE29",    "GUNSHIP",   "GUNSHPT1",
    "GUNSHPT2",  "PHANTOM",   "SNIPER",    "SNIPESHT",  // 328
    "OBJ336",    "OBJ337",    "PORTE",     "OBJ339",
    "OBJ340",    "OBJ341",    "OBJ342",    "OBJ343",  // 336
    "OBJ344",    "OBJ345",    "OBJ346",    "OBJ347",
    "BRUTE",     "OBJ349",    "ANIM350",   "DOOR2",  // 344
    "DOOR2OPN",  "PHSHOT",    "SPREADSH",  "MUCK",
    "SLOWSTR2",  "TILES15",   "TILES16",   "TURNER",  // 352
    "CRYSTAL",   "TILES17",   "TILES18",   "HOVERCOL",
    "PROP364",   "TILES19",   "CLOCKHND",  "OBJ367",  // 360
    "PENDULUM",  "SAGSEG",    "TILES20",   "ALARMCOR",
    "TILES21",   "TILES22",   "PDOOR3",    "TILES23",  // 368
    "SOLIDDP",   "TILES24",   "TILES25",   "RELAYCNT",
    "ONESHOT",   "ANIM381",   "TILES26",   "OBJ383",  // 376
    "ROCK",      "SINKBLK2",  "BOMB386",   "CLAWBASE",
    "CLAW",      "TILES27",   "SPIKE",     "TILES28",  // 384
    "RAILSAW",   "STEAM",     "UPDRAFT",   "MOVPLAT2",
    "TILES29",   "PROP397",   "PROP398",   "TILES30",  // 392
    "CRANE",     "ACTOR401",  "ACTOR402",  "ACTOR403",
    "OBJ404",    "ACTOR405",  "MARKR406",  "BOUNCEPD",  // 400
    "TILES31",   "OBJ409",    "RISER",     "OBJ411",
    "ELEVATR2",  "CRUSHLFT",  "BURNZOV",   "BURNLIR",  // 408
    "UPSWIT4",   "PDOOR4",    "ELEVDOOR",  "DASHER",
    "ELEVDR2",   "STORM",     "STORMP1",   "STORMP2",  // 416
    "STORMP3",   "POPSPIKE",  "FASTTURN",  "SHELL",
    "CANNONPL",  "LVLEXIT",   "LANDER",    "AMMO",  // 424
    "FLAMEGUN",  "IONGUN",    "FLAMESHT",  "IONSHOT",
    "MACHINE",   "DEBRIS437", "TURRETB",   "BOMBER",  // 432
    "ZONE30",    "ZONE31",    "OBJ442",    "OBJ443",
    "OBJ444",    "OBJ445",    "OBJ446",    "OBJ447",  // 440
    "OBJ448",    "OBJ449",    "RELAY",     "OBJ451",
    "BOSS452",   "ARENAPT1",  "ARENAPT2",  "ARENAARM",  // 448
    "OBJ456",                                           // 456
};

const int SpriteSetTable[] = {
    22,  26,  40,  15,  41,  42,  54,  53,  51,  52,  72,   87,  81,  82,  84,  86,  85,  111, 139, -1,  31,
    32,  33,  34,  35,  36,  37,  23,  80,  88,  90,  127,  92,  98,  112, 111, 128, 129, 130, 141, 193, 282,
    -2,  64,  99,  57,  62,  63,  100, -3,  65,  66,  67,   58,  59,  60,  102, 103, 74,  136, 137, 75,  167,
    -4,  69,  70,  65,  58,  59,  66,  -5,  110, 101, -6,   113, 166, -7,  171, 172, 170, 173, 174, 319, 385,
    386, 384, 413, 425, -8,  -9,  180, 181, 182, 183, 184,  187, 112, 194, 195, 200, 201, 202, 214, 215, 216,
    217, 250, 251, 256, 166, -10, 103, 188, 189, 190, 140,  74,  60,  58,  -11, 207, 57,  74,  60,  208, 101,
    209, 221, -12, 64,  207, 219, 220, 59,  58,  57,  65,   74,  209, 60,  -13, 223, 224, 225, 226, 227, 228,
    229, 230, 231, 232, 233, 234, 237, 270, 238, 239, 240,  263, 264, 268, 269, -14, 227, -15, 188, 189, 190,
    104, 237, 238, 239, 240, 224, 223, 233, 243, 244, -16,  249, 252, 253, 254, 101, -17, 258, 259, 260, 261,
    262, -18, 271, -19, 276, 277, 278, 279, -20, 280, -21,  140, 103, 32,  36,  37,  88,  90,  141, 193, 282,
    303, 304, 302, -22, 307, 109, 74,  60,  223, 225, 228,  285, -23, 409, 411, -24, 139, -25, 293, 294, 295,
    296, 297, 298, 299, 300, 337, 305, 306, 307, 309, 104,  105, 106, 107, 108, 109, -26, 65,  140, 58,  103,
    74,  60,  350, -27, 312, 314, 233, 313, 315, 316, 317,  318, 330, 331, 332, 334, 244, 335, 336, 348, 349,
    351, 352, 333, 353, 419, -28, 65,  -29, 356, 250, 251,  -30, 34,  35,  23,  22,  359, 368, 111, 407, 422,
    421, 423, 424, 425, 439, 438, -31, 364, 363, 369, 390,  -32, 366, 367, 348, 349, -33, 371, 92,  374, 111,
    392, 393, -34, 111, 80,  69,  70,  410, 412, 416, 23,   -35, 111, 376, 394, 395, -36, 74,  380, -37, 141,
    74,  140, 103, 60,  381, -38, 383, -39, 387, 388, -40,  397, 398, 314, -41, 363, 364, 200, 202, -42, 400,
    111, 420, -43, 401, 405, 402, 403, 404, 406, -44, 243,  244, 233, -45, 111, 417, 418, -46, 425, 427, 426,
    428, 111, -47, 74,  60,  140, 103, 430, 338, 436, 437,  -48, 58,  59,  60,  66,  65,  451, -49, 452, 453,
    454, 455, 111, 69,  70,  412, 416, 23,  410, 456, -255,
};
