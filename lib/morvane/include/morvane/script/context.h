// The execution context passed to every script: the reads, arithmetic,
// comparisons, conversions, texts, dates, instance strings, page operations
// and validations a script computes with, and the store that ends it.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/script/services.h"
#include "morvane/values/decimal.h"
#include "morvane/values/value.h"

namespace morvane {

/// A value of a mixed list (Count, FormatText, FormatLabel, page-function
/// arguments): a decimal, a text or a boolean. No constructor from a number,
/// so a stray number does not compile.
class Arg {
 public:
  Arg(const Decimal& d) : value_(d) {}
  Arg(std::string_view s) : value_(s) {}
  Arg(const std::string& s) : value_(std::string_view(s)) {}
  Arg(const char* s) : value_(std::string_view(s)) {}
  template <std::same_as<bool> B>
  Arg(B b) : value_(b) {}
  const Value& value() const { return value_; }

 private:
  Value value_;
};

/// What the running script is bound to: the element (at a copy) whose value
/// its store sets, or nothing for scripts whose result the caller takes
/// (diagnostic conditions, constants, mapping nodes).
struct ScriptBinding {
  PageInstance* page = nullptr;
  const Element* element = nullptr;
  /// The current multiple: the copy the script runs for.
  int copy = 0;
  /// The copy that related reads answer from when it differs from `copy`
  /// (a referenced-sum field summing the copies of another page).
  std::optional<int> relatedCopy;
  /// Page-function arguments.
  std::vector<Value> arguments;
  /// A plain read of any page answers at `copy` (a roll-forward script reads
  /// the same copy of the prior-year page it fills).
  bool sameCopyEverywhere = false;
  /// Where the bound element's script keeps its reads resolved between runs
  /// (its page's, in the document the script reads); null to resolve every
  /// read by name. Page functions the script calls resolve theirs alike.
  ResolvedReads* reads = nullptr;
};

class ExecutionContext {
 public:
  using sv = std::string_view;
  using str = std::string;
  using i32 = std::int32_t;
  template <class T>
  using list = std::initializer_list<T>;

  ExecutionContext(ReturnServices& services, ScriptBinding binding);

  // --- Engine side (not script operations).
  /// The value the script stored (blank when it stored nothing).
  const morvane::Value& result() const { return result_; }
  bool hasResult() const { return hasResult_; }
  /// Placeholder texts a script label's script supplied.
  const std::vector<std::string>& labelArguments() const { return labelArguments_; }
  bool hasLabelArguments() const { return hasLabelArguments_; }
  const ScriptBinding& binding() const { return binding_; }
  /// The page id and element name the script is bound to ("" when unbound).
  std::string_view boundPageId() const;
  std::string_view boundElementName() const;
  ReturnServices& services() const { return services_; }
  /// Ends a declared copy: stores what a plain read of the field finds, in
  /// the kind it is held (an amount, a text or a flag); a page or field that
  /// does not exist stores blank.
  void storeCopyOf(sv page, sv field);

