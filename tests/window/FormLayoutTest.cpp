#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "OffscreenTestMain.h"
#include "window/FormBuilder.h"
#include "window/FormLayout.h"
#include "window/Translation.h"

namespace window {

class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsBecomePixelsAtTheScreensDpi_data() {
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QSize>("client");
    QTest::newRow("72") << 72.0 << QSize(303, 275);
    QTest::newRow("96") << 96.0 << QSize(404, 366);
    QTest::newRow("120") << 120.0 << QSize(505, 458);
    QTest::newRow("144") << 144.0 << QSize(606, 549);
    QTest::newRow("192") << 192.0 << QSize(808, 732);
    // Scales at which edges and sizes round apart.
    QTest::newRow("101") << 101.0 << QSize(425, 385);
    QTest::newRow("133") << 133.0 << QSize(560, 507);
  }

  void twipsBecomePixelsAtTheScreensDpi() {
    QFETCH(qreal, dpi);
    QFETCH(QSize, client);
    QWidget window;
    QMenuBar menuBar;
    BuildForm(window, menuBar, dpi);
    QCOMPARE(window.size(), client);

    window.setObjectName("client");
    const std::map<std::optional<Group>, QString> parents{{std::nullopt, "client"},
                                                          {Group::Customer, "Frame3"},
                                                          {Group::Item, "Frame2"},
                                                          {Group::Summary, "Frame1"}};
    const std::span<const ControlRow> rows = FormControls();
    for (const ControlRow& row : rows) {
      auto* control = window.findChild<QWidget*>(QString::fromUtf8(row.name));
      QVERIFY2(control != nullptr, row.name);
      QCOMPARE(control->parentWidget()->objectName(), parents.at(row.group));
    }
    // Edges that line up or meet in twips still do in pixels, whatever the rounding: the
    // captions' right edges, the boxes of a row, the groups' frames.
    const auto place = [&window](const ControlRow& row) {
      return window.findChild<QWidget*>(QString::fromUtf8(row.name))->geometry();
    };
    for (const ControlRow& a : rows) {
      for (const ControlRow& b : rows) {
        if (a.group != b.group) continue;
        const TwipsRect ta = a.twips;
        const TwipsRect tb = b.twips;
        const QRect pa = place(a);
        const QRect pb = place(b);
        const QString pair = QString("%1 and %2").arg(a.name, b.name);
        if (ta.left == tb.left) QVERIFY2(pa.left() == pb.left(), qPrintable(pair));
        if (ta.top == tb.top) QVERIFY2(pa.top() == pb.top(), qPrintable(pair));
        if (ta.left + ta.width == tb.left + tb.width) {
          QVERIFY2(pa.right() == pb.right(), qPrintable(pair));
        }
        if (ta.top + ta.height == tb.top + tb.height) {
          QVERIFY2(pa.bottom() == pb.bottom(), qPrintable(pair));
        }
        if (ta.left + ta.width == tb.left) QVERIFY2(pa.right() + 1 == pb.left(), qPrintable(pair));
      }
    }
  }

  void aFewControlsStandWhereTheFormWasDrawn() {
    // Written down from the form as designed, not from the table: a wrong number in the
    // table moves one of these.
    QWidget client;
    QMenuBar menuBar;
    BuildForm(client, menuBar, 96);
    const std::map<QString, QRect> golden{
        {"Frame3", {14, 3, 376, 105}},         {"Frame2", {14, 115, 376, 89}},
        {"Frame1", {14, 211, 376, 145}},       {"txtZip", {312, 72, 57, 18}},
        {"lblFinalTotal", {232, 112, 89, 17}}, {"Label6", {0, 24, 105, 25}}};
    for (const auto& [name, place] : golden) {
      QCOMPARE(client.findChild<QWidget*>(name)->geometry(), place);
    }
  }

  void groupTitlesSitOnTheFrameLineAboveTheirControls_data() {
    QTest::addColumn<qreal>("dpi");
    for (const qreal dpi : {72.0, 96.0, 144.0, 192.0})
      QTest::newRow(QByteArray::number(dpi)) << dpi;
  }

