// The protocol by which the engine asks the forms library for the package
// data of an edition: sequences, page numbers, constants, rates, catalogues.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/tables.h"
#include "morvane/values/decimal.h"

namespace morvane {

/// Page number text ("1", "2", ...) -> page id or kNoPageId.
using PageNumberTable = std::map<std::string, std::string, std::less<>>;
/// Constant name -> application constant.
using ConstantCollection = std::map<std::string, ApplicationConstant, std::less<>>;

/// The page id of a page number that names no page.
inline constexpr std::string_view kNoPageId = "PAGE_NONE";

/// The package data of one edition. Every operation builds its answer afresh
/// from literal data and keeps nothing; the fill operations add to the
/// caller's collection without emptying it first (a second call appends the
/// sequences again and sets the same keys again). Its operations keep the
/// slot order of the protocol; the protocol's `stepsData` slot is one that
/// no edition offers, so the engine has no way to send it.
class PackageDataLoader {
 public:
  virtual ~PackageDataLoader() = default;

  /// Appends the form ids of the print sequence, in printing order.
  virtual void intializePrintSequence(std::vector<std::string>& sequence) const = 0;
  /// Sets an entry for every page number of the table, replacing entries of
  /// the same keys and keeping the others.
  virtual void intializeMacPages(PageNumberTable& pages) const = 0;
  /// Sets every application constant under its name, replacing an entry of
  /// the same name and keeping the others.
  virtual void loadConstantCollection(ConstantCollection& constants) const = 0;
  /// The rate or amount that rate table `tableId` gives for `key`. A table
  /// id of no table (a fraction included), a negative key or a key past the
  /// table's last step gives 0.
  virtual Decimal lookUp(const Decimal& key, double tableId) const = 0;
  /// A new catalogue of the forms of a jurisdiction name (exact text, case
  /// included); nullptr for any other text.
  virtual std::shared_ptr<ProvincialCatalogue> provincialPackageData(std::string_view jurisdiction) const = 0;
  /// Appends the form ids of the display sequence, in tab order.
  virtual void intializeDisplaySequence(std::vector<std::string>& sequence) const = 0;
};

/// The static operation of a loader class that makes an instance
/// (selector "makeInstance").
using PackageDataLoaderFactory = std::unique_ptr<PackageDataLoader> (*)();

}  // namespace morvane
