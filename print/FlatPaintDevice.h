#pragma once

#include <QPaintDevice>

#include "print/FlatPaintEngine.h"

namespace window {

/// A page that measures as another painter's device does and passes all that is drawn on
/// it to that painter, flattened (see FlatPaintEngine): played onto it, a drawing lays out
/// its text and figures exactly as on the device itself.
class FlatPaintDevice final : public QPaintDevice {
 public:
  /// `target` paints on `like`, and outlives this.
  FlatPaintDevice(QPainter& target, const QPaintDevice& like, const QColor& background);

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  const QPaintDevice& like_;
  mutable FlatPaintEngine engine_;
};

}  // namespace window
