// Replacing a file through a temporary file in the same folder and a rename.
#include "morvane/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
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

}  // namespace

void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                           const WriteBytes& write) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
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
