// A small return around T2 page 1: the library's classes, test-only
// stand-ins of the pages it reads (the identification form among them, each
// a page of keyed-in fields), and a catalogue of the pages it adds.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "sabrenix.h"
#include "stand_in_pages.h"
#include "test_return.h"

namespace sabrenix::testing {

using morvane::Decimal;
using morvane::Document;
using morvane::Page;
using morvane::Value;

using StandInPage = morvane::testing::StandInPage<64>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  // The identification form, standing in for its real class while it is
  // written elsewhere: only the fields T2 page 1 reads, all keyed in.
  { "ID", {
      "ControlChange", "DateChanged", "IDLine011", "IDLine012", "IDLine015", "IDLine016", "IDLine017",
      "IDLine018", "Mail1", "Mail2", "Line023", "Mail3", "Mail4", "MailCountry", "Line028", "Books1",
      "Books1a", "Line035", "Line036", "BookCountry", "BookCode", "ID_HeadofficeYes", "ID_Preparer_Yes",
      "RCountry", "CorpOther", "L079", "exchangeRate", "Line070", "Line071", "Line072", "Line066",
      "FinalYear", "ControlChanged", "Exempt1491e", "Exempt1491j", "Exempt149Other", "Line82",
      "Nonresident", "Line020", "AddressChanged", "T2_1_21", "Line030", "IncorporationDate",
      "IncorporationDate71", "typeCheckYes", "CCPC", "Canadian", "T2_1_9", "T2_1_11", "T2_1_17", "Line067",
      "T2_1_19", "T2_1_23", "T2_1_26", "T2_1_33", "T2_1_37", "FinalReturn", "T2_1_41", "T2_1_39", "T2_1_55",
      "T2_1_56", "T2_1_58", "T2_1_53", "T2_1_57" } },
  { "S5",                 { "S5Line013" } },
  { "S8_0",               { "S8Line120Tot" } },
  { "AssociateWorkchart", { "Associate_S8TotPer" } },
  { "EPOP_1",             { "EPOP_S8TotPer" } },
  { "S23",                { "S23Report" } },
  { "S511",               { "S511Line400T", "S511Line400Z", "S511Line500T", "S511Line500Z" } },
  { "S101S",              { "S101L2599", "Include101S" } },
  { "T2_6_2",             { "RDTOHLineJJ" } },
  { "S3B",                { "S3B_124", "S3ColumnD" } },
  { "T2_8",               { "Line710" } },
  { "S53",                { "IncludeS53" } },
  { "S54",                { "IncludeS54" } },
  { "S91",                { "IncludeS91" } },
  { "S97",                { "S97_14" } },
  { "Diags",              { "Diags_3" } },
  { "Amendment",          { "Amend1" } },
};

// The forms T2 page 1 adds or takes out, as the catalogue names them.
inline constexpr const char* kIncludedForms[] = {
  "S91", "S97", "S24", "H1", "S524", "S427_After", "AuthPaperData", "RC59x", "RC59EfileInformation", "DoNotSubmit",
};
// clang-format on

/// The library's classes, the stand-ins and the catalogue; T2 page 1 and
/// the identification stand-in loaded, nothing keyed in.
struct T2Page1Return : morvane::testing::TestReturn {
  T2Page1Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const char* form : kIncludedForms) package.addForm(form, {form});
    calc.loadForm("ID");
    calc.loadForm("T2_1");
  }

  /// Loads a stand-in page as a form of its own.
  void load(std::string_view pageId) { calc.loadForm(pageId, {std::string(pageId)}); }

  void keyText(std::string_view pageId, std::string_view field, const char* text) {
    calc.setValue(pageId, field, 0, Value(text));
  }
  void keyFlag(std::string_view pageId, std::string_view field, bool flag) {
    calc.setValue(pageId, field, 0, Value(flag));
  }
  void keyAmount(std::string_view pageId, std::string_view field, const char* amount, int copy = 0) {
    calc.setValue(pageId, field, copy, Value(*Decimal::parse(amount)));
  }
  void system(std::string_view key, const char* text) { doc.setSystemValue(key, Value(text)); }
  void systemAmount(std::string_view key, const char* amount) {
    doc.setSystemValue(key, Value(*Decimal::parse(amount)));
  }

  bool flag(std::string_view field) const {
    const morvane::PageInstance* page = doc.findPage("T2_1");
    const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
    return cell != nullptr && cell->value.asBool();
  }
  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }

};

}  // namespace sabrenix::testing
