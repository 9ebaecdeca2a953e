// The return commands of the main controller: forms removal, overrides,
// recalculation, zoom, language, help and the other applications.
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "common/event_manager.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "ostrel/tx_settings.h"
#include "shell/about_orvanta_controller.h"
#include "shell/main_controller.h"
#include "shell/main_menus.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {
namespace {

// The zoom is 1.0 + 0.2 n for whole n from -2 to 10 (0.6 to 3.0).
constexpr int kMinZoomSteps = -2;
constexpr int kMaxZoomSteps = 10;

// The product's web site, https only.
constexpr const char* kProductWebSite = "https://www.orvanta.ca";

// Calculators that may be started, tried in order; never through a shell.
const char* const kCalculatorPrograms[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"};

}  // namespace

bool MainController::canRemoveForm() const {
  const TaxReturnViewController* workspace = currentTaxReturnView();
  if (workspace == nullptr || workspace->currentForm().isEmpty()) return false;
  const morvane::FormCatalogueEntry* entry =
      documents_.formCat(*workspace->taxDocument(), workspace->currentForm().toStdString());
  return entry == nullptr || !entry->isRequired;
}

void MainController::removeSelectedForm() {
  morvane::Document* document = currentActiveDocument();
  TaxReturnViewController* workspace = currentTaxReturnView();
  if (document == nullptr || workspace->currentForm().isEmpty()) return;
  if (!canRemoveForm()) {
    TaxMessageBox::showError("SharedFormCanNotRemove");
    return;
  }
  // The workspace closes the form's tabs, asks about the rest of its group,
  // removes them from the return and marks the return changed.
  workspace->removeFormWithGroup(workspace->currentForm(), true);
}

void MainController::removeAllOverrides() {
  morvane::Document* document = currentActiveDocument();
  if (document == nullptr) return;
  morvane::Calculator& calculator = documents_.calculatorFor(*document);
  for (bool legitimate : {true, false}) {
    for (const morvane::ElementRef& ref : document->overriddenElements(legitimate)) {
      calculator.clearOverride(ref.pageId, ref.element, ref.copy);
    }
  }
  EventManager::raiseUpdateEvent(document);
}

void MainController::recalculate() {
  morvane::Document* document = currentActiveDocument();
  if (document == nullptr) return;
  documents_.forceExecution(*document);
  documents_.executePageFunctions(*document);
  documents_.collection().setDirty(*document);
  EventManager::raiseUpdateEvent(document);
}

void MainController::setZoomSteps(int steps) {
  if (steps < kMinZoomSteps || steps > kMaxZoomSteps || steps == zoomSteps_) return;
  zoomSteps_ = steps;
  zoomFactor_ = 1.0 + 0.2 * steps;
  emit zoomFactorChanged(static_cast<float>(zoomFactor_));
  if (menus_ != nullptr) menus_->validate();
}

void MainController::performZoomIn() { setZoomSteps(zoomSteps_ + 1); }
void MainController::performZoomOut() { setZoomSteps(zoomSteps_ - 1); }

void MainController::toggleLanguage() {
  kelsira::Kelsira::setLanguage(kelsira::Kelsira::isEnglish() ? "French" : "English");
  kelsira::Kelsira::saveOptions();
}

void MainController::showHelp() {
  QDesktopServices::openUrl(QUrl(QString(kProductWebSite) + "/documentation/2025/T2/en/index.htm"));
}

void MainController::downloadRemoteSupportTool() {
  QDesktopServices::openUrl(QUrl(QString(kProductWebSite) + "/help/remote-support"));
}

void MainController::showCalculator() {
  for (const char* program : kCalculatorPrograms) {
    if (QProcess::startDetached(program, {})) return;
  }
}

void MainController::aboutOrvanta() {
  AboutOrvantaController about(window_);
  about.showModal();
}

}  // namespace orvanta
