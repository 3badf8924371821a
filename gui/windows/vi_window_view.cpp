// The voltage-and-current windows Form4 ... Form8: one view for the family.

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "binder.h"
#include "model.h"
#include "palette_art.h"
#include "program.h"
#include "shortcuts.h"
#include "vi_windows.h"

namespace korvan::gui {

namespace {

constexpr int kListingColumns = 76;  // characters across
constexpr int kListingLines = 17;

bool hasArtwork(const QString& artwork) { return QFile::exists(QStringLiteral(":/pictures/%1.svg").arg(artwork)); }

}  // namespace

void buildViWindowView(QWidget* container, Program& program, const QString& formName) {
  const ViWindowKind& kind = program.viWindow(formName).kind();
  Binder b(program.form(formName));
  auto* layout = new QVBoxLayout(container);
  layout->setSpacing(10);

  QLabel* heading = b.label("Label1");
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  heading->setFont(font);
  layout->addWidget(heading);

  // The drawings; those of the L network share one place.
  auto* pictures = new QHBoxLayout;
  if (!kind.secondHeading.isEmpty()) layout->addWidget(b.label("Label2"));
  bool anyPicture = false;
  auto* shared = new QGridLayout;
  for (const ViPicture& picture : kind.pictures) {
    if (picture.name.isEmpty() || !hasArtwork(picture.artwork)) continue;
    // Drawn a fifth larger than made: their smallest labels then are as
    // large as the window's text.
    PictureWidget* widget = b.picture(picture.name, artworkSize(picture.artwork) * 6 / 5);
    if (kind.secondHeading.isEmpty())
      shared->addWidget(widget, 0, 0);
    else
      pictures->addWidget(widget);
    anyPicture = true;
  }
  pictures->addLayout(shared);
  pictures->addStretch(1);
  if (anyPicture)
    layout->addLayout(pictures);
  else
    delete pictures;  // owns the empty grid too

  auto* controls = new QHBoxLayout;
  auto* powerBox = new QGroupBox(QStringLiteral("Eingangsleistung"));
  auto* powerLayout = new QHBoxLayout(powerBox);
  powerLayout->addWidget(b.edit(kind.powerField, 140));
  QLabel* other = b.label(kind.powerLabel);
  other->setMinimumWidth(110);
  powerLayout->addWidget(other);
  controls->addWidget(powerBox);
  controls->addWidget(b.radioGroup(kind.peakRmsGroup, 2), 1);
  layout->addLayout(controls);

  QPlainTextEdit* listing = b.memo(kind.memo);
  const QFontMetrics metrics(listing->font());
  listing->setMinimumSize(metrics.averageCharWidth() * kListingColumns, metrics.lineSpacing() * kListingLines);
  layout->addWidget(listing, 1);

  auto* footer = new QHBoxLayout;
  QLabel* help = b.label(kind.helpLabel);
  // A link in the palette's link colour, which follows a change of palette.
  help->setForegroundRole(QPalette::Link);
  QFont linkFont = help->font();
  linkFont.setUnderline(true);
  help->setFont(linkFont);
  // F1 in this window asks for this window's topic, as its help label does.
  Label& helpModel = program.form(formName).label(kind.helpLabel);
  helpOnF1(container, [&helpModel] { helpModel.click(); });
  footer->addWidget(help);
  footer->addStretch(1);
  QPushButton* close = b.button(kind.closeButton);
  close->setMinimumWidth(100);
  footer->addWidget(close);
  layout->addLayout(footer);
}

}  // namespace korvan::gui
