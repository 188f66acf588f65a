// Resource-path constants of the interface: the screen folder and every
// screen identifier (a path relative to that folder), as callers pass them to
// CanvasManager. Tutorial names the tutorial overlay, which is no stack
// screen: the tutorial manager loads it itself.
#pragma once

struct GlobalInfo {
  static constexpr const char* UIDefaultPath = "Prefabs/UI/";
  static constexpr const char* Tutorial = "TutorialManager";

  static constexpr const char* UIStartLoading = "StartLoading";
  static constexpr const char* UIMenuMain = "MainMenu";
  static constexpr const char* UIGamePlayMenu = "InGameMenu";
  static constexpr const char* UIInGameLoading = "InGameLoading";
  static constexpr const char* UIStartPopup = "Popup/StartPopup";
  static constexpr const char* UISellBoosterPopup = "Popup/SellBoosterPopup";
  static constexpr const char* UIStartAnimFinshPopup = "Popup/StartAnimFinshPopup";
  static constexpr const char* UIInGameSettingPopup = "Popup/InGameSettingPopup";
  static constexpr const char* UIOutOfMovePopup = "Popup/OutOfMovePopup";
  static constexpr const char* UIWinPopup = "Popup/WinPopup";
  static constexpr const char* UILosePopup = "Popup/LosePopup";
  static constexpr const char* UIAreYouSurePopup = "Popup/AreYouSurePopup";
  static constexpr const char* UILivePopup = "Popup/LivePopup";
  static constexpr const char* UISubLifePopup = "Popup/SubLifePopup";
  static constexpr const char* UISettingPopup = "Popup/SettingPopup";
  static constexpr const char* UIPomPopup = "Popup/PomPopup";
  static constexpr const char* UINeedUnlockPopup = "Popup/NeedUnlockPopup";
  static constexpr const char* UICompletePopup = "Popup/CompletePopup";
  static constexpr const char* UISpinPopup = "Popup/SpinPopup";
  static constexpr const char* UIRewardEffectPopup = "Popup/RewardEffectPopup";
  static constexpr const char* UIUnlockCharacterPopup = "Popup/UnlockCharacterPopup";
  static constexpr const char* UIRankingPopup = "Popup/RankingPopup";
};
