// Combo definitions read with libxml2: no network, no document type, no
// entity loading; rows and nested group objects become items.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "morvane/io/combo_item.h"

namespace morvane {
namespace {

constexpr std::size_t kMaxDefinitionBytes = 8 * 1024 * 1024;

struct DocumentFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ParserFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

bool named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

std::string content(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// A row property; the NAICS headings carry the attribute name " Text".
bool isRow(const xmlNode* node) {
  if (!named(node, "Property")) return false;
  const std::string name = attribute(node, "name");
  const std::size_t first = name.find_first_not_of(' ');
  return first != std::string::npos && name.substr(first, name.find_last_not_of(' ') - first + 1) == "Text";
}

// The rows and groups under `parent`; a group's first row is its heading.
std::vector<ComboItem> entriesOf(const xmlNode* parent, bool firstRowIsHeading, ComboItem* group) {
  std::vector<ComboItem> entries;
  bool headingTaken = !firstRowIsHeading;
  for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
    if (isRow(child)) {
      ComboItem row = comboItemFromRow(content(child));
      if (!headingTaken) {
        headingTaken = true;
        group->values = std::move(row.values);
        group->code = std::move(row.code);
        group->abbreviation = std::move(row.abbreviation);
        group->text = std::move(row.text);
        continue;
      }
      entries.push_back(std::move(row));
    } else if (named(child, "Object")) {
      ComboItem nested;
      nested.group = true;
      nested.childeren = entriesOf(child, true, &nested);
      entries.push_back(std::move(nested));
    }
  }
  return entries;
}

}  // namespace

ComboDefinition readComboDefinition(std::string_view xml) {
  if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  if (xml.size() > kMaxDefinitionBytes) return {{}, "the combo definition is too large"};

  std::unique_ptr<xmlParserCtxt, ParserFree> parser(xmlNewParserCtxt());
  if (!parser) return {{}, "out of memory"};
  // No network, no DTD loading or attribute defaults, no entity substitution;
  // errors are reported through the context, not printed.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  std::unique_ptr<xmlDoc, DocumentFree> doc(
      xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), "combo.xml", "UTF-8", options));
  if (!doc || !parser->wellFormed) {
    std::string reason = "the combo definition is not well-formed XML";
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    if (error != nullptr && error->message != nullptr) {
      reason += ": " + std::string(error->message);
      while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    }
    return {{}, reason};
  }
  if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
    return {{}, "a combo definition may not declare a document type"};
  }
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (root == nullptr || !named(root, "Object")) return {{}, "a combo definition is an Object element"};
  return {entriesOf(root, false, nullptr), {}};
}

}  // namespace morvane
