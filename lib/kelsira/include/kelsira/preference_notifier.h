// The notice that a preference (the language among them) changed: every view
// that shows texts listens to it and reads them again.
#pragma once

#include <QObject>

namespace kelsira {

class PreferenceNotifier : public QObject {
  Q_OBJECT

 signals:
  /// Posted after the options were saved or the language changed.
  void preferenceChanged();
};

}  // namespace kelsira
