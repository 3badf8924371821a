#include "shortcuts.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace korvan::gui {

namespace {

const char* const kMnemonicProperty = "korvanMnemonic";

QString withoutMnemonic(const QString& text) {
  QString plain;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// The first letter of a word that is free, else any free letter.
QChar freeLetter(const QString& caption, const QString& taken) {
  const auto isFree = [&](QChar c) { return c.isLetter() && !taken.contains(c.toUpper()); };
  for (int i = 0; i < caption.size(); ++i)
    if ((i == 0 || !caption[i - 1].isLetter()) && isFree(caption[i])) return caption[i].toUpper();
  for (const QChar c : caption)
    if (isFree(c)) return c.toUpper();
  return {};
}

void addShortcut(QWidget* window, const QKeySequence& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(keys, window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

}  // namespace

QString assignMnemonics(QWidget* scope, const QString& taken) {
  QString used = taken.toUpper();
  for (QPushButton* button : scope->findChildren<QPushButton*>()) {
    const QString caption = withoutMnemonic(button->text());
    const QChar letter = freeLetter(caption, used);
    if (letter.isNull()) continue;
    used += letter;
    button->setProperty(kMnemonicProperty, letter);
    button->setText(mnemonicText(caption, button));
  }
  return used;
}

QString mnemonicText(const QString& caption, const QAbstractButton* button) {
  QString text = caption;
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  const QChar letter = button->property(kMnemonicProperty).toChar();
  if (letter.isNull()) return text;
  // The letter where it starts a word, else where it first occurs.
  int at = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      ++i;  // an escaped '&'
      continue;
    }
    if (text[i].toUpper() != letter) continue;
    const bool startsWord = i == 0 || !text[i - 1].isLetter();
    if (at < 0 || startsWord) at = i;
    if (startsWord) break;
  }
  if (at >= 0) text.insert(at, QLatin1Char('&'));
  return text;
}

void installTabKeys(QWidget* window, std::function<void(int step)> step) {
  // One shortcut per direction with all its keys. An X11 keymap offers
  // Ctrl+Shift+Tab as "Ctrl+Shift+Tab" and as "Ctrl+Backtab" at once, which
  // Qt calls ambiguous: both name the same step, so that is no ambiguity.
  const auto addStep = [window, step](const QList<QKeySequence>& keys, int direction) {
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [step, direction] { step(direction); });
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, window, [step, direction] { step(direction); });
  };
  addStep({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
  addStep({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
           QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
          -1);
}

void helpOnF1(QWidget* widget, std::function<void()> openHelp) {
  addShortcut(widget, QKeySequence(Qt::Key_F1), std::move(openHelp));
}

void closeOnEscape(QWidget* window) {
  addShortcut(window, QKeySequence(Qt::Key_Escape), [window] { window->close(); });
}

}  // namespace korvan::gui
