/*
 * Writes a recording line by line while the game runs. Pointer and key input arrives through
 * OnInput, the life of the game through the observer calls and Paused and Resumed; each becomes an
 * entry that Write passes to WriteLine, the one place that touches the file. The first write error
 * is kept and stops further writing, and after End nothing more is added.
 */
#include "input_recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/data_folder.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "progress/core_data.h"

namespace {
using Kind = InputRecording::Entry::Kind;

// Stamps an entry with the scene's current frame count, for events that do not bring a frame of
// their own as OnInput does.
InputRecording::Entry At(engine::Scene& scene, Kind kind) {
  InputRecording::Entry e;
  e.kind = kind;
  e.frame = scene.time().frameCount;
  return e;
}
}  // namespace

InputRecorder::InputRecorder(const std::string& path, const InputRecording& header) : path_(path) {
  // Binary mode keeps each line end a single '\n' on every platform.
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    error_ = path + ": cannot write the recording: " + std::strerror(errno);
    return;
  }
  WriteLine(header.HeaderLine());
}

InputRecorder::~InputRecorder() {
  if (file_ != nullptr) std::fclose(file_);
}

// Replaces the store, persistent and legacyFile members of the header and leaves the others alone.
void InputRecorder::SnapshotData(InputRecording& header) {
  std::vector<InputRecording::StoredValue>& values = header.store;
  values.clear();
  const engine::PreferenceStore& store = engine::PlayerPrefs::Store();
  header.persistent = store.IsPersistent();
  header.legacyFile.reset();
  // The old progress file is looked for only with an on-disk store and a data folder. One above
  // the size limit is left out, since the reader would refuse a header that holds it.
  if (header.persistent && !engine::DataFolder::Path().empty())
    if (auto file = engine::DataFolder::ReadFile(CoreData::kFileName);
        file && file.bytes->size() <= InputRecording::kMaxLegacyFileBytes)
      header.legacyFile = std::move(file.bytes);
  for (const std::string& key : store.Keys()) {
    const auto value = store.GetAny(key);
    if (!value) continue;
    InputRecording::StoredValue v;
    v.key = key;
    if (value->kind == "integer") {
      v.integer = store.GetInt(key);
    } else if (value->kind == "text") {
      v.text = value->bytes;
    } else {
      continue;  // no kind the game writes; a replay's store holds text and integers only
    }
    values.push_back(std::move(v));
  }
}

void InputRecorder::Opened(engine::Scene& scene) {
  listening_ = &scene.Service<engine::PointerInput>();
  listening_->SetListener(this);
}

void InputRecorder::Closing(engine::Scene& scene) { Write(At(scene, Kind::Close)); }

void InputRecorder::Reopening(engine::Scene& scene, double seconds) {
  InputRecording::Entry e = At(scene, Kind::Reopen);
  // The fraction is dropped just as GameSteps drops it when it advances the calendar, so both
  // agree on the time away.
  e.seconds = static_cast<std::int64_t>(seconds);
  Write(e);
  // The old game goes; the new one is heard from its Opened.
  if (listening_ != nullptr) listening_->SetListener(nullptr);
  // The scene that owns this input is destroyed right after the call, so the pointer must not be
  // kept.
  listening_ = nullptr;
}

void InputRecorder::OnInput(const engine::InputEvent& event, std::int64_t frame) {
  InputRecording::Entry e;
  e.kind = Kind::Input;
  e.frame = frame;
  e.input = event;
  Write(e);
}

void InputRecorder::Paused(engine::Scene& scene) { Write(At(scene, Kind::Pause)); }

void InputRecorder::Resumed(engine::Scene& scene, std::int64_t awaySeconds) {
  InputRecording::Entry e = At(scene, Kind::Resume);
  e.seconds = awaySeconds;
  Write(e);
}

void InputRecorder::End(engine::Scene& scene) {
  if (ended_) return;
  Write(At(scene, Kind::End));
  ended_ = true;
}

void InputRecorder::Write(const InputRecording::Entry& entry) {
  if (!ended_) WriteLine(InputRecording::EntryLine(entry));
}

void InputRecorder::WriteLine(const std::string& line) {
  // After a failure later lines are dropped, so error_ keeps the first cause and the file gets no
  // entries beyond the gap.
  if (file_ == nullptr || !error_.empty()) return;
  if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF || std::fflush(file_) != 0)
    error_ = path_ + ": cannot write the recording: " + std::strerror(errno);
}
