#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "AnsweringModalRunner.h"
#include "FormUser.h"
#include "Ink.h"
#include "NewForm.h"
#include "OffscreenTestMain.h"
#include "ScopedEnvironment.h"
#include "order/LocaleServices.h"
#include "print/PrintInterface.h"
#include "window/PrintModule.h"
#include "window/WindowMessages.h"
#include "window/frmMail.h"

namespace window {

using namespace testing;

/// Drives the real window as a person does: keys go to whatever has the focus, menus are
/// opened with their access keys, and message boxes are answered with Return.
class frmMailTest : public QObject {
  Q_OBJECT

 private:
  QStringList Figures() const { return FormReader(*form_).Figures(); }
  QStringList Fields() const { return FormReader(*form_).Fields(); }

  /// Edit › Font, choosing DejaVu Sans at that size; gives the size the chooser took (it
  /// offers whole points), or nothing where the menu failed.
  [[nodiscard]] std::optional<qreal> ChooseFigureFont(qreal points) {
    qreal taken = 0;
    modals_->answers.emplace_back([points, &taken](QDialog& dialog) {
      QFont font("DejaVu Sans");
      font.setPointSizeF(points);
      auto& chooser = dynamic_cast<QFontDialog&>(dialog);
      chooser.setCurrentFont(font);
      taken = chooser.currentFont().pointSizeF();
      Press(Qt::Key_Return);
    });
    if (!Choose(Qt::Key_E, Qt::Key_F)) return std::nullopt;
    return taken;
  }

  const QFont desktopFont_ = QApplication::font();
  const order::LocaleServices us_{"en_US"};
  /// A test's other locale; outlives the form that reads it.
  std::unique_ptr<order::LocaleServices> locale_;
  std::unique_ptr<AnsweringModalRunner> modals_;
  std::unique_ptr<frmMail> form_;
  QTemporaryDir silentFolder_;
  QString silentSocket_;
  std::optional<QLocalServer> silentServer_;
  std::optional<testing_support::ScopedEnvironment> silentEnvironment_;

 private slots:
  void init() {
    modals_ = std::make_unique<AnsweringModalRunner>();
    form_ = NewForm(*modals_, us_);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    QApplication::setFont(desktopFont_);
    form_.reset();
    modals_.reset();
    locale_.reset();
    silentEnvironment_.reset();
    silentServer_.reset();
  }

  void opensWithItsCaptionEmptyFieldsAndTheFocusInName() {
    QCOMPARE(form_->windowTitle(), QString("Quistral"));
    QCOMPARE(form_->objectName(), QString("frmMail"));
    QCOMPARE(form_->centralWidget()->size(), QSize(404, 366));
    QCOMPARE(Fields(), QStringList(9, QString()));
    QCOMPARE(Figures(), QStringList(4, QString()));
    QCOMPARE(Focused(), QString("txtName"));
  }

  void accessKeysFocusTheirFields() {
    const QStringList fields = FormReader::FieldNames();
    for (qsizetype i = 0; i < fields.size(); ++i) {
      // Start somewhere else, so a key that does nothing cannot pass.
      form_->findChild<QLineEdit*>(fields[(i + 1) % fields.size()])->setFocus();
      Press(Qt::Key(QString("NTCAZDQWR")[i].unicode()), Qt::AltModifier);
      QCOMPARE(Focused(), fields[i]);
    }
  }

