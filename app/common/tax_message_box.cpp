// Message boxes: ids and button titles through the message table, buttons
// chosen by language, the pressed button turned into its code.
#include "common/tax_message_box.h"

#include "common/message_presenter.h"
#include "common/qt_message_presenter.h"
#include "common/tax_localization.h"
#include "kelsira/kelsira.h"

namespace orvanta {
namespace {

using Style = MessageRequest::Style;

std::unique_ptr<MessagePresenter>& presenter() {
  static std::unique_ptr<MessagePresenter> current = std::make_unique<QtMessagePresenter>();
  return current;
}

int& lastCode() {
  static int code = 0;
  return code;
}

QString byLanguage(const char* english, const char* french) {
  return TaxLocalization::textForMessageID(kelsira::Kelsira::isEnglish() ? english : french);
}

int show(Style style, const QString& text, const QStringList& buttons, int escapeButton = -1) {
  const MessageRequest request{
      .style = style, .title = "Orvanta", .text = text, .buttons = buttons, .escapeButton = escapeButton};
  const int index = presenter()->present(request);
  lastCode() = kFirstButton + index;
  return lastCode();
}

}  // namespace

void TaxMessageBox::setPresenter(std::unique_ptr<MessagePresenter> replacement) {
  presenter() = replacement ? std::move(replacement) : std::make_unique<QtMessagePresenter>();
}

QString TaxMessageBox::textForMessageID(const QString& id) { return TaxLocalization::textForMessageID(id); }

int TaxMessageBox::showMessage(const QString& idOrText) {
  return show(Style::Warning, textForMessageID(idOrText), {textForMessageID("OK")});
}

int TaxMessageBox::showError(const QString& idOrText) {
  return show(Style::Warning, textForMessageID(idOrText), {textForMessageID("OK")});
}

int TaxMessageBox::showMessWithCancel(const QString& idOrText, bool showCancelButton) {
  QStringList buttons{textForMessageID("OK")};
  if (showCancelButton) buttons << byLanguage("Cancel", "Annuler");
  return show(showCancelButton ? Style::Warning : Style::Informational, textForMessageID(idOrText), buttons);
}

int TaxMessageBox::showMessageWithOkCancel(const QString& idOrText) { return showMessWithCancel(idOrText, true); }

int TaxMessageBox::showMessageArgs(const QString& formatId, const QStringList& arguments) {
  const QString text = TaxLocalization::substitute(textForMessageID(formatId), arguments);
  return show(Style::Warning, text, {textForMessageID("OK"), byLanguage("Cancel", "Annuler")});
}

int TaxMessageBox::showMessageWithYesNo(const QString& idOrText) {
  return show(Style::Warning, textForMessageID(idOrText), {byLanguage("Yes", "Oui"), byLanguage("No", "Non")});
}

int TaxMessageBox::showMessageWith(const QString& idOrText, const QString& leftButton, const QString& middleButton,
                                   const QString& rightButton) {
  return show(Style::Informational, textForMessageID(idOrText), {rightButton, middleButton, leftButton});
}

int TaxMessageBox::showMessageWithYesNoExit(const QString& idOrText) {
  return show(Style::Informational, textForMessageID(idOrText),
              {byLanguage("Yes", "Oui"), byLanguage("No", "Non"), byLanguage("Exit", "Sortir")});
}

int TaxMessageBox::showSaveChangesQuestion(const QString& idOrText) {
  const QStringList buttons{byLanguage("Save", "Enregistrer"), byLanguage("Don't Save", "Ne pas enregistrer"),
                            byLanguage("Cancel", "Annuler")};
  return show(Style::Warning, textForMessageID(idOrText), buttons, 2);
}

int TaxMessageBox::returnCode() { return lastCode(); }

}  // namespace orvanta
