/*
 * Builds and runs the scrolling level map. Build stacks the zone blocks into one tall content
 * rectangle, and Start collects their buttons into LevelItems, whose index is the level index used
 * by the rest of the code. Scrolling moves the content and recolours the backdrop. When a new
 * level has been unlocked, enabling the map starts a routine that moves the indicator to that
 * level's button; unlocking_ remembers the level, so that OnDisable can complete a move that was
 * cut short.
 */
#include "menus/story_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scroll_rect.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "menus/background_control.h"
#include "menus/level_indicator.h"
#include "menus/level_item.h"
#include "menus/scale_follow_device.h"
#include "menus/ui_layout.h"
#include "rankings/ranking_manager.h"
#include "menus/zone_controller.h"
#include "menus/zone_layout.h"
#include "progress/game_data.h"

namespace {

// Close enough to have arrived, in canvas units.
constexpr float kArrivedWithin = 1.0f;

// All three parts run from 0 to 1; the hue is a fraction of the full colour circle, not degrees.
struct Hsv {
  float h, s, v;
};

Hsv ToHsv(const engine::Color& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  float h = 0.0f;
  if (d > 0.0f) {
    // Adding 6 before the remainder keeps the hue from going negative when blue exceeds green: {1,
    // 0, 0.5} gives -0.5 + 6 = 5.5, and 5.5 / 6 is about 0.917.
    if (hi == c.r) h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    else if (hi == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
  }
  // Black has no saturation; the test avoids dividing by zero.
  return {h, hi > 0.0f ? d / hi : 0.0f, hi};
}

engine::Color FromHsv(Hsv x, float alpha) {
  // Only the fraction of the hue counts, so 1 gives the same red as 0.
  const float h = (x.h - std::floor(x.h)) * 6.0f;
  // c is the spread between the strongest and weakest channel and m the amount in all three. {0,
  // 0.35, 0.9} gives c = 0.315 and m = 0.585, so the colour is {0.9, 0.585, 0.585}.
  const float c = x.v * x.s, m = x.v - c;
  const float k = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c, g = k; break;
    case 1: r = k, g = c; break;
    case 2: g = c, b = k; break;
    case 3: g = k, b = c; break;
    case 4: r = k, b = c; break;
    default: r = c, b = k; break;
  }
  return {r + m, g + m, b + m, alpha};
}

// Moves the anchors to the middle of the parent's bottom edge and writes the same position numbers
// back, so they now count from there. The object must already have a RectTransform, as it is used
// without a check.
engine::RectTransform& BottomAnchored(engine::GameObject& object) {
  auto& rect = *object.GetComponent<engine::RectTransform>();
  const engine::Vec2 at = rect.anchoredPosition();
  rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
  rect.SetAnchoredPosition(at);
  return rect;
}

}  // namespace

std::vector<std::string> StoryMenu::DefaultZonePrefabs() {
  std::vector<std::string> out;
  for (int k = 0; k < ZoneLayout::kZoneCount; ++k) out.push_back(ZoneLayout::ResourcePath(k));
  return out;
}

