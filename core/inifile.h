#pragma once

// The settings file's INI text, held in memory: sections of "key=value"
// lines, names compared without regard to case, written as UTF-8 with a
// byte-order mark and CRLF line ends. Lines this program does not know stay
// where they are; a changed key keeps its place. Reading accepts any bytes:
// what is no section, key, comment or blank line is left out (and marks the
// text as not read cleanly), so nothing in a file can stop the program.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korvan {

class IniFile {
 public:
  IniFile() = default;
  // Parses the bytes of a file (UTF-8 or UTF-16 by byte-order mark, else UTF-8).
  static IniFile parse(const QByteArray& bytes);

  // False if the bytes were not UTF-8 or held lines that are no section,
  // key, comment or blank line: such a file is worth a backup copy.
  bool readCleanly() const { return clean_; }
  // The sections that held such lines, in the order met ("" for the lines
  // before the first section).
  const QStringList& damagedSections() const { return damagedSections_; }

  // The first key of that name in the first section of that name.
  std::optional<QString> value(const QString& section, const QString& key) const;
  // Updates the key in place, or adds it at the end of its section (a new
  // section goes at the end of the file).
  void setValue(const QString& section, const QString& key, const QString& value);

  // The text to write: BOM, CRLF, control characters of values as blanks.
  QByteArray toBytes() const;

 private:
  struct Line {
    QString key;   // empty: a comment or blank line, kept as `text`
    QString text;  // the value of a key line, or the whole other line
  };
  struct Section {
    QString name;
    std::vector<Line> lines;
  };

  void markDamaged(const Section& section) { markDamaged(section.name); }
  void markDamaged(const QString& section);
  Section& sectionFor(const QString& name);
  // The first line with that key, or -1. Searched line by line: for a file
  // at the size limit in one section, an index of its keys would cost as
  // much to build as the searches take, or more.
  static qsizetype findKey(const Section& section, const QString& key);
  static QString fold(const QString& name) { return name.toCaseFolded(); }

  // The lines before the first section header come first, in a nameless section.
  std::vector<Section> sections_{Section{}};
  QHash<QString, qsizetype> sectionIndex_;  // folded name → first section with it
  bool clean_ = true;
  QStringList damagedSections_;
};

// Without a control character (CR, LF, TAB, NUL, ...): each becomes a blank.
QString withoutControlCharacters(const QString& text);

}  // namespace korvan
