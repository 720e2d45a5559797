#include "data/ObjectStreamFormat.h"

#include <cstdint>
#include <limits>

namespace {

constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kStringRecord = 0x06;
constexpr uint8_t kEndRecord = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int kMaxLengthBytes = 5;  // 7-bit groups of a 32-bit length

void PutInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void PutLength(std::string& out, uint32_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

// Reads the stream front to back; every read checks that the bytes are there.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

  bool Byte(uint8_t& out) {
    if (m_pos >= m_bytes.size()) return false;
    out = static_cast<uint8_t>(m_bytes[m_pos++]);
    return true;
  }

  bool Int32(int32_t& out) {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      bits |= static_cast<uint32_t>(b) << shift;
    }
    out = static_cast<int32_t>(bits);
    return true;
  }

  // False when the groups run past the end or past five bytes, or the value is negative
  // as an int32 (the stream's lengths are signed).
  bool Length(uint32_t& out) {
    uint64_t value = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<uint32_t>(value);
        return true;
      }
    }
    return false;
  }

  size_t Remaining() const { return m_bytes.size() - m_pos; }

  std::string_view Take(size_t count) {
    std::string_view part = m_bytes.substr(m_pos, count);
    m_pos += count;
    return part;
  }

 private:
  std::string_view m_bytes;
  size_t m_pos = 0;
};

bool Fail(std::string& error, const char* reason) {
  error = reason;
  return false;
}

}  // namespace

std::string ObjectStreamFormat::Encode(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 32);
  out.push_back(static_cast<char>(kHeaderRecord));
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kStringRecord));
  PutInt32(out, kRootId);
  PutLength(out, static_cast<uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kEndRecord));
  return out;
}

bool ObjectStreamFormat::Decode(std::string_view bytes, std::string& text, std::string& error) {
  Cursor in(bytes);
  uint8_t record = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!in.Byte(record) || !in.Int32(rootId) || !in.Int32(headerId) || !in.Int32(major) || !in.Int32(minor)) {
    return Fail(error, "truncated stream header");
  }
  if (record != kHeaderRecord || rootId != kRootId || headerId != kHeaderId || major != kMajorVersion ||
      minor != kMinorVersion) {
    return Fail(error, "wrong stream header");
  }
  int32_t objectId = 0;
  if (!in.Byte(record)) return Fail(error, "no object after the header");
  if (record != kStringRecord) return Fail(error, "the object is not a text");
  if (!in.Int32(objectId)) return Fail(error, "truncated text object");
  if (objectId != rootId) return Fail(error, "the text is not the root object");
  uint32_t length = 0;
  if (!in.Length(length)) return Fail(error, "bad text length");
  if (length > in.Remaining()) return Fail(error, "text length past the end of the file");
  std::string_view body = in.Take(length);
  if (!in.Byte(record)) return Fail(error, "no end marker");
  if (record != kEndRecord) return Fail(error, "more than one object in the stream");
  if (in.Remaining() != 0) return Fail(error, "bytes after the end marker");
  text.assign(body);
  return true;
}