StoryMenu& StoryMenu::Build(engine::GameObject& parent, engine::Vec2 size) {
  engine::GameObject& map = UiLayout::AddRect(parent, "StoryMenu", {0, 0}, size);
  map.SetActive(false);  // wakes with its parts in place
  auto& menu = map.AddComponent<StoryMenu>();
  menu.ZonePrefabs = DefaultZonePrefabs();

  menu.Bg = &UiLayout::AddImage(map, "Bg", "", {0, 0}, size);
  menu.Bg->GetComponent<engine::RectTransform>()->Stretch();
  // Only the hue changes later: UpdateBgColor reads saturation 0.35 and value 0.9 back from this
  // colour.
  menu.Bg->color = FromHsv({0.0f, 0.35f, 0.9f}, 1.0f);

  engine::GameObject& scroll = UiLayout::AddRect(map, "Scroll", {0, 0}, size);
  scroll.GetComponent<engine::RectTransform>()->Stretch();
  // Invisible, but takes the drags that start between the buttons.
  scroll.AddComponent<engine::Image>().color = {1, 1, 1, 0};
  menu.Scroll = &scroll.AddComponent<engine::ScrollRect>();
  menu.Scroll->horizontal = false;
  menu.Scroll->scrollSensitivity = kWheelStep;
  scroll.AddComponent<ScaleFollowDevice>();

  std::vector<const ZoneLayout*> zones;
  for (const std::string& path : menu.ZonePrefabs) {
    const ZoneLayout* layout = engine::Resources::Load<ZoneLayout>(path);
    if (layout == nullptr) {
      engine::Log::Warning("level map: no zone block ", path, ", left out");
      continue;
    }
    // Blocks are placed by their index in this list, so the ones after a missing block move down
    // and leave no gap.
    zones.push_back(layout);
  }
  // The last block's ExtendTop is room above it.
  const float height = ZoneLayout::kLeadIn + ZoneLayout::kBlockHeight * static_cast<float>(zones.size()) +
                       (zones.empty() ? 0.0f : zones.back()->ExtendTop);
  engine::GameObject& content = UiLayout::AddRect(scroll, "Content", {0, 0}, {ZoneLayout::kWidth, height});
  auto& contentRect = BottomAnchored(content);
  // With pivot and anchor both at the bottom, the content extends upwards: y = 0 shows the first
  // levels, and a negative y scrolls up to later ones.
  contentRect.pivot = {0.5f, 0.0f};
  contentRect.SetAnchoredPosition({0, 0});
  menu.Scroll->content = &contentRect;

  menu.TempRect = &BottomAnchored(UiLayout::AddRect(content, "TempRect", {0, 0}, {1, 1}));
  // Block 0's origin (segment 0's middle) stands above the lead-in.
  const float origin = ZoneLayout::kLeadIn + ZoneLayout::kSegmentHeight * 0.5f + 100.0f;
  // Grounds and ZoneContainer share one origin, so the same block offset fits in both.
  engine::GameObject& grounds = UiLayout::AddRect(content, "Grounds", {0, origin}, {0, 0});
  BottomAnchored(grounds);
  menu.ZoneContainer = &UiLayout::AddRect(content, "ZoneContainer", {0, origin}, {0, 0});
  BottomAnchored(*menu.ZoneContainer);
  for (std::size_t k = 0; k < zones.size(); ++k)
    ZoneController::Build(*menu.ZoneContainer, *zones[k], {0, ZoneLayout::kBlockHeight * static_cast<float>(k)},
                          &grounds);

  menu.Indicator = &LevelIndicator::Build(content);
  menu.imgAvatar = &UiLayout::AddImage(menu.Indicator->Pin->gameObject(), "imgAvatar", "map_avatar", {0, 12}, {84, 84});
  // Stays hidden until ShowAvatar has a picture to put in it.
  menu.imgAvatar->gameObject().SetActive(false);

  menu.Culling = &map.AddComponent<BackgroundControl>();
  menu.Culling->ZoneContainer = menu.ZoneContainer;
  menu.Culling->View = map.GetComponent<engine::RectTransform>();
  map.SetActive(true);
  return menu;
}

void StoryMenu::Start() {
  if (Scroll != nullptr) {
    Scroll->transform().localEulerAngles = {16.0f, 0.0f, 0.0f};
    scrolled_ = Scroll->onValueChanged.Subscribe([this](engine::Vec2) { UpdateBgColor(); });
  }
  // The buttons are gathered zone by zone from the bottom up. Their order decides which saved
  // level each one gets, so the zones must keep their order under ZoneContainer.
  LevelItems.clear();
  if (ZoneContainer != nullptr)
    for (std::size_t k = 0; k < ZoneContainer->childCount(); ++k)
      if (const auto* zone = ZoneContainer->GetChild(k)->GetComponent<ZoneController>())
        LevelItems.insert(LevelItems.end(), zone->LevelItemsOfZone.begin(), zone->LevelItemsOfZone.end());
  GameData* data = GameData::Instance();
  if (data != nullptr) {
    std::vector<LevelUnlockInfoItem>& levels = data->Data.Levels;
    // Buttons without a saved level are dropped from the list, so that levels[k] below stays in
    // range. They remain on the map but receive no level info.
    if (LevelItems.size() > levels.size()) {
      engine::Log::Warning("level map: ", LevelItems.size(), " buttons for ", levels.size(), " saved levels");
      LevelItems.resize(levels.size());
    }
    for (std::size_t k = 0; k < LevelItems.size(); ++k) {
      LevelItems[k]->SetInfo(levels[k], static_cast<int>(k));
      LevelItems[k]->gameObject().SetAsLastSibling();
    }
  }
  // The indicator goes to the last open level, while the view goes to the current one. Both need
  // LevelItems to be filled first.
  FocusLevel(GetMaxLevelUnlocked());
  if (data != nullptr) FocusMaxLevel(data->CurLevelIndex(), false);
  UpdateBgColor();
  ShowAvatar();
  picture_ = RankingManager::OnUserPictureChanged.Subscribe([this] { ShowAvatar(); });
}

