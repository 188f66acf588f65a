/*
 * Builds the prize wheel popup and runs it, from earning spins to claiming prizes.
 * UpdateCollection turns full star bars and passed 20th levels into free spins in GameData.
 * ButtonSpinClick spends one and RotateSpin picks the segment at once, storing it under
 * kPendingKey; the two wheel phases only play towards that result, and EndTurn shows it. The
 * stored key lets RestorePending bring back an unclaimed prize, and ButtonClaimClick removes it
 * before granting. IsRunning blocks claiming, closing and the advertisement offer during a turn.
 */
#include "rewards/spin_popup.h"

#include <cmath>
#include <numbers>
#include <string>

#include "board/game_config.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "rewards/hint_wheel_script.h"
#include "rewards/spin_button_tab.h"
#include "services/ads_manager.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

// --- layout -------------------------------------------------------------------------------

namespace {

constexpr float kWheelSpeed = 720.0f;  // degrees per second: a turn of about six seconds
constexpr float kWheelRadius = 410.0f;
constexpr int kGuidePages = 3;
// Text k belongs to tab k. A new page needs both a higher kGuidePages and a text, since an entry
// without one would be a null pointer.
constexpr const char* kGuideTexts[kGuidePages] = {
    "Collect stars in levels: every full bar of stars gives a free spin.",
    "Every 20 levels you reach give a free spin.",
    "Watch a short video for an extra spin. A new one comes after a while."};

engine::GameObject& Panel(engine::GameObject& root, const char* name, engine::Vec2 size) {
  engine::GameObject& panel = UiLayout::AddImage(root, name, "ui_panel", {0, 100}, size).gameObject();
  panel.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  return panel;
}

engine::Button& LabelButton(engine::GameObject& parent, const char* name, const char* sprite, const char* label,
                            engine::Vec2 at, engine::Vec2 size) {
  engine::Button& b = UiLayout::AddButton(parent, name, sprite, at, size);
  // The label stays 30 units narrower and 40 lower than the button: 250 x 170 leaves 220 x 130 for
  // the text.
  UiLayout::AddText(b.gameObject(), "Label", label, {0, 0}, {size.x - 30, size.y - 40}, 60);
  return b;
}

// Returns the fill, not its background, because the callers change the fill amount. The icon hangs
// on the background, so mirroring the fill in UpdateCollection doesn't mirror the icon.
engine::Image& Bar(engine::GameObject& root, const char* name, const char* icon, float y) {
  engine::GameObject& back =
      UiLayout::AddImage(root, std::string(name) + "Back", "ui_bar_back", {40, y}, {640, 70}).gameObject();
  back.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  engine::Image& fill = UiLayout::AddImage(back, name, "ui_bar_fill", {0, 0}, {600, 44});
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  UiLayout::AddImage(back, "Icon", icon, {-360, 0}, {100, 100});
  return fill;
}

// Reads the segments from popup._spinConfig, so the config must be in place before this call. An
// empty config gives a wheel without segments, and the loop simply doesn't run.
void BuildWheel(engine::GameObject& root, SpinPopup& popup) {
  const float a = popup._spinConfig.SegmentAngle();
  engine::GameObject& frame = UiLayout::AddImage(root, "WheelFrame", "wheel_frame", {0, 230}, {900, 900}).gameObject();
  popup._objLight1 = &UiLayout::AddImage(frame, "_objLight1", "wheel_lights_a", {0, 0}, {900, 900}).gameObject();
  popup._objLight2 = &UiLayout::AddImage(frame, "_objLight2", "wheel_lights_b", {0, 0}, {900, 900}).gameObject();
  // The segments are children of this object and turn with it; the lights, hub and pointer hang on
  // the frame and stay still.
  popup._objRotate = &UiLayout::AddImage(frame, "_objRotate", "wheel_back", {0, 0}, {820, 820}).gameObject();
  const int count = static_cast<int>(popup._spinConfig.Items.size());
  for (int k = 0; k < count; ++k) {
    const SpinItemInfo& item = popup._spinConfig.Items[static_cast<std::size_t>(k)];
    // Segment k sits k segments clockwise from the top: a turn of k x a
    // counter-clockwise brings it under the pointer.
    const float rad = a * static_cast<float>(k) * std::numbers::pi_v<float> / 180.0f;
    // The angle runs clockwise from the top, hence sine for x and cosine for y. With 8 segments, k
    // = 2 is 90 degrees and gives (1, 0), the right-hand side.
    const engine::Vec2 dir{std::sin(rad), std::cos(rad)};
    // 0.62 of the radius 410 puts a segment's centre about 254 units from the hub.
    engine::GameObject& seg =
        UiLayout::AddRect(*popup._objRotate, "Segment" + std::to_string(k),
                          {dir.x * kWheelRadius * 0.62f, dir.y * kWheelRadius * 0.62f}, {170, 220});
    // Turns the segment's own top outwards, so it stands upright once it is under the pointer:
    // with 8 segments, k = 2 is drawn at -90 degrees and the wheel stops at +90.
    seg.transform().localEulerAngles = {0, 0, -a * static_cast<float>(k)};
    UiLayout::AddImage(seg, "Icon", item.Icon, {0, 30}, {120, 120});
    // The losing segment carries no number, as there is nothing to count.
    const std::string amount = item.Type == SpinItemType::Live ? "" : "x" + std::to_string(item.RewardValue);
    UiLayout::AddText(seg, "Amount", amount, {0, -70}, {170, 60}, 44);
  }
  UiLayout::AddImage(frame, "Hub", "wheel_hub", {0, 0}, {170, 170});
  UiLayout::AddImage(frame, "Pointer", "wheel_pointer", {0, 430}, {110, 140});
}

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UISpinPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {1040, 1800};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<SpinPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.Speed = kWheelSpeed;
      // The popup keeps its own copy of the segments. Without the asset Items stays empty, and
      // ButtonSpinClick then refuses to turn, so no spin is lost on an empty wheel.
      if (const SpinConfig* config = engine::Resources::Load<SpinConfig>(SpinConfig::kResourcePath))
        popup._spinConfig = *config;
      else
        engine::Log::Error("the prize wheel has no segments: ", SpinConfig::kResourcePath, " is missing");
      UiLayout::AddText(root, "txtTitle", "Prize Wheel", {0, 800}, {700, 120}, 84).color = UiLayout::kPanelText;
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {450, 810}, {110, 110});
      popup._buttonHint = &LabelButton(root, "_buttonHint", "ui_button_blue", "?", {-450, 810}, {110, 110});
      BuildWheel(root, popup);

      popup._buttonSpin = &UiLayout::AddButton(root, "_buttonSpin", "ui_button_green", {60, -360}, {420, 170});
      UiLayout::AddText(popup._buttonSpin->gameObject(), "Label", "Spin", {-50, 0}, {280, 130}, 70);
      popup._txtSpinTurn =
          &UiLayout::AddText(popup._buttonSpin->gameObject(), "_txtSpinTurn", "0", {140, 0}, {110, 100}, 64);
      popup._buttonFreeSpin = &LabelButton(root, "_buttonFreeSpin", "ui_button_blue", "Free", {-330, -360}, {250, 170});
      popup._imgStarProgress = &Bar(root, "_imgStarProgress", "ui_star", -560);
      popup._imgLevelProgress = &Bar(root, "_imgLevelProgress", "ui_trophy", -690);
      // Lies over the level bar as a press area of its own; the alpha of 0 set below lets the bar
      // show through.
      popup.ButtonLevelHint = &UiLayout::AddButton(root, "ButtonLevelHint", "", {40, -690}, {640, 90});
      popup.ButtonLevelHint->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
      popup._objCollectStar =
          &UiLayout::AddImage(root, "_objCollectStar", "effect_star", {-320, -560}, {200, 200}).gameObject();
      popup._objCollectLevel =
          &UiLayout::AddImage(root, "_objCollectLevel", "effect_star", {-320, -690}, {200, 200}).gameObject();

      engine::GameObject& ads = Panel(root, "_objAdsPanel", {860, 700});
      UiLayout::AddText(ads, "txtAds", "Watch a short video for a free spin?", {0, 140}, {760, 220}, 58).color =
          UiLayout::kPanelText;
      popup._buttonWatchAds = &LabelButton(ads, "_buttonWatchAds", "ui_button_green", "Watch", {0, -170}, {440, 170});
      popup._buttonCloseWatchAds =
          &UiLayout::AddButton(ads, "_buttonCloseWatchAds", "ui_close", {380, 300}, {110, 110});
      popup._objAdsPanel = &ads;

      engine::GameObject& hint = Panel(root, "_objHintPanel", {940, 1100});
      UiLayout::AddText(hint, "txtHint", "How to get spins", {0, 440}, {760, 110}, 64).color = UiLayout::kPanelText;
      // The tabs stand at x = -280, 0 and 280.
      for (int k = 0; k < kGuidePages; ++k) {
        engine::Button& tabButton = UiLayout::AddButton(hint, "Tab" + std::to_string(k + 1), "ui_button_blue",
                                                        {-280.0f + 280.0f * static_cast<float>(k), 290}, {250, 120});
        auto& tab = tabButton.gameObject().AddComponent<SpinButtonTab>();
        tab.button = &tabButton;
        tab.Mask = &tabButton.gameObject().AddComponent<engine::RectMask2D>();
        tab.Objs[0] =
            &UiLayout::AddImage(tabButton.gameObject(), "On", "ui_button_green", {0, 0}, {250, 120}).gameObject();
        tab.Objs[1] = &UiLayout::AddText(tabButton.gameObject(), "Off", std::to_string(k + 1), {0, 0}, {200, 100}, 56)
                           .gameObject();
        UiLayout::AddText(*tab.Objs[0], "Label", std::to_string(k + 1), {0, 0}, {200, 100}, 56);
        // Tabs and GuideContents are filled in the same pass, because SelectTab uses one index for
        // both.
        popup.Tabs.push_back(&tab);
        engine::Text& page =
            UiLayout::AddText(hint, "Page" + std::to_string(k + 1), kGuideTexts[k], {0, -80}, {800, 500}, 54);
        page.color = UiLayout::kPanelText;
        popup.GuideContents.push_back(&page.gameObject());
      }
      popup._buttonCloseHint = &UiLayout::AddButton(hint, "_buttonCloseHint", "ui_close", {420, 500}, {110, 110});
      popup._objHintPanel = &hint;

      engine::GameObject& reward = Panel(root, "_objRewardPanel", {800, 800});
      UiLayout::AddText(reward, "txtWin", "You won!", {0, 280}, {700, 120}, 76).color = UiLayout::kPanelText;
      popup._imgReward = &UiLayout::AddImage(reward, "_imgReward", "ui_coin", {0, 40}, {240, 240});
      popup.RewardAmount = &UiLayout::AddText(reward, "RewardAmount", "x0", {0, -140}, {500, 100}, 70);
      popup.RewardAmount->color = UiLayout::kPanelText;
      popup._buttonClaim = &LabelButton(reward, "_buttonClaim", "ui_button_green", "Claim", {0, -290}, {420, 160});
      popup._objRewardPanel = &reward;

      engine::GameObject& levelHint = Panel(root, "HintWheel", {760, 360});
      // Panel places everything at y = 100; this one is moved down to sit closer to the level bar
      // it explains.
      levelHint.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -440});
      auto& hintScript = levelHint.AddComponent<HintWheelScript>();
      hintScript.level = &UiLayout::AddText(levelHint, "level", "", {0, 30}, {680, 160}, 54);
      hintScript.level->color = UiLayout::kPanelText;
      hintScript.close = &UiLayout::AddButton(levelHint, "closeButton", "ui_close", {340, 140}, {100, 100});
      popup.HintWheel = &hintScript;

      popup.NoWinThisTime =
          &UiLayout::AddText(root, "NoWinThisTime", "No win this time!", {0, 230}, {800, 140}, 80).gameObject();
    });

