// Process-wide facts the game asks about: whether the window has the focus
// (the active scene's PointerInput; true without a scene) and the frame rate
// the front end should aim for (-1: the display's own), and the platform's
// handler of outside addresses (web pages, mail links).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Application {
 public:
  static bool isFocused();
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Hands an address ("https:...", "mailto:...") to the platform's browser or
  // mail handler. Without a handler (headless runs) it is only kept and
  // logged. False when the handler could not take it. The last address asked
  // for stays readable, for tests and the runner.
  static bool OpenURL(std::string_view url);
  static void SetUrlHandler(std::function<bool(std::string_view)> handler) { urlHandler_ = std::move(handler); }
  static const std::string& lastOpenedURL() { return lastOpenedURL_; }

 private:
  static inline int targetFrameRate_ = -1;
  static inline std::function<bool(std::string_view)> urlHandler_;
  static inline std::string lastOpenedURL_;
};

}  // namespace engine
