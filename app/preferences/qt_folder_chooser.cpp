// A window-modal Qt folder dialog over the preferences window.
#include "preferences/qt_folder_chooser.h"

#include <QFileDialog>

#include "common/file_dialog_texts.h"

namespace orvanta {

std::optional<QString> QtFolderChooser::chooseFolder(QWidget* parent, const QString& startFolder) {
  QFileDialog dialog(parent);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  showInInterfaceLanguage(dialog, FileDialogPurpose::ChooseFolder);
  dialog.setWindowModality(Qt::WindowModal);
  if (!startFolder.isEmpty()) dialog.setDirectory(startFolder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace orvanta