// Says whether k is a real segment. Pick gives -1 for an empty wheel, and a stored index can be
// too high for the present one: with 6 segments, 0 to 5 pass and 7 fails.
bool RewardShown(const SpinConfig& config, int k) { return k >= 0 && k < static_cast<int>(config.Items.size()); }

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------

void SpinPopup::Awake() { I = this; }

void SpinPopup::OnDisable() {
  // Outside a turn musicVolume_ may hold no current value, so the music must not be touched.
  if (!IsRunning) return;
  // The killed tweens no longer reach EndTurn, so its clean-up is done here. The pending key
  // stays, and the next OnEnable shows the prize without the rest of the turn.
  phase1_.Kill();
  phase2_.Kill();
  StopRoutine(blink_);
  IsRunning = false;
  if (SoundController* sound = SoundController::I(); sound != nullptr && sound->currentBackgroundSource != nullptr)
    sound->currentBackgroundSource->volume = musicVolume_;
}

void SpinPopup::OnDestroy() {
  if (I == this) I = nullptr;
}

void SpinPopup::Start() {
  const auto wire = [this](engine::Button* b, void (SpinPopup::*handler)()) {
    // Buttons are optional, and a missing one is skipped. The subscriptions are kept in buttons_
    // with the popup.
    if (b != nullptr) buttons_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
  };
  wire(ButtonClose, &SpinPopup::OnButtonBackClick);
  wire(_buttonHint, &SpinPopup::ShowHint);
  wire(_buttonSpin, &SpinPopup::ButtonSpinClick);
  wire(_buttonFreeSpin, &SpinPopup::ButtonFreeSpinClick);
  wire(_buttonClaim, &SpinPopup::ButtonClaimClick);
  wire(_buttonCloseHint, &SpinPopup::ButtonCloseHintClick);
  wire(_buttonCloseWatchAds, &SpinPopup::ButtonCloseWatchAdsClick);
  wire(_buttonWatchAds, &SpinPopup::ButtonWatchAdsClick);
  if (ButtonLevelHint != nullptr && HintWheel != nullptr)
    buttons_.push_back(ButtonLevelHint->onClick.Subscribe([this] { HintWheel->gameObject().SetActive(true); }));
  // Must come before RestorePending at the end of Start, which may open the reward panel that this
  // hides.
  HideAll();
  if (_objLight1 != nullptr) _objLight1->SetActive(true);
  if (_objLight2 != nullptr) _objLight2->SetActive(false);
  if (NoWinThisTime != nullptr) NoWinThisTime->SetActive(false);
  UpdateCollection();
  // Zero seconds means no pulse: this writes the count and ends a pulse that UpdateCollection may
  // just have started.
  ShowSpinTurn(1.0f, 0.0f);
  // k is captured by value, so each handler keeps the index of its own tab.
  for (int k = 0; k < static_cast<int>(Tabs.size()); ++k)
    if (Tabs[static_cast<std::size_t>(k)]->button != nullptr)
      buttons_.push_back(Tabs[static_cast<std::size_t>(k)]->button->onClick.Subscribe([this, k] {
        PlayClick();
        SelectTab(k);
      }));
  for (SpinButtonTab* tab : Tabs) tab->SetOff();
  for (engine::GameObject* page : GuideContents) page->SetActive(false);
  // With -1 SelectTab has no previous tab to switch off; everything was switched off just above.
  _curTabIndex = -1;
  SelectTab(0);
  // Subscribed after UpdateCollection, so the spins credited while opening don't come back through
  // this handler.
  spinsChanged_ = GameData::OnNumFreeSpinChanged.Subscribe([this] { ShowSpinTurn(1.2f, 0.1f); });
  // When the timer runs out, the free spin button appears without reopening the popup, provided an
  // advertisement spin is there by then.
  if (CountdownManager* countdowns = CountdownManager::Instance(); countdowns != nullptr && countdowns->SpinCountdown)
    adsTimer_ = countdowns->SpinCountdown->OnComplete.Subscribe([this] {
      if (GameData* data = GameData::Instance(); data != nullptr && data->NumOfAdsSpin() > 0) UpdateButtonAdsSpin();
    });
  RestorePending();
  _isInited = true;
}

