// Languages in the workspace: the return's language switches the pages it
// shows and prints at once, open tabs included; the interface language
// relabels the identification tab at once.
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "identification/date_field.h"
#include "identification/id_error_view.h"
#include "morvane/views/page_language.h"
#include "morvane/views/page_view.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace workspace_language_tests {

using morvane::views::PageLanguage;

class WorkspaceLanguageTest : public WorkspaceTest {
 protected:
  void chooseReturnLanguage(int index) {
    auto* combo = workspace->identificationTab()->findChild<QComboBox*>("languageOfReturn");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  const morvane::views::PageView* pageView(const QString& form, const QString& pageId) const {
    FormViewController* view = workspace->formView(form);
    return view ? view->instanceView(0)->pageViewFor(pageId) : nullptr;
  }
  bool isSet(std::string_view element) const {
    const morvane::Cell* cell = document->findPage("ID")->cell(element, 0);
    return cell != nullptr && cell->value.asBool();
  }
};

TEST_F(WorkspaceLanguageTest, TheReturnsLanguageSwitchesItsPagesAtOnce) {
  const QString form = QString::fromStdString(document->findPage("T2_1")->form().id());
  const QString idForm = QString::fromStdString(document->findPage("ID")->form().id());
  workspace->selectFormInTabs(idForm);
  workspace->selectFormInTabs(form);  // the identification form's tab stays open behind
  ASSERT_NE(pageView(form, "T2_1"), nullptr);
  EXPECT_EQ(pageView(form, "T2_1")->language(), PageLanguage::English);
  QTabWidget* pageTabs = workspace->formView(form)->instanceView(0)->formInstanceTabView();
  pageTabs->setCurrentIndex(1);  // page 2 shown, page 1's tab behind it
  const QString englishTip = pageTabs->tabToolTip(0);

  chooseReturnLanguage(1);
  EXPECT_EQ(morvane::views::pageLanguageOf(*document), PageLanguage::French) << "what prints follows too";
  EXPECT_EQ(pageView(form, "T2_2")->language(), PageLanguage::French) << "the page shown";
  EXPECT_NE(pageTabs->tabToolTip(0), englishTip) << "the tool tip of a page behind";
  EXPECT_EQ(pageTabs->tabToolTip(0), pageView(form, "T2_1")->tooltip());
  workspace->selectFormInTabs(idForm);
  EXPECT_EQ(pageView(idForm, "ID")->language(), PageLanguage::French) << "an open tab, once shown";
  // Unanswered, the language of correspondence is the return's own.
  EXPECT_TRUE(isSet("seeRadio1"));
  EXPECT_FALSE(isSet("seeRadio2"));

  chooseReturnLanguage(0);
  EXPECT_EQ(pageView(idForm, "ID")->language(), PageLanguage::English);
  EXPECT_EQ(document->systemValue("LanguageOfReturn").asText(), "0");
}

TEST_F(WorkspaceLanguageTest, AnAnsweredLanguageOfCorrespondenceIsKept) {
  documents->calculatorFor(*document).setValue("ID", "seeRadio2", 0, morvane::Value(true));
  chooseReturnLanguage(1);
  EXPECT_FALSE(isSet("seeRadio1"));
  EXPECT_TRUE(isSet("seeRadio2"));
}

TEST_F(WorkspaceLanguageTest, TheIdentificationTabFollowsTheInterfaceLanguageAtOnce) {
  IdentificationTab* tab = workspace->identificationTab();
  auto* layout = qobject_cast<QFormLayout*>(tab->layout());
  auto labelOf = [&](const char* field) {
    QWidget* widget = tab->findChild<QWidget*>(field);
    QWidget* row = widget->parentWidget() != tab ? widget->parentWidget() : widget;
    auto* label = qobject_cast<QLabel*>(layout->labelForField(row));
    return label ? label->text() : QString();
  };
  auto* fromFiscal = tab->findChild<DateField*>("fromFiscal");
  auto* businessNumber = tab->findChild<IDErrorView*>("errBusinessNo");
  ASSERT_NE(businessNumber, nullptr);
  struct Case {
    const char* language;
    const char* nameLabel;
    const char* dateHint;
    const char* businessNumberMessage;
  };
  const Case cases[] = {
      {"French", "Nom de la société", "AAAAMMJJ", "Le numéro d'entreprise fédéral est invalide ou manquant."},
      {"English", "Corporation name", "YYYYMMDD", "Federal Business number is either invalid or missing."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    kelsira::Kelsira::setLanguage(c.language);
    EXPECT_EQ(labelOf("corpName"), QString::fromUtf8(c.nameLabel));
    EXPECT_EQ(fromFiscal->placeholderString(), c.dateHint);
    EXPECT_EQ(businessNumber->toolTip(), QString::fromUtf8(c.businessNumberMessage));
  }
}

}  // namespace workspace_language_tests
}  // namespace orvanta::testing
