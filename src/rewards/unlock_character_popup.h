// The new-character popup ("Popup/UnlockCharacterPopup"), shown every 20
// levels. Init([n]) shows picture Icons[n] at its native size and the
// Content of row n of the PopupContent table ("Data/PopupContent"); a
// number without a picture or a row shows what there is and logs the rest.
// Close and the back key close it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UnlockCharacterPopup : public mProject::BaseUIMenu {
 public:
  static constexpr int kCharacters = 16;  // the starting friend and one per 20 of 300 levels

  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { ButtonCloseClick(); }
  void ButtonCloseClick();
  // Design time: the pictures of the loading screen and a text per picture.
  void Copy();
  // "pip" -> "Pip"; an empty text stays empty.
  static std::string UppercaseFirst(std::string_view s);

  engine::Image* Icon = nullptr;
  engine::Text* TextContent = nullptr;
  std::vector<std::string> Icons;
  std::vector<std::string> Descriptions;
  engine::Button* ButtonClose = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Subscription close_;
};
