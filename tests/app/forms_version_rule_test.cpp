// The forms-version rule of opening a file, and the open panel's filter.
#include <gtest/gtest.h>

#include "forms_version_rule.h"
#include "open_panel_context.h"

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rollsForwardOnOpen(c.file, c.app), c.rollsForward);
  }
}

TEST(OpenPanelFilter, EnablesFilesByContextAndExtension) {
  struct Case {
    const char* name;
    OpenPanelContext context;
    const char* file;
    bool isFolder;
    bool enabled;
  };
  const QStringList thisYear{"t225"};
  const QStringList lastYear{"t224"};
  const Case cases[] = {
      {"folders always", OpenPanelContext::GIFIFile, "folder", true, true},
      {"this year's return", OpenPanelContext::ReturnFile, "a.t225", false, true},
      {"last year's file is not this year's", OpenPanelContext::ReturnFile, "a.t224", false, false},
      {"extension as written only", OpenPanelContext::ReturnFile, "a.T225", false, false},
      {"last year's return", OpenPanelContext::LastYearReturnFile, "a.t224", false, true},
      {"GIFI csv in lower case", OpenPanelContext::GIFIFile, "gifi.csv", false, true},
      {"GIFI gfi", OpenPanelContext::GIFIFile, "gifi.GFI", false, true},
      {"GIFI refuses others", OpenPanelContext::GIFIFile, "gifi.txt", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isEnabledInOpenPanel(c.context, c.file, c.isFolder, thisYear, lastYear), c.enabled);
  }
}

}  // namespace
}  // namespace orvanta
