// One pre-level booster toggle of the start and lose screens. The selection
// is the board's (itemGrid::UseStartBoosters at the button's position: 0
// rocket, 1 bomb, 2 disc), so it outlives the screens; the board spends the
// stock when the level starts. A button without stock shows "+" and opens the
// booster-buy popup instead of selecting: the popup's close brings the start
// screen back, a purchase refreshes the owner's numbers, and the owner closes.
#pragma once

#include <array>
#include <string>

#include "board/board_enums.h"
#include "engine/event.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class StartBoosterOwner;

class StartBoosterButton;
// The three buttons of a screen, in the order of the selection flags.
using StartBoosterButtons = std::array<StartBoosterButton*, 3>;

class StartBoosterButton : public mProject::BaseUIComp {
 public:
  static constexpr const char* kBuyText = "+";

  // Builds a button under parent at position (reference canvas units).
  static StartBoosterButton& Build(engine::GameObject& parent, const std::string& name, float x, float y);
  // A row of the three buttons, named prefix, prefix1, prefix2.
  static StartBoosterButtons BuildRow(engine::GameObject& parent, const std::string& prefix, float y);
  // Each button gets its booster (rocket, bomb, disc), icon and owner.
  static void InitRow(const StartBoosterButtons& row, StartBoosterOwner* owner);
  // Each button's UpdateUI, then the numbers from the stock.
  static void UpdateRow(const StartBoosterButtons& row);
  static void ShowNumbers(const StartBoosterButtons& row);

  void Init(const std::string& sprite, float angle, BOOSTER_TYPE type);
  void UpdateUI();
  void SetNumber(int amount);
  void UpdateCheckUI();
  void ResetOnInit() { UpdateCheckUI(); }
  void OnClick();
  bool canShowBooster() const;

  engine::Image* objItem = nullptr;
  engine::GameObject* objLock = nullptr;
  engine::GameObject* objCheck = nullptr;
  engine::GameObject* objNumber = nullptr;
  engine::Text* txtNumber = nullptr;
  engine::Button* button = nullptr;
  StartBoosterOwner* Owner = nullptr;
  bool canUse = false;
  BOOSTER_TYPE boosterType = BOOSTER_TYPE::NONE;
  int position = 0;  // among its sibling buttons: which selection flag it shows

 protected:
  void Awake() override;

 private:
  bool Selected() const;
  int Stock() const;

  engine::Subscription click_;
};
