#pragma once

#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace window {

/// Passes all that is drawn on to another painter, with every translucency flattened onto
/// what it is drawn over: the filters that make PostScript of a PDF turn a whole page into
/// one coarse picture when anything on it is translucent. Text goes on as text.
class FlatPaintEngine final : public QPaintEngine {
 public:
  /// `background` is what the page shows where nothing is drawn.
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
  /// Draws on the target and on the sketch, with the pen and brushes flattened onto what
  /// the sketch shows at the middle of `bounds`.
  template <typename Draw>
  void DrawOver(const QRectF& bounds, const Draw& draw);
  /// What the page shows so far at a point, in the drawing's coordinates.
  QColor Under(const QPointF& point) const;

  QColor Flat(const QColor& colour, const QColor& under) const;
  QBrush Flat(const QBrush& brush, const QColor& under) const;
  QPen Flat(const QPen& pen, const QColor& under) const;
  QImage Flat(const QImage& image, const QColor& under) const;
  bool Translucent(const QColor& colour) const;
  bool Translucent(const QBrush& brush) const;
  bool Translucent(const QPixmap& pixmap) const;

  QPainter& target_;
  QColor background_;
  /// The page drawn coarsely alongside, to know what each translucency lies on.
  QImage sketch_;
  QPainter sketcher_;
  QTransform toSketch_;
  QTransform transform_;
  /// The painter's opacity, taken into every colour and image instead.
  qreal opacity_ = 1;
  QPen pen_;
  QBrush brush_;
  QBrush backgroundBrush_;
};

}  // namespace window
