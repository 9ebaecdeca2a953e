// A main window with one new return whose jurisdiction the user set to
// Ontario, and its workspace, for the workspace's tests.
#pragma once

#include <QTabWidget>

#include "common/execution_state.h"
#include "shell/tax_return_view_controller.h"
#include "shell_fixture.h"
#include "workspace/form_view_controller.h"
#include "workspace/identification_tab.h"

namespace orvanta::testing {

class WorkspaceTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    controller().newTaxDocument();
    workspace = controller().currentTaxReturnView();
    ASSERT_NE(workspace, nullptr);
    document = workspace->taxDocument();
    // The user picks the jurisdiction on the identification tab.
    emit workspace->identificationTab()->jurisdictionChosen("Ontario");
  }

  /// Loads forms the return does not hold yet.
  void load(const std::vector<std::string>& formIds) { documents->loadForms(*document, formIds); }
  /// Tab labels in order.
  QStringList tabLabels(const QTabWidget* tabs) const {
    QStringList labels;
    for (int index = 0; index < tabs->count(); ++index) labels << tabs->tabText(index);
    return labels;
  }

  morvane::Document* document = nullptr;
  TaxReturnViewController* workspace = nullptr;
};

}  // namespace orvanta::testing
