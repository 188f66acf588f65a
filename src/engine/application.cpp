#include "engine/application.h"

#include "engine/pointer_input.h"
#include "engine/scene.h"

namespace engine {

bool Application::isFocused() {
  Scene* scene = Scene::Active();
  return scene == nullptr || scene->Service<PointerInput>().isFocused();
}

}  // namespace engine
