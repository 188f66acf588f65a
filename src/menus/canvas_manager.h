// The screen stack: loads every screen and popup the first time it is needed,
// shows it on one of four layers, closes it again and keeps the closed
// instance inactive for reuse, and routes the back key to the front screen.
// A component beside the interface Canvas, found or created through
// SingletonMono; all its operations are static and act on that instance.
//
// Start-up (Awake): takes the Canvas on its object, instantiates the root
// "Prefabs/UI/UI" under its object as "UI", stretched over it, whose four
// children are the layer containers in eUILayer order; the Popup container's
// animator ("Show"/"Hide") becomes the popup animator and its image gets a
// 1x1 texture of BgPopupColor. Set BgPopupColor before the object activates.
//
// Screens: identifier = path below DefaultDataPath ("Popup/StartPopup"); the
// template at DefaultDataPath + identifier must carry a BaseUIMenu on its
// root, whose layer picks the container. An instance is idle (inactive, on
// its identifier's reuse stack), shown (active, in exactly one layer list,
// oldest first, the last drawn in front) or destroyed.
//
//   Push           takes an idle instance (loading a new one when none is
//                  idle), closes every popup first if it is a Menu screen,
//                  activates it (enable-time code runs), appends it to its
//                  layer, calls Init(initParams), moves it to the front of
//                  its container and, for a popup, plays "Show" unless the
//                  backdrop already shows. Never refuses: pushing a shown identifier shows a
//                  second instance. A Menu push leaves other Menu screens open.
//   PopSelf        closes one shown screen (destroy: instead of keeping it);
//                  "Hide" plays when the last popup closes. On a screen that
//                  is not shown: false, nothing changes; but when its layer
//                  list is empty: true, nothing changes.
//   Pop            the first shown screen with the identifier, layers from
//                  Background up, each oldest first; false when none.
//   PopTop/PopAllLayer  the front screen / every screen of a layer, front first.
// Back key: each frame, with the focus and Escape held, at most once per
// 0.15 s of unscaled time, the front screen of the highest non-empty layer
// gets HandleSafeChoice().
//
// Errors (programming errors, raised to the caller, nothing shown): an
// identifier with no template or a template with no BaseUIMenu throws
// MissingScreenError; a layer value outside 0..3 throws std::out_of_range.
// Invalidation: instances live as long as the manager, except destroyed ones
// (gone at the end of the frame); the lists change on every push and pop.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/singleton_mono.h"
#include "engine/math.h"
#include "menus/base_ui_menu.h"
#include "menus/e_ui_layer.h"
#include "menus/global_info.h"
#include "menus/ui_param.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
}  // namespace engine

namespace mProject {

class CanvasManager : public SingletonMono<CanvasManager> {
 public:
  static constexpr const char* kRootTemplate = "Prefabs/UI/UI";
  static constexpr const char* kBackdropSprite = "CanvasManager/BgPopup";
  static constexpr float kBackKeyRepeat = 0.15f;
  static constexpr std::size_t kOpenedRoom = 8;  // screens a layer shows before its list grows

  static BaseUIMenu* Init(std::string_view dataPath, std::string_view defaultMenuIdentifier);
  static BaseUIMenu* Push(std::string_view identifier, UIParams initParams = {});
  static bool PopSelf(BaseUIMenu* menu, bool destroy = false);
  static bool Pop(std::string_view identifier);
  static void PopTop(eUILayer layer);
  static void PopAllLayer(eUILayer layer);
  static bool IsPopupShown();
  static BaseUIMenu* GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
  static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
  static BaseUIMenu* IsSpecificUIShown(std::string_view identifier);
  static BaseUIMenu* GetMenu(std::string_view identifier, bool autoCreated);
  // Loads an idle instance now unless one is idle, so that the first Push of
  // the identifier builds nothing (the screens a level opens by itself).
  // Throws as Push does.
  static void Preload(std::string_view identifier);
  static void AddUIToCache(BaseUIMenu* menu);
  static engine::Canvas* UICanvas();

  static const std::string& DefaultDataPath();
  // The interface root and the popup animator, for the tutorial overlay,
  // tools and tests.
  static engine::GameObject* UIRoot();
  static engine::Animator* PopupAnimator();
  // Shown screens of a layer, oldest first; idle instances of an identifier.
  static const std::vector<BaseUIMenu*>& OpenedMenus(eUILayer layer);
  static std::size_t CachedCount(std::string_view identifier);

  engine::Color BgPopupColor = engine::Color::black();
  float mLastBackeyTime = -1.0f;  // unscaled time before which the back key is ignored

 protected:
  void Awake() override;
  void Update() override;

 private:
  static CanvasManager& Self();
  static std::size_t LayerIndex(eUILayer layer);
  std::vector<BaseUIMenu*>& Opened(eUILayer layer) { return OpenedUIStack[LayerIndex(layer)]; }
  std::vector<BaseUIMenu*>& CacheOf(std::string_view identifier);
  void TryCacheUI(std::string_view identifier);

  engine::Canvas* uiCanvas_ = nullptr;
  engine::GameObject* uiRoot_ = nullptr;
  engine::Animator* popupAnimator_ = nullptr;
  std::string DefaultDataPath_ = GlobalInfo::UIDefaultPath;  // the game's screen folder until Init names one
  std::map<std::string, std::vector<BaseUIMenu*>, std::less<>> UICached;  // each a stack, top at the back
  std::array<std::vector<BaseUIMenu*>, kUILayerCount> OpenedUIStack;
};

}  // namespace mProject
