// Scripted scene actors: story actors that pose, walk and fly off when their
// switch group fires, and raise a cue for the running scene when a move ends.
#pragma once

void ObjAllyRun();              // 1
void AllyPose();                // 1, its pose by state
void ObjSceneActor65Run();      // 65
void ObjSceneActor66Run();      // 66
void ObjSceneProp110Run();      // 110
void ObjCueHolderRun();         // 146
void ObjTimer167Run();          // 167
void ObjSceneActor208Run();     // 208
void ObjDescenderRun();         // 219
void ObjCutsceneProp220Run();   // 220
void ObjDriftLeftRun();         // 293
void ObjScriptMover307Run();    // 307
void ObjCutsceneActor401Run();  // 401
void ObjCutsceneActor402Run();  // 402
void ObjCutsceneActor403Run();  // 403
void ObjCutsceneActor405Run();  // 405
