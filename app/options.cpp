/*
 * Builds the Options dialog, passes its choices on to the context or to the attenuator window, and
 * describes the rows that keep them in the settings file. The decimals live in the context and are
 * only mirrored by a radio group, so their row carries its own get and set. The result view works
 * the other way round: the context is handed the radio group itself.
 */
#include "options.h"

#include <algorithm>

namespace korvan {

Options::Options(Context& context, Form& dialog, Form& mainWindow, Form& attenuatorWindow)
    : context_(context), dialog_(dialog), main_(mainWindow), attenuatorWindow_(attenuatorWindow) {
  dialog.add<Button>("Button1", "Schießen").onClick = [this] { dialog_.hide(); };
  dialog.add<RadioGroup>("RG_Nachkomma", " Nachkommastellen ", QStringList{"1 Stelle", "2 Stellen", "3 Stellen"})
      .onItemClick = [this] { RG_NachkommaClick(); };
  dialog
      .add<RadioGroup>(
          "UI_Position", "U / I - Fenster",
          QStringList{"über dem Hauptfenster", "links neben dem Hauptfenster", "rechts neben dem Hauptfenster"})
      .onItemClick = [this] { UI_PositionClick(); };
  RadioGroup& ansicht = dialog.add<RadioGroup>(
      "RG_Ansicht", " Ergebnis Ansicht ",
      QStringList{"mit Präfix Symbol", "wissenschaftliche Notation (SCI)", "technische Notation (ENG)"}, 0);
  ansicht.onItemClick = [this] { RG_AnsichtClick(); };
  // With the group as the source, RG_AnsichtClick has no index to pass on and only asks for a new
  // display.
  context.setViewSource(&ansicht);
  // Shown hints and staying on top are applied by the views watching these.
  dialog.add<CheckBox>("CBKurzhinweise", "Kurzhinweise  anzeigen");
  dialog.add<CheckBox>("Optionen_CB_AutoUpdate", "automatisch nach Updates sehen");
  dialog.add<CheckBox>("CB_Vordergrund", "immer im Vordergrund");
}

// Item 0 stands for one decimal and item 2 for three. An index outside 0 to 2, such as -1 for no
// selection, leaves the count as it was. Re-formatting waits until the fields hold their loaded
// texts.
void Options::RG_NachkommaClick() {
  const int index = dialog_.radioGroup("RG_Nachkomma").itemIndex();
  if (index >= 0 && index <= 2) context_.setDecimals(index + 1);
  if (context_.parametersLoaded()) context_.Anzeige_Format();
}

void Options::RG_AnsichtClick() { context_.Anzeige_Format(); }

// With the main window at 100, 80 and 940 wide, item 0 gives x = 220 and item 2 gives x = 1060,
// both at y = 77. Item 1 subtracts the attenuator window's own width, so that its right edge ends
// 20 short of the main window.
void Options::UI_PositionClick() {
  const int top = main_.top() - 3;
  switch (dialog_.radioGroup("UI_Position").itemIndex()) {
    case 0:
      attenuatorWindow_.moveTo(main_.left() + 120, top);
      break;
    case 1:  // "links neben dem Hauptfenster"
      attenuatorWindow_.moveTo(main_.left() - attenuatorWindow_.width() - 20, top);
      break;
    case 2:  // "rechts neben dem Hauptfenster"
      attenuatorWindow_.moveTo(main_.left() + main_.width() + 20, top);
      break;
    default:
      break;
  }
}

// Settings file keys.
SettingSection Options::settingsSection() {
  SettingRow decimals{.key = "Kommastellen", .type = IniValue::Integer, .fallback = "3"};
  decimals.get = [this] { return QString::number(context_.decimals()); };
  decimals.set = [this](const QString& value) {
    // A hand-edited count outside the three choices takes the nearest one.
    const int count = std::clamp(value.toInt(), 1, 3);
    context_.setDecimals(count);
    // The group counts from 0, so the item is one less than the number of decimals.
    dialog_.radioGroup("RG_Nachkomma").setItemIndex(count - 1);
  };
  // The closing list of keys sets the order in which selections are applied on reading; the rows
  // above it set the order of writing.
  return {"Optionen",
          {
              decimals,
              itemRow("Pos_UI_Fenster", "UI_Position", 2, 2),
              {.key = "Kurzhinweise", .type = IniValue::Boolean, .control = "CBKurzhinweise", .fallback = "0"},
              {.key = "AutoUpdate", .type = IniValue::Boolean, .control = "Optionen_CB_AutoUpdate", .fallback = "0"},
          },
          {"Kurzhinweise", "AutoUpdate", "Kommastellen", "Pos_UI_Fenster"}};
}

// Carries the same section name as settingsSection() but stays separate, so that readOrder() can
// place it behind the pages.
SettingSection Options::resultViewSetting() { return {"Optionen", {itemRow("ZahlenDarstellung", "RG_Ansicht", 0, 0)}}; }

}  // namespace korvan