void SpinPopup::OnEnable() {
  GameData* data = GameData::Instance();
  UpdateButtonAdsSpin();
  // On the first enable Start has not wired or hidden anything yet and makes these two calls
  // itself, in its own order.
  if (_isInited) {
    UpdateCollection();
    RestorePending();
  }
  // Set after UpdateCollection, which may just have added spins.
  if (_buttonSpin != nullptr) _buttonSpin->interactable = data != nullptr && data->NumFreeSpin() > 0;
  if (data != nullptr && data->IsFirstUseSpin() == 0) {
    // Stored before the delay, so enabling the popup again doesn't schedule the guide a second
    // time.
    data->SetIsFirstUseSpin(1);
    StopRoutine(guide_);
    guide_ = StartRoutine(OpenGuideLater());
  }
}

engine::Routine SpinPopup::OpenGuideLater() {
  co_await engine::WaitForSeconds(kGuideDelay);
  if (_objHintPanel != nullptr) _objHintPanel->SetActive(true);
}

void SpinPopup::PlayClick() {
  if (SoundController* sound = SoundController::I())
    SoundExt::PlaySound(sound->click);
  else
    SoundExt::PlaySound("click");
}

// --- the turn -----------------------------------------------------------------------------

void SpinPopup::ButtonSpinClick() {
  PlayClick();
  GameData* data = GameData::Instance();
  // Covers the conditions under which RotateSpin returns early, so a spin is not spent on a turn
  // that doesn't start.
  if (IsRunning || data == nullptr || data->NumFreeSpin() <= 0 || _spinConfig.Items.empty()) return;
  // A prize on show is claimed first: a new turn would replace it.
  if (_objRewardPanel != nullptr && _objRewardPanel->activeSelf()) return;
  data->SetNumFreeSpin(data->NumFreeSpin() - 1);
  RotateSpin();
  // Tested after the subtraction: going from 1 to 0 switches the button off, and
  // RunTurnChangeEffect switches it on again when spins are earned.
  if (data->NumFreeSpin() <= 0 && _buttonSpin != nullptr) _buttonSpin->interactable = false;
}

