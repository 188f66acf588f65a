/*
 * Builds the row template and fills a row in two stages. Init first writes what the entry itself
 * holds, then asks RankingManager for the player's public data and, with a social login, the
 * picture. Those answers come through callbacks that overwrite the level, name or avatar.
 */
#include "rankings/rank_item.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/ui_layout.h"
#include "rankings/ranking_manager.h"

namespace {
const engine::TemplateRegistrar kTemplate(RankItem::kTemplate, [](engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>().sizeDelta = {900, 110};
  auto& row = root.AddComponent<RankItem>();
  row._imgBg = &root.AddComponent<engine::Image>("rank_bg_row");
  row._imgBg->type = engine::Image::Type::Sliced;
  row._imgRankNumber = &UiLayout::AddImage(root, "imgRankNumber", "rank_medal_1", {-390, 0}, {90, 90});
  row._txtRank = &UiLayout::AddText(root, "txtRank", "", {-390, 0}, {100, 90}, 48);
  row._txtRank->color = UiLayout::kPanelText;
  row._imgAvatar = &UiLayout::AddImage(root, "imgAvatar", "rank_avatar_0", {-270, 0}, {90, 90});
  row._txtName = &UiLayout::AddText(root, "txtName", "", {-40, 0}, {340, 90}, 42);
  row._txtName->color = UiLayout::kPanelText;
  row.TextLevel = &UiLayout::AddText(root, "TextLevel", "", {190, 0}, {110, 90}, 42);
  row.TextLevel->color = UiLayout::kPanelText;
  row.TextScore = &UiLayout::AddText(root, "TextScore", "", {350, 0}, {190, 90}, 42);
  row.TextScore->color = UiLayout::kPanelText;
});
}  // namespace

void RankItem::Init(const PlayerLeaderboardEntry& entry) {
  // Stored first because UpdateUserNameAndAvatar and the data callback read Entry, not the
  // argument.
  Entry = entry;
  index = entry.Position;
  // Positions count from zero: 0 and 1 get a medal, while 2 shows the text 3.
  if (index == 0 || index == 1) {
    _imgRankNumber->sprite = _rankNumberSprite[static_cast<std::size_t>(index)];
    _imgRankNumber->gameObject().SetActive(true);
    _imgRankNumber->SetNativeSize();
    _imgBg->sprite = _bgs[0];
    _txtRank->text.clear();
  } else {
    _imgBg->sprite = _bgs[2];
    _imgRankNumber->gameObject().SetActive(false);
    _txtRank->text = std::to_string(index + 1);
  }
  // Once player data has supplied a name, a refresh must not put the board's name back over it.
  if (!isNameLoaded) _txtName->text = entry.DisplayName.empty() ? entry.PlayFabId : entry.DisplayName;

  RankingManager* manager = RankingManager::Instance();
  if (manager == nullptr) return;
  if (manager->social().IsLoggedIn()) UpdateUserNameAndAvatar();
  // The empty test keeps a row without an id from matching a PlayFabUserId that is itself still
  // empty.
  isOwner = !entry.PlayFabId.empty() && entry.PlayFabId == manager->PlayFabUserId;
  if (isOwner) {
    _txtName->text = "You";
    _imgBg->sprite = _bgs[1];
  }
  // The callback needs its own copy, since entry is a reference that may be gone when the answer
  // comes.
  const std::string id = entry.PlayFabId;
  manager->GetUserData(id, [this, id](const PlayFabClient::Json& data) {
    if (Entry.PlayFabId != id) return;  // the row was given to another player meanwhile
    const RankingManager* ranking = RankingManager::Instance();
    const std::string levelKey = ranking != nullptr ? ranking->LevelLeaderboardName : "Level";
    // Finds the text in {key: {"Value": text}}; a missing key or a value of another type gives
    // null, and the label stays as it was.
    const auto value = [&](const std::string& key) -> const PlayFabClient::Json* {
      const auto it = data.find(key);
      if (it == data.end() || !it->is_object()) return nullptr;
      const auto v = it->find("Value");
      return v != it->end() && v->is_string() ? &*v : nullptr;
    };
    if (const auto* level = value(levelKey)) TextLevel->text = level->get<std::string>();
    // The owner's row keeps "You" even when a PlayerName is published.
    if (const auto* name = value("PlayerName"); name != nullptr && !isOwner) {
      _txtName->text = name->get<std::string>();
      isNameLoaded = true;
    }
  });
  TextScore->text = std::to_string(entry.StatValue);
}

void RankItem::UpdateUserNameAndAvatar() {
  if (isAvatarLoaded || Entry.Profile.DisplayName.empty()) return;
  RankingManager* manager = RankingManager::Instance();
  if (manager == nullptr) return;
  // The board's DisplayName serves as the social id, because RankingManager sets FacebookUserId as
  // the display name after a social login.
  const std::string socialId = Entry.DisplayName;
  manager->GetFacebookUserPicture(
      socialId, RankingManager::PictureWidth, RankingManager::PictureHeight,
      [this, socialId](const SocialResult& result) {
        // An empty sprite name means no picture came, so the flag stays false and a later refresh
        // can try again.
        const std::string sprite = RankingManager::MakePictureSprite(socialId, result);
        if (sprite.empty()) return;
        _imgAvatar->sprite = sprite;
        isAvatarLoaded = true;
      },
      nullptr);
}

void RankItem::ShowDefaultAvatar(const std::vector<std::string>& defaultAvatars) {
  if (defaultAvatars.empty() || isAvatarLoaded) return;
  _imgAvatar->sprite = defaultAvatars[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(defaultAvatars.size())))];
}
