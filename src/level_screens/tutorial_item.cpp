/*
 * Adds each item to the manager's shared list at Awake and takes it out at OnDestroy, so
 * FindTarget meets no destroyed items.
 */
#include "level_screens/tutorial_item.h"

#include <algorithm>

#include "level_screens/tutorial_manager.h"

void TutorialItem::Awake() { TutorialManager::TutorialItems.push_back(this); }

void TutorialItem::OnDestroy() {
  auto& items = TutorialManager::TutorialItems;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
}
