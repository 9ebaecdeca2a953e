// The income statement, page 1 of the GIFI Schedule 125 of one operation: its
// identification, its totals from the workcharts and the summary, and its copy flags.
#include "gifi/G125T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G125T22025::G125_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG125", .Name = "G125", .Title = "G125", .FTitle = "G125", .Tooltip = "G125", .FTooltip = "G125", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 47, .descriptionWidth = 396, .code = 393, .sign = 443, .current = 484, .prior = 619});

  // clang-format off
  p.header({.flag = {47, 22}, .agency = {85, 22}, .scheduleTitle = {662, 22}, .scheduleText = "Schedule 125", .formCode = {621, 65},
            .formCodeText = "Code 1001\nProtected B when complete", .gifiTitle = {47, 69}, .gifiTitleWidth = 721, .captionsY = 98, .valuesY = 120,
            .nameX = 47, .businessNumberX = 414, .yearEndX = 662, .sequence = {719, 41}, .frenchRepeatsEnglish = true,
            .frNameCaption = "Nom de la société"},
           {.name = "sanCalc1", .script = &G125_sanCalc1_Script, .tabIndex = 11},
           {.name = "sanScrLabel1", .script = &G125_sanScrLabel1_Script},
           {.name = "sanCalc2", .script = &G125_sanCalc2_Script, .tabIndex = 13},
           {.name = "S125Page", .tabIndex = 4, .copyOf = "G125.G125_Sequence"});
  g.function({.name = "G125AddInstance", .at = {775, 85}, .size = {26, 20}, .script = &G125_G125AddInstance_Script, .format = Formats::DefaultFormatter1()});
  p.heading("Income statement information", {47, 150}, {364, 16}, 1, Fonts::Font4(), 2, "Income statement information");
  g.label({.at = {47, 181}, .size = {187, 16}, .font = Fonts::Font2(), .text = "Operating name", .frText = "Operating name"});
  g.label({.at = {281, 181}, .size = {36, 16}, .inverted = true, .text = "0001", .frText = "0001", .hAlign = 2});
  g.field({.name = "G125_OperatingName", .at = {321, 181}, .size = {399, 16}, .font = Fonts::Font1(), .tabIndex = 17, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.hidden({.name = "OperatingName", .at = {722, 181}, .size = {29, 16}, .script = &G125_OperatingName_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {47, 204}, .size = {187, 16}, .font = Fonts::Font2(), .text = "Description of the operation", .frText = "Description of the operation"});
  g.label({.at = {281, 204}, .size = {36, 16}, .inverted = true, .text = "0002", .frText = "0002", .hAlign = 2});
  g.field({.name = "G125_Description", .at = {321, 204}, .size = {399, 16}, .font = Fonts::Font1(), .tabIndex = 21, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.hidden({.name = "ValidG125Seq", .at = {725, 204}, .size = {29, 16}, .script = &G125_ValidG125Seq_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "reportFarming", .at = {772, 204}, .size = {29, 16}, .script = &G125_reportFarming_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {47, 225}, .size = {187, 16}, .font = Fonts::Font2(), .text = "Sequence Number", .frText = "Sequence Number"});
  g.label({.at = {281, 225}, .size = {36, 16}, .inverted = true, .text = "0003", .frText = "0003", .hAlign = 2});
  g.field({.name = "G125_Sequence", .at = {321, 225}, .size = {72, 16}, .font = Fonts::Font1(), .script = &G125_G125_Sequence_Script, .tabIndex = 26, .calculated = true, .hAlign = 2, .format = Formats::NumericFormatter3()});
  p.rule({321, 225}, 72);
  g.label({.at = {48, 260}, .size = {721, 32}, .font = Fonts::Font7(), .text = "Note: This first page is 'display only'. All itemized information in reported on the subsequent pages and the results are calculated here. The final page of the G125 detailing extraordinary items and income taxes (boxes 9970-9999) are reported on form G140.", .frText = "Note: This first page is 'display only'. All itemized information in reported on the subsequent pages and the results are calculated here. The final page of the G125 detailing extraordinary items and income taxes (boxes 9970-9999) are reported on form G140.", .hAlign = 2});
  p.heading("Description", {47, 309}, {187, 16}, 1, Fonts::Font4(), 2, "Description");
  p.heading("GIFI", {376, 309}, {72, 16}, 2, Fonts::Font4(), 2, "GIFI");
  p.heading("Current year", {484, 309}, {116, 16}, 2, Fonts::Font4(), 2, "Current year");
  p.heading("Prior year", {619, 309}, {116, 16}, 2, Fonts::Font4(), 2, "Prior year");
  p.heading("Income statement information", {47, 329}, {364, 16}, 1, Fonts::Font4(), 2, "Income statement information");
  p.line({.y = 351, .text = "Total sales of goods and services", .sign = "+", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_8089", .tabIndex = 37, .copyOf = "G8299.G8299_8089", .jump = "G8299.G8299_8000"}, {.name = "Prior_G125_8089", .tabIndex = 38, .copyOf = "G8299.Prior_G8299_8089", .jump = "G8299.Prior_G8299_8000"});
  p.line({.y = 370, .text = "Cost of sales", .sign = "-", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_8518", .tabIndex = 41, .copyOf = "G8518.G8518_8518", .jump = "G8518.G8518_8300"}, {.name = "Prior_G125_8518", .tabIndex = 42, .copyOf = "G8518.Prior_G8518_8518", .jump = "G8518.Prior_G8518_8300"});
  p.line({.y = 392, .text = "Gross profit/loss", .code = "8519", .sign = "+", .bold = true, .descriptionWidth = 347, .frenchCode = true, .frenchSign = true, .frenchDescription = true, .frenchTranslation = "Profit brut/perte brute"}, {.name = "G125_8519", .tabIndex = 46, .script = &G125_G125_8519_Script}, {.name = "Prior_G125_8519", .tabIndex = 47, .script = &G125_Prior_G125_8519_Script});
  p.line({.y = 414, .text = "Cost of sales", .sign = "+", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_CostofSales", .tabIndex = 50, .copyOf = "G125.G125_8518"}, {.name = "Prior_G125_CostofSales", .tabIndex = 51, .copyOf = "G125.Prior_G125_8518", .jump = "G125.Prior_G125_8518"});
  p.line({.y = 438, .text = "Total operating expenses", .sign = "+", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9367", .tabIndex = 54, .copyOf = "G9367_2.G9367_9367", .jump = "G9367.G9367_8520"}, {.name = "Prior_G125_9367", .tabIndex = 55, .copyOf = "G9367_2.Prior_G9367_9367", .jump = "G9367.Prior_G9367_8520"});
  p.line({.y = 460, .text = "Total expenses", .sign = "=", .bold = true, .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9368", .tabIndex = 58, .script = &G125_G125_9368_Script}, {.name = "Prior_G125_9368", .tabIndex = 59, .script = &G125_Prior_G125_9368_Script});
  p.line({.y = 485, .text = "Total revenue", .sign = "+", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_8299", .tabIndex = 62, .copyOf = "G8299_1.G8299_8299", .jump = "G8299.G8299_8000"}, {.name = "Prior_G125_8299", .tabIndex = 63, .copyOf = "G8299_1.Prior_G8299_8299", .jump = "G8299.Prior_G8299_8000"});
  p.line({.y = 505, .text = "Total expenses", .code = "9368", .sign = "-", .descriptionWidth = 347, .frenchCode = true, .frenchSign = true, .frenchDescription = true, .frenchTranslation = "Total des dépenses"}, {.name = "G125_Operating", .tabIndex = 67, .script = &G125_G125_Operating_Script}, {.name = "Prior_G125_Operating", .tabIndex = 68, .script = &G125_Prior_G125_Operating_Script, .jump = "G125.Prior_G125_9367"});
  p.line({.y = 524, .text = "Net non-farming income", .code = "9369", .sign = "=", .bold = true, .descriptionWidth = 347, .frenchCode = true, .frenchSign = true, .frenchDescription = true, .frenchTranslation = "Revenu non agricole net"}, {.name = "G125_9369", .tabIndex = 72, .script = &G125_G125_9369_Script}, {.name = "Prior_G125_9369", .tabIndex = 73, .script = &G125_Prior_G125_9369_Script});
  p.heading("Farming income statement information", {47, 563}, {347, 16}, 1, Fonts::Font4(), 2, "Farming income statement information");
  p.line({.y = 588, .text = "Total farm revenue", .sign = "+", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9659", .tabIndex = 79, .copyOf = "G9659_1.G9659_9659", .jump = "G9659.G9659_9370"}, {.name = "Prior_G125_9659", .tabIndex = 80, .copyOf = "G9659_1.Prior_G9659_9659", .jump = "G9659.Prior_G9659_9370"});
  p.line({.y = 610, .text = "Total farm expenses", .sign = "-", .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9898", .tabIndex = 83, .copyOf = "G9898_1.G9898_G9898", .jump = "G9898.G9898_G9660"}, {.name = "Prior_G125_9898", .tabIndex = 84, .copyOf = "G9898_1.Prior_G9898_G9898", .jump = "G9898.Prior_G9898_G9660"});
  p.line({.y = 633, .text = "Net farm income", .code = "9899", .sign = "=", .bold = true, .descriptionWidth = 347, .frenchCode = true, .frenchSign = true, .frenchDescription = true, .frenchTranslation = "Total des revenus agricoles nets"}, {.name = "G125_9899", .tabIndex = 88, .script = &G125_G125_9899_Script}, {.name = "Prior_G125_9899", .tabIndex = 89, .script = &G125_Prior_G125_9899_Script});
  p.line({.y = 653, .text = "Net income/loss before taxes and extraordinary items", .code = "9970", .sign = "=", .bold = true, .descriptionWidth = 346, .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9970", .tabIndex = 93, .script = &G125_G125_9970_Script}, {.name = "Prior_G125_9970", .tabIndex = 94, .script = &G125_Prior_G125_9970_Script});
  p.line({.y = 673, .text = "Total-other comprehensive income", .sign = "=", .descriptionWidth = 390, .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "G125_9998", .tabIndex = 97, .script = &G125_G125_9998_Script, .jump = "G9998.G9998_G7000"}, {.name = "Prior_G125_9998", .tabIndex = 98, .script = &G125_Prior_G125_9998_Script, .jump = "G9998.Prior_G9998_G7000"});
  p.line({.y = 695, .text = "Net income/loss after taxes and extraordinary items", .code = "9999", .sign = "=", .bold = true, .descriptionWidth = 347, .signX = 447, .frenchCode = true, .frenchSign = true, .frenchDescription = true}, {.name = "sanCalc79", .tabIndex = 102, .script = &G125_sanCalc79_Script, .jump = "G140.G140_G9999"}, {.name = "sanCalc78", .tabIndex = 103, .script = &G125_sanCalc78_Script, .jump = "G140.Prior_G140_G9999"});
  g.hidden({.name = "PrintG125", .at = {770, 715}, .size = {31, 16}, .script = &G125_PrintG125_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {48, 757}, .size = {721, 32}, .font = Fonts::Font20(), .text = "PREPARED SOLELY FOR INCOME TAX PURPOSES WITHOUT AUDIT OR REVIEW FROM INFORMATION PROVIDED BY THE TAXPAYER", .frText = "PREPARED SOLELY FOR INCOME TAX PURPOSES WITHOUT AUDIT OR REVIEW FROM INFORMATION PROVIDED BY THE TAXPAYER", .hAlign = 2});
  g.hidden({.name = "G125ValidInstStr", .at = {738, 745}, .size = {31, 16}, .script = &G125_G125ValidInstStr_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "G125Reporting", .at = {770, 745}, .size = {31, 16}, .script = &G125_G125Reporting_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G125ReportingDeskTop", .at = {770, 763}, .size = {31, 16}, .script = &G125_G125ReportingDeskTop_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "ValidG125InstWeb", .at = {737, 810}, .size = {31, 16}, .script = &G125_ValidG125InstWeb_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G125ReportingWeb", .at = {775, 810}, .size = {31, 16}, .script = &G125_G125ReportingWeb_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {48, 995}, .size = {150, 15}, .text = "T2 SCH 125 E(14)", .frText = "T2 SCH 125 E(14)"});
  p.versionStamp({.name = "sanCalc31", .tabIndex = 112, .script = &G125_sanCalc31_Script}, {281, 994});
  g.scriptLabel({.name = "seeScrLabel11", .at = {680, 994}, .size = {89, 16}, .font = Fonts::Font7(), .text = "Page 1 of {0}", .frText = "Page 1 of {0}", .hAlign = 3, .script = &G125_seeScrLabel11_Script});
  g.label({.at = {126, 1017}, .size = {575, 16}, .font = Fonts::Font7(), .text = "(Ce formulaire existe en français : canada.ca/arc-formulaires ou 1-800-959-7775.)", .frText = "(Ce formulaire existe en français : canada.ca/arc-formulaires ou 1-800-959-7775.)", .hAlign = 2});
  // clang-format on
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_G125());
  p.finish();
  return g.page();
}

}  // namespace sabrenix
