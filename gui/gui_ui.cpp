#include "gui_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "help_window.h"
#include "main_window.h"
#include "program.h"
#include "screen_fit.h"

namespace korvan::gui {

namespace {

// The model's messages break lines with a bare CR; a Qt label wants LF.
QString forDisplay(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void showCentred(QMessageBox& box) {
  box.adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
  }
  box.exec();
}

}  // namespace

GuiUi::GuiUi() = default;
GuiUi::~GuiUi() = default;

void GuiUi::errorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), forDisplay(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  showCentred(box);
}

void GuiUi::errorReport(const QString& text) {
  QMessageBox box(QMessageBox::Critical, Program::kTitle, forDisplay(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  showCentred(box);
}

void GuiUi::message(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, Program::kTitle, forDisplay(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  // A message may name an address the user wants to copy.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  showCentred(box);
}

// The event loop returns without the main window's closing steps.
void GuiUi::endProgram() { QCoreApplication::exit(0); }

void GuiUi::openHelp(int context) {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>();
    // Beside the main window, which it would otherwise cover.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (dynamic_cast<MainWindow*>(window) && window->isVisible()) {
        limitToScreen(help_.get(), window->pos());
        placeBeside(help_.get(), window);
      }
  }
  if (help_->showTopic(context)) {
    keepOnScreen(help_.get());
    return;
  }
  QMessageBox box(QMessageBox::Information, QStringLiteral("Hilfe"),
                  QStringLiteral("Zum Hilfekontext %1 gibt es kein Hilfethema.").arg(context), QMessageBox::Ok,
                  QApplication::activeWindow());
  showCentred(box);
}

// Tolerant parsing: the prepared mail text carries blanks that a strict URL
// would refuse; they are sent percent-encoded.
bool GuiUi::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)); }

}  // namespace korvan::gui