// Shows the picture already held by RankingManager, hides the image when nobody is logged in, or
// else tries to load a picture by the saved user id. Runs again on each OnUserPictureChanged.
void StoryMenu::ShowAvatar() {
  if (imgAvatar == nullptr) return;
  RankingManager* rankings = RankingManager::Instance();
  const bool loggedIn = rankings != nullptr && rankings->social().IsLoggedIn();
  imgAvatar->gameObject().SetActive(loggedIn && !rankings->FacebookUserPictureSprite.empty());
  // Past this block the player is logged in and there is no picture yet, so rankings is not null
  // below.
  if (!loggedIn || !rankings->FacebookUserPictureSprite.empty()) {
    if (loggedIn) imgAvatar->sprite = rankings->FacebookUserPictureSprite;
    return;
  }
  const GameData* data = GameData::Instance();
  if (data == nullptr || data->Data.FacebookUserId.empty()) return;
  rankings->LoadFacebookAvatarFromResource(data->Data.FacebookUserId, [this, rankings](const std::string& sprite) {
    if (sprite.empty() || imgAvatar == nullptr) return;
    // Kept in RankingManager, so the next call finds the picture there and does not load it again.
    rankings->FacebookUserPictureSprite = sprite;
    imgAvatar->sprite = sprite;
    imgAvatar->gameObject().SetActive(true);
  });
}

void StoryMenu::OnDestroy() {
  scrolled_.Reset();
  picture_.Reset();
  // Cleared only when it still points here, so another map that has taken over is not lost.
  if (Instance == this) Instance = nullptr;
}

int StoryMenu::GetMaxLevelUnlocked() const {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return 0;
  const std::vector<LevelUnlockInfoItem>& levels = data->Data.Levels;
  int last = 0;
  // Stops at the first closed level: open, open, closed, open gives 1. With no open level the
  // result is 0, the same as for the first level alone.
  for (std::size_t k = 0; k < LevelItems.size() && k < levels.size() && levels[k].IsOpen; ++k) last = static_cast<int>(k);
  return last;
}

void StoryMenu::FocusLevel(int levelIndex) {
  if (Indicator == nullptr || levelIndex < 0 || levelIndex >= static_cast<int>(LevelItems.size())) return;
  Indicator->Focus(LevelItems[static_cast<std::size_t>(levelIndex)]->GetComponent<engine::RectTransform>());
}

// Finds the content's y that brings a level's button to the middle of the view. Returns 0, the
// bottom of the map, when there is no content or the index is out of range.
float StoryMenu::FocusTarget(int levelIndex) {
  const engine::RectTransform* content = Scroll != nullptr ? Scroll->content : nullptr;
  if (content == nullptr || TempRect == nullptr || levelIndex < 0 || levelIndex >= static_cast<int>(LevelItems.size()))
    return 0.0f;
  // The button sits deep inside its zone, so its own position is not relative to the content.
  // Moving TempRect, a direct child of the content, to the same world point lets the height be
  // read from the content's bottom edge.
  TempRect->transform().SetPosition(LevelItems[static_cast<std::size_t>(levelIndex)]->transform().position());
  const float y = TempRect->anchoredPosition().y;
  const float view = GetComponent<engine::RectTransform>()->rect().height;
  float target = view * 0.5f - y;
  // Never past the bottom; nor past the top, where the view would spring back.
  const float lowest = std::min(0.0f, view - content->rect().height);
  return std::clamp(target, lowest, 0.0f);
}

void StoryMenu::FocusMaxLevel(int maxLevelUnlocked, bool smooth) {
  if (Scroll == nullptr || Scroll->content == nullptr) return;
  if (maxLevelUnlocked < 0 || maxLevelUnlocked >= static_cast<int>(LevelItems.size())) return;
  engine::RectTransform* content = Scroll->content;
  const engine::Vec2 to{content->anchoredPosition().x, FocusTarget(maxLevelUnlocked)};
  // Leftover scrolling or an earlier focus tween would otherwise go on moving the content away
  // from the new target.
  Scroll->StopMovement();
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  tweens.Kill(&content->gameObject());
  if (!smooth) {
    content->SetAnchoredPosition(to);
    return;
  }
  const engine::Vec2 from = content->anchoredPosition();
  // Linked to the content's object because the lambda holds a plain pointer to it.
  tweens
      .Vector({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f},
              [content](const engine::Vec3& p) { content->SetAnchoredPosition({p.x, p.y}); }, kFocusSeconds)
      .SetLink(content->gameObject());
}

