/*
 * Builds the popup's object tree through a registered template and runs its tabs, login panel and
 * two boards. Awake puts tabs and panels into a known state, Start hooks up the buttons and makes
 * the first requests, and OnEnable repeats the requests on later showings. A request goes from a
 * Get method through a waiting routine to the ranking manager, and its answer comes back to
 * ShowResult, which reuses rows by backend id. Routines and answers share the running flags, so a
 * flag has to be set before its request is sent.
 */
#include "rankings/ranking_popup.h"

#include "board/game_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "rankings/rank_item.h"
#include "rankings/ranking_manager.h"

namespace {

// Spinner and label hang under one holder, so switching the returned object on or off covers both.
engine::GameObject& Loading(engine::GameObject& parent, const char* name) {
  engine::GameObject& holder = UiLayout::AddRect(parent, name, {0, 300}, {600, 100});
  UiLayout::AddImage(holder, "Spinner", "rank_loading", {-200, 0}, {80, 80});
  UiLayout::AddText(holder, "Label", "Loading...", {60, 0}, {400, 90}, 48).color = UiLayout::kPanelText;
  return holder;
}

// Constructing this constant registers the builder under the popup's path. The builder stores
// pointers to the objects it makes in the popup's fields, so later code needs no lookup by name.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIRankingPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {1000, 1700};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<RankingPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Rankings", {0, 760}, {700, 120}, 84).color = UiLayout::kPanelText;
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {440, 790}, {110, 110});
      const char* captions[] = {"Global", "Friends"};
      for (int k = 0; k < 2; ++k) {
        // Positions 460 apart with a width of 440 leave a gap of 20 between the tabs. The order of
        // creation matters: tab k opens page k, because SelectTab uses one index for both lists.
        engine::Button& tab = UiLayout::AddButton(root, "Tab" + std::to_string(k), "rank_tab_off",
                                                  {k == 0 ? -230.0f : 230.0f, 620}, {440, 110});
        UiLayout::AddText(tab.gameObject(), "Text", captions[k], {0, 0}, {400, 90}, 54);
        popup.Tabs.push_back(&tab);
      }
      // Parked rows: kept, not shown.
      popup.Popup = &UiLayout::AddRect(root, "Popup", {0, 0}, {10, 10});
      popup.Popup->SetActive(false);
      for (int k = 0; k < 2; ++k) {
        engine::GameObject& page = UiLayout::AddRect(root, k == 0 ? "PageGlobal" : "PageFriends", {0, -60}, {940, 1300});
        popup.Popups.push_back(&page);
        if (k == 0) {
          popup.GlobalContent = &UiLayout::AddRect(page, "GlobalContent", {0, 0}, {900, 1300});
          popup.GlobalLoadingText = &Loading(page, "GlobalLoadingText");
          continue;
        }
        // The friends page holds two groups of the same size in the same place; Awake, Start and
        // OnLoggedIn switch them so that one shows at a time.
        popup._objGroupLeaderboard = &UiLayout::AddRect(page, "GroupLeaderboard", {0, 0}, {940, 1300});
        popup.FriendContent = &UiLayout::AddRect(*popup._objGroupLeaderboard, "FriendContent", {0, 0}, {900, 1300});
        popup.FriendLoadingText = &Loading(*popup._objGroupLeaderboard, "FriendLoadingText");
        popup._objLoginGroup = &UiLayout::AddRect(page, "LoginGroup", {0, 0}, {940, 1300});
        UiLayout::AddText(*popup._objLoginGroup, "txtLogin", "Log in to see your friends", {0, 200}, {860, 120}, 50)
            .color = UiLayout::kPanelText;
        popup._buttonLoginFacebook =
            &UiLayout::AddButton(*popup._objLoginGroup, "_buttonLoginFacebook", "rank_button_login", {0, -50}, {560, 150});
        UiLayout::AddText(popup._buttonLoginFacebook->gameObject(), "Label", "Log in", {0, 0}, {500, 120}, 64);
      }
    });

}  // namespace

RankingPopup::~RankingPopup() {
  // A newer popup may have taken over instance_ in its Awake, and that registration must survive
  // this destructor.
  if (instance_ == this) instance_ = nullptr;
}

