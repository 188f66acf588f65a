// Tells a player who left, while the game is closed, when a life is back,
// when the lives are full and when the advertisement spin is free again.
//
// Start: registers the channel and, in its preparation, cancels the three
// notifications whose ids are stored ("identifier1" full lives,
// "identifier2" one life, "identifier3" free spin), then isRequested.
// Paused (with saved data and isRequested), L lives, R whole seconds left on
// the lives countdown, I its interval, S those of the spin countdown:
//   L < 4   full lives at now + R + (4 - L) I + 5 s, one life at now + R + 5 s
//   L = 4   full lives at now + R + 5 s
//   L >= 5  none
//   and, when no advertisement spin is left, the free spin at now + S + 10 s.
// Resumed: the three stored ids are cancelled. Each scheduling stores the
// id the service returns.
#pragma once

#include <memory>

#include "common/manual_singleton.h"
#include "engine/routine.h"
#include "progress/notification_service.h"

class NotifyManager : public ManualSingleton<NotifyManager> {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kFullLiveTitle = "Your lives are full !";
  static constexpr const char* kOneLiveTitle = "You have 1 extra life !";
  static constexpr const char* kFreeSpinTitle = "You have 1 Free Spin on Prize Wheel.";
  static constexpr const char* kLiveText = "Come play Meadow Mayhem now !";
  static constexpr const char* kSpinText = "Come play Meadow Mayhem Now!";

  // The platform service; the recording one until the front end gives its own.
  void SetService(std::unique_ptr<NotificationService> service) { service_ = std::move(service); }
  NotificationService& service() { return *service_; }

  void OnApplicationPause(bool paused);

  static int identifier1();
  static void SetIdentifier1(int id);
  static int identifier2();
  static void SetIdentifier2(int id);
  static int identifier3();
  static void SetIdentifier3(int id);

  bool isRequested = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RegisterChannel();
  void CancelStored();
  engine::Routine Prepare();

  std::unique_ptr<NotificationService> service_;
};
