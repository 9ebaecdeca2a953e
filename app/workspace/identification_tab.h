// The identification tab of a return: the corporation's name, address,
// numbers, fiscal period, type and jurisdiction, edited straight into the
// return's system values, with a red-arrow marker beside each failing field.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "identification/identification_entries.h"
#include "identification/identification_error_messages.h"
#include "identification/identification_values.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace morvane {
class Document;
}

namespace orvanta {

class IDErrorView;
class T2IDController;

class IdentificationTab : public QWidget {
  Q_OBJECT

 public:
  explicit IdentificationTab(QWidget* parent = nullptr);

  /// Gives the return whose identification the tab edits; `recalculate`
  /// runs after each edit (full calculation and page functions).
  void setTaxDocument(morvane::Document* document, IdentificationValues::Recalculation recalculate);
  T2IDController* controller() const { return controller_; }

  void setDisplayText(const QString& text);
  /// Shows the jurisdiction the return holds, without reloading its forms.
  void setJurisdiction(const QString& jurisdiction);
  QString jurisdiction() const;
  QComboBox* jurisdictionChoice() const { return jurisdiction_; }

  /// Shows what the return holds now.
  void refresh();

 signals:
  /// The user chose a jurisdiction: the return's forms follow it.
  void jurisdictionChosen(const QString& jurisdiction);
  /// An entry was refused: nothing was stored, the field keeps the typed
  /// text and the focus, and `message` says why.
  void entryRefused(const QString& fieldName, const QString& message);
  /// The user chose the return's language (after the return took it).
  void languageChosen(bool english);

 protected:
  /// Leaving a field whose refused text was not corrected shows the stored
  /// value again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using EntryCheck = std::function<IdentificationRefusal(const QString&)>;
  /// Where a row's label text comes from: an id of a page's string table.
  struct LabelText {
    const char* id;
    const char* page = "ID";
  };
  QLineEdit* addLineEdit(const char* name, LabelText label, void (T2IDController::*setter)(const QString&),
                         IDErrorView* marker = nullptr, QLineEdit* field = nullptr, EntryCheck check = nullptr);
  void refuse(QLineEdit* field, IdentificationRefusal refusal);
  IdentificationRefusal checkDate(const QString& text) const;
  /// The field still shows the text it refused last.
  bool holdsRefusedText(const QLineEdit* field) const;
  QCheckBox* addCheckBox(const char* name, const char* textId, void (T2IDController::*setter)(bool));
  QComboBox* addCombo(const char* name, LabelText label, IDErrorView* marker = nullptr);
  void addLabelledRow(QWidget* row, LabelText label);
  IDErrorView* addMarker(const char* name, const identification_messages::IdMessage& message);
  void fillCombos();
  void refreshMarkers();
  void connectChoices();
  /// Shows every label, choice, date hint and marker message again in the
  /// interface language.
  void retranslate();
  static QString text(const char* id);

  std::vector<std::pair<QLabel*, LabelText>> rowLabels_;
  std::vector<std::pair<QCheckBox*, const char*>> boxTexts_;
  std::vector<std::pair<IDErrorView*, const identification_messages::IdMessage*>> markerMessages_;

  T2IDController* controller_;
  QFormLayout* layout_;
  QLabel* name_;
  IDErrorView* errName_;
  IDErrorView* errAddressLine1_;
  IDErrorView* errCity_;
  IDErrorView* errPostalCode_;
  IDErrorView* errBusinessNo_;
  IDErrorView* errFiscalYear_;
  IDErrorView* errCorpType_;
  IDErrorView* errProvOfAddress_;
  IDErrorView* errProvOfRet_;
  IDErrorView* errAlbertaBusNo_;
  QLineEdit* corpName_;
  QLineEdit* addressLine1_;
  QLineEdit* addressLine2_;
  QLineEdit* city_;
  QComboBox* provinceAddress_;
  QComboBox* country_;
  QLineEdit* postalCode_;
  QLineEdit* zipCode_;
  QLineEdit* phone_;
  QLineEdit* fax_;
  QLineEdit* email_;
  QCheckBox* emailAuthorized_;
  QComboBox* companyType_;
  QComboBox* jurisdiction_;
  QLineEdit* federalBusNoMain_;
  QLineEdit* federalBusNoRC_;
  QLineEdit* albertaCAN_;
  QLineEdit* ontarioCTN_;
  QLineEdit* quebecNEQ_;
  QLineEdit* fromFiscal_;
  QLineEdit* fromTo_;
  QComboBox* language_;
  QCheckBox* corpNameChanged_;
  QCheckBox* corpAmended_;
  QCheckBox* taxPlanner_;
  /// The field that refused a text last, and that text.
  QLineEdit* refusedField_ = nullptr;
  QString refusedText_;
};

}  // namespace orvanta