void SpinPopup::RotateSpin() {
  if (IsRunning || _spinConfig.Items.empty()) return;
  IsRunning = true;
  if (NoWinThisTime != nullptr) NoWinThisTime->SetActive(false);
  if (_objRewardPanel != nullptr) _objRewardPanel->SetActive(false);
  const int total = _spinConfig.TotalWeight();
  // The result is fixed before the wheel moves. With weights 50, 30 and 20 the total is 100; a
  // draw of 65 leaves 15 after the first segment, which is below 30, so segment 1 wins. A total of
  // 0 skips the draw.
  rewardId = _spinConfig.Pick(total > 0 ? engine::Random::Range(0, total) : 0);
  // The prize is the player's from here: a crash before the claim keeps it.
  engine::PlayerPrefs::SetInt(kPendingKey, rewardId);
  phase1_.Kill();
  phase2_.Kill();
  SoundController* sound = SoundController::I();
  if (sound != nullptr && sound->currentBackgroundSource != nullptr) {
    // The volume is saved before it is muted, and EndTurn or OnDisable puts it back. The IsRunning
    // check above keeps a second call from saving the muted 0.
    musicVolume_ = sound->currentBackgroundSource->volume;
    sound->currentBackgroundSource->volume = 0.0f;
  }
  if (sound != nullptr)
    SoundExt::PlaySound(sound->prizeWheel);
  else
    SoundExt::PlaySound("prizeWheel");
  if (_objRotate != nullptr) {
    engine::Transform& wheel = _objRotate->transform();
    // The wheel still stands where the last prize left it. Both phases use angles counted from 0,
    // so it starts there again.
    wheel.localEulerAngles.z = 0.0f;
    // SetSpeedBased makes the last argument a speed instead of a duration: 720 degrees at 720 per
    // second is one second of even turning.
    phase1_ = scene()
                  .Service<engine::TweenManager>()
                  .Rotate(wheel, 720.0f, Speed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] { StartPhaseTwo(); });
  } else {
    StartPhaseTwo();
  }
  StopRoutine(blink_);
  blink_ = StartRoutine(Blink());
}

