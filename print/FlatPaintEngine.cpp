#include "print/FlatPaintEngine.h"

#include <QPainterPath>
#include <QPixmap>

namespace window {

FlatPaintEngine::FlatPaintEngine(QPainter& target, const QColor& background)
    : QPaintEngine(AllFeatures), target_(target), background_(background.toRgb()) {
  // The page has nothing under the form to show through.
  background_.setAlpha(255);
}

bool FlatPaintEngine::begin(QPaintDevice* /*device*/) { return target_.isActive(); }

bool FlatPaintEngine::end() { return true; }

void FlatPaintEngine::updateState(const QPaintEngineState& state) {
  const DirtyFlags dirty = state.state();
  // A clip is set in the coordinates of its time: the transform goes first.
  if (dirty & DirtyTransform) target_.setTransform(state.transform());
  if (dirty & DirtyClipRegion) target_.setClipRegion(state.clipRegion(), state.clipOperation());
  if (dirty & DirtyClipPath) target_.setClipPath(state.clipPath(), state.clipOperation());
  if (dirty & DirtyClipEnabled) target_.setClipping(state.isClipEnabled());
  if (dirty & DirtyOpacity) opacity_ = state.opacity();
  if (dirty & DirtyPen) pen_ = state.pen();
  if (dirty & DirtyBrush) brush_ = state.brush();
  if (dirty & DirtyBackground) backgroundBrush_ = state.backgroundBrush();
  if (dirty & (DirtyPen | DirtyOpacity)) target_.setPen(Flat(pen_));
  if (dirty & (DirtyBrush | DirtyOpacity)) target_.setBrush(Flat(brush_));
  if (dirty & (DirtyBackground | DirtyOpacity)) target_.setBackground(Flat(backgroundBrush_));
  if (dirty & DirtyBackgroundMode) target_.setBackgroundMode(state.backgroundMode());
  if (dirty & DirtyBrushOrigin) target_.setBrushOrigin(state.brushOrigin());
  if (dirty & DirtyFont) target_.setFont(state.font());
  if (dirty & DirtyHints) {
    target_.setRenderHints(target_.renderHints(), false);
    target_.setRenderHints(state.renderHints(), true);
  }
  // Composition modes stay source-over: with nothing translucent, what is drawn covers.
}

void FlatPaintEngine::drawRects(const QRectF* rects, int rectCount) {
  target_.drawRects(rects, rectCount);
}

void FlatPaintEngine::drawLines(const QLineF* lines, int lineCount) {
  target_.drawLines(lines, lineCount);
}

void FlatPaintEngine::drawEllipse(const QRectF& rect) { target_.drawEllipse(rect); }

void FlatPaintEngine::drawPath(const QPainterPath& path) { target_.drawPath(path); }

void FlatPaintEngine::drawPoints(const QPointF* points, int pointCount) {
  target_.drawPoints(points, pointCount);
}

void FlatPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
  switch (mode) {
    case PolylineMode:
      target_.drawPolyline(points, pointCount);
      break;
    case ConvexMode:
      target_.drawConvexPolygon(points, pointCount);
      break;
    case OddEvenMode:
    case WindingMode:
      target_.drawPolygon(points, pointCount,
                          mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
      break;
  }
}

void FlatPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
  if (Translucent(pixmap)) {
    target_.drawImage(rect, Flat(pixmap.toImage()), source);
  } else {
    target_.drawPixmap(rect, pixmap, source);
  }
}

void FlatPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                Qt::ImageConversionFlags flags) {
  target_.drawImage(rect, Flat(image), source, flags);
}

void FlatPaintEngine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap,
                                      const QPointF& offset) {
  target_.drawTiledPixmap(
      rect, Translucent(pixmap) ? QPixmap::fromImage(Flat(pixmap.toImage())) : pixmap, offset);
}

void FlatPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item) {
  // Passed on whole, so that the page keeps its glyphs as text rather than their outlines.
  target_.drawTextItem(point, item);
}

QColor FlatPaintEngine::Flat(const QColor& colour) const {
  const float alpha = colour.alphaF() * float(opacity_);
  if (alpha >= 1) return colour;
  const QColor rgb = colour.toRgb();
  const auto over = [alpha](float front, float back) { return front * alpha + back * (1 - alpha); };
  return QColor::fromRgbF(over(rgb.redF(), background_.redF()),
                          over(rgb.greenF(), background_.greenF()),
                          over(rgb.blueF(), background_.blueF()));
}

QBrush FlatPaintEngine::Flat(const QBrush& brush) const {
  switch (brush.style()) {
    case Qt::NoBrush:
      return brush;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
      QGradient gradient = *brush.gradient();
      QGradientStops stops = gradient.stops();
      bool shows = false;
      for (QGradientStop& stop : stops) {
        shows = shows || (stop.second.alpha() > 0 && opacity_ > 0);
        stop.second = Flat(stop.second);
      }
      if (!shows) return Qt::NoBrush;
      gradient.setStops(stops);
      QBrush flat(gradient);
      flat.setTransform(brush.transform());
      return flat;
    }
    case Qt::TexturePattern: {
      QBrush flat(brush);
      // A bitmap's texture is a stencil in the brush's colour, with nothing translucent.
      if (brush.texture().isQBitmap()) {
        flat.setColor(Flat(brush.color()));
      } else {
        flat.setTextureImage(Flat(brush.textureImage()));
      }
      return flat;
    }
    default: {
      if (brush.color().alpha() == 0 || opacity_ <= 0) return Qt::NoBrush;
      QBrush flat(brush);
      flat.setColor(Flat(brush.color()));
      return flat;
    }
  }
}

QPen FlatPaintEngine::Flat(const QPen& pen) const {
  if (pen.style() == Qt::NoPen) return pen;
  const QBrush brush = Flat(pen.brush());
  if (brush.style() == Qt::NoBrush) return Qt::NoPen;
  QPen flat(pen);
  flat.setBrush(brush);
  return flat;
}

QImage FlatPaintEngine::Flat(const QImage& image) const {
  if (!image.hasAlphaChannel() && opacity_ >= 1) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(background_);
  {
    QPainter painter(&flat);
    painter.setOpacity(opacity_);
    painter.drawImage(flat.rect(), image);
  }
  flat.setDevicePixelRatio(image.devicePixelRatio());
  flat.setDotsPerMeterX(image.dotsPerMeterX());
  flat.setDotsPerMeterY(image.dotsPerMeterY());
  return flat;
}

bool FlatPaintEngine::Translucent(const QPixmap& pixmap) const {
  // A bitmap is drawn as a stencil in the pen's colour, which is flat already.
  return !pixmap.isQBitmap() && (pixmap.hasAlpha() || opacity_ < 1);
}

}  // namespace window
