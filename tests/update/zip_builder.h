#pragma once

// Zip archives written byte by byte, so that the tests can make them tell
// every lie an unpacker must catch: sizes, checksums, flags, kinds of file,
// names.

#include <zlib.h>

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvan::update::testing {

struct ZipEntry {
  std::string name;
  QByteArray data;  // what the entry unpacks to
  bool deflated = false;
  // The Unix mode in the external attributes; none: made on MS-DOS.
  std::optional<std::uint16_t> unixMode = 0100644;
  // Already deflated content, used instead of data (with size and crc).
  std::optional<QByteArray> packed;
  std::optional<std::uint32_t> size;  // the unpacked size declared in both headers
  std::optional<std::uint32_t> crc;
  std::optional<std::uint32_t> localHeaderSize;  // differs from the central directory's
  bool encrypted = false;
};

inline ZipEntry file(std::string name, QByteArray data) { return {std::move(name), std::move(data)}; }
inline ZipEntry folder(std::string name) { return {std::move(name), {}, false, 040755}; }
inline ZipEntry program(std::string name, QByteArray data) { return {std::move(name), std::move(data), true, 0100755}; }

inline std::uint32_t crcOf(const QByteArray& data) {
  return std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

// Raw deflate data (no zlib header), as zip stores it.
inline QByteArray deflateRaw(const QByteArray& data, int flush = Z_FINISH) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  QByteArray out(int(deflateBound(&stream, uLong(data.size())) + 64), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, flush);
  out.resize(qsizetype(stream.total_out));
  deflateEnd(&stream);
  return out;
}

struct PackedZeros {
  QByteArray packed;
  std::uint32_t crc = 0;
};

// Deflated zeros of any length in little time and memory: one flushed
// block of a mebibyte needs no earlier data, so it can simply be repeated,
// and a final empty stored block ends the stream.
inline PackedZeros packedZeros(int mebibytes) {
  const QByteArray zeros(1 << 20, '\0');
  const QByteArray block = deflateRaw(zeros, Z_FULL_FLUSH);
  const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
  PackedZeros result;
  result.packed.reserve(block.size() * mebibytes + 5);
  uLong crc = 0;
  for (int i = 0; i < mebibytes; ++i) {
    result.packed += block;
    crc = crc32_combine(crc, blockCrc, zeros.size());
  }
  result.packed += QByteArray("\x01\x00\x00\xff\xff", 5);
  result.crc = std::uint32_t(crc);
  return result;
}

namespace detail {

inline void put16(QByteArray& out, std::uint32_t value) {
  out += char(value & 0xff);
  out += char((value >> 8) & 0xff);
}
inline void put32(QByteArray& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}
inline void put64(QByteArray& out, std::uint64_t value) {
  put32(out, std::uint32_t(value));
  put32(out, std::uint32_t(value >> 32));
}

}  // namespace detail

// Local headers with their data, the central directory and its end record;
// past 65535 entries the end record of Zip64 as well.
inline QByteArray zipArchive(const std::vector<ZipEntry>& entries) {
  using detail::put16, detail::put32, detail::put64;
  constexpr std::uint32_t kDosDate = (1 << 5) | 1;  // 1 January 1980
  QByteArray out;
  QByteArray central;
  for (const ZipEntry& entry : entries) {
    const QByteArray stored = entry.packed ? *entry.packed : entry.deflated ? deflateRaw(entry.data) : entry.data;
    const std::uint32_t size = entry.size.value_or(std::uint32_t(entry.data.size()));
    const std::uint32_t crc = entry.crc.value_or(crcOf(entry.data));
    const std::uint32_t flags = entry.encrypted ? 1 : 0;
    const std::uint32_t method = entry.packed || entry.deflated ? 8 : 0;
    const auto offset = std::uint32_t(out.size());

    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, flags);
    put16(out, method);
    put16(out, 0);
    put16(out, kDosDate);
    put32(out, crc);
    put32(out, std::uint32_t(stored.size()));
    put32(out, entry.localHeaderSize.value_or(size));
    put16(out, std::uint32_t(entry.name.size()));
    put16(out, 0);
    out += QByteArray::fromStdString(entry.name);
    out += stored;

    put32(central, 0x02014b50);
    put16(central, entry.unixMode ? (3 << 8) | 20 : 20);
    put16(central, 20);
    put16(central, flags);
    put16(central, method);
    put16(central, 0);
    put16(central, kDosDate);
    put32(central, crc);
    put32(central, std::uint32_t(stored.size()));
    put32(central, size);
    put16(central, std::uint32_t(entry.name.size()));
    put16(central, 0);  // extra field
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    put32(central, entry.unixMode ? std::uint32_t(*entry.unixMode) << 16 : 0);
    put32(central, offset);
    central += QByteArray::fromStdString(entry.name);
  }
  const auto centralOffset = std::uint64_t(out.size());
  out += central;
  const bool zip64 = entries.size() > 0xffff;
  if (zip64) {
    const auto recordOffset = std::uint64_t(out.size());
    put32(out, 0x06064b50);
    put64(out, 44);
    put16(out, 45);
    put16(out, 45);
    put32(out, 0);
    put32(out, 0);
    put64(out, entries.size());
    put64(out, entries.size());
    put64(out, std::uint64_t(central.size()));
    put64(out, centralOffset);
    put32(out, 0x07064b50);
    put32(out, 0);
    put64(out, recordOffset);
    put32(out, 1);
  }
  const std::uint32_t count = zip64 ? 0xffff : std::uint32_t(entries.size());
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, count);
  put16(out, count);
  put32(out, std::uint32_t(central.size()));
  put32(out, std::uint32_t(centralOffset));
  put16(out, 0);
  return out;
}

}  // namespace korvan::update::testing
