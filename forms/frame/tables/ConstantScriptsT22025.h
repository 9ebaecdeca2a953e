// The scripts whose results are the values of the script-valued application
// constants: mid-year dates, the leap-year flag and the preparer's sales-tax rates.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace morvane {
class ExecutionContext;
}

namespace sabrenix {

/// Each script assigns its constant's value (form "Constant", the constant's
/// name); like every script, what it assigns goes to the constant it is
/// bound to, whatever names it passes.
struct ConstantScriptsT22025 {
  /// 1 July 2011, always.
  static void ScrConstDateAfterjuly(morvane::ExecutionContext& ctx);
  /// 3 July 2010, always.
  static void ScrConstDateAfterJune2010(morvane::ExecutionContext& ctx);
  /// 30 June as a day of 2011: day 182 when "bFYisLeap" is above 0, else day 181.
  static void ScrConstDateBeforeJuly(morvane::ExecutionContext& ctx);
  /// 30 June as a day of 2010: day 182 when "bFYisLeap" is above 0, else day 181.
  static void ScrConstDateBeforejuly2010(morvane::ExecutionContext& ctx);
  /// 0.05 when the preparer's province ("PProv") charges GST alone; else 0,
  /// also for a blank or unknown province.
  static void ScrConstGSTProvinces(morvane::ExecutionContext& ctx);
  /// 0.15 or 0.13 when the preparer's province charges HST; else 0, also for
  /// a blank or unknown province.
  static void ScrConstHSTProvinces(morvane::ExecutionContext& ctx);
  /// Whether the year of the return ("YOR") is a leap year; NO when unset.
  static void ScrConstIsLeapYear(morvane::ExecutionContext& ctx);

  /// The library's resource file of that name and type ("StepBackground",
  /// "png"), through which the application finds the library's resources;
  /// nullopt for an unsafe or unknown name (see libraryResourcePath).
  static std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type);
};

}  // namespace sabrenix
