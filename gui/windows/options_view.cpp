// The Options dialog.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "binder.h"
#include "program.h"
#include "shortcuts.h"

namespace korvan::gui {

// The controls come from the Binder on Form3, so this function only arranges them and handles no
// option value itself. The F1 lambda refers to the program, which must outlive the container.
void buildOptionsView(QWidget* container, Program& program) {
  Binder b(program.form("Form3"));
  auto* layout = new QVBoxLayout(container);
  auto* top = new QHBoxLayout;
  top->addWidget(b.radioGroup("RG_Nachkomma"));
  top->addWidget(b.radioGroup("UI_Position"));
  // Adding the row to the container's layout is what gives the two groups in it their parent
  // widget.
  layout->addLayout(top);
  layout->addWidget(b.radioGroup("RG_Ansicht"));

  auto* general = new QGroupBox(QStringLiteral(" Allgemein "));
  auto* generalLayout = new QVBoxLayout(general);
  generalLayout->addWidget(b.checkBox("CBKurzhinweise"));
  generalLayout->addWidget(b.checkBox("Optionen_CB_AutoUpdate"));
  generalLayout->addWidget(b.checkBox("CB_Vordergrund"));
  layout->addWidget(general);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b.button("Button1"));
  layout->addLayout(buttons);

  // The options have no topic of their own: F1 here means the page behind.
  helpOnF1(container, [&program] { program.helpKey(); });
}

}  // namespace korvan::gui
