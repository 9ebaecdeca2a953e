// The catalogue entries of the forms library, one table pair per group of
// forms: the federal forms by category and the forms of each jurisdiction.
#pragma once

#include <vector>

#include "morvane/document/tables.h"

namespace forms::package {

using Entries = std::vector<morvane::FormCatalogueEntry>;

// Federal forms (Province "Federal", but for S20, which has none).
Entries federalReturnForms();
Entries federalWorksheets();
Entries federalMiscellaneousForms();
Entries federalFormsWithoutCategory();
Entries professionalForms();

// Forms of one jurisdiction, with the required flags of its own catalogue.
Entries albertaForms();
Entries ontarioForms();
Entries britishColumbiaForms();
Entries yukonForms();
Entries northwestTerritoriesForms();
Entries nunavutForms();
Entries novaScotiaForms();
Entries princeEdwardIslandForms();
Entries newfoundlandAndLabradorForms();
Entries newBrunswickForms();
Entries manitobaForms();
Entries saskatchewanForms();

}  // namespace forms::package
