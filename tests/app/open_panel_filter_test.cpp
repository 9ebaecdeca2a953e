// The open panel's filter of the files it lets the user pick.
#include <gtest/gtest.h>

#include "shell/open_panel_context.h"

namespace orvanta {
namespace {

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

TEST(OpenPanelFilter, TheTypeListOffersTheContextsFilesFirst) {
  const QStringList thisYear{"t225"};
  const QStringList lastYear{"t224"};
  EXPECT_EQ(openPanelNameFilters(OpenPanelContext::ReturnFile, thisYear, lastYear).value(0),
            "Orvanta T2 returns (*.t225)");
  EXPECT_EQ(openPanelNameFilters(OpenPanelContext::LastYearReturnFile, thisYear, lastYear).value(0),
            "Orvanta T2 returns of last year (*.t224)");
  EXPECT_TRUE(openPanelNameFilters(OpenPanelContext::GIFIFile, thisYear, lastYear).value(0).contains("*.CSV"));
}

}  // namespace
}  // namespace orvanta
