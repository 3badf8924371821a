#include "ok_icon.h"

#include <QFile>
#include <QStyle>

namespace korvan::gui {

namespace {

// Qt's own check mark, which the style shows when the icon theme has none.
// A button shows it at 16 px, 32 on a doubled screen; each file is decoded
// as it is added, and the 128 px one alone cost more than both.
QIcon builtInOkIcon() {
  QIcon icon;
  for (const int size : {16, 32}) {
    const QString file =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-%1.png").arg(size);
    if (!QFile::exists(file)) return {};
    icon.addFile(file, QSize(size, size));
  }
  return icon;
}

}  // namespace

QIcon okIcon(const QStyle& style) {
  // Asking the icon theme reads its whole index and loads every image plugin,
  // some 25 ms before the first paint. Without a desktop theme only hicolor is
  // searched, which holds programs' icons and no stock ones such as
  // "dialog-ok", so the style would end at Qt's own check mark anyway.
  const QString theme = QIcon::themeName();
  if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
    const QIcon icon = builtInOkIcon();
    if (!icon.isNull()) return icon;
  }
  return style.standardIcon(QStyle::SP_DialogOkButton);
}

}  // namespace korvan::gui
