// Messages shown in a modal QMessageBox over the active window.
#pragma once

#include "common/message_presenter.h"

namespace orvanta {

class QtMessagePresenter : public MessagePresenter {
 public:
  int present(const MessageRequest& request) override;
};

}  // namespace orvanta
