// Making a page's diagnostics list from its literal rows.
#include "diagnostics/diagnostic_rows.h"

#include <optional>
#include <string>

#include "morvane/script/genhelper.h"

namespace sabrenix {
namespace {

std::optional<std::string> optionalText(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

morvane::DiagnosticList diagnosticList(std::string_view form, std::string_view page,
                                       std::span<const DiagnosticRow> rows) {
  using morvane::GenHelper;
  morvane::DiagnosticList list;
  list.reserve(rows.size());
  for (const DiagnosticRow& row : rows) {
    morvane::Selector condition;
    if (row.condition != nullptr) condition = {std::string(row.id) + "_Script:", row.condition};
    const std::string_view ownForm = row.otherForm.empty() ? form : row.otherForm;
    const std::string_view ownPage = row.otherPage.empty() ? page : row.otherPage;
    auto info = GenHelper::initDiagnosticInfo(row.id, ownForm, ownPage, row.category, row.severity,
                                              optionalText(row.title), optionalText(row.text),
                                              optionalText(row.frTitle), optionalText(row.frText),
                                              std::move(condition));
    info->targets.push_back(GenHelper::initTargetInfo(row.targetPage, row.targetElement, optionalText(row.action),
                                                      optionalText(row.frAction)));
    if (!row.secondTargetPage.empty()) {
      info->targets.push_back(GenHelper::initTargetInfo(row.secondTargetPage, row.secondTargetElement,
                                                        optionalText(row.secondAction),
                                                        optionalText(row.secondFrAction)));
    }
    list.push_back(std::move(info));
  }
  return list;
}

}  // namespace sabrenix
