// The rows of the country combo lists, kept in their own file for their size.
#pragma once

#include <span>

#include "combos/combo_list.h"

namespace sabrenix::combos {

/// The agency's numbered countries (code, abbreviation, name).
std::span<const ComboRow> countriesEnglishRows();
std::span<const ComboRow> countriesFrenchRows();
/// The numbered countries other than Canada and the United States.
std::span<const ComboRow> otherCountriesRows();
/// Three-letter countries of the foreign income verification form.
std::span<const ComboRow> countriesT1135EnglishRows();
std::span<const ComboRow> countriesT1135FrenchRows();
std::span<const ComboRow> countriesT1135FullEnglishRows();
std::span<const ComboRow> countriesT1135FullFrenchRows();

}  // namespace sabrenix::combos
