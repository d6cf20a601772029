// Sprite records: loading sheets into frames, drawing, sprite sets.
#include "media/sprites.h"

SpriteRecord SpriteRecords[kSpriteCount];
char SpriteErrorText[128] = {'\xff'};
int LoadedHeroCharacter = 0;
int ObjViewWidth = 320;
int ObjViewHeight = 200;

int InitSprite(int) { return 0; }
void DrawSprite(int) {}
void DrawSpriteHalf(int) {}
void DrawComposedSprite(int) {}
void RemoveSprite(int) {}
int LoadSpriteSet(int, int) { return -1; }
void ReloadHeroSprites(int) {}
void ClearSpriteRecords() {}
void SetGraphiclessSpriteSizes() {}
void PreloadPrimarySprites() {}
void MakeSpriteWork(int, int, int) {}
void InstallDefaultTranslucency() {}
int SpriteSetVoices(int, int*, int) { return 0; }
