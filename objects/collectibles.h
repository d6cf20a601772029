// Pickups: the contents of a broken item box, the ring row, the power ring,
// access cards, the laser rifle, ammunition packs, the explosive (and the
// placed charge), the health fruit and the tutorial item.
#pragma once

void ObjTutorialItemRun();      // 14
void ObjPowerRingRun();         // 77
void ObjAccessCardRun();        // 83
void ObjItemBoxRun();           // 125
void ObjCollectibleRun();       // 142
void ObjExplosiveRun();         // 197
void ObjLaserRiflePickupRun();  // 236
void ObjFruitPickupRun();       // 272
void ObjAmmoPickupRun();        // 431
