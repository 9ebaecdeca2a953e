// Opening a return file into the open returns, without any window: reading
// the file, the forms-version rule, roll-forward, building each return's
// forms with its stored values, and a report of what happened.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "morvane/io/load_report.h"

namespace morvane {
class Document;
}

namespace orvanta {

class TaxDocuments;

/// A message for the user, in the order it arose: a message id of the
/// message table, or the text of a failure the engine describes.
struct OpenMessage {
  enum class Kind { Error, Notice };
  Kind kind = Kind::Error;
  std::string idOrText;
  friend bool operator==(const OpenMessage&, const OpenMessage&) = default;
};

/// Why a file gave no return at all.
enum class OpenRefusal {
  None,
  Unreadable,      // a return file that cannot be read: damaged, newer, of a later tax year, refused by the system
  NotAReturnFile,  // empty, not SQLite, or another program's database
};

/// One return of the file, held by the open returns, calculated, and dirty
/// only when it was rolled forward (it has no file yet).
struct OpenedReturn {
  morvane::Document* document = nullptr;
  /// The forms that get a tab: loaded, stored as shown, and not hidden by the
  /// catalogue; in the order they were loaded.
  std::vector<std::string> tabbedForms;
  /// What could not be placed: stored forms this year's package does not
  /// know, pages the forms no longer have, elements, copies, roll-forward
  /// targets.
  morvane::LoadReport report;
};

struct OpenResult {
  OpenRefusal refusal = OpenRefusal::None;
  /// The returns opened, in the file's order.
  std::vector<OpenedReturn> returns;
  /// What to show the user, in order.
  std::vector<OpenMessage> messages;
  /// What to log only: the reason of a refusal, a stored form that could
  /// not be read, a load that stopped.
  std::vector<std::string> logLines;
  /// Whether the file was of an earlier release of this year's forms and
  /// was rolled forward while it opened.
  bool rolledToThisRelease = false;
  /// The id of a held return that the file's next return duplicates
  /// (the same file opened twice); "" when none. Opening stops there.
  std::string alreadyOpenId;
};

/// Opens the return file at `path` into `documents`. Each return is held as
/// it was stored (its document id, header items and file), or with
/// `rollForward` made anew from last year's file (new id, no file,
/// e-filing and T1013 status "not eligible"). A file of an earlier release
/// of this year's forms is rolled forward as it opens (see
/// rollsForwardOnOpen). Returns of one file are saved together again.
/// Never throws for a bad file: the refusal, messages and log lines say
/// what happened, and the returns opened before a failure stay open.
OpenResult openReturnFile(TaxDocuments& documents, const std::filesystem::path& path, bool rollForward);

/// A skipped entry of a load report in words, for the log ("page T2S9 of
/// form T2S9 is not on this year's form").
std::string describe(const morvane::LoadIssue& issue);

}  // namespace orvanta
