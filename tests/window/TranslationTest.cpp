#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include "OffscreenTestMain.h"
#include "window/Translation.h"

namespace window {

/// Which translation a user of each locale gets, of the program's and of Qt's: the answers
/// are what a reader of that language would want, written down from the languages, not
/// from the code.
class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void eachLocaleGetsItsLanguageOrItsNeighbour_data() {
    QTest::addColumn<QString>("locale");
    // The program's translations this reader takes, best first: the first one built is
    // the one expected (the newer languages may not be in every build); none for English.
    QTest::addColumn<QStringList>("program");
    // The language of Qt's own dialogs: Debian has it for every row but English.
    QTest::addColumn<QString>("qt");
    const auto row = [](const char* locale, const QStringList& program, const char* qt) {
      QTest::newRow(locale) << QString::fromLatin1(locale) << program << QString::fromLatin1(qt);
    };
    row("de_DE", {"de"}, "de");
    row("de_CH", {"de"}, "de");
    row("de_AT", {"de"}, "de");
    row("es_ES", {"es"}, "es");
    row("es_MX", {"es"}, "es");
    row("es_US", {"es"}, "es");
    row("fr_CA", {"fr"}, "fr");
    row("it_IT", {"it"}, "it");
    row("pl_PL", {"pl"}, "pl");
    row("ru_RU", {"ru"}, "ru");
    // Qt 6.4 has Swedish only in its older catalogue.
    row("sv_SE", {"sv"}, "sv");
    row("sv_FI", {"sv"}, "sv");
    row("he_IL", {"he"}, "he");
    row("ar_EG", {"ar"}, "ar");
    row("ja_JP", {"ja"}, "ja");
    row("zh_CN", {"zh_CN"}, "zh_CN");
    row("zh_SG", {"zh_CN"}, "zh_CN");
    // Traditional characters: Taiwan's translation, never Simplified Chinese.
    row("zh_TW", {"zh_TW"}, "zh_TW");
    row("zh_HK", {"zh_TW"}, "zh_TW");
    row("zh_MO", {"zh_TW"}, "zh_TW");
    row("pt_BR", {"pt_BR"}, "pt_BR");
    // Portugal's Portuguese, and Africa's, which is written as Portugal's; Brazil's after.
    row("pt_PT", {"pt_PT", "pt_BR"}, "pt_PT");
    row("pt_AO", {"pt_PT", "pt_BR"}, "pt_PT");
    row("pt_MZ", {"pt_PT", "pt_BR"}, "pt_PT");
    row("en_US", {}, "");
    row("en_GB", {}, "");
  }

  void eachLocaleGetsItsLanguageOrItsNeighbour() {
    QFETCH(QString, locale);
    QFETCH(QStringList, program);
    QFETCH(QString, qt);
    QString expected;
    for (const QString& language : program) {
      if (QDir(QStringLiteral(":/i18n")).exists("quistral_" + language + ".qm")) {
        expected = language;
        break;
      }
    }
    QTranslator ours;
    QCOMPARE(LoadTranslation(ours, QLocale(locale)), !expected.isEmpty());
    QCOMPARE(ours.language(), expected);

    QTranslator theirs;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QCOMPARE(LoadQtTranslations(theirs, QLocale(locale), folder), !qt.isEmpty());
    if (qt.isEmpty()) return;
    // Qt's files name a language with or without its country (de, zh_TW), or, in Qt 4's
    // older catalogue, not at all: then the file's name does.
    const QString language = theirs.language().isEmpty()
                                 ? QFileInfo(theirs.filePath()).baseName().section('_', 1)
                                 : theirs.language();
    QVERIFY2(language == qt || language.startsWith(qt + '_'), qPrintable(theirs.filePath()));
    // The font chooser's title, which both of Qt's catalogues have.
    const QString title = theirs.translate("QFontDialog", "Select Font");
    QVERIFY2(!title.isEmpty() && title != "Select Font", qPrintable(title));
  }
};

}  // namespace window

QUISTRAL_OFFSCREEN_TEST_MAIN(window::TranslationTest, false)
#include "TranslationTest.moc"
