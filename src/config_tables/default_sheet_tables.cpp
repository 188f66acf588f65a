/*
 * Builds the starting contents of three text tables in code: tutorial steps, character popups and
 * level notes. Each builder fills only dataArray on a new table and returns it, sharing no state
 * with the others. Row order carries meaning for the popups, where a row's position is its
 * character number, while tutorial and level rows name their own step or level.
 */
#include "config_tables/default_sheet_tables.h"

TutorialInfo BuildDefaultTutorialInfo() {
  using S = TutorialState;
  // Arrows point down (1) at the buttons along the bottom of the main menu and
  // up (-1) at the counters along its top; level steps point at the board.
  TutorialInfo table;
  // Each row holds its step, the step that follows, the text, the arrow direction and a flag. The
  // second column links only the menu steps; the level rows have None there even where another
  // step of the same level comes next. The flag is true on Level2, Level11, Level31 and
  // Level31Step2, and each of these is followed by a row with a further step of its level. Level1
  // has it false although Level1Goal comes after it.
  table.dataArray = {
      {S::Welcome, S::PrizeWheel, "Welcome to the meadow! Let me show you around.", 1, false},
      {S::PrizeWheel, S::Leaderboard, "This is the prize wheel. Collect stars to earn spins and win prizes!", 1,
       false},
      {S::Leaderboard, S::Pom, "See how your best scores stack up against your friends.", 1, false},
      {S::Pom, S::Live, "Meet Pom, our meadow pup! Pom cheers you on beside the board.", 1, false},
      {S::Live, S::Coins, "These are your lives. A lost level costs one, and they grow back over time.", -1, false},
      {S::Coins, S::None, "Coins buy boosters and extra moves. Win levels to earn more!", -1, false},
      {S::FirstTimePlay, S::None, "Tap the first level on the map to start playing!", 1, false},
      {S::Level1, S::None, "Tap two or more boxes of one colour that touch to clear them.", 1, false},
      {S::Level1Goal, S::None, "Clear the goals at the top before your moves run out.", 1, false},
      {S::Level2, S::None, "Tap a group of five or six boxes to make a rocket.", 1, true},
      {S::Level2UseRocket, S::None, "Now tap the rocket to blast a whole line!", 1, false},
      {S::Level3, S::None, "Seven or eight boxes together make a bomb. Give it a try!", 1, false},
      {S::Level4, S::None, "Nine or more boxes make a colour disc that clears every box of its colour.", 1, false},
      {S::Level5, S::None, "Power-ups that touch fire together as a combo. Tap one of them!", 1, false},
      {S::Level6, S::None, "Ice breaks when you clear the boxes right next to it.", 1, false},
      {S::Level11, S::None, "Clear the boxes beside the ice to break it.", 1, true},
      {S::Level11Step2, S::None, "Here is a hammer! Tap it, then tap the ice to smash it.", 1, false},
      {S::Level21, S::None, "Crack the ice cubes, then bring them down to the bottom row to collect them.", 1, false},
      {S::Level31, S::None, "Boosters help where boxes cannot reach. First, clear the boxes beside the ice.", 1, true},
      {S::Level31Step2, S::None, "The boulder rolls down a whole column. Tap it, then tap the top of the ice.", 1, true},
      {S::Level31Step3, S::None, "The tornado sweeps a whole row. Tap it, then tap the ice along the bottom.", 1, false},
      {S::Level41, S::None, "Watch out: jam spreads after every tap that clears none. Clear the boxes beside it!", 1, false},
      {S::Level51, S::None, "Cookies take three bites. Keep clearing the boxes next to them!", 1, false},
      {S::Level61, S::None, "Big obstacles cover several cells. Hitting any side of a milk crate breaks a bottle.", 1, false},
      {S::Level81, S::None, "Boxes fall straight through the holes. Plan your taps!", 1, false},
  };
  return table;
}

PopupContent BuildDefaultPopupContent() {
  PopupContent table;
  // ForCharacter looks rows up by position, so row 0 is Pip, row 14 is Daisy and 15 gives null.
  // Add new characters at the end: a row put in between would shift the texts of all that come
  // after it.
  table.dataArray = {
      {"Pip", "Pip the hedgehog is your first friend in the meadow. Prickly outside, soft inside!"},
      {"Clover", "You have unlocked Clover! This bouncy bunny never stops hopping."},
      {"Bramble", "You have unlocked Bramble! The badger knows every path through the hedges."},
      {"Hazel", "You have unlocked Hazel! This squirrel has a nut hidden under every tree."},
      {"Tansy", "You have unlocked Tansy! The little fox loves a good game of hide and seek."},
      {"Moss", "You have unlocked Moss! This frog sings by the pond every evening."},
      {"Thistle", "You have unlocked Thistle! The field mouse is small but very brave."},
      {"Juniper", "You have unlocked Juniper! The young deer is the fastest runner in the meadow."},
      {"Barley", "You have unlocked Barley! This woolly lamb naps in the sunniest spot."},
      {"Poppy", "You have unlocked Poppy! The ladybird counts her spots for luck."},
      {"Willow", "You have unlocked Willow! The wise owl keeps watch all night."},
      {"Sorrel", "You have unlocked Sorrel! This duck leads the parade to the pond."},
      {"Fern", "You have unlocked Fern! The tortoise takes her time and never gives up."},
      {"Basil", "You have unlocked Basil! The mole digs tunnels under the whole meadow."},
      {"Daisy", "You have unlocked Daisy! The bumblebee knows where the sweetest flowers grow."},
  };
  // DocId and SheetId are still empty and IsEditing is false here, as only the rows are set.
  return table;
}

LevelRef BuildDefaultLevelRef() {
  LevelRef table;
  // Level is text, not a number, and the sizes and move counts are notes for people, so changing
  // them here changes no level. The notes contain commas and quotes, which a CSV cell has to carry
  // inside quotes, with each inner quote doubled.
  table.dataArray = {
      {true, "1", "6 x 6, 20 moves: clear 10 blue boxes. The \"first taps\" level."},
      {true, "2", "7 x 7, 22 moves: green and pink boxes. First rocket."},
      {true, "3", "8 x 7, 25 moves: yellow and red boxes. First bomb."},
      {true, "4", "9 x 8, 25 moves: three colours. First colour disc."},
      {true, "5", "10 x 9, 30 moves: four colours. First combo."},
  };
  return table;
}
