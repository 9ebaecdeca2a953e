// The About window: product, edition and year, version, build and release
// dates, and the certification-test notice.
#pragma once

#include <QDialog>

namespace orvanta {

class AboutOrvantaController : public QDialog {
  Q_OBJECT

 public:
  explicit AboutOrvantaController(QWidget* parent = nullptr);

  static QString appHeaderText();
  static QString appVersion();
  static QString appBuildDateText();
  static QString appReleaseDateText();
  static QString appCertTestingText();
  bool showBuildDate() const;
  int showModal();
};

}  // namespace orvanta
