/*
 * Builds the popup from a registered template and keeps its two panels in step with the saved
 * lives. The template fills in the widget pointers, Awake ties the buttons to their handlers, and
 * OnEnable and OnDisable open and end the subscriptions to the countdown and to GameData's events.
 * Lives and coins are read from GameData at each use, so Show can follow a change from an event, a
 * purchase or a new Init and work out panel and price afresh.
 */
#include "progress/live_popup.h"

#include "services/sound_ext.h"

#include <cassert>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "board/game_config.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "menus/ui_layout.h"

namespace {

using engine::Vec2;

// The longest int, "-2147483648", takes 11 characters and a terminator, so it fits in digits and
// the length snprintf returns is what was really written.
void SetNumber(engine::Text* text, int value) {
  if (text == nullptr) return;
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  text->text.assign(digits, static_cast<std::size_t>(length));
}

// The parameter at index when it is an action; nothing otherwise.
mProject::UIAction ActionAt(const mProject::UIParams& params, std::size_t index) {
  // The bounds test comes first, so an empty parameter list is never indexed and gives an empty
  // action.
  if (index >= params.size() || !params[index].IsAction()) return {};
  return params[index].AsAction();
}

// GameData must exist before the popup is enabled, shown or used to buy; the callers use the
// reference without a further check.
GameData& Progress() {
  GameData* data = GameData::Instance();
  assert(data != nullptr && "LivePopup needs GameData in the scene");
  return *data;
}

// A heart with the number of lives in it.
engine::Text& AddLives(engine::GameObject& panel, const char* name) {
  engine::Image& heart = UiLayout::AddImage(panel, "Heart", "ui_heart", {0, 150}, {240, 220});
  return UiLayout::AddText(heart.gameObject(), name, "5", {0, 0}, {200, 120}, 84);
}

// The registrar is a constant at namespace scope, so the template is registered during static
// initialisation, with no explicit call.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UILivePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {860, 1000};
      // The body takes presses, so nothing behind the popup gets them.
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      LivePopup& popup = root.AddComponent<LivePopup>();
      popup._UILayer = mProject::eUILayer::Popup;

      popup.txtTitle = &UiLayout::AddText(root, "txtTitle", "Lives", {0, 420}, {640, 110}, 72);
      popup.buttonClose1 = &UiLayout::AddButton(root, "buttonClose1", "ui_close", {370, 440}, {110, 110});
      popup.txtTime = &UiLayout::AddText(root, "txtTime", "", {0, 300}, {640, 90}, 52);

      engine::GameObject& notFull = UiLayout::AddRect(root, "notFullPanel", {0, -80}, {800, 640});
      popup.notFullPanel = &notFull;
      popup.txtLive1 = &AddLives(notFull, "txtLive1");
      popup.buttonBuy = &UiLayout::AddButton(notFull, "buttonBuy", "ui_button_green", {0, -170}, {440, 150});
      engine::GameObject& buy = popup.buttonBuy->gameObject();
      UiLayout::AddImage(buy, "Coin", "ui_coin", {-130, 0}, {90, 90});
      popup.txtCoinValue = &UiLayout::AddText(buy, "txtCoinValue", "0", {40, 0}, {260, 110}, 60);

      engine::GameObject& full = UiLayout::AddRect(root, "fullPanel", {0, -80}, {800, 640});
      popup.fullPanel = &full;
      popup.txtLive2 = &AddLives(full, "txtLive2");
      popup.buttonClose2 = &UiLayout::AddButton(full, "buttonClose2", "ui_button_blue", {0, -170}, {440, 150});
      UiLayout::AddText(popup.buttonClose2->gameObject(), "Label", "OK", {0, 0}, {400, 110}, 60);
      // The template starts on the not-full panel. Show later sets both panels from one test, so
      // exactly one of them is active.
      full.SetActive(false);
    });

}  // namespace

// --- lifecycle ------------------------------------------------------------------

