/*
 * Flies pooled coins from the middle of the screen to the coin counter and adds the amount to
 * GameData when the first one lands. Init starts a chain of tweens for each coin that ends in
 * Arrive; coins_ holds the coins still out and out_ counts them. Credit and ReturnCoins can both
 * be called repeatedly, which lets arrival, early closing and the paths without coins share them.
 */
#include "rewards/reward_effect_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/object_pool.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"
#include "menus/global_info.h"
#include "menus/main_menu.h"
#include "progress/game_data.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

namespace {

const engine::TemplateRegistrar kTemplate(std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIRewardEffectPopup,
                                          [](engine::GameObject& root) {
                                            root.AddComponent<engine::RectTransform>().Stretch();
                                            // Above the menu with no backdrop: the coins land in a counter the player sees.
      root.AddComponent<RewardEffectPopup>()._UILayer = mProject::eUILayer::AlwaysOnTop;
                                          });

// The coins pass over the menu, so they must not catch presses meant for the buttons below.
const engine::TemplateRegistrar kCoin(RewardEffectPopup::kCoinTemplate, [](engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>().sizeDelta = {110, 110};
  root.AddComponent<engine::Image>("ui_coin").raycastTarget = false;
});

// The middle of the screen: the canvas's world has its origin in a corner.
engine::Vec3 Origin(const engine::RectTransform& screen) {
  const engine::Vec2 c = screen.GetWorldRect().center();
  return {c.x, c.y, 0.0f};
}

// Read once in Init, so all coins of one shower head for the same point even if the counter moves
// meanwhile.
engine::Vec3 CounterPosition(const engine::Vec3& origin) {
  const MainMenu* menu = MainMenu::Instance;
  if (menu == nullptr || menu->rectCoinBar == nullptr) return origin;
  return menu->rectCoinBar->transform().position();
}

}  // namespace

void RewardEffectPopup::Init(const mProject::UIParams& initParams) {
  // Coins left from an earlier Init go back first, because the loop below overwrites their slots
  // and out_ must start at 0.
  ReturnCoins();
  amount_ = !initParams.empty() ? initParams[0].AsInt() : 0;
  credited_ = false;
  engine::ObjectPool* pool = GamePool::UiPool;
  if (pool == nullptr) {
    // No pool in this scene: nothing to fly, the coins still arrive.
    Credit();
    StartRoutine(CloseNextFrame());
    return;
  }
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  const engine::RectTransform* screen = GetComponent<engine::RectTransform>();
  const engine::Vec3 origin = screen != nullptr ? Origin(*screen) : engine::Vec3::zero();
  // Two units either way of a view ten units high.
  const float reach = screen != nullptr ? screen->GetWorldRect().height * kSpread : 2.0f;
  const engine::Vec3 target = CounterPosition(origin);
  for (engine::GameObject*& slot : coins_) {
    engine::GameObject* coin = pool->Spawn(coinEffect, origin, &gameObject());
    slot = coin;
    // A failed spawn leaves its slot empty and out_ unchanged, so the popup doesn't wait for a
    // coin that isn't flying.
    if (coin == nullptr) continue;
    ++out_;
    // A pooled coin can still have the full size of its last flight.
    coin->transform().localScale = engine::Vec3::zero();
    tweens.Scale(coin->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    const engine::Vec3 spread{origin.x + engine::Random::Range(-reach, reach),
                              origin.y + engine::Random::Range(-reach, reach), 0.0f};
    // Each coin draws its own time, so they land one after another, between 1.0 and 1.3 seconds
    // after Init.
    const float home = engine::Random::Range(0.5f, 0.8f);
    tweens.Move(coin->transform(), spread, 0.5f).OnComplete([this, coin, target, home] {
      scene().Service<engine::TweenManager>().Move(coin->transform(), target, home).OnComplete([this, coin] {
        Arrive(*coin);
      });
    });
  }
  // With no coin in the air Arrive is not going to run, so the amount is credited and the popup
  // closed from here.
  if (out_ == 0) {
    Credit();
    StartRoutine(CloseNextFrame());
  }
}

// The push that runs Init is not over yet: close once it is.
engine::Routine RewardEffectPopup::CloseNextFrame() {
  co_await engine::NextFrame();
  Pop();
}

void RewardEffectPopup::Credit() {
  // credited_ also starts as true, so a popup disabled before its first Init adds nothing and
  // plays no sound.
  if (credited_) return;
  credited_ = true;
  if (SoundController* sound = SoundController::I())
    SoundExt::PlaySound(sound->coinAdd);
  else
    SoundExt::PlaySound("coinAdd");
  if (GameData* data = GameData::Instance()) data->AddCoin(amount_);
}

void RewardEffectPopup::Arrive(engine::GameObject& coin) {
  Credit();
  // The slot is cleared before the coin goes back, so a later ReturnCoins can't despawn the same
  // coin twice.
  for (engine::GameObject*& slot : coins_)
    if (slot == &coin) slot = nullptr;
  if (GamePool::UiPool != nullptr) GamePool::UiPool->Despawn(coin);
  // Pop comes last: by then the amount is credited and the slots are empty, which leaves OnDisable
  // nothing to do.
  if (--out_ == 0) Pop();
}

void RewardEffectPopup::ReturnCoins() {
  for (engine::GameObject*& slot : coins_) {
    if (slot != nullptr && GamePool::UiPool != nullptr) GamePool::UiPool->Despawn(*slot);
    slot = nullptr;
  }
  out_ = 0;
}

void RewardEffectPopup::OnDisable() {
  // After a normal end both calls change nothing; after an early one they settle the amount and
  // the coins.
  Credit();
  ReturnCoins();
}
