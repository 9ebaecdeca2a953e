// The identification tab of a return: the corporation's name and the
// return's jurisdiction, whose choice loads the jurisdiction's forms.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace orvanta {

class IdentificationTab : public QWidget {
  Q_OBJECT

 public:
  explicit IdentificationTab(QWidget* parent = nullptr);

  void setDisplayText(const QString& text);
  void setJurisdiction(const QString& jurisdiction);
  QString jurisdiction() const;
  QComboBox* jurisdictionChoice() const { return jurisdiction_; }

 signals:
  /// The user chose a jurisdiction.
  void jurisdictionChosen(const QString& jurisdiction);

 private:
  QLabel* name_;
  QComboBox* jurisdiction_;
};

}  // namespace orvanta