void LivePopup::Awake() {
  // Buttons of a closed popup take no presses, so these live as long as it does.
  if (buttonBuy != nullptr) buy_ = buttonBuy->onClick.Subscribe([this] { ButtonBuyClick(); });
  if (buttonClose1 != nullptr) close1_ = buttonClose1->onClick.Subscribe([this] { OnButtonBackClick(); });
  if (buttonClose2 != nullptr) close2_ = buttonClose2->onClick.Subscribe([this] { OnButtonBackClick(); });
}

void LivePopup::OnEnable() {
  // A countDown set beforehand is kept. One taken from the manager stays for later enables too.
  if (countDown == nullptr && CountdownManager::Instance() != nullptr)
    countDown = CountdownManager::Instance()->LiveCountdown;
  const int life = Progress().Life();
  if (countDown != nullptr) {
    // The handler reaches countDown and txtTime through this, so the subscription must not outlast
    // the popup's use of them; OnDisable ends it.
    tick_ = countDown->OnTick.Subscribe([this] {
      if (txtTime != nullptr) txtTime->text = countDown->GetTime();
    });
    // Reused instances must not show the time of their last showing.
    if (txtTime != nullptr)
      txtTime->text = countDown->IsTicking() || life < GameConfig::MaxLife ? countDown->GetTime() : kFullText;
  }
  // Show writes txtLive1 only while lives are missing, so it is set here first to keep the hidden
  // panel's number right as well. The event's own argument is not needed.
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) {
    SetNumber(txtLive1, Progress().Life());
    Show();
  });
  fullLive_ = GameData::OnFullLive.Subscribe([this] {
    if (txtTime != nullptr) txtTime->text = kFullText;
  });
  SetNumber(txtLive1, life);
  SetNumber(txtLive2, life);
}

void LivePopup::OnDisable() {
  tick_.Reset();
  lifeChanged_.Reset();
  fullLive_.Reset();
}

// --- screen -----------------------------------------------------------------------

void LivePopup::Init(const mProject::UIParams& initParams) {
  onClose = ActionAt(initParams, 0);
  Show();
}

void LivePopup::Show() {
  const int life = Progress().Life();
  // More lives than the maximum also count as full, which keeps the price below from going
  // negative.
  const bool full = life >= GameConfig::MaxLife;
  if (notFullPanel != nullptr) notFullPanel->SetActive(!full);
  if (fullPanel != nullptr) fullPanel->SetActive(full);
  if (full) {
    curCoin = 0;
    SetNumber(txtLive2, life);
  } else {
    SetNumber(txtLive1, life);
    // With 3 of 5 lives the refill costs (5 - 3) * 20 = 40 coins.
    curCoin = (GameConfig::MaxLife - life) * kCoinPerLife;
    SetNumber(txtCoinValue, curCoin);
  }
}

void LivePopup::ButtonBuyClick() {
  PlaySound("click");
  GameData& data = Progress();
  if (data.Life() >= GameConfig::MaxLife) return;
  // The shown price, worked out again so a popup never sells at a stale one.
  const int price = (GameConfig::MaxLife - data.Life()) * kCoinPerLife;
  // At a price of 40, 39 coins buy nothing and 40 are just enough, leaving 0.
  if (data.Coin() < price) return;
  // The price must be fixed before this line: with full lives the same sum gives 0, and a Show run
  // by a life event sets curCoin to 0 as well.
  data.SetLife(GameConfig::MaxLife);
  data.SetCoin(data.Coin() - price);
  PlaySound("coinPay");
  if (countDown != nullptr) {
    // SetDone only writes the flag and leaves the routine ticking; stopping it is up to the
    // OnComplete handlers. The flag goes first so that they find Done() true, the order a
    // countdown that runs out by itself also keeps.
    countDown->SetDone(true);
    countDown->OnComplete.Raise();
  }
  // Called directly, so the full panel appears even when there is no countdown and whether or not
  // an event has already shown it.
  Show();
}

void LivePopup::OnButtonBackClick() {
  PlaySound("click");
  // Copied: the action may push screens that reuse or re-init this one.
  const mProject::UIAction close = onClose;
  if (close) close();
  Pop();
}

void LivePopup::PlaySound(const char* clip) { SoundExt::PlaySound(clip); }
