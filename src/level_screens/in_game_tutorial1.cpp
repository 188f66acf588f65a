#include "level_screens/in_game_tutorial1.h"

#include <algorithm>
#include <vector>

#include "board/item_grid.h"
#include "config_tables/tutorial_info.h"
#include "engine/camera.h"
#include "engine/collider_2d.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/physics_2d.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "items/item.h"
#include "level_screens/tutorial_manager.h"
#include "progress/game_data.h"

Item* InGameTutorial1::PointedItem() {
  const itemGrid* board = itemGrid::Instance();
  if (board == nullptr || board->ListTutorialItems.empty()) return nullptr;
  return board->ListTutorialItems.size() == 1 ? board->ListTutorialItems[0] : board->ListTutorialItems[1];
}

void InGameTutorial1::Show(TutorialState state) {
  if (Manager == nullptr) return;
  const TutorialInfoItem* row = Manager->info != nullptr ? Manager->info->Find(state) : nullptr;
  Manager->state = state;
  Manager->ShowPopup();
  gameObject().SetActive(true);
  isShow = true;
  auto& tweens = scene().Service<engine::TweenManager>();
  if (popup != nullptr) {
    popup->SetActive(true);
    popup->transform().localScale = {0, 0, 0};
    tweens.Scale(popup->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
  if (content != nullptr) content->text = row != nullptr ? row->Content : std::string();
  // The hand on the pointed item, the bubble above it.
  const Item* pointed = PointedItem();
  const engine::Camera* camera = engine::Camera::MainOf(scene());
  if (pointed != nullptr && camera != nullptr) {
    const engine::Vec3 world = pointed->transform().position();
    const engine::Vec3 itemAt = camera->WorldToScreenPoint(world);
    const engine::Vec3 bubbleAt = camera->WorldToScreenPoint(world + engine::Vec3{0, kBubbleAbove, 0});
    if (hand != nullptr) {
      hand->SetActive(true);
      if (auto* rect = hand->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(Manager->ToOverlay({itemAt.x, itemAt.y}));
    }
    if (auto* rect = popup != nullptr ? popup->GetComponent<engine::RectTransform>() : nullptr)
      rect->SetAnchoredPosition({0.0f, Manager->ToOverlay({bubbleAt.x, bubbleAt.y}).y});
  } else if (hand != nullptr) {
    hand->SetActive(false);
  }
  // The highlighted items stay bright: the dim goes round them.
  if (const itemGrid* board = itemGrid::Instance(); board != nullptr && camera != nullptr && !board->ListTutorialItems.empty()) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Item* item : board->ListTutorialItems) {
      const engine::Vec3 c = item->transform().position();
      for (const engine::Vec3 corner : {c + engine::Vec3{-board->Width / 2, -board->Height / 2, 0},
                                        c + engine::Vec3{board->Width / 2, board->Height / 2, 0}}) {
        const engine::Vec3 s = camera->WorldToScreenPoint(corner);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
      }
    }
    Manager->SetCutOut(engine::Rect::MinMax(x0, y0, x1, y1));
  } else {
    Manager->ClearCutOut();
  }
  if (itemGrid* board = itemGrid::Instance()) board->isNextStep = row != nullptr && row->IsNextStep;
}

bool InGameTutorial1::OnTutorialRayCastClick(engine::Vec2 world) {
  itemGrid* board = itemGrid::Instance();
  if (!isShow || board == nullptr || Manager == nullptr) return false;
  static thread_local std::vector<engine::Collider2D*> hits;
  engine::Physics2D::OverlapPointAll(world, hits);
  Item* tapped = nullptr;
  for (engine::Collider2D* hit : hits) {
    Item* item = hit != nullptr ? hit->gameObject().GetComponentInParent<Item>() : nullptr;
    if (item == nullptr) continue;
    const auto& listed = board->ListTutorialItems;
    if (std::find(listed.begin(), listed.end(), item) != listed.end()) {
      tapped = item;
      break;
    }
  }
  if (tapped == nullptr) return false;  // a miss: the step waits
  if (GameData* data = GameData::Instance()) data->AddDoneTutorial(Manager->state);
  tapped->OnPointerClick();
  board->RemoveItemFromTutorial();
  if (popup != nullptr) popup->SetActive(false);
  isShow = false;
  // state stays: a power-up the tap makes may carry the level on to its next step.
  Manager->HideTutorial();
  itemGrid::canTouch = true;
  itemGrid::canPressSetting = true;
  return true;
}

void InGameTutorial1::Hide() {
  if (!isShow) return;
  isShow = false;
  if (popup != nullptr) popup->SetActive(false);
  if (Manager != nullptr) {
    Manager->state = TutorialState::None;
    Manager->HideTutorial();
  }
}
