// Where a level's end screens lead: every full screen closes and the main
// menu opens (its push hands on a first-win bonus), with the start screen of
// the current level over it when asked. The menu's music starts when the
// caller's flow says so (PlayMenuMusic), and the main menu's marks for a
// lost life or a new character come after (MainMenu::Instance).
#pragma once

void ReturnToMenu(bool withStartScreen = false);
void PlayMenuMusic();
// The main menu's life-lost mark, when a main menu is shown.
void ShowSubLifeOnMenu();