void RankingPopup::Awake() {
  instance_ = this;
  if (_objGroupLeaderboard != nullptr) _objGroupLeaderboard->SetActive(false);
  if (_objLoginGroup != nullptr) _objLoginGroup->SetActive(true);
  // k is captured by value, so each handler keeps its own tab index after the loop ends.
  for (std::size_t k = 0; k < Tabs.size(); ++k)
    clicks_.push_back(Tabs[k]->onClick.Subscribe([this, k] { SelectTab(static_cast<int>(k)); }));
  for (std::size_t k = 0; k < Tabs.size(); ++k) {
    Tabs[k]->GetComponent<engine::Image>()->sprite = "rank_tab_off";
    if (k < Popups.size()) Popups[k]->SetActive(false);
  }
  _curTabIndex = 0;
  if (!Tabs.empty()) {
    Tabs[0]->GetComponent<engine::Image>()->sprite = "rank_tab_on";
    if (!Popups.empty()) Popups[0]->SetActive(true);
  }
}

void RankingPopup::SelectTab(int index) {
  // The check also covers an empty Tabs list, where the lookup at _curTabIndex below would be out
  // of range.
  if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
  // The old tab goes off before the new one goes on, so choosing the current tab again leaves it
  // lit. In the other order it would end up dark with its page hidden.
  Tabs[static_cast<std::size_t>(_curTabIndex)]->GetComponent<engine::Image>()->sprite = "rank_tab_off";
  if (_curTabIndex < static_cast<int>(Popups.size())) Popups[static_cast<std::size_t>(_curTabIndex)]->SetActive(false);
  _curTabIndex = index;
  Tabs[static_cast<std::size_t>(index)]->GetComponent<engine::Image>()->sprite = "rank_tab_on";
  if (index < static_cast<int>(Popups.size())) Popups[static_cast<std::size_t>(index)]->SetActive(true);
}

void RankingPopup::Start() {
  if (ButtonClose != nullptr) clicks_.push_back(ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); }));
  isCreated = true;
  GlobalLoadingText->SetActive(false);
  FriendLoadingText->SetActive(false);
  if (_buttonLoginFacebook != nullptr) {
    clicks_.push_back(_buttonLoginFacebook->onClick.Subscribe([this] {
      if (RankingManager* manager = RankingManager::Instance())
        manager->LoginFacebook([this](const SocialResult&) { OnLoggedIn(); }, nullptr);
    }));
  }
  RankingManager* manager = RankingManager::Instance();
  if (manager == nullptr) return;
  // Without a sign-in yet the global board waits for one, and says it is loading meanwhile.
  GlobalLoadingText->SetActive(true);
  GetGlobalLeaderboard();
  // A token kept from an earlier run skips the login panel. Otherwise the panel shown by Awake
  // stays, and the friends request is left to OnLoggedIn or a later OnEnable.
  if (manager->social().IsLoggedIn()) {
    _objLoginGroup->SetActive(false);
    _objGroupLeaderboard->SetActive(true);
    GetFriendsLeaderboard();
  }
}

void RankingPopup::OnEnable() {
  if (!isCreated) return;  // the first showing starts in Start
  GetGlobalLeaderboard();
  GetFriendsLeaderboard();
}

void RankingPopup::OnLoggedIn() {
  _objLoginGroup->SetActive(false);
  _objGroupLeaderboard->SetActive(true);
  // Global rows may have been filled before the login, so they are updated in place without a new
  // board request.
  for (RankItem* row : GlobalRankItems) row->UpdateUserNameAndAvatar();
  GetFriendsLeaderboard();
}

void RankingPopup::StartOnController(engine::Routine routine) {
  if (GameController* controller = GameController::Instance()) controller->StartRoutine(std::move(routine));
}

void RankingPopup::GetGlobalLeaderboard() { StartOnController(GlobalRoutine()); }
void RankingPopup::GetFriendsLeaderboard() { StartOnController(FriendsRoutine()); }

