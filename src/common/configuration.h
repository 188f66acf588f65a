// Settings used across the board and the screens, and the process-wide
// template cache.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/manual_singleton.h"
#include "engine/template_ref.h"

class Configuration : public ManualSingleton<Configuration> {
 public:
  // First-win coin bonus: entry s - 1 for a win with s stars (none for 0 stars).
  std::vector<int> bonusStar = {10, 20, 30};
  // The bonus for a first win with that many stars; 0 for 0 stars or a star
  // count the list does not reach.
  int BonusFor(int stars) const;

  // Outside addresses of the menus: the feedback mail, the game's community
  // page (promotion popup) and its store page (rate prompt).
  std::string supportEmail = "support@meadow-mayhem.example";
  std::string promotionPageUrl = "https://meadow-mayhem.example/community";
  std::string storePageUrl = "https://meadow-mayhem.example/store";

  // The template registered at this resource path, or an empty reference.
  // Looked up on first request; the answer, an empty one too, is kept for the
  // life of the process.
  static engine::TemplateRef GetPrefab(std::string_view path);
  static void ClearPrefabCache();  // tests that register templates late
};
