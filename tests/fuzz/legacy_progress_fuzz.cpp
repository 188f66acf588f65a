// Fuzzes the legacy progress file: the input is the whole "data.dat" in the
// player's data folder, read by CoreData as the game scene creates it. A
// file it takes is then used as the game would (coins added, a level result
// saved), and the file it writes back must read again to the same fields; a
// file it refuses must be kept aside byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/data_folder.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "fuzz_support.h"
#include "progress/core_data.h"
#include "progress/nrbf_string.h"

namespace {

CoreData& Create(engine::Scene& scene) {
  engine::GameObject& holder = scene.CreateObject("CoreData");
  holder.SetActive(false);
  auto& core = holder.AddComponent<CoreData>();
  core.playerCoin = -1;  // the scene's value: a first start gets the starting coins
  holder.SetActive(true);
  return core;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::UseEmptyDataFolder();
  if (!engine::DataFolder::WriteFileAtomic(CoreData::kFileName, bytes)) return 0;
  std::string fields;
  {
    engine::Scene scene;
    CoreData& core = Create(scene);
    if (const auto kept = engine::DataFolder::ReadFile(CoreData::kCorruptFileName)) {
      if (*kept.bytes != bytes) std::abort();
      return 0;
    }
    // Taken: play on it as a won level does, then read back what was written.
    core.AddCoin(25);
    core.SaveLevelStatistics(1, 1200, 2);
    core.SaveOpendedLevel(3);
    fields = core.ToText();
  }
  engine::Scene later;
  const CoreData& again = Create(later);
  if (engine::DataFolder::ReadFile(CoreData::kCorruptFileName) || again.ToText() != fields) std::abort();
  return 0;
}
