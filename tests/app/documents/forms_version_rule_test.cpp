// The forms-version rule of opening a file.
#include "documents/forms_version_rule.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(FormsVersionRule, DecidesWhenAnOpenedFileIsRolledForward) {
  struct Case {
    const char* name;
    const char* file;
    const char* app;
    bool rollsForward;
  };
  const Case cases[] = {
      {"equal texts open as they are", "3_2", "3_2", false},
      {"minors differ: rolled forward", "3_1", "3_2", true},
      {"equal minors open as they are", "2_2", "3_2", false},
      {"a newer major opens as it is", "4_0", "3_2", false},
      {"split at the point, same major, other minor", "3.5", "3.7", true},
      {"majors differ only after the point", "3.1_0", "3.2_5", false},
      {"an older minor of this year's forms", "2025_0", "2025_1", true},
      {"a minor that is not a number counts as 0", "2025_x", "2025_1", true},
      {"no version at all: major and minor 0, no minor to compare", "", "2025_1", false},
      {"a major far below any whole number is compared safely", "-1e300_0", "2025_1", true},
      {"a major far above opens as it is", "1e300_0", "2025_1", false},
      {"a NaN major counts as 0: rolled forward as an older major", "nan_0", "2025_1", true},
      {"a NaN major with an equal minor opens as it is", "nan_1", "2025_1", false},
      {"an infinite major counts as 0, never as newer", "inf_0", "2025_1", true},
      {"a negative infinite major counts as 0", "-inf_0", "2025_1", true},
      {"an infinite minor counts as 0", "2025_inf", "2025_0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rollsForwardOnOpen(c.file, c.app), c.rollsForward);
  }
}

}  // namespace
}  // namespace orvanta
