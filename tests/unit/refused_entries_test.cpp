// Entries every page refuses, in one table: the German message box, the
// field back at its last accepted text, no other field changed, no
// calculation run. An empty field is ignored on Enter where the page says
// so: no box, the field stays empty.

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "program_fixture.h"

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// The page's state before each refused entry.
struct PageState {
  // Used in the test printout and nowhere in the test body, so a wording change here cannot alter
  // a result.
  const char* name;
  // Index handed to PageControl1. It need not be unique: the two RLC states both use 5 and differ
  // in the fields they fill.
  int tab;
  // Field name and typed text, entered in this order. The order matters where a later entry
  // recalculates an earlier field. Each entry must be accepted, since a message during this phase
  // ends the test before the refused entry is tried.
  Entries entries;
};

// The factors in the table follow from these levels: 6 dB of voltage is 10^(6/20) = 1.995 and 3 dB
// of power is 10^(3/10) = 1.995, so both linear fields are expected to show 2,00.
const PageState kDb{"dB", 0, {{"dB_U_E_Uin", "1"}, {"db_U_a_dB", "6"}, {"db_P_E_Pin", "1"}, {"db_P_a_dB", "3"}}};
// With a reference of 1 V, +6 dB gives 2,00 V and -6 dB gives 501,19 mV. The plus/minus entry is
// split in half, 3 dB each way: 10^(3/20) = 1,41 V above and 10^(-3/20) = 707,95 mV below.
// Changing a level here means changing those expected texts too.
const PageState kDbrel{
    "dB rel.", 1, {{"dBrelU_E_0dB", "1"}, {"dBrelU_E_pdB", "6"}, {"dBrelU_E_mdB", "6"}, {"dBrelU_E_pmdB", "6"}}};
// 10 dBm is 10 mW. Across 50 ohms that is sqrt(0.01 * 50) = 707,11 mV effective, and 2 * sqrt(2)
// times as much, 2,00 V, peak to peak. These are the texts the dBm rows expect back.
const PageState kDbm{"dBm", 2, {{"dBm_E_R", "50"}, {"dBm_E_dB", "10"}}};
// 120 dBµV is 1 V. Into 50 ohms it gives 1 / 50 = 20 mW, which is 13,01 dBm, and 2,83 V peak to
// peak.
const PageState kDbuv{"dBµV", 3, {{"dBuV_E_R", "50"}, {"dBuV_E_dB", "120"}}};
const PageState kXlxc{
    "XL / XC",
    4,
    {{"XL_E_Q", "50"}, {"XL_E_F", "1M"}, {"XL_E_L", "10µ"}, {"XC_E_Q", "500"}, {"XC_E_F", "1M"}, {"XC_E_C", "1n"}}};
// The quality typed first does not survive the entries after it: the rows expect 317,93 in that
// field, not 100. Reordering these entries can therefore change the expected text.
const PageState kLc{"LC", 6, {{"LC_E_R_Q", "100"}, {"LC_E_R_R", "50"}, {"LC_E_R_L", "1µ"}, {"LC_E_R_C", "1n"}}};
// The time constant expected in the table is 1k * 100n = 100 µs, while the frequency is still
// expected at the typed 1,00 kHz and not at 1 / (2 * pi * 100 µs) = 1.59 kHz. R2 and C2 are not
// entered here, yet rows for them rely on the texts they show after this setup.
const PageState kRc{"RC", 7, {{"RC_E_F", "1k"}, {"RC_E_R1", "1k"}, {"RC_E_C1", "100n"}}};
// Equal resistance and reactance keep the numbers simple: the series resistance is 100 * 100² /
// (100² + 100²) = 50 ohms, and the series reactance is 50 ohms as well. At 1 MHz the parallel 100
// ohms correspond to 15,92 µH and the series 50 ohms to 3,18 nF.
const PageState kPs{"Par-/Ser-Trans.", 9, {{"PS_E_F", "1M"}, {"PS_E_Rp", "100"}, {"PS_E_Xp", "100"}}};
// The reactive part accepts 0, whereas the real part has a positive lower limit. This page's texts
// carry blanks around the value, such as a trailing one after the unit, and the expected texts in
// the table must keep them.
const PageState kLnetz{
    "L network", 11, {{"L_E_F", "10M"}, {"L_E_Z1", "470"}, {"L_E_Z1j", "0"}, {"L_E_Z2", "50"}, {"L_E_QL", "100"}}};
const PageState kVswr{"VSWR", 14, {{"VSWR_E_Pv", "10"}, {"VSWR_E_Z1", "50"}, {"VSWR_E_SWR", "1,5"}}};

