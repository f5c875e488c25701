/*
 * Paints everything drawn on the page onto the target painter with no translucency left, by
 * turning each translucent pen, brush, image and pixmap into an opaque one blended with the colour
 * already beneath it. To know that colour, each primitive is also drawn by a second painter onto
 * sketch_, a coarse RGB32 copy of the page, which Under samples at the centre of the primitive's
 * bounds. State other than pen, brushes and opacity is copied to both painters as it arrives. Pen
 * and brushes are flattened and set just before each draw in DrawOver. begin must succeed before
 * any draw, since it sizes the sketch and starts its painter.
 */
#include "print/FlatPaintEngine.h"

#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <span>

namespace window {
namespace {

/// The sketch's resolution: fine enough to tell a field's inside from its frame; coarser
/// where the paper is so large that the sketch would pass its most dots.
constexpr qreal kSketchDotsPerInch = 150;
constexpr qreal kSketchMostDots = 4'000'000;

}  // namespace

// Claims every feature, so QPainter hands each primitive to this engine rather than breaking it
// down first.
FlatPaintEngine::FlatPaintEngine(QPainter& target, const QColor& background)
    : QPaintEngine(AllFeatures), target_(target), background_(background.toRgb()) {
  // The page has nothing under the form to show through.
  background_.setAlpha(255);
}

// Resets whatever a previous page left, then fills the sketch with the opaque background so Under
// reads it where nothing was drawn yet. Fails when the sketch cannot be allocated, the target
// painter is not active or the sketch painter cannot start.
bool FlatPaintEngine::begin(QPaintDevice* device) {
  const qreal dots = qreal(device->width()) * device->height();
  // A 4960 × 7016-dot page at 600 dpi gives min(1, 0.25, √(4,000,000 / 34,799,360) ≈ 0.339) =
  // 0.25, so a 1240 × 1754 sketch; the max with 1 keeps an empty device from dividing by zero.
  const qreal scale = std::min({1.0, kSketchDotsPerInch / device->logicalDpiX(),
                                std::sqrt(kSketchMostDots / std::max(dots, 1.0))});
  toSketch_ = QTransform::fromScale(scale, scale);
  transform_ = QTransform();
  opacity_ = 1;
  pen_ = QPen();
  brush_ = backgroundBrush_ = QBrush();
  sketch_ = QImage(QSizeF(device->width() * scale, device->height() * scale).toSize(),
                   QImage::Format_RGB32);
  if (sketch_.isNull()) return false;
  sketch_.fill(background_);
  if (!target_.isActive() || !sketcher_.begin(&sketch_)) return false;
  sketcher_.setTransform(toSketch_);
  return true;
}

// Ends only the sketch painter; the target painter is left for its owner to end.
bool FlatPaintEngine::end() { return sketcher_.end(); }

void FlatPaintEngine::updateState(const QPaintEngineState& state) {
  const DirtyFlags dirty = state.state();
  // A clip is set in the coordinates of its time: the transform goes first.
  if (dirty & DirtyTransform) {
    transform_ = state.transform();
    target_.setTransform(transform_);
    sketcher_.setTransform(transform_ * toSketch_);
  }
  // Both painters get the same clips, font and hints, so the sketch records the shapes the page
  // receives.
  for (QPainter* painter : {&target_, &sketcher_}) {
    if (dirty & DirtyClipRegion) painter->setClipRegion(state.clipRegion(), state.clipOperation());
    if (dirty & DirtyClipPath) painter->setClipPath(state.clipPath(), state.clipOperation());
    if (dirty & DirtyClipEnabled) painter->setClipping(state.isClipEnabled());
    if (dirty & DirtyBackgroundMode) painter->setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyBrushOrigin) painter->setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont) painter->setFont(state.font());
    if (dirty & DirtyHints) {
      // All hints are cleared first, so a hint the new state drops is turned off too.
      painter->setRenderHints(painter->renderHints(), false);
      painter->setRenderHints(state.renderHints(), true);
    }
  }
  // Pen and brushes are set as each thing is drawn, flattened onto what lies under it.
  if (dirty & DirtyOpacity) opacity_ = state.opacity();
  if (dirty & DirtyPen) pen_ = state.pen();
  if (dirty & DirtyBrush) brush_ = state.brush();
  if (dirty & DirtyBackground) backgroundBrush_ = state.backgroundBrush();
  // Composition modes stay source-over: with nothing translucent, what is drawn covers.
}

