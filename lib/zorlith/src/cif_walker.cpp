// The CIF walk: pre-order over the description; a group or element whose
// PreScript answers no (false, 0 or a blank text) is left out with all below
// it; a group with a PostScript is written once per copy while it answers
// yes, with the current multiple set to that copy.
#include "zorlith/cif_walker.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "morvane/script/context.h"
#include "zorlith/cif_format.h"

namespace zorlith {
namespace {

using morvane::Value;

bool textIsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A PreScript or PostScript answer: a flag as it is, an amount when not 0, a
// text when not blank; no answer leaves the node out.
bool answersYes(const Value& value) {
  if (value.holdsBool()) return value.asBool();
  if (const std::string* text = value.heldText()) return !textIsBlank(*text);
  if (value.holdsDecimal()) return !value.asDecimal().isZero();
  return false;
}

int declaredLength(std::string_view text) {
  int length = 0;
  std::from_chars(text.data(), text.data() + text.size(), length);
  return length;
}

class Walker {
 public:
  Walker(const morvane::ClassEntry& mappingClass, morvane::ReturnServices& services)
      : class_(mappingClass), services_(services) {}

  CifWalk run(const MappingGroup& root) {
    for (const MappingGroup::Child& child : root.children()) {
      if (const auto* group = std::get_if<std::unique_ptr<MappingGroup>>(&child)) {
        walkGroup(**group, (*group)->name(), 0);
      }
    }
    return std::move(out_);
  }

 private:
  // Runs the script a property names; nullopt when the node declares none,
  // a blank value marked unresolved when the class lacks it.
  struct Answer {
    bool declared = false;
    bool resolved = false;
    Value value;
  };
  template <class Node>
  Answer answer(const Node& node, std::string_view key, int multiple) {
    const std::string_view selector = node.property(key);
    if (selector.empty()) return {};
    const morvane::ScriptFn fn = class_.script(selector);
    if (fn == nullptr) {
      noteUnresolved(selector);
      return {true, false, {}};
    }
    morvane::ExecutionContext ctx = morvane::runScript(services_, {.copy = multiple}, fn);
    return {true, true, ctx.result()};
  }

  void noteUnresolved(std::string_view selector) {
    auto& list = out_.unresolvedScripts;
    if (std::find(list.begin(), list.end(), selector) == list.end()) list.emplace_back(selector);
  }

  // False when the node's PreScript leaves it out (or cannot be run).
  template <class Node>
  bool included(const Node& node, int multiple) {
    const Answer pre = answer(node, "PreScript", multiple);
    return !pre.declared || (pre.resolved && answersYes(pre.value));
  }

  void walkGroup(const MappingGroup& group, const std::string& path, int multiple) {
    if (!group.has("PostScript")) {
      if (included(group, multiple)) walkChildren(group, path, multiple);
      return;
    }
    for (int copy = 0;; ++copy) {
      if (copy == kMaxCopies) {
        out_.problems.push_back({form_, "", path, "repeats beyond " + std::to_string(kMaxCopies) + " copies"});
        return;
      }
      const Answer more = answer(group, "PostScript", copy);
      if (!more.resolved || !answersYes(more.value)) return;
      if (included(group, copy)) walkChildren(group, path, copy);
    }
  }

  void walkChildren(const MappingGroup& group, const std::string& path, int multiple) {
    for (const MappingGroup::Child& child : group.children()) {
      if (const auto* inner = std::get_if<std::unique_ptr<MappingGroup>>(&child)) {
        walkGroup(**inner, path + "_" + (*inner)->name(), multiple);
      } else {
        const MappingElement& element = std::get<MappingElement>(child);
        writeElement(element, path + "_" + element.name, multiple);
      }
    }
  }

  void writeElement(const MappingElement& element, const std::string& path, int multiple) {
    if (!included(element, multiple)) return;
    std::string line(element.property("LineNumber"));
    if (element.has("LineNumberScript")) {
      const Answer number = answer(element, "LineNumberScript", multiple);
      if (!number.resolved) return;
      line = number.value.asText();
    }
    if (textIsBlank(line)) return;  // nothing to file it under

    const bool formSegment = element.property("SegmentType") == "FormSegment";
    if (formSegment) {
      form_ = line;
      sequences_.clear();
    }
    FormattedValue formatted;
    if (element.has("TypeDef")) {
      const Answer date = answer(element, "DateScript", multiple);
      const Answer time = answer(element, "TimeScript", multiple);
      if (!date.resolved || !time.resolved) return;
      formatted = formatDateTime(date.value, time.value.asText());
    } else {
      Value value;
      if (element.has("LiteralValue")) {
        value = Value(element.property("LiteralValue"));
      } else if (element.has("ProcessScript")) {
        const Answer process = answer(element, "ProcessScript", multiple);
        if (!process.resolved) return;
        value = process.value;
      } else if (formSegment) {
        value = Value("1");  // a form segment without a script marks the form present
      } else {
        return;
      }
      formatted = formatValue(value, {.lineType = element.property("LineType"),
                                      .length = declaredLength(element.property("Length")),
                                      .allowNegatives = element.property("AllowNegatives") == "True"});
    }
    if (!formatted.problem.empty()) {
      out_.problems.push_back({form_, line, path, formatted.problem});
      return;
    }
    const bool numbered = element.property("Sequenced") == "True" || element.property("LineType") == "GIFINotes";
    for (std::string& text : formatted.texts) {
      const int sequence = numbered ? ++sequences_[line] : 0;
      out_.records.push_back({form_, line, sequence, std::move(text)});
    }
  }

  const morvane::ClassEntry& class_;
  morvane::ReturnServices& services_;
  CifWalk out_;
  std::string form_;
  std::map<std::string, int, std::less<>> sequences_;  // per line, within the current form
};

}  // namespace

CifWalk walkCif(const MappingGroup& root, const morvane::ClassEntry& mappingClass, morvane::ReturnServices& services) {
  return Walker(mappingClass, services).run(root);
}

}  // namespace zorlith
