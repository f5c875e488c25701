#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace window {

/// Every message the window shows of its own (the order's messages come with the order
/// commands), in English: the window shows them through Translated().
struct WindowMessages {
  //: The program's name: the main window's title and the title of its messages. Keep it as it is.
  static constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Quistral", "Quistral");
  //: Message box, after Next Item or Summary: a number typed or worked out is beyond what the
  //: program can hold. Say that nothing on the form changed.
  static constexpr std::string_view kOverflowPrompt = QT_TRANSLATE_NOOP(
      "Quistral", "Overflow: a number is too large for this order. Nothing was changed.");
  //: Message box, when a command fails for any other reason (the locale's data, memory);
  //: the commands change nothing before they can fail. What went wrong follows it in English.
  static constexpr std::string_view kCommandFailedPrompt =
      QT_TRANSLATE_NOOP("Quistral", "The command could not be completed. Nothing was changed.");
  //: Message box after File > Print Form, when a part of the program that prints could not
  //: be loaded. Quistral is the program's name.
  static constexpr std::string_view kPrintUnavailablePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "Printing is not available: a part of Quistral that printing needs could not be "
      "loaded.");
  //: Message box after File > Print Form when there is no printer. "Print Form" is the File
  //: menu's command: use its translation, without the access key.
  static constexpr std::string_view kNoPrinterPrompt = QT_TRANSLATE_NOOP(
      "Quistral", "No printer is installed. Add a printer, then choose Print Form again.");
  //: Message box after File > Print Form when the printer or its queue refused the page; the
  //: print system's own reason follows it.
  static constexpr std::string_view kPrintFailedPrompt =
      QT_TRANSLATE_NOOP("Quistral", "The form could not be printed.");
  //: Message box after File > Print Form when the print server did not answer in time. %1 is
  //: the server's name or address (printserver.example, 192.0.2.7:631). "Print Form" is the
  //: File menu's command.
  static constexpr std::string_view kNoAnswerPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer, so the form was not printed. Check that it is "
      "running and can be reached, then choose Print Form again.");
  //: Message box after File > Print Form when the print server did not answer in time, before
  //: its name was known. "Print Form" is the File menu's command.
  static constexpr std::string_view kNoAnswerUnnamedPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server did not answer, so the form was not printed. Check that it is running "
      "and can be reached, then choose Print Form again.");
  //: Message box after File > Print Form when the print server that the user's settings name
  //: refused the connection or could not be reached. %1 is the server's name or address.
  //: "Print Form" is the File menu's command.
  static constexpr std::string_view kUnreachablePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 could not be reached, so the form was not printed. Check that it "
      "is running and can be reached, then choose Print Form again.");
  //: Message box after Cancel on the printing notice, when the whole page had already
  //: reached the printer's queue.
  static constexpr std::string_view kCancelledLatePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The form had already reached the printer when printing was cancelled. Its print job "
      "was cancelled, but a page may still come out.");
  //: Message box after Cancel on the printing notice, when the whole page had already
  //: reached the printer's queue and its job could not be cancelled there.
  static constexpr std::string_view kNotCancelledPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The form had already reached the printer when printing was cancelled, and its print "
      "job could not be cancelled. A page may come out.");
  //: Message box after File > Print Form when the print server's time ran out after the
  //: whole page had reached it, and its job was cancelled there. %1 is the server's name or
  //: address.
  static constexpr std::string_view kAnsweredLatePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer in time, but the form had already reached it. Its "
      "print job was cancelled, but a page may still come out.");
  //: Message box after File > Print Form when the print server's time ran out after the
  //: whole page had reached it, and its job could not be cancelled there. %1 is the server's
  //: name or address.
  static constexpr std::string_view kAnsweredLateNotCancelledPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer in time, but the form had already reached it, and "
      "its print job could not be cancelled. A page may come out.");
  //: The About box's text (Help > About): who wrote the program. Velloran is a name.
  static constexpr std::string_view kAboutPrompt =
      QT_TRANSLATE_NOOP("Quistral", "Programmed by Velloran");
  //: The About box's title (Help > About): "my program" is the program speaking of itself;
  //: write it as the language titles an About box ("About this program").
  static constexpr std::string_view kAboutTitle = QT_TRANSLATE_NOOP("Quistral", "About My Program");

  /// The order core's messages (it has no Qt), listed for lupdate to find.
  static constexpr std::array kOrderMessages{
      //: Message box after Next Item, when Quantity is empty or not a number.
      QT_TRANSLATE_NOOP("Quistral", "Enter a numeric quantity."),
      //: Message box after Next Item, when Weight is empty or not a number.
      QT_TRANSLATE_NOOP("Quistral", "Enter a numeric weight amount."),
      //: Message box after Next Item, when Price is empty or not a number.
      QT_TRANSLATE_NOOP("Quistral", "Enter a numeric price amount."),
      //: Title of the three messages above: what the clerk typed is not a number.
      QT_TRANSLATE_NOOP("Quistral", "Validation Error"),
  };
};

}  // namespace window
