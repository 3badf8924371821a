#pragma once

// The voltage-and-current windows of the attenuator and the R, L, Pi and T
// matching networks: one family, told apart by the table below. A window
// takes the drive power and the peak/RMS choice; the page's calculation
// reads them and writes the listing.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "context.h"
#include "fieldentry.h"
#include "model.h"

namespace korvan {

struct ViPicture {
  QString name;
  QString artwork;
  bool visible = true;
  QString hint;
};

struct ViWindowKind {
  QString form;     // Form4 ... Form8
  QString caption;  // window caption, blanks as designed
  QString heading;
  QString secondHeading;  // Form5 only: over its two pictures
  QString powerField;
  QString powerDefault;
  QString powerHint;
  QString powerLabel;
  QString peakRmsGroup;
  QString memo;
  QString helpLabel;
  int helpContext;
  QString closeButton;
  std::array<ViPicture, 2> pictures;  // an empty name: no second picture
};

inline const QString kPictureHint = QStringLiteral("Schaltbild mit Spannungen und Strömen");
inline const QString kPeakRmsHint = QStringLiteral("Anzeige der Scheitelwerte oder der Effektivwerte der Bauelemente");
inline const QStringList kPeakRmsItems = {QStringLiteral("Scheitelwerte (Us, Is)"),
                                          QStringLiteral("Effektivwerte (Ueff, Ieff)")};
inline const QString kImpedanceHint = QStringLiteral("Größe der Ein- und Ausgangsimpedanz (Zin = Zout)");
inline const QString kInputPowerHint = QStringLiteral("Eingabe der Eingangsleistung");

inline const std::array<ViWindowKind, 5> kViWindows = {{
    {"Form4",
     "Rivezod          Spannung und Strom in Dämpfungsgliedern",
     "Spannungen und Ströme in Pi / T-Dämpfungsgliedern",
     "",
     "PiT_E_P",
     "500",
     kImpedanceHint,
     "PiT_L_Leistung",
     "PiT_RG_UsUeff",
     "PS_M_UI",
     "LHilfe_UI_PiTNetz",
     155,
     "Button1",
     {{{"Image1", "PiT_UI_Image1"}, {}}}},
    {"Form5",
     "Rivezod                    U und I im R-Netzwerk",
     "Spannungen und Ströme im R-Netzwerk",
     "L-Form                                     Pi- und T-Form ",
     "R_E_P",
     "500",
     kImpedanceHint,
     "R_L_Leistung",
     "R_RG_UsUeff",
     "R_M_UI",
     "LHilfe_UI_RNetz",
     165,
     "Button2",
     {{{"Image1", "R_UI_Image1"}, {"Image2", "R_UI_Image2"}}}},
    {"Form6",
     "Rivezod                    U und I im L-Netzwerk",
     "Spannungen und Ströme im L-Netzwerk",
     "",
     "L_E_P",
     " 1000",
     kInputPowerHint,
     "L_L_Leistung",
     "L_RG_UsUeff",
     "L_M_UI",
     "LHilfe_UI_LNetz",
     185,
     "Button1",
     {{{"L_UI_Image1", "L_UI_Image1", true, kPictureHint}, {"L_UI_Image2", "L_UI_Image2", false, kPictureHint}}}},
    {"Form7",
     "Rivezod                    U und I im Pi-Netzwerk",
     "Spannungen und Ströme im Pi-Netzwerk",
     "",
     "Pi_E_P",
     "1000",
     kInputPowerHint,
     "Pi_L_Leistung",
     "Pi_RG_UsUeff",
     "Pi_M_UI",
     "LHilfe_UI_PiNetz",
     195,
     "Button1",
     {{{"Image1", "Pi_UI_Image1"}, {}}}},
    {"Form8",
     "Rivezod                    U und I im T-Netzwerk",
     "Spannungen und Ströme im T-Netzwerk",
     "",
     "T_E_P",
     "1000",
     kInputPowerHint,
     "T_L_Leistung",
     "T_RG_UsUeff",
     "T_M_UI",
     "LHilfe_UI_TNetz",
     205,
     "Button1",
     {{{"Image1", "T_UI_Image1"}, {}}}},
}};

// Drive power limits: the dBm level, and the power in watts.
inline const QString kLevelLower = QStringLiteral("-150");
inline const QString kLevelUpper = QStringLiteral("150");
inline const QString kPowerLower = QStringLiteral("1e-3");
inline const QString kPowerUpper = QStringLiteral("1e24");

// The listing's columns: a tab stop every this many dialog units.
inline constexpr int kListingTabStop = 48;

// A power text holds a level in dBm when it carries either spelling.
bool isLevelText(const QString& powerText);

class ViWindow {
 public:
  ViWindow(Context& context, const ViWindowKind& kind);
  ViWindow(const ViWindow&) = delete;
  ViWindow& operator=(const ViWindow&) = delete;

  Form& form() { return form_; }
  const ViWindowKind& kind() const { return kind_; }

  // Placed to the right of the main window, level with its top.
  void FormCreate(const Form& mainWindow);

  // The page's calculation: run by the power entry and the peak/RMS click.
  void setPageRoutine(std::function<void()> routine) { pageRoutine_ = std::move(routine); }

  // Shown non-modal in front of the main window.
  void showInFront() { form_.show(); }

  // What the page's calculation reads: the drive power in W (the text is
  // parsed each time) and the factor applied to voltages and currents.
  double drivePower() const;
  double peakFactor() const;
  Memo& listing() const { return form_.memo(kind_.memo); }
  // The listing emptied for a new calculation, with its tab stops.
  Memo& startListing() const;
  Picture& picture(int index) const { return form_.picture(kind_.pictures.at(index).name); }

  // Re-formatting after a display change: the power text in the current
  // form, a level staying a level.
  void reformatPower();

 private:
  void powerKeyPress(QChar& key);
  void powerEntered(double P);
  void levelEntered(double v);
  void runPageRoutine();
  Edit& power() const { return form_.edit(kind_.powerField); }

  Context& context_;
  const ViWindowKind& kind_;
  Form form_;
  FieldRow levelRow_;
  FieldRow powerRow_;
  std::function<void()> pageRoutine_;
};

}  // namespace korvan
