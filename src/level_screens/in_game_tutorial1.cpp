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
#include "board/node.h"
#include "items/item.h"
#include "level_screens/in_game_booster_item.h"
#include "level_screens/tutorial_manager.h"
#include "progress/game_data.h"

Item* InGameTutorial1::PointedItem() {
  const itemGrid* board = itemGrid::Instance();
  if (board == nullptr || board->ListTutorialItems.empty()) return nullptr;
  return board->ListTutorialItems.size() == 1 ? board->ListTutorialItems[0] : board->ListTutorialItems[1];
}

namespace {
// The hammer smashes a block of ice; level 31's ice stands down a column
// (the first block, row by row, is its top, for the boulder) and along the
// bottom row (the first block left once the column is gone, for the tornado).
constexpr InGameTutorial1::BoosterStep kBoosterSteps[] = {
    {TutorialState::Level11Step2, BOOSTER_TYPE::SINGLE_BREAKER, ITEM_TYPE::BREAKABLE},
    {TutorialState::Level31Step2, BOOSTER_TYPE::COLUMN_BREAKER, ITEM_TYPE::BREAKABLE},
    {TutorialState::Level31Step3, BOOSTER_TYPE::ROW_BREAKER, ITEM_TYPE::BREAKABLE},
};
}  // namespace

const InGameTutorial1::BoosterStep* InGameTutorial1::BoosterStepOf(TutorialState state) {
  for (const BoosterStep& step : kBoosterSteps)
    if (step.step == state) return &step;
  return nullptr;
}

void InGameTutorial1::Show(TutorialState state) {
  if (Manager == nullptr) return;
  const TutorialInfoItem* row = Manager->info != nullptr ? Manager->info->Find(state) : nullptr;
  Manager->state = state;
  Manager->ShowPopup();
  gameObject().SetActive(true);
  isShow = true;
  waitingNextStep = false;
  boosterButton = nullptr;
  auto& tweens = scene().Service<engine::TweenManager>();
  if (popup != nullptr) {
    popup->SetActive(true);
    popup->transform().localScale = {0, 0, 0};
    tweens.Scale(popup->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
  if (content != nullptr) content->text = row != nullptr ? row->Content : std::string();
  if (const BoosterStep* step = BoosterStepOf(state))
    StartBoosterStep(*step);
  else
    PointAtItems();
  if (itemGrid* board = itemGrid::Instance()) board->isNextStep = row != nullptr && row->IsNextStep;
}

void InGameTutorial1::PointAtItems() {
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
}

void InGameTutorial1::PointAtButton(const InGameBoosterItem& button) {
  const auto* rect = button.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Rect screen = rect->GetWorldRect();
  const engine::Vec2 at = Manager->ToOverlay(screen.center());
  if (hand != nullptr) {
    hand->SetActive(true);
    if (auto* handRect = hand->GetComponent<engine::RectTransform>()) handRect->SetAnchoredPosition(at);
  }
  if (auto* bubble = popup != nullptr ? popup->GetComponent<engine::RectTransform>() : nullptr)
    bubble->SetAnchoredPosition({0.0f, at.y + kBubbleOverButton});
  Manager->SetCutOut(screen);
}

void InGameTutorial1::StartBoosterStep(const BoosterStep& step) {
  itemGrid* board = itemGrid::Instance();
  if (board != nullptr) {
    board->RemoveItemFromTutorial();
    board->booster = BOOSTER_TYPE::NONE;
  }
  itemGrid::canTouch = false;
  itemGrid::canPressSetting = false;
  // The lesson is the booster, not the shop.
  if (InGameBoosterItem::Stock(step.booster) < 1) {
    InGameBoosterItem::SetStock(step.booster, 1);
    GameData::OnNumBoosterChanged.Raise();
  }
  boosterButton = InGameBoosterItem::Find(step.booster);
  if (boosterButton != nullptr) {
    PointAtButton(*boosterButton);
    return;
  }
  // No display to press (a board-only scene): the booster is armed for the player.
  if (board != nullptr) board->booster = step.booster;
  AimBooster(step);
}

void InGameTutorial1::AimBooster(const BoosterStep& step) {
  boosterButton = nullptr;
  itemGrid* board = itemGrid::Instance();
  if (board == nullptr) return;
  Item* target = board->FindItemWithType(step.target);
  // A board without the kind (a level played from another file): any item will do.
  for (std::size_t k = 0; target == nullptr && k < board->nodes.size(); ++k)
    if (board->nodes[k] != nullptr && board->nodes[k]->item != nullptr) target = board->nodes[k]->item;
  if (target != nullptr) {
    target->SetTutorialState();
    board->ListTutorialItems.push_back(target);
  }
  PointAtItems();
}

bool InGameTutorial1::OnTutorialScreenClick(engine::Vec2 screen) {
  if (!isShow || boosterButton == nullptr || Manager == nullptr) return false;
  const BoosterStep* step = BoosterStepOf(Manager->state);
  const auto* rect = boosterButton->GetComponent<engine::RectTransform>();
  if (step == nullptr || rect == nullptr || !rect->GetWorldRect().Contains(screen)) return false;
  boosterButton->OnBoosterClick();
  const itemGrid* board = itemGrid::Instance();
  if (board == nullptr || board->booster != step->booster) return false;  // not armed: the step waits
  AimBooster(*step);
  return true;
}

bool InGameTutorial1::OnTutorialRayCastClick(engine::Vec2 world) {
  itemGrid* board = itemGrid::Instance();
  if (!isShow || board == nullptr || Manager == nullptr || boosterButton != nullptr) return false;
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
  // A booster step next is the board's to show once this tap has settled,
  // not a power-up's to trigger.
  const auto next = static_cast<TutorialState>(static_cast<int>(Manager->state) + 1);
  const bool boosterNext = board->isNextStep && BoosterStepOf(next) != nullptr;
  if (boosterNext) board->isNextStep = false;
  tapped->OnPointerClick();
  board->RemoveItemFromTutorial();
  if (popup != nullptr) popup->SetActive(false);
  if (hand != nullptr) hand->SetActive(false);
  isShow = false;
  if (boosterNext) {
    // The dim stays up and taps stay off until the next step shows.
    Manager->ClearCutOut();
    waitingNextStep = true;
    board->StartRoutine(board->DelayShowNextTutorial(next));
    return true;
  }
  // state stays: a power-up the tap makes may carry the level on to its next step.
  Manager->HideTutorial();
  itemGrid::canTouch = true;
  itemGrid::canPressSetting = true;
  return true;
}

void InGameTutorial1::Hide() {
  if (!isShow && !waitingNextStep) return;
  isShow = false;
  waitingNextStep = false;
  boosterButton = nullptr;
  if (popup != nullptr) popup->SetActive(false);
  if (Manager != nullptr) {
    Manager->state = TutorialState::None;
    Manager->HideTutorial();
  }
}
