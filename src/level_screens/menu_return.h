// Where a level's end screens lead: every full screen closes and the main
// menu opens, with the start screen of the current level over it when asked.
// Until the game has a main menu, that start screen stands in for it, so a
// player can always go on.
#pragma once

void ReturnToMenu(bool withStartScreen = false);
