// Reference dependents tables of Schedule 1:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule1Tables() {
  return {
    {"S1", 76, 164, 279, false,
     "seeFlexMesh103 S1_S7Line012 S1_S7Line002 S1Line418 S1_2 NetEarnings S1_4 S1Line101 "
     "S1Line102 S1Line103 S1Line104 S1Line105 S1Line106 S1Line107 S1Line110 S1Line111 "
     "S1Line112 S1Line118 S1CapitalGains S1Line114 S1Line115 S1Line116 S1Line117 S1Line119 "
     "S1Line120 S1_26 S1Meals S1Line122 S1Line123 S1Line124 S1Line125 S1_129 S1AddReserves "
     "S1_130 S1Line127 S1_132 S1_131 S1Line128 S1Line199 S1Line500 S1_38 S1Line401 S1Line402 "
     "S1CCA LastT2S8PageNo S1Line404 S1Line406 Section2012 S1Line408 S1Line409 S1Line410 "
     "S1Line411 S1Line413 S1LessReserves S1Line416 NIPrePatronage S1Line417 NIPreLine499 "
     "S1Line499 S1Line510 S1_62 NetIncome GrossRevenue FarmIncome S1_67 PrintS1_1 RFL "
     "IncludeT2S1 S1_112 S1_114 S1_116 S1_120 S1_122 S1_123 S1_164 S1_166",
     {
      {"seeFlexMesh103", "S12 S12_40; S16_2 S16_2_16; S342 S342_32"},
      {"NetEarnings",
        "S1 seeCalc567 NIPrePatronage NetIncome; S400 S400_13; S510_2 S510Line210; Comp5_1 "
        "T2_NetEarnings; Sum Sum_4"},
      {"GrossRevenue",
        "S500 S500_Func224; S510 S510Line142; T106 seeCalc341; Sum Sum_2; System System_2"},
      {"NetIncome", "T2_3 Line300; S1 PrintS1_1; Comp5_2 T2_NetIncome"},
      {"IncludeT2S1", "T2_2 T2_2_49 Line201"},
      {"PrintS1_1", "S1_2 S1_2_52; S1_3 S1_3_39"},
      {"S1Line500", "S1 seeCalc567 S1_38 PrintS1_1 IncludeT2S1"},
      {"S1Line510", "S1 S1_62 PrintS1_1 IncludeT2S1"},
      {"S1Line101", "S1 S1Line500 IncludeT2S1; S510_2 S510Line220 S510Line320; Comp5_1 T2_Line500"},
      {"S1Line103", "S1 S1Line500 IncludeT2S1; S20_2 S20Line117; Comp5_1 T2_Line103 T2_Line500"},
      {"S1CapitalGains",
        "AT112_1 AT112_1_142; S1 S1Line500 IncludeT2S1 Diag_Line113; S18 S18Line120; Comp5_1 "
        "T2_Line500"},
      {"S1CCA",
        "AT112_1 AT112_1_4 AT112_ABLine004Differ ABCCADiffers; S1 NIPrePatronage S1Line510 "
        "IncludeT2S1 Diag_Line403; Comp5_1 T2_Line510"},
      {"LastT2S8PageNo", "S8 S8_358"},
      {"NIPrePatronage", "S1 NIPreLine499; S16 S16Line112; S16_3 S16Line118 UseABIPostPatronage"},
      {"NIPreLine499", "S1_3 NIPreResource"},
      {"FarmIncome",
        "S4 S4_13; S4_1P sanCalc87; S4_4 S4Line485; SCH4_3 S4Line310 sanCalc116 S4Line335; "
        "AT173_2 AT173_2_26 AT173_2_29 AT21Line099; S1 RFL; S4_4P sanCalc274"},
      {"RFL", "AT293 AT293_7; S4_4 S4Line485; S4_4P sanCalc274; SCH4_3 S4Line310"},
      {"S1_S7Line012", "S1 S1_175"},
      {"S1_S7Line002", "S1 S1_175"},
     }},
    {"S1_2", 59, 75, 87, false,
     "S1Line254 S1Line253 S1Line252 S1Line251 S1Line295NCExp S1Line250 S1L295_Prov "
     "S1L295_CEBA S1L295_CERS S1L295_CRHP S1L295_CEWS S1Line296 S1Line249 S1Line248 S1Line201 "
     "S1Line202 S1Line203 S1Line206 S1Line208 S1Line209 S1Line210 S1Line211 S1Line212 "
     "S1Line213 S1Line214 S1Line215 S1Line216 S1Line217 S1Line218 S1Line219 S1Line220 "
     "S1Line221 S1Line204 S1Line222 S1Line224 S1Line226 S1Line227 S1Line228 S1Line229 "
     "S1Line230 S1Line231 S1Line232 S1Line234 S1Line235 S1Line236 S1Line237 S1Line238 "
     "S1Line239 S1Line600 S1Line290 S1Line601 S1Line291 S1Line602 S1Line292 S1Line603 "
     "S1Line293 S1Line604 S1Line294 S1Additions",
     {
      {"S1Additions", "S1 S1Line199 PrintS1_1; S1_3 S1nPages; Comp5_1 T2_Line199"},
      {"S1Line296", "S1_2 L605Cond S1Additions"},
      {"S1L295_CEWS", "S1_2 S1Line296"},
      {"S1Line201", "S1_2 S1Additions"},
      {"S1Line224", "AT112_1 AT112_1_39 AT112_ABLine014Differ ABCCADiffers; S1_2 S1Additions"},
      {"S1Line290", "AT112_1 AT112_1_142; S1 S1_113 S1_114; S1_2 S1Line296 S1Line600"},
      {"S1Line600", "S1 S1_113"},
     }},
    {"S1_3", 36, 53, 97, false,
     "S1Line350 S1Line396 S1Line349 S1Line348 S1Line306 S1Line300 S1Line301 S1Line302 "
     "S1Line303 S1Line304 S1Line307 S1Line309 S1Line310 S1Line311 S1Line312 S1Line313 "
     "S1Line314 S1Line315 S1Line316 S1Line347 NIPreResource S1Line340 S1Line341 S1Line342 "
     "S1Line344 S1Line345 S1Line700 S1Line390 S1Line701 S1Line391 S1Line702 S1Line392 "
     "S1Line703 S1Line393 S1Line394 S1Deductions",
     {
      {"S1Deductions", "S1 S1Line499; S1_3 S1nPages; Comp5_1 T2_Line499"},
      {"NIPreResource", "AT237 AT237_37 AT237_38; S12 S12Line170"},
      {"S1Line309",
        "AT112_1 AT112_1_45 AT112_ABLine016Differ ABCCADiffers; S1_3 NIPreResource "
        "S1Deductions; S63_1 seeCalc734 seeCalc733 seeCalc731"},
      {"S1Line390", "S1 S1_165 S1_166; S1_3 S1Line396 S1Deductions"},
      {"S1Line396", "S1 PrintS1_1"},
      {"S1Line350", "S1_3 S1Deductions"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
