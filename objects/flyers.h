// Flying and shooting enemies: the standing shooter, flyers, the chaser, the
// swooper, the two-part gunship and the sniper.
#pragma once

void ObjShooterEnemyRun();  // 94
void ObjFlyerRun();         // 184, 313
void ObjChaserEnemyRun();   // 250
void ObjSwooperEnemyRun();  // 314
void ObjGunshipEnemyRun();  // 330
void ObjSniperEnemyRun();   // 334
