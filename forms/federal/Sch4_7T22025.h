// Page class of Schedule 4 page 7: Part 7 continued (the continuity of
// limited partnership losses), Part 8 (restricted interest and financing
// expenses) and Part 9 (the election under paragraph 88(1.1)(f)).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 7. Each partnership's losses (line 662 plus 664 plus 670)
/// are applied, row by row, up to its line 650 amount of page 6 and to the
/// income left after the other losses of earlier years (or the partnership
/// income, whichever is larger); T2 line 335 takes the total. Part 8 carries
/// the RIFE balance with Schedule 130, and twenty flags check the rows.
struct Sch4_7T22025 {
  static morvane::Page* Sch4_7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S4Line780";

  static void Sch4_7_S4_4_127_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_136_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_145_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_154_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_115_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_123_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_132_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_141_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_150_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_159_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_LPLCB1_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_LPLCB2_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_LPLCB3_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_LPLCB4_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_LPLCB5_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4LPLosses_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_163_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_134_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4Line8ASub_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4Line730_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4Line780_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_PrintS4P_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_PrintS4_7_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_168_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_169_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_170_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_171_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_172_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_173_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_174_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_175_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_176_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_177_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_178_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_179_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_180_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_181_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_182_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_183_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_184_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_185_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_186_Script(morvane::ExecutionContext& ctx);
  static void Sch4_7_S4_4_187_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
