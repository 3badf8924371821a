// Qt's own texts in German whatever the desktop's language: a field's
// context menu and the buttons of Qt's dialogs.

#include "qt_german.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace {

// Reduces an action text such as "&Kopieren\tCtrl+C" to "Kopieren": the shortcut after the tab and
// the mnemonic mark go. Separators are left out, as they would add empty entries.
QStringList actionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  return texts;
}

TEST(QtGerman, FieldContextMenuAndDialogButtonsSpeakGerman) {
  // Installed before the menu and the buttons are made, because they fetch their texts when
  // created.
  QTranslator* translator = korvan::gui::installQtGerman(*qApp);
  ASSERT_NE(translator, nullptr) << "Qt's German translations (qt6-translations-l10n) are missing";
  QLineEdit field(QStringLiteral("4,70 kΩ"));
  // The caller owns the menu. Declared after the field, it is destroyed before it.
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  EXPECT_EQ(actionTexts(*menu), QStringList({"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen",
                                             "Löschen", "Alles auswählen"}));
  const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')), QStringLiteral("Schließen"));
  // Taken out and deleted here so that later tests in the same process do not run with this
  // translator.
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