void SpinPopup::StartPhaseTwo() {
  // Without a wheel object there is nothing to animate, and the prize is shown directly.
  if (_objRotate == nullptr) {
    EndTurn();
    return;
  }
  engine::Transform& wheel = _objRotate->transform();
  // Phase one ended after two full turns, so going from 720 back to 0 looks the same and makes
  // StopAngle count from the top.
  wheel.localEulerAngles.z = 0.0f;
  // With 8 segments and rewardId 3 the end is 3600 + 3 x 45 = 3735 degrees, about 5.2 seconds at
  // 720 per second. OutQuad starts fast and slows down to the stop.
  phase2_ = scene()
                .Service<engine::TweenManager>()
                .Rotate(wheel, _spinConfig.StopAngle(rewardId), Speed)
                .SetSpeedBased()
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this] { EndTurn(); });
}

engine::Routine SpinPopup::Blink() {
  // The loop has no end of its own; StopRoutine in EndTurn or OnDisable ends it. The wait comes
  // first, so the continue below can't go round without pausing.
  while (true) {
    co_await engine::WaitForSeconds(kBlinkSeconds);
    if (_objLight1 == nullptr || _objLight2 == nullptr) continue;
    _objLight1->SetActive(!_objLight1->activeSelf());
    // Reads the state the first light has just been given, so exactly one of the two is on,
    // whatever they showed before.
    _objLight2->SetActive(!_objLight1->activeSelf());
  }
}

void SpinPopup::EndTurn() {
  lastPicked = rewardId;
  // Shown while IsRunning is still set; claiming becomes possible only once the flag is cleared.
  ShowPrize();
  IsRunning = false;
  StopRoutine(blink_);
  if (SoundController* sound = SoundController::I(); sound != nullptr && sound->currentBackgroundSource != nullptr)
    sound->currentBackgroundSource->volume = musicVolume_;
}

// Shared by the end of a turn and by RestorePending, so it relies only on rewardId and the config.
// A losing segment opens no reward panel and leaves nothing to claim.
void SpinPopup::ShowPrize() {
  if (!RewardShown(_spinConfig, rewardId)) return;
  const SpinItemInfo& item = _spinConfig.Items[static_cast<std::size_t>(rewardId)];
  if (item.Type == SpinItemType::Live) {
    engine::PlayerPrefs::DeleteKey(kPendingKey);  // nothing to keep
    if (NoWinThisTime != nullptr) NoWinThisTime->SetActive(true);
    return;
  }
  if (_imgReward != nullptr) {
    // The icons can differ in size, so the image is resized after each change of sprite.
    _imgReward->sprite = item.Icon;
    _imgReward->SetNativeSize();
  }
  // 100 coins read "x100", and 15 minutes of unlimited lives read "x15 min".
  if (RewardAmount != nullptr)
    RewardAmount->text =
        "x" + std::to_string(item.RewardValue) + (item.Type == SpinItemType::UnlimitLive ? " min" : "");
  ShowReward();
}

