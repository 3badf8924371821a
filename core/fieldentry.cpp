/*
 * Turns field descriptions into edit fields with handlers, and checks what the user enters. Enter
 * takes the text through parsing, an optional check, the limits and a second optional check; only
 * an entry that passes them all is rewritten and handed to the calculation. A refused entry shows
 * a message and is undone. Leaving a field only parses the text and passes the value on. The
 * handlers keep references to the context and the edit, so both must outlive them.
 */
#include "fieldentry.h"

#include "errors.h"

namespace korvan {

// Changes the key in place, so that with a comma as separator a typed point becomes a comma, and
// the other way round.
void mapSeparator(QChar separator, QChar& key) {
  if (separator == QLatin1Char(',') && key == QLatin1Char('.'))
    key = QLatin1Char(',');
  else if (separator == QLatin1Char('.') && key == QLatin1Char(','))
    key = QLatin1Char('.');
}

QString standardParseMessage(const QString& text) {
  return QStringLiteral("ungültige Eingabe \"") + text + QStringLiteral("\"");
}

QString olderParseMessage(const QString& text) {
  return QStringLiteral("Die eingegebene Zahl") + text + QStringLiteral("  ist keine Gleitkommazahl !");
}

QString standardRangeMessage(const QString& text, const QString& lower, const QString& upper) {
  return QStringLiteral("Die Eingabe \"") + text +
         QStringLiteral("\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: ") + lower +
         QStringLiteral(" bis ") + upper;
}

QString ausserhalbRangeMessage(const QString& text, const QString& lower, const QString& upper) {
  return QStringLiteral("Die Eingabe") + text + QStringLiteral("  ist ausserhalb\r\rdes gültigen Wertebereiches:") +
         lower + QStringLiteral(" bis ") + upper;
}

QString nichtRichtigRangeMessage(const QString& text, const QString& unitAfterText, const QString& lower,
                                 const QString& upper, const QString& unitAfterLimit) {
  return QStringLiteral("Die eingegebene Zahl") + text + unitAfterText +
         QStringLiteral(" ist nicht richtig !\r\r        zulässiger Bereich:") + lower + QStringLiteral(" bis ") +
         upper + unitAfterLimit;
}

// Limits are written with a point whatever the user's separator is, and take an exponent but no
// prefix letter.
double limitValue(const QString& limit) { return plainNumber(limit, QLatin1Char('.')); }

bool isInput(const FieldRow& row) { return row.calculate || row.leave || row.rewriteInForm || row.rewrite; }

Edit& declareField(Context& context, Form& form, const FieldRow& row) {
  Edit& edit = form.add<Edit>(row.edit);
  edit.setText(row.text);
  edit.setHint(row.hint);
  if (row.output) edit.setReadOnly(true);
  if (isInput(row)) installField(context, form, row);
  return edit;
}

// The row is taken by value because the key handler keeps it. The leave handler must copy its
// members first, as the move into the key handler empties them.
void installField(Context& context, Form& form, FieldRow row) {
  Edit& edit = form.edit(row.edit);
  if (row.leave) {
    edit.onExit = [&context, &edit, plain = row.plainNumber, leave = row.leave] {
      // A text without a number throws ConversionError out of this handler, with no message box or
      // undo here.
      leave(plain ? context.parsePlain(edit.text()) : context.parse(edit.text()));
    };
  }
  edit.onKeyPress = [&context, &edit, row = std::move(row)](QChar& key) {
    mapSeparator(context.separator(), key);
    if (key != QChar(13)) return;
    enterField(context, edit, row);
  };
}

void enterField(Context& context, Edit& edit, const FieldRow& row) {
  const QString text = edit.text();
  if (row.ignoreEmpty && text.isEmpty()) return;

  const auto refuse = [&](const QString& message) {
    context.ui().errorBox(message);
    edit.undo();
  };

  double value = 0.0;
  try {
    // With a comma as separator, "4,7k" gives 4700 through parse, while parsePlain refuses it
    // because of the letter.
    value = row.plainNumber ? context.parsePlain(text) : context.parse(text);
  } catch (const ConversionError&) {
    refuse(row.parseMessage == ParseMessage::Older ? olderParseMessage(text) : standardParseMessage(text));
    return;
  }

  if (row.checkBeforeRange) {
    if (auto message = row.checkBeforeRange(value)) {
      refuse(*message);
      return;
    }
  }

  // An empty limit leaves that side open, and a value equal to a limit passes.
  const bool belowLower = !row.lower.isEmpty() && value < limitValue(row.lower);
  const bool aboveUpper = !row.upper.isEmpty() && value > limitValue(row.upper);
  if (belowLower || aboveUpper) {
    // The shown upper limit changes only the message; the test above uses the real one.
    const QString& upper = row.upperShown.isEmpty() ? row.upper : row.upperShown;
    switch (row.rangeMessage) {
      case RangeMessage::Standard:
        refuse(standardRangeMessage(text, row.lower, upper));
        break;
      case RangeMessage::Ausserhalb:
        refuse(ausserhalbRangeMessage(text, row.lower, upper));
        break;
      case RangeMessage::NichtRichtig:
        refuse(nichtRichtigRangeMessage(text, row.unitAfterText, row.lower, upper, row.unitAfterLimit));
        break;
    }
    return;
  }

  if (row.checkAfterRange) {
    if (auto message = row.checkAfterRange(value)) {
      refuse(*message);
      return;
    }
  }

  // A row restricted to the prefix view keeps the typed text in the other views. Otherwise the
  // row's own rewrite function goes before the form.
  if (!(row.rewriteOnlyInPrefixView && context.view() != View::Prefix)) {
    if (row.rewrite)
      edit.setText(row.rewrite(value));
    else if (row.rewriteInForm)
      edit.setText(formatted(row.form, value, row.unit, context.display()));
  }
  // The calculation gets the parsed value, not the rounded text: with two decimals "4,756k" may
  // read "4,76 k", yet 4756 is passed on.
  if (row.calculate) row.calculate(value);
}

// The display settings are read at each call, so a later change of decimals or view takes effect.
std::function<QString(double)> rewriteDisplay(const Context& context, QString unit) {
  return [&context, unit = std::move(unit)](double value) { return context.show(value, unit); };
}

std::function<QString(double)> rewriteLevel(const Context& context, QString unitText) {
  return [&context, unitText = std::move(unitText)](double value) { return context.level(value, unitText); };
}

}  // namespace korvan
