// The list holds one copy per line: the copy's path, a tab, and the return's
// file (empty for a return never saved). Paths hold no tab or line break.
#include "documents/recovery_copies.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "morvane/io/atomic_file.h"

namespace orvanta {

std::filesystem::path recoveryCopyPath(const std::optional<std::filesystem::path>& returnFile,
                                       const std::filesystem::path& folder, std::string_view documentId) {
  if (returnFile) return std::filesystem::path(returnFile->string() + ".autosave");
  return folder / ("Unsaved return " + std::string(documentId) + ".autosave");
}

RecoveryIndex::RecoveryIndex(std::filesystem::path listFile) : listFile_(std::move(listFile)) {}

std::vector<RecoveryCopy> RecoveryIndex::read() const {
  std::vector<RecoveryCopy> copies;
  std::ifstream in(listFile_);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    RecoveryCopy copy{.copy = line.substr(0, tab), .original = std::nullopt};
    if (tab + 1 < line.size()) copy.original = line.substr(tab + 1);
    copies.push_back(std::move(copy));
  }
  return copies;
}

void RecoveryIndex::write(const std::vector<RecoveryCopy>& copies) const {
  std::ostringstream out;
  for (const RecoveryCopy& copy : copies) {
    out << copy.copy.string() << '\t' << (copy.original ? copy.original->string() : std::string()) << '\n';
  }
  const std::string text = out.str();
  std::filesystem::create_directories(listFile_.parent_path());
  morvane::replaceFileAtomically(listFile_, std::as_bytes(std::span(text.data(), text.size())));
}

std::vector<RecoveryCopy> RecoveryIndex::copies() const {
  std::vector<RecoveryCopy> listed = read();
  std::erase_if(listed, [](const RecoveryCopy& copy) {
    std::error_code ignored;
    return !std::filesystem::is_regular_file(copy.copy, ignored);
  });
  return listed;
}

void RecoveryIndex::add(const RecoveryCopy& copy) {
  std::vector<RecoveryCopy> listed = read();
  std::erase_if(listed, [&](const RecoveryCopy& each) { return each.copy == copy.copy; });
  listed.push_back(copy);
  write(listed);
}

void RecoveryIndex::remove(const std::filesystem::path& copy) {
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
  std::vector<RecoveryCopy> listed = read();
  const auto listedBefore = listed.size();
  std::erase_if(listed, [&](const RecoveryCopy& each) { return each.copy == copy; });
  if (listed.size() != listedBefore) write(listed);
}

}  // namespace orvanta
