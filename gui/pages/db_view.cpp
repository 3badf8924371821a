// Page "dB": the sub-pages "Leistung" and "Spannung", built from one
// description each.

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "binder.h"
#include "db_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

// The texts in which the two sub-pages differ. buildPageView fills this by position, so reordering
// the members would swap captions without a compiler error.
struct SubPageTexts {
  QString caption;
  QString inputLabel;
  QString outputLabel;
};

// Hands the label back so that the call can wrap its creation.
QLabel* centred(QLabel* label) {
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The two-port in the middle: dB value, factor and the gain label.
QFrame* twoPort(Binder& b, const DbRatioSubPage& sub) {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(14, 10, 14, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);

  QLabel* title = centred(Binder::text(QStringLiteral("Vierpol")));
  // The font is copied, changed and set again, so family and size stay those of the label.
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addWidget(Binder::text(QStringLiteral("a")), 1, 0, Qt::AlignRight);
  grid->addWidget(b.edit(sub.dB.edit), 1, 1);
  grid->addWidget(Binder::text(QStringLiteral("Faktor")), 2, 0, Qt::AlignRight);
  grid->addWidget(b.edit(sub.factor.edit), 2, 1);
  QLabel* gain = centred(b.label(sub.gainLabel));
  // Keeps room for one line of text plus 4 px, whatever the label currently shows, so the frame
  // does not jump when the gain text changes.
  gain->setMinimumHeight(gain->fontMetrics().height() + 4);
  grid->addWidget(gain, 3, 0, 1, 2);
  return frame;
}

// The equal stretches above and below hold caption and field together at mid-height, beside the
// arrows, instead of letting them drift apart in a tall row.
QWidget* quantity(QWidget* edit, const QString& text) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addStretch(1);
  layout->addWidget(centred(Binder::text(text)));
  layout->addWidget(edit);
  layout->addStretch(1);
  return box;
}

QLabel* arrow() {
  QLabel* label = centred(Binder::text(QStringLiteral("\u2192")));
  QFont font = label->font();
  // Scaled from the label's own size, so the arrow follows the application font: 10 pt becomes 16
  // pt.
  font.setPointSizeF(font.pointSizeF() * 1.6);
  label->setFont(font);
  return label;
}

// Read-only note on what the sign of a and the factor mean.
QPlainTextEdit* signNote() {
  auto* note =
      new QPlainTextEdit(QStringLiteral("Verstärkung:   a > 0 / Faktor > 1\n"
                                        "Dämpfung:      a < 0 / Faktor < 1"));
  note->setReadOnly(true);
  // Tab passes over the note, going from field to field.
  note->setFocusPolicy(Qt::NoFocus);
  note->setLineWrapMode(QPlainTextEdit::NoWrap);
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns are aligned with spaces, 15 characters before the "a" in both lines, which only
  // works in a fixed-width font.
  note->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(note->font());
  // Measure only after setFont, with the metrics of the font really used. Both lines have the same
  // number of characters, so the first gives the width for both. With wrapping and scroll bars
  // off, text beyond this size could not be reached, so a longer or third line needs a new
  // calculation here.
  note->setFixedSize(metrics.horizontalAdvance(QStringLiteral("Verstärkung:   a > 0 / Faktor > 1")) + 24,
                     2 * metrics.lineSpacing() + 14);
  return note;
}

// Lays out one row in signal order: input, arrow, two-port, arrow, output. The sub-page comes back
// without a parent; the caller has to place it.
QWidget* subPage(Binder& b, const DbRatioSubPage& sub, const SubPageTexts& texts) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* group = new QGroupBox(texts.caption);
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(16, 18, 16, 16);
  row->setSpacing(12);
  row->addWidget(quantity(b.edit(sub.input.edit), texts.inputLabel));
  row->addWidget(arrow());
  row->addWidget(twoPort(b, sub));
  row->addWidget(arrow());
  row->addWidget(quantity(b.edit(sub.output.edit), texts.outputLabel));
  layout->addWidget(group);
  layout->addSpacing(8);
  layout->addWidget(Binder::text(QStringLiteral("Berechnung nach dem Drücken der Enter-Taste")));
  layout->addSpacing(4);
  layout->addWidget(signNote());
  layout->addStretch(1);
  return page;
}

}  // namespace

template <>
QSize pageViewSize<DbPage>() {
  // Size at the reference font. It enters largestPageViewSize as one candidate, so it matters only
  // where it exceeds the other pages in width or height.
  return {630, 340};
}

template <>
void buildPageView<DbPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* layout = new QVBoxLayout(container);
  // Both sub-pages go through subPage and differ only in their field set and texts, so a layout
  // change there reaches both.
  QWidget* power = subPage(b, DbPage::kPower,
                           {QStringLiteral(" leistungsproportional   dB - Faktor "),
                            QStringLiteral("Eingangs-\nleistung Pin"), QStringLiteral("Ausgangs-\nleistung Pout")});
  QWidget* voltage = subPage(b, DbPage::kVoltage,
                             {QStringLiteral(" spannungsproportional  dB - Faktor "),
                              QStringLiteral("Eingangs-\nspannung Uin"), QStringLiteral("Ausgangs-\nspannung Uout")});
  layout->addWidget(b.pageControl("PageControl2", {power, voltage}));
}

}  // namespace korvan::gui
