#pragma once

// The Enter-key protocol that every input field follows: map the typed
// separator, parse, check the limits, rewrite the field, calculate. A page
// declares each of its edits, inputs and outputs alike, by one FieldRow;
// the variants of the protocol (older message wordings, plain parsing,
// extra checks, other rewriting) are options of that row.

#include <QString>
#include <functional>
#include <optional>

#include "context.h"
#include "textform.h"

namespace korvan {

enum class ParseMessage {
  Standard,  // ungültige Eingabe "text"
  Older,     // Die eingegebene Zahltext  ist keine Gleitkommazahl !  (no empty check)
};

enum class RangeMessage {
  Standard,      // Die Eingabe "text" ist außerhalb des zulässigen Wertebereichs ...
  Ausserhalb,    // Die Eingabetext  ist ausserhalb ...
  NichtRichtig,  // Die eingegebene Zahltext[unit] ist nicht richtig ! ...
};

struct FieldRow {
  QString edit;
  // The form's text and hint.
  QString text;
  QString hint;
  // The unit written after the value, and the form in which the page and
  // the re-formatting write it.
  QString unit;
  TextForm form = TextForm::Display;
  // A result field: shown read-only, takes no entry.
  bool output = false;

  // Limits exactly as shown in the messages; an empty limit: no limit on
  // that side (the field's own checks decide).
  QString lower;
  QString upper;
  // The upper limit as the message names it, where it differs from the
  // value checked.
  QString upperShown;
  ParseMessage parseMessage = ParseMessage::Standard;
  // Enter in an empty field does nothing (the older handlers parse it).
  bool ignoreEmpty = true;
  RangeMessage rangeMessage = RangeMessage::Standard;
  // NichtRichtig: the texts after the field's text and after the upper limit.
  QString unitAfterText;
  QString unitAfterLimit;
  // The plain number conversion instead of Zahleneingabe (no prefix, no unit).
  bool plainNumber = false;
  // Further checks: a returned message is shown, the field restored.
  std::function<std::optional<QString>(double)> checkBeforeRange;
  std::function<std::optional<QString>(double)> checkAfterRange;
  // Enter writes the value back in the row's unit and form ...
  bool rewriteInForm = false;
  // ... or as this function gives it; neither: the calculation writes it.
  std::function<QString(double)> rewrite;
  // In the SCI and ENG views the typed text stays as it is.
  bool rewriteOnlyInPrefixView = false;
  // The page's calculation, given the value as parsed.
  std::function<void(double)> calculate;
  // Leave-field handler: the text is parsed without any check or message
  // (an unreadable text ends in the general error report), then this runs.
  std::function<void(double)> leave;
};

// Step 1: a typed "." or "," becomes the separator in use.
void mapSeparator(QChar separator, QChar& key);

QString standardParseMessage(const QString& text);
QString olderParseMessage(const QString& text);
QString standardRangeMessage(const QString& text, const QString& lower, const QString& upper);
QString ausserhalbRangeMessage(const QString& text, const QString& lower, const QString& upper);
QString nichtRichtigRangeMessage(const QString& text, const QString& unitAfterText, const QString& lower,
                                 const QString& upper, const QString& unitAfterLimit);

// Numeric value of a limit text ("1e-14", "8e+14 ").
double limitValue(const QString& limit);

// An input row: it has a calculation or a leave handler.
bool isInput(const FieldRow& row);

// Creates the row's edit with its text and hint (a duplicate name is
// refused), and for an input installs the protocol as its key handler and
// the leave handler if the row has one.
Edit& declareField(Context& context, Form& form, const FieldRow& row);

// Installs the protocol on an existing edit.
void installField(Context& context, Form& form, FieldRow row);

// Runs steps 3 to 7 for the field's current text (Enter was pressed).
void enterField(Context& context, Edit& edit, const FieldRow& row);

// Rewrite helpers for FieldRow::rewrite.
std::function<QString(double)> rewriteDisplay(const Context& context, QString unit);
std::function<QString(double)> rewriteLevel(const Context& context, QString unitText);

}  // namespace korvan