template <typename Draw>
void FlatPaintEngine::DrawOver(const QRectF& bounds, const Draw& draw) {
  // Under is sampled only when something is translucent; otherwise every Flat call returns its
  // input unchanged, and the background only stands in.
  const bool translucent =
      Translucent(pen_.brush()) || Translucent(brush_) || Translucent(backgroundBrush_);
  const QColor under = translucent ? Under(bounds.center()) : background_;
  const QPen pen = Flat(pen_, under);
  const QBrush brush = Flat(brush_, under);
  const QBrush background = Flat(backgroundBrush_, under);
  // The flattened pen and brushes are set on each painter before draw runs on it, the target
  // first.
  for (QPainter* painter : {&target_, &sketcher_}) {
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->setBackground(background);
    draw(*painter);
  }
}

QColor FlatPaintEngine::Under(const QPointF& point) const {
  // The point goes through the current transform and then the sketch scale, to the nearest sketch
  // dot; a point off the sketch reads as the background.
  const QPoint dot = (transform_ * toSketch_).map(point).toPoint();
  if (!sketch_.rect().contains(dot)) return background_;
  return sketch_.pixelColor(dot);
}

void FlatPaintEngine::drawRects(const QRectF* rects, int rectCount) {
  for (const QRectF& rect : std::span(rects, rectCount)) {
    DrawOver(rect, [&rect](QPainter& painter) { painter.drawRect(rect); });
  }
}

void FlatPaintEngine::drawLines(const QLineF* lines, int lineCount) {
  for (const QLineF& line : std::span(lines, lineCount)) {
    // The line's box is centred on its midpoint, which is where the colour beneath it is read.
    DrawOver(QRectF(line.p1(), line.p2()), [&line](QPainter& painter) { painter.drawLine(line); });
  }
}

void FlatPaintEngine::drawEllipse(const QRectF& rect) {
  DrawOver(rect, [&rect](QPainter& painter) { painter.drawEllipse(rect); });
}

void FlatPaintEngine::drawPath(const QPainterPath& path) {
  DrawOver(path.boundingRect(), [&path](QPainter& painter) { painter.drawPath(path); });
}

void FlatPaintEngine::drawPoints(const QPointF* points, int pointCount) {
  for (const QPointF& point : std::span(points, pointCount)) {
    DrawOver(QRectF(point, point), [&point](QPainter& painter) { painter.drawPoint(point); });
  }
}

void FlatPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
  // Drawn from the points as given: a copy would call the C library's memcpy, which the
  // hardening checks find unprotected in this module.
  QRectF bounds;
  // Each point adds a 1 × 1 box; the centre of their union is where the colour beneath is read.
  for (const QPointF& point : std::span(points, pointCount)) bounds |= QRectF(point, QSizeF(1, 1));
  DrawOver(bounds, [points, pointCount, mode](QPainter& painter) {
    switch (mode) {
      case PolylineMode:
        painter.drawPolyline(points, pointCount);
        break;
      case ConvexMode:
        painter.drawConvexPolygon(points, pointCount);
        break;
      case OddEvenMode:
      case WindingMode:
        painter.drawPolygon(points, pointCount,
                            mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        break;
    }
  });
}

void FlatPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
  // A translucent pixmap goes through drawImage to be composited onto the colour beneath; any
  // other is drawn as it is.
  if (Translucent(pixmap)) {
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
  } else {
    DrawOver(rect, [&](QPainter& painter) { painter.drawPixmap(rect, pixmap, source); });
  }
}

void FlatPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                Qt::ImageConversionFlags flags) {
  // The image is composited, at the current opacity, onto the single colour read at the rect's
  // centre.
  const QImage flat = Flat(image, Under(rect.center()));
  DrawOver(rect, [&](QPainter& painter) { painter.drawImage(rect, flat, source, flags); });
}

void FlatPaintEngine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap,
                                      const QPointF& offset) {
  const QPixmap flat = Translucent(pixmap)
                           ? QPixmap::fromImage(Flat(pixmap.toImage(), Under(rect.center())))
                           : pixmap;
  DrawOver(rect, [&](QPainter& painter) { painter.drawTiledPixmap(rect, flat, offset); });
}

void FlatPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item) {
  // point is the start of the baseline, so the box runs from the ascent above it to the descent
  // below it.
  const QRectF bounds(point.x(), point.y() - item.ascent(), item.width(),
                      item.ascent() + item.descent());
  // Passed on whole, so that the page keeps its glyphs as text rather than their outlines.
  DrawOver(bounds, [&](QPainter& painter) { painter.drawTextItem(point, item); });
}

