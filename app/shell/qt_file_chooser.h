// File panels as Qt file dialogs, filtered like the open panel asks.
#pragma once

#include "shell/file_chooser.h"

class QWidget;

namespace orvanta {

class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> chooseFileToOpen(const OpenPanelRequest& request) override;
  std::optional<QString> chooseFileToSave(const QString& suggestedPath) override;

 private:
  QWidget* parent_;
};

}  // namespace orvanta