  // --- A. Copy index and results
  i32 CurrentMultiple();
  void Assign(sv page, sv field, double copy, const Decimal& v);
  void AssignBool(sv page, sv field, double copy, bool v);
  void AssignStr(sv page, sv field, double copy, sv v);
  void AssignNum(sv page, sv field, double copy, double v);
  bool SelectedProfileNil();
  // --- B. Field reads
  Decimal GetValue(sv page, sv field);
  Decimal GetValue(sv page, double copy, sv field);
  Decimal GetValue(sv page, const Decimal& copy, sv field);
  str GetValueStr(sv page, sv field);
  str GetValueStr(sv page, double copy, sv field);
  str GetValueStr(sv page, const Decimal& copy, sv field);
  bool GetValueBool(sv page, sv field);
  bool GetValueBool(sv page, i32 copy, sv field);
  bool GetValueBool(sv page, const Decimal& copy, sv field);
  Decimal GetRelatedValue(sv page, sv field);
  str GetRelatedValueStr(sv page, sv field);
  bool GetRelatedValueBool(sv page, sv field);
  Decimal GetPrevious(sv page, sv field);
  str GetPreviousStr(sv page, sv field);
  bool GetPreviousBool(sv page, sv field);
  Decimal MultiPageRef(sv page, sv field, const Decimal& pageNumber);
  Decimal MultiPageRef(sv page, sv field, double pageNumber);
  str MultiPageRefStr(sv page, sv field, const Decimal& pageNumber);
  str MultiPageRefStr(sv page, sv field, double pageNumber);
  Decimal SumAllCondionally(sv page, sv field, sv conditionField, sv op, i32 value);
  i32 GetFormInstanceCount(sv page);
  bool IfForm(sv pageOrForm);
  Decimal Data(sv form, sv table, const Decimal& row, const Decimal& column);
  // --- C. System values
  Decimal GetSystemValue(sv key);
  str GetSystemText(sv key);
  // --- D. Page functions
  Decimal GetFunctionValueDouble(sv page, sv function, list<Arg> args = {});
  str GetFunctionValueString(sv page, sv function, const Decimal& a);
  str GetFunctionValueString(sv page, sv function, const Decimal& a, sv b);
  str GetFunctionValueString(sv page, sv function, const Decimal& a, double b);
  str GetFunctionValueString(sv page, sv function, const Decimal& a, const Decimal& b);
  str GetFunctionValueString(sv page, sv function, sv a, sv b, sv c);
  str GetFunctionValueString(sv page, sv function, sv a, sv b, sv c, double d);
  Decimal Argument(double index);
  str ArgumentStr(double index);
  // --- E. GIFI schedule reads
  Decimal GetSchValue(sv listKey, double slot);
  str GetSchText(sv listKey, double slot);
  Decimal GIFINameDouble(double statement, sv code, double kind);
  // --- F. Arithmetic and lists
  Decimal add(const Decimal& a, const Decimal& b);
  Decimal add(const Decimal& a, double b);
  Decimal add(double a, const Decimal& b);
  Decimal subtract(const Decimal& a, const Decimal& b);
  Decimal subtract(const Decimal& a, double b);
  Decimal subtract(double a, const Decimal& b);
  Decimal multiply(const Decimal& a, const Decimal& b);
  Decimal multiply(const Decimal& a, double b);
  Decimal multiply(double a, const Decimal& b);
  Decimal Divide(const Decimal& a, const Decimal& b);
  Decimal Divide(const Decimal& a, double b);
  Decimal Divide(double a, double b);
  Decimal Divide(double a, const Decimal& b);
  Decimal divide(const Decimal& a, double b);
  Decimal divide(const Decimal& a, const Decimal& b);
  Decimal negate(const Decimal& a);
  Decimal negate(double a);
  Decimal Absolute(const Decimal& a);
  Decimal Floor(const Decimal& a);
  Decimal Round(const Decimal& a, double places);
  Decimal Sum(sv page, list<Decimal> values);
  Decimal Count(sv page, list<Arg> items);
  Decimal Maximum(double first, list<Decimal> values);
  Decimal Maximum(list<Decimal> values);
  Decimal Minimum(double first, list<Decimal> values);
  Decimal Minimum(list<Decimal> values);
  // --- G. Comparisons
  bool gt(const Decimal& a, double b);
  bool gt(const Decimal& a, const Decimal& b);
  bool gtEquals(const Decimal& a, double b);
  bool gtEquals(const Decimal& a, const Decimal& b);
  bool lt(const Decimal& a, double b);
  bool lt(const Decimal& a, const Decimal& b);
  bool ltEquals(const Decimal& a, double b);
  bool ltEquals(const Decimal& a, const Decimal& b);
  bool equals(const Decimal& a, double b);
  bool equals(const Decimal& a, const Decimal& b);
  bool equals(i32 a, const Decimal& b);
  bool notEquals(const Decimal& a, double b);
  bool notEquals(const Decimal& a, const Decimal& b);
  bool notEquals(double a, const Decimal& b);
  bool bang(const Decimal& a);
  // --- H. Conversions and choices
  Decimal ToDecimal(double v);
  Decimal ToDecimalBool(bool v);
  Decimal ToDecimalStr(sv v);
  bool ToBool(const Decimal& v);
  bool ToBool(double v);
  bool ToBool(sv v);
  i32 ToInt(const Decimal& v);
  i32 ToInt(double v);
  Decimal Value(sv text);
  str String(const Decimal& v, double decimals);
  str String(double v, double decimals);
  Decimal If(bool flag, const Decimal& a, const Decimal& b);
  Decimal If(bool flag, const Decimal& a, double b);
  Decimal If(bool flag, double a, const Decimal& b);
  str If(bool flag, sv a, sv b);
  str IfNum(double flag, sv a, sv b);
  // --- I. Texts and formatting
  str Concatenate(list<sv> texts);
  str Concatenate(const Decimal& first, list<sv> texts);
  str LeftString(sv text, double count);
  str MidString(sv text, double start, double length);
  str MidString(sv text, const Decimal& start, double length);
  str MidString(sv text, double start, const Decimal& length);
  i32 Length(sv text);
  str StripChar(sv character, sv text);
  str Numeric(sv text);
  str Numeric(const Decimal& v);
  str PadRight(sv text, double width, i32 characterCode);
  str UpperCase(sv text);
  bool IsSubString(sv searched, sv sought);
  bool IfBlank(sv text);
  bool IfBlank(const Decimal& v);
  str FormatText(sv pattern, list<Arg> values);
  void FormatLabel(list<sv> values);
  void FormatLabel(const Decimal& amount, list<Arg> values);
  str FormatDate(const Decimal& date, sv pattern);
  // --- J. Dates
  Decimal DaysinPeriod(const Decimal& start, const Decimal& end);
  Decimal DaysinPeriod(const Decimal& start, double end);
  Decimal DaysinPeriod(double start, const Decimal& end);
  Decimal DaysinPeriod(double start, double end);
  Decimal YearMath(const Decimal& date, const Decimal& years);
  Decimal YearMath(const Decimal& date, double years);
  Decimal MonthMath(const Decimal& date, double months);
  Decimal DayMath(const Decimal& date, double days);
  Decimal Year(const Decimal& date);
  Decimal Month(const Decimal& date);
  Decimal Day(const Decimal& date);
  Decimal IsLeap(const Decimal& start, const Decimal& end);
  bool IsLeapYear(const Decimal& year);
  // --- K. Instance strings
  str InstanceString(sv base);
  double InstanceFromString(sv list, const Decimal& position);
  i32 IndexFromInstanceString(sv list, i32 copy);
  // --- L. Pages and copies of the return
  bool IncludePage(bool flag, sv formOrPage);
  bool IncludePage(const Decimal& flag, sv formOrPage);
  bool IncludePageNum(double flag, sv formOrPage);
  bool IncludePage(bool flag, const Decimal& pageNumber);
  bool IncludePage(const Decimal& flag, const Decimal& pageNumber);
  bool IncludePageNum(double flag, const Decimal& pageNumber);
  bool IncludeMultiples(sv form, const Decimal& count);
  bool IncludeMultiples(const Decimal& pageNumber, const Decimal& count);
  // --- M. Look-ups, validations, e-file
  Decimal LookUp(const Decimal& key, double tableId);
  bool ValidateSIN(sv text);
  bool ValidateSIN(sv text, i32 kind);
  bool ValidateG125(i32 copy);
  bool PostalCode(sv text);
  Decimal ProvinceNo(sv provinceName);
  str EFile(const Decimal& segment, double kind);

