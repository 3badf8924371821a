// Korvan361: the calculator.

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QThreadPool>

#include "app_style.h"
#include "font_warm_up.h"
#include "gui_ui.h"
#include "main_window.h"
#include "program.h"
#include "qt_german.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  korvan::gui::installQtGerman(app);
  QApplication::setApplicationName(QStringLiteral("Korvan"));
  QApplication::setOrganizationName(QStringLiteral("Marbek_Software"));
  // Qt hands every long run of a translucent fill to its global thread pool
  // and waits for it. For a window this small one helper is plenty; a pool
  // the size of the machine only adds threads to start and to wait for, most
  // of all at the first paint.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The style Qt chose (the desktop's, or the one asked for with -style),
  // with our own group box frames.
  QApplication::setStyle(new korvan::gui::AppStyle(QStyleFactory::create(QApplication::style()->name())));
  korvan::gui::FontWarmUp fonts(QApplication::font());
  // The accessibility bridge is set up when a widget first reports to it.
  // Setting it up may start a helper process (D-Bus looking for a session
  // bus), and starting one makes every page the program has written so far
  // fault once more on its next write: done now, before the model and the
  // window are built, that is next to nothing.
  QAccessible::isActive();

  korvan::gui::GuiUi ui;
  korvan::ProgramSetup setup;
  setup.separator = QLocale::system().decimalPoint().at(0);
  setup.programFolder = QApplication::applicationDirPath();
  // The automatic update check waits until the window has been painted.
  setup.update.automaticCheckDelayMs = 2000;
  korvan::Program program(ui, setup);
  korvan::gui::MainWindow window(program, [&fonts] { fonts.wait(); });
  // Closing the main window ends the program, whatever else is still open
  // (the help window is no window of the program's own).
  program.mainWindow().addObserver([&program] {
    if (program.closed()) QApplication::quit();
  });
  program.start();
  const int status = app.exec();
  return status;
}
