// The analysis window: its settings and readouts on the left, the frequency
// plot and the Smith chart beside them, both growing with the window.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "analysis_window.h"
#include "binder.h"
#include "program.h"
#include "screen_fit.h"
#include "shortcuts.h"
#include "smith_chart.h"
#include "sweep_plot.h"

namespace korvan::gui {

namespace {

// The text can be marked with the mouse for copying. Word wrap lets a long line fit the side
// column, whose width is fixed and whose horizontal scroll bar is switched off.
QLabel* readout(Binder& b, const QString& name) {
  QLabel* label = b.label(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

QWidget* sweepSettings(Binder& b) {
  auto* box = new QGroupBox(QStringLiteral(" Durchlauf "));
  auto* grid = new QGridLayout(box);
  const auto row = [&](int r, const QString& text, const QString& edit) {
    QLabel* label = Binder::text(text);
    FieldEdit* field = b.edit(edit, 120);
    label->setBuddy(field);
    grid->addWidget(label, r, 0);
    grid->addWidget(field, r, 1);
  };
  row(0, QStringLiteral("Start"), QStringLiteral("AN_E_Start"));
  row(1, QStringLiteral("Stopp"), QStringLiteral("AN_E_Stop"));
  row(2, QStringLiteral("Punkte"), QStringLiteral("AN_E_Punkte"));
  row(3, QStringLiteral("Bezug Z0"), QStringLiteral("AN_E_Z0"));
  grid->addWidget(b.radioGroup(QStringLiteral("AN_RG_Skala"), 2), 4, 0, 1, 2);
  return box;
}

// A field with its caption before it, which the caption's mnemonic reaches.
QHBoxLayout* captionedField(Binder& b, const QString& caption, const QString& name, int width) {
  // The line has no parent yet: the caller must add it to a layout, which then takes ownership and
  // gives the label and the field their parent widget.
  auto* line = new QHBoxLayout;
  QLabel* label = Binder::text(caption);
  FieldEdit* field = b.edit(name, width);
  label->setBuddy(field);
  line->addWidget(label);
  line->addWidget(field, 1);
  return line;
}

QWidget* markerBox(Binder& b) {
  auto* box = new QGroupBox(QStringLiteral(" Marker "));
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(captionedField(b, QStringLiteral("Frequenz"), QStringLiteral("AN_E_Marker"), 120));
  layout->addWidget(readout(b, QStringLiteral("AN_L_Marker")));
  return box;
}

QWidget* resultsBox(Binder& b) {
  auto* box = new QGroupBox(QStringLiteral(" Anpassung "));
  auto* layout = new QVBoxLayout(box);
  for (const char* name : {"AN_L_f0", "AN_L_SWR2", "AN_L_SWR15"}) layout->addWidget(readout(b, QLatin1String(name)));
  return box;
}

// A file dialog for one format, named after the page and circuit.
void exportWithDialog(QWidget* parent, AnalysisWindow& analysis, const QString& format, const QString& filter) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      QFileDialog::getSaveFileName(parent, QStringLiteral("Netzwerk speichern"),
                                   QDir(folder).filePath(analysis.exportBaseName() + "." + format), filter);
  // A cancelled dialog returns an empty path, and then nothing is exported.
  if (!path.isEmpty()) analysis.exportReporting(format, path);
}

QWidget* partsBox(Binder& b) {
  auto* box = new QGroupBox(QStringLiteral(" Bauteile "));
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(b.radioGroup(QStringLiteral("AN_RG_Reihe"), 3));
  layout->addLayout(captionedField(b, QStringLiteral("Toleranz ±"), QStringLiteral("AN_E_Toleranz"), 100));
  QPlainTextEdit* list = b.memo(QStringLiteral("AN_M_Bauteile"));
  // Five text lines plus 12 pixels: at a line spacing of 15 the list is 87 pixels high. The height
  // is fixed, so a longer list scrolls inside itself and does not stretch the column.
  list->setFixedHeight(QFontMetrics(list->font()).lineSpacing() * 5 + 12);
  layout->addWidget(list);
  layout->addWidget(readout(b, QStringLiteral("AN_L_Normwerte")));
  layout->addWidget(readout(b, QStringLiteral("AN_L_Toleranz")));
  return box;
}

// Ctrl+C in the element list: the selection, or without one the whole list.
class CopyWholeList : public QObject {
 public:
  // The list is also the QObject parent, so the filter is deleted together with it. The analysis
  // is held by reference and must outlive the list.
  CopyWholeList(QPlainTextEdit* list, const AnalysisWindow& analysis)
      : QObject(list), list_(list), analysis_(analysis) {}

 protected:
  // Sees a copy key twice. Qt first sends a ShortcutOverride, and accepting it makes the key
  // arrive as an ordinary KeyPress instead of triggering the shortcut; the KeyPress then does the
  // copying.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // The type test must come first: the cast to QKeyEvent is valid just for the two event types
    // it lets through.
    if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
      return QObject::eventFilter(watched, event);
    // The key stays with the list rather than the window's copy of the sweep.
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (list_->textCursor().hasSelection())
      list_->copy();
    else
      QApplication::clipboard()->setText(analysis_.elementListText());
    // Handled here, so the list's own copy does not run as well.
    return true;
  }

 private:
  QPlainTextEdit* list_;
  const AnalysisWindow& analysis_;
};

}  // namespace

// Builds from top to bottom: the network line, the body with side column and drawings, the footer.
// The lambdas and drawings keep references to the analysis, so it must outlive the container.
void buildAnalysisView(QWidget* container, Program& program) {
  AnalysisWindow& analysis = program.analysis();
  Binder b(analysis.form());
  auto* layout = new QVBoxLayout(container);

  QLabel* network = b.label(QStringLiteral("AN_L_Netzwerk"));
  QFont bold = network->font();
  bold.setBold(true);
  network->setFont(bold);
  network->setWordWrap(true);
  layout->addWidget(network);

  auto* body = new QHBoxLayout;
  auto* side = new QVBoxLayout;
  side->addWidget(b.radioGroup(QStringLiteral("AN_RG_Netz"), 2));
  side->addWidget(sweepSettings(b));
  side->addWidget(b.radioGroup(QStringLiteral("AN_RG_Groesse"), 1));
  side->addWidget(markerBox(b));
  side->addWidget(resultsBox(b));
  side->addWidget(partsBox(b));
  QLabel* note = readout(b, QStringLiteral("AN_L_Hinweis"));
  note->setForegroundRole(QPalette::Link);
  side->addWidget(note);
  side->addStretch(1);
  auto* sideWidget = new QWidget;
  sideWidget->setLayout(side);
  // Wide enough for a readout's line; the drawings take the rest.
  const int sideWidth = QFontMetrics(sideWidget->font()).horizontalAdvance(QStringLiteral("n")) * 32;
  // Thirty-two times the width of an "n": with 7 pixels each, 224.
  sideWidget->setMinimumWidth(sideWidth);
  // The settings scroll on their own in a low window; the drawings keep
  // the window's height.
  QScrollArea* sideArea = scrollingArea(sideWidget, sideWidget->sizeHint());
  sideArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sideArea->setMinimumHeight(160);
  // The scroll bar's width is added on top so that it takes nothing from the settings when it
  // appears: 224 plus a bar of 16 gives 240. With the horizontal bar off, this width has to be
  // enough.
  sideArea->setFixedWidth(sideWidth + sideArea->verticalScrollBar()->sizeHint().width());
  body->addWidget(sideArea);

  auto* drawings = new QSplitter(Qt::Horizontal);
  // Neither drawing can be dragged down to zero width and so vanish.
  drawings->setChildrenCollapsible(false);
  auto* plot = new SweepPlot(analysis);
  plot->setObjectName(QStringLiteral("AN_Frequenzgang"));
  drawings->addWidget(plot);
  auto* chart = new SmithChart(analysis);
  chart->setObjectName(QStringLiteral("AN_Smith"));
  drawings->addWidget(chart);
  drawings->setStretchFactor(0, 1);
  drawings->setStretchFactor(1, 1);
  body->addWidget(drawings, 1);
  // Joining the container's layout reparents the widgets to the container. The search for the
  // element list further down walks these children, so it must come after this step.
  layout->addLayout(body, 1);

  auto* footer = new QHBoxLayout;
  QLabel* help = b.label(QStringLiteral("AN_L_Hilfe"));
  help->setForegroundRole(QPalette::Link);
  QFont linkFont = help->font();
  linkFont.setUnderline(true);
  help->setFont(linkFont);
  // F1 triggers the click of the help label's model rather than a help call of its own. The lambda
  // keeps a reference to that model, which must stay alive as long as F1 can reach it.
  Label& helpModel = analysis.form().label(QStringLiteral("AN_L_Hilfe"));
  helpOnF1(container, [&helpModel] { helpModel.click(); });
  footer->addWidget(help);
  footer->addStretch(1);
  QPushButton* save = b.button(QStringLiteral("AN_B_Speichern"));
  // The container is the connection's context, so the connection ends when the container is
  // destroyed. Its window is looked up at the click, not while the view is still being built, and
  // becomes the dialog's parent.
  QObject::connect(save, &QPushButton::clicked, container, [container, &analysis] {
    exportWithDialog(container->window(), analysis, QStringLiteral("csv"), QStringLiteral("CSV-Dateien (*.csv)"));
  });
  footer->addWidget(save);
  QPushButton* touchstone = b.button(QStringLiteral("AN_B_Touchstone"));
  QObject::connect(touchstone, &QPushButton::clicked, container, [container, &analysis] {
    exportWithDialog(container->window(), analysis, QStringLiteral("s2p"),
                     QStringLiteral("Touchstone-Dateien (*.s2p)"));
  });
  footer->addWidget(touchstone);
  QPushButton* spice = b.button(QStringLiteral("AN_B_Spice"));
  QObject::connect(spice, &QPushButton::clicked, container, [container, &analysis] {
    exportWithDialog(container->window(), analysis, QStringLiteral("cir"), QStringLiteral("SPICE-Netzlisten (*.cir)"));
  });
  footer->addWidget(spice);
  QPushButton* close = b.button(QStringLiteral("AN_B_Schliessen"));
  close->setMinimumWidth(100);
  footer->addWidget(close);
  layout->addLayout(footer);

  // Ctrl+C where no field takes it copies the sweep as a table; in the
  // element list without a selection, the whole list.
  QPlainTextEdit* elements = container->findChild<QPlainTextEdit*>(QStringLiteral("AN_M_Bauteile"));
  auto* copy = new QShortcut(QKeySequence::Copy, container);
  // Reacts wherever the focus is in the container's window, unless the focused widget accepts the
  // ShortcutOverride first, as the element list's filter does.
  copy->setContext(Qt::WindowShortcut);
  QObject::connect(copy, &QShortcut::activated, container,
                   [&analysis] { QApplication::clipboard()->setText(analysis.clipboardText()); });
  // The search gives null if no list has that name; the shortcut then works alone.
  if (elements) elements->installEventFilter(new CopyWholeList(elements, analysis));
}

}  // namespace korvan::gui