// The hue follows the scroll position, from 0 at the bottom to 1 at the top, so both ends are the
// same red and halfway is cyan, {0.585, 0.9, 0.9}.
void StoryMenu::UpdateBgColor() {
  if (Bg == nullptr || Scroll == nullptr) return;
  Hsv hsv = ToHsv(Bg->color);
  // Dragging past an end can give a value outside 0 to 1, which would wrap round to another hue.
  hsv.h = std::clamp(Scroll->verticalNormalizedPosition(), 0.0f, 1.0f);
  Bg->color = FromHsv(hsv, Bg->color.a);
  // The grounds cover the content: the backdrop only shows past its edges,
  // and a screenful of colour is not cheap to draw for nothing.
  const auto* view = GetComponent<engine::RectTransform>();
  const engine::RectTransform* content = Scroll->content;
  if (view == nullptr || content == nullptr) return;
  const engine::Rect shown = view->GetWorldRect(), covered = content->GetWorldRect();
  // Disabled only when the content reaches or passes the view on all four sides; a gap on one side
  // is enough to draw the backdrop.
  Bg->SetEnabled(!(covered.xMin() <= shown.xMin() && covered.xMax() >= shown.xMax() && covered.yMin() <= shown.yMin() &&
                   covered.yMax() >= shown.yMax()));
}

void StoryMenu::OnEnable() {
  if (!IsUnlockNewLevel) return;
  // Cleared before the routine starts, so the unlock plays once and not at each later enabling.
  IsUnlockNewLevel = false;
  unlockAnim_ = StartRoutine(UnlockAnim());
}

void StoryMenu::Update() {
  if (!IsNeedUpdate) return;
  // A one-time request: however often it is set within a frame, the buttons are refreshed once.
  IsNeedUpdate = false;
  for (LevelItem* item : LevelItems) item->UpdateInfo();
}

engine::Routine StoryMenu::UnlockAnim() {
  // LevelItems is filled in Start, which may run after OnEnable; waiting a frame leaves time for
  // that.
  co_await engine::NextFrame();
  const GameData* data = GameData::Instance();
  if (data == nullptr || Indicator == nullptr) co_return;
  const int c = data->CurLevelIndex();
  // Every level of the map has its animation, the last one too.
  if (c < 0 || c >= static_cast<int>(LevelItems.size())) co_return;
  LevelItem& next = *LevelItems[static_cast<std::size_t>(c)];
  // From here until FinishUnlock, hiding the map completes the unlock through OnDisable.
  unlocking_ = c;
  Indicator->Target = next.GetComponent<engine::RectTransform>();
  if (Indicator->EffectImage != nullptr) Indicator->EffectImage->SetEnabled(false);
  FocusMaxLevel(c, true);
  Indicator->StopAnim();
  engine::Transform& marker = Indicator->transform();
  while (true) {
    // Canvas units to world units: the content's scale on screen.
    const float unit = std::fabs(Scroll != nullptr && Scroll->content != nullptr
                                     ? Scroll->content->transform().lossyScale().y
                                     : 1.0f);
    // Read anew each frame, because the smooth focus above is scrolling the button while the
    // marker travels.
    const engine::Vec3 to = next.transform().position();
    const engine::Vec3 gap = to - marker.position();
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    if (distance <= kArrivedWithin * unit) break;
    const float step = kIndicatorSpeed * unit * scene().time().deltaTime;
    // The last step lands exactly on the button instead of passing it. The distance cannot be zero
    // here, as the loop has already ended in that case.
    marker.SetPosition(distance <= step ? to : marker.position() + gap * (step / distance));
    co_await engine::NextFrame();
  }
  FinishUnlock(c);
}

// Brings the map to its final state, whether the marker arrived or was interrupted.
void StoryMenu::FinishUnlock(int c) {
  // Reset first, so that a later OnDisable does not finish the same unlock twice.
  unlocking_ = -1;
  if (Indicator == nullptr || c < 0 || c >= static_cast<int>(LevelItems.size())) return;
  Indicator->StartAnim();
  // The level before the new one is refreshed too; level 0 has none before it.
  if (c > 0) LevelItems[static_cast<std::size_t>(c - 1)]->UpdateInfo();
  LevelItems[static_cast<std::size_t>(c)]->UpdateInfo();
  if (Indicator->EffectImage != nullptr) Indicator->EffectImage->SetEnabled(true);
  // Hands the indicator its level in the usual way, which also covers a marker that was stopped
  // halfway.
  FocusLevel(c);
}

// Hiding the map ends its routines; an unfinished animation would leave the
// indicator stopped between two levels.
void StoryMenu::OnDisable() {
  // Does nothing unless an unlock is under way, since unlocking_ is negative after each finish.
  if (unlocking_ >= 0) FinishUnlock(unlocking_);
}
