#pragma once

// What the desktop tests look at: windows on the screen, leaf controls of a
// page, the colours a widget shows.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "palette_art.h"

namespace korvan::gui::testing {

// A dark desktop palette, set for the lifetime of the object.
class DarkPalette {
 public:
  DarkPalette() : saved_(QApplication::palette()) {
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b), text(0xe8, 0xe8, 0xe8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Mid, QColor(0x44, 0x44, 0x44));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    QApplication::setPalette(dark);
  }
  ~DarkPalette() { QApplication::setPalette(saved_); }
  DarkPalette(const DarkPalette&) = delete;
  DarkPalette& operator=(const DarkPalette&) = delete;

 private:
  QPalette saved_;
};

// The background of a picture (its most common colour) and its ink: of the
// colours that make up a good part of the rest, the one that stands out
// most; the others are the soft edges of lines and letters.
struct Inks {
  QColor background;
  QColor ink;
};

inline Inks inksOf(const QImage& image) {
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  QRgb background = 0;
  int backgroundCount = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > backgroundCount) {
      background = it.key();
      backgroundCount = it.value();
    }
  const int inkPixels = image.width() * image.height() - backgroundCount;
  QColor ink(background);
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.key() != background && it.value() * 20 >= inkPixels &&
        contrastRatio(QColor(it.key()), QColor(background)) > contrastRatio(ink, QColor(background)))
      ink = QColor(it.key());
  return {QColor(background), ink};
}

// The widgets of type T under `root`; T needs no meta-object of its own.
template <typename T>
QList<T*> widgetsOf(const QWidget* root) {
  QList<T*> found;
  for (QWidget* widget : root->findChildren<QWidget*>())
    if (auto* typed = dynamic_cast<T*>(widget)) found << typed;
  return found;
}

// The frame of a top-level window lies inside its screen's available area.
inline bool onScreen(const QWidget* window) {
  const QScreen* screen = window->screen();
  return screen && screen->availableGeometry().contains(window->frameGeometry());
}

// The controls of `root` that are shown and hold no shown controls: what
// the user sees side by side.
inline QList<QWidget*> shownLeaves(QWidget* root) {
  QList<QWidget*> leaves;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(root) || widget->width() <= 0 || widget->height() <= 0) continue;
    bool hasShownChild = false;
    for (QObject* child : widget->children()) {
      auto* childWidget = qobject_cast<QWidget*>(child);
      if (childWidget && !childWidget->isWindow() && childWidget->isVisibleTo(root)) hasShownChild = true;
    }
    if (!hasShownChild) leaves << widget;
  }
  return leaves;
}

inline QRect rectIn(const QWidget* widget, const QWidget* root) {
  return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

}  // namespace korvan::gui::testing
