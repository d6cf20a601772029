// The two picture sequences of the shell: the start-up intro with its credit
// screen, and the ending pictures of screen state 5.
#pragma once

// Start-up step 20: the intro animation with its voice, then the credit screen.
void PlayStartUpIntro();
// The intro animation's frame callback; 0 to go on.
int IntroFrameCallback();
// Screen state 5: four pictures, each until a key is pressed and released.
void ShowEndingPictures();
