// Between a return in the engine and a stored return: taking a document's
// values for a file, and putting stored values back into this year's pages.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "morvane/io/load_report.h"
#include "morvane/io/return_file.h"
#include "morvane/recalc/calculator.h"

namespace morvane {

/// The stored form of a return: its system values, its forms with their
/// copies and pages, and every element value that is set or overridden
/// (blank cells that are not overridden are left out). `shownForms` names
/// the forms that get a tab; `header` holds the return-file header items.
StoredReturn captureReturn(const Document& document, const std::vector<std::string>& shownForms,
                           std::map<std::string, std::string, std::less<>> header = {});

/// Copies the stored system values into the document (transient keys never).
void restoreSystemValues(Document& document, const StoredReturn& stored);

/// Puts the stored values of one form back into a form the document holds:
/// the copies first (a form of one copy keeps one), then each value through
/// the element's conversion, with its override flag. A stored page the form
/// does not have, a page no class builds, an element its page does not
/// declare or that holds no value, and a copy the form does not have are
/// skipped and noted in `report`.
void restoreForm(Document& document, Form& form, const StoredForm& stored, LoadReport& report);

/// Rebuilds a stored return in the calculator's document: system values,
/// then each stored form loaded through its page classes (the catalogue's
/// pages when the package data knows the form; a form it does not know is
/// skipped and reported; without package data, the stored pages) and filled
/// with restoreForm. The caller runs the full calculation afterwards.
LoadReport restoreReturn(Calculator& calculator, const StoredReturn& stored);

/// A document holding a stored return exactly as stored, whatever classes
/// the registry has: every stored page gets a plain description with one
/// field (holding any value) per stored element. Reads of elements that
/// were never stored give blank. Roll-forward scripts read a prior-year
/// return through it.
std::unique_ptr<Document> storedDocument(const StoredReturn& stored);

}  // namespace morvane
