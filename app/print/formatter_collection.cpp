// Loading, saving and editing the print formats. A damaged archive falls back
// to the default copy with a message, never to a half-read collection.
#include "print/formatter_collection.h"

#include <QFileInfo>

#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "print/print_choice.h"
#include "print/print_format_archive.h"

namespace orvanta {
namespace {

// Names of the two groups; a format stored under either is skipped.
bool isReservedName(const QString& name) { return name == "UserDefined" || name == "PreDefined"; }

void showPrintError(const QString& id) { TaxMessageBox::showError(TaxLocalization::textForId(id, "PrintFormats")); }

// The archive's formats: the user's copy, else (missing or damaged) the default copy.
std::vector<PrintFormat> readWithFallback(const PrintFormatFiles& files) {
  if (QFileInfo::exists(files.userArchive)) {
    if (std::optional<std::vector<PrintFormat>> formats = PrintFormatArchive::read(files.userArchive)) {
      return std::move(*formats);
    }
    showPrintError("msgDamagedPrintFormats");
  }
  if (std::optional<std::vector<PrintFormat>> formats = PrintFormatArchive::read(files.defaultArchive)) {
    return std::move(*formats);
  }
  showPrintError("msgNoPrintFormats");
  return {};
}

PrintFormat* findIn(const FormatterCollection::FormatList& list, const QString& name) {
  for (const auto& format : list) {
    if (format->formatName() == name) return format.get();
  }
  return nullptr;
}

}  // namespace

FormatterCollection::FormatterCollection(PrintFormatFiles files, std::set<QString> printableForms)
    : files_(std::move(files)), printableForms_(std::move(printableForms)) {
  loadFormatCollection();
}

void FormatterCollection::loadFormatCollection() {
  userDefined_.clear();
  preDefined_.clear();
  defaultFormat_ = nullptr;
  for (PrintFormat& read : readWithFallback(files_)) {
    auto format = std::make_unique<PrintFormat>(std::move(read));
    format->sortItems();
    if (isReservedName(format->formatName())) continue;
    format->verifyItems(printableForms_);
    if (format->formatName() == "CRA") defaultFormat_ = format.get();
    (format->isUserDefined() ? userDefined_ : preDefined_).push_back(std::move(format));
  }
  resetCurrentFormat();
}

QString FormatterCollection::formatFilePath(bool forReading) const {
  if (QFileInfo::exists(files_.userArchive) || !forReading) return files_.userArchive;
  return files_.defaultArchive;
}

bool FormatterCollection::saveFormatCollection() {
  std::vector<const PrintFormat*> all;
  for (const auto& format : userDefined_) all.push_back(format.get());
  for (const auto& format : preDefined_) all.push_back(format.get());
  if (PrintFormatArchive::write(formatFilePath(false), all)) return true;
  showPrintError("msgPrintFormatsNotSaved");
  return false;
}

std::vector<PrintFormat> FormatterCollection::formatCollection(const PrintFormatFiles& files) {
  std::vector<PrintFormat> formats;
  for (PrintFormat& format : readWithFallback(files)) {
    if (isReservedName(format.formatName())) continue;
    format.sortItems();
    formats.push_back(std::move(format));
  }
  return formats;
}

PrintFormat* FormatterCollection::isAlreadPresent(const QString& name) const {
  if (PrintFormat* found = findIn(userDefined_, name)) return found;
  return findIn(preDefined_, name);
}

bool FormatterCollection::addNewFormat(const QString& name, bool isUserDefined) {
  if (isAlreadPresent(name) != nullptr || defaultFormat_ == nullptr) return false;
  auto format = std::make_unique<PrintFormat>(defaultFormat_->copyFormat(name));
  format->setIsUserDefined(isUserDefined);
  (isUserDefined ? userDefined_ : preDefined_).push_back(std::move(format));
  return true;
}

bool FormatterCollection::copyFormat(const QString& sourceName) {
  const QString newName = "Copy of " + sourceName;
  if (isAlreadPresent(newName) != nullptr) return false;
  const PrintFormat* source = isAlreadPresent(sourceName);
  if (source == nullptr) source = defaultFormat_;
  if (source == nullptr) return false;
  userDefined_.push_back(std::make_unique<PrintFormat>(source->copyFormat(newName)));
  return true;
}

bool FormatterCollection::renameFormat(const QString& oldName, const QString& newName) {
  if (isAlreadPresent(newName) != nullptr) return false;
  PrintFormat* format = isAlreadPresent(oldName);
  if (format == nullptr || !format->isUserDefined()) return false;
  format->setFormatName(newName);
  return true;
}

bool FormatterCollection::deleteFormat(const QString& name) {
  const PrintFormat* found = isAlreadPresent(name);
  if (found == nullptr) return false;
  FormatList& group = found->isUserDefined() ? userDefined_ : preDefined_;
  for (auto it = group.rbegin(); it != group.rend(); ++it) {
    if ((*it)->formatName() != name) continue;
    // The default format is only borrowed: forget it before it goes.
    if (it->get() == defaultFormat_) defaultFormat_ = nullptr;
    group.erase(std::next(it).base());
    break;
  }
  resetCurrentFormat();
  return true;
}

void FormatterCollection::selectUnselectAll(const QString& name, bool select) {
  if (PrintFormat* format = isAlreadPresent(name)) format->selectUnSelectAll(select);
}

QString FormatterCollection::imageKeyForProvince(const std::optional<QString>& province) {
  static const QStringList kImages = {"Alberta", "Saskatchewan", "British Columbia", "Manitoba",
                                      "New Brunswick", "Non-Resident", "Nova Scotia", "Nunavut",
                                      "Ontario", "Prince Edward Island", "Quebec",
                                      "Newfoundland and Labrador"};
  return province && kImages.contains(*province) ? *province : QString("Federal");
}

void FormatterCollection::resetCurrentFormat() {
  if (!preDefined_.empty()) {
    currentFormat_ = preDefined_.front().get();
  } else {
    currentFormat_ = userDefined_.empty() ? nullptr : userDefined_.front().get();
  }
}

}  // namespace orvanta