  void menusOpenWithTheirAccessKeys() {
    struct Row {
      Qt::Key key;
      const char* menu;
      QStringList entries;
    };
    for (const Row& row :
         {Row{Qt::Key_F, "mnuFile", {"&Print Form", "&Summary", "E&xit"}},
          Row{Qt::Key_E, "mnuEdit", {"&Next Item", "Next &Order", "", "&Font", "Colo&r"}},
          Row{Qt::Key_H, "mnuHelp", {"&About"}}}) {
      Press(row.key, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, row.menu);
      QCOMPARE(menu->objectName(), QString(row.menu));
      QStringList entries;
      for (QAction* action : menu->actions()) entries << action->text();
      QCOMPARE(entries, row.entries);
      Press(Qt::Key_Escape);
      Press(Qt::Key_Escape);
      QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
    QCOMPARE(form_->findChild<QMenu*>("mnuFile")->title(), QString("&Flle"));
    // The focus comes back to where the user was typing.
    QCOMPARE(Focused(), QString("txtName"));
  }

  void aWholeOrderTypedThroughTheKeyboard() {
    Type("Ann Smith");
    Press(Qt::Key_Tab);
    Type("1 Main St");
    Press(Qt::Key_Tab);
    Type("Fresno");
    Press(Qt::Key_Tab);
    Type("ca");
    Press(Qt::Key_Tab);
    Type("93650");

    USER_STEP(Item("Teapot", "2", "3", "10"));
    QCOMPARE(Fields().mid(5), QStringList(4, QString()));
    QCOMPARE(Focused(), QString("txtDescription"));
    QCOMPARE(Figures(), QStringList(4, QString()));

    USER_STEP(Summary());
    QCOMPARE(Figures(), (QStringList{"$20.00", "$1.60", "$2.50", "$24.10"}));
    QCOMPARE(Focused(), QString("txtDescription"));

    // Items can follow a summary; the figures wait for the next one.
    USER_STEP(Item("Cups", "1", "4", "5.5"));
    QCOMPARE(Figures(), (QStringList{"$20.00", "$1.60", "$2.50", "$24.10"}));
    USER_STEP(Summary());
    QCOMPARE(Figures(), (QStringList{"$25.50", "$2.04", "$5.50", "$33.04"}));
    QCOMPARE(Fields().first(5), (QStringList{"Ann Smith", "1 Main St", "Fresno", "ca", "93650"}));
    QVERIFY(modals_->shown.empty());

    USER_STEP(NextOrder());
    QCOMPARE(Fields(), QStringList(9, QString()));
    QCOMPARE(Figures(), QStringList(4, QString()));
    QCOMPARE(Focused(), QString("txtName"));
    USER_STEP(Summary());
    QCOMPARE(Figures(), QStringList(4, "$0.00"));
  }

  void itemsAreReadAsTheUsersLocaleWritesNumbers_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"fr_FR", "sv_SE", "pl_PL", "ru_RU", "pt_BR", "cs_CZ", "de_DE"}) {
      QTest::newRow(name) << name;
    }
  }

  void itemsAreReadAsTheUsersLocaleWritesNumbers() {
    QFETCH(QString, locale);
    locale_ = std::make_unique<order::LocaleServices>(locale.toStdString());
    const order::LocaleServices& services = *locale_;
    form_ = NewForm(*modals_, services);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Fill(Qt::Key_A, "CA");
    USER_STEP(Item("Teapot", "2", "2,5", "12,50"));
    USER_STEP(Item("Returned cup", "-1", "0,5", "1,25"));
    USER_STEP(Item("Spoons", "2,5", "1", "0,12345"));  // 2 spoons at 0.1234: both ties go to even
    QVERIFY(modals_->shown.empty());
    USER_STEP(Summary());
    // By hand: 25 - 1.25 + 2 × 0.1234 = 23.9968; tax 1.9197; 6.5 in weight ships for
    // 1 + 6.5 × 0.25 = 2.625. The total is the parts as shown: 24.00 + 1.92 + 2.63.
    QStringList expected;
    for (const std::int64_t count : {239'968, 19'197, 26'250, 285'500}) {
      expected << QString::fromStdString(
          services.FormatCurrency(order::Currency::FromCount(count)));
    }
    QCOMPARE(Figures(), expected);
  }

  void validationNamesTheFirstBadFieldAndChangesNothing_data() {
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("field");
    QTest::newRow("all empty") << QStringList{"", "", ""} << "Enter a numeric quantity."
                               << "txtQuantity";
    QTest::newRow("bad weight, price not examined")
        << QStringList{"2", "abc", "x"} << "Enter a numeric weight amount."
        << "txtWeight";
    QTest::newRow("grouped price")
        << QStringList{"2", "3", "1,000"} << "Enter a numeric price amount."
        << "txtPrice";
  }

  void validationNamesTheFirstBadFieldAndChangesNothing() {
    QFETCH(QStringList, item);
    QFETCH(QString, prompt);
    QFETCH(QString, field);
    USER_STEP(Item("Kettle", "1", "1", "1"));
    USER_STEP(Summary());
    const QStringList figures = Figures();

    USER_STEP(Item("Vase", item[0], item[1], item[2]));
    QCOMPARE(modals_->shown, QList{Message(form_.get(), "Validation Error", prompt)});

    QCOMPARE(Focused(), field);
    QCOMPARE(Fields().mid(5), (QStringList{"Vase"} + item));
    // The refused text is selected, so typing replaces it.
    QCOMPARE(form_->findChild<QLineEdit*>(field)->selectedText(),
             form_->findChild<QLineEdit*>(field)->text());
    USER_STEP(Summary());
    QCOMPARE(Figures(), figures);
  }

  void overflowIsReportedAndTheOrderIsKept() {
    Fill(Qt::Key_A, "CA");
    USER_STEP(Item("Kettle", "1", "1", "1"));
    USER_STEP(Summary());
    const QStringList figures = Figures();

    // A quantity beyond 16 bits: refused while reading, before anything changes; it stays
    // on screen, with the focus on it, to be typed over.
    USER_STEP(Item("Crate", "40000", "1", "1"));
    QCOMPARE(FormReader(*form_).Text("txtQuantity"), QString("40000"));
    QCOMPARE(Focused(), QString("txtQuantity"));
    // A price the ledger holds, but whose total with tax passes the money range.
    USER_STEP(Item("Ship", "1", "1", "900000000000000"));
    USER_STEP(Summary());
    // A second passes the range of the order's amount: refused whole, the item kept.
    USER_STEP(Item("Ship", "1", "1", "900000000000000"));
    QCOMPARE(Fields().mid(5), (QStringList{"Ship", "1", "1", "900000000000000"}));

    const auto overflow = Message(form_.get(), "Quistral", Prompt(WindowMessages::kOverflowPrompt));
    QCOMPARE(modals_->shown, QList({overflow, overflow, overflow}));
    QCOMPARE(Figures(), figures);
    // The window still works.
    USER_STEP(NextOrder());
    Fill(Qt::Key_A, "CA");
    USER_STEP(Item("Kettle", "1", "1", "1"));
    USER_STEP(Summary());
    QCOMPARE(Figures(), figures);
  }

  void everyAmountIsDrawnWholeAtAnySize_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("price");
    // The design's size; boxes grown for a font and for an amount; the widest amounts either
    // way; sizes that give way to the screen; a locale that writes amounts its own way.
    struct Row {
      const char* locale;
      qreal points;
      const char* price;
    };
    for (const Row& row :
         {Row{"en_US", 9.75, "1.25"}, Row{"en_US", 24, "1234567.89"},
          Row{"en_US", 36, "-922337203685477.5808"}, Row{"en_US", 72, "922337203685477.5807"},
          Row{"fr_FR", 16, "134.97"}, Row{"fr_FR", 72, "-922337203685477.5808"}}) {
      const QString name = QString("%1 %2 pt %3").arg(row.locale).arg(row.points).arg(row.price);
      QTest::newRow(qPrintable(name)) << row.locale << row.points << row.price;
    }
  }

  void everyAmountIsDrawnWholeAtAnySize() {
    QFETCH(QString, locale);
    QFETCH(qreal, points);
    QFETCH(QString, price);
    locale_ = std::make_unique<order::LocaleServices>(locale.toStdString());
    form_ = NewForm(*modals_, *locale_);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const std::optional<qreal> chosen = ChooseFigureFont(points);
    QVERIFY(chosen);
    Fill(Qt::Key_A, "NY");
    USER_STEP(Item("Yacht", "1", "0", price));
    USER_STEP(Summary());
    QVERIFY(modals_->shown.size() == 1);  // the font chooser, and no message

    QWidget& client = *form_->centralWidget();
    const auto* summary = form_->findChild<QWidget*>("Frame1");
    QList<QRect> placed;
    for (const char* name : {"Label3", "Label10", "Label11", "Label12"}) {
      const auto* caption = form_->findChild<QLabel*>(name);
      QVERIFY2(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()), name);
      placed << caption->geometry();
    }
    for (QLabel* figure : FormReader(*form_).FigureLabels()) {
      const QString& amount = figure->text();
      QVERIFY(!amount.isEmpty());
      const QFontMetrics metrics(figure->font());
      QVERIFY(metrics.horizontalAdvance(amount) + 2 * figure->frameWidth() < figure->width());
      QVERIFY(metrics.height() + 2 * figure->frameWidth() <= figure->height());
      // As drawn: the ink stands clear of the frame and is as wide as the whole amount.
      const QImage drawn = figure->grab().toImage();
      const QRect inside = figure->rect().adjusted(1, 1, -1, -1);
      const QRect ink = InkWithin(drawn, inside, drawn.pixel(1, 1));
      QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(amount));
      QVERIFY2(ink.width() >= metrics.boundingRect(amount).width() - 2, qPrintable(amount));
      placed << figure->geometry();
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
      QVERIFY(summary->rect().contains(placed[i]));
      for (qsizetype j = i + 1; j < placed.size(); ++j) QVERIFY(!placed[i].intersects(placed[j]));
    }
    QVERIFY(client.rect().contains(summary->geometry()));
    const QRect screen = form_->screen()->availableGeometry();
    QVERIFY(form_->frameGeometry().width() <= screen.width());
    QVERIFY(form_->frameGeometry().height() <= screen.height());
    // The largest amount fits at the design's size; larger sizes give way only to the screen.
    const qreal drawn = FormReader(*form_).FigureLabels().front()->font().pointSizeF();
    QVERIFY2(drawn >= 9.75 && drawn <= *chosen, qPrintable(QString::number(drawn)));
  }

  void smallAmountsAtTheDesignFontKeepTheDesignToThePixel() {
    const auto geometry = [this] {
      QList<QRect> all{QRect(QPoint(), form_->centralWidget()->size())};
      for (const QWidget* child : form_->centralWidget()->findChildren<QWidget*>()) {
        all << child->geometry();
      }
      return all;
    };
    const QList<QRect> design = geometry();
    USER_STEP(Item("Boat", "1", "3", "99998.24"));
    USER_STEP(Summary());
    QCOMPARE(FormReader(*form_).Figures().back(), QString("$99,999.99"));
    QCOMPARE(geometry(), design);
    // Grown for a larger amount and font, then back to the design when they fit again.
    USER_STEP(Item("Yacht", "1", "3", "1234567.89"));
    USER_STEP(ChooseFigureFont(24));
    USER_STEP(Summary());
    QVERIFY(geometry() != design);
    USER_STEP(ChooseFigureFont(9.75));
    USER_STEP(NextOrder());
    QCOMPARE(geometry(), design);
  }

  void fontChooserRestylesTheFourFiguresOnly() {
    const FormReader reader(*form_);
    const QList<QLabel*> figures = reader.FigureLabels();
    std::vector<std::pair<QWidget*, QFont>> others;
    for (QWidget* widget : form_->centralWidget()->findChildren<QWidget*>()) {
      if (!figures.contains(widget)) others.emplace_back(widget, widget->font());
    }
    // Underline belongs to the label alone: it is neither offered to the chooser nor taken.
    QFont underlined = figures[0]->font();
    underlined.setUnderline(true);
    figures[0]->setFont(underlined);

    QFont opened;
    modals_->answers.emplace_back([&](QDialog& dialog) {
      auto& chooser = dynamic_cast<QFontDialog&>(dialog);
      QVERIFY(chooser.testOption(QFontDialog::DontUseNativeDialog));
      opened = chooser.currentFont();
      chooser.setCurrentFont(QFont("DejaVu Serif", 12, QFont::Bold));
      Press(Qt::Key_Return);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_F));
    QCOMPARE(modals_->shown.size(), 1);
    QCOMPARE(modals_->shown[0].owner.data(), form_.get());
    QVERIFY(modals_->shown[0].modal && modals_->shown[0].active);
    QCOMPARE(opened.family(), QString("Sans Serif"));
    QVERIFY(!opened.bold() && !opened.italic() && !opened.underline());

    for (const QLabel* figure : figures) {
      QCOMPARE(figure->font().family(), QString("DejaVu Serif"));
      QVERIFY(figure->font().bold() && !figure->font().italic());
      QCOMPARE(figure->font().pointSizeF(), 12.0);
      QCOMPARE(figure->font().underline(), figure == figures[0]);
    }
    for (const auto& [widget, font] : others) {
      QVERIFY2(widget->font() == font, qPrintable(widget->objectName()));
    }

    // The chooser opens on the figures' font as it is now, and Cancel keeps it.
    USER_STEP(Item("Cup", "1", "1", "2"));
    USER_STEP(Summary());
    USER_STEP(NextOrder());
    modals_->answers.emplace_back([&](QDialog& dialog) {
      opened = dynamic_cast<QFontDialog&>(dialog).currentFont();
      Press(Qt::Key_Escape);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_F));
    QCOMPARE(opened.family(), QString("DejaVu Serif"));
    QVERIFY(opened.bold() && !opened.italic());
    QCOMPARE(opened.pointSize(), 12);
    for (const QLabel* figure : figures) {
      QCOMPARE(figure->font().family(), QString("DejaVu Serif"));
      QCOMPARE(figure->font().pointSizeF(), 12.0);
      QVERIFY(figure->font().bold());
    }

    // A weight other than regular or bold is kept, through Next Order and the chooser.
    modals_->answers.emplace_back([](QDialog& dialog) {
      dynamic_cast<QFontDialog&>(dialog).setCurrentFont(
          QFontDatabase::font("DejaVu Sans", "ExtraLight", 12));
      Press(Qt::Key_Return);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_F));
    USER_STEP(NextOrder());
    modals_->answers.emplace_back([&](QDialog& dialog) {
      opened = dynamic_cast<QFontDialog&>(dialog).currentFont();
      Press(Qt::Key_Escape);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_F));
    QCOMPARE(opened.weight(), QFont::ExtraLight);
    for (const QLabel* figure : figures) QCOMPARE(figure->font().weight(), QFont::ExtraLight);
  }

  void colourChooserRecoloursTheFourFiguresOnly() {
    const QList<QLabel*> figures = FormReader(*form_).FigureLabels();
    const QColor start = figures[0]->palette().color(figures[0]->foregroundRole());
    auto* caption = form_->findChild<QLabel*>("Label3");
    const QColor captionColour = caption->palette().color(caption->foregroundRole());
    const QColor blue("#1a5fb4");
    const auto border = [](QLabel* figure) {
      return figure->grab().toImage().pixel(0, figure->height() / 2);
    };
    const QRgb borderColour = border(figures[0]);

    QColor opened;
    modals_->answers.emplace_back([&](QDialog& dialog) {
      auto& chooser = dynamic_cast<QColorDialog&>(dialog);
      QVERIFY(chooser.testOption(QColorDialog::DontUseNativeDialog));
      opened = chooser.currentColor();
      chooser.setCurrentColor(blue);
      Press(Qt::Key_Return);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_R));
    QCOMPARE(opened, start);
    for (QLabel* figure : figures) {
      QCOMPARE(figure->palette().color(figure->foregroundRole()), blue);
      QCOMPARE(border(figure), borderColour);  // the text's colour, not the box's
    }
    QCOMPARE(caption->palette().color(caption->foregroundRole()), captionColour);

    // Next Order keeps the colour; the chooser opens on it, and Cancel keeps it.
    USER_STEP(NextOrder());
    modals_->answers.emplace_back([&](QDialog& dialog) {
      opened = dynamic_cast<QColorDialog&>(dialog).currentColor();
      dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
      Press(Qt::Key_Escape);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_R));
    QCOMPARE(opened, blue);
    for (const QLabel* figure : figures) {
      QCOMPARE(figure->palette().color(figure->foregroundRole()), blue);
    }
  }

  void aboutNamesTheAuthor() {
    USER_STEP(Choose(Qt::Key_H, Qt::Key_A));
    QCOMPARE(modals_->shown, QList{Message(form_.get(), "About My Program",
                                           "Programmed by Velloran", QMessageBox::NoIcon)});
  }

  void printProblemsAreSaidAndTheOrderKept() {
    Fill(Qt::Key_N, "Ann");
    USER_STEP(Item("Cup", "1", "1", "2"));
    USER_STEP(Summary());
    const QStringList fields = Fields();
    const QStringList figures = Figures();
    // The test's print system has no server, so there is no default printer; then an office
    // server named in the user's settings, and switched off: nothing listens on port 1 here.
    USER_STEP(PrintForm());
    {
      const testing_support::ScopedEnvironment office({{"CUPS_SERVER", "127.0.0.1:1"}});
      USER_STEP(PrintForm());
    }
    QCOMPARE(
        modals_->shown,
        QList(
            {Message(form_.get(), "Quistral", Prompt(WindowMessages::kNoPrinterPrompt)),
             Message(form_.get(), "Quistral",
                     Prompt(WindowMessages::kUnreachablePrompt).arg("\u2068127.0.0.1:1\u2069"))}));
    QCOMPARE(Fields(), fields);
    QCOMPARE(Figures(), figures);
  }

  void aMissingPrintModuleIsSaid() {
    // The module the program loads is found: printProblemsAreSaid… reaches its print system.
    QWidget& client = *form_->centralWidget();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("printing is not available: .*no-such-module"));
    QCOMPARE(
        PrintModule("no-such-module.so", {})
            .Print(PrintModule::PagePicture(client), client.size(), "Quistral", *modals_, *form_)
            .result,
        PrintResult::Unavailable);
    QVERIFY(modals_->shown.empty());
  }

  void aCommandThatFailsOtherwiseIsReportedAndTheOrderKept() {
    // As when the locale's data cannot be had: the command stops, the program goes on.
    form_ = std::make_unique<frmMail>(*modals_, []() -> const order::LocaleServices& {
      throw std::runtime_error("no locale data");
    });
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Fill(Qt::Key_N, "Ann");
    Fill(Qt::Key_D, "Cup");
    Fill(Qt::Key_Q, "1");
    const QStringList fields = Fields();
    USER_STEP(Choose(Qt::Key_E, Qt::Key_N));
    USER_STEP(Summary());
    const auto failed =
        Message(form_.get(), "Quistral", Prompt(WindowMessages::kCommandFailedPrompt));
    QCOMPARE(modals_->shown, QList({failed, failed}));
    QCOMPARE(Fields(), fields);
    QVERIFY(form_->isVisible());
  }

  /// A form whose print system is a server that takes connections and never answers.
  [[nodiscard]] bool FormWithSilentPrintServer(const PrintTiming& timing) {
    silentServer_.emplace();
    silentSocket_ = silentFolder_.filePath("cups.sock");
    QLocalServer::removeServer(silentSocket_);
    if (!QTest::qVerify(silentServer_->listen(silentSocket_), "listen", "", __FILE__, __LINE__)) {
      return false;
    }
    const QByteArray socket = silentSocket_.toLocal8Bit();
    silentEnvironment_.emplace(std::initializer_list<std::pair<const char*, const char*>>{
        {"CUPS_SERVER", socket.constData()}});
    form_ = std::make_unique<frmMail>(
        *modals_, [this]() -> const order::LocaleServices& { return us_; }, timing);
    form_->show();
    return QTest::qWaitForWindowActive(form_.get());
  }
  /// What the prints came to, as their workers ended.
  void RecordSettled(QStringList& events) {
    connect(form_->findChild<PrintModule*>(), &PrintModule::Settled, this,
            [&events](PrintResult result) { events << QString("settled %1").arg(int(result)); });
  }

  void aSilentPrintServerIsNamedOnceItsTimeIsUp() {
    USER_STEP(FormWithSilentPrintServer({std::chrono::milliseconds(100), std::chrono::seconds(1)}));
    Fill(Qt::Key_N, "Ann");
    const QStringList fields = Fields();
    QStringList events;
    RecordSettled(events);
    // Posted before the print: it runs only if the window goes on with its events meanwhile.
    QMetaObject::invokeMethod(
        this, [&events] { events << "window ran"; }, Qt::QueuedConnection);
    modals_->answers.emplace_back([&](QDialog& notice) {
      const auto* progress = qobject_cast<QProgressDialog*>(&notice);
      events << (progress != nullptr ? progress->labelText() : notice.windowTitle());
      // Left alone, it goes once the print system's time is up.
      QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 10000);
      events << "notice gone";
    });
    USER_STEP(PrintForm());
    QCOMPARE(events, QStringList({"window ran", "Printing…",
                                  QString("settled %1").arg(int(PrintResult::NotAnswered)),
                                  "notice gone"}));
    QCOMPARE(modals_->shown.size(), 2);
    QCOMPARE(modals_->shown.back(),
             Message(form_.get(), "Quistral",
                     Prompt(WindowMessages::kNoAnswerPrompt)
                         .arg(QChar(0x2068) + silentSocket_ + QChar(0x2069))));
    QCOMPARE(Fields(), fields);
  }

  void cancelEndsTheWaitAndThePrint() {
    USER_STEP(FormWithSilentPrintServer({std::chrono::milliseconds(0), std::chrono::seconds(30)}));
    QStringList events;
    RecordSettled(events);
    modals_->answers.emplace_back([&](QDialog& notice) {
      events << "cancel";
      QTest::keyClick(&notice, Qt::Key_Escape);
    });
    USER_STEP(PrintForm());
    events << "returned";
    // The worker stops on the Cancel, long before its time is up, and nothing more is said.
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 3, 10000);
    QCOMPARE(events, QStringList({"cancel", "returned",
                                  QString("settled %1").arg(int(PrintResult::Cancelled))}));
    QCOMPARE(modals_->shown.size(), 1);
    QVERIFY(form_->PrintsEnded(std::chrono::milliseconds(0)));
  }

  void closingTheWindowEndsThePrint_data() {
    QTest::addColumn<bool>("cancelFirst");
    QTest::newRow("before the notice shows") << false;
    QTest::newRow("after Cancel") << true;
  }

  void closingTheWindowEndsThePrint() {
    QFETCH(bool, cancelFirst);
    const std::chrono::milliseconds notice(cancelFirst ? 0 : 30'000);
    USER_STEP(FormWithSilentPrintServer({notice, std::chrono::seconds(30)}));
    QStringList events;
    RecordSettled(events);
    if (cancelFirst) {
      modals_->answers.emplace_back(
          [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    } else {
      // Closed from the title bar while the print waits for its notice, once it has reached
      // the print server.
      connect(
          &*silentServer_, &QLocalServer::newConnection, this,
          [&] { events << "closed " + QString::number(form_->close()); }, Qt::QueuedConnection);
    }
    USER_STEP(PrintForm());
    events << "returned";
    if (cancelFirst) events << "closed " + QString::number(form_->close());
    QCOMPARE(events.mid(0, 2), cancelFirst ? QStringList({"returned", "closed 1"})
                                           : QStringList({"closed 1", "returned"}));
    QVERIFY(!form_->isVisible());
    // With no word: no one is left to read it.
    // The worker gives up on the close, not at the end of its time. (The program waits for it
    // only briefly: see main.)
    QVERIFY(form_->PrintsEnded(std::chrono::seconds(3)));
    QCoreApplication::processEvents();
    QCOMPARE(modals_->shown.size(), cancelFirst ? 1 : 0);
  }

  void aPrintChosenWhileOneWaitsStartsNoOther() {
    USER_STEP(FormWithSilentPrintServer({std::chrono::seconds(30), std::chrono::seconds(1)}));
    QStringList events;
    RecordSettled(events);
    // Chosen again as an assistive tool chooses it, which is no input to hold, once the
    // first print has reached its server.
    connect(
        &*silentServer_, &QLocalServer::newConnection, this,
        [this] { form_->findChild<QAction*>("mnuFilePrint")->trigger(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    USER_STEP(PrintForm());
    QVERIFY(form_->PrintsEnded(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    // One print, one word about it.
    QCOMPARE(events, QStringList{QString("settled %1").arg(int(PrintResult::NotAnswered))});
    QCOMPARE(modals_->shown,
             QList{Message(form_.get(), "Quistral",
                           Prompt(WindowMessages::kNoAnswerPrompt)
                               .arg(QChar(0x2068) + silentSocket_ + QChar(0x2069)))});
  }

  void aDesktopFontChangeReflowsTheFormAndKeepsTheOrder() {
    const QFont desktop = QApplication::font();
    Type("Ann Smith");
    USER_STEP(Item("Teapot", "2", "3", "10"));
    USER_STEP(Summary());
    const FormReader reader(*form_);
    const QStringList fields = reader.Fields();
    const QStringList figures = reader.Figures();

    QApplication::setFont(QFont("DejaVu Sans", 16));
    QTRY_VERIFY(form_->centralWidget()->width() > 404);
    QVERIFY(reader.FigureLabels().front()->font().pointSizeF() > 9.75);
    QCOMPARE(reader.Fields(), fields);
    QCOMPARE(reader.Figures(), figures);

    QApplication::setFont(desktop);
    QTRY_COMPARE(form_->centralWidget()->size(), QSize(404, 366));
    QCOMPARE(reader.FigureLabels().front()->font().pointSizeF(), 9.75);
    QCOMPARE(reader.Fields(), fields);
  }
};

}  // namespace window

QUISTRAL_OFFSCREEN_TEST_MAIN(window::frmMailTest, true)
#include "frmMailTest.moc"
