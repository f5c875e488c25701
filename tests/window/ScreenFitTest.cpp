#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "AnsweringModalRunner.h"
#include "FormUser.h"
#include "Ink.h"
#include "NewForm.h"
#include "order/LocaleServices.h"
#include "window/FigureLabel.h"
#include "window/frmMail.h"

// The form on one screen with one desktop font, both given on the command line, as a person
// would see it there: every caption whole, the window on the screen, text at the font's size,
// and every field reachable and in view when focused. CTest runs it for each corner.
namespace window {

using namespace testing;

/// A made-up language: every text of the program's 40 % longer, its letters accented, in
/// brackets, the access key's letter and %1 kept. Any text shown without the brackets did
/// not go through translation; any cut one shows the form does not fit its words.
class PseudoTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (QByteArray(context) != "Quistral") return {};
    static const QString plain = QStringLiteral("aceinorsuyACEINORSUY");
    static const QString accented = QStringLiteral("áçéîñöŕšúýÁÇÉÎÑÖŔŠÚÝ");
    QString text = QString::fromUtf8(source);
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype letter = plain.indexOf(text[i]);
      const bool kept = (i > 0 && text[i - 1] == '&') || (i > 0 && text[i - 1] == '%');
      if (letter >= 0 && !kept) text[i] = accented[letter];
    }
    return '[' + text + QString(std::max<qsizetype>(1, text.size() * 2 / 5 - 2), QChar(0x00B7)) +
           ']';
  }
};

bool IsPseudo(const QString& text) { return text.startsWith('[') && text.endsWith(']'); }

class ScreenFitTest : public QObject {
  Q_OBJECT

 public:
  ScreenFitTest(qreal points, bool rightToLeft, bool pseudo, QString language)
      : points_(points),
        rightToLeft_(rightToLeft),
        pseudo_(pseudo),
        language_(std::move(language)) {}

 private:
  qreal points_;
  bool rightToLeft_;
  bool pseudo_;
  /// A translation of the program's, or none.
  QString language_;
  const order::LocaleServices us_{"en_US"};
  AnsweringModalRunner modals_;

  /// Where a label's text has ink as drawn, in the label's own (device-independent) pixels:
  /// a scaled screen draws on more device pixels.
  static QRectF Ink(QLabel& label) {
    const QImage drawn = label.grab().toImage();
    const QRect ink =
        InkWithin(drawn, drawn.rect(), label.palette().color(label.backgroundRole()).rgb());
    const qreal ratio = drawn.devicePixelRatio();
    return {ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio};
  }

  /// A group box as drawn alone, without its controls, on white: the inside of its frame
  /// line, and where its title has ink.
  struct DrawnGroup {
    QRect inside;
    QRect title;
  };
  static DrawnGroup Drawn(QGroupBox& group) {
    QImage image(group.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    group.render(&image, {}, {}, {});
    const int w = image.width();
    const int quarter = w / 4 - 4;
    // The pixels of row y drawn over a quarter of the width: at the frame's start, where the
    // title is, or at its end, where a frame line is ink all along.
    const auto inked = [&](int y, bool start) {
      const int from = start != group.isRightToLeft() ? 4 : w * 3 / 4;
      int count = 0;
      for (int x = from; x < from + quarter; ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
      return count;
    };
    int top = 0;
    while (top < image.height() && inked(top, false) < quarter) ++top;
    int bottom = image.height() - 1;
    while (bottom > top && inked(bottom, false) < quarter) --bottom;
    // The title's rows: the band of ink around the top line.
    int titleTop = 0;
    while (titleTop < top && inked(titleTop, true) == 0) ++titleTop;
    int titleBottom = top + 1;
    while (titleBottom < bottom && inked(titleBottom, true) > 0) ++titleBottom;
    return {QRect(QPoint(1, top + 1), QPoint(w - 2, bottom - 1)),
            QRect(0, titleTop, w, titleBottom - titleTop)};
  }

  static QRect OnScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
  }

  /// What the window shows of the form: the scroll area's view, where the form scrolls.
  static QRect View(const frmMail& form) {
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(form.centralWidget());
    return OnScreen(scroller != nullptr ? *scroller->viewport() : *form.centralWidget());
  }

  static bool InView(const QRect& place, const frmMail& form) {
    return form.screen()->availableGeometry().contains(place) && View(form).contains(place);
  }

  /// A field in view with its caption: the whole box where the two fit the view, else where
  /// its text begins.
  bool FieldInView(const QWidget& field, const frmMail& form) const {
    const QLabel* caption = nullptr;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      if (label->buddy() == &field) caption = label;
    }
    const QRect box = OnScreen(field);
    const QRect start(rightToLeft_ ? box.right() - 9 : box.left(), box.top(), 10, box.height());
    const bool fits = caption && (box | OnScreen(*caption)).width() <= View(form).width();
    return caption && InView(OnScreen(*caption), form) && InView(fits ? box : start, form);
  }

