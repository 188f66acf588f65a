/*
 * Sets up a recorded game's data and feeds its entries back at the frames they arrived in.
 * UseRecordedData comes first, because the game reads the store as it starts; Opened then sizes
 * the screen of each game. BeforeFrame walks the entries with next_, comparing each with the
 * current scene's frame count, and RunToEnd alternates it with single steps until ended_ is set.
 */
#include "input_replayer.h"

#include <memory>

#include "common/player_store.h"
#include "engine/data_folder.h"
#include "engine/memory_preference_store.h"
#include "engine/player_prefs.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "game_scene/game_scene.h"
#include "progress/core_data.h"
#include "sim_session.h"

bool InputReplayer::UseRecordedData(const InputRecording& recording, const std::string& where,
                                    std::string& problem) {
  // The in-memory store goes in first in either case. For a persistent recording the legacy file
  // is written before PlayerStore::Install runs, so the file is already there when the store is
  // set up.
  engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
  if (recording.persistent) {
    // This text stands when the folder is missing or the write fails; only Install can replace it.
    std::string why = "no data folder for the replay";
    if (engine::DataFolder::Path().empty() ||
        (recording.legacyFile && !engine::DataFolder::WriteFileAtomic(CoreData::kFileName, *recording.legacyFile)) ||
        !PlayerStore::Install(&why)) {
      problem = where + ": cannot set up the recorded data: " + why;
      return false;
    }
  }
  for (const InputRecording::StoredValue& v : recording.store) {
    const bool stored =
        v.integer ? engine::PlayerPrefs::SetInt(v.key, *v.integer) : engine::PlayerPrefs::SetString(v.key, v.text);
    if (!stored) {
      problem = where + ": cannot set up the recorded data: the store refused \"" + v.key + "\"";
      return false;
    }
  }
  return true;
}

// The outer optional is empty on failure, the inner one when the recording has no level file, so
// callers must test both.
std::optional<std::optional<LevelInfo>> InputReplayer::RecordedLevel(const InputRecording& recording,
                                                                     const std::string& where,
                                                                     std::string& problem) {
  if (!recording.levelText) return std::optional<LevelInfo>();
  auto level = SimSession::ReadLevelText(*recording.levelText, where + ": the recorded level file", problem);
  if (!level) return std::nullopt;
  return std::optional<LevelInfo>(std::move(level));
}

InputReplayer::InputReplayer(const InputRecording& recording, StepHost& host) : recording_(recording), host_(host) {}

void InputReplayer::Opened(engine::Scene& scene) {
  scene.Service<engine::Screen>().SetResolution(recording_.screenWidth, recording_.screenHeight);
}

void InputReplayer::BeforeFrame() {
  using Kind = InputRecording::Entry::Kind;
  while (!ended_ && game_ != nullptr && next_ < recording_.entries.size()) {
    const InputRecording::Entry& e = recording_.entries[next_];
    // An entry for frame 12 is handed over once frameCount is 12 or more. The scene is asked for
    // again each time round, since after a reopen the count belongs to the new game.
    if (e.frame > host_.scene().time().frameCount) return;
    ++next_;
    std::string ignored;
    const auto ignore = [](const nlohmann::ordered_json&) {};
    switch (e.kind) {
      case Kind::Input: host_.scene().Service<engine::PointerInput>().Queue(e.input); break;
      case Kind::Pause: PauseGame(true); break;
      case Kind::Resume:
        // The calendar moves on before the game wakes, so the time away has already passed when it
        // resumes.
        game_->wallClock().Advance(e.seconds);
        PauseGame(false);
        break;
      case Kind::Close: game_->Run({GameStep::Kind::Close, 0.0, "", 0, 0, "close"}, ignore, ignored); break;
      case Kind::Reopen:
        game_->Run({GameStep::Kind::Reopen, static_cast<double>(e.seconds), "", 0, 0, "reopen"}, ignore, ignored);
        break;
      case Kind::End: ended_ = true; break;
    }
  }
  if (next_ >= recording_.entries.size()) ended_ = true;
}

void InputReplayer::RunToEnd() {
  // The end is checked before stepping, so no frame runs after the end entry.
  for (;;) {
    BeforeFrame();
    if (ended_) return;
    host_.scene().Step();
  }
}
