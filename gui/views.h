#pragma once

// The registry of views: one builder per main-window tab and per secondary
// window. Builders fill an empty widget with controls bound to the model.

#include <QSize>
#include <QString>
#include <functional>
#include <map>

class QFont;
class QWidget;

namespace korvan {
class Program;
}

namespace korvan::gui {

using ViewBuilder = std::function<void(QWidget* container, Program& program)>;

// The view of a registered page: each page's view file defines its own.
template <typename P>
void buildPageView(QWidget* container, Program& program);

// The room a page's view takes in every state of the page, in the reference
// font; each page's view file declares its own. Known without building the
// page, so that the main window can be made large enough for every page
// while it builds only the page shown first.
template <typename P>
QSize pageViewSize();

// Line height of the font the page sizes are measured in (DejaVu Sans 9 pt).
constexpr int kReferenceFontHeight = 14;

// The room of the largest page, grown by as much as `font` is taller than
// the reference font.
QSize largestPageViewSize(const QFont& font);

// By tab index of PageControl1, for every registered page.
const std::map<int, ViewBuilder>& pageViewBuilders();
// By window name (Form2 ... Form9, Analyse).
const std::map<QString, ViewBuilder>& windowViewBuilders();
// A window whose view grows with it (its drawings do).
bool isResizableWindow(const QString& name);

}  // namespace korvan::gui
