#pragma once

// The registry of views: one builder per main-window tab and per secondary
// window. Builders fill an empty widget with controls bound to the model.

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace korvan {
class Program;
}

namespace korvan::gui {

using ViewBuilder = std::function<void(QWidget* container, Program& program)>;

// The view of a registered page: each page's view file defines its own.
template <typename P>
void buildPageView(QWidget* container, Program& program);

// By tab index of PageControl1, for every registered page.
const std::map<int, ViewBuilder>& pageViewBuilders();
// By window name (Form2 ... Form9).
const std::map<QString, ViewBuilder>& windowViewBuilders();

}  // namespace korvan::gui
