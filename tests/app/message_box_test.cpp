// The message box's texts, buttons and answer codes in both languages, and
// the "%@" substitution of message formats.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "common/qt_message_presenter.h"
#include "common/tax_localization.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(ShellTest, MessageBoxesLookUpTextsAndAnswerTheCodeOfTheButtonPressed) {
  struct Case {
    const char* name;
    const char* language;
    int (*show)();
    int press;
    QStringList buttons;
    int code;
  };
  const Case cases[] = {
      {"an id without text shows itself", "English", [] { return TaxMessageBox::showMessage("NoSuchId"); }, 0,
       {"OK"}, 1000},
      {"French confirmation", "French", [] { return TaxMessageBox::showMessageWithOkCancel("AlreadyOpenFile"); }, 1,
       {"OK", "Annuler"}, 1001},
      {"three titles: the right one is the default",
       "English", [] { return TaxMessageBox::showMessageWith("x", "A", "B", "C"); }, 0, {"C", "B", "A"}, 1000},
      {"yes, no, exit", "English", [] { return TaxMessageBox::showMessageWithYesNoExit("x"); }, 2,
       {"Yes", "No", "Exit"}, 1002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kelsira::Kelsira::setLanguage(c.language);
    messages->shown.clear();
    messages->answers = {c.press};
    EXPECT_EQ(c.show(), c.code);
    EXPECT_EQ(TaxMessageBox::returnCode(), c.code);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, "Orvanta");
    EXPECT_EQ(messages->shown[0].buttons, c.buttons);
  }
  kelsira::Kelsira::setLanguage("English");
  messages->shown.clear();
  TaxMessageBox::showMessage("NoSuchId");
  EXPECT_EQ(messages->shown[0].text, "NoSuchId");
}

TEST_F(ShellTest, MessageFormatsFillOnlyTheirPlaceholders) {
  EXPECT_EQ(TaxLocalization::substitute("Form %@ of %@", {"S1", "Acme"}), "Form S1 of Acme");
  EXPECT_EQ(TaxLocalization::substitute("100%@ %d %s", {"%"}), "100% %d %s") << "printf sequences stay text";
  EXPECT_EQ(TaxLocalization::substitute("%@ and %@", {"one"}), "one and %@");
  controller().showTaxMessageDialog("Value %@ refused", QVariant("12a"));
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].text, "Value 12a refused");
  EXPECT_EQ(messages->shown[0].buttons, QStringList{"OK"});
}

// The real box: Escape presses the button the request names, else the last.
TEST(QtMessagePresenterTest, EscapePressesTheEscapeButton) {
  struct Case {
    QStringList buttons;
    int escapeButton;
    int answer;
  };
  const Case cases[] = {
      {{"Save", "Don't Save", "Cancel"}, 2, 2},  // never the destructive middle button
      {{"Open", "Delete", "Later"}, -1, 2},      // the last by default
      {{"Yes", "No"}, 0, 0},                     //
  };
  for (const Case& test : cases) {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessagePresenter presenter;
    EXPECT_EQ(presenter.present({.text = "x", .buttons = test.buttons, .escapeButton = test.escapeButton}),
              test.answer)
        << test.buttons.join(',').toStdString();
  }
}

}  // namespace
}  // namespace orvanta::testing
