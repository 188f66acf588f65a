/*
 * Mirrors GameData's stars, levels and spin counters on the menu button, and grants nothing
 * itself. Start fills the bars and subscribes to the countdown and to the two spin counter events;
 * each event or later enable then recomputes the looks. _curStars remembers the star count last
 * shown, so UpdateStarProgress can tell that stars were added while the button was hidden and
 * animate the difference. The animation name set for that is temporary: StateLater puts the idle
 * or ready state back.
 */
#include "rewards/prize_wheel_button.h"

#include <algorithm>
#include <cmath>

#include "board/game_config.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

namespace {
// Some L with from <= L < to (or <= to) that is a positive multiple of 20.
bool MilestoneBetween(int from, int to, bool includeTo) {
  // With from 18 and to 20 this finds 20 only when includeTo is set. The test for level > 0
  // matters because 0 % 20 is 0 too.
  for (int level = from; includeTo ? level <= to : level < to; ++level)
    if (level > 0 && level % 20 == 0) return true;
  return false;
}
}  // namespace

int PrizeWheelButton::MaxStars() const {
  const GameConfig* config = GameConfig::Instance();
  // The wheel popup falls back to the same 90; the two must agree, or the button would look ready
  // for a star spin the popup doesn't pay out.
  return config != nullptr && config->ConfigInfo.MaxStars > 0 ? config->ConfigInfo.MaxStars : 90;
}

bool PrizeWheelButton::CheckLevel() const {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return false;
  const int m = data->MaxLevelPlayed();
  // Without progress since OldLevel there is no milestone to show, even when the level itself is a
  // multiple of 20.
  if (data->OldLevel() >= m || m <= 0) return false;
  return MilestoneBetween(data->OldLevel(), m, true);
}

void PrizeWheelButton::Awake() {
  const GameData* data = GameData::Instance();
  _curStars = data != nullptr ? static_cast<float>(data->CountStars()) : 0.0f;
  // A reached milestone shows a full bar instead of the 0 that 20 % 20 would give; level 45 gives
  // 5 / 20 = 0.25.
  _curLevel = CheckLevel() ? 1.0f : data != nullptr ? static_cast<float>(data->MaxLevelPlayed() % 20) / 20.0f : 0.0f;
}

void PrizeWheelButton::Start() {
  if (_imgYellowProgress != nullptr) _imgYellowProgress->SetFillAmount(_curStars / static_cast<float>(MaxStars()));
  if (_imgBlueProgress != nullptr) _imgBlueProgress->SetFillAmount(_curLevel);
  if (_buttonSpin != nullptr) click_ = _buttonSpin->onClick.Subscribe([this] { ButtonSpinClick(); });
  if (CountdownManager* countdowns = CountdownManager::Instance()) _countdown = countdowns->SpinCountdown;
  if (_countdown != nullptr) {
    tick_ = _countdown->OnTick.Subscribe([this] { ShowTime(); });
    complete_ = _countdown->OnComplete.Subscribe([this] {
      if (_txtTime != nullptr) _txtTime->text.clear();
    });
  }
  ShowTime();
  UpdateState();
  UpdateLevelProgress();
  adsChanged_ = GameData::OnNumAdsSpinChanged.Subscribe([this] { UpdateState(); });
  // Taking over the star count here keeps the next OnEnable from animating a change that this
  // handler has already shown.
  spinsChanged_ = GameData::OnNumFreeSpinChanged.Subscribe([this] {
    const GameData* data = GameData::Instance();
    if (data == nullptr) return;
    _curStars = static_cast<float>(data->CountStars());
    if (_imgYellowProgress != nullptr) _imgYellowProgress->SetFillAmount(_curStars / static_cast<float>(MaxStars()));
    if (_imgBlueProgress != nullptr)
      _imgBlueProgress->SetFillAmount(static_cast<float>(data->MaxLevelPlayed() % 20) / 20.0f);
    UpdateState();
    UpdateLevelProgress();
  });
  _isInited = true;
}

void PrizeWheelButton::OnEnable() {
  // An enable before Start has nothing to do, since Start does the first refresh itself.
  if (!_isInited) return;
  // Comes before UpdateStarProgress, which may replace the animation chosen here with _addAnim.
  UpdateState();
  UpdateStarProgress();
  UpdateLevelProgress();
}

void PrizeWheelButton::ShowTime() {
  if (_txtTime == nullptr) return;
  _txtTime->text = _countdown != nullptr && !_countdown->Done() ? _countdown->GetTime() : "";
}

void PrizeWheelButton::UpdateState() {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return;
  // The upper end is left out, as in the popup's own count: level 20 makes the button ready once
  // level 21 is unlocked.
  ready_ = MilestoneBetween(data->OldLevel(), data->MaxLevelPlayed(), false) || data->CountStars() >= MaxStars() ||
           data->NumFreeSpin() > 0 || data->NumOfAdsSpin() > 0;
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  // The pulse loops without end, so the old one is killed first; both branches then reset the
  // scale it may have left part way.
  pulse_.Kill();
  if (ready_) {
    currentAnim_ = _readyAnim;
    gameObject().transform().localScale = engine::Vec3::one();
    pulse_ = tweens.Scale(gameObject().transform(), 1.08f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    currentAnim_ = _noAnim;
    gameObject().transform().localScale = engine::Vec3::one();
  }
}

engine::Routine PrizeWheelButton::StateLater() {
  co_await engine::WaitForSeconds(0.3f);
  UpdateState();
}

void PrizeWheelButton::UpdateStarProgress() {
  const GameData* data = GameData::Instance();
  if (data == nullptr || _curStars == static_cast<float>(data->CountStars())) return;
  currentAnim_ = _addAnim;
  // A wait still running from an earlier gain would cut the new _addAnim short.
  StopRoutine(later_);
  later_ = StartRoutine(StateLater());
  const float maxStars = static_cast<float>(MaxStars());
  // Stars beyond a full bar don't lengthen the fill. Going from 10 to 25 stars takes 15 / 5 = 3
  // seconds.
  const float to = std::min(static_cast<float>(data->CountStars()), maxStars);
  const float from = _curStars;
  _curStars = static_cast<float>(data->CountStars());
  if (_imgYellowProgress == nullptr) return;
  engine::Image* bar = _imgYellowProgress;
  bar_.Kill();
  bar_ = scene()
             .Service<engine::TweenManager>()
             .Float(
                 from, to, [bar, maxStars](float v) { bar->SetFillAmount(v / maxStars); },
                 std::abs(to - from) / kStarsPerSecond)
             .SetEase(engine::Ease::Linear)
             .SetLink(bar->gameObject());
}

void PrizeWheelButton::UpdateLevelProgress() {
  const GameData* data = GameData::Instance();
  if (_imgBlueProgress == nullptr || data == nullptr) return;
  _imgBlueProgress->SetFillAmount(CheckLevel() ? 1.0f : static_cast<float>(data->MaxLevelPlayed() % 20) / 20.0f);
}

void PrizeWheelButton::ButtonSpinClick() {
  if (SoundController* sound = SoundController::I())
    SoundExt::PlaySound(sound->click);
  else
    SoundExt::PlaySound("click");
  mProject::CanvasManager::Push(GlobalInfo::UISpinPopup);
}
