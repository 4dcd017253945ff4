/*
 * Opens a PDF with qpdf and finds every font dictionary that has a ToUnicode stream. Each stream's
 * bfchar and bfrange entries are parsed into a code-to-text map. GlyphNamer then replaces single
 * code points that were not among the drawn characters, choosing either the drawn character that
 * the same font draws with the same glyph or the unified form of a compatibility ideograph or
 * radical. Every changed map is written back as bfchar blocks, and the document is saved to the
 * output path. Any exception along the way leaves the output unwritten by this code and returns
 * false with a message.
 */
#include "common/draw/qt/pdf_unicode_fix.h"

// Plain shared pointers throughout; no transition shims.
#define POINTERHOLDER_TRANSITION 4
#include <QFont>
#include <QRawFont>
#include <exception>
#include <map>
#include <optional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <sstream>
#include <string_view>

namespace farn6 {

namespace {

using CodeMap = std::map<unsigned, std::u32string>;

// --- reading and writing ToUnicode CMaps ----------------------------------

// The next <hex> token at or after `pos`; nullopt at the end.
std::optional<std::string> NextHex(std::string_view s, size_t& pos,
                                   size_t end) {
  // The token must open before `end`. Its closing '>' may not lie past `end`, which keeps the
  // parse inside one begin…end section.
  const size_t open = s.find('<', pos);
  if (open == std::string_view::npos || open >= end) return std::nullopt;
  const size_t close = s.find('>', open);
  if (close == std::string_view::npos || close > end) return std::nullopt;
  pos = close + 1;
  return std::string(s.substr(open + 1, close - open - 1));
}

unsigned HexValue(const std::string& hex) {
  // A token that is not hex makes std::stoul throw. That ends the whole fix in
  // FixPdfFileToUnicode's catch.
  return static_cast<unsigned>(
      std::stoul(hex.empty() ? "0" : hex, nullptr, 16));
}

// UTF-16BE in hex to code points.
std::u32string Utf16Hex(const std::string& hex) {
  std::u32string out;
  std::vector<unsigned> units;
  // Groups of four hex digits each form one UTF-16 unit; a trailing group shorter than four is
  // ignored.
  for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
    units.push_back(HexValue(hex.substr(i, 4)));
  }
  for (size_t i = 0; i < units.size(); ++i) {
    const unsigned u = units[i];
    // A high surrogate followed by another unit is combined with it. For example, D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size()) {
      out.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u);
    }
  }
  return out;
}

std::string HexOf(unsigned v, int digits) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string s(static_cast<size_t>(digits), '0');
  // Fills from the right, so bits above `digits` hex places are dropped; HexOf(0x41, 4) gives
  // "0041".
  for (int i = digits - 1; i >= 0; --i, v >>= 4)
    s[static_cast<size_t>(i)] = kDigits[v & 0xF];
  return s;
}

std::string Utf16HexOf(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    // The inverse of Utf16Hex: 0x1F600 gives v = 0xF600, and so D83D followed by DE00.
    if (c >= 0x10000) {
      const unsigned v = static_cast<unsigned>(c) - 0x10000;
      out += HexOf(0xD800 + (v >> 10), 4) + HexOf(0xDC00 + (v & 0x3FF), 4);
    } else {
      out += HexOf(static_cast<unsigned>(c), 4);
    }
  }
  return out;
}

// Adds one value to the last code point (for bfrange runs).
std::u32string Advance(std::u32string text, unsigned by) {
  // Example: the range <0010> <0012> with <0041> maps 0x10, 0x11 and 0x12 to A, B and C.
  if (!text.empty()) text.back() += by;
  return text;
}

