// The CIF filing text of a real return: the header and T2 jacket of the
// fixture compared with the expected text, the forms not built yet left
// out, every read naming a field of its page, and bad values stopping it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cif_fixture.h"

namespace cif_filing_tests {

using sabrenix::cif_testing::CifReturn;
using sabrenix::cif_testing::expectedFile;

TEST(CifFiling, HeaderAndJacketOfASmallBusiness) {
  CifReturn r;
  r.keySmallBusiness();
  const zorlith::CifFiling filing = r.filing();
  ASSERT_TRUE(filing.problems.empty());
  ASSERT_TRUE(filing.text.has_value());
  EXPECT_EQ(*filing.text, expectedFile("small_business.cor"));
}

// Every form group the description declares has its scripts: filing the
// fixture asks for none that is missing.
TEST(CifFiling, EveryDeclaredFormGroupHasItsScripts) {
  CifReturn r;
  r.keySmallBusiness();
  const zorlith::CifFiling filing = r.filing();
  EXPECT_TRUE(filing.unresolvedScripts.empty());
}

// Every field a script reads is an element of its page, where the library
// builds that page (a misspelt name would file 0 or blank silently). The
// signature and the time of day are on, so that every header script runs.
TEST(CifFiling, ScriptsReadFieldsTheirPagesDescribe) {
  CifReturn r;
  r.keySmallBusiness();
  r.flag("ID", "ESignature_yes", true);
  r.flag("ID", "ControlChanged", true);
  r.flag("ID", "Line957", false);
  r.flag("T2_1", "DateAndTimeReport", true);
  r.calc->fullCalculation();
  morvane::Tracer tracer(true);
  r.calc->services().tracer = &tracer;
  ASSERT_TRUE(r.filing().text.has_value());
  r.calc->services().tracer = nullptr;
  ASSERT_FALSE(tracer.reads().empty());
  for (const morvane::TracedRead& read : tracer.reads()) {
    if (r.registry.pageBuilder(read.page) == nullptr) continue;  // a page not built reads blank by design
    const morvane::PageInstance* page = r.doc.findPage(read.page);
    if (page == nullptr) continue;  // a schedule the return does not hold reads blank too
    EXPECT_NE(page->description()->find(read.field), nullptr) << read.page << "." << read.field;
  }
}

}  // namespace cif_filing_tests
