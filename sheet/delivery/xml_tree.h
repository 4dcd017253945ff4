// A delivery file built as a libxml2 tree and written as Shift_JIS bytes:
// libxml2 escapes the texts, our CP932 codec gives the bytes, so characters
// only CP932 has (① ～ ㎡) survive.
#ifndef FARN6_SHEET_DELIVERY_XML_TREE_H_
#define FARN6_SHEET_DELIVERY_XML_TREE_H_

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace farn6 {

class XmlTree {
 public:
  // <!DOCTYPE root SYSTEM "dtd_file"> and <root DTD_version="version">.
  XmlTree(const char* root, const char* dtd_file, const char* version);
  ~XmlTree();
  XmlTree(const XmlTree&) = delete;
  XmlTree& operator=(const XmlTree&) = delete;

  xmlNodePtr root() const { return root_; }

  // A child element holding other elements. `name` is UTF-8.
  static xmlNodePtr Add(xmlNodePtr parent, const char* name);
  // A child element holding `cp932`, trimmed of blanks at both ends; empty
  // text gives an empty element.
  static xmlNodePtr AddText(xmlNodePtr parent, const char* name,
                            std::string_view cp932);
  // The same, only when the text is not blank.
  static void AddIfAny(xmlNodePtr parent, const char* name,
                       std::string_view cp932);

  // Three children `d`, `m`, `s` with the degrees, minutes and seconds of
  // the sheet's coordinate `cp932` (written empty when it has none).
  static void AddDms(xmlNodePtr parent, std::string_view cp932, const char* d,
                     const char* m, const char* s);

  // The whole file: declaration, document type and elements, Shift_JIS.
  std::string ShiftJisBytes() const;

 private:
  xmlDocPtr doc_;
  xmlNodePtr root_;
};

// `text` without blanks (half- and full-width spaces) at either end.
std::string_view TrimBlanks(std::string_view cp932);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_XML_TREE_H_
