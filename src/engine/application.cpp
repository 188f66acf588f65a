/*
 * Answers focus from the active scene and hands addresses to an installable handler.
 */
#include "engine/application.h"

#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"

namespace engine {

bool Application::isFocused() {
  Scene* scene = Scene::Active();
  return scene == nullptr || scene->Service<PointerInput>().isFocused();
}

bool Application::OpenURL(std::string_view url) {
  // Stored before the handler is tried, so a refused address stays readable too.
  lastOpenedURL_.assign(url);
  if (!urlHandler_) {
    Log::Info("open address: ", url);
    return true;
  }
  if (urlHandler_(url)) return true;
  Log::Warning("the platform could not open ", url);
  return false;
}

}  // namespace engine
