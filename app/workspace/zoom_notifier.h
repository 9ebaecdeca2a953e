// The zoom factor of one workspace's page views: the main controller's zoom
// changes reach every page stack of the workspace through it.
#pragma once

#include <QObject>

namespace orvanta {

class ZoomNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  /// The new zoom factor (1.0 draws pages at their own size).
  void zoomFactorChanged(float zoomFactor);
};

}  // namespace orvanta
