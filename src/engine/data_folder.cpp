/*
 * Locates the data folder and reads, writes and removes files through POSIX calls. The folder path
 * is one process-wide string, taken from the environment at first use and replaced by SetPath.
 * Reads, writes and removals first pass their argument through Resolve, which keeps absolute paths
 * and has FilePath check names inside the folder. A write fills and syncs a temp file, renames it
 * over the target, then syncs the folder, so readers find either the old content or the new,
 * whole.
 */
#include "engine/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kFolderName = "meadow-mayhem";

std::string DefaultPath() {
  // A relative value is ignored, as the folder would then depend on the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + "/" + std::string(kFolderName);
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    // The user database stands in when HOME is unset or empty. Its string belongs to the C
    // library, so it is copied into the result below.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr) home = entry->pw_dir;
  }
  // An empty path means no folder was found; Create and FilePath check for it.
  if (home == nullptr || home[0] == '\0') return {};
  return std::string(home) + "/.local/share/" + std::string(kFolderName);
}

// Stops at one character, so the root folder "/" survives.
std::string TrimTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string& Current() {
  static std::string path = DefaultPath();
  return path;
}

std::string ErrnoText(std::string_view what, std::string_view path, int err) {
  std::string text(what);
  text += ' ';
  text += path;
  text += ": ";
  text += std::strerror(err);
  return text;
}

// Logs before moving text into error, and returns false so that callers can return its result
// directly. error may be null.
bool Fail(std::string* error, std::string text) {
  Log::Error(text);
  if (error != nullptr) *error = std::move(text);
  return false;
}

// "a.txt" gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string ParentOf(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

// Closes on every path out, so failures cannot leak descriptors.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor twice.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closing reports late write errors (NFS, quotas), so the write path checks it.
  int Close() {
    const int result = close(fd_);
    // Reset even after a failed close, so the destructor cannot close a number that may already
    // belong to another file.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

}  // namespace

const std::string& DataFolder::Path() { return Current(); }

void DataFolder::SetPath(std::string_view dir) {
  if (dir.empty()) {
    Current() = DefaultPath();
    return;
  }
  std::error_code ec;
  // Made absolute now, so a later change of working directory does not move the folder. Passing ec
  // reports failure without throwing.
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(dir), ec);
  if (ec) absolute = std::filesystem::path(dir);
  // Normalising works on the text alone, without looking at links: "/a/./b/../c/" becomes "/a/c/",
  // then loses its last slash.
  Current() = TrimTrailingSlashes(absolute.lexically_normal().string());
}

bool DataFolder::Create(std::string* error) {
  if (Path().empty()) return Fail(error, "no data folder: no home folder found");
  return CreateFolders(Path(), error);
}

