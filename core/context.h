#pragma once

// What pages and windows run against: the display settings, the decimal
// separator in use, the user interface services and the handler runner.

#include <functional>
#include <vector>

#include "engtext.h"
#include "model.h"
#include "runner.h"
#include "ui.h"

namespace korvan {

class Context {
 public:
  Context(UiServices& ui, QChar separator);

  UiServices& ui() const { return ui_; }
  HandlerRunner& runner() { return runner_; }

  // PunktKomma: the user locale's decimal separator.
  QChar separator() const { return separator_; }
  // Nachkomma: 1, 2 or 3.
  int decimals() const { return decimals_; }
  void setDecimals(int decimals) { decimals_ = decimals; }
  // The result view is the selected item of the Options dialog's RG_Ansicht.
  void setViewSource(const RadioGroup* ansicht) { ansicht_ = ansicht; }
  View view() const { return viewOfIndex(ansicht_ ? ansicht_->itemIndex() : 0); }
  Display display() const { return Display{separator_, decimals_, view()}; }

  // Parameter_geladen: field values loaded from the settings or start values.
  bool parametersLoaded() const { return parametersLoaded_; }
  void setParametersLoaded(bool loaded) { parametersLoaded_ = loaded; }

  // Re-formatting after a change of the display options: Anzeige_Format
  // runs the steps in the order they were added. The program makes its pages
  // in tab order, and each adds its steps in the order it re-formats them.
  void addReformatStep(std::function<void()> step);
  void Anzeige_Format();

  // Engineering text with this context's settings.
  double parse(const QString& text) const { return Zahleneingabe(text, separator_); }
  double parsePlain(const QString& text) const { return plainNumber(text, separator_); }
  QString show(double value, const QString& unit) const { return displayText(value, unit, display()); }
  QString showLeadingBlank(double value, const QString& unit) const {
    return displayTextLeadingBlank(value, unit, display());
  }
  QString level(double value, const QString& unitText) const { return levelText(value, unitText, display()); }

 private:
  UiServices& ui_;
  HandlerRunner runner_;
  QChar separator_;
  int decimals_ = 3;
  const RadioGroup* ansicht_ = nullptr;
  bool parametersLoaded_ = false;
  std::vector<std::function<void()>> reformatSteps_;
};

}  // namespace korvan
