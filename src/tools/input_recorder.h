// Writes a recording (InputRecording) as the game is played: the header when
// made, then one line per input the scene's pointer input queues and per
// pause, resume, close and reopen, each flushed at once, so a game that
// stops without closing (a crash) still leaves everything up to then.
//
// As a StepObserver it follows GameSteps: it listens to each game's pointer
// input as it opens (engine::PointerInput::SetListener) and notes the close
// and reopen steps. The window adds its own pause and resume. End writes the
// end line; a recorder destroyed without it leaves a recording cut short.
// It must outlive the games it listens to (make it before their host).
// Each line is built as it comes: recording is a debugging mode, where the
// no-allocation rule of play gives way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/pointer_input.h"
#include "game_steps.h"
#include "input_recording.h"

class InputRecorder final : public StepObserver, public engine::InputListener {
 public:
  // Creates or truncates the file and writes the header; ok() false (with
  // the reason in error()) when the file cannot be written.
  InputRecorder(const std::string& path, const InputRecording& header);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool ok() const { return file_ != nullptr && error_.empty(); }
  const std::string& error() const { return error_; }

  // The player's data as it is, for the header: the preference store in use
  // (whether on disk, and every value) and the legacy progress file.
  static void SnapshotData(InputRecording& header);

  void Opened(engine::Scene& scene) override;
  void Closing(engine::Scene& scene) override;
  void Reopening(engine::Scene& scene, double seconds) override;
  void OnInput(const engine::InputEvent& event, std::int64_t frame) override;

  void Paused(engine::Scene& scene);
  void Resumed(engine::Scene& scene, std::int64_t awaySeconds);
  void End(engine::Scene& scene);

 private:
  void Write(const InputRecording::Entry& entry);
  void WriteLine(const std::string& line);

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string error_;
  engine::PointerInput* listening_ = nullptr;
  bool ended_ = false;
};
