// Building the CIF filing text: load the description, walk it, write it.
//
// Record layout of the text (one record per line, each line ended by "\n",
// fields separated by "|", the value last so that it may hold any character):
//
//     FORM|LINE|SEQUENCE|VALUE
//
// - FORM: the CIF form number of the last form segment written ("200" for
//   the header, "001" for Schedule 1); lines of a form group without a form
//   segment of its own (the T2 jacket, the Schedule 8 supplement) stand under
//   the form written before them.
// - LINE: the element's LineNumber exactly as declared ("300", "0001",
//   "DRTY*55", "TAXINC*55*1", "T3"), or what its LineNumberScript answered.
//   An element without a line is not written.
// - SEQUENCE: empty for a plain line; for a Sequenced element, and for each
//   record of a GIFI notes line, the running count of that line within its
//   form, copies and rows included (1, 2, ...). Rows left out take no number.
// - VALUE, by LineType:
//   Integral: a whole number (rounded half away from zero), "-" before a
//   negative one; a flag answer gives 1 or 0, a text answer is written as
//   the script gave it. WithCents: two decimals. DoubleNumeric: up to five
//   decimals, trailing zeros dropped. CIFPercent and Percent: up to five
//   decimals, fewer when the declared Length asks for it; a text answer as
//   given. Date: yyyyMMdd, empty for no date. YesButton: 1 for yes, 2 for no.
//   Text: the text, line breaks turned into blanks. GIFINotes: one record
//   per line of the text, cut at the declared width. A date-time element
//   (TypeDef): yyyyMMdd ("0" without a date), a blank and the time's digits
//   when there is a time. A form segment element without a script: 1.
//
// Values that cannot be written stop the whole text: a text longer than its
// declared Length, an amount of more than 13 digits, a negative amount on a
// line without AllowNegatives, a date that is no date or falls outside the
// years 1900 to 2099.
#include "zorlith/t2_cif_data.h"

namespace zorlith {

std::unique_ptr<MappingGroup> loadDescription(const morvane::ClassRegistry& registry, std::string_view className) {
  const morvane::ClassEntry* entry = registry.find(className);
  if (entry == nullptr) return nullptr;
  const auto load = entry->operation<LoadMappingInfoFn>(kLoadMappingInfo);
  if (load == nullptr) return nullptr;
  auto root = std::make_unique<MappingGroup>();
  load(*root);
  return root;
}

std::string writeCifText(const std::vector<CifRecord>& records) {
  std::string text;
  text.reserve(records.size() * 24);
  for (const CifRecord& record : records) {
    text += record.form;
    text += '|';
    text += record.line;
    text += '|';
    if (record.sequence > 0) text += std::to_string(record.sequence);
    text += '|';
    text += record.value;
    text += '\n';
  }
  return text;
}

CifFiling T2CIFData::dotCorString() const {
  CifFiling filing;
  const morvane::ClassEntry* entry = registry_.find(kT2CifClass);
  const std::unique_ptr<MappingGroup> root = loadDescription(registry_, kT2CifClass);
  if (entry == nullptr || root == nullptr) {
    filing.problems.push_back({"", "", std::string(kT2CifClass), "the CIF mapping class is not available"});
    return filing;
  }
  CifWalk walk = walkCif(*root, *entry, services_);
  filing.problems = std::move(walk.problems);
  filing.unresolvedScripts = std::move(walk.unresolvedScripts);
  if (filing.problems.empty()) filing.text = writeCifText(walk.records);
  return filing;
}

}  // namespace zorlith
