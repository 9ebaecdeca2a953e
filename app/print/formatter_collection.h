// The set of all print formats, predefined and user-defined, with the
// operations that read, write and edit them. Changes stay in memory until
// saveFormatCollection writes the whole set.
#pragma once

#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "print/print_format.h"
#include "print/print_format_files.h"

namespace orvanta {

class FormatterCollection {
 public:
  using FormatList = std::vector<std::unique_ptr<PrintFormat>>;

  /// Loads the archive and brings every format in line with `printableForms`.
  FormatterCollection(PrintFormatFiles files, std::set<QString> printableForms);

  /// Reads the archive afresh: the user's copy when it exists, else the
  /// default copy. A damaged user copy is reported and the default copy read
  /// instead; when nothing can be read the collection is empty.
  void loadFormatCollection();
  /// Writes user-defined then predefined formats to the user's archive; a
  /// failure is reported and answers false, the old archive staying whole.
  bool saveFormatCollection();
  /// The path read (`forReading`) or written: the user's copy when it exists,
  /// else the default copy for reading; writing always goes to the user's.
  QString formatFilePath(bool forReading) const;
  /// The formats of the archive, in archive order with items sorted, for
  /// printing: not brought in line with the printable forms. A damaged
  /// archive falls back as loadFormatCollection does.
  static std::vector<PrintFormat> formatCollection(const PrintFormatFiles& files);

  const FormatList& userDefined() const { return userDefined_; }
  const FormatList& preDefined() const { return preDefined_; }
  PrintFormat* currentFormat() const { return currentFormat_; }
  PrintFormat* defaultFormat() const { return defaultFormat_; }

  /// The format of exactly that name, user-defined ones first; nullptr when none.
  PrintFormat* isAlreadPresent(const QString& name) const;
  /// A copy of the default format ("CRA") under a new, unused name.
  bool addNewFormat(const QString& name, bool isUserDefined);
  /// A user-defined copy named "Copy of " + source (the default format when
  /// no format has the source's name).
  bool copyFormat(const QString& sourceName);
  /// Renames a user-defined format to a name no format has.
  bool renameFormat(const QString& oldName, const QString& newName);
  bool deleteFormat(const QString& name);
  void selectUnselectAll(const QString& name, bool select);
  /// The key of a jurisdiction's image: the jurisdiction when one is shipped
  /// for it, else "Federal".
  static QString imageKeyForProvince(const std::optional<QString>& province);

 private:
  void resetCurrentFormat();

  PrintFormatFiles files_;
  std::set<QString> printableForms_;
  FormatList userDefined_;
  FormatList preDefined_;
  PrintFormat* currentFormat_ = nullptr;
  PrintFormat* defaultFormat_ = nullptr;
};

}  // namespace orvanta
