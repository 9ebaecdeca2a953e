// The print format editor's window: a fixed-size window around the editor.
#pragma once

#include <QDialog>
#include <memory>

#include "print/formatter_collection.h"

namespace orvanta {

class MyViewController;

class MyWindowController : public QDialog {
  Q_OBJECT

 public:
  /// The editor reads the archive afresh for every window.
  MyWindowController(std::unique_ptr<FormatterCollection> formatColl, QWidget* parent = nullptr);

  /// Shows the window at (250, 200) with the editor's size; it neither
  /// resizes nor zooms.
  void showPrintFormats();
  MyViewController* viewController() const { return viewController_; }

 private:
  MyViewController* viewController_;
};

}  // namespace orvanta
