/*
 * Builds a level button from UI parts, paints it from a saved record and answers its taps. Build
 * creates the objects and stores pointers to them in the item, SetInfo binds a level and paints it
 * through UpdateInfo, and Awake routes the button's click to OnClick. The item holds a pointer to
 * the record, not a copy, so after the record changes another UpdateInfo call is enough.
 */
#include "menus/level_item.h"

#include <cmath>
#include <string>

#include "board/game_references.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "level_screens/start_popup.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "menus/zone_layout.h"
#include "progress/game_data.h"

namespace {

// The stars stand in an arc over the button.
constexpr engine::Vec2 kStarAt[3] = {{-54, 80}, {0, 98}, {54, 80}};
constexpr engine::Vec2 kStarSize{58, 58};

// An index past the end gives an empty name instead of reading out of bounds. That name is static
// because the function returns a reference, which must outlive the call.
const std::string& Sprite(const std::vector<std::string>& set, std::size_t index) {
  static const std::string none;
  return index < set.size() ? set[index] : none;
}

}  // namespace

LevelItem& LevelItem::Build(engine::GameObject& parent, engine::Vec2 position, float roadLength, float roadAngle) {
  // The root holds the button and no picture, so its road is drawn first.
  engine::GameObject& root = UiLayout::AddRect(parent, "Level", position, kSize);
  auto& item = root.AddComponent<LevelItem>();
  // The road loses a rim at both ends: a roadLength of 300 leaves 300 - 152 = 148, centred 76 + 74
  // = 150 from this button, halfway to the next. A length of 0 gives -152, so no road is made.
  const float road = roadLength - 2.0f * kRimRadius;
  if (road > 0.0f) {
    const float radians = roadAngle * engine::mathf::kDeg2Rad;
    const float middle = kRimRadius + road * 0.5f;
    engine::Image& piece = UiLayout::AddImage(root, "Road", "map_road",
                                              {std::cos(radians) * middle, std::sin(radians) * middle},
                                              {road, ZoneLayout::kRoadWidth});
    // The rotation takes degrees, unlike cos and sin above.
    piece.transform().localEulerAngles.z = roadAngle;
  }
  engine::Image& bg = UiLayout::AddImage(root, "ImgBg", "map_level_locked", {0, 0}, kSize);
  bg.raycastTarget = true;
  engine::Button& button = root.AddComponent<engine::Button>();
  button.targetGraphic = &bg;
  item.button = &button;
  item.ImgBg = &bg;
  item.ImgBox = &UiLayout::AddImage(root, "ImgBox", "map_box", {70, -60}, {70, 70});
  item.ImgBox->gameObject().SetActive(false);
  item.TextLevel = &UiLayout::AddText(root, "TextLevel", "", {0, -4}, {150, 90}, 62);
  for (int i = 0; i < 3; ++i)
    item.ImgStars[static_cast<std::size_t>(i)] =
        &UiLayout::AddImage(root, "Star" + std::to_string(i + 1), "map_star_locked", kStarAt[i], kStarSize);
  return item;
}

// levelIndex counts from 0 and the label from 1, so index 4 reads "5".
void LevelItem::SetInfo(LevelUnlockInfoItem& info, int levelIndex) {
  gameObject().SetName("Level " + std::to_string(levelIndex + 1));
  if (TextLevel != nullptr) TextLevel->text = std::to_string(levelIndex + 1);
  LevelIndex = levelIndex;
  UnlockInfo = &info;
  UpdateInfo();
}

void LevelItem::UpdateInfo() {
  if (UnlockInfo == nullptr) return;
  const GameReferences* refs = GameReferences::Instance();
  if (refs == nullptr) return;
  const LevelUiRefs& ui = refs->LevelUiRef;
  const bool open = UnlockInfo->IsOpen;
  for (std::size_t i = 0; i < ImgStars.size(); ++i) {
    if (ImgStars[i] == nullptr) continue;
    // The index picks 0 for locked, 1 for empty and 2 for earned: an open level with Star 2 gets
    // 2, 2, 1.
    const std::size_t look = !open ? 0 : static_cast<int>(i) < UnlockInfo->Star ? 2 : 1;
    ImgStars[i]->sprite = Sprite(ui.LevelStarSprites, look);
  }
  if (ImgBg != nullptr) ImgBg->sprite = Sprite(ui.LevelBgSprites, open ? 1 : 0);
  if (TextLevel != nullptr) TextLevel->color = open ? engine::Color::white() : engine::Color{0.82f, 0.84f, 0.88f, 1.0f};
}

void LevelItem::Awake() {
  if (ImgBox != nullptr) ImgBox->gameObject().SetActive(false);
  if (button != nullptr) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void LevelItem::OnClick() {
  PlayScreenSound(scene(), "click");
  // A button without a record is treated as locked.
  if (UnlockInfo == nullptr || !UnlockInfo->IsOpen) {
    // The notice is a screen of its own; without one the tap only clicks.
    if (engine::TemplateRegistry::Has(std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UINeedUnlockPopup))
      mProject::CanvasManager::Push(GlobalInfo::UINeedUnlockPopup);
    else
      engine::Log::Warning("no screen ", GlobalInfo::UINeedUnlockPopup, " to tell that level ", LevelIndex + 1,
                           " is locked");
    return;
  }
  // The level is set before the push, so whatever the popup reads from GameData while it opens
  // already refers to this level.
  if (GameData* data = GameData::Instance()) data->SetCurLevelIndex(LevelIndex);
  if (auto* popup = dynamic_cast<StartPopup*>(mProject::CanvasManager::Push(GlobalInfo::UIStartPopup)))
    popup->UpdateUI();
}
