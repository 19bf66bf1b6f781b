/*
 * Writes and reads PNG files without a compression library, by using only stored deflate blocks.
 * Writing goes from surface to filtered rows, to a zlib stream, to chunks; reading takes the same
 * steps back and checks each checksum on the way. The reader accepts just the form the writer
 * produces: 8-bit RGB, no interlace, filter 0 and no compression. A picture saved by another
 * program will usually be refused.
 */
#include "tests/support/png.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace kavo::test {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The length field of a stored block has 16 bits.
constexpr size_t kStoredBlockMax = 65535;

// The value is inverted on entry and on return, so an earlier result passed as crc continues the
// sum over further data.
uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> made{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // One table entry is the remainder of a byte after eight shifts, with the polynomial in its
      // bit-reversed form.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  crc = ~crc;
  for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// The first sum starts at 1, so empty data gives 1 and not 0. Reducing at every byte keeps both
// sums far from overflow.
uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBig32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t GetBig32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

// The length counts the data alone, while the checksum covers the type and the data; hence the
// joined copy. The type must have at least four characters.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBig32(out, Crc32(typed.data(), typed.size()));
}

// Filter byte 0 and RGB for every row, each source pixel repeated.
Bytes RawRows(const platform::Surface& surface, int scale) {
  Bytes raw;
  for (int y = 0; y < surface.height * scale; ++y) {
    raw.push_back(0);
    for (int x = 0; x < surface.width * scale; ++x) {
      // The division repeats each source pixel: at scale 4, columns 4 to 7 all read source column
      // 1.
      uint32_t pixel = surface.At(x / scale, y / scale);
      raw.insert(raw.end(),
                 {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
    }
  }
  return raw;
}

Bytes StoredZlib(const Bytes& raw) {
  // The header read as a big-endian number, 0x7801 = 30721, has to be a multiple of 31, and it is
  // 31 * 991.
  Bytes out = {0x78, 0x01};
  size_t offset = 0;
  // The body runs at least once, so that empty input still yields a final block. 70000 bytes
  // become a block of 65535 and a last one of 4465.
  do {
    const size_t length = std::min(kStoredBlockMax, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    // Length and complement are stored low byte first, unlike the checksum at the end, which is
    // big-endian.
    out.insert(out.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                           static_cast<uint8_t>(~length), static_cast<uint8_t>(~length >> 8)});
    out.insert(out.end(), raw.begin() + static_cast<long>(offset), raw.begin() + static_cast<long>(offset + length));
    offset += length;
  } while (offset < raw.size());
  PutBig32(out, Adler32(raw));
  return out;
}

std::optional<Bytes> UnstoreZlib(const Bytes& stream) {
  // Two header bytes and four checksum bytes are the least a stream can have. Bit 0x20 announces a
  // preset dictionary, which is not supported.
  if (stream.size() < 6 || stream[0] != 0x78 || (stream[0] * 256 + stream[1]) % 31 != 0 || (stream[1] & 0x20))
    return std::nullopt;
  Bytes raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    // Bits 1 and 2 of the block header give its type. Only 0, stored, is read here; compressed
    // blocks end the decoding.
    if (at + 5 > stream.size() || (stream[at] & 0x06) != 0) return std::nullopt;
    last = stream[at] & 1;
    const size_t length = stream[at + 1] | stream[at + 2] << 8;
    const size_t check = stream[at + 3] | stream[at + 4] << 8;
    at += 5;
    if ((length ^ 0xFFFF) != check || at + length > stream.size()) return std::nullopt;
    raw.insert(raw.end(), stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + length));
    at += length;
  }
  // Exactly the checksum must be left over. The size is tested first, so the four bytes exist when
  // they are read.
  if (at + 4 != stream.size() || GetBig32(&stream[at]) != Adler32(raw)) return std::nullopt;
  return raw;
}

std::optional<platform::Surface> DecodeRows(const Bytes& raw, int width, int height) {
  // Each row has a filter byte and three bytes a pixel: a width of 118 makes 355 bytes.
  const size_t stride = 1 + static_cast<size_t>(width) * 3;
  if (raw.size() != stride * height) return std::nullopt;
  platform::Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &raw[y * stride];
    // Other filters store differences from neighbouring pixels, which this loop does not undo.
    if (row[0] != 0) return std::nullopt;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + 1 + 3 * static_cast<size_t>(x);
      surface.At(x, y) = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
  }
  return surface;
}

}  // namespace

bool WritePng(const std::string& path, const platform::Surface& surface, int scale) {
  if (surface.width <= 0 || surface.height <= 0 || scale < 1) return false;
  Bytes header;
  PutBig32(header, static_cast<uint32_t>(surface.width * scale));
  PutBig32(header, static_cast<uint32_t>(surface.height * scale));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  Bytes file(std::begin(kSignature), std::end(kSignature));
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", StoredZlib(RawRows(surface, scale)));
  PutChunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

std::optional<platform::Surface> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return std::nullopt;
  int width = 0, height = 0;
  Bytes stream;
  // Twelve bytes are the length, type and checksum around a chunk's data, so the loop goes on only
  // while a whole empty chunk would fit.
  for (size_t at = 8; at + 12 <= file.size();) {
    const size_t length = GetBig32(&file[at]);
    // The length comes from the file and must be checked before the checksum runs over that many
    // bytes.
    if (at + 12 + length > file.size()) return std::nullopt;
    const uint8_t* type = &file[at + 4];
    if (Crc32(type, length + 4) != GetBig32(type + 4 + length)) return std::nullopt;
    const uint8_t* data = type + 4;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length != 13 || std::memcmp(data + 8, "\x08\x02\x00\x00\x00", 5) != 0) return std::nullopt;
      width = static_cast<int>(GetBig32(data));
      height = static_cast<int>(GetBig32(data + 4));
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The zlib stream may be spread over several IDAT chunks, so the parts are joined and
      // decoded only at IEND.
      stream.insert(stream.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      std::optional<Bytes> raw = UnstoreZlib(stream);
      if (!raw || width <= 0 || height <= 0) return std::nullopt;
      return DecodeRows(*raw, width, height);
    }
    // Chunks of other types are skipped once their checksum has been verified.
    at += 12 + length;
  }
  // Reached when the file ends before an IEND chunk.
  return std::nullopt;
}

}  // namespace kavo::test
