// Opening a return file: the source of the returns (the file, or the
// roll-forward manager over it), then each return built form by form from
// the package data of its jurisdiction and filled from the source.
#include "documents/return_opener.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "documents/forms_version_rule.h"
#include "documents/tax_documents.h"
#include "kelsira/option_keys.h"
#include "morvane/io/file_structure.h"
#include "morvane/io/roll_forward_manager.h"
#include "ostrel/tx_settings.h"

namespace orvanta {
namespace {

/// The e-mail authorization values a return carries when it is opened.
void applyEmailAuthorization(morvane::Document& document) {
  namespace keys = kelsira::keys;
  const std::string authorized = document.systemValue(keys::AuthorizedEmailId).asText();
  if (ostrel::TXSettings::isCERT()) {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(""));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("0"));
  } else if (!authorized.empty()) {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(authorized));
    document.setSystemValue(keys::Email, morvane::Value(authorized));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("1"));
    document.setSystemValue(keys::IsEmailAuthorized, morvane::Value("1"));
  } else {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(""));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("0"));
  }
}

/// Where the returns come from: the file as it is, or the roll-forward
/// manager over it. Opening (even through the version roll) keeps the file's
/// returns and their document ids; the roll-forward command makes new ones.
struct Source {
  std::unique_ptr<durneth::LoadedFile> file;
  std::unique_ptr<morvane::RollForwardManager> manager;
  bool keepsStoredReturns = true;

  morvane::ReturnSource& returns() {
    if (manager) return *manager;
    return *file;
  }
  /// Moves to the next return; false when none is left.
  bool startNextReturn() {
    if (!returns().startNextReturn()) return false;
    if (manager && keepsStoredReturns) file->startNextReturn();
    return true;
  }
  const morvane::StoredReturn* storedReturn() const { return keepsStoredReturns ? file->currentReturn() : nullptr; }
};

class Opening {
 public:
  Opening(TaxDocuments& documents, std::filesystem::path path, bool rollForward)
      : documents_(documents), path_(std::move(path)), rollForward_(rollForward) {}

  OpenResult run() {
    std::optional<Source> source = openSource();
    if (!source) return std::move(result_);
    try {
      while (source->startNextReturn() && loadReturn(*source)) {
      }
    } catch (const std::exception& error) {
      result_.logLines.push_back(std::string("Loading a return file stopped: ") + error.what());
      result_.messages.push_back({OpenMessage::Kind::Error, error.what()});
    }
    for (OpenedReturn& opened : result_.returns) settle(*opened.document);
    return std::move(result_);
  }

 private:
  std::optional<Source> openSource() {
    Source source;
    source.keepsStoredReturns = !rollForward_;
    try {
      source.file = durneth::FileStructure::open(path_, !rollForward_);
    } catch (const std::exception& error) {
      refuse(OpenRefusal::Unreadable, "InvalidFile", std::string("Cannot read the return file: ") + error.what());
      return std::nullopt;
    }
    if (!source.file) {
      refuse(OpenRefusal::NotAReturnFile, "NotAValidFileLong", "Not a return file: " + path_.string());
      return std::nullopt;
    }
    try {
      const std::string fileVersion = morvane::RollForwardManager::fileVersion(*source.file);
      result_.rolledToThisRelease = !rollForward_ && rollsForwardOnOpen(fileVersion, documents_.formsVersion());
      if (rollForward_ || result_.rolledToThisRelease) {
        source.manager = std::make_unique<morvane::RollForwardManager>(*source.file, result_.rolledToThisRelease,
                                                                       documents_.registry());
      }
    } catch (const std::exception& error) {
      refuse(OpenRefusal::Unreadable, "InvalidFile",
             std::string("Cannot roll the return file forward: ") + error.what());
      return std::nullopt;
    }
    return source;
  }

  void refuse(OpenRefusal refusal, const char* messageId, std::string logLine) {
    result_.refusal = refusal;
    result_.messages.push_back({OpenMessage::Kind::Error, messageId});
    result_.logLines.push_back(std::move(logLine));
  }

  /// Loads the source's current return and holds it; false when opening
  /// stops here because that return is already open.
  bool loadReturn(Source& source) {
    const morvane::StoredReturn* stored = source.storedReturn();
    const std::string documentId =
        stored && !stored->documentId.empty() ? stored->documentId : TaxDocuments::newDocumentId();
    auto document = std::make_unique<morvane::Document>(documentId);
    for (const auto& [key, value] : source.returns().environmentValues()) document->setSystemValue(key, value);
    applyEmailAuthorization(*document);
    if (documents_.collection().documentAllreadyOpen(*document)) {
      result_.messages.push_back({OpenMessage::Kind::Notice, "AlreadyOpenFile"});
      result_.alreadyOpenId = documentId;
      return false;
    }

    OpenedReturn opened;
    std::vector<std::string> loadedForms;
    try {
      loadedForms = loadForms(source.returns(), *document, opened.report);
    } catch (...) {
      documents_.discard(*document);  // its calculator refers to it
      throw;
    }
    // Held from here on, so listed at once: whatever follows, it gets a workspace.
    const morvane::Document* storedWith = result_.returns.empty() ? nullptr : result_.returns.front().document;
    opened.document = &documents_.addNewReturn(std::move(document), storedWith);
    OpenedReturn& listed = result_.returns.emplace_back(std::move(opened));
    listed.tabbedForms = tabbedForms(*listed.document, loadedForms, source.returns().formNames(true));
    keepFileItems(*listed.document, stored);
    return true;
  }

