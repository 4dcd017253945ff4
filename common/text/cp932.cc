#include "common/text/cp932.h"

#include <iconv.h>

#include <mutex>
#include <unordered_map>

#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr char32_t kEscapeBase = 0xF700;  // + byte value 0x80..0xFF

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

// One iconv conversion of a short piece; false when iconv refuses it.
bool Convert(const char* to, const char* from, std::string_view in,
             std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string src(in);
  char buffer[16];
  char* inp = src.data();
  size_t inleft = src.size();
  char* outp = buffer;
  size_t outleft = sizeof buffer;
  const size_t rc = iconv(cd, &inp, &inleft, &outp, &outleft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1) || inleft != 0) return false;
  out.append(buffer, sizeof buffer - outleft);
  return true;
}

// Decoding character by character keeps invalid bytes local; a cache makes
// it cheap (CP932 has fewer than 8000 double-byte codes).
struct Cp932Cache {
  std::mutex mutex;
  std::string single[256];
  bool single_ok[256] = {};
  bool single_done[256] = {};
  // Double-byte codes by lead << 8 | trail; an empty text marks a pair that
  // iconv refuses.
  std::unordered_map<unsigned, std::string> pairs;
};

Cp932Cache& Cache() {
  static Cp932Cache cache;
  return cache;
}

}  // namespace

size_t Cp932CharLength(std::string_view text, size_t pos) {
  if (pos + 1 < text.size() &&
      IsLeadByte(static_cast<unsigned char>(text[pos])))
    return 2;
  return 1;
}

std::string Cp932ToUtf8(std::string_view cp932) {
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
    const size_t len = Cp932CharLength(cp932, i);
    if (len == 2) {
      const unsigned key = c << 8 | static_cast<unsigned char>(cp932[i + 1]);
      Cp932Cache& cache = Cache();
      std::lock_guard<std::mutex> lock(cache.mutex);
      auto [it, added] = cache.pairs.try_emplace(key);
      if (added && !Convert("UTF-8", "CP932", cp932.substr(i, 2), it->second))
        it->second.clear();
      if (!it->second.empty()) {
        out += it->second;
        i += 2;
        continue;
      }
    }
    if (len == 1) {
      Cp932Cache& cache = Cache();
      std::lock_guard<std::mutex> lock(cache.mutex);
      if (!cache.single_done[c]) {
        cache.single_ok[c] =
            Convert("UTF-8", "CP932", std::string_view(cp932.data() + i, 1),
                    cache.single[c]);
        cache.single_done[c] = true;
      }
      if (cache.single_ok[c]) {
        out += cache.single[c];
        ++i;
        continue;
      }
    }
    AppendUtf8(out, kEscapeBase + c);
    ++i;
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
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
    char32_t cp = 0;
    if (len == 3) {
      cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) |
           (utf8[i + 2] & 0x3F);
    }
    if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF) {
      out.push_back(static_cast<char>(cp - kEscapeBase));
    } else if (len == 1 || !Convert("CP932", "UTF-8", ch, out)) {
      out.push_back('?');
    }
    i += len;
  }
  return out;
}

}  // namespace farn6
