// The schedule forms of the CIF tests: Schedules 7 to 12, the Schedule 8
// supplement, the GIFI statements and Schedules 101 and 141, added to the
// CIF fixture's return as the catalogue lists their pages.
#pragma once

#include "cif_fixture.h"

namespace sabrenix::cif_schedule_testing {

inline constexpr const char* kScheduleForms[] = {"S7",  "S7_2", "S7_3", "S7_4", "S8",   "S8Sup", "S9",
                                                 "S11", "S12",  "G100", "G125", "G140", "S101S", "S141", "Notes"};

inline void loadSchedules(cif_testing::CifReturn& r) {
  for (const char* form : kScheduleForms) r.calc->loadForm(form);
}

}  // namespace sabrenix::cif_schedule_testing
