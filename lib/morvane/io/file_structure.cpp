// The return-file library's file structure and loaded file.
#include "morvane/io/file_structure.h"

#include "morvane/io/return_snapshot.h"

namespace durneth {

using morvane::ReturnFileError;
using morvane::ReturnFileProblem;

LoadedFile::LoadedFile(std::filesystem::path path, morvane::ReturnFileContents contents)
    : path_(std::move(path)), contents_(std::move(contents)) {}

bool LoadedFile::startNextReturn() {
  if (next_ > contents_.returns.size()) return false;
  ++next_;
  return next_ <= contents_.returns.size();
}

const morvane::StoredReturn* LoadedFile::currentReturn() const {
  if (next_ == 0 || next_ > contents_.returns.size()) return nullptr;
  return &contents_.returns[next_ - 1];
}

std::string LoadedFile::headerValue(std::string_view key) const {
  const morvane::StoredReturn* current = currentReturn();
  if (current == nullptr) return {};
  auto it = current->header.find(key);
  return it == current->header.end() ? std::string() : it->second;
}

std::map<std::string, morvane::Value, std::less<>> LoadedFile::environmentValues() const {
  const morvane::StoredReturn* current = currentReturn();
  return current ? current->systemValues : std::map<std::string, morvane::Value, std::less<>>{};
}

std::vector<std::string> LoadedFile::formNames(bool shownOnly) const {
  std::vector<std::string> names;
  if (const morvane::StoredReturn* current = currentReturn()) {
    for (const morvane::StoredForm& form : current->forms) {
      if (!shownOnly || form.shown) names.push_back(form.id);
    }
  }
  return names;
}

void LoadedFile::loadForm(morvane::Calculator& calculator, morvane::Form& form, morvane::LoadReport& report) {
  const morvane::StoredReturn* current = currentReturn();
  if (current == nullptr) return;
  for (const morvane::StoredForm& stored : current->forms) {
    if (stored.id == form.id()) {
      morvane::restoreForm(calculator.document(), form, stored, report);
      return;
    }
  }
}

std::unique_ptr<LoadedFile> FileStructure::open(const std::filesystem::path& path, bool checkVersion) {
  try {
    return std::make_unique<LoadedFile>(path, morvane::readReturnFile(path, checkVersion));
  } catch (const ReturnFileError& error) {
    if (error.problem() == ReturnFileProblem::NotAReturnFile) return nullptr;
    throw;
  }
}

void FileStructure::save(const std::filesystem::path& path, std::string_view formsVersion,
                         std::vector<morvane::StoredReturn> returns) {
  morvane::writeReturnFile(path, {.formsVersion = std::string(formsVersion),
                                  .taxYear = morvane::kEngineTaxYear,
                                  .returns = std::move(returns)});
}

}  // namespace durneth
