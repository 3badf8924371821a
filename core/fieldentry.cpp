#include "fieldentry.h"

#include "errors.h"

namespace korvan {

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

void installField(Context& context, Form& form, FieldRow spec) {
  Edit& edit = form.edit(spec.edit);
  if (spec.leave) {
    edit.onExit = [&context, &edit, plain = spec.plainNumber, leave = spec.leave] {
      leave(plain ? context.parsePlain(edit.text()) : context.parse(edit.text()));
    };
  }
  edit.onKeyPress = [&context, &edit, spec = std::move(spec)](QChar& key) {
    mapSeparator(context.separator(), key);
    if (key != QChar(13)) return;
    enterField(context, edit, spec);
  };
}

void enterField(Context& context, Edit& edit, const FieldRow& spec) {
  const QString text = edit.text();
  if (spec.ignoreEmpty && text.isEmpty()) return;

  const auto refuse = [&](const QString& message) {
    context.ui().errorBox(message);
    edit.undo();
  };

  double value = 0.0;
  try {
    value = spec.plainNumber ? context.parsePlain(text) : context.parse(text);
  } catch (const ConversionError&) {
    refuse(spec.parseMessage == ParseMessage::Older ? olderParseMessage(text) : standardParseMessage(text));
    return;
  }

  if (spec.checkBeforeRange) {
    if (auto message = spec.checkBeforeRange(value)) {
      refuse(*message);
      return;
    }
  }

  if (value < limitValue(spec.lower) || value > limitValue(spec.upper)) {
    switch (spec.rangeMessage) {
      case RangeMessage::Standard:
        refuse(standardRangeMessage(text, spec.lower, spec.upper));
        break;
      case RangeMessage::Ausserhalb:
        refuse(ausserhalbRangeMessage(text, spec.lower, spec.upper));
        break;
      case RangeMessage::NichtRichtig:
        refuse(nichtRichtigRangeMessage(text, spec.unitAfterText, spec.lower, spec.upper, spec.unitAfterLimit));
        break;
    }
    return;
  }

  if (spec.checkAfterRange) {
    if (auto message = spec.checkAfterRange(value)) {
      refuse(*message);
      return;
    }
  }

  if (!(spec.rewriteOnlyInPrefixView && context.view() != View::Prefix)) {
    if (spec.rewrite)
      edit.setText(spec.rewrite(value));
    else if (spec.rewriteInForm)
      edit.setText(formatted(spec.form, value, spec.unit, context.display()));
  }
  if (spec.calculate) spec.calculate(value);
}

std::function<QString(double)> rewriteDisplay(const Context& context, QString unit) {
  return [&context, unit = std::move(unit)](double value) { return context.show(value, unit); };
}

std::function<QString(double)> rewriteLevel(const Context& context, QString unitText) {
  return [&context, unitText = std::move(unitText)](double value) { return context.level(value, unitText); };
}

}  // namespace korvan
