// The jurisdiction table: Canadian provinces and territories with the two
// special jurisdictions, then the US states and territories (the same name in
// both languages).
#include "province_rows.h"

namespace kelsira {
namespace {

// clang-format off
constexpr ProvinceRow kRows[] = {
  // code abbr  English (neutral)                French                          other French spelling
  {  1, "NL", "Newfoundland and Labrador",     "Terre-Neuve-et-Labrador",       ""},
  {  2, "NS", "Nova Scotia",                   "Nouvelle-Écosse",               "Nouvelle Ecosse"},
  {  3, "NB", "New Brunswick",                 "Nouveau-Brunswick",             "Nouveau Brunswick"},
  {  4, "PE", "Prince Edward Island",          "Ile-du-Prince-Édouard",         "Ile-de-Prince-Edouard"},
  {  5, "ON", "Ontario",                       "Ontario",                       ""},
  {  6, "MB", "Manitoba",                      "Manitoba",                      ""},
  {  7, "SK", "Saskatchewan",                  "Saskatchewan",                  ""},
  {  8, "AB", "Alberta",                       "Alberta",                       ""},
  {  9, "BC", "British Columbia",              "Colombie-Britannique",          "Columbie-Britannique"},
  { 10, "YT", "Yukon",                         "Yukon",                         ""},
  { 11, "NT", "Northwest Territories",         "Territoires du Nord-Ouest",     "Territoires Nord-Ouest"},
  { 12, "MJ", "Multiple Jurisdiction",         "Multiple Jurisdiction",         ""},
  { 13, "QC", "Quebec",                        "Québec",                        ""},
  { 15, "NR", "Non-Resident",                  "Résident à l'étranger",         ""},
  { 19, "NU", "Nunavut",                       "Nunavut",                       ""},
  {101, "AL", "Alabama",                       "Alabama",                       ""},
  {102, "AK", "Alaska",                        "Alaska",                        ""},
  {103, "AS", "American Samoa",                "American Samoa",                ""},
  {104, "AZ", "Arizona",                       "Arizona",                       ""},
  {105, "AR", "Arkansas",                      "Arkansas",                      ""},
  {106, "CA", "California",                    "California",                    ""},
  {107, "CO", "Colorado",                      "Colorado",                      ""},
  {108, "CT", "Connecticut",                   "Connecticut",                   ""},
  {109, "DC", "District of Columbia",          "District of Columbia",          ""},
  {110, "DE", "Delaware",                      "Delaware",                      ""},
  {111, "FM", "Federated Micronesia",          "Federated Micronesia",          ""},
  {112, "FL", "Florida",                       "Florida",                       ""},
  {113, "GA", "Georgia",                       "Georgia",                       ""},
  {114, "GU", "Guam",                          "Guam",                          ""},
  {115, "HI", "Hawaii",                        "Hawaii",                        ""},
  {116, "ID", "Idaho",                         "Idaho",                         ""},
  {117, "IL", "Illinois",                      "Illinois",                      ""},
  {118, "IN", "Indiana",                       "Indiana",                       ""},
  {119, "IA", "Iowa",                          "Iowa",                          ""},
  {120, "KS", "Kansas",                        "Kansas",                        ""},
  {121, "KY", "Kentucky",                      "Kentucky",                      ""},
  {122, "LA", "Louisiana",                     "Louisiana",                     ""},
  {123, "ME", "Maine",                         "Maine",                         ""},
  {124, "MH", "Marshall Islands",              "Marshall Islands",              ""},
  {125, "MD", "Maryland",                      "Maryland",                      ""},
  {126, "MA", "Massachusetts",                 "Massachusetts",                 ""},
  {127, "MI", "Michigan",                      "Michigan",                      ""},
  {128, "MN", "Minnesota",                     "Minnesota",                     ""},
  {129, "MS", "Mississippi",                   "Mississippi",                   ""},
  {130, "MO", "Missouri",                      "Missouri",                      ""},
  {131, "MT", "Montana",                       "Montana",                       ""},
  {132, "NE", "Nebraska",                      "Nebraska",                      ""},
  {133, "NV", "Nevada",                        "Nevada",                        ""},
  {134, "NH", "New Hampshire",                 "New Hampshire",                 ""},
  {135, "NJ", "New Jersey",                    "New Jersey",                    ""},
  {136, "NM", "New Mexico",                    "New Mexico",                    ""},
  {137, "NY", "New York",                      "New York",                      ""},
  {138, "NC", "North Carolina",                "North Carolina",                ""},
  {139, "ND", "North Dakota",                  "North Dakota",                  ""},
  {140, "MP", "North Mariana Island",          "North Mariana Island",          ""},
  {141, "OH", "Ohio",                          "Ohio",                          ""},
  {142, "OK", "Oklahoma",                      "Oklahoma",                      ""},
  {143, "OR", "Oregon",                        "Oregon",                        ""},
  {144, "PA", "Pennsylvania",                  "Pennsylvania",                  ""},
  {145, "PR", "Puerto Rico",                   "Puerto Rico",                   ""},
  {146, "PW", "Pulau",                         "Pulau",                         ""},
  {147, "RI", "Rhode Island",                  "Rhode Island",                  ""},
  {148, "SC", "South Carolina",                "South Carolina",                ""},
  {149, "SD", "South Dakota",                  "South Dakota",                  ""},
  {150, "TN", "Tennessee",                     "Tennessee",                     ""},
  {151, "TX", "Texas",                         "Texas",                         ""},
  {152, "UT", "Utah",                          "Utah",                          ""},
  {153, "VT", "Vermont",                       "Vermont",                       ""},
  {154, "VI", "Virgin Islands",                "Virgin Islands",                ""},
  {155, "VA", "Virginia",                      "Virginia",                      ""},
  {156, "WA", "Washington",                    "Washington",                    ""},
  {157, "WV", "West Virginia",                 "West Virginia",                 ""},
  {158, "WI", "Wisconsin",                     "Wisconsin",                     ""},
  {159, "WY", "Wyoming",                       "Wyoming",                       ""},
};
// clang-format on

}  // namespace

std::span<const ProvinceRow> provinceRows() { return kRows; }

}  // namespace kelsira
