#pragma once

#include <QtGlobal>
#include <string_view>

namespace window {

/// Every message the window shows of its own (the order's messages come with the order
/// commands), in English: the window shows them through Translated().
struct WindowMessages {
  /// The title of the window's own messages: the program's name.
  static constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Quistral", "Quistral");
  /// Shown when a command is stopped by a number out of range; nothing has changed then.
  static constexpr std::string_view kOverflowPrompt = QT_TRANSLATE_NOOP(
      "Quistral", "Overflow: a number is too large for this order. Nothing was changed.");
  /// Shown when a command fails for any other reason (the locale's data, memory); the
  /// commands change nothing before they can fail. What went wrong follows it.
  static constexpr std::string_view kCommandFailedPrompt =
      QT_TRANSLATE_NOOP("Quistral", "The command could not be completed. Nothing was changed.");
  /// Print Form when the print module could not be loaded; the loader's reason goes to
  /// the standard error stream.
  static constexpr std::string_view kPrintUnavailablePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "Printing is not available: a part of Quistral that printing needs could not be "
      "loaded.");
  /// Print Form with no default printer; the order on screen is kept either way.
  static constexpr std::string_view kNoPrinterPrompt = QT_TRANSLATE_NOOP(
      "Quistral", "No printer is installed. Add a printer, then choose Print Form again.");
  /// Print Form when the page could not be made or the printer's queue refused it; the
  /// reason the print system gave follows it.
  static constexpr std::string_view kPrintFailedPrompt =
      QT_TRANSLATE_NOOP("Quistral", "The form could not be printed.");
  /// Print Form when the print server did not answer in time; %1 is the server's name.
  static constexpr std::string_view kNoAnswerPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer, so the form was not printed. Check that it is "
      "running and can be reached, then choose Print Form again.");
  /// Print Form when the print server that the user's settings name refused the
  /// connection or could not be reached; %1 is the server's name.
  static constexpr std::string_view kUnreachablePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 could not be reached, so the form was not printed. Check that it "
      "is running and can be reached, then choose Print Form again.");
  /// Print Form cancelled when the whole page had already reached the printer's queue.
  static constexpr std::string_view kCancelledLatePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The form had already reached the printer when printing was cancelled. Its print job "
      "was cancelled, but a page may still come out.");
  /// Print Form cancelled when the whole page had already reached the printer's queue, and
  /// its job could not be cancelled there.
  static constexpr std::string_view kNotCancelledPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The form had already reached the printer when printing was cancelled, and its print "
      "job could not be cancelled. A page may come out.");
  /// Print Form when the print server's time ran out after the whole page had reached it,
  /// and its job was cancelled there; %1 is the server's name.
  static constexpr std::string_view kAnsweredLatePrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer in time, but the form had already reached it. Its "
      "print job was cancelled, but a page may still come out.");
  /// As kAnsweredLatePrompt, where the job could not be cancelled.
  static constexpr std::string_view kAnsweredLateNotCancelledPrompt = QT_TRANSLATE_NOOP(
      "Quistral",
      "The print server %1 did not answer in time, but the form had already reached it, and "
      "its print job could not be cancelled. A page may come out.");
  static constexpr std::string_view kAboutPrompt =
      QT_TRANSLATE_NOOP("Quistral", "Programmed by Velloran");
  static constexpr std::string_view kAboutTitle = QT_TRANSLATE_NOOP("Quistral", "About My Program");
};

}  // namespace window
