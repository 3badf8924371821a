#include "palette_art.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <utility>
#include <vector>

namespace korvan::gui {

namespace {

constexpr double kMinimumContrast = 4.5;
constexpr char kInk[] = "currentColor";
constexpr char kBody[] = "#ffffff";
// The U/I windows' arrows (voltages blue, currents red) among them.
const char* const kAccents[] = {"#1f4e9c", "#1d4f9a", "#a8261d", "#9a9a9a", "#c8c8c8", "#1f5fbf", "#c0392b"};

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

ArtInks ArtInks::of(const QPalette& palette) {
  return {palette.color(QPalette::WindowText), palette.color(QPalette::Window)};
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QByteArray paletteArt(const QByteArray& svg, const ArtInks& inks) {
  // Every colour is replaced in one pass over the source: replacing them one
  // after the other would recolour a colour put in before (a white text
  // colour taken for a white body, and filled with the background).
  std::vector<std::pair<QByteArrayView, QByteArray>> colours;
  colours.emplace_back(kInk, inks.ink.name().toLatin1());
  colours.emplace_back(kBody, inks.background.name().toLatin1());
  for (const char* accent : kAccents)
    colours.emplace_back(accent,
                         readable(QColor(QString::fromLatin1(accent)), inks.ink, inks.background).name().toLatin1());
  QByteArray art;
  art.reserve(svg.size());
  const QByteArrayView source(svg);
  qsizetype done = 0;
  for (qsizetype at = 0; at < source.size(); ++at) {
    if (source[at] != '#' && source[at] != 'c') continue;
    for (const auto& [from, to] : colours) {
      if (!source.sliced(at).startsWith(from)) continue;
      art.append(source.sliced(done, at - done));
      art.append(to);
      at += from.size() - 1;
      done = at + 1;
      break;
    }
  }
  art.append(source.sliced(done));
  return art;
}

QByteArray paletteArt(const QByteArray& svg, const QPalette& palette) { return paletteArt(svg, ArtInks::of(palette)); }

std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const ArtInks& inks) {
  const QByteArray& source = drawingSource(artwork);
  auto renderer = std::make_unique<QSvgRenderer>();
  if (!source.isEmpty()) renderer->load(paletteArt(source, inks));
  return renderer;
}

std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const QPalette& palette) {
  return paletteArtRenderer(artwork, ArtInks::of(palette));
}

QSize artworkSize(const QString& artwork) {
  // Only the outer element is read: layouts ask before anything is drawn.
  QXmlStreamReader reader(drawingSource(artwork));
  if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg")) return {};
  const QStringList box = reader.attributes().value(QLatin1String("viewBox")).toString().split(u' ');
  if (box.size() == 4) return QSizeF(box[2].toDouble(), box[3].toDouble()).toSize();
  return QSize(reader.attributes().value(QLatin1String("width")).toInt(),
               reader.attributes().value(QLatin1String("height")).toInt());
}

QPixmap renderedArt(const QString& artwork, QSize size, qreal pixelRatio, QPointF subPixel, const ArtInks& inks) {
  const std::unique_ptr<QSvgRenderer> svg = paletteArtRenderer(artwork, inks);
  if (!svg->isValid() || size.isEmpty()) return {};
  // A device pixel more each way for the shift.
  QPixmap pixmap(int(std::ceil(size.width() * pixelRatio)) + 1, int(std::ceil(size.height() * pixelRatio)) + 1);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(subPixel / pixelRatio);
  QSizeF picture = svg->defaultSize();
  picture.scale(size, Qt::KeepAspectRatio);
  svg->render(&painter, QRectF((size.width() - picture.width()) / 2.0, (size.height() - picture.height()) / 2.0,
                               picture.width(), picture.height()));
  return pixmap;
}

}  // namespace korvan::gui