  static bool Scrolls(const frmMail& form) {
    return View(form).size() != form.findChild<QWidget*>("client")->size();
  }

 private slots:
  void theFormIsWholeOnTheScreenAtTheFontsSize() {
    QApplication::setFont(QFont("DejaVu Sans", 1).resolve(QFont()));
    QFont desktop("DejaVu Sans");
    desktop.setPointSizeF(points_);
    QApplication::setFont(desktop);
    QTranslator translation;
    if (!language_.isEmpty()) {
      QVERIFY(translation.load(":/i18n/quistral_" + language_));
      QCoreApplication::installTranslator(&translation);
      rightToLeft_ = translation.translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL";
    }
    if (rightToLeft_) QApplication::setLayoutDirection(Qt::RightToLeft);
    PseudoTranslator pseudo;
    if (pseudo_) QCoreApplication::installTranslator(&pseudo);
    const std::unique_ptr<frmMail> form = NewForm(modals_, us_);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    if (pseudo_) {
      // Every text the window shows goes through translation: its title, menus, group
      // titles, captions, and the message Next Item brings up.
      QStringList shown{form->windowTitle()};
      for (const QAction* menu : form->menuBar()->actions()) {
        shown << menu->text();
        for (const QAction* entry : menu->menu()->actions()) {
          if (!entry->isSeparator()) shown << entry->text();
        }
      }
      for (const QGroupBox* group : form->findChildren<QGroupBox*>()) shown << group->title();
      for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (!qobject_cast<const FigureLabel*>(label)) shown << label->text();
      }
      USER_STEP(Choose(Qt::Key_E, Qt::Key_N));
      QCOMPARE(modals_.shown.size(), 1);
      shown << modals_.shown.back().title << modals_.shown.back().text;
      modals_.shown.clear();
      for (const QString& text : shown) QVERIFY2(IsPseudo(text), qPrintable(text));
      QCOMPARE(shown.size(),
               qsizetype{30});  // title, 11 menu texts, 3 groups, 13 captions, message
    }
    if (language_.isEmpty()) {
      Type("Ann");
      USER_STEP(Item("Teapot", "2", "3", "1234567.89"));
      USER_STEP(Summary());
    } else {
      // The language's own access keys: the fields and commands are reached by name.
      const auto type = [&form](const char* box, const QString& text) {
        form->findChild<QLineEdit*>(box)->setFocus();
        Type(text);
      };
      type("txtName", "Ann");
      type("txtDescription", "Teapot");
      type("txtQuantity", "2");
      type("txtWeight", "3");
      type("txtPrice", "1234567.89");
      form->findChild<QAction*>("mnuEditNext")->trigger();
      form->findChild<QAction*>("mnuFileSummary")->trigger();
      QVERIFY(modals_.shown.empty());
      QVERIFY(!form->findChild<FigureLabel*>("lblFinalTotal")->text().isEmpty());
    }
    // Where the form scrolls, Summary shows what it worked out: the four figures, or the
    // total where the view cannot hold them all.
    if (Scrolls(*form)) {
      const QList<QLabel*> figures = FormReader(*form).FigureLabels();
      QRect all;
      for (const QLabel* figure : figures) all |= OnScreen(*figure);
      const bool allFit = all.size().boundedTo(View(*form).size()) == all.size();
      for (const QLabel* figure : allFit ? figures : figures.mid(3)) {
        QVERIFY2(InView(OnScreen(*figure), *form), qPrintable(figure->objectName()));
      }
      // Placed again for a larger desktop font, the form shows the field typed in, no longer
      // the figures; then back to the font asked for.
      QVERIFY(QApplication::focusWidget() != nullptr);
      QWidget& typedIn = *QApplication::focusWidget();
      QFont larger = desktop;
      larger.setPointSizeF(points_ * 1.5);
      const QSize before = form->findChild<QWidget*>("client")->size();
      QApplication::setFont(larger);
      QTRY_VERIFY(form->findChild<QWidget*>("client")->size() != before);
      QTRY_VERIFY2(FieldInView(typedIn, *form),
                   qPrintable(typedIn.objectName() + " is out of view"));
      QApplication::setFont(desktop);
      QTRY_COMPARE(form->findChild<QWidget*>("client")->size(), before);
    }

