// Reading back what a delivery writer wrote: the Shift_JIS bytes parsed
// (through our CP932 codec, as libxml2's own Shift_JIS lacks ① ～ ㎡) and
// the texts an XPath selects, and validation of a written file by xmllint.
#ifndef FARN6_TESTS_SUPPORT_XML_QUERY_H_
#define FARN6_TESTS_SUPPORT_XML_QUERY_H_

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "tests/support/test_support.h"

namespace farn6::testing {

class XmlQuery {
 public:
  explicit XmlQuery(const std::string& shift_jis) {
    std::string utf8 = Cp932ToUtf8(shift_jis);
    const size_t decl = utf8.find("Shift_JIS");
    if (decl != std::string::npos) utf8.replace(decl, 9, "UTF-8");
    doc_ = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr,
                         nullptr, XML_PARSE_NONET);
  }
  ~XmlQuery() { xmlFreeDoc(doc_); }
  XmlQuery(const XmlQuery&) = delete;
  XmlQuery& operator=(const XmlQuery&) = delete;

  bool ok() const { return doc_ != nullptr; }

  // The text of every node `xpath` (UTF-8) selects, in document order.
  std::vector<std::string> Texts(const std::string& xpath) const {
    std::vector<std::string> texts;
    if (!doc_) return texts;
    xmlXPathContextPtr context = xmlXPathNewContext(doc_);
    xmlXPathObjectPtr found = xmlXPathEvalExpression(
        reinterpret_cast<const xmlChar*>(xpath.c_str()), context);
    if (found && found->nodesetval) {
      for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
        xmlChar* text = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
        texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        xmlFree(text);
      }
    }
    xmlXPathFreeObject(found);
    xmlXPathFreeContext(context);
    return texts;
  }
  std::string Text(const std::string& xpath) const {
    const std::vector<std::string> texts = Texts(xpath);
    return texts.empty() ? "(none)" : texts.front();
  }
  size_t Count(const std::string& xpath) const { return Texts(xpath).size(); }

 private:
  xmlDocPtr doc_ = nullptr;
};

// xmllint's verdict on `file` against `dtd`: empty when valid, else its
// complaints.
inline std::string DtdComplaints(const std::filesystem::path& dtd,
                                 const std::filesystem::path& file) {
  const std::string out =
      ShellOutput("xmllint --noout --dtdvalid " + Quoted(dtd) + " " +
                  Quoted(file) + " 2>&1 && echo VALID");
  return out == "VALID\n" ? std::string() : out;
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SUPPORT_XML_QUERY_H_
