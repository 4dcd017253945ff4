#include "sheet/delivery/xml_tree.h"

#include <iconv.h>
#include <libxml/xmlsave.h>

#include <array>
#include <cstdio>
#include <mutex>

#include "common/text/cp932.h"
#include "sheet/delivery/heading_values.h"

namespace farn6 {

namespace {

const xmlChar* X(const char* utf8) {
  return reinterpret_cast<const xmlChar*>(utf8);
}

constexpr std::string_view kFullWidthSpace = "\x81\x40";
constexpr char kDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";

// XML 1.0 has no way to write most control characters, not even escaped:
// a cell that holds one gets a blank in its place.
std::string XmlSafeUtf8(std::string_view cp932) {
  std::string utf8 = Cp932ToUtf8(cp932);
  for (char& c : utf8) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  }
  return utf8;
}

// Which double-byte codes Shift_JIS proper (what a strict reader such as
// xmllint decodes) has: CP932 adds NEC and IBM rows (① ㎡ …) to it.
bool InShiftJis(unsigned char lead, unsigned char trail) {
  static std::array<bool, 0x10000> known{};
  static std::once_flag filled;
  std::call_once(filled, [] {
    iconv_t cd = iconv_open("UTF-8", "SHIFT_JIS");
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (int l = 0x81; l <= 0xFC; ++l) {
      for (int t = 0x40; t <= 0xFC; ++t) {
        char in[2] = {static_cast<char>(l), static_cast<char>(t)};
        char out[8];
        char* in_p = in;
        char* out_p = out;
        size_t in_left = 2, out_left = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        known[l << 8 | t] = iconv(cd, &in_p, &in_left, &out_p, &out_left) !=
                            static_cast<size_t>(-1);
      }
    }
    iconv_close(cd);
  });
  return known[lead << 8 | trail];
}

// The code point of the one character `utf8` holds.
unsigned CodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(utf8[0]);
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  unsigned code = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra && i < static_cast<int>(utf8.size()); ++i)
    code = code << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return code;
}

// CP932 text with every character Shift_JIS lacks written as a character
// reference, so the file is Shift_JIS as declared and still holds ①.
std::string ShiftJisWithReferences(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size());
  for (size_t i = 0; i < cp932.size();) {
    const size_t n = Cp932CharLength(cp932, i);
    const std::string_view ch = cp932.substr(i, n);
    i += n;
    if (n != 2 || InShiftJis(static_cast<unsigned char>(ch[0]),
                             static_cast<unsigned char>(ch[1]))) {
      out.append(ch);
      continue;
    }
    char ref[16];
    std::snprintf(ref, sizeof ref, "&#x%X;", CodePoint(Cp932ToUtf8(ch)));
    out += ref;
  }
  return out;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  for (;;) {
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
    } else if (text.substr(0, 2) == kFullWidthSpace) {
      text.remove_prefix(2);
    } else {
      break;
    }
  }
  for (;;) {
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
      text.remove_suffix(1);
      // A trail byte of 0x40 is "@", never a space: only a whole full-width
      // space at a character boundary counts.
    } else if (text.size() >= 2 &&
               text.substr(text.size() - 2) == kFullWidthSpace && [&] {
                 size_t pos = 0;
                 while (pos < text.size() - 2)
                   pos += Cp932CharLength(text, pos);
                 return pos == text.size() - 2;
               }()) {
      text.remove_suffix(2);
    } else {
      break;
    }
  }
  return text;
}

XmlTree::XmlTree(const char* root, const char* dtd_file, const char* version)
    : doc_(xmlNewDoc(X("1.0"))) {
  root_ = xmlNewDocNode(doc_, nullptr, X(root), nullptr);
  xmlDocSetRootElement(doc_, root_);
  xmlCreateIntSubset(doc_, X(root), nullptr, X(dtd_file));
  xmlNewProp(root_, X("DTD_version"), X(version));
}

XmlTree::~XmlTree() { xmlFreeDoc(doc_); }

xmlNodePtr XmlTree::Add(xmlNodePtr parent, const char* name) {
  return xmlNewChild(parent, nullptr, X(name), nullptr);
}

xmlNodePtr XmlTree::AddText(xmlNodePtr parent, const char* name,
                            std::string_view cp932) {
  const std::string utf8 = XmlSafeUtf8(TrimBlanks(cp932));
  // xmlNewTextChild escapes & < > in the text.
  return xmlNewTextChild(parent, nullptr, X(name),
                         utf8.empty() ? nullptr : X(utf8.c_str()));
}

void XmlTree::AddIfAny(xmlNodePtr parent, const char* name,
                       std::string_view cp932) {
  if (!TrimBlanks(cp932).empty()) AddText(parent, name, cp932);
}

void XmlTree::AddDms(xmlNodePtr parent, std::string_view cp932, const char* d,
                     const char* m, const char* s) {
  const std::optional<Dms> dms = ParseDms(cp932);
  AddText(parent, d, dms ? dms->degrees : "");
  AddText(parent, m, dms ? dms->minutes : "");
  AddText(parent, s, dms ? dms->seconds : "");
}

std::string XmlTree::ShiftJisBytes() const {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr save =
      xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_FORMAT | XML_SAVE_NO_DECL);
  xmlSaveDoc(save, doc_);
  xmlSaveClose(save);
  const std::string utf8(
      reinterpret_cast<const char*>(xmlBufferContent(buffer)),
      static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  return kDeclaration + ShiftJisWithReferences(Utf8ToCp932(utf8));
}

}  // namespace farn6