    const QRect screen = form->screen()->availableGeometry();
    QVERIFY2(screen.contains(form->frameGeometry()),
             qPrintable(QString("the window %1x%2 is larger than the screen's %3x%4")
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));

    const QFontMetrics asked(desktop, form.get());
    QLabel* tallest = nullptr;
    for (QLabel* caption : form->findChildren<QLabel*>()) {
      if (qobject_cast<FigureLabel*>(caption)) continue;
      const QString text = QString(caption->text()).remove('&');
      // Drawn whole: its ink as wide as the text, and no box over it.
      const int whole = asked.tightBoundingRect(text).width();
      const qreal ink = Ink(*caption).width();
      QVERIFY2(ink >= whole - 4, qPrintable(QString("%1 is drawn %2 px wide of %3")
                                                .arg(caption->objectName())
                                                .arg(ink)
                                                .arg(whole)));
      // As wide as the same caption drawn with room to spare: the access key's underline
      // splits the text where it is drawn, which in a joined script widens it.
      QLabel roomy(caption->text());
      roomy.setFont(caption->font());
      roomy.setLayoutDirection(caption->layoutDirection());
      roomy.setAlignment(caption->alignment());
      roomy.setBuddy(caption->buddy());
      roomy.resize(caption->width() * 2, caption->height());
      QVERIFY2(ink >= Ink(roomy).width() - 1, qPrintable(QString("%1 is drawn %2 px wide of %3")
                                                             .arg(caption->objectName())
                                                             .arg(ink)
                                                             .arg(Ink(roomy).width())));
      const Qt::Alignment alignment =
          QStyle::visualAlignment(caption->layoutDirection(), caption->alignment());
      const QRect drawn = caption->style()
                              ->itemTextRect(asked, caption->contentsRect(),
                                             static_cast<int>(alignment), true, text)
                              .translated(caption->pos());
      for (const QLineEdit* box : caption->parentWidget()->findChildren<QLineEdit*>()) {
        QVERIFY2(!box->geometry().intersects(drawn),
                 qPrintable(caption->objectName() + " is covered by " + box->objectName()));
      }
      // Within its group's frame as drawn, and before its box in the reading direction.
      if (auto* group = qobject_cast<QGroupBox*>(caption->parentWidget())) {
        QVERIFY2(Drawn(*group).inside.contains(drawn),
                 qPrintable(caption->objectName() + " leaves its frame"));
      }
      if (QWidget* box = caption->buddy(); box && caption->objectName() != "Label5") {
        QCOMPARE(drawn.center().x() > box->geometry().center().x(), rightToLeft_);
      }
      // At the size the desktop asks for, never smaller.
      QVERIFY2(caption->font().pointSizeF() >= points_, qPrintable(caption->objectName()));
      if (caption->objectName() == "Label11") tallest = caption;  // "Total Amount Due:"
    }
    for (QGroupBox* group : form->findChildren<QGroupBox*>()) {
      // The title sits on the frame's top line, above every control.
      const DrawnGroup drawn = Drawn(*group);
      const int line = drawn.inside.top() - 1;
      QVERIFY2(drawn.title.top() < line && line < drawn.title.bottom(),
               qPrintable(group->objectName()));
      for (const QWidget* control : group->findChildren<QWidget*>()) {
        QVERIFY2(control->geometry().top() > drawn.title.bottom(),
                 qPrintable(control->objectName()));
        // Captions are held to their text's place, above; boxes and figures to their own.
        if (!qobject_cast<const QLabel*>(control) || qobject_cast<const FigureLabel*>(control)) {
          QVERIFY2(drawn.inside.contains(control->geometry()), qPrintable(control->objectName()));
        }
      }
      for (const QLineEdit* box : group->findChildren<QLineEdit*>()) {
        QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(box->objectName()));
      }
    }
    // The figures are drawn at least as large as their captions.
    QVERIFY(tallest != nullptr);
    auto* total = form->findChild<FigureLabel*>("lblFinalTotal");
    QVERIFY2(Ink(*total).height() >= Ink(*tallest).height() - 1,
             qPrintable(QString("the total is drawn %1 px tall, its caption %2")
                            .arg(Ink(*total).height())
                            .arg(Ink(*tallest).height())));

    // Tab reaches every field in turn; from the last, it goes round to the first. The field
    // with the focus is in view with its caption: the whole box where the two fit the view,
    // else where its text begins.
    QStringList reached;
    form->findChild<QLineEdit*>("txtName")->setFocus();
    for (int step = 0; step < 10; ++step) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused != nullptr);
      reached << focused->objectName();
      QVERIFY2(FieldInView(*focused, *form), qPrintable(focused->objectName() + " is out of view"));
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(reached, FormReader::FieldNames() << "txtName");

    // Cancel in the font chooser changes nothing: the figures go on following the desktop's
    // font, here a larger one.
    // A translation has access keys of its own: there the commands are chosen by name.
    const auto choose = [this, &form](Qt::Key menu, Qt::Key entry, const char* command) {
      if (language_.isEmpty()) return Choose(menu, entry);
      form->findChild<QAction*>(command)->trigger();
      return !QTest::currentTestFailed();
    };
    const qreal figurePoints = total->font().pointSizeF();
    modals_.answers.emplace_back(
        [](QDialog& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); });
    USER_STEP(choose(Qt::Key_E, Qt::Key_F, "mnuEditFont"));
    QCOMPARE(total->font().pointSizeF(), figurePoints);
    QFont larger = desktop;
    larger.setPointSizeF(points_ * 1.5);
    QApplication::setFont(larger);
    QTRY_VERIFY(total->font().pointSizeF() > figurePoints);

    // Next Order from another field, at that font and at one small enough for the form to
    // stop scrolling where it did: the typing reaches Name, which is in view.
    form->findChild<QLineEdit*>("txtPrice")->setFocus();
    USER_STEP(choose(Qt::Key_E, Qt::Key_O, "mnuEditNextOrder"));
    QFont smaller = desktop;
    smaller.setPointSizeF(6);
    const QWidget& name = *form->findChild<QLineEdit*>("txtName");
    const QWidget& client = *form->findChild<QWidget*>("client");
    const QSize before = client.size();
    QTRY_VERIFY(FieldInView(name, *form));
    Type("Z");
    QApplication::setFont(smaller);
    QTRY_VERIFY(client.size() != before);
    QTRY_VERIFY(FieldInView(name, *form));
    Type("Z");
    QCOMPARE(FormReader(*form).Text("txtName"), QString("ZZ"));
  }
};

}  // namespace window

