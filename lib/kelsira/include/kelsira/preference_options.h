// The settings that the preferences window edits, beside those of Kelsira:
// colours, switches, print header and footer, folders, auto-save, the
// Alberta filing contact and the electronic filer's password.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

namespace kelsira {

class SecretStore;

/// Each setting is read and written through operations named after it, in
/// the same store as Kelsira's, and kept on disk by Kelsira::saveOptions.
/// A setting never stored reads as its default.
class PreferenceOptions {
 public:
  /// Reads the store again (what another process wrote becomes visible).
  static void initialize();

  static QColor mainBackColor();
  static void setMainBackColor(const QColor& color);
  static QColor spouseBackColor();
  static void setSpouseBackColor(const QColor& color);
  /// The background of cells the user types into.
  static QColor dataEntryCellBackColor();
  static void setDataEntryCellBackColor(const QColor& color);
  static QColor calculatedCellBackColor();
  static void setCalculatedCellBackColor(const QColor& color);
  static QColor legtimateOverridenBackColor();
  static void setLegtimateOverridenBackColor(const QColor& color);
  static QColor illegtimateOverridenBackColor();
  static void setIllegtimateOverridenBackColor(const QColor& color);

  /// "English" or "French".
  static QString languageOfCorrespondance();
  static void setLanguageOfCorrespondance(const QString& language);

  static bool zsupress();
  static void setZsupress(bool suppress);
  static bool allowOverriding();
  static void setAllowOverriding(bool allow);
  static bool useDefaultLegacyFileName();
  static void setUseDefaultLegacyFileName(bool useDefault);
  /// Whether printing shows the print dialog first.
  static bool showPrintDia();
  static void setShowPrintDia(bool show);
  static bool encryptXml();
  static void setEncryptXml(bool encrypt);
  static bool bDisclaimer();
  static void setBDisclaimer(bool include);
  static QString disclaimerText();
  static void setDisclaimerText(const QString& text);

  static bool printHeaderOption();
  static void setPrintHeaderOption(bool print);
  static QString printHeaderUserHeader();
  static void setPrintHeaderUserHeader(const QString& headerType);
  /// The header font; none until one is stored.
  static std::optional<QFont> printFontForHeader();
  static void setPrintFontForHeader(const QFont& font);
  static bool printFooterOption();
  static void setPrintFooterOption(bool print);
  /// The footer font; none until one is stored.
  static std::optional<QFont> printFontFotFooter();
  static void setPrintFontFotFooter(const QFont& font);

  static QString printerNameChosen();
  static void setPrinterNameChosen(const QString& printer);
  static bool printWaterMark();
  static void setPrintWaterMark(bool print);
  static bool donotShowPDFValidityPage();
  static void setDonotShowPDFValidityPage(bool hide);
  static bool printBarCode();
  static void setPrintBarCode(bool print);

  /// The folder of filing files; no trailing separator. A folder that is
  /// not an absolute path falls back to its default in the documents folder.
  static QString cifFileFolder();
  static void setCifFileFolder(const QString& folder);

  /// Minutes between automatic saves; 0 for none.
  static int autoSaveAfter();
  static void setAutoSaveAfter(int minutes);
  static bool pwdProtectionEnabled();
  static void setPwdProtectionEnabled(bool enabled);

  static QString alberta_FirstName();
  static void setAlberta_FirstName(const QString& name);
  static QString alberta_LastName();
  static void setAlberta_LastName(const QString& name);
  static QString alberta_Position();
  static void setAlberta_Position(const QString& position);
  /// The neutral value of the type of organization.
  static QString alberta_OrganizationType();
  static void setAlberta_OrganizationType(const QString& neutralValue);
  static QString preparerPhone();
  static void setPreparerPhone(const QString& phone);
  static QString preparerFax();
  static void setPreparerFax(const QString& fax);
  static QString preparerEmail();
  static void setPreparerEmail(const QString& email);

  /// The electronic filer's password; "" when none is kept. It is a secret:
  /// it lives in the secret store, never in the settings file.
  static QString preparerPassword();
  /// Keeps the password in the secret store; "" removes it. When the store
  /// has no protected storage, the password is held in memory until the
  /// program closes instead (see isPreparerPasswordProtected).
  static void setPreparerPassword(const QString& password);
  /// False while the password is held in memory only, because the secret
  /// store could not take it.
  static bool isPreparerPasswordProtected();
  /// Replaces the secret store, dropping a password held in memory only: a
  /// hook for tests. A null store puts back the desktop's protected storage.
  static void setSecretStore(std::shared_ptr<SecretStore> store);
};

}  // namespace kelsira
