/*
 * Moves screen instances between an idle stack per identifier (UICached) and one list of shown
 * screens per layer (OpenedUIStack). Push takes an idle instance, building one through TryCacheUI
 * if needed, and appends it to its layer; PopSelf takes it off again and returns it to the idle
 * stack or destroys it. The same two methods drive the popup backdrop's animator. The static
 * operations reach this shared state through Self, and Awake must have built the interface root
 * before a screen can be loaded.
 */
#include "menus/canvas_manager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/object_pool.h"
#include "engine/pointer_input.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/template_registry.h"
#include "engine/texture_2d.h"
#include "engine/tween_manager.h"
#include "menus/missing_screen_error.h"
#include "menus/popup_backdrop.h"

namespace mProject {
namespace {

void AddStretched(engine::GameObject& o) { o.AddComponent<engine::RectTransform>().Stretch(); }

// The interface root: one stretched container per layer, in layer order; the
// Popup container carries the backdrop.
const engine::TemplateRegistrar kRoot(CanvasManager::kRootTemplate, [](engine::GameObject& root) {
  AddStretched(root);
  // The order is binding: a layer's number is used as the child index, so the names must follow
  // eUILayer.
  for (const char* name : {"Background", "Menu", "Popup", "AlwaysOnTop"})
    AddStretched(root.scene().CreateObject(name, &root));
  engine::GameObject& popup = *root.GetChild(static_cast<std::size_t>(eUILayer::Popup));
  popup.AddComponent<engine::Image>();
  // Registered first, because the animator on the next line refers to the controller by name.
  PopupBackdrop::RegisterController();
  engine::Animator& animator = popup.AddComponent<engine::Animator>(PopupBackdrop::kController);
  animator.useUnscaledTime = true;  // a paused game still fades its popups
  popup.AddComponent<PopupBackdrop>();
});

}  // namespace

// --- start-up and the back key ---------------------------------------------------

void CanvasManager::Awake() {
  // Room is reserved up front, so a layer's list does not reallocate until more than kOpenedRoom
  // screens are shown on it at once.
  for (std::vector<BaseUIMenu*>& opened : OpenedUIStack) opened.reserve(kOpenedRoom);
  uiCanvas_ = GetComponent<engine::Canvas>();
  if (uiCanvas_ == nullptr)
    engine::Log::Warning("CanvasManager on '", gameObject().name(), "' has no Canvas beside it");
  uiRoot_ = engine::TemplateRegistry::Instantiate(scene(), kRootTemplate, &gameObject());
  if (uiRoot_ == nullptr || uiRoot_->childCount() < kUILayerCount) {
    engine::Log::Error("CanvasManager: the interface root '", kRootTemplate, "' is missing or incomplete");
    // A null root makes TryCacheUI throw before it instantiates anything, instead of looking up a
    // layer container that is not there.
    uiRoot_ = nullptr;
    return;
  }
  uiRoot_->SetName("UI");
  uiRoot_->transform().localScale = engine::Vec3::one();
  engine::RectTransform* rect = uiRoot_->GetComponent<engine::RectTransform>();
  if (rect == nullptr) rect = &uiRoot_->AddComponent<engine::RectTransform>();
  rect->Stretch();

  engine::GameObject& popup = *uiRoot_->GetChild(LayerIndex(eUILayer::Popup));
  popupAnimator_ = popup.GetComponent<engine::Animator>();
  // One pixel is enough for a plain colour, since the image stretches it over the whole container.
  auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
  texture->SetPixel(0, 0, BgPopupColor);
  texture->Apply();
  if (engine::Image* image = popup.GetComponent<engine::Image>())
    image->sprite = engine::Sprite::Create(kBackdropSprite, std::move(texture), {0, 0, 1, 1}, {0, 0});
}

void CanvasManager::Update() {
  const engine::PointerInput& input = scene().Service<engine::PointerInput>();
  if (!input.isFocused() || !input.GetKey(engine::KeyCode::Escape)) return;
  const float now = static_cast<float>(scene().time().unscaledTime);
  // Holds the time until which the key is ignored, not the time of the last press: handled at
  // 10.00 it becomes 10.15, and a key still held acts again on the first frame after that.
  // Unscaled time keeps the key working while the game is paused.
  if (!(mLastBackeyTime < now)) return;
  mLastBackeyTime = now + kBackKeyRepeat;
  if (BaseUIMenu* front = GetCurrentMenu(eUILayer::AlwaysOnTop)) front->HandleSafeChoice();
}

// --- internals -----------------------------------------------------------------------

CanvasManager& CanvasManager::Self() { return *Instance(); }

// The one place where a layer value is checked; the result serves both as index into OpenedUIStack
// and as child index under the root.
std::size_t CanvasManager::LayerIndex(eUILayer layer) {
  const int value = static_cast<int>(layer);
  if (value < 0 || value >= kUILayerCount)
    throw std::out_of_range("eUILayer value " + std::to_string(value) + " is outside 0..3");
  return static_cast<std::size_t>(value);
}

// Creates an empty stack for an unknown identifier. The returned reference stays valid while other
// identifiers are added, because map nodes do not move. An empty stack means the same as no entry,
// so one left behind by a failed load does no harm.
std::vector<BaseUIMenu*>& CanvasManager::CacheOf(std::string_view identifier) {
  const auto it = UICached.find(identifier);
  if (it != UICached.end()) return it->second;
  return UICached.emplace(std::string(identifier), std::vector<BaseUIMenu*>{}).first->second;
}

// Guarantees at least one idle instance on return, or throws with the half-built object destroyed.
// The object is instantiated inactive, so its enable-time code waits for Push.
void CanvasManager::TryCacheUI(std::string_view identifier) {
  std::vector<BaseUIMenu*>& stack = CacheOf(identifier);
  if (!stack.empty()) return;
  const std::string path = DefaultDataPath_ + std::string(identifier);
  if (uiRoot_ == nullptr) throw MissingScreenError("screen '" + path + "' pushed without an interface root");
  engine::GameObject* object = engine::TemplateRegistry::InstantiateInactive(scene(), path, nullptr);
  if (object == nullptr) throw MissingScreenError("no screen template at '" + path + "'");
  BaseUIMenu* menu = object->GetComponent<BaseUIMenu>();
  if (menu == nullptr) {
    scene().DestroyImmediate(*object);
    throw MissingScreenError("the template at '" + path + "' has no BaseUIMenu");
  }
  std::size_t layer = 0;
  try {
    // The layer is checked before the object is parented; a bad value destroys the object and
    // passes the exception on, leaving nothing on the idle stack.
    layer = LayerIndex(menu->UILayer());
  } catch (...) {
    scene().DestroyImmediate(*object);
    throw;
  }
  object->SetParent(uiRoot_->GetChild(layer), false);
  // PopSelf uses this identifier to find the stack to return to, and IsSpecificUIShown compares
  // against it, so it must equal the key used here.
  menu->UIIdentifier.assign(identifier);
  stack.push_back(menu);
  // Made ready as a pooled object is: its first showing, and the first tween
  // of each of its parts (a counter's pop), adds no tween guards or records.
  scene().Service<engine::TweenManager>().GuardTree(*object);
  engine::ObjectPool::PrepareTree(*object);
}

// --- operations ----------------------------------------------------------------------

void CanvasManager::Preload(std::string_view identifier) {
  CanvasManager& self = Self();
  if (!self.CacheOf(identifier).empty()) return;
  self.TryCacheUI(identifier);
}

BaseUIMenu* CanvasManager::Init(std::string_view dataPath, std::string_view defaultMenuIdentifier) {
  // Set before the push, which builds the template path from it. Idle screens are keyed by
  // identifier alone, so those loaded from an earlier folder are still reused.
  Self().DefaultDataPath_.assign(dataPath);
  return Push(defaultMenuIdentifier);
}

BaseUIMenu* CanvasManager::Push(std::string_view identifier, UIParams initParams) {
  CanvasManager& self = Self();
  self.TryCacheUI(identifier);
  std::vector<BaseUIMenu*>& stack = self.CacheOf(identifier);
  BaseUIMenu* menu = stack.back();
  // Taken off the idle stack before any other screen code runs, so a nested Push of the same
  // identifier cannot be handed this instance.
  stack.pop_back();
  const eUILayer layer = menu->UILayer();
  if (layer == eUILayer::Menu && !self.Opened(eUILayer::Popup).empty()) PopAllLayer(eUILayer::Popup);
  menu->gameObject().SetActive(true);
  // Listed after activation but before Init: Init already finds the screen among the shown ones,
  // while code run by SetActive does not.
  self.Opened(layer).push_back(menu);
  menu->Init(initParams);
  menu->gameObject().SetAsLastSibling();
  // Over an open popup the backdrop is already shown: playing it again would flash it.
  if (layer == eUILayer::Popup && self.popupAnimator_ != nullptr && !self.popupAnimator_->IsInState("Show"))
    self.popupAnimator_->Play("Show");
  return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
  if (menu == nullptr) return false;
  CanvasManager& self = Self();
  const eUILayer layer = menu->UILayer();
  std::vector<BaseUIMenu*>& list = self.Opened(layer);
  if (list.empty()) return true;
  const auto it = std::find(list.begin(), list.end(), menu);
  if (it == list.end()) return false;
  // Removed from the list before it is deactivated, so code run by the deactivation no longer
  // finds it shown.
  list.erase(it);
  if (destroy) {
    self.scene().Destroy(menu->gameObject());
  } else {
    menu->gameObject().SetActive(false);
    self.CacheOf(menu->UIIdentifier).push_back(menu);
  }
  // The list is read again here: if closing this popup opened another one, it is not empty and the
  // backdrop stays.
  if (layer == eUILayer::Popup && list.empty() && self.popupAnimator_ != nullptr) self.popupAnimator_->Play("Hide");
  return true;
}

bool CanvasManager::Pop(std::string_view identifier) {
  if (BaseUIMenu* found = IsSpecificUIShown(identifier)) return PopSelf(found, false);
  return false;
}

// Closes through the screen's own Pop instead of calling PopSelf directly.
void CanvasManager::PopTop(eUILayer layer) {
  const std::vector<BaseUIMenu*>& list = Self().Opened(layer);
  if (!list.empty()) list.back()->Pop();
}

void CanvasManager::PopAllLayer(eUILayer layer) {
  // The reference sees the live list, so popups opened during the closing are closed too. The loop
  // ends only when the list is empty, so a screen's Pop must take it off its layer.
  const std::vector<BaseUIMenu*>& list = Self().Opened(layer);
  while (!list.empty()) PopTop(layer);
}

bool CanvasManager::IsPopupShown() { return !Self().Opened(eUILayer::Popup).empty(); }

// Searches from topLayer downwards: Popup looks at layers 2, 1 and 0 and ignores AlwaysOnTop. Null
// means that none of them shows a screen.
BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) {
  CanvasManager& self = Self();
  for (int l = static_cast<int>(LayerIndex(topLayer)); l >= 0; --l) {
    const std::vector<BaseUIMenu*>& list = self.OpenedUIStack[static_cast<std::size_t>(l)];
    if (!list.empty()) return list.back();
  }
  return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
  const std::vector<BaseUIMenu*>& list = Self().Opened(layer);
  return list.empty() ? nullptr : list.back();
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(std::string_view identifier) {
  for (const std::vector<BaseUIMenu*>& list : Self().OpenedUIStack)
    for (BaseUIMenu* menu : list)
      if (menu->UIIdentifier == identifier) return menu;
  return nullptr;
}

// Prefers a shown instance, then an idle one, then a new one if autoCreated. An idle or new
// instance is only looked at, not taken: it stays inactive on its stack, and the next Push of the
// identifier will show that same one.
BaseUIMenu* CanvasManager::GetMenu(std::string_view identifier, bool autoCreated) {
  if (BaseUIMenu* shown = IsSpecificUIShown(identifier)) return shown;
  CanvasManager& self = Self();
  if (const auto it = self.UICached.find(identifier); it != self.UICached.end() && !it->second.empty())
    return it->second.back();
  if (!autoCreated) return nullptr;
  self.TryCacheUI(identifier);
  return self.CacheOf(identifier).back();
}

// Adopts a menu built elsewhere, under its object's name when it has no identifier. It is appended
// without a search, so it must not already be shown or idle.
void CanvasManager::AddUIToCache(BaseUIMenu* menu) {
  if (menu == nullptr) return;
  if (menu->UIIdentifier.empty()) menu->UIIdentifier = menu->gameObject().name();
  Self().CacheOf(menu->UIIdentifier).push_back(menu);
  menu->gameObject().SetActive(false);
}

engine::Canvas* CanvasManager::UICanvas() { return Self().uiCanvas_; }
const std::string& CanvasManager::DefaultDataPath() { return Self().DefaultDataPath_; }
engine::GameObject* CanvasManager::UIRoot() { return Self().uiRoot_; }
engine::Animator* CanvasManager::PopupAnimator() { return Self().popupAnimator_; }

const std::vector<BaseUIMenu*>& CanvasManager::OpenedMenus(eUILayer layer) { return Self().Opened(layer); }

std::size_t CanvasManager::CachedCount(std::string_view identifier) {
  const CanvasManager& self = Self();
  // Uses find, not CacheOf, so that asking for a count adds no entry.
  const auto it = self.UICached.find(identifier);
  return it != self.UICached.end() ? it->second.size() : 0;
}

}  // namespace mProject
