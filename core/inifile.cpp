/*
 * Turns the raw bytes of a settings file into ordered sections of lines and back into bytes.
 * parse() decodes the whole text first, then walks it line by line, adding each accepted line to
 * the section opened last and marking a section damaged where a line is dropped. Lookups go
 * through an index of folded names to the first section of that name, then along its lines.
 * setValue() edits those same lines, so toBytes() writes the old order with the changes in place.
 */
#include "inifile.h"

#include <QStringDecoder>
#include <QStringView>

namespace korvan {

namespace {

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

// A tab passes here as ordinary white space, while withoutControlCharacters() replaces it too.
bool hasControl(QStringView text) {
  for (QChar c : text)
    if (isControl(c) && c != QLatin1Char('\t')) return true;
  return false;
}

// Skips the byte-order mark it goes by, so that the mark does not end up in front of the first
// line. clean is only ever lowered here.
QString decode(const QByteArray& bytes, bool& clean, bool& invalidBytes) {
  const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
      if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
  };
  QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
  qsizetype skip = 0;
  if (startsWith({0xef, 0xbb, 0xbf})) {
    skip = 3;
  } else if (startsWith({0xff, 0xfe})) {
    encoding = QStringDecoder::Utf16LE;
    skip = 2;
    // Counts as unclean even when every character decodes, because toBytes() writes UTF-8 and the
    // file would change its encoding.
    clean = false;
  } else if (startsWith({0xfe, 0xff})) {
    encoding = QStringDecoder::Utf16BE;
    skip = 2;
    clean = false;
  }
  // Stateless makes a sequence cut off at the end of the bytes an error instead of waiting for
  // more input.
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  QString text = decoder(QByteArrayView(bytes).sliced(skip));
  // Valid only after the conversion to QString above, which is what runs the decoder.
  invalidBytes = decoder.hasError();
  if (invalidBytes) clean = false;
  return text;
}

}  // namespace

QString withoutControlCharacters(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (isControl(c)) c = QLatin1Char(' ');
  return out;
}

IniFile IniFile::parse(const QByteArray& bytes) {
  IniFile ini;
  bool invalidBytes = false;
  const QString text = decode(bytes, ini.clean_, invalidBytes);
  // Points into the vector, so it is set anew right after each push_back, which may move the
  // sections.
  Section* current = &ini.sections_.front();
  qsizetype start = 0;
  const qsizetype size = text.size();
  while (start < size) {
    qsizetype end = start;
    while (end < size && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
    const QStringView line = QStringView(text).mid(start, end - start);
    // CRLF, LF and a lone CR each end a line.
    start = end + (end + 1 < size && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n') ? 2 : 1);

    // Trimming serves to tell the kind of line; key lines are stored from the untrimmed one, so "a
    // = 5" gives the key "a" and the value " 5".
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) {
      if (hasControl(line)) {
        ini.markDamaged(*current);
        continue;
      }
      current->lines.push_back({{}, line.toString()});
      continue;
    }
    if (trimmed.startsWith(QLatin1Char('['))) {
      const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
      // A header cut short still names its section; the file was damaged.
      const QString name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed().toString();
      if (name.isEmpty() || hasControl(name)) {
        ini.markDamaged(*current);
        continue;
      }
      if (close < 0) ini.markDamaged(name);
      ini.sections_.push_back(Section{name, {}});
      current = &ini.sections_.back();
      const QString folded = fold(name);
      // A repeated header keeps its own Section, so its lines are written back, but the index
      // stays with the first one and lookups see only that.
      if (!ini.sectionIndex_.contains(folded)) ini.sectionIndex_.insert(folded, qsizetype(ini.sections_.size()) - 1);
      continue;
    }
    // The first equals sign splits the line, so a value may hold more of them: "k=a=b" gives
    // "a=b".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const QString key = equals < 0 ? QString() : line.left(equals).trimmed().toString();
    if (key.isEmpty() || hasControl(line)) {
      // Keys with a control character are unreadable too: the value is not
      // what was written.
      ini.markDamaged(*current);
      continue;
    }
    // Bytes that were no UTF-8 show as replacement characters.
    if (invalidBytes && line.contains(QChar::ReplacementCharacter)) ini.markDamaged(*current);
    current->lines.push_back({key, line.mid(equals + 1).toString()});
  }
  return ini;
}

void IniFile::markDamaged(const QString& section) {
  clean_ = false;
  if (!damagedSections_.contains(section)) damagedSections_ << section;
}

// Comment and blank lines have an empty key and are skipped, so an empty key finds nothing.
qsizetype IniFile::findKey(const Section& section, const QString& key) {
  for (qsizetype i = 0; i < qsizetype(section.lines.size()); ++i)
    if (!section.lines[i].key.isEmpty() && section.lines[i].key.compare(key, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  const auto s = sectionIndex_.constFind(fold(section));
  if (s == sectionIndex_.cend()) return std::nullopt;
  const Section& found = sections_[*s];
  const qsizetype line = findKey(found, key);
  if (line < 0) return std::nullopt;
  return found.lines[line].text;
}

IniFile::Section& IniFile::sectionFor(const QString& name) {
  const QString folded = fold(name);
  const auto s = sectionIndex_.constFind(folded);
  if (s != sectionIndex_.cend()) return sections_[*s];
  sections_.push_back(Section{name, {}});
  sectionIndex_.insert(folded, qsizetype(sections_.size()) - 1);
  return sections_.back();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  Section& target = sectionFor(section);
  const qsizetype existing = findKey(target, key);
  if (existing >= 0) {
    target.lines[existing].text = value;
    return;
  }
  // After the section's last key, so that blank lines between sections stay between them.
  qsizetype at = qsizetype(target.lines.size());
  while (at > 0 && target.lines[at - 1].key.isEmpty()) --at;
  // With two keys followed by one blank line, at runs from 3 down to 2 and the key lands before
  // the blank; in a section without keys it reaches 0.
  target.lines.insert(target.lines.begin() + at, Line{key, value});
}

QByteArray IniFile::toBytes() const {
  QString text;
  text.reserve(4096);
  const QLatin1String crlf("\r\n");
  for (const Section& section : sections_) {
    if (!section.name.isEmpty()) text += QLatin1Char('[') + section.name + QLatin1Char(']') + crlf;
    for (const Line& line : section.lines) {
      if (!line.key.isEmpty()) text += line.key + QLatin1Char('=');
      text += withoutControlCharacters(line.text) + crlf;
    }
  }
  return QByteArray("\xef\xbb\xbf") + text.toUtf8();
}

}  // namespace korvan
