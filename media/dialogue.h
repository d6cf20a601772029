// Dialogue box and message table (stand-in: only what level loading calls).
#pragma once

// Hides the box and makes the next dialogue start a new message.
void ResetDialogue();
