// File dialog texts in English and French.
#include "common/file_dialog_texts.h"

#include <QFileDialog>

#include "kelsira/kelsira.h"

namespace orvanta {
namespace {

struct DialogText {
  QFileDialog::DialogLabel label;
  const char* english;
  const char* french;
};

// clang-format off
constexpr DialogText kFieldTexts[] = {
  {QFileDialog::LookIn,   "Look in:",       "Regarder dans :"},
  {QFileDialog::FileName, "File name:",     "Nom du fichier :"},
  {QFileDialog::FileType, "Files of type:", "Fichiers de type :"},
  {QFileDialog::Reject,   "Cancel",         "Annuler"},
};
// clang-format on

QString inInterfaceLanguage(const char* english, const char* french) {
  return QString::fromUtf8(kelsira::Kelsira::isEnglish() ? english : french);
}

QString acceptText(FileDialogPurpose purpose) {
  switch (purpose) {
    case FileDialogPurpose::Open:
      return inInterfaceLanguage("Open", "Ouvrir");
    case FileDialogPurpose::Save:
      return inInterfaceLanguage("Save", "Enregistrer");
    case FileDialogPurpose::ChooseFolder:
      return inInterfaceLanguage("Choose Directory", "Choisir le dossier");
  }
  return {};
}

}  // namespace

void showInInterfaceLanguage(QFileDialog& dialog, FileDialogPurpose purpose) {
  for (const DialogText& text : kFieldTexts) dialog.setLabelText(text.label, inInterfaceLanguage(text.english, text.french));
  dialog.setLabelText(QFileDialog::Accept, acceptText(purpose));
}

}  // namespace orvanta