  /// The required forms of the return's jurisdiction, then the other stored
  /// forms the package knows, each filled by the source. Returns the ids of
  /// the forms loaded, in order.
  std::vector<std::string> loadForms(morvane::ReturnSource& source, morvane::Document& document,
                                     morvane::LoadReport& report) {
    morvane::Calculator& calculator = documents_.calculatorFor(document);
    std::vector<std::string> storedForms = source.formNames(false);
    std::vector<std::string> loaded;
    for (morvane::Form* form : documents_.loadForms(document, documents_.requiredFormIds(document))) {
      loaded.push_back(form->id());
      if (documents_.formCat(document, form->id()) == nullptr) continue;
      try {
        source.loadForm(calculator, *form, report);
      } catch (const std::exception& error) {
        result_.messages.push_back({OpenMessage::Kind::Error, error.what()});
      }
      std::erase(storedForms, form->id());
    }
    std::vector<std::string> others;
    for (const std::string& name : storedForms) {
      if (documents_.formCat(document, name) != nullptr) {
        others.push_back(name);
      } else {
        report.add(morvane::LoadIssue::Kind::FormUnknown, name);
      }
    }
    for (morvane::Form* form : documents_.loadForms(document, others)) {
      loaded.push_back(form->id());
      try {
        source.loadForm(calculator, *form, report);
      } catch (const std::exception& error) {
        result_.logLines.push_back(std::string("A stored form could not be read: ") + error.what());
      }
    }
    return loaded;
  }

  std::vector<std::string> tabbedForms(const morvane::Document& document, const std::vector<std::string>& loaded,
                                       const std::vector<std::string>& shown) {
    std::vector<std::string> tabbed;
    for (const std::string& formId : loaded) {
      const morvane::FormCatalogueEntry* entry = documents_.formCat(document, formId);
      const bool visible = entry == nullptr || entry->visible;
      if (visible && std::find(shown.begin(), shown.end(), formId) != shown.end()) tabbed.push_back(formId);
    }
    return tabbed;
  }

  /// The header items and file of an opened return; a rolled-forward one has
  /// no file yet and cannot be e-filed or sent as a T1013 as it stands.
  void keepFileItems(const morvane::Document& held, const morvane::StoredReturn* stored) {
    morvane::ReturnDocuments& collection = documents_.collection();
    if (stored != nullptr) {
      for (const auto& [key, value] : stored->header) collection.setHeaderValue(held, key, value);
    }
    collection.setFileName(held.id(), rollForward_ ? std::nullopt : std::optional(path_));
    if (rollForward_) {
      collection.setHeaderValue(held, durneth::thEFileStatus, std::string(durneth::EFileStatus_NotEligible));
      collection.setHeaderValue(held, durneth::thT1013Status, std::string(durneth::T1013Status_NotEligible));
    }
  }

  /// Calculation and page functions of an opened return. Loading computed
  /// values but changed nothing the user keyed; a return rolled forward has
  /// no file yet and counts as changed.
  void settle(morvane::Document& document) {
    try {
      documents_.forceExecution(document);
      documents_.executePageFunctions(document);
    } catch (const std::exception& error) {
      result_.logLines.push_back(std::string("Calculating an opened return stopped: ") + error.what());
      result_.messages.push_back({OpenMessage::Kind::Error, error.what()});
    }
    documents_.collection().setDirty(document, rollForward_);
  }

  TaxDocuments& documents_;
  std::filesystem::path path_;
  bool rollForward_;
  OpenResult result_;
};

const char* kindText(morvane::LoadIssue::Kind kind) {
  using Kind = morvane::LoadIssue::Kind;
  switch (kind) {
    case Kind::FormUnknown: return "is a form this year's package does not know";
    case Kind::PageUnknown: return "is a page this year's form does not have";
    case Kind::PageNotBuilt: return "is a page no class of the forms library builds";
    case Kind::ElementUnknown: return "is an element the page does not declare";
    case Kind::ElementHoldsNoValue: return "is an element that holds no value";
    case Kind::CopyOutOfRange: return "is a copy the form does not have";
    case Kind::TargetMalformed: return "is a roll-forward target that is not Page.Element";
    case Kind::TargetPageAbsent: return "is a roll-forward target on a page the return does not hold";
    case Kind::NoSource: return "is a roll-forward target without an entry in the map";
    case Kind::SourcePageAbsent: return "reads a page last year's return does not hold";
    case Kind::ScriptMissing: return "needs a roll-forward script the forms library does not offer";
    case Kind::NoMap: return "was not rolled forward: the forms library has no roll-forward map";
  }
  return "was skipped";
}

}  // namespace

OpenResult openReturnFile(TaxDocuments& documents, const std::filesystem::path& path, bool rollForward) {
  return Opening(documents, path, rollForward).run();
}

std::string describe(const morvane::LoadIssue& issue) {
  std::string where = issue.page;
  if (!issue.element.empty()) where += "." + issue.element;
  if (issue.copy >= 0) where += " (copy " + std::to_string(issue.copy + 1) + ")";
  return where + " " + kindText(issue.kind);
}

}  // namespace orvanta
