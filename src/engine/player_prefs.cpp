/*
 * Keeps one process-wide choice of preference store, created on first use. The current pointer
 * selects the store; owned only holds the lifetime of one passed by unique_ptr.
 */
#include "engine/player_prefs.h"

#include "engine/memory_preference_store.h"

namespace engine {
namespace {

struct Installed {
  MemoryPreferenceStore memory;
  std::unique_ptr<PreferenceStore> owned;
  PreferenceStore* current = nullptr;
};

Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

void PlayerPrefs::Use(PreferenceStore& store) {
  auto& state = State();
  state.current = &store;
  // Borrowing the store already owned must not destroy it, so ownership is dropped only for a
  // different one.
  if (state.owned.get() != &store) state.owned.reset();
}

void PlayerPrefs::Use(std::unique_ptr<PreferenceStore> store) {
  auto& state = State();
  state.owned = std::move(store);
  state.current = state.owned.get();
}

void PlayerPrefs::Reset() {
  auto& state = State();
  state.current = nullptr;
  state.owned.reset();
  state.memory.DeleteAll();
}

PreferenceStore& PlayerPrefs::Store() {
  auto& state = State();
  return state.current != nullptr ? *state.current : state.memory;
}

}  // namespace engine
