// The application's modal message box, titled "Orvanta": message ids are
// looked up in the message table, and the answer is the code of the button
// pressed (1000 for the first button added, 1001 the second, 1002 the third).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace orvanta {

class MessagePresenter;

inline constexpr int kFirstButton = 1000;
inline constexpr int kSecondButton = 1001;
inline constexpr int kThirdButton = 1002;

class TaxMessageBox {
 public:
  /// Who shows the boxes; a QMessageBox unless another presenter is set.
  static void setPresenter(std::unique_ptr<MessagePresenter> presenter);

  static int showMessage(const QString& idOrText);
  static int showError(const QString& idOrText);
  static int showMessWithCancel(const QString& idOrText, bool showCancelButton);
  static int showMessageWithOkCancel(const QString& idOrText);
  /// The id's text used as a format: each "%@" takes the next argument.
  static int showMessageArgs(const QString& formatId, const QStringList& arguments);
  static int showMessageWithYesNo(const QString& idOrText);
  /// Buttons added right, middle, then left, titles unchanged: 1000 right,
  /// 1001 middle, 1002 left.
  static int showMessageWith(const QString& idOrText, const QString& leftButton, const QString& middleButton,
                             const QString& rightButton);
  static int showMessageWithYesNoExit(const QString& idOrText);
  /// Whether to store unsaved changes: "Save" (1000, the default), "Don't
  /// Save" (1001) or "Cancel" (1002), which Escape also presses.
  static int showSaveChangesQuestion(const QString& idOrText);
  static QString textForMessageID(const QString& id);
  /// The code of the last box closed.
  static int returnCode();
};

}  // namespace orvanta