bool ParseCMap(std::string_view cmap, CodeMap* map, int* code_digits) {
  size_t pos = 0;
  bool any = false;
  *code_digits = 4;
  while (true) {
    // Each pass handles whichever section comes first. A keyword that is missing gives npos, which
    // compares greater than any found position.
    const size_t chars = cmap.find("beginbfchar", pos);
    const size_t ranges = cmap.find("beginbfrange", pos);
    if (chars == std::string_view::npos && ranges == std::string_view::npos) {
      break;
    }
    const bool is_range = ranges < chars;
    // Skips the keyword itself: 12 characters for "beginbfrange" and 11 for "beginbfchar".
    const size_t start = is_range ? ranges + 12 : chars + 11;
    const size_t end = cmap.find(is_range ? "endbfrange" : "endbfchar", start);
    if (end == std::string_view::npos) return false;
    size_t p = start;
    while (p < end) {
      const auto src = NextHex(cmap, p, end);
      if (!src) break;
      *code_digits = static_cast<int>(src->size());
      if (!is_range) {
        const auto dst = NextHex(cmap, p, end);
        if (!dst) return false;
        (*map)[HexValue(*src)] = Utf16Hex(*dst);
        any = true;
        continue;
      }
      const auto last = NextHex(cmap, p, end);
      if (!last) return false;
      const unsigned lo = HexValue(*src), hi = HexValue(*last);
      // An inverted range, or one wider than 65536 codes, rejects the whole map, which bounds the
      // entries a single range can add.
      if (hi < lo || hi - lo > 0xFFFF) return false;
      // Either <dst> counting up, or an array of one <dst> per code.
      const size_t bracket = cmap.find('[', p);
      const size_t next_hex = cmap.find('<', p);
      if (bracket != std::string_view::npos && bracket < next_hex) {
        p = bracket + 1;
        const size_t close = cmap.find(']', p);
        if (close == std::string_view::npos || close > end) return false;
        for (unsigned code = lo; code <= hi; ++code) {
          const auto dst = NextHex(cmap, p, close);
          if (!dst) return false;
          (*map)[code] = Utf16Hex(*dst);
        }
        p = close + 1;
      } else {
        const auto dst = NextHex(cmap, p, end);
        if (!dst) return false;
        const std::u32string first = Utf16Hex(*dst);
        for (unsigned code = lo; code <= hi; ++code) {
          (*map)[code] = Advance(first, code - lo);
        }
      }
      any = true;
    }
    // The next search starts at this section's end keyword.
    pos = end;
  }
  // False also when no entry was found at all, so FixFontMaps leaves that stream alone.
  return any;
}

std::string WriteCMap(const CodeMap& map, int code_digits) {
  std::ostringstream out;
  out << "/CIDInit /ProcSet findresource begin\n"
         "12 dict begin\n"
         "begincmap\n"
         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 "
         ">> def\n"
         "/CMapName /Adobe-Identity-UCS def\n"
         "/CMapType 2 def\n"
         "1 begincodespacerange\n<"
      << HexOf(0, code_digits) << "> <" << std::string(code_digits, 'F')
      << ">\nendcodespacerange\n";
  // A block holds at most 100 entries.
  auto it = map.begin();
  while (it != map.end()) {
    std::vector<CodeMap::const_iterator> block;
    // The map is ordered, so codes are written in ascending order. For example, 250 entries come
    // out as blocks of 100, 100 and 50, and every range is written out as single bfchar entries.
    for (; it != map.end() && block.size() < 100; ++it) block.push_back(it);
    out << block.size() << " beginbfchar\n";
    for (const auto& e : block) {
      out << '<' << HexOf(e->first, code_digits) << "> <"
          << Utf16HexOf(e->second) << ">\n";
    }
    out << "endbfchar\n";
  }
  out << "endcmap\n"
         "CMapName currentdict /CMap defineresource pop\n"
         "end\n"
         "end\n";
  return out.str();
}

// --- choosing the right character ------------------------------------------

QString Folded(QString name) {
  // Spaces are stripped and case folded, so "IPA Mincho" and "ipamincho" compare equal.
  name.remove(' ');
  return name.toLower();
}

// The compatibility ideographs and radicals drawn with the same glyph as a
// unified ideograph (⼟ U+2F1F for 土): their compatibility form.
std::optional<char32_t> UnifiedForm(char32_t c) {
  // Only the CJK radicals supplement, the Kangxi radicals and the compatibility ideographs block
  // are tried.
  const bool radical =
      (c >= 0x2E80 && c <= 0x2EFF) || (c >= 0x2F00 && c <= 0x2FDF);
  const bool compat = c >= 0xF900 && c <= 0xFAFF;
  if (!radical && !compat) return std::nullopt;
  const QList<uint> decomposed = QString::fromUcs4(&c, 1)
                                     .normalized(QString::NormalizationForm_KC)
                                     .toUcs4();
  // The character is kept unless NFKC turns it into exactly one other code point.
  if (decomposed.size() != 1 || decomposed[0] == c) return std::nullopt;
  return static_cast<char32_t>(decomposed[0]);
}

class GlyphNamer {
 public:
  explicit GlyphNamer(const DrawnText& drawn) : drawn_(drawn) {
    for (auto it = drawn.by_family.begin(); it != drawn.by_family.end(); ++it) {
      // all_ is the union of the characters drawn in any family.
      all_.unite(it.value());
    }
  }

