// Qt's own file dialog (not the desktop's) so that a proxy model can apply
// the open panel's filter.
#include "shell/qt_file_chooser.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

#include "common/file_dialog_texts.h"
#include "kelsira/kelsira.h"

namespace orvanta {
namespace {

class OpenPanelFilter : public QSortFilterProxyModel {
 public:
  explicit OpenPanelFilter(OpenPanelContext context) : context_(context) {}

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QModelIndex index = files->index(row, 0, parent);
    return isEnabledInOpenPanel(context_, files->fileName(index), files->isDir(index),
                                kelsira::Kelsira::fileExtension(), kelsira::Kelsira::fileExtensionPreviousYear());
  }

 private:
  OpenPanelContext context_;
};

}  // namespace

std::optional<QString> QtFileChooser::chooseFileToOpen(const OpenPanelRequest& request) {
  QFileDialog dialog(parent_, request.title, request.startFolder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  showInInterfaceLanguage(dialog, FileDialogPurpose::Open);
  if (!request.prompt.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.prompt);
  dialog.setProxyModel(new OpenPanelFilter(request.context));
  dialog.setNameFilters(openPanelNameFilters(request.context, kelsira::Kelsira::fileExtension(),
                                             kelsira::Kelsira::fileExtensionPreviousYear()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QString> QtFileChooser::chooseFileToSave(const QString& suggestedPath) {
  const QString filter = QString("Orvanta T2 returns (*.%1)").arg(kelsira::Kelsira::fileExtension().front());
  QFileDialog dialog(parent_, QString(), suggestedPath, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(suggestedPath);
  showInInterfaceLanguage(dialog, FileDialogPurpose::Save);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace orvanta