 private:
  // Field access shared by the read families.
  /// Where a page id and field name lead: the binding's kept resolution
  /// when it has one, else a look-up by name.
  FieldSlot slotOf(sv page, sv field);
  /// Tells the tracer, when it traces reads, that the script read a field.
  void noteRead(sv page, sv field) const;
  int plainReadCopy(const FieldSlot& target) const;
  int relatedCopy(const PageInstance& target) const;
  const morvane::Value& plainRead(sv page, sv field);
  const morvane::Value& copyRead(sv page, int copy, sv field);
  const morvane::Value& relatedRead(sv page, sv field);
  const morvane::Value& previousRead(sv page, sv field);
  struct FilledItem {
    const ScheduleItem* item = nullptr;
    Decimal amount;
  };
  FilledItem filledScheduleItem(sv listKey, int slot);
  morvane::Value callFunction(sv page, sv function, std::vector<morvane::Value> args);
  bool requestInclusion(bool include, std::string formOrPage);
  void store(morvane::Value v);

  ReturnServices& services_;
  ScriptBinding binding_;
  std::size_t readPosition_ = 0;  // of the next read, in the binding's kept reads
  morvane::Value result_;
  bool hasResult_ = false;
  std::vector<std::string> labelArguments_;
  bool hasLabelArguments_ = false;
};

/// Runs an element's script at a copy and returns the context it ran in
/// (its result and label arguments). Records the run in the tracer.
ExecutionContext runScript(ReturnServices& services, ScriptBinding binding, ScriptFn fn);

}  // namespace morvane
