// The CIF mapping class's declaration: every form group of the CIF tables,
// in order, on the root the e-file mapping library hands in.
#include "efile/T2CIFT22025.h"

#include "efile/cif_tree.h"

void T2CIFT22025::loadMappingInfo(zorlith::MappingGroup& root) {
  for (const sabrenix::efile::CifFormGroup& formGroup : sabrenix::efile::cifFormGroups()) {
    sabrenix::efile::declareFormGroup(root, formGroup.nodes());
  }
}
