// The print commands: preparing the return, the print dialog, the current
// form's PDF and the print format editor.
#include "shell/print_commands.h"

#include <exception>

#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "kelsira/option_keys.h"
#include "morvane/script/package_data.h"
#include "print/formatter_collection.h"
#include "print/my_window_controller.h"
#include "print/print_dialog_ctrl.h"
#include "print/message_language.h"
#include "print/print_file_names.h"
#include "print/printable_pages.h"
#include "shell/main_controller.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {
namespace {
QString systemText(const morvane::Document& document, std::string_view key) {
  return QString::fromStdString(document.systemValue(key).asText());
}
}  // namespace

PrintCommands::PrintCommands(MainController& controller, PrintOptions& options, PrintFormatFiles files,
                             PdfOpener openPdf)
    : controller_(controller), options_(options), files_(std::move(files)), openPdf_(std::move(openPdf)) {}

std::set<QString> PrintCommands::printableFormIds(const morvane::ClassRegistry& registry) {
  std::set<QString> ids;
  const std::unique_ptr<morvane::PackageDataLoader> loader = morvane::makePackageDataLoader(registry);
  if (loader == nullptr) return ids;
  std::vector<std::string> sequence;
  loader->intializePrintSequence(sequence);
  for (const std::string& id : sequence) ids.insert(QString::fromStdString(id));
  return ids;
}

PrintDialogCtrl* PrintCommands::printTaxReturn(QWidget* parent) {
  morvane::Document* document = controller_.currentActiveDocument();
  if (document == nullptr) return nullptr;
  TaxDocuments& documents = controller_.documents();
  try {
    if (QWidget* focused = parent ? parent->focusWidget() : nullptr) focused->clearFocus();
    documents.forceExecution(*document);
    // A return with a file is stored first; a new one is printed as it stands.
    if (!documents.collection().fileName(*document).empty() &&
        !documents.saveAndRemove(document->id(), false, true, false)) {
      TaxMessageBox::showError(TaxLocalization::textForId("msgReturnNotStored", "PrintFormats"));
    }
    if (!document->overriddenElements(true).empty() || !document->overriddenElements(false).empty()) {
      TaxMessageBox::showError(TaxLocalization::textForId("msgOverriddenValues", "PrintFormats"));
    }
    auto* dialog = new PrintDialogCtrl(*document, documents.packageData(*document).printSequence(), options_, files_,
                                       openPdf_, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addReturnInfo(systemText(*document, "BN"), systemText(*document, kelsira::keys::T2CompanyName));
    return dialog;
  } catch (const std::exception& error) {
    TaxMessageBox::showError(QString::fromUtf8(error.what()));
    return nullptr;
  }
}

std::optional<QString> PrintCommands::printCurrentForm() {
  morvane::Document* document = controller_.currentActiveDocument();
  TaxReturnViewController* workspace = controller_.currentTaxReturnView();
  if (document == nullptr || workspace == nullptr || workspace->currentForm().isEmpty()) return std::nullopt;
  const QString formName = workspace->currentForm();
  const morvane::Form* form = document->findForm(formName.toStdString());
  if (form == nullptr) {
    TaxMessageBox::showError(TaxLocalization::textForId("msgNoFormToPrint", "PrintFormats"));
    return std::nullopt;
  }
  controller_.documents().forceExecution(*document);
  const morvane::views::PageLanguage language = morvane::views::pageLanguageOf(*document);
  TaxReturnViewForPrinting view;
  view.addPageDocsToPrint(getPrintablePages(*form, true, language));
  const QString name = PrintFileNames::currentFormPdfName(systemText(*document, kelsira::keys::T2CompanyName),
                                                          systemText(*document, "BN"), formName);
  return PdfPrintJob::run(view, options_.pdfFileFolder(), name, printMessageLanguage(), openPdf_,
                          options_.showPrintDia())
      .pdfPath;
}

void PrintCommands::managePrintFormats(QWidget* parent) {
  auto collection = std::make_unique<FormatterCollection>(
      files_, printableFormIds(controller_.documents().registry()));
  auto* window = new MyWindowController(std::move(collection), parent);
  window->showPrintFormats();
}

}  // namespace orvanta
