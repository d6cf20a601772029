// The world-map screen: the marker that walks the map's paths from node to
// node, and the routines the screen shares with the map's objects.
#pragma once
#include <stdint.h>

// Screen state 6; returns after writing OS_command (3 or 1) or setting
// QuitRequested.
void WorldMapScreen();

// Opens map WorldMapNumber + 1 and places the marker (saved or at the start
// object of MapEntryKey). A map that is missing, damaged or has no start
// object ends the program.
void OpenWorldMap();
// One frame of the map; true when the screen ends.
bool WorldMapFrame();

// Records the probe's offsets from its tile centre and applies the path
// tile: corners turn the marker; the result is the marker's direction for
// tiles 5..10, the exits mask at a junction or node centre, else 0.
uint8_t MapPathStep(uint8_t tile);
void DrawMapMarker();
void DrawMapCaption();
// Path builders whose path is already recorded start (and so lay it at once).
void RestoreBuiltPaths();
// Straight path tiles under the level nodes become node tiles.
void MarkMapNodeTiles();
// Completes key: its nodes record the marker's character, its waiting path
// builders start building.
void CompleteMapSpot(uint8_t key);
