// The delivery files parsed by libxml2 into a small tree of elements: no
// network, no external DTD, no entity substitution (the files come from
// anywhere). Shift_JIS is read as CP932, whose characters (① ～ ㎡) real
// files hold; element names stay UTF-8, texts become CP932.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_XML_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_XML_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace farn6 {

struct XmlElement {
  std::string name;  // UTF-8
  std::string text;  // CP932: the element's own text, blanks trimmed
  std::vector<std::pair<std::string, std::string>> attributes;  // UTF-8
  std::vector<XmlElement> children;

  // The first child named `child`; null when there is none.
  const XmlElement* Child(std::string_view child) const;
  // Its text; empty when there is none.
  const std::string& ChildText(std::string_view child) const;
  // Every child named `child`, in order.
  std::vector<const XmlElement*> Children(std::string_view child) const;
  // The attribute's value; empty when there is none.
  std::string Attribute(std::string_view attribute) const;
};

struct XmlParseResult {
  std::optional<XmlElement> root;
  std::string problem;  // UTF-8, libxml2's own words, when there is no root
};

// The encoding named by the XML declaration at the start of `bytes`, as
// written; empty when there is none.
std::string DeclaredEncoding(std::string_view bytes);

// True for the names files give Shift_JIS and its Windows form.
bool IsShiftJisName(std::string_view encoding);

// Parses a whole file's bytes.
XmlParseResult ParseDeliveryXml(std::string_view bytes);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_XML_H_
