// Object slots and the per-frame passes.
#pragma once

// Raised by a talk sequence; freezes the player step; cleared by the screen loop.
extern int PlayerFrozen;