void SpinPopup::RestorePending() {
  // During a turn the key already holds the coming result, and showing it now would give it away
  // before the wheel stops.
  if (IsRunning || !engine::PlayerPrefs::HasKey(kPendingKey)) return;
  const int pending = engine::PlayerPrefs::GetInt(kPendingKey, -1);
  // The wheel may have fewer segments than when the index was stored. Such a key is dropped, or it
  // would be tried again at each opening.
  if (!RewardShown(_spinConfig, pending)) {
    engine::PlayerPrefs::DeleteKey(kPendingKey);
    return;
  }
  rewardId = pending;
  lastPicked = pending;
  // The same angle the turn would have ended on, so the wheel agrees with the prize on show.
  if (_objRotate != nullptr) _objRotate->transform().localEulerAngles.z = _spinConfig.StopAngle(pending);
  ShowPrize();
}

void SpinPopup::ShowReward() {
  PlayClick();
  if (_objRewardPanel != nullptr) _objRewardPanel->SetActive(true);
}

void SpinPopup::ButtonClaimClick() {
  PlayClick();
  GameData* data = GameData::Instance();
  if (IsRunning || data == nullptr || !RewardShown(_spinConfig, rewardId)) return;
  // The key works as the ticket for one prize: present means unclaimed. Hiding the panel alone
  // would not stop a second press that is already on its way.
  if (!engine::PlayerPrefs::HasKey(kPendingKey)) {
    // Claimed already (a second press in the same frame).
    if (_objRewardPanel != nullptr) _objRewardPanel->SetActive(false);
    return;
  }
  // Removed before anything is granted, so one stored prize can't be paid out twice.
  engine::PlayerPrefs::DeleteKey(kPendingKey);
  const SpinItemInfo& item = _spinConfig.Items[static_cast<std::size_t>(rewardId)];
  const int n = item.RewardValue;
  switch (item.Type) {
    case SpinItemType::Booster:
      switch (item.BoosterType) {
        case BOOSTER_TYPE::BEGIN_ROCKET:
          data->SetNumberOfBeginRocket(data->NumberOfBeginRocket() + n);
          break;
        case BOOSTER_TYPE::SINGLE_BREAKER:
          data->SetNumberOfSingleBreaker(data->NumberOfSingleBreaker() + n);
          break;
        case BOOSTER_TYPE::COLUMN_BREAKER:
          data->SetNumOfColumnBreaker(data->NumOfColumnBreaker() + n);
          break;
        case BOOSTER_TYPE::ROW_BREAKER:
          data->SetNumOfRowBreaker(data->NumOfRowBreaker() + n);
          break;
        case BOOSTER_TYPE::RESET_BREAKER:
          data->SetNumberOfResetBreaker(data->NumberOfResetBreaker() + n);
          break;
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
          data->SetNumberOfRainBowBreaker(data->NumberOfRainBowBreaker() + n);
          break;
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
          data->SetNumberOfBombBreaker(data->NumberOfBombBreaker() + n);
          break;
        // Other booster types add nothing, though the claim still counts as done.
        default:
          break;
      }
      break;
    case SpinItemType::Coin:
      data->AddCoin(n);
      break;
    case SpinItemType::UnlimitLive:
      // RewardValue is in minutes and is multiplied by 60 here: 15 becomes 900.
      data->SetUnLimitLive(n * 60);
      break;
    case SpinItemType::Live:
      if (NoWinThisTime != nullptr) NoWinThisTime->SetActive(true);
      break;
    case SpinItemType::Gem:
      break;
  }
  // Also frees the wheel, since ButtonSpinClick refuses a new turn while this panel is open.
  if (_objRewardPanel != nullptr) _objRewardPanel->SetActive(false);
}

// --- earned spins ---------------------------------------------------------------------------

