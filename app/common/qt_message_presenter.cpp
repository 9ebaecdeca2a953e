// A QMessageBox whose buttons are added so that the first title given ends
// up rightmost and default.
#include "common/qt_message_presenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace orvanta {

int QtMessagePresenter::present(const MessageRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(request.title);
  box.setText(request.text);
  box.setIcon(request.style == MessageRequest::Style::Warning ? QMessageBox::Warning : QMessageBox::Information);
  std::vector<QPushButton*> buttons(request.buttons.size(), nullptr);
  // Buttons of one role are laid out in the order added: add the last first.
  for (qsizetype i = request.buttons.size() - 1; i >= 0; --i) {
    buttons[i] = box.addButton(request.buttons[i], QMessageBox::AcceptRole);
  }
  if (!buttons.empty()) {
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons[static_cast<std::size_t>(request.escapeIndex())]);
  }
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  }
  return request.escapeIndex();
}

}  // namespace orvanta
