#include "common/text/cp932.h"

#include <iconv.h>

#include <string>
#include <unordered_map>

#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr char32_t kEscapeBase = 0xF700;  // + byte value 0x80..0xFF

// CP932 holds some characters two or three times (the NEC row 13 symbols,
// the NEC and IBM extensions). Unicode has one code point for them, so each
// further code decodes to the character followed by a variation selector of
// its own, U+FE0E, then U+FE0D: unregistered for these characters, it draws
// nothing and tells the encoder which code the character came from.
constexpr char32_t kFirstTwinSelector = 0xFE0E;
constexpr size_t kSelectorBytes = 3;  // U+FE00..U+FE0F in UTF-8

constexpr unsigned char kFirstTrail = 0x40;
constexpr unsigned char kLastTrail = 0xFC;
constexpr unsigned char kNotATrail = 0x7F;

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// U+FE00..U+FE0F, the variation selectors, in UTF-8.
bool IsSelector(std::string_view utf8) {
  return utf8.size() == kSelectorBytes && utf8[0] == '\xEF' &&
         utf8[1] == '\xB8' &&
         (static_cast<unsigned char>(utf8[2]) & 0xF0) == 0x80;
}

// One iconv direction, converting one short piece at a time.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // False when iconv refuses the piece or leaves part of it.
  bool Run(std::string_view in, std::string& out) {
    if (!ok()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string src(in);
    char buffer[16];
    char* inp = src.data();
    size_t inleft = src.size();
    char* outp = buffer;
    size_t outleft = sizeof buffer;
    const size_t rc = iconv(cd_, &inp, &inleft, &outp, &outleft);
    if (rc == static_cast<size_t>(-1) || inleft != 0) return false;
    out.append(buffer, sizeof buffer - outleft);
    return true;
  }

 private:
  iconv_t cd_;
};

// Every code of CP932, decoded once: fewer than 10000 double-byte codes.
struct Cp932Tables {
  std::string single[256];
  bool single_ok[256] = {};
  std::unordered_map<unsigned, std::string> pairs;      // lead << 8 | trail
  std::unordered_map<std::string, std::string> encode;  // UTF-8 -> CP932
};

Cp932Tables BuildTables() {
  Cp932Tables tables;
  Converter decoder("UTF-8", "CP932");
  Converter encoder("CP932", "UTF-8");
  for (unsigned c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    tables.single_ok[c] =
        decoder.Run(std::string_view(&byte, 1), tables.single[c]);
    std::string back;
    if (c >= 0x80 && tables.single_ok[c] &&
        encoder.Run(tables.single[c], back) && back.size() == 1 &&
        back[0] == byte) {
      tables.encode.emplace(tables.single[c], back);
    }
  }
  // The selector the next further code of a character takes.
  std::unordered_map<std::string, char32_t> next_selector;
  for (unsigned lead = 0x80; lead < 0x100; ++lead) {
    if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      if (trail == kNotATrail) continue;
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8;
      if (!decoder.Run(code, utf8)) continue;
      std::string back;
      if (!encoder.Run(utf8, back) || back != code) {
        const auto selector =
            next_selector.try_emplace(utf8, kFirstTwinSelector).first;
        AppendUtf8(utf8, selector->second--);
      }
      tables.encode.emplace(utf8, code);
      tables.pairs.emplace(lead << 8 | trail, std::move(utf8));
    }
  }
  return tables;
}

const Cp932Tables& Tables() {
  // Never destroyed: freeing some 20000 strings at exit costs a short
  // command as much as a page of drawing.
  static const Cp932Tables* const tables = new Cp932Tables(BuildTables());
  return *tables;
}

// Characters outside the tables (CP932 cannot hold most of them).
bool EncodeOther(std::string_view utf8, std::string& out) {
  Converter encoder("CP932", "UTF-8");
  return encoder.Run(utf8, out);
}

}  // namespace

size_t Cp932CharLength(std::string_view text, size_t pos) {
  if (pos + 1 < text.size() &&
      IsLeadByte(static_cast<unsigned char>(text[pos])))
    return 2;
  return 1;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  const Cp932Tables& tables = Tables();
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  size_t i = 0;
  while (i < cp932.size()) {
    const unsigned char c = cp932[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    if (Cp932CharLength(cp932, i) == 2) {
      const unsigned key = c << 8 | static_cast<unsigned char>(cp932[i + 1]);
      if (const auto it = tables.pairs.find(key); it != tables.pairs.end()) {
        out += it->second;
        i += 2;
        continue;
      }
    } else if (tables.single_ok[c]) {
      out += tables.single[c];
      ++i;
      continue;
    }
    AppendUtf8(out, kEscapeBase + c);
    ++i;
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
  const Cp932Tables& tables = Tables();
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = utf8[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + len > utf8.size()) len = 1;
    const std::string_view ch = utf8.substr(i, len);
    if (IsSelector(utf8.substr(i + len, kSelectorBytes))) {
      const auto twin =
          tables.encode.find(std::string(utf8.substr(i, len + kSelectorBytes)));
      if (twin != tables.encode.end()) {
        out += twin->second;
        i += len + kSelectorBytes;
        continue;
      }
    }
    char32_t cp = 0;
    if (len == 3) {
      cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) |
           (utf8[i + 2] & 0x3F);
    }
    if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF) {
      out.push_back(static_cast<char>(cp - kEscapeBase));
    } else if (const auto known = tables.encode.find(std::string(ch));
               known != tables.encode.end()) {
      out += known->second;
    } else if (len == 1 || !EncodeOther(ch, out)) {
      out.push_back('?');
    }
    i += len;
  }
  return out;
}

}  // namespace farn6