// The bandwidth of 2 MHz is below the 2,27 MHz maximum that the refusal of 3M names, so it is
// accepted and becomes the text to restore. It also sets the quality the table expects: 10 MHz / 2
// MHz = 5,00. The unequal real parts matter too, because equal ones are refused.
const PageState kPinetz{
    "Pi network",
    12,
    {{"Pi_E_F", "10M"}, {"Pi_E_Z2", "50"}, {"Pi_E_Z1", "1000"}, {"Pi_E_QL", "100"}, {"Pi_E_B", "2M"}}};
// The attenuation and the impedance are the two fields with rows in the table, so both need an
// accepted text to fall back to.
const PageState kPiT{"Pi/T attenuator", 8, {{"PiT_E_dB", "6"}, {"PiT_E_Z", "50"}}};
// All three fields that the table tests on this page are set here, none relying on the text it
// shows at the start.
const PageState kRnetz{"R network", 10, {{"R_E_Z1", "100"}, {"R_E_Z2", "50"}, {"R_E_D", "12"}}};
// No circuit, display or result group selected: every field takes entries.
const PageState kRlcSeries{
    "RLC series",
    5,
    {{"RLC_E_R_F", "1k"}, {"RLC_E_R_I", "10m"}, {"RLC_E_R_R", "100"}, {"RLC_E_R_L", "10m"}, {"RLC_E_R_C", "1µ"}}};
// The reactances still follow from these values: 10 mH at 1 kHz is 62,83 ohms and 1 µF is 159,15
// ohms, with 15,92 mS and 6,28 mS as their reciprocals. Currents and powers are expected to stay
// at zero even though a voltage of 1 V is entered.
const PageState kRlcParallel{
    "RLC parallel",
    5,
    {{"RLC_E_P_F", "1k"}, {"RLC_E_P_U", "1"}, {"RLC_E_P_G", "10m"}, {"RLC_E_P_L", "10m"}, {"RLC_E_P_C", "1µ"}}};

// No bandwidth is entered here, unlike for the Pi network. The rows expect the field to show 2,27
// MHz already, the same figure that the message for a too wide entry gives as the maximum.
const PageState kTnetz{"T network", 13, {{"T_E_F", "10M"}, {"T_E_Z2", "50"}, {"T_E_Z1", "1000"}, {"T_E_QL", "100"}}};

