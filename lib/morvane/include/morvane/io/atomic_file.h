// Replacing a file in one step: write a temporary file beside it, flush it,
// and rename it over the old one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>

namespace morvane {

/// Writes all of `bytes` to the open file `fd`; false (with errno set) when
/// the write failed.
using WriteBytes = std::function<bool(int fd, std::span<const std::byte> bytes)>;

/// Replaces the file at `path` with `bytes`. The bytes go to a new temporary
/// file in the same folder (created exclusively, mode 0600, named
/// ".<name>.tmp-XXXXXX", or from the start of the name and a hash of it when
/// that would be too long a name), which is flushed to disk and then renamed
/// over `path`; the folder is flushed last. The file therefore always ends
/// with mode 0600, whatever mode an earlier file had. Temporary files of this
/// same `path` left by a save that was killed are removed first; no other
/// file's are touched. On any failure before the rename the temporary file is
/// removed, `path` is left exactly as it was, and std::system_error is
/// thrown. An empty `write` writes with write(2). A symbolic link at `path`
/// is replaced by the file, never followed.
void replaceFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                           const WriteBytes& write = {});

}  // namespace morvane
