#pragma once

// Parts of the views of the L, Pi and T matching network pages, whose
// controls share their names but for the page's prefix ("L", "Pi", "T").

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

namespace korvan {
class Program;
}

namespace korvan::gui::network_view {

struct Solution {
  QString heading;  // "Hochpass", "Tiefpass"
  // Its drawings, at one place: the page shows one of them.
  QStringList pictures;
};
// A row of results: its name, then the field of each solution.
struct ResultRow {
  QString name;
  std::array<QString, 2> fields;
};

struct NetworkPage {
  QString caption;  // the frame's
  QString prefix;
  // Pi and T: the caption of the bandwidth limit, whose panels stand
  // beside the inputs; L: none.
  QString limitCaption;
  QSize pictureSize;
  std::array<Solution, 2> solutions;
  std::vector<ResultRow> rows;
};

// The page in its frame: the inputs at the top, the results below with
// the drawing choice, "U / I" and "Analyse" beside them, then the page's footer.
void buildPage(QWidget* container, Program& program, const NetworkPage& page);

}  // namespace korvan::gui::network_view
