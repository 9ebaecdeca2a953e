// The preferences window's owner, kept for the life of the application: it
// opens the window and is the source of all its localized label texts.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace orvanta {

class FolderChooser;
class MainUI;
class PreferencesController;

class PrefViewController : public QObject {
  Q_OBJECT

 public:
  /// `mainUI` redraws the active form after the settings are saved (none in
  /// tests); `folderChooser` asks for folders.
  PrefViewController(MainUI* mainUI, std::unique_ptr<FolderChooser> folderChooser, QObject* parent = nullptr);
  ~PrefViewController() override;

  /// Opens the preferences window with the stored settings; while one is
  /// open, it is brought to the front instead.
  void showPrefPanel();

  PreferencesController* prefViewCont() const { return window_; }
  static bool isT2() { return true; }

  /// The text of a label property in the interface language; "" (and a log
  /// line naming the key) for a property the window does not have.
  QString text(const QString& property) const;

  MainUI* mainUI() const { return mainUI_; }
  FolderChooser& folderChooser() const { return *folderChooser_; }

 private:
  MainUI* mainUI_;
  std::unique_ptr<FolderChooser> folderChooser_;
  QPointer<PreferencesController> window_;
};

}  // namespace orvanta