  // Rewrites the code map of the font `base_font`; true when it changed.
  bool Fix(const std::string& base_font, CodeMap& map) {
    QString name = QString::fromStdString(base_font);
    if (name.startsWith('/')) name.remove(0, 1);
    // A subset tag "ABCDEF+" in front of the font name.
    if (name.size() > 7 && name[6] == '+') name.remove(0, 7);
    const QSet<char32_t>* family_set = nullptr;
    for (auto it = drawn_.by_family.begin(); it != drawn_.by_family.end();
         ++it) {
      // If several family names fold to the same name, the last one found wins.
      if (Folded(it.key()) == Folded(name)) family_set = &it.value();
    }
    QRawFont raw = QRawFont::fromFont(QFont(name));
    if (raw.isValid() && Folded(raw.familyName()) != Folded(name)) {
      raw = QRawFont();  // some other family stood in: glyphs not comparable
    }
    bool changed = false;
    for (auto& [code, text] : map) {
      // Entries that map to several code points, or to a character that was actually drawn, are
      // left as they are.
      if (text.size() != 1) continue;
      const char32_t u = text[0];
      if (all_.contains(u)) continue;
      std::optional<char32_t> better;
      if (raw.isValid()) {
        // Characters drawn in this font's own family are tried first, then those drawn in any
        // family. The compatibility form is used only when no glyph match is found.
        if (family_set) better = SameGlyph(raw, u, *family_set);
        if (!better) better = SameGlyph(raw, u, all_);
      }
      if (!better) better = UnifiedForm(u);
      if (better && *better != u) {
        text = std::u32string(1, *better);
        changed = true;
      }
    }
    return changed;
  }

 private:
  static quint32 GlyphOf(QRawFont& raw, char32_t c) {
    const QList<quint32> g =
        raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    // Anything other than exactly one glyph counts as glyph 0, which SameGlyph treats as no match.
    return g.size() == 1 ? g[0] : 0;
  }

  // The one drawn character that the font draws with u's glyph.
  static std::optional<char32_t> SameGlyph(QRawFont& raw, char32_t u,
                                           const QSet<char32_t>& drawn) {
    const quint32 glyph = GlyphOf(raw, u);
    if (glyph == 0) return std::nullopt;
    std::optional<char32_t> found;
    for (char32_t v : drawn) {
      if (GlyphOf(raw, v) != glyph) continue;
      // Two different drawn characters sharing the glyph leave the entry unchanged rather than
      // choosing one.
      if (found && *found != v) return std::nullopt;  // ambiguous: keep
      found = v;
    }
    return found;
  }

  const DrawnText& drawn_;
  QSet<char32_t> all_;
};

// Rewrites the ToUnicode maps of the fonts of `doc` in place.
void FixFontMaps(QPDF& doc, const DrawnText& drawn) {
  GlyphNamer namer(drawn);
  // Every object in the file is scanned, not only those reached from the pages.
  for (QPDFObjectHandle& object : doc.getAllObjects()) {
    if (!object.isDictionary()) continue;
    if (!object.getKey("/Type").isNameAndEquals("/Font")) continue;
    QPDFObjectHandle to_unicode = object.getKey("/ToUnicode");
    if (!to_unicode.isStream()) continue;
    QPDFObjectHandle base = object.getKey("/BaseFont");
    // A font with no name gets an empty base name; Fix then finds no family and no usable raw
    // font, so only UnifiedForm can change its entries.
    const std::string base_name = base.isName() ? base.getName() : "";
    // The generalized decode level removes the stream's filters, so the CMap is read as text.
    const std::shared_ptr<Buffer> data =
        to_unicode.getStreamData(qpdf_dl_generalized);
    const std::string cmap(reinterpret_cast<const char*>(data->getBuffer()),
                           data->getSize());
    CodeMap map;
    int digits = 4;
    // A map that fails to parse, or that Fix leaves unchanged, keeps its original stream
    // untouched.
    if (!ParseCMap(cmap, &map, &digits)) continue;
    if (!namer.Fix(base_name, map)) continue;
    // The new map is stored without filter or decode parameters; WriteFixed compresses it on
    // output.
    to_unicode.replaceStreamData(WriteCMap(map, digits),
                                 QPDFObjectHandle::newNull(),
                                 QPDFObjectHandle::newNull());
  }
}

// The writer's streams are compressed already: copied as they are, only
// the new maps get compressed.
void WriteFixed(QPDFWriter& writer) {
  writer.setCompressStreams(true);
  // With no decoding, streams already in the file pass through as stored, while setCompressStreams
  // covers the uncompressed new maps.
  writer.setDecodeLevel(qpdf_dl_none);
  writer.write();
}

}  // namespace

bool FixPdfFileToUnicode(const std::filesystem::path& in,
                         const std::filesystem::path& out,
                         const DrawnText& drawn, std::string* error) {
  try {
    QPDF doc;
    doc.setSuppressWarnings(true);
    // Warnings are suppressed, but a failure to read the input still throws and is caught below.
    doc.processFile(in.c_str());
    FixFontMaps(doc, drawn);
    QPDFWriter writer(doc, out.c_str());
    WriteFixed(writer);
    return true;
  } catch (const std::exception& e) {
    *error = std::string("text of the PDF left as written: ") + e.what();
    // `error` is written only on this path, so it must point at a string whenever a failure is
    // possible.
    return false;
  }
}

}  // namespace farn6