  void groupTitlesSitOnTheFrameLineAboveTheirControls() {
    QFETCH(qreal, dpi);
    QWidget window;
    QMenuBar menuBar;
    BuildForm(window, menuBar, dpi);
    for (auto* group : window.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
      // The box alone, as drawn: its frame and its title, none of its controls.
      QImage image(group->size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      group->render(&image, {}, {}, {});
      const auto ink = [&image](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
      const auto inkInRow = [&](int y, int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x) count += ink(x, y);
        return count;
      };
      const int w = image.width();
      const int h = image.height();
      int top = -1;  // the frame's top line: the first row drawn across most of the box
      for (int y = 0; y < h && top < 0; ++y) top = inkInRow(y, 0, w) > w / 2 ? y : -1;
      int bottom = h - 1;
      while (bottom > top && inkInRow(bottom, 0, w) <= w / 2) --bottom;
      QVERIFY2(top >= 0 && bottom > top, qPrintable(group->objectName()));
      // The title, at the left end of the top line, reaches above and below it.
      int titleTop = h, titleBottom = -1;
      for (int y = 0; y < bottom; ++y) {
        if (inkInRow(y, 4, w / 4) == 0 || y == top) continue;
        titleTop = std::min(titleTop, y);
        titleBottom = std::max(titleBottom, y);
      }
      QVERIFY2(titleTop < top && top < titleBottom, qPrintable(group->objectName()));

      for (auto* control : group->findChildren<QWidget*>()) {
        QRect drawn = control->geometry();
        if (auto* caption = qobject_cast<QLabel*>(control); caption && !caption->frameWidth()) {
          drawn = caption->style()
                      ->itemTextRect(caption->fontMetrics(), caption->contentsRect(),
                                     static_cast<int>(caption->alignment()), true,
                                     QString(caption->text()).remove('&'))
                      .translated(caption->pos());
        }
        const QRect inside(QPoint(1, top + 1), QPoint(w - 2, bottom - 1));
        QVERIFY2(inside.contains(drawn), qPrintable(control->objectName()));
      }
    }
  }

  void everyLanguageHasAccessKeysOfItsOwn_data() {
    QTest::addColumn<QString>("language");
    for (const char* language :
         {"ar", "de", "es", "fr", "he", "it", "ja", "pl", "pt_BR", "ru", "sv", "zh_CN"}) {
      QTest::newRow(language) << language;
    }
  }

  void everyLanguageHasAccessKeysOfItsOwn() {
    QFETCH(QString, language);
    QTranslator translation;
    QVERIFY(translation.load(":/i18n/quistral_" + language));
    const auto translated = [&translation](const char* english) {
      return translation.translate(kTranslationContext, english);
    };
    // Each key is a letter of its own caption, and unique where Alt+letter is one keyboard:
    // the form's captions with the menu bar, and each menu's entries.
    std::map<QString, QStringList> keys;
    const auto key = [&](const QString& where, const QString& caption) {
      const qsizetype at = caption.indexOf('&');
      QVERIFY2(at >= 0 && at + 1 < caption.size() && caption[at + 1].isLetter(),
               qPrintable(caption));
      keys[where] << caption.mid(at + 1, 1).toCaseFolded();
    };
    for (const ControlRow& row : FormControls()) {
      const QString caption = translated(row.caption);
      QVERIFY2(!caption.isEmpty() || row.caption[0] == '\0', row.caption);
      if (QString::fromUtf8(row.caption).contains('&')) key("form", caption);
    }
    QString menu;
    for (const MenuRow& row : FormMenus()) {
      if (row.kind == MenuRowKind::Separator) continue;
      const QString caption = translated(row.caption);
      QVERIFY2(!caption.isEmpty(), row.caption);
      if (row.kind == MenuRowKind::Menu) menu = row.name;
      key(row.kind == MenuRowKind::Menu ? QString("form") : menu, caption);
    }
    for (const auto& [where, letters] : keys) {
      QVERIFY2(QSet<QString>(letters.begin(), letters.end()).size() == letters.size(),
               qPrintable(where + ": " + letters.join(' ')));
    }
  }

  void controlsAreOfTheirKindAndLinkedToTheirCaptions() {
    QWidget client;
    QMenuBar menuBar;
    BuildForm(client, menuBar, 96);

    const std::map<QString, QString> fieldNames{
        {"txtName", "Name"},         {"txtStreet", "Street"}, {"txtCity", "City"},
        {"txtState", "State"},       {"txtZip", "Zip"},       {"txtDescription", "Description"},
        {"txtQuantity", "Quantity"}, {"txtWeight", "Weight"}, {"txtPrice", "Price"}};
    for (const auto& [name, accessible] : fieldNames) {
      auto* textBox = client.findChild<QLineEdit*>(name);
      QVERIFY2(textBox != nullptr, qPrintable(name));
      // No limit a clerk could reach: an address or a description is never cut short.
      QCOMPARE(textBox->maxLength(), std::numeric_limits<int>::max());
      QVERIFY(textBox->validator() == nullptr);
      QCOMPARE(textBox->accessibleName(), accessible);
    }

    const std::map<QString, QString> figureCaptions{{"lblAmountDue", "Dollar Amount Due"},
                                                    {"lblSalesTax", "Sales Tax"},
                                                    {"lblShipping", "Shipping and Handling"},
                                                    {"lblFinalTotal", "Total Amount Due"}};
    for (const auto& [name, description] : figureCaptions) {
      auto* figure = client.findChild<QLabel*>(name);
      QVERIFY2(figure != nullptr, qPrintable(name));
      QCOMPARE(figure->accessibleDescription(), description);
      QCOMPARE(figure->frameStyle(), QFrame::Box | QFrame::Plain);
      QCOMPARE(figure->lineWidth(), 1);
      QVERIFY(figure->alignment() & Qt::AlignRight);
      QCOMPARE(figure->focusPolicy(), Qt::NoFocus);
    }

    // Every other control keeps the window's font.
    for (const char* plain : {"Label1", "Label3", "txtPrice", "Frame1"}) {
      QCOMPARE(client.findChild<QWidget*>(plain)->font(), client.font());
    }
  }
};

}  // namespace window

QUISTRAL_OFFSCREEN_TEST_MAIN(window::FormLayoutTest, false)
#include "FormLayoutTest.moc"
