/*
 * Builds one goal slot and drives its number, tick, particle bursts and scale tweens. SetAmount is
 * the lively path and hands over to OnCollectFull when the goal is met, while ShowAmount sets the
 * same number or tick silently. Both share full_, which keeps the completion from playing twice
 * for one goal. The icon and the number each have their own tween handle, so a restart or a
 * disable can stop the one without losing track of the other.
 */
#include "level_screens/in_game_target_item.h"

#include <utility>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "level_screens/screen_number.h"
#include "level_screens/screen_sound.h"
#include "services/sound_ext.h"
#include "menus/ui_layout.h"

namespace {

// A ring of particles thrown out of the slot's icon and fading (sizes in
// hundreds of canvas units, as images take them).
engine::ParticleSystem& AddBurst(engine::GameObject& parent, std::string name, engine::Vec2 at,
                                 const engine::Color& color, float lifetime, const char* sprite = "effect_spark",
                                 int count = 10) {
  engine::GameObject& holder = UiLayout::AddRect(parent, std::move(name), at, {10, 10});
  engine::ParticleSystem& burst = holder.AddComponent<engine::ParticleSystem>();
  // The burst waits for an explicit Play; otherwise it would go off as soon as the slot appears.
  burst.playOnAwake = false;
  burst.duration = lifetime;
  burst.startLifetime = lifetime;
  burst.lifetimeRandom = 0.3f;
  burst.startColor = color;
  // The end colour is the start colour with alpha 0, so particles fade out without changing hue.
  burst.endColor = {color.r, color.g, color.b, 0.0f};
  burst.sprite = sprite;
  // The whole ring is thrown at time 0, and maxParticles equals its count, so one burst just fits.
  burst.bursts = {{0.0f, count}};
  burst.maxParticles = count;
  burst.startSpeedMin = 1.5f;
  burst.startSpeedMax = 3.5f;
  burst.drag = 3.0f;
  burst.shapeRadius = 0.3f;
  burst.outward = true;
  burst.startSize = 0.35f;
  burst.endSize = 0.08f;
  burst.spinMax = 240.0f;
  return burst;
}

}  // namespace

