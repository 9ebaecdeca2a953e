// The national industry lists (NAICS): one group per industry in English,
// industries grouped under their five-digit industry in French.
#pragma once

#include "combos/combo_list.h"

namespace sabrenix::combos {

/// The English NAICS definition: a placeholder group, then one group per
/// national industry, headed by its title.
ComboDefinition naicsEnglish();
/// The French NAICS definition: a placeholder group, then one group per
/// five-digit industry holding its national industries.
ComboDefinition naicsFrench();

}  // namespace sabrenix::combos