// One row is one test: it brings the page into the given state, types a single text and compares
// what follows. The strings are UTF-8 and are converted in the test, because entries such as
// fünfzig and units such as µs are not ASCII.
struct RefusedEntry {
  // Points to one of the constants above, which live as long as the program. It must not be null,
  // since both the printer and the test dereference it.
  const PageState* page;
  // Name without the form prefix. The test adds "Form1." itself when it looks the field up among
  // all field texts.
  const char* field;
  const char* typed;
  const char* message;  // nullptr: no box at all
  const char* shown;    // the field's text afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedEntry. Without it a failing row would be printed as raw bytes; with it the row reads like
// "dB: db_U_a_dB <- 299".
void PrintTo(const RefusedEntry& e, std::ostream* out) { *out << e.page->name << ": " << e.field << " <- " << e.typed; }

// These macros join adjacent string literals, so the arguments must be literals too. The limits
// are text, not numbers: one page writes 1e12 and another 1e+12, and the row has to repeat the
// page's spelling. The blank before the carriage returns belongs to the message.
#define NOT_IN_RANGE(text, lower, upper)                                                                    \
  "Die Eingabe \"" text "\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: " lower \
  " bis " upper
// No blank stands between "Zahl" and the entry, and units come in through the arguments. "299 dB"
// with the limits "-298" and "298 dB" gives "Die eingegebene Zahl299 dB ist nicht richtig !"
// followed by the range.
#define LEVEL_NOT_IN_RANGE(text, lower, upper) \
  "Die eingegebene Zahl" text " ist nicht richtig !\r\r        zulässiger Bereich:" lower " bis " upper
// Two blanks follow the entry. For an empty entry the message therefore reads "Zahl  ist keine
// Gleitkommazahl !" with nothing in between.
#define NOT_A_FLOAT(text) "Die eingegebene Zahl" text "  ist keine Gleitkommazahl !"
// Spelled "ausserhalb", with other blanks and another line break than NOT_IN_RANGE, so the two
// cannot be swapped even where the limits are the same.
#define LOSS_NOT_IN_RANGE(text, lower, upper) \
  "Die Eingabe" text "  ist ausserhalb\r\rdes gültigen Wertebereiches:" lower " bis " upper
// The unit prefix belongs to the limit argument: "2,27 M" and the fixed "Hz" join to "2,27 MHz".
#define TOO_WIDE(text, limit) "Die Eingabe " text " ist zu groß.\r\rmaximale Bandbreite: " limit "Hz"
// Expected for zero as well as for negative bandwidths; unlike the range messages it names no
// lower limit.
#define TOO_NARROW(text) "Die Eingabe " text " ist zu klein."
// For text that yields no usable number: letters, a lone prefix such as k, or a second decimal
// comma as in 1,2,3. In the T network's bandwidth field 1e400 belongs here too, as it exceeds what
// a double can hold.
#define INVALID(text) "ungültige Eingabe \"" text "\""

// Many entries lie just beyond a limit, such as 320,01 against 320 or 100001 against 100000, so a
// shifted limit or a wrong comparison shows up. Messages quote the entry as typed, not as a parsed
// number, so the text has to appear identically in both columns. A row with nullptr expects an
// empty text afterwards, while a row with a message expects the formatted earlier value.
const RefusedEntry kRefused[] = {
    // dB: levels and factors with their own messages and limits.
    {&kDb, "db_U_a_dB", "299", LEVEL_NOT_IN_RANGE("299 dB", "-298", "298 dB"), "6,00 dB"},
    {&kDb, "db_P_a_dB", "-298,5", LEVEL_NOT_IN_RANGE("-298,5 dB", "-298", "298 dB"), "3,00 dB"},
    {&kDb, "db_U_a_dB", "", NOT_A_FLOAT(""), "6,00 dB"},
    {&kDb, "db_U_a_dB", "6,0,", NOT_A_FLOAT("6,0,"), "6,00 dB"},
    {&kDb, "dB_U_a_lin", "", NOT_A_FLOAT(""), "2,00"},
    {&kDb, "db_P_a_lin", "k", NOT_A_FLOAT("k"), "2,00"},
    {&kDb, "dB_U_a_lin", "8,1e14", LEVEL_NOT_IN_RANGE("8,1e14", "129e-13", "8e+14 "), "2,00"},
    {&kDb, "dB_U_a_lin", "128e-13", LEVEL_NOT_IN_RANGE("128e-13", "129e-13", "8e+14 "), "2,00"},
    {&kDb, "db_P_a_lin", "0", LEVEL_NOT_IN_RANGE("0", "1585e-27", "631e27"), "2,00"},
    {&kDb, "db_P_a_lin", "632e27", LEVEL_NOT_IN_RANGE("632e27", "1585e-27", "631e27"), "2,00"},
    {&kDb, "dB_U_E_Uin", "2T", NOT_IN_RANGE("2T", "1e-12", "1e12"), "1,00 V"},
    {&kDb, "db_P_E_Pin", "abc", INVALID("abc"), "1,00 W"},
    {&kDb, "dB_U_E_Uin", "", nullptr, ""},
    // dB rel.: reference, dB steps and voltages.
    {&kDbrel, "dBrelU_E_0dB", "2Y", NOT_IN_RANGE("2Y", "1e-24", "1e24"), "1,00 V"},
    {&kDbrel, "dBrelU_E_0dB", "0", NOT_IN_RANGE("0", "1e-24", "1e24"), "1,00 V"},
    {&kDbrel, "dBrelU_E_pdB", "121", NOT_IN_RANGE("121", "0", "120"), "6,00 dB"},
    {&kDbrel, "dBrelU_E_pdB", "-1", NOT_IN_RANGE("-1", "0", "120"), "6,00 dB"},
    {&kDbrel, "dBrelU_E_mdB", "-0,01", NOT_IN_RANGE("-0,01", "0", "120"), "6,00 dB"},
    {&kDbrel, "dBrelU_E_pUdB", "0", NOT_IN_RANGE("0", "1e-28", "1e28"), "2,00 V"},
    {&kDbrel, "dBrelU_E_pmdB", "0", NOT_IN_RANGE("0", "1e-28", "1e28"), "6,00 dB"},
    {&kDbrel, "dBrelU_E_pmUdBo", "-1", NOT_IN_RANGE("-1", "1e-28", "1e28"), "1,41 V"},
    {&kDbrel, "dBrelU_E_pmUdBu", "2E28", NOT_IN_RANGE("2E28", "1e-28", "1e28"), "707,95 mV"},
    {&kDbrel, "dBrelU_E_mUdB", "0", NOT_IN_RANGE("0", "1e-28", "1e28"), "501,19 mV"},
    {&kDbrel, "dBrelU_E_pdB", "abc", INVALID("abc"), "6,00 dB"},
    {&kDbrel, "dBrelU_E_pdB", "", nullptr, ""},
    // dBm.
    {&kDbm, "dBm_E_dB", "-175", NOT_IN_RANGE("-175", "-174", "320"), "10,00 dBm"},
    {&kDbm, "dBm_E_lin", "abc", INVALID("abc"), "10,00 mW"},
    {&kDbm, "dBm_E_R", "0", NOT_IN_RANGE("0", "1e-24", "1e+26"), "50,00 Ω"},
    {&kDbm, "dBm_E_Ueff", "2e27", NOT_IN_RANGE("2e27", "1e-26", "1e+27"), "707,11 mV"},
    {&kDbm, "dBm_E_Uss", "x", INVALID("x"), "2,00 V"},
    {&kDbm, "dBm_E_lin", "", nullptr, ""},
    // dBµV.
    {&kDbuv, "dBuV_E_dB", "-71", LEVEL_NOT_IN_RANGE("-71 dBuV", "-70", "320 dBuV"), "120,00 dBµV"},
    {&kDbuv, "dBuV_E_dB", "320,01", LEVEL_NOT_IN_RANGE("320,01 dBuV", "-70", "320 dBuV"), "120,00 dBµV"},
    {&kDbuv, "dBuV_E_dB", "", NOT_A_FLOAT(""), "120,00 dBµV"},
    {&kDbuv, "dBuV_E_dB", "abc", NOT_A_FLOAT("abc"), "120,00 dBµV"},
    {&kDbuv, "dBuV_E_dBm", "291", NOT_IN_RANGE("291", "-277", "290"), "13,01 dBm"},
    {&kDbuv, "dBuV_E_dBm", "x", INVALID("x"), "13,01 dBm"},
    {&kDbuv, "dBuV_E_lin", "3e-21", NOT_IN_RANGE("3e-21", "4e-21", "1e+26"), "20,00 mW"},
    {&kDbuv, "dBuV_E_R", "0", NOT_IN_RANGE("0", "1e-24", "1e+12"), "50,00 Ω"},
    {&kDbuv, "dBuV_E_Ueff", "1e15", NOT_IN_RANGE("1e15", "1e-14", "1e+14"), "1,00 V"},
    {&kDbuv, "dBuV_E_Uss", "1P", NOT_IN_RANGE("1P", "1e-14", "9e14"), "2,83 V"},
    {&kDbuv, "dBuV_E_dBm", "", nullptr, ""},
    {&kDbuv, "dBuV_E_lin", "", nullptr, ""},
    {&kDbuv, "dBuV_E_R", "", nullptr, ""},
    {&kDbuv, "dBuV_E_Ueff", "", nullptr, ""},
    {&kDbuv, "dBuV_E_Uss", "", nullptr, ""},
    // XL / XC: the loss fields have messages of their own and refuse an empty text.
    {&kXlxc, "XL_E_L", "1e-11", NOT_IN_RANGE("1e-11", "1e-10", "1e+12"), "10,00 µH"},
    {&kXlxc, "XC_E_C", "abc", INVALID("abc"), "1,00 nF"},
    {&kXlxc, "XL_E_Q", "1e-7", LOSS_NOT_IN_RANGE("1e-7", "1e-6", "1e+6"), "50"},
    {&kXlxc, "XC_E_Q", "5k", NOT_A_FLOAT("5k"), "500"},
    {&kXlxc, "XL_E_R", "", NOT_A_FLOAT(""), "1,26 Ω"},
    {&kXlxc, "XC_E_R", "1e+15", LOSS_NOT_IN_RANGE("1e+15", "1e-14", "1e+14"), "79,58 kΩ"},
    {&kXlxc, "XC_E_F", "", nullptr, ""},
    // LC.
    {&kLc, "LC_E_R_Q", "100001", NOT_IN_RANGE("100001", "0", "100000"), "317,93"},
    {&kLc, "LC_E_R_Q", "abc", INVALID("abc"), "317,93"},
    // The loss entry re-writes itself with the Greek capital omega.
    {&kLc, "LC_E_R_R", "1e7", NOT_IN_RANGE("1e7", "1e-6", "1e6"), "50,00 \u03a9"},
    {&kLc, "LC_E_R_L", "", nullptr, ""},
    // RC networks: the resistor entries re-write themselves with the Greek capital omega.
    {&kRc, "RC_E_F", "1e-7", NOT_IN_RANGE("1e-7", "1e-6", "1e+15"), "1,00 kHz"},
    {&kRc, "RC_E_s", "2M", NOT_IN_RANGE("2M", "1e-15", "1e+6"), "100,00 µs"},
    {&kRc, "RC_E_R1", "0", NOT_IN_RANGE("0", "1e-5", "1e12"), "1,00 k\u03a9"},
    {&kRc, "RC_E_R2", "abc", INVALID("abc"), "99,00 \u2126"},
    {&kRc, "RC_E_C1", "2e12", NOT_IN_RANGE("2e12", "1e-24", "1e+12"), "100,00 nF"},
    {&kRc, "RC_E_C2", "1e-25", NOT_IN_RANGE("1e-25", "1e-24", "1e+12"), "16,00 F"},
    {&kRc, "RC_E_F", "", nullptr, ""},
    // Parallel/series transform.
    {&kPs, "PS_E_F", "0", NOT_IN_RANGE("0", "1e-24", "1e24"), "1,00 MHz"},
    {&kPs, "PS_E_Rp", "abc", INVALID("abc"), "100,00 \u2126"},
    {&kPs, "PS_E_Xp", "2e24", NOT_IN_RANGE("2e24", "1e-24", "1e24"), "100,00 \u2126"},
    {&kPs, "PS_E_Lp", "-1", NOT_IN_RANGE("-1", "1e-24", "1e24"), "15,92 µH"},
    {&kPs, "PS_E_Cs", "x", INVALID("x"), "3,18 nF"},
    {&kPs, "PS_E_Rs", "1e-25", NOT_IN_RANGE("1e-25", "1e-24", "1e24"), "50,00 \u2126"},
    {&kPs, "PS_E_Ls", "", nullptr, ""},
    // L network.
    {&kLnetz, "L_E_F", "1e-17", NOT_IN_RANGE("1e-17", "1e-16", "1e+16"), "10,00 MHz"},
    {&kLnetz, "L_E_F", "abc", INVALID("abc"), "10,00 MHz"},
    {&kLnetz, "L_E_Z1", "0", NOT_IN_RANGE("0", "1e-6", "1e+9"), "470,00 Ω "},
    {&kLnetz, "L_E_Z1j", "-100001", NOT_IN_RANGE("-100001", "-1e+5", "1e+5"), " 0,00 Ω "},
    {&kLnetz, "L_E_QL", "10001", NOT_IN_RANGE("10001", "1e-3", "1e4"), "100,00 "},
    {&kLnetz, "L_E_F", "", nullptr, ""},
    // VSWR: the r message names 0.999 although 0.99975 is accepted; more
    // reflected or load power than forward power is refused.
    {&kVswr, "VSWR_E_SWR", "0,5", NOT_IN_RANGE("0,5", "1", "10000"), "1,50"},
    {&kVswr, "VSWR_E_SWR", "abc", INVALID("abc"), "1,50"},
    {&kVswr, "VSWR_E_RL", "86,5", NOT_IN_RANGE("86,5", "2e-3", "86"), "13,98 dB"},
    {&kVswr, "VSWR_E_RL", "1m", NOT_IN_RANGE("1m", "2e-3", "86"), "13,98 dB"},
    {&kVswr, "VSWR_E_r", "0,9998", NOT_IN_RANGE("0,9998", "0", "0.999"), "0,20"},
    {&kVswr, "VSWR_E_r", "-1", NOT_IN_RANGE("-1", "0", "0.999"), "0,20"},
    {&kVswr, "VSWR_E_r", "r", INVALID("r"), "0,20"},
    {&kVswr, "VSWR_E_Prefl", "100", NOT_IN_RANGE("100", "0", "99.994"), "4,00 %"},
    {&kVswr, "VSWR_E_Prefl", "%", INVALID("%"), "4,00 %"},
    {&kVswr, "VSWR_E_Pv", "0", NOT_IN_RANGE("0", "1e-20", "1e20"), "10,00 W"},
    {&kVswr, "VSWR_E_Pv", "P", INVALID("P"), "10,00 W"},
    {&kVswr, "VSWR_E_Pr", "10,5", "Die reflektierte Leistung darf nicht größer als die vorlaufende Leistung sein!",
     "400,00 mW"},
    {&kVswr, "VSWR_E_Pr", "2e20", NOT_IN_RANGE("2e20", "1e-20", "1e20"), "400,00 mW"},
    {&kVswr, "VSWR_E_Pl", "10,001",
     "Die an die Last abgegebene Leistung darf nicht größer als die vorlaufende Leistung sein!", "9,60 W"},
    {&kVswr, "VSWR_E_Pl", "-1", NOT_IN_RANGE("-1", "1e-20", "1e20"), "9,60 W"},
    {&kVswr, "VSWR_E_Z1", "0", NOT_IN_RANGE("0", "1e-20", "1e20"), "50,00 \u2126"},
    {&kVswr, "VSWR_E_Z2a", "x", INVALID("x"), "75,00 \u2126"},
    {&kVswr, "VSWR_E_Z2b", "1e-21", NOT_IN_RANGE("1e-21", "1e-20", "1e20"), "33,33 \u2126"},
    {&kVswr, "VSWR_E_Z2b", "", nullptr, ""},
    // Pi network: the bandwidth has limits of its own; equal real parts are
    // refused after the range check.
    {&kPinetz, "Pi_E_F", "2e16", NOT_IN_RANGE("2e16", "1e-16", "1e+16"), "10,00 MHz"},
    {&kPinetz, "Pi_E_Z1", "50",
     "Die Eingaben von Z1 (Realteil) und Z2 (Realteil) sind gleich groß\r\reine Anpassung ist nicht nötig! ",
     "1,00 k\u2126 "},
    {&kPinetz, "Pi_E_Z2", "2G", NOT_IN_RANGE("2G", "1e-6", "1e+9"), "50,00 \u2126 "},
    {&kPinetz, "Pi_E_Z2j", "1e6", NOT_IN_RANGE("1e6", "-1e+5", "1e+5"), " 0,00 \u2126 "},
    {&kPinetz, "Pi_E_QL", "-1", NOT_IN_RANGE("-1", "0", "1000"), "100,00 "},
    {&kPinetz, "Pi_E_B", "3M", "Die Eingabe 3M ist zu groß.\r\rmaximale Bandbreite: 2,27 MHz", "2,00 MHz"},
    {&kPinetz, "Pi_E_B", "0", "Die Eingabe 0 ist zu klein.", "2,00 MHz"},
    {&kPinetz, "Pi_E_B", "-5k", "Die Eingabe -5k ist zu klein.", "2,00 MHz"},
    {&kPinetz, "Pi_E_B", "zwei", INVALID("zwei"), "2,00 MHz"},
    {&kPinetz, "Pi_E_B", "", nullptr, ""},
    {&kPinetz, "Pi_E_Q", "x", INVALID("x"), "5,00"},
    // Pi/T attenuator: the attenuation with the older messages, no empty check.
    {&kPiT, "PiT_E_dB", "", NOT_A_FLOAT(""), "6,00 dB"},
    {&kPiT, "PiT_E_dB", "6,0,", NOT_A_FLOAT("6,0,"), "6,00 dB"},
    {&kPiT, "PiT_E_dB", "0,009", LEVEL_NOT_IN_RANGE("0,009", "1e-2", "250 dB"), "6,00 dB"},
    {&kPiT, "PiT_E_dB", "250,01", LEVEL_NOT_IN_RANGE("250,01", "1e-2", "250 dB"), "6,00 dB"},
    {&kPiT, "PiT_E_Z", "2e15", NOT_IN_RANGE("2e15", "1e-13", "1e15"), "50,00 \u2126"},
    {&kPiT, "PiT_E_Z", "x", INVALID("x"), "50,00 \u2126"},
    {&kPiT, "PiT_E_Z", "", nullptr, ""},
    // R network: the impedances re-write themselves with the Greek omega.
    {&kRnetz, "R_E_Z1", "0", NOT_IN_RANGE("0", "1e-6", "1e+9"), "100,00 \u03a9"},
    {&kRnetz, "R_E_Z2", "1,1G", NOT_IN_RANGE("1,1G", "1e-6", "1e+9"), "50,00 \u03a9"},
    {&kRnetz, "R_E_Z2", "fünfzig", INVALID("fünfzig"), "50,00 \u03a9"},
    {&kRnetz, "R_E_D", "-0,01", NOT_IN_RANGE("-0,01", "0", "1000"), "12,00 dB"},
    {&kRnetz, "R_E_D", "1001", NOT_IN_RANGE("1001", "0", "1000"), "12,00 dB"},
    {&kRnetz, "R_E_D", "1,2,3", INVALID("1,2,3"), "12,00 dB"},
    {&kRnetz, "R_E_D", "", nullptr, ""},
    // RLC series and parallel: one range for every field.
    {&kRlcSeries, "RLC_E_R_F", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "1,00 kHz"},
    {&kRlcSeries, "RLC_E_R_I", "2e14", NOT_IN_RANGE("2e14", "1e-14", "1e+14"), "10,00 mA"},
    {&kRlcSeries, "RLC_E_R_R", "abc", INVALID("abc"), "100,00 \u2126"},
    {&kRlcSeries, "RLC_E_R_G", "-1m", NOT_IN_RANGE("-1m", "1e-14", "1e+14"), "10,00 mS"},
    {&kRlcSeries, "RLC_E_R_Ur", "1P", NOT_IN_RANGE("1P", "1e-14", "1e+14"), "0,00 V"},
    {&kRlcSeries, "RLC_E_R_P", "1,2,3", INVALID("1,2,3"), "0,00 W"},
    {&kRlcSeries, "RLC_E_R_L", "9e-15", NOT_IN_RANGE("9e-15", "1e-14", "1e+14"), "10,00 mH"},
    {&kRlcSeries, "RLC_E_R_XL", "k", INVALID("k"), "62,83 \u2126"},
    {&kRlcSeries, "RLC_E_R_BL", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "15,92 mS"},
    {&kRlcSeries, "RLC_E_R_UL", "-5", NOT_IN_RANGE("-5", "1e-14", "1e+14"), "0,00 V"},
    {&kRlcSeries, "RLC_E_R_QL", "1e15", NOT_IN_RANGE("1e15", "1e-14", "1e+14"), "0,00 var"},
    {&kRlcSeries, "RLC_E_R_C", "x", INVALID("x"), "1,00 µF"},
    {&kRlcSeries, "RLC_E_R_XC", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "159,15 \u2126"},
    {&kRlcSeries, "RLC_E_R_BC", "abc", INVALID("abc"), "6,28 mS"},
    {&kRlcSeries, "RLC_E_R_UC", "0,00000000000000001", NOT_IN_RANGE("0,00000000000000001", "1e-14", "1e+14"), "0,00 V"},
    {&kRlcSeries, "RLC_E_R_QC", "", nullptr, ""},
    {&kRlcSeries, "RLC_E_R_F", "", nullptr, ""},
    {&kRlcParallel, "RLC_E_P_F", "-1k", NOT_IN_RANGE("-1k", "1e-14", "1e+14"), "1,00 kHz"},
    {&kRlcParallel, "RLC_E_P_U", "abc", INVALID("abc"), "1,00 V"},
    {&kRlcParallel, "RLC_E_P_G", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "10,00 mS"},
    {&kRlcParallel, "RLC_E_P_R", "2e14", NOT_IN_RANGE("2e14", "1e-14", "1e+14"), "100,00 \u2126"},
    {&kRlcParallel, "RLC_E_P_Ir", ",", INVALID(","), "0,00 A"},
    {&kRlcParallel, "RLC_E_P_P", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "0,00 W"},
    {&kRlcParallel, "RLC_E_P_L", "1P", NOT_IN_RANGE("1P", "1e-14", "1e+14"), "10,00 mH"},
    {&kRlcParallel, "RLC_E_P_XL", "-62", NOT_IN_RANGE("-62", "1e-14", "1e+14"), "62,83 \u2126"},
    {&kRlcParallel, "RLC_E_P_BL", "k", INVALID("k"), "15,92 mS"},
    {&kRlcParallel, "RLC_E_P_IL", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "0,00 A"},
    {&kRlcParallel, "RLC_E_P_QL", "q", INVALID("q"), "0,00 var"},
    {&kRlcParallel, "RLC_E_P_C", "0", NOT_IN_RANGE("0", "1e-14", "1e+14"), "1,00 µF"},
    {&kRlcParallel, "RLC_E_P_XC", "1e+15", NOT_IN_RANGE("1e+15", "1e-14", "1e+14"), "159,15 \u2126"},
    {&kRlcParallel, "RLC_E_P_BC", "-0", NOT_IN_RANGE("-0", "1e-14", "1e+14"), "6,28 mS"},
    {&kRlcParallel, "RLC_E_P_IC", "x", INVALID("x"), "0,00 A"},
    {&kRlcParallel, "RLC_E_P_QC", "1e-15", NOT_IN_RANGE("1e-15", "1e-14", "1e+14"), "0,00 var"},
    {&kRlcParallel, "RLC_E_P_U", "", nullptr, ""},
    // T network: the inductor quality has its own range message; the
    // bandwidth its own checks, which leave the field as it was.
    {&kTnetz, "T_E_F", "2e16", NOT_IN_RANGE("2e16", "1e-16", "1e+16"), "10,00 MHz"},
    {&kTnetz, "T_E_Z1", "0", NOT_IN_RANGE("0", "1e-6", "1e+9"), "1,00 k\u2126 "},
    {&kTnetz, "T_E_Z1", "50",
     "Die Eingaben von Z1 (Realteil) und Z2 (Realteil) sind gleich groß\r\reine Anpassung "
     "ist nicht nötig! ",
     "1,00 k\u2126 "},
    {&kTnetz, "T_E_Z2", "1k",
     "Die Eingaben von Z1 (Realteil) und Z2 (Realteil) sind gleich groß\r\reine Anpassung "
     "ist nicht nötig! ",
     "50,00 \u2126 "},
    {&kTnetz, "T_E_Z2j", "100001", NOT_IN_RANGE("100001", "-1e+5", "1e+5"), " 0,00 \u2126 "},
    {&kTnetz, "T_E_Z1j", "j", INVALID("j"), " 0,00 \u2126 "},
    {&kTnetz, "T_E_QL", "1001", LOSS_NOT_IN_RANGE("1001", "0", "1000"), "100,00 "},
    {&kTnetz, "T_E_QL", "-0,5", LOSS_NOT_IN_RANGE("-0,5", "0", "1000"), "100,00 "},
    {&kTnetz, "T_E_QL", "abc", INVALID("abc"), "100,00 "},
    {&kTnetz, "T_E_B", "3M", TOO_WIDE("3M", "2,27 M"), "2,27 MHz"},
    {&kTnetz, "T_E_B", "0", TOO_NARROW("0"), "2,27 MHz"},
    {&kTnetz, "T_E_B", "-1,5M", TOO_NARROW("-1,5M"), "2,27 MHz"},
    {&kTnetz, "T_E_B", "1e400", INVALID("1e400"), "2,27 MHz"},
    {&kTnetz, "T_E_B", "", nullptr, ""},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base next to the one ProgramFixture already has.
class RefusedEntries : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<RefusedEntry> {};

// Runs in three phases: bring the page into its state, record the texts of the fields, then make
// the one refused entry and compare everything with the record. The record is adjusted for the
// tested field alone, so a side effect on another recorded field fails the test.
TEST_P(RefusedEntries, ShowTheMessageAndRestoreTheField) {
  const RefusedEntry& e = GetParam();
  // Must come before the entries, because the expected texts are written with two decimals: a
  // typed 6 is expected back as 6,00 dB.
  setDecimals(2);
  main().pageControl("PageControl1").select(e.page->tab);
  // The typed text is decoded explicitly since it can hold a µ, as in 10µ.
  for (const auto& [field, typed] : e.page->entries) enter(field, QString::fromUtf8(typed));
  // ASSERT, not EXPECT: if the setup itself raised a message, the page is not in the state the row
  // assumes and the comparisons below would mean nothing.
  ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
  // Taken after the setup and before the refused entry. It is a modifiable copy, so the next line
  // can adjust it.
  auto expected = fieldTexts();
  // The record cannot simply be reused for this field. An ignored empty entry turns "1,00 V" into
  // "", and some fields write their unit with a different omega when they restore themselves.
  expected["Form1." + QString::fromUtf8(e.field)] = QString::fromUtf8(e.shown);

  enter(QString::fromUtf8(e.field), QString::fromUtf8(e.typed));

  // A null pointer means that no box may appear. Otherwise the comparison with a one-element list
  // also fails if the right message comes twice or a second box follows it.
  if (e.message)
    EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(e.message)});
  else
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  // The loop below covers this field as well; checking it here first makes a failed restore
  // visible on its own.
  EXPECT_EQ(text(QString::fromUtf8(e.field)), QString::fromUtf8(e.shown));
  const auto after = fieldTexts();
  // Walks the recorded names, so at() fails the test if a recorded field has no text afterwards.
  // Inside the loop, text is the recorded string and hides the fixture's function of the same
  // name.
  for (const auto& [name, text] : expected) EXPECT_EQ(after.at(name), text) << name.toStdString();
  // Reports are checked separately from the boxes: a refusal that shows the right box but also
  // leaves a report still fails.
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

// Test names end in the row's index, so inserting a row in the middle renumbers the ones after it.
// To identify a failing row, go by the printed parameter and not by the number.
INSTANTIATE_TEST_SUITE_P(EveryPage, RefusedEntries, ::testing::ValuesIn(kRefused));

}  // namespace