/// ScreenFitTest WIDTHxHEIGHT POINTS DPI [rtl] [pseudo] [lang=LANGUAGE] [Qt Test options]
int main(int argc, char* argv[]) {
  if (argc < 4) {
    qCritical("usage: %s WIDTHxHEIGHT POINTS DPI [rtl] [pseudo] [lang=LANGUAGE] [test options]",
              argv[0]);
    return 2;
  }
  const QList<QByteArray> size = QByteArray(argv[1]).split('x');
  const QByteArray dpi(argv[3]);
  QTemporaryDir folder;
  QFile config(folder.filePath("screen.json"));
  if (size.size() != 2 || !config.open(QIODevice::WriteOnly)) return 2;
  config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" + size[0] +
               R"(, "height": )" + size[1] + "}]}");
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
  qputenv("CUPS_SERVER", "/nonexistent/quistral-cups.sock");
  // As a desktop sets a larger text scale: 120 is 125 %, 144 is 150 %, 192 is 200 %.
  qputenv("QT_FONT_DPI", dpi);
  const qreal points = QByteArray(argv[2]).toDouble();
  int first = 4;
  const std::vector<std::string_view> given(argv, argv + argc);
  const auto option = [&first, &given](std::string_view name) {
    const bool named = first < std::ssize(given) && given[first] == name;
    if (named) ++first;
    return named;
  };
  const bool rightToLeft = option("rtl");
  const bool pseudo = option("pseudo");
  QString language;
  if (first < argc && given[first].starts_with("lang=")) {
    language = QString::fromLatin1(given[first++].substr(5));
  }
  QApplication application(argc, argv);
  window::ScreenFitTest test(points, rightToLeft, pseudo, language);
  QStringList arguments{QString::fromLocal8Bit(argv[0])};
  for (int i = first; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return QTest::qExec(&test, arguments);
}

#include "ScreenFitTest.moc"
