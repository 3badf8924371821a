#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace korvan::gui {

// Gives each push button under `scope` an Alt mnemonic whose letter is not in
// `taken` nor used by another of them; returns the letters given and taken.
// Only the button's text carries the '&'; the model's caption stays as it is.
QString assignMnemonics(QWidget* scope, const QString& taken = {});

// A caption as a button shows it: with the button's mnemonic marked.
QString mnemonicText(const QString& caption, const QAbstractButton* button);

// Ctrl+Tab and Ctrl+PgDn step one tab on (+1), Ctrl+Shift+Tab and Ctrl+PgUp
// one tab back (-1), from anywhere in `window`.
void installTabKeys(QWidget* window, std::function<void(int step)> step);

// F1 anywhere in the window holding `widget` runs `openHelp`, before any
// control sees the key.
void helpOnF1(QWidget* widget, std::function<void()> openHelp);

// Esc closes `window` as its close box would.
void closeOnEscape(QWidget* window);

}  // namespace korvan::gui
