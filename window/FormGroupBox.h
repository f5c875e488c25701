#pragma once

#include <QGroupBox>

namespace window {

/// A group box whose title sits on the frame's top line, as the form was designed: Fusion
/// draws it above the frame, whose top line then runs through the group's first row.
class FormGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit FormGroupBox(const QString& title, QWidget* parent = nullptr);

  /// Where the title is drawn: in from the frame's leading corner.
  QRect TitleRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
