// Shows one modal message and tells which button was pressed. The
// application shows message boxes; tests answer them instead.
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

struct MessageRequest {
  enum class Style { Warning, Informational };
  Style style = Style::Warning;
  QString title;
  QString text;
  /// Button titles in the order added: the first is the default button and
  /// sits rightmost.
  QStringList buttons;
  /// The button that Escape (or closing the box) presses; -1 for the last.
  int escapeButton = -1;

  int escapeIndex() const {
    return escapeButton >= 0 && escapeButton < buttons.size() ? escapeButton : static_cast<int>(buttons.size()) - 1;
  }
};

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  /// The index in `request.buttons` of the button pressed.
  virtual int present(const MessageRequest& request) = 0;
};

}  // namespace orvanta
