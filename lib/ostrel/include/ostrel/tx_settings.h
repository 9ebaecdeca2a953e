// Edition switches of this build: which product, edition and year it is.
// They are fixed when the build is configured and never change at run time.
#pragma once

namespace ostrel {

struct TXSettings {
  /// The corporation (T2) product: always, for this program.
  static constexpr bool isT2() { return true; }
  /// The professional edition.
  static constexpr bool isPROVER() { return ORVANTA_IS_PRO != 0; }
  /// The certification-test build.
  static constexpr bool isCERT() { return ORVANTA_IS_CERT != 0; }
  /// A pre-release build.
  static constexpr bool isPREREL() { return ORVANTA_IS_PREREL != 0; }
  /// The tax year.
  static constexpr int YOR() { return 2025; }
};

}  // namespace ostrel
