#include "menus/world_background.h"

#include <string>

#include "board/game_references.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "menus/bg_controller.h"
#include "menus/board_backdrop.h"
#include "menus/tag_control.h"

namespace {

struct Drift {
  float x;        // world x, beside the board
  float seconds;  // one rise through the band
  float delay;    // before the first rise, so they do not move in step
  float sway;     // sideways, each way
};
// Two lanes each side: the inner one shows beside narrow boards, the outer
// one beside the widest; a lane covered by the board is simply hidden.
constexpr Drift kDrifts[] = {{-4.3f, 14.0f, 0.0f, 0.25f}, {6.1f, 16.0f, 3.0f, 0.3f}, {-6.2f, 12.0f, 6.5f, 0.2f},
                             {4.4f, 15.0f, 9.0f, 0.25f},  {-4.6f, 17.0f, 11.0f, 0.3f}, {5.9f, 13.0f, 1.5f, 0.2f},
                             {4.2f, 12.5f, 5.0f, 0.2f},   {-6.0f, 15.5f, 8.0f, 0.25f}};

}  // namespace

engine::GameObject& CreateWorldBackground(engine::Scene& scene) {
  const GameReferences* refs = GameReferences::Instance();
  engine::GameObject& root = scene.CreateObject("Background");
  root.transform().localPosition = {0.0f, -1.0f, 20.0f};  // under the board's centre, far behind it

  engine::GameObject& glade = scene.CreateObject("WorldBackground", &root);
  auto& sprite = glade.AddComponent<engine::SpriteRenderer>();
  sprite.sortingOrder = kGladeOrder;
  auto& chooser = glade.AddComponent<bgController>();
  chooser.levels_Bgsprite = refs != nullptr ? refs->WorldBgSprites : GameReferences::kWorldBgSprites;
  if (!chooser.levels_Bgsprite.empty()) sprite.sprite = chooser.levels_Bgsprite.front();
  root.AddComponent<BoardBackdrop>().glade = &sprite;

  engine::TweenManager& tweens = scene.Service<engine::TweenManager>();
  const auto& pictures = GameReferences::kDecorationSprites;
  for (std::size_t k = 0; k < std::size(kDrifts); ++k) {
    const Drift& d = kDrifts[k];
    engine::GameObject& deco = scene.CreateObject("Decoration " + std::to_string(k), &root);
    deco.SetActive(false);  // the band is set before the fade wakes
    auto& look = deco.AddComponent<engine::SpriteRenderer>(pictures[k % pictures.size()]);
    look.sortingOrder = kDecorationOrder;
    auto& fade = deco.AddComponent<TagControl>();
    fade.MinY = kBandMinY;
    fade.MaxY = kBandMaxY;
    fade.Distance = kBandFade;
    // Local heights: the root sits one unit below the world origin.
    const float bottom = kBandMinY + 1.0f - 0.1f, top = kBandMaxY + 1.0f + 0.1f;
    deco.transform().localPosition = {d.x, bottom, 0.0f};
    deco.transform().localScale = engine::Vec3::zero();
    deco.SetActive(true);
    tweens.LocalMoveY(deco.transform(), top, d.seconds)
        .From(bottom)
        .SetEase(engine::Ease::Linear)
        .SetDelay(d.delay)
        .SetLoops(-1, engine::LoopType::Restart);
    tweens.LocalMoveX(deco.transform(), d.x + d.sway, d.seconds / 6.0f)
        .From(d.x - d.sway)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  return root;
}
