// The main menu ("MainMenu", Menu layer): the level map filling the screen,
// the top bar (lives with their refill button, coins, settings) and the
// bottom row (rankings, Play, the prize wheel, the promotion). Play opens the
// start screen of the current level (GameData::CurLevelIndex).
//
// Every push (Init) hands a pending first-win bonus (itemGrid::bonus) to the
// coin reward popup and clears it; without that popup in the build the coins
// are credited at once, so a bonus is never lost. The back key does nothing
// here. Rankings, the wheel and the character reward open their screens when
// the build has them and log the missing screen otherwise.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class StoryMenu;

class MainMenu : public mProject::BaseUIMenu {
 public:
  static inline MainMenu* Instance = nullptr;
  // The character reward to show next (unlocked level index / 20); -1 none.
  static inline int CharacterUnlockedIndex = -1;

  void Init(const mProject::UIParams& initParams) override;

  // Shows the life-lost mark beside the lives for one play of its animation.
  void ShowSubLife();
  // A pending character reward opens its popup, once.
  void ShowUnlockCharacter();

  void ButtonPlayClick();
  void ButtonSettingClick();
  void ButtonAddLiveClick();
  void ButtonPomClick();
  void ButtonRankClick();
  void ButtonSpinClick();

  engine::RectTransform* rectCoinBar = nullptr;
  engine::Button* _buttonAddLive = nullptr;
  engine::Text* _txtLive = nullptr;
  engine::GameObject* _topPanel = nullptr;
  engine::GameObject* _subLife = nullptr;
  engine::Button* ButtonPlay = nullptr;
  engine::Button* ButtonSetting = nullptr;
  engine::Button* ButtonPom = nullptr;
  engine::Button* ButtonRank = nullptr;
  engine::Button* ButtonSpin = nullptr;
  engine::Text* txtPlay = nullptr;  // "Level N" on the Play button
  StoryMenu* storyMenu = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowLife();
  engine::Routine HideSubLifeLater();

  engine::Subscription play_, setting_, addLive_, pom_, rank_, spin_, lifeChanged_;
  engine::RoutineHandle subLife_;
};
