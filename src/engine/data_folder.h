// The player's persistent data folder and the file helpers that write into it.
//
// Path(): the folder set with SetPath (the runner's --data-dir), else
// $XDG_DATA_HOME/meadow-mayhem when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/meadow-mayhem. Empty when no home folder can be found; every
// helper then fails (the game runs on memory-only preferences).
//
// Names and paths: FilePath(name) joins a relative name to the folder and
// refuses a name that could leave it (empty, absolute, or with an empty, "."
// or ".." component, or a NUL). WriteFileAtomic and ReadFile take either an
// absolute path, used as given, or such a relative name inside the folder.
//
// Writes are atomic: the bytes go to a temporary file beside the target, which
// is synced, renamed over the target and the folder synced, so a crash leaves
// either the old file or the new one, never a mix. Folders are created as
// needed with mode 0700, each new one's parent synced. Every file created,
// renamed or removed here has its folder synced before the call returns, so
// the change survives a power cut. Failures are logged (paths and errno text,
// never file contents) and returned as values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  struct ReadResult {
    std::optional<std::string> bytes;  // set when the file was read
    bool missing = false;              // no such file: not an error on a first run
    std::string error;                 // why it failed; empty when read or missing
    explicit operator bool() const { return bytes.has_value(); }
  };

  static const std::string& Path();
  // An empty dir goes back to the default, read from the environment again;
  // a relative one is made absolute against the current folder now.
  static void SetPath(std::string_view dir);

  // Creates the folder (and its parents) if missing.
  static bool Create(std::string* error = nullptr);
  // Creates dir and any missing parents (mode 0700); existing folders keep
  // their mode.
  static bool CreateFolders(std::string_view dir, std::string* error = nullptr);

  static std::optional<std::string> FilePath(std::string_view name);
  // An absolute path as given, a relative name through FilePath.
  static std::optional<std::string> Resolve(std::string_view pathOrName);

  // mode applies to the new file whatever the umask (0600 for owner-only).
  static bool WriteFileAtomic(std::string_view pathOrName, std::string_view bytes, unsigned mode = 0600,
                              std::string* error = nullptr);
  static ReadResult ReadFile(std::string_view pathOrName);
  // A file that is not there already counts as removed.
  static bool RemoveFile(std::string_view pathOrName, std::string* error = nullptr);
  static bool Exists(std::string_view pathOrName);
  // Makes the entries of dir (files created, renamed or removed) durable; for
  // code that changes the folder by other means (the preference store).
  static bool SyncFolder(std::string_view dir, std::string* error = nullptr);
};

}  // namespace engine
