// The texts of Qt's own file dialog in the interface language: the program
// ships no translations of Qt's texts, so they are set here.
#pragma once

class QFileDialog;

namespace orvanta {

/// Which button ends the dialog.
enum class FileDialogPurpose { Open, Save, ChooseFolder };

/// Sets the dialog's field labels and buttons in the interface language; the
/// accept button reads "Open", "Save" or "Choose Directory".
void showInInterfaceLanguage(QFileDialog& dialog, FileDialogPurpose purpose);

}  // namespace orvanta
