// One screen of the stack (a full screen or a popup). Screens derive from it,
// are built by a template registered under "Prefabs/UI/" + identifier, and
// are shown, closed and reused only through CanvasManager.
//
// An instance is built once and reused: enable-time code and Init run again
// at every push and must reset what the previous showing left behind.
#pragma once

#include <string>

#include "menus/base_ui_comp.h"
#include "menus/e_ui_layer.h"
#include "menus/ui_param.h"

namespace mProject {

class BaseUIMenu : public BaseUIComp {
 public:
  eUILayer UILayer() const { return _UILayer; }

  // At every push, after the screen was activated. Does nothing here.
  virtual void Init(const UIParams& initParams);
  // Closes this screen (CanvasManager::PopSelf(this, false)).
  virtual void Pop();
  // The back key's action while this is the front screen. Does nothing here.
  virtual void HandleSafeChoice();

  // The identifier the manager loaded this instance under.
  std::string UIIdentifier;
  // The layout's layer: the screen's template sets it, no code changes it.
  eUILayer _UILayer = eUILayer::Menu;
};

}  // namespace mProject
