// The update window (Form9).

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "binder.h"
#include "model.h"
#include "program.h"

namespace korvan::gui {

namespace {

// The open and done marks of one step share a place; one of them is visible.
QWidget* marks(Binder& b, const QString& open, const QString& done) {
  auto* place = new QWidget;
  auto* grid = new QGridLayout(place);
  // Without margins the 24-pixel pictures fill the place exactly.
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(b.picture(open, QSize(24, 24)), 0, 0);
  grid->addWidget(b.picture(done, QSize(24, 24)), 0, 0);
  // The fixed size holds the column steady whichever mark is showing.
  place->setFixedSize(24, 24);
  return place;
}

}  // namespace

// Fills the container with the models of Form9: a framed panel for the steps of the update, and a
// button below. Widgets are made without a parent and get one when their layout takes them in.
void buildUpdateView(QWidget* container, Program& program) {
  Binder b(program.form("Form9"));
  auto* layout = new QVBoxLayout(container);

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(panel);
  QLabel* result = b.label("Update_L_Verfuegbar");
  result->setAlignment(Qt::AlignCenter);
  // Reserves one and a half times the width of this text, 210 pixels if it measures 140, so that
  // other messages find room too.
  result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("Update ist verfügbar")) * 3 / 2);
  grid->addWidget(result, 0, 0, 1, 2);

  QPushButton* download = b.button("Update_B_Download");
  QPushButton* install = b.button("Update_B_Install");
  // Both buttons get the width of the wider one plus 24: hints of 90 and 110 give 134 for each.
  const int buttonWidth = std::max(download->sizeHint().width(), install->sizeHint().width()) + 24;
  download->setMinimumWidth(buttonWidth);
  install->setMinimumWidth(buttonWidth);
  grid->addWidget(download, 1, 0);
  grid->addWidget(marks(b, "Update_I_Download", "Update_I_DownloadOK"), 1, 1, Qt::AlignLeft);
  grid->addWidget(b.progressBar("Update_PB_Download"), 2, 0, 1, 2);
  grid->addWidget(install, 3, 0);
  grid->addWidget(marks(b, "Update_I_Install", "Update_I_InstallOK"), 3, 1, Qt::AlignLeft);
  grid->addWidget(b.checkBox("Update_CB_ProgStart"), 4, 0, 1, 2);
  layout->addWidget(panel);

  auto* buttons = new QHBoxLayout;
  // Equal stretches on either side keep the button in the middle.
  buttons->addStretch(1);
  buttons->addWidget(b.button("Button1"));
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

}  // namespace korvan::gui
