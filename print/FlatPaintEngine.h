#pragma once

#include <QColor>
#include <QPaintEngine>
#include <QPainter>

namespace window {

/// Passes all that is drawn on to another painter, with every translucency flattened onto
/// the page's background: the filters that make PostScript of a PDF turn a whole page into
/// one coarse picture when anything on it is translucent. Text goes on as text.
class FlatPaintEngine final : public QPaintEngine {
 public:
  FlatPaintEngine(QPainter& target, const QColor& background);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  void updateState(const QPaintEngineState& state) override;

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPoints;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  void drawRects(const QRectF* rects, int rectCount) override;
  void drawLines(const QLineF* lines, int lineCount) override;
  void drawEllipse(const QRectF& rect) override;
  void drawPath(const QPainterPath& path) override;
  void drawPoints(const QPointF* points, int pointCount) override;
  void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override;
  void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override;
  void drawTextItem(const QPointF& point, const QTextItem& item) override;
  Type type() const override { return User; }

 private:
  QColor Flat(const QColor& colour) const;
  QBrush Flat(const QBrush& brush) const;
  QPen Flat(const QPen& pen) const;
  QImage Flat(const QImage& image) const;
  bool Translucent(const QPixmap& pixmap) const;

  QPainter& target_;
  QColor background_;
  /// The painter's opacity, taken into every colour and image instead.
  qreal opacity_ = 1;
  QPen pen_;
  QBrush brush_;
  QBrush backgroundBrush_;
};

}  // namespace window
