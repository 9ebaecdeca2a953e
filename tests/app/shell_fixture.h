// A main window whose message boxes and file panels are answered by the test:
// every message shown is recorded, and answers are taken from a queue.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

#include "common/message_presenter.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "morvane/registry/service_container.h"
#include "shell/file_chooser.h"
#include "shell/main_controller.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"

namespace orvanta::testing {

/// Messages shown, and the button index to press for each (first button when
/// the queue is empty; kPressEscape presses the box's Escape button).
inline constexpr int kPressEscape = -1;
struct MessageLog {
  std::vector<MessageRequest> shown;
  std::deque<int> answers;
};

class ScriptedPresenter : public MessagePresenter {
 public:
  explicit ScriptedPresenter(std::shared_ptr<MessageLog> log) : log_(std::move(log)) {}
  int present(const MessageRequest& request) override {
    log_->shown.push_back(request);
    if (log_->answers.empty()) return 0;
    const int answer = log_->answers.front();
    log_->answers.pop_front();
    return answer == kPressEscape ? request.escapeIndex() : answer;
  }

 private:
  std::shared_ptr<MessageLog> log_;
};

/// File panels answered from the test's settings.
struct PanelAnswers {
  std::optional<QString> fileToOpen;
  std::optional<QString> fileToSave;
  int saveQuestions = 0;
  QStringList suggestedPaths;
};

class ScriptedFileChooser : public FileChooser {
 public:
  explicit ScriptedFileChooser(std::shared_ptr<PanelAnswers> answers) : answers_(std::move(answers)) {}
  std::optional<QString> chooseFileToOpen(const OpenPanelRequest&) override { return answers_->fileToOpen; }
  std::optional<QString> chooseFileToSave(const QString& suggested) override {
    ++answers_->saveQuestions;
    answers_->suggestedPaths << suggested;
    return answers_->fileToSave;
  }

 private:
  std::shared_ptr<PanelAnswers> answers_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelsira::Kelsira::setLanguage("English");
    RecentFiles::clear();
    TaxMessageBox::setPresenter(std::make_unique<ScriptedPresenter>(messages));
    documents = std::make_unique<TaxDocuments>(morvane::ServiceContainer::container().registry(),
                                               kelsira::Kelsira::formsVersion().toStdString());
    window = std::make_unique<MainWindow>(*documents, std::make_unique<ScriptedFileChooser>(panels));
  }
  void TearDown() override {
    messages->answers.assign(16, 1);  // leave without saving what a test left open
    window->controller().closeAll();
    window.reset();
    documents.reset();
    TaxMessageBox::setPresenter(nullptr);
  }

  MainController& controller() { return window->controller(); }
  QString path(const QString& name) const { return folder.filePath(name); }

  /// A new Ontario return, with its required forms.
  morvane::Document& newOntarioReturn();
  /// Shown message texts, in order.
  QStringList shownTexts() const {
    QStringList texts;
    for (const MessageRequest& request : messages->shown) texts << request.text;
    return texts;
  }

  QTemporaryDir folder;
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
  std::shared_ptr<PanelAnswers> panels = std::make_shared<PanelAnswers>();
  std::unique_ptr<TaxDocuments> documents;
  std::unique_ptr<MainWindow> window;
};

}  // namespace orvanta::testing
