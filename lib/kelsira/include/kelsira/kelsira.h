// The options store: the user's settings, read and written through class
// operations named after each setting and stored together by saveOptions.
#pragma once

#include <QString>
#include <QStringList>

namespace kelsira {

class PreferenceNotifier;

class Kelsira {
 public:
  /// The notifier of `kPreferenceChangeEvt`, posted by saveOptions and
  /// setLanguage.
  static PreferenceNotifier* notifier();

  /// "English" or "French"; English unless French was chosen.
  static QString language();
  static void setLanguage(const QString& language);
  static bool isEnglish();

  /// Writes the settings to their store and posts the preference change.
  static void saveOptions();

  /// The tax year of this build.
  static int yor();

  static bool isStepsMode();
  static void setIsStepsMode(bool stepsMode);

  /// Folders of this year's and last year's return files and of PDF files;
  /// no trailing separator. A folder that is not an absolute path falls
  /// back to its default under the user's documents folder.
  static QString t2ClientFileFolder();
  static void setT2ClientFileFolder(const QString& folder);
  static QString lastYrFileFolder();
  static void setLastYrFileFolder(const QString& folder);
  static QString pdfFileFolder();
  static void setPdfFileFolder(const QString& folder);

  /// Extensions (without the dot) of this year's and last year's return files.
  static QStringList fileExtension();
  static QStringList fileExtensionPreviousYear();

  /// The forms version of this build ("2025_1").
  static QString formsVersion();
};

}  // namespace kelsira
