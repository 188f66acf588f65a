// Fuzzes a recording file as --replay reads one (InputRecording::Parse). A
// recording it takes must write back to lines that parse to the same
// recording, and is replayed on a fresh game (its store, level file and
// inputs as recorded) up to a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/player_prefs.h"
#include "fuzz_support.h"
#include "tools/game_steps.h"
#include "tools/input_recording.h"
#include "tools/input_replayer.h"

namespace {

std::string Lines(const InputRecording& r) {
  std::string text = r.HeaderLine() + "\n";
  for (const InputRecording::Entry& e : r.entries) text += InputRecording::EntryLine(e) + "\n";
  return text;
}

// Past this many frames a replay is a long wait, not a new path.
constexpr std::int64_t kMaxReplayFrames = 600;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto recording = InputRecording::Parse(text, "fuzz.jsonl", problem);
  if (!recording) {
    if (problem.empty() || problem.find('\n') != std::string::npos) std::abort();  // one line naming the file
    return 0;
  }
  const std::string written = Lines(*recording);
  const auto again = InputRecording::Parse(written, "again.jsonl", problem);
  if (!again || Lines(*again) != written) std::abort();
  for (const InputRecording::Entry& e : recording->entries)
    if (e.frame > kMaxReplayFrames || e.seconds > 1'000'000) return 0;
  auto level = InputReplayer::RecordedLevel(*recording, "fuzz.jsonl", problem);
  if (!level) return 0;
  fuzz::UseEmptyDataFolder();
  if (!InputReplayer::UseRecordedData(*recording, "fuzz.jsonl", problem)) return 0;
  {
    SimStepHost host;
    InputReplayer replayer(*recording, host);
    GameSteps game(host, recording->seed, recording->wallClock, std::move(*level), recording->level, &replayer);
    replayer.Follow(game);
    replayer.RunToEnd();
    game.Dump();
  }
  engine::PlayerPrefs::Reset();
  return 0;
}
