#include "print/FlatPaintDevice.h"

namespace window {
namespace {

/// Reads another device's measures as QPainter does: every one, in any version of Qt.
struct Measures : QPaintDevice {
  static int Of(const QPaintDevice& device, PaintDeviceMetric metric) {
    return (device.*&Measures::metric)(metric);
  }
};

}  // namespace

FlatPaintDevice::FlatPaintDevice(QPainter& target, const QPaintDevice& like,
                                 const QColor& background)
    : like_(like), engine_(target, background) {}

QPaintEngine* FlatPaintDevice::paintEngine() const { return &engine_; }

int FlatPaintDevice::metric(PaintDeviceMetric metric) const { return Measures::Of(like_, metric); }

}  // namespace window
