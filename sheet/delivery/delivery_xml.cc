/*
 * Reads the bytes of a delivery XML file into a tree of XmlElement. The encoding is detected
 * first, and Shift_JIS or undeclared non-UTF-8 bytes are converted to UTF-8 by the program's own
 * CP932 codec. libxml2 then parses the result with network access off and entity references left
 * unexpanded. Convert copies the libxml2 tree before it is freed, keeping names and attribute
 * values in UTF-8 but turning element text into CP932. The lookup members return the first child
 * or attribute of a name, or all children of a name.
 */
#include "sheet/delivery/delivery_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "common/text/ascii.h"
#include "common/text/cp932.h"

namespace farn6 {

namespace {

// Untrusted input: never the network, never an external DTD, and entity
// references stay references (their text is not read).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

// The declaration is at the very start; this much is searched.
constexpr size_t kDeclarationSpan = 256;

// A static empty string lets ChildText return a reference even when the child is absent.
const std::string kNoText;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Utf8Of(const xmlChar* text) {
  return text == nullptr ? std::string()
                         : std::string(reinterpret_cast<const char*>(text));
}

// Attribute values join only their text children. An element's text joins its direct text and
// CDATA children only, so text inside nested elements, or behind entity references, is not part of
// it.
void Convert(const xmlNode* node, XmlElement& element) {
  element.name = Utf8Of(node->name);
  for (const xmlAttr* attr = node->properties; attr != nullptr;
       attr = attr->next) {
    std::string value;
    for (const xmlNode* t = attr->children; t != nullptr; t = t->next)
      if (t->type == XML_TEXT_NODE) value += Utf8Of(t->content);
    element.attributes.emplace_back(Utf8Of(attr->name), std::move(value));
  }
  std::string text;
  for (const xmlNode* child = node->children; child != nullptr;
       child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      text += Utf8Of(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      element.children.emplace_back();
      Convert(child, element.children.back());
    }
  }
  const std::string_view trimmed = Trim(text);
  // Text that is blank throughout leaves element.text as it was.
  if (!trimmed.empty()) element.text = Utf8ToCp932(trimmed);
}

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct CtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// Whether `bytes` are UTF-8 throughout (no overlong or surrogate checks:
// this only tells UTF-8 from Shift_JIS).
bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The top bits of the lead byte give the sequence length. For example, 0xE3 >> 4 is 14, so 3
    // bytes. A byte that fits no pattern, such as a continuation byte in lead position, gives 0.
    const size_t len = c < 0x80         ? 1
                       : (c >> 5) == 6  ? 2
                       : (c >> 4) == 14 ? 3
                       : (c >> 3) == 30 ? 4
                                        : 0;
    // A sequence cut off by the end of the bytes, or one whose following bytes are not 10xxxxxx,
    // means the bytes are not UTF-8.
    if (len == 0 || i + len > bytes.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
        return false;
    i += len;
  }
  return true;
}

}  // namespace

// The pointer points into children and holds only while this element is not changed.
const XmlElement* XmlElement::Child(std::string_view child) const {
  for (const XmlElement& c : children)
    if (c.name == child) return &c;
  return nullptr;
}

const std::string& XmlElement::ChildText(std::string_view child) const {
  const XmlElement* c = Child(child);
  return c != nullptr ? c->text : kNoText;
}

std::vector<const XmlElement*> XmlElement::Children(
    std::string_view child) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& c : children)
    if (c.name == child) found.push_back(&c);
  return found;
}

std::string XmlElement::Attribute(std::string_view attribute) const {
  for (const auto& [name, value] : attributes)
    if (name == attribute) return value;
  return {};
}

std::string DeclaredEncoding(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, kDeclarationSpan);
  // Only a declaration at the very first byte counts; a BOM or leading blank makes the encoding
  // undeclared.
  if (head.rfind("<?xml", 0) != 0) return {};
  const size_t end = head.find("?>");
  // When "?>" is not within the span, end is npos and the whole span is searched.
  const std::string_view declaration = head.substr(0, end);
  const size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  // The 8 skips the word "encoding". For encoding = "cp932", blanks and '=' are skipped, the
  // double quote is found, and cp932 is returned.
  size_t pos = at + 8;
  while (pos < declaration.size() &&
         (IsBlank(declaration[pos]) || declaration[pos] == '='))
    ++pos;
  if (pos >= declaration.size()) return {};
  const char quote = declaration[pos];
  if (quote != '"' && quote != '\'') return {};
  const size_t close = declaration.find(quote, pos + 1);
  if (close == std::string_view::npos) return {};
  return std::string(declaration.substr(pos + 1, close - pos - 1));
}

bool IsShiftJisName(std::string_view encoding) {
  static constexpr std::string_view kNames[] = {
      "shift_jis",  "shift-jis",   "sjis",  "x-sjis",     "ms_kanji",
      "csshiftjis", "windows-31j", "cp932", "x-ms-cp932", "ms932"};
  // Lowercasing first makes the name match case-insensitive, so "Shift_JIS" matches "shift_jis".
  const std::string lower = AsciiLower(encoding);
  return std::find(std::begin(kNames), std::end(kNames), lower) !=
         std::end(kNames);
}

XmlParseResult ParseDeliveryXml(std::string_view bytes) {
  XmlParseResult result;
  // libxml2 takes the length as an int, so larger input cannot be passed to it.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    result.problem = "too large";
    return result;
  }
  // CP932 goes through our own codec: libxml2's Shift_JIS lacks the
  // Windows characters. What it hands on is then UTF-8.
  std::string converted;
  const char* encoding = nullptr;
  // Files that declare nothing and are not UTF-8 are Shift_JIS in practice.
  const std::string declared = DeclaredEncoding(bytes);
  // A leading 0xFF or 0xFE byte marks UTF-16, which would fail the UTF-8 test and be wrongly
  // converted.
  const bool utf16 =
      bytes.size() >= 2 && (bytes[0] == '\xFF' || bytes[0] == '\xFE');
  if (IsShiftJisName(declared) ||
      (declared.empty() && !utf16 && !IsUtf8(bytes))) {
    converted = Cp932ToUtf8(bytes);
    bytes = converted;
    // Naming UTF-8 overrides the file's own Shift_JIS declaration, so libxml2 does not decode the
    // converted bytes a second time.
    encoding = "UTF-8";
  }
  // The context is created separately so that its last error can still be read after a failed
  // parse.
  std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) {
    result.problem = "out of memory";
    return result;
  }
  std::unique_ptr<xmlDoc, DocFree> doc(xmlCtxtReadMemory(
      ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr,
      encoding, kParseOptions));
  const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  // A failed parse and a document without a root element both end here.
  if (root == nullptr) {
    const xmlError* error = xmlCtxtGetLastError(ctxt.get());
    std::string message =
        error != nullptr && error->message != nullptr ? error->message : "";
    result.problem = std::string(Trim(message));
    if (error != nullptr && error->line > 0)
      result.problem += " (line " + std::to_string(error->line) + ")";
    // When libxml2 gives no message, the problem text is still not empty.
    if (result.problem.empty()) result.problem = "no root element";
    return result;
  }
  result.root.emplace();
  // The copy is taken while doc is alive; doc is freed when this function returns.
  Convert(root, *result.root);
  return result;
}

}  // namespace farn6
