// The lookup combo's pop-up, one for the whole process: loads the items of
// the control that opened it last, narrows them as the user types, and
// stores the chosen item into that control's field.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "morvane/io/combo_item.h"

class QLineEdit;
class QModelIndex;
class QTreeView;

namespace orvanta {

class ComboItemTreeModel;
class TaxComboViewController;
class TaxComboWindow;

class TaxComboWindowController : public QObject {
  Q_OBJECT

 public:
  /// The items of a combo definition by name, in the definition's order.
  using ItemSource = std::function<std::vector<morvane::ComboItem>(const QString& collectionName)>;

  /// A pop-up over `source`; without one, the engine's combo manager in the
  /// interface language.
  explicit TaxComboWindowController(ItemSource source = {});
  ~TaxComboWindowController() override;

  /// The pop-up every control shares, made at its first use.
  static TaxComboWindowController& shared();

  TaxComboWindow* window() const { return window_; }
  QTreeView* outlineView() const;
  QLineEdit* searchField() const;
  ComboItemTreeModel* model() const { return model_; }

  /// The control that opened the pop-up last; none once it is gone.
  TaxComboViewController* taxCombo() const { return taxCombo_; }
  void setTaxCombo(TaxComboViewController* control);

  /// Loads the items of the current control's combo, ordered for the display
  /// column, and selects the row of `currentValue` (the first row when no
  /// top-level item has that text, or when there is no value).
  void loadData(const QString& collectionName, const std::optional<QString>& currentValue, int displayIndex);
  /// Narrows the shown items to the search field's words.
  void searchFilterChanged();

  const std::vector<morvane::ComboItem>& dataSourceMaster() const { return dataSourceMaster_; }
  const std::vector<morvane::ComboItem>& dataSource() const { return dataSource_; }
  int displayIndex() const { return displayIndex_; }

  /// What a click on a row does: a leaf is stored into the control's field
  /// and the pop-up hides; a group opens with all its entries, or closes.
  void itemClicked(const QModelIndex& index);
  /// A double click hides the pop-up.
  void itemDoubleClick();

 private:
  void showItems(std::vector<morvane::ComboItem> items);
  void selectRow(int row);

  ItemSource source_;
  TaxComboWindow* window_;
  ComboItemTreeModel* model_;
  QPointer<TaxComboViewController> taxCombo_;
  std::vector<morvane::ComboItem> dataSourceMaster_;
  std::vector<morvane::ComboItem> dataSource_;
  int displayIndex_ = 0;
};

}  // namespace orvanta