bool DataFolder::CreateFolders(std::string_view dir, std::string* error) {
  if (dir.empty()) return Fail(error, "cannot create a folder with an empty name");
  std::string prefix;
  prefix.reserve(dir.size());
  std::size_t start = 0;
  // Creates one level at a time: "/a/b" yields the prefixes "", "/a" and "/a/b", the first of
  // which is skipped.
  while (start <= dir.size()) {
    auto end = dir.find('/', start);
    if (end == std::string_view::npos) end = dir.size();
    prefix.assign(dir.substr(0, end));
    start = end + 1;
    if (prefix.empty() || prefix.back() == '/') continue;  // leading or doubled slash
    if (mkdir(prefix.c_str(), 0700) == 0) {
      // The new folder is only there after a power cut once its parent's entry is on disk.
      if (!SyncFolder(ParentOf(prefix), error)) return false;
      continue;
    }
    // A plain file of this name also gives EEXIST; the next mkdir below it or the final stat then
    // fails.
    if (errno == EEXIST) continue;
    return Fail(error, ErrnoText("cannot create folder", prefix, errno));
  }
  struct stat info {};
  // stat follows links, so a link to a folder is accepted.
  if (stat(std::string(dir).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Fail(error, "not a folder: " + std::string(dir));
  }
  return true;
}

std::optional<std::string> DataFolder::FilePath(std::string_view name) {
  const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
    Log::Warning("refused data file name '", name, "': ", why);
    return std::nullopt;
  };
  if (name.empty()) return refuse("empty");
  if (name.front() == '/') return refuse("absolute");
  // C calls stop at the NUL and would use a shorter name than the one checked.
  if (name.find('\0') != std::string_view::npos) return refuse("contains NUL");
  std::size_t start = 0;
  while (start <= name.size()) {
    auto end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view step = name.substr(start, end - start);
    // Empty steps come from doubled or trailing slashes: "a//b" and "a/" are refused, "a/b"
    // passes.
    if (step.empty() || step == "." || step == "..") return refuse("leaves or blurs the folder");
    start = end + 1;
  }
  if (Path().empty()) return refuse("no data folder");
  std::string path = Path();
  // The root folder already ends in a slash.
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> DataFolder::Resolve(std::string_view pathOrName) {
  if (!pathOrName.empty() && pathOrName.front() == '/') {
    if (pathOrName.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(pathOrName);
  }
  return FilePath(pathOrName);
}

bool DataFolder::WriteFileAtomic(std::string_view pathOrName, std::string_view bytes, unsigned mode,
                                 std::string* error) {
  const auto path = Resolve(pathOrName);
  if (!path) return Fail(error, "cannot write '" + std::string(pathOrName) + "': bad file name");
  const std::string dir = ParentOf(*path);
  if (!CreateFolders(dir, error)) return false;

  // A hidden temp name in the same folder, so rename() stays on one file system.
  const auto slash = path->rfind('/');
  std::string temp = dir + "/." + path->substr(slash + 1) + ".tmp-XXXXXX";
  std::vector<char> templ(temp.begin(), temp.end());
  templ.push_back('\0');
  // mkostemp creates the file under an unused name and writes that name back into templ, which
  // must therefore be writable and end in NUL.
  FileDescriptor fd(mkostemp(templ.data(), O_CLOEXEC));
  if (fd.get() < 0) return Fail(error, ErrnoText("cannot create temp file in", dir, errno));
  temp.assign(templ.data());

  const auto failAndRemove = [&](std::string text) {
    unlink(temp.c_str());
    return Fail(error, std::move(text));
  };
  // The temp file starts out private to its owner; fchmod sets the exact mode, which the umask
  // does not reduce.
  if (fchmod(fd.get(), static_cast<mode_t>(mode)) != 0) {
    return failAndRemove(ErrnoText("cannot set mode of", temp, errno));
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so done moves on by what was accepted. An interrupted
    // call is repeated.
    const ssize_t n = write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failAndRemove(ErrnoText("cannot write", temp, errno));
    }
    done += static_cast<std::size_t>(n);
  }
  // The content must reach the disk before the rename, or a power cut could leave the final name
  // on an incomplete file.
  if (fsync(fd.get()) != 0) return failAndRemove(ErrnoText("cannot sync", temp, errno));
  if (fd.Close() != 0) return failAndRemove(ErrnoText("cannot close", temp, errno));
  // Once this succeeds the new content is in place, so a failed folder sync returns false although
  // the old file is gone.
  if (std::rename(temp.c_str(), path->c_str()) != 0) {
    return failAndRemove(ErrnoText("cannot replace", *path, errno));
  }
  // The rename is only durable once the folder entry is on disk.
  return SyncFolder(dir, error);
}

DataFolder::ReadResult DataFolder::ReadFile(std::string_view pathOrName) {
  ReadResult result;
  const auto path = Resolve(pathOrName);
  if (!path) {
    result.error = "cannot read '" + std::string(pathOrName) + "': bad file name";
    Log::Error(result.error);
    return result;
  }
  FileDescriptor fd(open(path->c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) {
      // A missing file is neither logged nor given an error text, so callers can tell it from a
      // failed read.
      result.missing = true;
    } else {
      result.error = ErrnoText("cannot open", *path, errno);
      Log::Error(result.error);
    }
    return result;
  }
  std::string bytes;
  struct stat info {};
  // The size is only a hint for the reservation; the loop reads to the end even if the file has
  // grown.
  if (fstat(fd.get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = ErrnoText("cannot read", *path, errno);
      Log::Error(result.error);
      return result;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  // Handed over only after a full read: a failure midway returns the error without partial bytes.
  result.bytes = std::move(bytes);
  return result;
}

bool DataFolder::RemoveFile(std::string_view pathOrName, std::string* error) {
  const auto path = Resolve(pathOrName);
  if (!path) return Fail(error, "cannot remove '" + std::string(pathOrName) + "': bad file name");
  if (unlink(path->c_str()) != 0) {
    // A file already gone counts as removed, and no folder sync is needed.
    if (errno == ENOENT) return true;
    return Fail(error, ErrnoText("cannot remove", *path, errno));
  }
  return SyncFolder(ParentOf(*path), error);
}

bool DataFolder::Exists(std::string_view pathOrName) {
  const auto path = Resolve(pathOrName);
  struct stat info {};
  // lstat does not follow links, so a dangling link exists. A bad name or a failed lookup reads as
  // false.
  return path && lstat(path->c_str(), &info) == 0;
}

bool DataFolder::SyncFolder(std::string_view dir, std::string* error) {
  const std::string path(dir);
  // Syncing a folder needs a descriptor of its own; O_DIRECTORY makes the open fail on anything
  // else.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return Fail(error, ErrnoText("cannot open folder", path, errno));
  if (fsync(fd.get()) != 0) return Fail(error, ErrnoText("cannot sync folder", path, errno));
  return true;
}

}  // namespace engine
