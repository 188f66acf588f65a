// The dimming backdrop behind popups, on the Popup layer container beside its
// animator and image. It plays the animator's two states on the image: "Show"
// fades the image's alpha from 0 to 1 over the state's length, "Hide" from 1
// to 0 (the texture's own colour sets how dark "1" is). From the start of
// "Show" to the start of "Hide" it takes presses, so the screens behind the
// popups get none; fully hidden, it is not drawn at all.
//
// Enabling (the animator then restarts) settles it at once: fully shown when
// a popup in the container is active, else fully hidden.
#pragma once

#include "engine/component.h"

namespace mProject {

class PopupBackdrop : public engine::Component {
 public:
  static constexpr const char* kController = "UI/PopupBackdrop";
  static constexpr float kFadeSeconds = 0.2f;

  // Registers the animator controller the backdrop plays, if missing.
  static void RegisterController();

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply() const;
};

}  // namespace mProject