QColor FlatPaintEngine::Flat(const QColor& colour, const QColor& under) const {
  if (!Translucent(colour)) return colour;
  // Red at alpha 0.5 and opacity 1 over white blends to (1, 0.5, 0.5), returned fully opaque.
  const float alpha = colour.alphaF() * float(opacity_);
  const QColor rgb = colour.toRgb();
  const QColor back = under.toRgb();
  const auto over = [alpha](float front, float back) { return front * alpha + back * (1 - alpha); };
  return QColor::fromRgbF(over(rgb.redF(), back.redF()), over(rgb.greenF(), back.greenF()),
                          over(rgb.blueF(), back.blueF()));
}

QBrush FlatPaintEngine::Flat(const QBrush& brush, const QColor& under) const {
  switch (brush.style()) {
    case Qt::NoBrush:
      return brush;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
      QGradient gradient = *brush.gradient();
      QGradientStops stops = gradient.stops();
      // With every stop transparent or opacity at zero, flattening would paint the opaque colour
      // beneath, so the brush is dropped instead.
      bool shows = false;
      for (QGradientStop& stop : stops) {
        shows = shows || (stop.second.alpha() > 0 && opacity_ > 0);
        stop.second = Flat(stop.second, under);
      }
      if (!shows) return Qt::NoBrush;
      gradient.setStops(stops);
      QBrush flat(gradient);
      // A brush built from the gradient starts with no transform, so the original one is copied
      // across.
      flat.setTransform(brush.transform());
      return flat;
    }
    case Qt::TexturePattern: {
      QBrush flat(brush);
      // A bitmap's texture is a stencil in the brush's colour, with nothing translucent.
      if (brush.texture().isQBitmap()) {
        flat.setColor(Flat(brush.color(), under));
      } else {
        flat.setTextureImage(Flat(brush.textureImage(), under));
      }
      return flat;
    }
    default: {
      // A fully transparent colour would flatten to the sampled colour and cover the shape with
      // it; drawing nothing keeps what lies beneath.
      if (brush.color().alpha() == 0 || opacity_ <= 0) return Qt::NoBrush;
      QBrush flat(brush);
      flat.setColor(Flat(brush.color(), under));
      return flat;
    }
  }
}

QPen FlatPaintEngine::Flat(const QPen& pen, const QColor& under) const {
  if (pen.style() == Qt::NoPen) return pen;
  const QBrush brush = Flat(pen.brush(), under);
  // A pen whose brush would show nothing draws no stroke at all.
  if (brush.style() == Qt::NoBrush) return Qt::NoPen;
  QPen flat(pen);
  flat.setBrush(brush);
  return flat;
}

QImage FlatPaintEngine::Flat(const QImage& image, const QColor& under) const {
  // An image without an alpha channel, at full opacity, is already opaque.
  if (!image.hasAlphaChannel() && opacity_ >= 1) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(under);
  {
    QPainter painter(&flat);
    painter.setOpacity(opacity_);
    painter.drawImage(flat.rect(), image);
  }
  // The scale and resolution are carried over, so the copy reports the same size as the source.
  flat.setDevicePixelRatio(image.devicePixelRatio());
  flat.setDotsPerMeterX(image.dotsPerMeterX());
  flat.setDotsPerMeterY(image.dotsPerMeterY());
  return flat;
}

bool FlatPaintEngine::Translucent(const QColor& colour) const {
  return colour.alphaF() * opacity_ < 1;
}

bool FlatPaintEngine::Translucent(const QBrush& brush) const {
  switch (brush.style()) {
    case Qt::NoBrush:
      return false;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
      const QGradientStops stops = brush.gradient()->stops();
      return std::ranges::any_of(
          stops, [this](const QGradientStop& stop) { return Translucent(stop.second); });
    }
    case Qt::TexturePattern:
      // A texture image counts as translucent whenever its format has an alpha channel, whatever
      // its pixels hold.
      return opacity_ < 1 ||
             (!brush.texture().isQBitmap() && brush.textureImage().hasAlphaChannel());
    default:
      return Translucent(brush.color());
  }
}

bool FlatPaintEngine::Translucent(const QPixmap& pixmap) const {
  // A bitmap is drawn as a stencil in the pen's colour, which is flat already.
  return !pixmap.isQBitmap() && (pixmap.hasAlpha() || opacity_ < 1);
}

}  // namespace window
