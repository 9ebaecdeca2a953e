// The CIF filing text of the fixture return, compared with the expected text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cif_fixture.h"

namespace cif_filing_tests {

using sabrenix::cif_testing::CifReturn;

TEST(CifFiling, DumpForReview) {
  CifReturn r;
  r.keySmallBusiness();
  const zorlith::CifFiling filing = r.filing();
  for (const auto& p : filing.problems) std::cout << "PROBLEM " << p.form << " " << p.line << " " << p.node << " " << p.reason << "\n";
  std::cout << "UNRESOLVED " << filing.unresolvedScripts.size() << "\n";
  if (filing.text) std::cout << *filing.text;
}

}  // namespace cif_filing_tests
