#pragma once

// The Enter-key protocol that every input field follows: map the typed
// separator, parse, check the limits, rewrite the field, calculate. A page
// describes each field by one FieldSpec row; the variants of the protocol
// (older message wordings, plain parsing, extra checks, other rewriting)
// are options of that row.

#include <QString>
#include <functional>
#include <optional>

#include "context.h"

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

struct FieldSpec {
  QString edit;
  // Limits exactly as shown in the messages.
  QString lower;
  QString upper;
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
  // The field's new text; none: the calculation writes it.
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

// Installs the protocol as the key handler of the field, and the leave
// handler if the row has one.
void installField(Context& context, Form& form, FieldSpec spec);

// Runs steps 3 to 7 for the field's current text (Enter was pressed).
void enterField(Context& context, Edit& edit, const FieldSpec& spec);

// Rewrite helpers for FieldSpec::rewrite.
std::function<QString(double)> rewriteDisplay(const Context& context, QString unit);
std::function<QString(double)> rewriteLevel(const Context& context, QString unitText);

}  // namespace korvan
