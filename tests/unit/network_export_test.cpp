// The sweep as CSV and as clipboard text: printf's "%.17g" in every
// number, the header and the separators, lines in frequency order, and
// every number read back to the bit.

#include "network_export.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace korvan::test {
namespace {

using network::SweepPoint;

// With 17 significant digits, "%g" turns to exponent form below 1e-4 and from 1e17 up, so 1e16 is
// still written out while 123456789012345678.0 and -1e-5 get an exponent. The values lie on both
// sides of these limits.
TEST(NetworkExport, ExactNumberIsPrintfsSeventeenDigits) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           50.0,
                           -0.5,
                           0.1,
                           1e-7,
                           2.2e-12,
                           1e21,
                           123456789012345678.0,
                           6.02e23,
                           1.5e-300,
                           4.9e-324,
                           std::numeric_limits<double>::max(),
                           320.0,
                           -1e-5,
                           1e16,
                           1e15,
                           3.3333333333333335};
  for (const double value : values) {
    // The longest result has a sign, 17 digits, a point and an exponent such as "e-324": 24
    // characters and the terminator.
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.17g", value);
    EXPECT_EQ(network::exactNumber(value).toStdString(), expected);
  }
  EXPECT_EQ(network::exactNumber(1e-7), "9.9999999999999995e-08");
  EXPECT_EQ(network::exactNumber(1e7), "10000000");
}

// The 2 MHz point stands before the 1 MHz one, so output in input order fails; expectTable picks
// the points by their index here.
const std::vector<SweepPoint> kPoints = {
    {2e6, {47.25, -3.125e-3}, {0.1, -0.2}, 1.5, 12.5, 0.0625},
    {1e6, {1000.0 / 3, 1e-9}, {-0.3333333333333333, 1e-17}, 2.000000000000001, 9.5424250943932485, 1.1e-16},
    {3e6, {50, 0}, {0, 0}, 1, network::kMaxReturnLossDb, 0},
};

// The values must stand in the order of the header's columns, since expectTable compares them by
// position.
std::vector<double> row(const SweepPoint& p) {
  return {p.f, p.zin.real(), p.zin.imag(), p.gamma.real(), p.gamma.imag(), p.swr, p.rlDb, p.tlDb};
}

// Lines split at the line end, fields at the separator, numbers by strtod.
void expectTable(const QString& text, const QString& lineEnd, QChar separator) {
  // The line end after the last row leaves an empty last piece: header, three rows and that piece
  // make five.
  QStringList lines = text.split(lineEnd);
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines.takeLast(), "") << "text ends with a line end";
  EXPECT_EQ(lines[0], QStringList({"f_Hz", "Zin_re_Ohm", "Zin_im_Ohm", "gamma_re", "gamma_im", "swr", "rl_dB", "tl_dB"})
                          .join(separator));
  // In frequency order, whatever order the points came in.
  const SweepPoint* ordered[] = {&kPoints[1], &kPoints[0], &kPoints[2]};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(lines[i + 1].contains('\r') || lines[i + 1].contains('\n'));
    const QStringList fields = lines[i + 1].split(separator);
    const std::vector<double> expected = row(*ordered[i]);
    // Ends the helper on a wrong field count, before the loop indexes past the fields.
    ASSERT_EQ(fields.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const std::string field = fields[static_cast<qsizetype>(k)].toStdString();
      char* end = nullptr;
      // Compared without tolerance: one lost digit in 1000.0 / 3 would already read back as
      // another double.
      EXPECT_EQ(std::strtod(field.c_str(), &end), expected[k]) << field;
      // strtod stops at the first character it can't use, so this makes sure that the whole field
      // was a number.
      EXPECT_EQ(*end, '\0') << field;
    }
  }
}

TEST(NetworkExport, CsvHasTheHeaderAndEveryBitInFrequencyOrder) {
  const QByteArray csv = network::sweepCsv(kPoints);
  EXPECT_TRUE(csv.startsWith("f_Hz,Zin_re_Ohm,Zin_im_Ohm,gamma_re,gamma_im,swr,rl_dB,tl_dB\r\n"));
  expectTable(QString::fromLatin1(csv), "\r\n", ',');
  EXPECT_EQ(csv.count("\r\n"), 4);
  // As many line feeds as CR LF pairs means that no line ends in a bare line feed.
  EXPECT_EQ(csv.count('\n'), 4);
}

TEST(NetworkExport, CsvOfNoPointsIsTheHeader) {
  EXPECT_EQ(network::sweepCsv({}), "f_Hz,Zin_re_Ohm,Zin_im_Ohm,gamma_re,gamma_im,swr,rl_dB,tl_dB\r\n");
}

TEST(NetworkExport, ClipboardTextUsesTheDisplaysSeparator) {
  const QString comma = network::sweepClipboardText(kPoints, ',');
  EXPECT_FALSE(comma.contains('.'));
  EXPECT_FALSE(comma.contains('\r'));
  QString asPoints = comma;
  // strtod needs decimal points here. Replacing every comma is harmless because tabs separate the
  // fields and the header has no comma.
  expectTable(asPoints.replace(',', '.'), "\n", '\t');
  expectTable(network::sweepClipboardText(kPoints, '.'), "\n", '\t');
}

}  // namespace
}  // namespace korvan::test
