// Status, automap, game over and quit screens.
#pragma once

// The status screen over the frozen frame (the EquipMenu key).
void ShowStatusScreen();
// A talk object's message over the frozen frame; clears TalkRequest.
void WaitDialogue();
