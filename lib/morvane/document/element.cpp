// Element: the facts the engine derives from the values a constructor received.
#include "morvane/document/element.h"

#include <algorithm>
#include <cassert>

namespace morvane {
namespace {

// Kind of a field with a formatter: amounts, texts, or kept as stored.
ValueKind fieldValueKind(const Formatter* formatter) {
  if (formatter == nullptr) return ValueKind::Any;
  if (holdsAmount(formatter->kind)) return ValueKind::Amount;
  if (holdsText(formatter->kind)) return ValueKind::Text;
  return ValueKind::Any;
}

struct Facts {
  ElementKind kind;
  ValueKind valueKind;
  std::string name;
};

Facts factsOf(const ElementArgs& args) {
  struct Visitor {
    Facts operator()(const UserEntryFieldArgs& a) const {
      return {ElementKind::UserEntryField, fieldValueKind(a.TaxFormat), a.Name};
    }
    Facts operator()(const NullArgs& a) const {
      return {ElementKind::HiddenField, fieldValueKind(a.TaxFormat), a.Name};
    }
    Facts operator()(const PageFunctionArgs& a) const {
      return {ElementKind::PageFunction, ValueKind::Any, a.Name};
    }
    Facts operator()(const LabelArgs& a) const { return {ElementKind::Label, ValueKind::None, a.Name}; }
    Facts operator()(const ScriptLabelArgs& a) const {
      return {ElementKind::ScriptLabel, ValueKind::Any, a.Name};
    }
    Facts operator()(const CheckBoxArgs& a) const {
      return {ElementKind::CheckBox, ValueKind::Flag, a.Name};
    }
    Facts operator()(const RadioButtonArgs& a) const {
      return {ElementKind::RadioButton, ValueKind::Flag, a.Name};
    }
    Facts operator()(const ComboboxArgs& a) const {
      return {ElementKind::Combobox, ValueKind::Text, a.Name};
    }
    Facts operator()(const LineArgs&) const { return {ElementKind::Line, ValueKind::None, {}}; }
    Facts operator()(const RectangleArgs&) const { return {ElementKind::FramedBox, ValueKind::None, {}}; }
    Facts operator()(const FilledRectangleArgs&) const {
      return {ElementKind::FilledBox, ValueKind::None, {}};
    }
    Facts operator()(const ImageArgs&) const { return {ElementKind::Image, ValueKind::None, {}}; }
    Facts operator()(const Pdf417Args& a) const { return {ElementKind::Pdf417, ValueKind::Text, a.Name}; }
    Facts operator()(const DoNotPrintLineArgs&) const {
      // The line has no name of its own: its page names it from its script.
      return {ElementKind::DoNotPrintLine, ValueKind::Flag, {}};
    }
  };
  return std::visit(Visitor{}, args);
}

const Selector kNoScript{};

// A page id or field name: letters, digits and underscores, at least one.
bool isPlainName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::string nameFromSelector(std::string_view pageId, std::string_view selector) {
  constexpr std::string_view kSuffix = "_Script:";
  std::string_view name = selector;
  if (name.size() > pageId.size() && name.substr(0, pageId.size()) == pageId &&
      name[pageId.size()] == '_') {
    name.remove_prefix(pageId.size() + 1);
  }
  if (name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix) {
    name.remove_suffix(kSuffix.size());
  }
  return std::string(name);
}

std::optional<FieldPath> splitFieldPath(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const FieldPath path{text.substr(0, dot), text.substr(dot + 1)};
  if (!isPlainName(path.page) || !isPlainName(path.field)) return std::nullopt;
  return path;
}

Element::Element(ElementArgs args, int index) : args_(std::move(args)), index_(index) {
  Facts facts = factsOf(args_);
  kind_ = facts.kind;
  valueKind_ = facts.valueKind;
  name_ = std::move(facts.name);
  scriptFn_ = script().fn;
}

void Element::nameFromScript(std::string_view pageId) {
  assert(kind_ == ElementKind::DoNotPrintLine && "only a do-not-print line is named by its script");
  name_ = nameFromSelector(pageId, script().name);
}

const Selector& Element::script() const {
  return std::visit(
      [](const auto& a) -> const Selector& {
        if constexpr (requires { a.ScriptSel; }) {
          return a.ScriptSel;
        } else if constexpr (requires { a.Script; }) {
          return a.Script;
        } else {
          return kNoScript;
        }
      },
      args_);
}

bool Element::isDataEntry() const {
  return std::visit(
      [this](const auto& a) -> bool {
        using A = std::decay_t<decltype(a)>;
        if constexpr (requires { a.DataEntry; }) return a.DataEntry;
        // A combo box carries no entry flag: without a script the user chooses its item.
        else if constexpr (std::is_same_v<A, ComboboxArgs>) return !hasScript();
        else return false;
      },
      args_);
}

bool Element::isCalculated() const {
  return std::visit(
      [this](const auto& a) -> bool {
        if constexpr (requires { a.IsCalculated; }) return a.IsCalculated;
        else return hasScript();
      },
      args_);
}

bool Element::isLegitimate() const {
  return std::visit(
      [](const auto& a) -> bool {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, NullArgs>) return a.Legtimate.value_or(false);
        else if constexpr (requires { a.Legtimate; }) return a.Legtimate;
        else return false;
      },
      args_);
}

const Formatter* Element::formatter() const {
  return std::visit(
      [](const auto& a) -> const Formatter* {
        if constexpr (requires { a.TaxFormat; }) return a.TaxFormat;
        else return nullptr;
      },
      args_);
}

std::string_view Element::jumpTargets() const {
  return std::visit(
      [](const auto& a) -> std::string_view {
        if constexpr (requires { a.JumpPageName; }) {
          return a.JumpPageName ? std::string_view(*a.JumpPageName) : std::string_view();
        } else {
          return {};
        }
      },
      args_);
}

std::string_view Element::copySource() const {
  return std::visit(
      [](const auto& a) -> std::string_view {
        if constexpr (requires { a.CopyOf; }) {
          return a.CopyOf ? std::string_view(*a.CopyOf) : std::string_view();
        } else {
          return {};
        }
      },
      args_);
}

const TableCell* Element::tableCell() const {
  return std::visit(
      [](const auto& a) -> const TableCell* {
        if constexpr (requires { a.cell; }) return a.cell ? &*a.cell : nullptr;
        else return nullptr;
      },
      args_);
}

const RefSum* Element::refSum() const {
  const auto* field = argsAs<UserEntryFieldArgs>();
  return field && field->ref ? &*field->ref : nullptr;
}

}  // namespace morvane
