#include "palette_art.h"

#include <QFile>
#include <QHash>
#include <QPalette>
#include <QSvgRenderer>
#include <cmath>

namespace korvan::gui {

namespace {

constexpr double kMinimumContrast = 4.5;
const char* const kAccents[] = {"#1f4e9c", "#1d4f9a", "#a8261d", "#9a9a9a", "#c8c8c8"};

double luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                          float(from.greenF() + (to.greenF() - from.greenF()) * share),
                          float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

QColor readable(const QColor& accent, const QColor& text, const QColor& background) {
  for (int step = 0; step <= 10; ++step) {
    const QColor candidate = mixed(accent, text, step / 10.0);
    if (contrastRatio(candidate, background) >= kMinimumContrast) return candidate;
  }
  return text;
}

const QByteArray& drawingSource(const QString& artwork) {
  static QHash<QString, QByteArray> sources;
  auto it = sources.find(artwork);
  if (it == sources.end()) {
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(artwork));
    it = sources.insert(artwork, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return *it;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QByteArray paletteArt(const QByteArray& svg, const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor background = palette.color(QPalette::Window);
  QByteArray art = svg;
  art.replace("currentColor", text.name().toLatin1());
  art.replace("#ffffff", background.name().toLatin1());
  for (const char* accent : kAccents)
    art.replace(accent, readable(QColor(QString::fromLatin1(accent)), text, background).name().toLatin1());
  return art;
}

std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const QPalette& palette) {
  const QByteArray& source = drawingSource(artwork);
  auto renderer = std::make_unique<QSvgRenderer>();
  if (!source.isEmpty()) renderer->load(paletteArt(source, palette));
  return renderer;
}

}  // namespace korvan::gui