void SpinPopup::AnimateBar(engine::Image& bar, float from, float to, float speed, float thenFrom, float thenTo) {
  // Runs two fills in a row, first from..to and then thenFrom..thenTo. The speed is in fill per
  // second: from 1 to 0 at speed 1 takes one second, and 0 to 0.25 a quarter of one. A speed of 0
  // or less makes both instant.
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  tweens.Kill(&bar.gameObject());
  engine::Image* image = &bar;
  const float firstSeconds = speed > 0.0f ? std::abs(to - from) / speed : 0.0f;
  const float secondSeconds = speed > 0.0f ? std::abs(thenTo - thenFrom) / speed : 0.0f;
  tweens
      .Float(
          from, to, [image](float v) { image->SetFillAmount(v); }, firstSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLink(bar.gameObject())
      .OnComplete([this, image, thenFrom, thenTo, secondSeconds] {
        // The first fill may run mirrored, as UpdateCollection sets it up; the second must grow in
        // the normal direction.
        image->transform().localScale = engine::Vec3::one();
        scene()
            .Service<engine::TweenManager>()
            .Float(
                thenFrom, thenTo, [image](float v) { image->SetFillAmount(v); }, secondSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(image->gameObject());
      });
}

// Pays out earned spins and sets both bars. It first shows the state before the payout, then
// settles stars and levels, each by changing GameData before the animation reads the new values.
// Calling it again without new progress adds no spins, because the paid stars are subtracted and
// OldLevel is moved up.
void SpinPopup::UpdateCollection() {
  GameData* data = GameData::Instance();
  const GameConfig* config = GameConfig::Instance();
  if (data == nullptr) return;
  const int maxStars = config != nullptr && config->ConfigInfo.MaxStars > 0 ? config->ConfigInfo.MaxStars : 90;
  if (_objCollectStar != nullptr) _objCollectStar->SetActive(false);
  if (_objCollectLevel != nullptr) _objCollectLevel->SetActive(false);
  const int m = data->MaxLevelPlayed();
  if (_imgStarProgress != nullptr) {
    _imgStarProgress->SetFillAmount(static_cast<float>(data->CountStars()) / static_cast<float>(maxStars));
    _imgStarProgress->transform().localScale = engine::Vec3::one();
  }
  if (_imgLevelProgress != nullptr) {
    // Before the first win (m = 0) the fill is below 0 and shows empty.
    _imgLevelProgress->SetFillAmount(static_cast<float>((m - 1) % 20) / 20.0f);
    _imgLevelProgress->transform().localScale = engine::Vec3::one();
  }
  bool starSpins = false;
  // With 200 stars and a bar of 90 this gives 2 spins and leaves 20 stars, so the bar ends at 20 /
  // 90, about 0.22.
  if (const int n = data->CountStars() / maxStars; n > 0) {
    starSpins = true;
    // Mirrored, the bar empties towards its other end; AnimateBar turns it back before refilling.
    if (_imgStarProgress != nullptr) _imgStarProgress->transform().localScale = {-1, 1, 1};
    if (_objCollectStar != nullptr) _objCollectStar->SetActive(true);
    data->SetNumFreeSpin(data->NumFreeSpin() + n);
    // Subtracts only the paid bars, so the stars left over count towards the next spin.
    data->SetCountStars(data->CountStars() - n * maxStars);
    if (_imgStarProgress != nullptr)
      AnimateBar(*_imgStarProgress, 1.0f, 0.0f, 1.0f / static_cast<float>(maxStars), 0.0f,
                 static_cast<float>(data->CountStars()) / static_cast<float>(maxStars));
  }
  if (m >= data->OldLevel()) {
    int n = 0;
    // Counts from OldLevel up to but not including m. From 18 to 41 that finds 20 and 40, two
    // spins. Stopping at m = 20 finds none, but the next count starts at 20 and includes it, so
    // each milestone is paid once.
    for (int level = data->OldLevel(); level < m; ++level)
      if (level > 0 && level % 20 == 0) ++n;
    // Must follow the loop, which still needs the old value.
    data->SetOldLevel(m);
    if (n > 0) {
      if (_objCollectLevel != nullptr) _objCollectLevel->SetActive(true);
      data->SetNumFreeSpin(data->NumFreeSpin() + n);
      if (_imgLevelProgress != nullptr) {
        _imgLevelProgress->transform().localScale = {-1, 1, 1};
        // The refill shows the levels since the last multiple of 20: level 41 ends at 1 / 20 =
        // 0.05.
        AnimateBar(*_imgLevelProgress, 1.0f, 0.0f, 1.0f, 0.0f, static_cast<float>(m % 20) / 20.0f);
      }
      RunTurnChangeEffect();
      // Stars and levels share one effect. Returning here keeps the star case below from running
      // it a second time.
      return;
    }
  }
  if (starSpins) RunTurnChangeEffect();
}

void SpinPopup::Pulse(engine::GameObject& target, float scale, float seconds) {
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  tweens.Kill(&target.transform());
  // A pulse killed half way leaves the target enlarged, and the next one would grow from there.
  target.transform().localScale = engine::Vec3::one();
  if (seconds <= 0.0f) return;
  // Two yoyo loops go out and back, so the target ends at scale 1 after twice the given seconds:
  // 0.1 gives 0.2.
  tweens.Scale(target.transform(), scale, seconds).SetLoops(2, engine::LoopType::Yoyo);
}

void SpinPopup::ShowSpinTurn(float pulseScale, float pulseSeconds) {
  const GameData* data = GameData::Instance();
  if (_txtSpinTurn == nullptr || data == nullptr) return;
  _txtSpinTurn->text = std::to_string(data->NumFreeSpin());
  // The text is kept current even while the popup is hidden; only the animation needs it to be
  // visible.
  if (gameObject().activeInHierarchy()) Pulse(_txtSpinTurn->gameObject(), pulseScale, pulseSeconds);
}

void SpinPopup::RunTurnChangeEffect() {
  // Switches the button on without looking at the count, so callers must have added the spins
  // first. The listeners of the event read the new count from GameData as well.
  if (_buttonSpin != nullptr) _buttonSpin->interactable = true;
  GameData::OnNumFreeSpinChanged.Raise();
  // The popup's own handler may have started its 1.2 pulse during the event; this call replaces it
  // with the 1.1 one.
  ShowSpinTurn(1.1f, 0.2f);
}

// --- advertisement spin ---------------------------------------------------------------------

void SpinPopup::UpdateButtonAdsSpin() {
  const GameData* data = GameData::Instance();
  // Without game data the offer is hidden, since there is no counter to take an advertisement spin
  // from.
  if (_buttonFreeSpin != nullptr) _buttonFreeSpin->gameObject().SetActive(data != nullptr && data->NumOfAdsSpin() > 0);
}

void SpinPopup::ButtonFreeSpinClick() {
  PlayClick();
  if (IsRunning) return;
  ShowAdsConfirm();
}

void SpinPopup::ShowAdsConfirm() {
  PlayClick();
  // The offer comes back with every advertisement spin: a hidden watch
  // button would leave a panel with nothing to press.
  if (_buttonWatchAds != nullptr) _buttonWatchAds->gameObject().SetActive(true);
  if (_objAdsPanel != nullptr) _objAdsPanel->SetActive(true);
}

void SpinPopup::ButtonWatchAdsClick() {
  PlayClick();
  AdsManager* ads = AdsManager::Instance();
  if (IsRunning || ads == nullptr) return;
  // The panel stays open, so the player can press again once an advertisement is ready.
  if (!ads->IsRewardReady()) {
    engine::Log::Info("no advertisement is ready");
    return;
  }
  ads->ShowReward([this](bool earned) {
    GameData* data = GameData::Instance();
    // The counter is read again when the advertisement reports back, as it may have changed since
    // the press. An advertisement that was not earned changes nothing and leaves the panel open.
    if (!earned || data == nullptr || data->NumOfAdsSpin() <= 0) return;
    // One advertisement spin becomes one free spin. Both counters change before
    // RunTurnChangeEffect, so the listeners see the final numbers.
    data->SetNumOfAdsSpin(data->NumOfAdsSpin() - 1);
    data->SetNumFreeSpin(data->NumFreeSpin() + 1);
    RunTurnChangeEffect();
    if (_objAdsPanel != nullptr) _objAdsPanel->SetActive(false);
    UpdateButtonAdsSpin();
    // Stays hidden until ShowAdsConfirm opens the next offer.
    if (_buttonWatchAds != nullptr) _buttonWatchAds->gameObject().SetActive(false);
  });
}

void SpinPopup::ButtonCloseWatchAdsClick() {
  PlayClick();
  if (_objAdsPanel != nullptr) _objAdsPanel->SetActive(false);
}

// --- guide and closing ----------------------------------------------------------------------

void SpinPopup::ShowHint() {
  PlayClick();
  if (_objHintPanel != nullptr) _objHintPanel->SetActive(true);
}

void SpinPopup::ButtonCloseHintClick() {
  PlayClick();
  if (_objHintPanel != nullptr) _objHintPanel->SetActive(false);
}

void SpinPopup::SelectTab(int index) {
  // Also covers a popup without tabs, where the SelectTab(0) in Start does nothing.
  if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
  // The old tab goes off before the new one goes on, so selecting the current tab again leaves it
  // on.
  if (_curTabIndex >= 0 && _curTabIndex < static_cast<int>(Tabs.size())) {
    Tabs[static_cast<std::size_t>(_curTabIndex)]->SetOff();
    // Checked separately, because there may be fewer pages than tabs.
    if (_curTabIndex < static_cast<int>(GuideContents.size()))
      GuideContents[static_cast<std::size_t>(_curTabIndex)]->SetActive(false);
  }
  _curTabIndex = index;
  Tabs[static_cast<std::size_t>(index)]->SetOn();
  if (index < static_cast<int>(GuideContents.size())) GuideContents[static_cast<std::size_t>(index)]->SetActive(true);
}

// Start needs this because the template leaves the panels active; closing needs it so that the
// next opening doesn't begin with an old panel.
void SpinPopup::HideAll() {
  for (engine::GameObject* panel : {_objAdsPanel, _objHintPanel, _objRewardPanel})
    if (panel != nullptr) panel->SetActive(false);
  if (HintWheel != nullptr) HintWheel->gameObject().SetActive(false);
}

void SpinPopup::OnButtonBackClick() {
  PlayClick();
  // Closing waits for the end of the turn; after that the player can see what would be given up.
  if (IsRunning) return;
  // An unclaimed prize goes with the popup.
  engine::PlayerPrefs::DeleteKey(kPendingKey);
  HideAll();
  if (NoWinThisTime != nullptr) NoWinThisTime->SetActive(false);
  Pop();
}
