#pragma once

// The operating quality and the bandwidth of the Pi and T matching network
// pages. The page keeps a minimum quality that follows from its impedances
// and the user's quality, and holds frequency, bandwidth and quality in
// step whichever of them, or an impedance, is entered. A page names its
// fields and chooses the wording of its captions; the rules are here once.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "context.h"
#include "fieldentry.h"
#include "network.h"
#include "settings_rows.h"

namespace korvan {
class Memo;
class ViWindow;
}  // namespace korvan

namespace korvan::network {

// The minimum operating quality keeps this far above the theoretical limit
// of the resistance ratio (Pi_Q_Korr, T_Q_Korr).
inline constexpr double kQualityMargin = 1.01;

enum class Port { Z1, Z2 };

// What a Pi or T calculation reads before it designs: the frequency, the
// two port impedances and the inductors' quality from their fields, the
// drive power and the peak factor of the page's window, whose listing it
// starts anew.
struct DesignInputs {
  double F;
  double w;  // 2π·F
  Complex Z1;
  Complex Z2;
  double QL;
  double Pv;
  double Us;
  Memo& listing;
};

struct QualityControls {
  QString frequency;
  QString z1Real;
  QString z1Imaginary;
  QString z2Real;
  QString z2Imaginary;
  QString bandwidth;
  QString quality;
  // Items "min." and "Eingabe".
  QString qualityChoice;
  // "Bandbreite <=  " and the widest bandwidth.
  QString limitCaption;
  // Items "Bandbreite" and "Betriebsgüte": which panel shows, with the
  // controls listed for it.
  QString panelChoice;
  QStringList bandwidthPanel;
  QStringList qualityPanel;

  // Named after the page's prefix as both pages name them ("Pi_E_F",
  // "Pi_RG_Auswahl", ...). A panel that is a container of its own shows
  // and hides alone; otherwise its contents go with it.
  enum class Panels { Containers, WithContents };
  static QualityControls named(const QString& prefix, const QString& limitCaption, Panels panels);
};

// How the limit caption writes the widest bandwidth.
enum class LimitCaption {
  Prefix,             // "1,41 MHz"
  PrefixBlankBefore,  // "1,41 M Hz"
  Megahertz,          // fixed notation in MHz: "1,41 MHz"
};

struct QualityWording {
  LimitCaption afterChoice;  // after a click of the quality choice
  LimitCaption afterEntry;   // after an entry of the frequency or an impedance
  // The entries write a quality they set to hold the bandwidth, and the
  // minimum a real part gives, after a blank.
  bool blankBeforeQualityOfEntries = false;
};

class QualityBandwidth {
 public:
  // The minimum operating quality between the two port impedances.
  struct MinimumQuality {
    std::function<double(Complex Z1, Complex Z2)> of;
    // A minimum from the resistances alone reads no reactance field.
    bool fromResistances = false;
  };

  QualityBandwidth(Context& context, Form& form, QualityControls controls, QualityWording wording,
                   MinimumQuality minimumQuality, double startQuality, std::function<void()> calculate);
  // The rows and settings it hands out call back into it.
  QualityBandwidth(const QualityBandwidth&) = delete;
  QualityBandwidth& operator=(const QualityBandwidth&) = delete;

  // The page's rows of the fields the quality depends on; each entry ends
  // with the page's calculation.
  FieldRow frequencyRow(QString text);
  FieldRow realPartRow(Port port, QString text);
  // Re-written with a blank first and none after the unit; the
  // re-formatting writes the blank after it.
  FieldRow imaginaryPartRow(Port port);
  FieldRow bandwidthRow(QString text);
  // Written by its entry, not by the protocol: the entry may put the
  // minimum in its place.
  FieldRow qualityRow(QString text);

  // The numbers kept across runs (and in the settings file).
  double minimum() const { return minimum_; }
  double entered() const { return entered_; }
  void setKept(double minimum, double entered) {
    minimum_ = minimum;
    entered_ = entered;
  }
  SettingRow enteredRow(QString fallback);  // "Betriebsguete_Eingabe"
  SettingRow minimumRow(QString fallback);  // "Betriebsguete_Vorgabe"

  // Shows one of the two panels; no calculation.
  void panelChoiceClick();
  // The quality in use and its bandwidth, then the calculation.
  void qualityChoiceClick();

  // Read in the order F, R1, R2, X1, X2, QL, drive power.
  DesignInputs readDesignInputs(const QString& inductorQuality, ViWindow& window) const;

  // For the calculation: the operating quality for the impedances as read,
  // the minimum or the user's raised to it; where it is set, the bandwidth
  // follows.
  double operatingQuality(double F, Complex Z1, Complex Z2);

 private:
  enum class Part { Real, Imaginary };
  void frequencyEntered(double F);
  void impedanceEntered(const QString& edit, double value, Part part);
  std::optional<QString> refusedBandwidth(double B) const;
  void bandwidthEntered(double B);
  void qualityEntered(double Q);

  SettingRow keptRow(QString key, QString fallback, double& kept);
  bool minimumInUse() const;
  double read(const QString& edit) const;
  QString fixed(double value) const;
  void putQuality(double Q, bool blankBefore = false) const;
  void putBandwidth(double B) const;
  void putBandwidthInPrefixForm(double B) const;
  // Holds the bandwidth within the limit F/minimum; true when it was wider.
  bool holdBandwidth(double F);
  void putLimitCaption(double F, LimitCaption form);

  Context& context_;
  Form& form_;
  QualityControls controls_;
  QualityWording wording_;
  MinimumQuality minimumQuality_;
  std::function<void()> calculate_;
  double minimum_;
  double entered_;
  // The calculation writes the caption again in the form last written.
  LimitCaption captionForm_;
};

}  // namespace korvan::network
