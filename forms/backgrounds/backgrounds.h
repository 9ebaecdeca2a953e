// Each background page of the library, built once on first use. Texts are
// the printed form's, in English and French, placed around the fields of the
// page drawn over it.
#pragma once

#include "morvane/document/page_background.h"

namespace sabrenix::backgrounds {

const morvane::PageBackground& schedule4PrintPage1();
const morvane::PageBackground& schedule4PrintPage2();
const morvane::PageBackground& schedule4PrintPage3();
const morvane::PageBackground& schedule4PrintPage4();
const morvane::PageBackground& schedule4PrintPage5();
const morvane::PageBackground& schedule4PrintPage6();
const morvane::PageBackground& schedule4PrintPage7();
const morvane::PageBackground& schedule5Page1();
const morvane::PageBackground& schedule7Page1();
const morvane::PageBackground& schedule7Page2();
const morvane::PageBackground& schedule7Page3ForeignIncome();
const morvane::PageBackground& schedule7Page3Partnerships();
const morvane::PageBackground& schedule7Page4();
const morvane::PageBackground& schedule7Page5();
const morvane::PageBackground& schedule7Page6();
const morvane::PageBackground& schedule7Page7();
const morvane::PageBackground& schedule8Page1();
const morvane::PageBackground& schedule8Page2();
const morvane::PageBackground& schedule8Page3();
const morvane::PageBackground& schedule8Page4();
const morvane::PageBackground& schedule8Page5();
const morvane::PageBackground& schedule12Page1();
const morvane::PageBackground& schedule12Page2();
const morvane::PageBackground& schedule12Page3();
const morvane::PageBackground& schedule12Page4();
const morvane::PageBackground& schedule12Page5();
const morvane::PageBackground& schedule12Page6();
const morvane::PageBackground& schedule12Page7();
const morvane::PageBackground& schedule12Page8();
const morvane::PageBackground& schedule12Page9();

}  // namespace sabrenix::backgrounds
