// Start-up of the main window: the "MainUI" registration, the list of open
// returns, the menus in both languages, their enabling rules and the zoom.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>

#include "common/shell_services.h"
#include "shell/main_menus.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(ShellTest, StartUpRegistersMainUIAndShowsTheStartPage) {
  EXPECT_EQ(ShellServices::container().mainUI(), &controller());
  EXPECT_EQ(window->windowTitle(), "Orvanta T2 2025");
  ASSERT_EQ(window->openReturnsList()->count(), 1);
  EXPECT_EQ(window->openReturnsList()->itemText(0), "Start Page");
  EXPECT_EQ(controller().currentActiveDocument(), nullptr);
  EXPECT_FALSE(controller().isFormVisibleInTabs("ID"));
  window->menus().validate();
  for (const char* id : {"titleSave", "titleSaveAs", "titleClose"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(window->menus().action(id)->isEnabled());
  }
  EXPECT_TRUE(window->menus().action("titleRollForward")->isEnabled());
}

TEST_F(ShellTest, LanguageSwitchRetitlesMenusStartPageAndList) {
  struct Case {
    const char* language;
    const char* fileMenu;
    const char* newItem;
    const char* startPage;
  };
  const Case cases[] = {
      {"French", "Fichier", "Nouvelle déclaration", "Page d'accueil"},
      {"English", "File", "New Return", "Start Page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    controller().toggleLanguage();
    EXPECT_EQ(kelsira::Kelsira::language(), c.language);
    EXPECT_EQ(window->menus().menu("titleFile")->title(), QString::fromUtf8(c.fileMenu));
    EXPECT_EQ(window->menus().action("titleNew")->text(), QString::fromUtf8(c.newItem));
    EXPECT_EQ(window->openReturnsList()->itemText(0), QString::fromUtf8(c.startPage));
  }
}

TEST_F(ShellTest, ZoomStepsStopAtTheirBoundsAndPostOnlyChanges) {
  QSignalSpy posted(&controller(), &MainController::zoomFactorChanged);
  window->menus().validate();
  EXPECT_FALSE(window->menus().action("titleZoomOut")->isEnabled()) << "zoom out is disabled at 1.0";
  for (int i = 0; i < 11; ++i) controller().performZoomIn();
  EXPECT_DOUBLE_EQ(controller().zoomFactor(), 3.0);
  EXPECT_EQ(posted.count(), 10) << "the eleventh step does nothing";
  window->menus().validate();
  EXPECT_TRUE(window->menus().action("titleZoomIn")->isEnabled()) << "enabled below 4.0 although it has no effect";
  for (int i = 0; i < 13; ++i) controller().performZoomOut();
  EXPECT_DOUBLE_EQ(controller().zoomFactor(), 0.6);
  EXPECT_EQ(posted.count(), 22);
}

TEST(MainControllerAnswers, MessageCodesTurnIntoAnswers) {
  EXPECT_EQ(MainController::craAnsFromMessageReturnCode(1000), 1);
  EXPECT_EQ(MainController::craAnsFromMessageReturnCode(1001), 2);
  EXPECT_EQ(MainController::craAnsFromMessageReturnCode(1002), 0);
}

}  // namespace
}  // namespace orvanta::testing
