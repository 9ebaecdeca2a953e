// Combo lists of capital cost allowance classes and of the property and
// expenditure types of the clean-economy, Ontario regional and other credits.
#include "combos/combo_families.h"

namespace sabrenix::combos {
namespace {

// clang-format off
// CCA classes: "Class", the class number, a dash, the rate and the
// description. Class 57 is stored without its closing quote; class 11 is
// stored twice.
constexpr ComboRow kCCAEnglish[] = {
  stored(R"("57", "Class 57 - 8% CCUs that is to be used solely for capturing CO2)"),
  {"39",   "Class 39 - 25% Certain manufacturing equipment purchased between Jan. 1, 1988 and Feb. 25, 1992"},
  {"4",    "Class 4 - 6% Railway or trolley bus systems"},
  {"53",   "Class 53 - 50% Eligible machinery and equipment acquired after 2015 and before 2026 for use in Canada primarily for the manufacturing and processing of goods for sale or lease"},
  {"51",   "Class 51 - 6% Natural gas distribution pipelines which were acquired after 2018-03-07"},
  {"33",   "Class 33 - 15% Timber resource property"},
  {"59",   "Class 59 - 100% expenses incurred after 2021 for determining the existence, location, extent, or quality of a geological formation to permanently store captured carbon in Canada"},
  {"13",   "Class 13 - Leasehold interest"},
  {"30",   "Class 30 - 40% Pre-1988 telecommunications satellites or spacecraft"},
  {"1.2",  "Class 1.2 - 6% Eligible non-residential buildings acquired by a taxpayer after March 18, 2007"},
  {"12",   "Class 12 - 100% China, cutlery, linen, uniforms, dies, jigs, moulds, cutting or shaping parts of a machine, tools,software "},
  {"38",   "Class 38 - 30% power-operated and movable equipment used for moving, placing or compacting earth, rock, concrete or asphalt"},
  {"7",    "Class 7 - 15% Marine vessels such as canoes or rowboats"},
  {"56",   "Class 56 - 30% zero-emission automotive equipment and vehicles that are acquired on or after March 2, 2020 and that become available for use before 2028, that are excluded from class 54 and 55"},
  {"17",   "Class 17 - 8% Roads, parking lots, sidewalks, airplane runways, storage areas, or similar surface construction"},
  {"8",    "Class 8 - 20% data network infrastructure equipment, systems software  and property used in business"},
  {"3",    "Class 3 - 5% Most buildings acquired before 1988"},
  {"5",    "Class 5 - 10% Pulp mills acquired before 1962"},
  {"54",   "Class 54 - 30% zero-emission vehicles purchased after March 18, 2019 otherwise included in Class 10 or 10.1 (i.e. passenger vehicles)"},
  {"29",   "Class 29 - Eligible machinery and equipment used in Canada to manufacture and process goods for sale or lease, acquired after March 18, 2007, and before 2012 that would otherwise be included in Class 43."},
  {"11",   "Class 11 - 35% Advertising signs and billboards which are used to earn rental income and were acquired before 1988"},
  {"42",   "Class 42 - 12% Fibre optic cables"},
  {"58",   "Class 58 - 20% CCUs that is to be used solely for using CO2 in industrial production"},
  {"41.1", "Class 41.1 - 100% property acquired after 1987 for use in a mining operation, If acquired before mine comes into production or before major expansion completed"},
  {"43.1", "Class 43.1 - 30% Clean energy generation equipment"},
  {"55",   "Class 55 - 40% zero-emission vehicles purchased after March 18, 2019 otherwise included in Class 16"},
  {"41.3", "Class 41.3 - 25% property acquired after 1987 for use in a mining operation, If not included in Class 41(a) or (a.1)"},
  {"10",   "Class 10 - 30% Motor vehicles, computer hardware"},
  {"43.2", "Class 43.2 - 50% Clean energy generation equipment acquired after February 22, 2005 and before 2020"},
  {"52",   "Class 52 - 100% Computers acquired after Jan 27, 2001 before Feb 2011"},
  {"6",    "Class 6 - 10% Fences, frame, log, stucco on frame, galvanized iron, or corrugated metal buildings"},
  {"11",   "Class 11 - 35% Advertising signs and billboards which are used to earn rental income and were acquired before 1988"},
  {"44",   "Class 44 - 25% Patents and rights to use patented information"},
  {"14.1", "Class 14.1 - 5% Intangible property acquired after 2016 or was eligible capital property (ECP) immediately before January 1, 2017 and is owned at the beginning of that day"},
  {"41.2", "Class 41.2 - 100% property acquired after 1987 for use in a mining operation, If not included in Class 41(a), portion of cost that exceeds 5% of gross mine revenue for year"},
  {"43",   "Class 43 - 30% Machinery and equipment, used in Canada for the manufacture and process of goods for sale or lease, that are not included in Class 29"},
  {"1.1",  "Class 1.1 - 10% Eligible non-residential buildings acquired by a taxpayer after March 18, 2007, and used in Canada to manufacture or process goods for sale or lease"},
  {"2",    "Class 2 - 6% Electrical generating equipment, pipelines, and plant used in production of electric energy"},
  {"1.3",  "Class 1.3 - 10% Eligible liquefaction activities in respect of the eligible liquefaction facility acquired after Feburary 19, 2015"},
  {"23",   "Class 23- 100%"},
  {"16",   "Class 16 - 40% Taxis, vehicles you use in a daily car-rental business, coin-operated video games or pinball machines acquired after February 15, 1984, and freight trucks "},
  {"1",    "Class 1 - 4% Most buildings you bought after 1987"},
  {"49",   "Class 49 - 8% Pipelines which were acquired after 2022-02-05"},
  {"50",   "Class 50 - 55% Computers acquired after March 18, 2007"},
  {"46",   "Class 46 - 30% Data network infrastructure equipment "},
  {"14",   "Class 14 - Patents, franchises, concessions, or licences for a limited period"},
  {"60",   "Class 60 - 30% expenses incurred after 2021 in drilling, converting, or completing a well in Canada for the permanent storage of captured carbon"},
  {"10.1", "Class 10.1 - 30% A passenger vehicle not included in Class 10"},
  {"45",   "Class 45 - 45% General-purpose electronic data-processing equipment after March 2004 & before March 2007"},
  {"9",    "Class 9 - 25%  Aircraft and pre-May 26, 1976 electrical generating and radiocommunications equipment"},
  {"48",   "Class 48 - 15% Turbines which were acquired after 2022-02-05"},
  {"47",   "Class 47 - 30% Eligible liquefaction activities in respect of the eligible liquefaction facility acquired after Feburary 19, 2015"},
};

// The French CCA list: the English texts, without classes 48, 49 and 57 to 60,
// and class 11 once.
constexpr ComboRow kCCAFrench[] = {
  {"56",   "Class 56 - 30% zero-emission automotive equipment and vehicles that are acquired on or after March 2, 2020 and that become available for use before 2028, that are excluded from class 54 and 55"},
  {"41.3", "Class 41.3 - 25% property acquired after 1987 for use in a mining operation, If not included in Class 41(a) or (a.1)"},
  {"1",    "Class 1 - 4% Most buildings you bought after 1987"},
  {"50",   "Class 50 - 55% Computers acquired after March 18, 2007"},
  {"8",    "Class 8 - 20% data network infrastructure equipment, systems software  and property used in business"},
  {"29",   "Class 29 - Eligible machinery and equipment used in Canada to manufacture and process goods for sale or lease, acquired after March 18, 2007, and before 2012 that would otherwise be included in Class 43."},
  {"3",    "Class 3 - 5% Most buildings acquired before 1988"},
  {"4",    "Class 4 - 6% Railway or trolley bus systems"},
  {"14.1", "Class 14.1 - 5% Intangible property acquired after 2016 or was eligible capital property (ECP) immediately before January 1, 2017 and is owned at the beginning of that day"},
  {"52",   "Class 52 - 100% Computers acquired after Jan 27, 2001 before Feb 2011"},
  {"41.1", "Class 41.1 - 100% property acquired after 1987 for use in a mining operation, If acquired before mine comes into production or before major expansion completed"},
  {"10",   "Class 10 - 30% Motor vehicles, computer hardware"},
  {"53",   "Class 53 - 50% Eligible machinery and equipment acquired after 2015 and before 2026 for use in Canada primarily for the manufacturing and processing of goods for sale or lease"},
  {"44",   "Class 44 - 25% Patents and rights to use patented information"},
  {"7",    "Class 7 - 15% Marine vessels such as canoes or rowboats"},
  {"30",   "Class 30 - 40% Pre-1988 telecommunications satellites or spacecraft"},
  {"43",   "Class 43 - 30% Machinery and equipment, used in Canada for the manufacture and process of goods for sale or lease, that are not included in Class 29"},
  {"14",   "Class 14 - Patents, franchises, concessions, or licences for a limited period"},
  {"33",   "Class 33 - 15% Timber resource property"},
  {"10.1", "Class 10.1 - 30% A passenger vehicle not included in Class 10"},
  {"46",   "Class 46 - 30% Data network infrastructure equipment "},
  {"16",   "Class 16 - 40% Taxis, vehicles you use in a daily car-rental business, coin-operated video games or pinball machines acquired after February 15, 1984, and freight trucks "},
  {"13",   "Class 13 - Leasehold interest"},
  {"45",   "Class 45 - 45% General-purpose electronic data-processing equipment after March 2004 & before March 2007"},
  {"38",   "Class 38 - 30% power-operated and movable equipment used for moving, placing or compacting earth, rock, concrete or asphalt"},
  {"11",   "Class 11 - 35% Advertising signs and billboards which are used to earn rental income and were acquired before 1988"},
  {"43.1", "Class 43.1 - 30% Clean energy generation equipment"},
  {"41.2", "Class 41.2 - 100% property acquired after 1987 for use in a mining operation, If not included in Class 41(a), portion of cost that exceeds 5% of gross mine revenue for year"},
  {"39",   "Class 39 - 25% Certain manufacturing equipment purchased between Jan. 1, 1988 and Feb. 25, 1992"},
  {"51",   "Class 51 - 6% Natural gas distribution pipelines which were acquired after 2018-03-07"},
  {"43.2", "Class 43.2 - 50% Clean energy generation equipment acquired after February 22, 2005 and before 2020"},
  {"6",    "Class 6 - 10% Fences, frame, log, stucco on frame, galvanized iron, or corrugated metal buildings"},
  {"23",   "Class 23- 100%"},
  {"17",   "Class 17 - 8% Roads, parking lots, sidewalks, airplane runways, storage areas, or similar surface construction"},
  {"54",   "Class 54 - 30% zero-emission vehicles purchased after March 18, 2019 otherwise included in Class 10 or 10.1 (i.e. passenger vehicles)"},
  {"9",    "Class 9 - 25%  Aircraft and pre-May 26, 1976 electrical generating and radiocommunications equipment"},
  {"47",   "Class 47 - 30% Eligible liquefaction activities in respect of the eligible liquefaction facility acquired after Feburary 19, 2015"},
  {"5",    "Class 5 - 10% Pulp mills acquired before 1962"},
  {"12",   "Class 12 - 100% China, cutlery, linen, uniforms, dies, jigs, moulds, cutting or shaping parts of a machine, tools,software "},
  {"42",   "Class 42 - 12% Fibre optic cables"},
  {"1.2",  "Class 1.2 - 6% Eligible non-residential buildings acquired by a taxpayer after March 18, 2007"},
  {"1.1",  "Class 1.1 - 10% Eligible non-residential buildings acquired by a taxpayer after March 18, 2007, and used in Canada to manufacture or process goods for sale or lease"},
  {"1.3",  "Class 1.3 - 10% Eligible liquefaction activities in respect of the eligible liquefaction facility acquired after Feburary 19, 2015"},
  {"2",    "Class 2 - 6% Electrical generating equipment, pipelines, and plant used in production of electric energy"},
  {"55",   "Class 55 - 40% zero-emission vehicles purchased after March 18, 2019 otherwise included in Class 16"},
};

// Clean technology manufacturing property classes.
constexpr ComboRow kCTMClass[] = {
  {"38",   "Class 38 - 30% power-operated and movable equipment used for moving, placing or compacting earth, rock, concrete or asphalt"},
  {"43",   "Class 43 - 30% Machinery and equipment, used in Canada for the manufacture and process of goods for sale or lease, that are not included in Class 29"},
  {"12",   "Class 12 - 100% China, cutlery, linen, uniforms, dies, jigs, moulds, cutting or shaping parts of a machine, tools,software "},
  {"41",   "Class 41 - 25% property acquired after 1987 for use in a mining operation"},
  {"43.1", "Class 43.1 - 30% Clean energy generation equipment"},
  {"43.2", "Class 43.2 - 50% Clean energy generation equipment acquired after February 22, 2005 and before 2020"},
  {"8",    "Class 8 - 20% data network infrastructure equipment, systems software  and property used in business"},
  {"56",   "Class 56 - 30% zero-emission automotive equipment and vehicles that are acquired on or after March 2, 2020 and that become available for use before 2028, that are excluded from class 54 and 55"},
  {"53",   "Class 53 - 50% Eligible machinery and equipment acquired after 2015 and before 2026 for use in Canada primarily for the manufacturing and processing of goods for sale or lease"},
  {"10",   "Class 10 - 30% Motor vehicles, computer hardware"},
};

constexpr ComboRow kCleanEnergyClass[] = {
  {"0",    ""},
  {"43.1", "Class 43.1"},
  {"43.2", "Class 43.2"},
};

constexpr ComboRow kCleanHydrogenClass[] = {
  {"0",    ""},
  {"43.1", "Class 43.1"},
  {"43.2", "Class 43.2"},
  {"56",   "Class 56"},
};

constexpr ComboRow kROITCClass[] = {
  {"0", ""},
  {"1", "Class 1"},
  {"6", "Class 6"},
};

constexpr ComboRow kCTMITCClassEnglish[] = {
  {"0",  ""},
  {"01", "Qualified zero-emission technology manufacturing activities, described in paragraphs (a) or (c) of section 5202 of the Income Tax Regulations"},
  {"02", "Qualifying mineral activity"},
};
constexpr ComboRow kCTMITCClassFrench[] = {
  {"0",  ""},
  {"01", "Qualified zero-emission technology manufacturing activities, described in paragraphs (a) or (c) of section 5202 of the Income Tax Regulations"},
  {"02", " Qualifying mineral activity"},
};

constexpr ComboRow kCCUSExpenditure[] = {
  {"0",  ""},
  {"01", "Carbon capture (ambient air)"},
  {"02", "Carbon capture (other)"},
  {"03", "Carbon transportation"},
  {"04", "Carbon storage"},
  {"05", "Carbon use"},
};

// Clean hydrogen property ("ASA" is all or substantially all).
constexpr ComboRow kSch74Type[] = {
  {"01", "Electrolyser used ASA to produce hydrogen through electrolysis of water"},
  {"02", "Other equipment used ASA or solely to produce hydrogen through electrolysis of water (excluding otherwise listed equipment)"},
  {"03", "Reformer used ASA to produce hydrogen from eligible hydrocarbons with carbon capture, utilization, and storage (CCUS)"},
  {"04", "Other equipment used ASA or solely to produce hydrogen from eligible hydrocarbons with CCUS (excluding otherwise listed equipment)"},
  {"05", "Purfication, compression, and on-site storage equipment used ASA to produce hydrogen"},
  {"06", "Clean ammonia equipment"},
  {"07", "Dual-use electricity and heat equipment"},
  {"08", "Dual-use hydrogen and ammonia equipment"},
  {"09", "Project support equipment"},
};

// Clean technology property. "05" ends with a blank.
constexpr ComboRow kSch75Type[] = {
  {"01", "Wind energy conversion systems"},
  {"13", "Concentrated solar energy equipment"},
  {"07", "Ground-source heat pump systems"},
  {"08", "Non-road electric vehicle charging equipment"},
  {"12", "Air-source heat pump systems"},
  {"09", "Fixed location energy storage equipment"},
  {"15", "Non-road zero-emission automotive equipment"},
  {"11", "Hydrogen refuelling equipment for non-road automotive equipment"},
  {"10", "Pumped hydroelectric energy storage"},
  {"02", "Small-scale hydro-electric installations"},
  {"03", "Photovoltaic equipment"},
  {"14", "Small modular nuclear reactor"},
  {"04", "Water-current, tidal, or wave energy equipment"},
  {"05", "Geothermal energy equipment "},
  {"06", "Active solar heating equipment"},
};

// Schedule 8 clean energy property types. English "21" ends with a blank.
constexpr ComboRow kSch8TypeEnglish[] = {
  {"01", "Cogeneration systems"},
  {"07", "Photovoltaic equipment"},
  {"18", "Enhanced combined cycle systems"},
  {"09", "Geothermal energy equipment"},
  {"11", "Ground source heat pump systems"},
  {"21", "Electric vehicle charging equipment "},
  {"03", "Thermal waste electrical generation equipment"},
  {"19", "Expansion engine system"},
  {"26", "Solid biofuel production systems"},
  {"12", "District energy equipment"},
  {"13", "Waste-fuelled heat production equipment"},
  {"29", "Air-source heat pump systems"},
  {"28", "Hydrogen refuelling equipment"},
  {"05", "Small-scale hydro-electric installations"},
  {"20", "Producer gas generating equipment"},
  {"16", "Liquid biofuel production systems"},
  {"08", "Water-current, tidal or wave energy equipment"},
  {"27", "Equipment used to produce hydrogen by electrolysis of water"},
  {"17", "Biogas production systems"},
  {"22", "Electric energy storage"},
  {"25", "Pumped hydroelectric energy storage"},
  {"15", "Landfill gas/digester gas collection equipment"},
  {"10", "Active solar heating equipment"},
  {"14", "Heat recovery equipment"},
  {"06", "Fuel cell equipment"},
  {"02", "Waste-fuelled electrical generation equipment"},
  {"04", "Wind energy conversion systems"},
};
constexpr ComboRow kSch8TypeFrench[] = {
  {"01", "Cogeneration systems"},
  {"22", "Electric energy storage"},
  {"04", "Wind energy conversion systems"},
  {"18", "Enhanced combined cycle systems"},
  {"12", "District energy equipment"},
  {"05", "Small-scale hydro-electric installations"},
  {"19", "Expansion engine system"},
  {"15", "Landfill gas/digester gas collection equipment"},
  {"11", "Ground source heat pump systems"},
  {"16", "Bio-oil production systems"},
  {"17", "Biogas production systems"},
  {"14", "Heat recovery equipment"},
  {"21", "Electric vehicle charging stations"},
  {"13", "Waste-fuelled thermal energy equipment"},
  {"09", "Geothermal electrical generation equipment"},
  {"06", "Fuel cell equipment"},
  {"20", "Gasification equipment"},
  {"08", "Wave/tidal equipment"},
  {"07", "Photovoltaic equipment"},
  {"02", "Waste-fuelled electrical generation equipment"},
  {"10", "Active solar heating equipment"},
  {"03", "Thermal waste electrical generation equipment"},
};

// Ontario regional opportunities investment tax credit regions. The text of
// "36" joins "Chatham" and "Kent" with U+0348, not a hyphen.
constexpr ComboRow kROITCRegion[] = {
  {"0",  ""},
  {"16", "City of Kawartha Lakes"},
  {"31", "County of Perth together with the City of Stratford and the Town of St. Marys"},
  {"41", "County of Bruce"},
  {"01", "United Counties of Stormont, Dundas and Glengarry together with the City of Cornwall"},
  {"32", "County of Oxford"},
  {"40", "County of Huron"},
  {"39", "County of Middlesex together with the City of London"},
  {"49", "District of Parry Sound"},
  {"12", "County of Hastings together with the City of Belleville and City of Quinte West"},
  {"37", "County of Essex together with the City of Windsor and Township of Pelee"},
  {"09", "County of Lanark together with the Town of Smiths Falls"},
  {"47", "County of Renfrew together with the City of Pembroke"},
  {"56", "District of Cochrane"},
  {"14", "County of Northumberland"},
  {"34", "County of Elgin together with the City of St. Thomas"},
  {"42", "County of Grey"},
  {"15", "County of Peterborough together with the City of Peterborough"},
  {"60", "District of Kenora"},
  {"59", "District of Rainy River"},
  {"57", "District of Algoma"},
  {"46", "County of Haliburton"},
  {"48", "District of Nipissing"},
  {"38", "County of Lambton"},
  {"36", "Municipality of Chatham\u0348Kent"},
  {"52", "District of Sudbury together with the City of Greater Sudbury"},
  {"44", "District of Muskoka"},
  {"51", "District of Manitoulin"},
  {"11", "County of Lennox and Addington"},
  {"10", "County of Frontenac together with the City of Kingston"},
  {"54", "District of Timiskaming"},
  {"13", "County of Prince Edward"},
  {"58", "District of Thunder Bay"},
  {"02", "United Counties of Prescott and Russell"},
  {"07", "United Counties of Leeds and Grenville together with the City of Brockville, the Town of Gananoque and the Town of Prescott"},
};

constexpr ComboRow kAT176ResourcePools[] = {
  {"1", "Yes, due to disposition of all or substanially all of the Canadian resource properties under section 20(8)"},
  {"2", "Yes, due to a change in control or ceasing to be exempt from tax under section20(14)"},
  {"3", "No"},
};

// Sound recording production expenditures.
constexpr ComboRow kRecodringProductionExpenditure[] = {
  {"400", "400 Artists' royalties"},
  {"460", "460 Digital scanning"},
  {"470", "470 Programming and testing"},
  {"480", "480 Engineers' and technicians' fees"},
  {"490", "490 Beta testing"},
  {"410", "410 Musician session fees"},
  {"420", "420 Graphics (includes artwork, photography, digital scanning, layout, and colour separations)"},
  {"430", "430 Producers' fees"},
  {"440", "440 Software"},
  {"450", "450 Studio costs and supplies"},
};

// Marketing and launch expenditures.
constexpr ComboRow kVideoProductionExpenditure[] = {
  {"590", "590 Salaries and wages for employees whose primary function is public relations or marketing"},
  {"630", "630 Launch costs: food, beverage, and entertainment expenses (in accordance with section 67.1 of the federal Income Tax Act)"},
  {"640", "640 Launch costs: event planning services"},
  {"680", "680 Launch costs: photography"},
  {"660", "660 Launch costs: security"},
  {"670", "670 Launch costs: business location permits and licences"},
  {"620", "620 Launch costs: rental cost for sound and light equipment and the facility expenses"},
  {"690", "690 Launch costs: promotional gifts and souvenirs"},
  {"600", "600 Consultants' fees"},
  {"650", "650 Launch costs: design, printing, and mailing of invitations"},
  {"610", "610 Advertising and promotional costs"},
};

constexpr ComboList kLists[] = {
  {.name = "CCA",                            .english = items(kCCAEnglish), .french = FrenchVariant::Own, .frenchOwn = items(kCCAFrench)},
  {.name = "CTM_Class",                      .english = items(kCTMClass)},
  {.name = "CleanEnergy_Class",              .english = flat(kCleanEnergyClass),   .french = FrenchVariant::SameAsEnglish},
  {.name = "CleanHydrogen_Class",            .english = flat(kCleanHydrogenClass), .french = FrenchVariant::SameAsEnglish},
  {.name = "ROITC_Class",                    .english = flat(kROITCClass),         .french = FrenchVariant::SameAsEnglish},
  {.name = "CTMITC_Class",                   .english = flat(kCTMITCClassEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kCTMITCClassFrench)},
  {.name = "CCUS_expenditure",               .english = flat(kCCUSExpenditure)},
  {.name = "Sch74Type",                      .english = flat(kSch74Type),          .french = FrenchVariant::SameAsEnglish},
  {.name = "Sch75Type",                      .english = flat(kSch75Type),          .french = FrenchVariant::SameAsEnglish},
  {.name = "Sch8Type",                       .english = flat(kSch8TypeEnglish),    .french = FrenchVariant::Own, .frenchOwn = flat(kSch8TypeFrench)},
  {.name = "ROITC_Region",                   .english = flat(kROITCRegion),        .french = FrenchVariant::SameAsEnglish},
  {.name = "AT176ResourcePools",             .english = flat(kAT176ResourcePools)},
  {.name = "RecodringProductionExpenditure", .english = flat(kRecodringProductionExpenditure)},
  {.name = "VideoProductionExpenditure",     .english = flat(kVideoProductionExpenditure)},
};
// clang-format on

}  // namespace

std::span<const ComboList> classLists() { return kLists; }

}  // namespace sabrenix::combos
