/*
 * Builds the order form through BuildForm and checks it from four sides: the client size at
 * several screen densities, each control's parent frame, and that edges lined up in the twips
 * table stay lined up in pixels; a few places fixed by hand at 96 dpi; every translation's access
 * keys; and the kinds and settings of the text boxes and summary figures. Each test builds its own
 * client widget and menu bar, so no state passes between tests.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <limits>
#include <map>
#include <optional>
#include <span>

#include "OffscreenTestMain.h"
#include "window/FormBuilder.h"
#include "window/FormLayout.h"
#include "window/Translation.h"

namespace window {

class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a screen density with the client size the form must have there; 192 dpi gives
  // exactly twice the 96 dpi size, 808 × 732 against 404 × 366.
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

    // Naming the window lets controls outside any frame be checked like those inside one, through
    // their parent's object name.
    window.setObjectName("client");
    // A control with no group sits on the client itself, and each group has its own frame; a group
    // missing from this map makes at() throw instead of comparing.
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
    // Only controls of one group are paired, because a geometry is relative to its parent frame.
    // Each pair is visited in both orders, so the meeting test further down covers whichever of
    // the two comes first.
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
        // QRect::right() is left + width - 1, so edges that meet differ by one: a box at x 0 and
        // 10 pixels wide ends at 9, and its neighbour must start at 10.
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
    // Fixed geometries at 96 dpi, relative to each control's parent, so they catch a table error
    // that would still pass the alignment checks above.
    const std::map<QString, QRect> golden{
        {"Frame3", {14, 3, 376, 105}},         {"Frame2", {14, 115, 376, 89}},
        {"Frame1", {14, 211, 376, 145}},       {"txtZip", {312, 72, 57, 18}},
        {"lblFinalTotal", {232, 112, 89, 17}}, {"Label6", {0, 24, 105, 25}}};
    for (const auto& [name, place] : golden) {
      QCOMPARE(client.findChild<QWidget*>(name)->geometry(), place);
    }
  }

  void everyLanguageHasAccessKeysOfItsOwn_data() {
    QTest::addColumn<QString>("language");
    for (const char* language :
         {"ar", "cs", "de", "es",    "fa",    "fil", "fr", "he", "hi", "id", "it",    "ja",
          "ko", "nl", "pl", "pt_BR", "pt_PT", "ru",  "sv", "tr", "uk", "vi", "zh_CN", "zh_TW"}) {
      QTest::newRow(language) << language;
    }
  }

  void everyLanguageHasAccessKeysOfItsOwn() {
    QFETCH(QString, language);
    QTranslator translation;
    // Loads the compiled translation for this row's language from the application's resources; a
    // language without one fails here.
    QVERIFY(translation.load(":/i18n/quistral_" + language));
    const auto translated = [&translation](const char* english) {
      return translation.translate(kTranslationContext, english);
    };
    // Each key is a letter of its own caption, and unique where Alt+letter is one keyboard:
    // the form's captions with the menu bar, and each menu's entries.
    std::map<QString, QStringList> keys;
    // Takes the letter after the first '&', which must exist and be a letter, and files it
    // case-folded under `where`, so that "&Name" and "&name" count as the same key.
    const auto key = [&](const QString& where, const QString& caption) {
      const qsizetype at = caption.indexOf('&');
      QVERIFY2(at >= 0 && at + 1 < caption.size() && caption[at + 1].isLetter(),
               qPrintable(caption));
      keys[where] << caption.mid(at + 1, 1).toCaseFolded();
    };
    for (const ControlRow& row : FormControls()) {
      const QString caption = translated(row.caption);
      // QTranslator returns an empty string for a text it lacks, so an empty result is allowed
      // only for an empty English caption.
      QVERIFY2(!caption.isEmpty() || row.caption[0] == '\0', row.caption);
      if (QString::fromUtf8(row.caption).contains('&')) key("form", caption);
    }
    QString menu;
    for (const MenuRow& row : FormMenus()) {
      if (row.kind == MenuRowKind::Separator) continue;
      const QString caption = translated(row.caption);
      QVERIFY2(!caption.isEmpty(), row.caption);
      // A menu row starts a new group of entries: its own key joins the form's keys, since
      // Alt+letter opens it, and the entries after it are filed under its name until the next menu
      // row.
      if (row.kind == MenuRowKind::Menu) menu = row.name;
      key(row.kind == MenuRowKind::Menu ? QString("form") : menu, caption);
    }
    for (const auto& [where, letters] : keys) {
      // Making a set of a list drops its repeated letters, so the sizes differ only when two
      // captions in one place share a key.
      QVERIFY2(QSet<QString>(letters.begin(), letters.end()).size() == letters.size(),
               qPrintable(where + ": " + letters.join(' ')));
    }
  }

  void controlsAreOfTheirKind() {
    QWidget client;
    QMenuBar menuBar;
    BuildForm(client, menuBar, 96);

    // No limit a clerk could reach: an address or a description is never cut short. (What a
    // screen reader says of each box and figure is heard through Orca.)
    const QList<QLineEdit*> textBoxes = client.findChildren<QLineEdit*>();
    QCOMPARE(textBoxes.size(), 9);
    for (const QLineEdit* textBox : textBoxes) {
      // QLineEdit's default limit is 32767 characters, so each box must have been given the
      // largest int to count as having none.
      QCOMPARE(textBox->maxLength(), std::numeric_limits<int>::max());
      QVERIFY(textBox->validator() == nullptr);
    }
    for (const char* name : {"lblAmountDue", "lblSalesTax", "lblShipping", "lblFinalTotal"}) {
      auto* figure = client.findChild<QLabel*>(name);
      QVERIFY2(figure != nullptr, name);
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
