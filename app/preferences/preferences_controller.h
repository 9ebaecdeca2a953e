// The preferences window: reads every setting it shows when it opens and
// writes them all back when it closes; the filer's password is stored as
// soon as its second typing matches the first.
#pragma once

#include <QDoubleSpinBox>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace orvanta {

class ColorWell;
class PrefViewController;

class PreferencesController : public QWidget {
  Q_OBJECT

 public:
  explicit PreferencesController(PrefViewController& owner, QWidget* parent = nullptr);

  /// Fills every control from its setting.
  void loadPreferences();
  /// Writes every setting from its control and stores them.
  void savePreferences();
  /// Asks for a folder for the field of a folder button.
  void openPathDialog(QPushButton* button);
  /// The second typing of the filer's password: stored when it matches the
  /// first, otherwise refused and emptied.
  void setRe_prep_pwd(const QString& password);
  /// Reads every label text again (after a language change).
  void retranslate();

  // Bindings' constant answers.
  static bool isT2() { return true; }
  static bool isT2Pro() { return false; }
  static bool isProver() { return false; }

  // Controls, for the code that drives the window.
  QTabWidget* tabView() const { return tabView_; }
  ColorWell* colorWell(const QString& setting) const { return colorWells_.at(setting); }
  QCheckBox* checkBox(const QString& setting) const { return checkBoxes_.at(setting); }
  QLineEdit* textField(const QString& setting) const { return textFields_.at(setting); }
  QComboBox* comboBox(const QString& setting) const { return comboBoxes_.at(setting); }
  QPushButton* folderButton(const QString& setting) const { return folderButtons_.at(setting); }
  QDoubleSpinBox* headerSize() const { return headerSize_; }
  QDoubleSpinBox* footerSize() const { return footerSize_; }
  QLineEdit* passwordField() const { return prepPwd_; }
  QLineEdit* passwordAgainField() const { return rePrepPwd_; }
  /// Where the window is going after the last panel choice.
  QRect targetFrame() const { return targetFrame_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildGeneralPanel();
  QWidget* buildFilesPanel();
  QWidget* buildPrintPanel();
  QLabel* label(const char* property);
  QLabel* extraLabel(const char* id);
  QCheckBox* addCheckBox(const QString& setting, const char* property);
  /// A greyed, wrapped explanation under a setting.
  QLabel* unavailableNote(const char* id);
  QLineEdit* addTextField(const QString& setting);
  QComboBox* addComboBox(const QString& setting, const QStringList& items);
  QWidget* folderRow(const QString& setting);
  void panelChosen(int index);
  void loadFont(QComboBox* family, QDoubleSpinBox* size, const std::optional<QFont>& font);
  static std::optional<QFont> fontFrom(const QComboBox* family, const QDoubleSpinBox* size);

  PrefViewController& owner_;
  QTabWidget* tabView_;
  std::map<QString, ColorWell*> colorWells_;
  std::map<QString, QCheckBox*> checkBoxes_;
  std::map<QString, QLineEdit*> textFields_;
  std::map<QString, QComboBox*> comboBoxes_;
  std::map<QString, QPushButton*> folderButtons_;
  QDoubleSpinBox* headerSize_;
  QDoubleSpinBox* footerSize_;
  QLineEdit* prepPwd_;
  QLineEdit* rePrepPwd_;
  QRect targetFrame_;
  // Label-like widgets and the text each shows: a property of the text
  // source, or (for labels no property covers) a text id of the window's page.
  struct TextBinding {
    QWidget* widget;
    QString key;
    bool isProperty;
  };
  std::vector<TextBinding> texts_;
};

}  // namespace orvanta
