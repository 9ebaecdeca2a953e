// Replacing a file through a temporary file in the same folder and a rename.
#include "morvane/io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace morvane {
namespace {

bool writeAll(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

[[noreturn]] void fail(int error, const std::filesystem::path& path, const char* step) {
  throw std::system_error(error, std::generic_category(),
                          std::string("Cannot save ") + path.string() + " (" + step + ")");
}

// Removes the temporary file unless the rename consumed it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  int& fd() { return fd_; }
  const std::string& path() const { return path_; }
  void markRenamed() { renamed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 6;  // mkostemp's "XXXXXX"

// The longest file name the folder takes.
std::size_t longestName(const std::filesystem::path& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

std::string hexHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, stable across runs and builds
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

// What the hidden temporary names of a file start with: ".<name>", or, when
// that would make a name longer than the folder takes, the start of the name
// and a hash of all of it, so that each file keeps a pattern of its own.
std::string temporaryStem(const std::string& name, std::size_t longest) {
  const std::size_t added = 1 + kTemporaryMark.size() + kRandomLength;
  if (name.size() + added <= longest) return "." + name;
  const std::string hash = "~" + hexHash(name);
  std::size_t keep = longest > added + hash.size() ? longest - added - hash.size() : 0;
  // Cut between characters, not inside one encoded in UTF-8.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return "." + name.substr(0, keep) + hash;
}

bool isTemporaryOf(std::string_view entry, std::string_view stem) {
  if (entry.size() != stem.size() + kTemporaryMark.size() + kRandomLength) return false;
  if (!entry.starts_with(stem) || entry.substr(stem.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
  for (const char c : entry.substr(stem.size() + kTemporaryMark.size())) {
    const bool isLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!isLetterOrDigit) return false;
  }
  return true;
}

// A save killed before its rename leaves its temporary file, a full copy of
// the return. Those of this file (its exact pattern, regular files of ours)
// go before the next one is made; failing to remove one changes nothing.
void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view stem) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, stem)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                           const WriteBytes& write) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string stem = temporaryStem(path.filename().string(), longestName(folder));
  removeStaleTemporaries(folder, stem);
  const std::string pattern = (folder / (stem + std::string(kTemporaryMark) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) fail(errno, path, "creating the temporary file");
  TemporaryFile temporary(name.data());
  temporary.fd() = fd;

  errno = 0;
  const bool written = write ? write(fd, bytes) : writeAll(fd, bytes);
  if (!written) fail(errno != 0 ? errno : EIO, path, "writing");
  if (::fsync(fd) != 0) fail(errno, path, "flushing");
  const int closing = ::close(fd);
  temporary.fd() = -1;
  if (closing != 0) fail(errno, path, "closing");
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) fail(errno, path, "renaming");
  temporary.markRenamed();

  // The new file is in place; flushing the folder makes the rename durable.
  // Some file systems cannot flush a folder, which changes nothing saved.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace morvane
