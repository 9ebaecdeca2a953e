// The red-arrow marker shown beside an identification field that fails its
// check; its tooltip carries the check's message.
#pragma once

#include <QWidget>

namespace orvanta {

class IDErrorView : public QWidget {
  Q_OBJECT

 public:
  explicit IDErrorView(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanta
