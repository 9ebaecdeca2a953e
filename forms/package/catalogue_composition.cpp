// Composition of the 15 catalogues: the federal forms every catalogue holds,
// the federal forms "Non-Resident" lacks, S63, each jurisdiction's own forms,
// and the few forms and flags in which one catalogue differs.
#include "catalogue_composition.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "catalogue_forms.h"
#include "catalogue_rows.h"
#include "morvane/script/genhelper.h"

namespace forms::package {
namespace {

enum class ProvincialForms { None, Own, Every };

struct Composition {
  std::string_view jurisdiction;
  bool holdsFormsOutsideNonResident;
  bool holdsS63;
  ProvincialForms provincialForms;
};

// The jurisdiction names, in the order a name is tested, and what each
// catalogue holds beside the federal forms that every catalogue holds.
// clang-format off
const Composition kCompositions[] = {
    // jurisdiction name           federal forms    S63     provincial forms
    //                             "Non-Resident"
    //                             lacks
    {"Alberta",                    true,            true,   ProvincialForms::Own},
    {"British Columbia",           true,            false,  ProvincialForms::Own},
    {"Manitoba",                   true,            true,   ProvincialForms::Own},
    {"New Brunswick",              true,            true,   ProvincialForms::Own},
    {"Newfoundland and Labrador",  true,            true,   ProvincialForms::Own},
    {"Northwest Territories",      true,            false,  ProvincialForms::Own},
    {"Nova Scotia",                true,            true,   ProvincialForms::Own},
    {"Nunavut",                    true,            false,  ProvincialForms::Own},
    {"Ontario",                    true,            true,   ProvincialForms::Own},
    {"Prince Edward Island",       true,            true,   ProvincialForms::Own},
    {"Quebec",                     true,            false,  ProvincialForms::Own},
    {"Saskatchewan",               true,            true,   ProvincialForms::Own},
    {"Yukon",                      true,            false,  ProvincialForms::Own},
    {"Non-Resident",               false,           false,  ProvincialForms::None},
    {"Multiple Jurisdiction",      true,            true,   ProvincialForms::Every},
};
// clang-format on

// The federal forms that every catalogue but "Non-Resident" holds.
const std::string_view kFormsOutsideNonResident[] = {
    "S11", "S18", "S25", "S27", "S27A", "S28", "S53", "S54",
    "S54_3", "S54_4", "S55", "T1044", "T106", "T1135", "T2002",
};

// The federal form that only the catalogues marked for it hold.
constexpr std::string_view kS63 = "S63";

struct ProvincialSet {
  std::string_view jurisdiction;
  Entries (*forms)();
};

// The forms of each jurisdiction ("Quebec" has none of its own).
// clang-format off
const ProvincialSet kProvincialSets[] = {
    {"Alberta",                   &albertaForms},
    {"British Columbia",          &britishColumbiaForms},
    {"Manitoba",                  &manitobaForms},
    {"New Brunswick",             &newBrunswickForms},
    {"Newfoundland and Labrador", &newfoundlandAndLabradorForms},
    {"Northwest Territories",     &northwestTerritoriesForms},
    {"Nova Scotia",               &novaScotiaForms},
    {"Nunavut",                   &nunavutForms},
    {"Ontario",                   &ontarioForms},
    {"Prince Edward Island",      &princeEdwardIslandForms},
    {"Saskatchewan",              &saskatchewanForms},
    {"Yukon",                     &yukonForms},
};
// clang-format on

Entries (*const kFederalTables[])() = {
    &federalReturnForms, &federalWorksheets, &federalMiscellaneousForms, &federalFormsWithoutCategory, &professionalForms,
};

struct MembershipChange {
  std::string_view jurisdiction;
  std::string_view formId;
  bool holds;
};

// Forms a catalogue holds although their set is not its own, or leaves out
// although it holds their set.
// clang-format off
const MembershipChange kMembershipChanges[] = {
    // jurisdiction name       form id           holds
    {"Non-Resident",          "S524",           true},
    {"Multiple Jurisdiction", "AlbertaConsent", false},
    {"Multiple Jurisdiction", "RC59",           false},
    {"Multiple Jurisdiction", "S403",           false},
};
// clang-format on

struct FlagChange {
  std::string_view jurisdiction;
  std::string_view formId;
  std::string_view flags;
};

// Entries a catalogue holds with other flags than their own tables give: the
// EDI control page is not required of a non-resident return, and of the
// provincial forms a return of several jurisdictions requires only H1.
// clang-format off
const FlagChange kFlagChanges[] = {
    // jurisdiction name       form id       flags
    {"Non-Resident",          "E2_1",       "-F--"},
    {"Multiple Jurisdiction", "AT100",      "---V"},
    {"Multiple Jurisdiction", "AT112_1",    "---V"},
    {"Multiple Jurisdiction", "AT1_1",      "---V"},
    {"Multiple Jurisdiction", "AT1_D",      "----"},
    {"Multiple Jurisdiction", "AT1_EDI",    "---V"},
    {"Multiple Jurisdiction", "AT2",        "---V"},
    {"Multiple Jurisdiction", "AT2_2",      "M--V"},
    {"Multiple Jurisdiction", "AT_RSI",     "M--V"},
    {"Multiple Jurisdiction", "S307_After", "---V"},
    {"Multiple Jurisdiction", "S322",       "---V"},
    {"Multiple Jurisdiction", "S346",       "---V"},
    {"Multiple Jurisdiction", "S366",       "---V"},
    {"Multiple Jurisdiction", "S383",       "---V"},
    {"Multiple Jurisdiction", "S411",       "---V"},
    {"Multiple Jurisdiction", "S427_After", "---V"},
    {"Multiple Jurisdiction", "S443",       "---V"},
    {"Multiple Jurisdiction", "S461",       "---V"},
    {"Multiple Jurisdiction", "S481",       "---V"},
};
// clang-format on

const Composition* compositionOf(std::string_view jurisdiction) {
  const auto* found = std::find_if(std::begin(kCompositions), std::end(kCompositions),
                                   [&](const Composition& c) { return c.jurisdiction == jurisdiction; });
  return found == std::end(kCompositions) ? nullptr : found;
}

bool isFormOutsideNonResident(std::string_view formId) {
  return std::find(std::begin(kFormsOutsideNonResident), std::end(kFormsOutsideNonResident), formId) !=
         std::end(kFormsOutsideNonResident);
}

bool holdsFederalForm(const Composition& composition, std::string_view formId) {
  if (formId == kS63) return composition.holdsS63;
  if (isFormOutsideNonResident(formId)) return composition.holdsFormsOutsideNonResident;
  return true;
}

bool holdsSet(const Composition& composition, std::string_view setJurisdiction) {
  switch (composition.provincialForms) {
    case ProvincialForms::None:
      return false;
    case ProvincialForms::Own:
      return setJurisdiction == composition.jurisdiction;
    case ProvincialForms::Every:
      return true;
  }
  return false;
}

bool holds(const Composition& composition, std::string_view formId, bool heldBySet) {
  for (const MembershipChange& change : kMembershipChanges) {
    if (change.jurisdiction == composition.jurisdiction && change.formId == formId) return change.holds;
  }
  return heldBySet;
}

void applyFlagChanges(const Composition& composition, morvane::FormCatalogueEntry& entry) {
  for (const FlagChange& change : kFlagChanges) {
    if (change.jurisdiction != composition.jurisdiction || change.formId != entry.name) continue;
    const EntryFlags flags = readFlags(change.flags);
    entry.multipleCopies = flags.multipleCopies;
    entry.federal = flags.federal;
    entry.isRequired = flags.isRequired;
    entry.visible = flags.visible;
  }
}

void add(const Composition& composition, morvane::FormCatalogueEntry entry, morvane::ProvincialCatalogue& forms) {
  applyFlagChanges(composition, entry);
  std::string formId = entry.name;
  const bool added = forms.emplace(std::move(formId), morvane::GenHelper::initFormCatalogue(std::move(entry))).second;
  assert(added && "a form stands twice in one catalogue");
  (void)added;
}

}  // namespace

std::shared_ptr<morvane::ProvincialCatalogue> buildCatalogue(std::string_view jurisdiction) {
  const Composition* composition = compositionOf(jurisdiction);
  if (composition == nullptr) return nullptr;
  morvane::ProvincialCatalogue forms;
  for (auto federalTable : kFederalTables) {
    for (morvane::FormCatalogueEntry& entry : federalTable()) {
      if (holds(*composition, entry.name, holdsFederalForm(*composition, entry.name))) {
        add(*composition, std::move(entry), forms);
      }
    }
  }
  for (const ProvincialSet& set : kProvincialSets) {
    const bool heldBySet = holdsSet(*composition, set.jurisdiction);
    for (morvane::FormCatalogueEntry& entry : set.forms()) {
      if (holds(*composition, entry.name, heldBySet)) add(*composition, std::move(entry), forms);
    }
  }
  return morvane::GenHelper::initProvincialCatalogue(std::move(forms));
}

}  // namespace forms::package