engine::Routine RankingPopup::GlobalRoutine() {
  co_await engine::WaitUntil([] {
    const RankingManager* m = RankingManager::Instance();
    return m != nullptr && m->IsLoggedOnPlayFab;
  });
  // Checked after the wait because several routines can be waiting at once, for example one from
  // Start and one from OnEnable. The first to go on sets the flag, and the others end while its
  // request is in flight.
  if (isGlobalRunning) co_return;
  // Set before the call: without a backend address the request fails at once, so the error
  // callback can clear the flag before GetLeaderboard returns. Setting it afterwards would leave
  // it true and block later requests.
  isGlobalRunning = true;
  GlobalLoadingText->SetActive(true);
  RankingManager* manager = RankingManager::Instance();
  manager->GetLeaderboard(
      manager->TotalScoreLeaderBoardName, false, kMaxRows,
      [this](const GetLeaderboardResult& result) { ShowResult(result, false); },
      [this](const PlayFabError&) {
        isGlobalRunning = false;
        GlobalLoadingText->SetActive(false);
      });
}

engine::Routine RankingPopup::FriendsRoutine() {
  co_await engine::WaitUntil([] {
    RankingManager* m = RankingManager::Instance();
    return m != nullptr && m->social().IsLoggedIn() && m->IsLoggedOnPlayFab;
  });
  // Same guard as in GlobalRoutine but with its own flag, so the two boards can load side by side.
  if (isFriendRunning) co_return;
  FriendLoadingText->SetActive(true);
  isFriendRunning = true;
  RankingManager* manager = RankingManager::Instance();
  manager->GetLeaderboard(
      manager->TotalScoreLeaderBoardName, true, kMaxRows,
      [this](const GetLeaderboardResult& result) { ShowResult(result, true); },
      [this](const PlayFabError&) {
        isFriendRunning = false;
        FriendLoadingText->SetActive(false);
      });
}

void RankingPopup::ShowResult(const GetLeaderboardResult& result, bool friends) {
  std::vector<RankItem*>& rows = friends ? FriendRankItems : GlobalRankItems;
  engine::GameObject* content = friends ? FriendContent : GlobalContent;
  // Parking all rows first means that a player missing from the new result drops out of view
  // without a separate search.
  for (RankItem* row : rows) row->gameObject().SetParent(Popup, false);
  (friends ? isFriendRunning : isGlobalRunning) = false;
  engine::Log::Info(friends ? "Friends: " : "Global: ", result.Leaderboard.size());
  int shown = 0;
  for (const PlayerLeaderboardEntry& entry : result.Leaderboard) {
    if (shown == kMaxRows) break;
    RankItem* row = nullptr;
    // rows also holds the parked ones, so a player who returns to the board gets the old row back.
    for (RankItem* candidate : rows)
      if (candidate->Entry.PlayFabId == entry.PlayFabId) row = candidate;
    if (row == nullptr) {
      engine::GameObject* made = engine::TemplateRegistry::Instantiate(scene(), _prefab, content);
      row = made != nullptr ? made->GetComponent<RankItem>() : nullptr;
      // A row that cannot be made ends the filling; the rows placed so far stay, and the loading
      // text is still hidden below.
      if (row == nullptr) break;
      rows.push_back(row);
      row->ShowDefaultAvatar(defaultAvatars);
    } else {
      row->gameObject().SetParent(content, false);
      // Keeps the child order equal to the rank order, which ShownRows relies on.
      row->gameObject().SetAsLastSibling();
    }
    // The first row sits at y 540, the second at 425, the third at 310.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, 540 - kRowPitch * static_cast<float>(shown)});
    row->Init(entry);
    ++shown;
  }
  (friends ? FriendLoadingText : GlobalLoadingText)->SetActive(false);
}

// Walks the children of the content, since the row list is in order of creation and includes
// parked rows. If A, B and C were made in that order and the latest result is C, A, this returns
// C, A.
std::vector<const RankItem*> RankingPopup::ShownRows(bool friends) const {
  std::vector<const RankItem*> out;
  const std::vector<RankItem*>& rows = friends ? FriendRankItems : GlobalRankItems;
  const engine::GameObject* content = friends ? FriendContent : GlobalContent;
  for (std::size_t k = 0; k < content->childCount(); ++k)
    for (const RankItem* row : rows)
      if (&row->gameObject() == content->GetChild(k)) out.push_back(row);
  return out;
}

void RankingPopup::ButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  Pop();
}

void RankingPopup::HandleSafeChoice() { ButtonCloseClick(); }
