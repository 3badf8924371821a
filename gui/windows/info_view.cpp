// The Info dialog (Form2).

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "binder.h"
#include "model.h"
#include "program.h"
#include "widget_state.h"

namespace korvan::gui {

namespace {

// A list box bound to a memo's lines: the model knows no list kind.
QListWidget* creditsList(Memo& model) {
  auto* widget = new QListWidget;
  widget->setObjectName(model.name());
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  watch(model, widget, [&model, widget] {
    applyVisible(widget, model.visible());
    if (widget->count() != model.lines().size()) {
      widget->clear();
      widget->addItems(model.lines());
    }
  });
  return widget;
}

QLabel* styled(QLabel* label, const QString& styleSheet) {
  // A style sheet, not setFont: the binder resets the font on every change.
  label->setStyleSheet(styleSheet);
  return label;
}

QFrame* namePanel(Binder& b) {
  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
  pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
  panel->setPalette(pal);
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(b.label("StaticText3"), 0, Qt::AlignHCenter);
  layout->addWidget(styled(b.label("StaticText1"), "font-size: 22pt; font-weight: bold; text-decoration: underline;"),
                    0, Qt::AlignHCenter);
  layout->addWidget(b.label("StaticText2"), 0, Qt::AlignHCenter);
  layout->addWidget(b.label("StaticText4"), 0, Qt::AlignHCenter);
  return panel;
}

}  // namespace

void buildInfoView(QWidget* container, Program& program) {
  Form& dialog = program.form("Form2");
  Binder b(dialog);
  auto* layout = new QVBoxLayout(container);
  layout->addWidget(namePanel(b));

  // The note and the list of helpers share one place; one of them is visible.
  auto* shared = new QGridLayout;
  QPlainTextEdit* note = b.memo("Memo1");
  note->setFont(QFont());
  // Wide enough for the longest line of either, so neither needs scrolling sideways.
  int widest = 0;
  for (const QString& name : {QStringLiteral("Memo1"), QStringLiteral("LBCredits1")})
    for (const QString& text : dialog.memo(name).lines())
      widest = std::max(widest, note->fontMetrics().horizontalAdvance(text));
  const QSize size(widest + 40, note->fontMetrics().lineSpacing() * 7);
  note->setFixedSize(size);
  QListWidget* credits = creditsList(dialog.memo("LBCredits1"));
  credits->setFixedSize(size);
  shared->addWidget(note, 0, 0);
  shared->addWidget(credits, 0, 0);
  layout->addLayout(shared);
  layout->addWidget(b.button("Credits"), 0, Qt::AlignRight);

  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addWidget(line);

  layout->addWidget(b.button("Update_B_Updates"));
  const QString link = QStringLiteral("color: palette(link); text-decoration: underline;");
  layout->addWidget(styled(b.label("L_HomePage"), link), 0, Qt::AlignHCenter);
  layout->addWidget(styled(b.label("L_EMail"), link), 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b.button("OK"));
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

}  // namespace korvan::gui