InGameTargetItem& InGameTargetItem::Build(engine::GameObject& parent, std::string name, engine::Vec2 position) {
  engine::GameObject& root = UiLayout::AddRect(parent, std::move(name), position, kSize);
  UiLayout::AddImage(root, "Back", "ui_hud_slot", {0, 0}, kSize);  // drawn at its own size: no slicing
  auto& slot = root.AddComponent<InGameTargetItem>();
  slot.imgIcon = &UiLayout::AddImage(root, "imgIcon", "", {0, 22}, {104, 104});
  slot.imgIcon->preserveAspect = true;
  slot.txtAmount = &UiLayout::AddText(root, "txtAmount", "0", {0, -52}, {146, 58}, 46);
  slot.txtAmount->color = UiLayout::kPanelText;
  slot.txtAmount->bestFit = true;
  // The tick sits almost where the number is (y -50 against -52), because only one of the two
  // shows once amounts are set.
  slot.objCheck = &UiLayout::AddImage(root, "objCheck", "ui_tick", {0, -50}, {62, 62}).gameObject();
  slot.objCheck->SetActive(false);
  // Placed at the icon's centre (0, 22), so the particles seem to come out of the icon.
  slot.CollectEffect = &AddBurst(root, "CollectEffect", {0, 22}, {1.0f, 0.9f, 0.4f, 1.0f}, 0.35f);
  // A plain holder for the two bursts below, which OnCollectFull finds as its children. The 12
  // stars live for 0.9 s and so outlast the sparks at 0.6 s.
  slot.CollectFullEffect = &UiLayout::AddRect(root, "CollectFullEffect", {0, 22}, {10, 10});
  AddBurst(*slot.CollectFullEffect, "Sparks", {0, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.6f);
  AddBurst(*slot.CollectFullEffect, "Stars", {0, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.9f, "effect_star", 12);
  return slot;
}

void InGameTargetItem::Init(const TargetInfo& info) {
  // Clearing the flag lets a slot used for a new goal play its completion again.
  full_ = false;
  amount_ = info.TargetAmount;
  if (txtAmount != nullptr) {
    ShowNumber(*txtAmount, info.TargetAmount);
    txtAmount->gameObject().SetActive(true);
  }
  if (objCheck != nullptr) objCheck->SetActive(false);
  if (imgIcon != nullptr) imgIcon->gameObject().SetActive(true);
}

void InGameTargetItem::SetIcon(std::string_view sprite) {
  // The text is copied into the icon's sprite, so the caller's view need not outlive the call; an
  // unchanged name is left alone.
  if (imgIcon != nullptr && imgIcon->sprite != sprite) imgIcon->sprite.assign(sprite);
}

void InGameTargetItem::SetAmount(int amount, bool isSound) {
  amount_ = amount;
  if (amount <= 0) {
    // Going from 1 to 0 plays the completion; another 0 or a -1 stops here. If the amount rises to
    // 2, full_ is cleared below, and the next 0 plays it again.
    if (full_) return;
    full_ = true;
    if (txtAmount != nullptr) txtAmount->gameObject().SetActive(false);
    if (objCheck != nullptr) objCheck->SetActive(true);
    OnCollectFull();
    return;
  }
  full_ = false;
  if (objCheck != nullptr) objCheck->SetActive(false);
  if (isSound) {
    // Many arrivals land together: one collect sound for them.
    SoundExt::PlaySoundOne("collectTarget", kCollectSoundGap);
  }
  if (txtAmount != nullptr) {
    txtAmount->gameObject().SetActive(true);
    ShowNumber(*txtAmount, amount);
    // An arrival within 0.25 s of the last finds the pop still running. It is killed first, so two
    // tweens do not write the same scale.
    countPop_.Kill();
    engine::Transform& count = txtAmount->transform();
    count.localScale = engine::Vec3::one();
    countPop_ = scene()
                    .Service<engine::TweenManager>()
                    .Scale(count, 1.0f, kBounceSeconds)
                    .From(engine::Vec3{kCountPopScale, kCountPopScale, 1.0f})
                    .SetEase(engine::Ease::OutBack);
  }
  // Particles and bounce do not depend on isSound, which silences only the collect sound.
  if (CollectEffect != nullptr) CollectEffect->Play();
  if (imgIcon != nullptr) {
    bounce_.Kill();
    engine::Transform& icon = imgIcon->transform();
    icon.localScale = engine::Vec3::one();
    bounce_ = scene()
                  .Service<engine::TweenManager>()
                  .Scale(icon, 1.0f, kBounceSeconds)
                  .From(engine::Vec3{kBounceScale, kBounceScale, 1.0f})
                  .SetEase(engine::Ease::OutQuad);
  }
}

void InGameTargetItem::ShowAmount(int amount) {
  amount_ = amount;
  // Marks a goal already met as done, so a later SetAmount with 0 does not play its completion.
  full_ = amount <= 0;
  if (txtAmount != nullptr) {
    txtAmount->gameObject().SetActive(!full_);
    ShowNumber(*txtAmount, amount);
  }
  if (objCheck != nullptr) objCheck->SetActive(full_);
}

void InGameTargetItem::OnCollectFull() {
  if (CollectFullEffect != nullptr) {
    if (auto* own = CollectFullEffect->GetComponent<engine::ParticleSystem>()) own->Play(false);
    // Goes through direct children only, so a burst placed deeper under the holder would not play.
    for (std::size_t i = 0; i < CollectFullEffect->childCount(); ++i)
      if (auto* burst = CollectFullEffect->GetChild(i)->GetComponent<engine::ParticleSystem>()) burst->Play();
  }
  // The collect sound is cut before the completion sound starts, so the two do not overlap.
  SoundExt::StopSoundOne("collectTarget");
  PlayScreenSound(scene(), "goalBlocksMatched");
}

// Killing a tween leaves the scale where it was, perhaps at 1.1, so both are set back to 1;
// otherwise the slot could come back swollen.
void InGameTargetItem::OnDisable() {
  bounce_.Kill();
  countPop_.Kill();
  if (imgIcon != nullptr) imgIcon->transform().localScale = engine::Vec3::one();
  if (txtAmount != nullptr) txtAmount->transform().localScale = engine::Vec3::one();
}
