// The roll-forward manager: makes this year's returns from a file of an
// earlier forms version, as the forms library's roll-forward map says.
#pragma once

#include <memory>
#include <string>

#include "morvane/io/file_structure.h"
#include "morvane/io/roll_forward_map.h"
#include "morvane/registry/registry.h"

namespace morvane {

/// A source of this year's returns mapped from a loaded file. The map comes
/// from the loader class `RollForwardManagerLoaderT22025` of the registry,
/// asked once with the file's forms version; its operations must be
/// registered with exactly the function types of roll_forward_map.h. Without
/// that class the map is empty and every target is reported (NoMap).
///
/// Filling a target, copy for copy (every copy of the target's form in the
/// new return):
///  - a prior-year source takes the named element of the same copy of the
///    named page of the file's return;
///  - an open-return source takes the named element of the file's return,
///    on the target's own page when the source names no page;
///  - a script source runs the script once per copy with the current
///    multiple at that copy; its reads answer from the file's return at the
///    same copy, and what it assigns goes into the target;
///  - an empty source gives no value.
/// A value the file does not hold leaves the target as it is. A target that
/// names a page the new return does not hold, or an element its page does
/// not declare, and a source page the file's return does not hold, are
/// skipped and reported, never fatal.
class RollForwardManager : public ReturnSource {
 public:
  /// The forms version of a loaded file ("2024_2").
  static std::string fileVersion(const durneth::LoadedFile& file);

  /// `file` must outlive the manager. With `isFileOpen` false the manager
  /// rolls last year's returns forward: the system values of the map's
  /// environment list travel, the map's plain entries fill the targets, and
  /// the new return is marked as rolled forward on `rollForwardDate`
  /// ("yyyy-MM-dd"; today when empty). With `isFileOpen` true the file is a
  /// return of an earlier release of this year's forms: every stored value
  /// is put back and only the map's versioned entries (for the file's forms
  /// version) are applied over them.
  RollForwardManager(const durneth::LoadedFile& file, bool isFileOpen, const ClassRegistry& registry,
                     std::string rollForwardDate = {});

  /// Whether the loader class offered a map.
  bool hasMap() const { return hasMap_; }
  const RollForwardMap& map() const { return map_; }
  const RollForwardFormLists& formLists() const { return formLists_; }
  const RollForwardEnvironment& environmentList() const { return environment_; }

  bool startNextReturn() override;
  /// Rolling forward: the listed system values the file's return holds,
  /// plus "T2_Rollforward_FLAG" (1) and "RollforwardDate". Opening: every
  /// stored system value.
  std::map<std::string, Value, std::less<>> environmentValues() const override;
  /// The stored forms of the file's return under this year's form ids.
  std::vector<std::string> formNames(bool shownOnly) const override;
  /// Fills one form of the new return: its copies follow the file's form
  /// (both allowing copies), then the targets of its form list are filled
  /// (opening: the stored values first, then the versioned entries).
  void loadForm(Calculator& calculator, Form& form, LoadReport& report) override;

  /// Makes this year's return from the current one in the calculator's
  /// document: the environment values, the stored forms loaded through
  /// their page classes (forms the package data does not know are skipped
  /// and reported), every form filled by loadForm, and the targets of form
  /// lists whose form the return does not hold. The caller runs the full
  /// calculation afterwards.
  LoadReport fillReturn(Calculator& calculator);

  /// The file's current return as a document of its stored values (what
  /// sources and scripts read); nullptr before the first return.
  const Document* sourceDocument() const { return source_.get(); }

 private:
  const StoredForm* storedForm(std::string_view formId) const;
  std::string thisYearsFormId(const std::string& storedId) const;
  void applyFormList(Document& target, std::string_view formId, LoadReport& report) const;
  void applyTarget(Document& target, const std::string& key, LoadReport& report) const;
  void fillCopy(Document& target, PageInstance& page, const Element& element, int copy,
                const RollForwardSource& source) const;
  void runScript(Document& target, PageInstance& page, const Element& element, int copy, ScriptFn script) const;

  const durneth::LoadedFile& file_;
  bool isFileOpen_;
  std::string version_;
  std::string rollForwardDate_;
  bool hasMap_ = false;
  RollForwardMap map_;
  RollForwardFormLists formLists_;
  RollForwardEnvironment environment_;
  OldToNewForms oldToNew_;
  std::size_t next_ = 0;
  const StoredReturn* current_ = nullptr;
  std::unique_ptr<Document> source_;
};

}  // namespace morvane
