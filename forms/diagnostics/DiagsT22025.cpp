// Page class of the review page "Diags", the diagnostics page of the T2
// return: one check box per review condition of the T2 jacket, the
// identification and the federal schedules, each with its text.
#include "diagnostics/DiagsT22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A condition's box: calculated when it has a script, ticked by the user
// otherwise.
void box(PageBuilder& g, morvane::builder::CheckBox args) {
  const bool calculated = args.script != nullptr;
  args.size = {21, 16};
  args.font = Fonts::Font3();
  args.dataEntry = !calculated;
  args.calculated = calculated;
  g.check(args);
}

// A heading or a row's text, in Font3, the French at the English position.
void text(PageBuilder& g, morvane::builder::Label args) {
  args.font = Fonts::Font3();
  g.label(args);
}

}  // namespace

// The print selector names a field no element bears: the page prints with its form.
morvane::Page* DiagsT22025::Diags_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1798, .PrnDepth = 1056,
                      .PrintSelector = "Diags_65", .Name = "Diags", .Title = "Diagnostics", .FTitle = "Diagnostiques",
                      .Tooltip = "Diagnostics", .FTooltip = "Diagnostiques"});
  g.hidden({.name = "Diags_1", .at = {1, 7}, .script = &Diags_Diags_1_Script, .format = Formats::NumericFormatter2()});
  g.scriptLabel({.name = "Diags_67", .at = {73, 25}, .size = {96, 15}, .frSize = morvane::builder::Size{76, 15},
                 .font = Fonts::Font3(), .text = "Corporation:  {0}", .frText = "Société :  {0}",
                 .script = &Diags_Diags_67_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "Diags_70", .at = {325, 28}, .size = {97, 15}, .font = Fonts::Font2(), .text = "DIAGNOSTICS",
           .frText = "DIAGNOSTICS"});
  g.scriptLabel({.name = "Diags_68", .at = {641, 24}, .size = {135, 15}, .frSize = morvane::builder::Size{123, 15},
                 .font = Fonts::Font3(), .text = "Account Number: {0}{1}", .frText = "No de compte : {0}{1}", .hAlign = 3,
                 .script = &Diags_Diags_68_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diags_63", .at = {1, 42}, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags_69", .at = {73, 41}, .size = {71, 15}, .font = Fonts::Font3(), .text = "Orvanta {0}",
                 .frText = "Orvanta {0}", .script = &Diags_Diags_69_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags_71", .at = {411, 42}, .size = {365, 15}, .font = Fonts::Font3(), .text = "{0}",
                 .frText = "{0}", .hAlign = 3, .script = &Diags_Diags_71_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diags_64", .at = {1, 61}, .script = &Diags_Diags_64_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "Diags_73", .at = {73, 82}, .size = {394, 15}, .frSize = morvane::builder::Size{377, 15},
           .font = Fonts::Font3(), .text = "Check marks in the boxes indicate a condition that should be reviewed.",
           .frText = "Les cases cochées indiquent les situations qui doivent être révisées"});

  // The conditions, each group under its heading.
  text(g, {.name = "Diags_74", .at = {61, 130}, .size = {200, 15}, .frSize = morvane::builder::Size{226, 15},
           .text = "T2, Corporation Income Tax Return", .frText = "T2, Déclaration de revenus des sociétés", .pdfText = false});
  box(g, {.name = "Diags_2", .at = {73, 153}, .script = &Diags_Diags_2_Script, .tabIndex = 12});
  text(g, {.name = "Diags_75", .at = {115, 153}, .size = {581, 15}, .frSize = morvane::builder::Size{349, 15},
           .text = "Change of address indicated (Line 020) but no new address, or an incomplete address has been entered.", .frText = "Changement d'adressse indiquée, mais pas d'adresse inscrite.", .pdfText = false});
  box(g, {.name = "Diags_3", .at = {73, 169}, .script = &Diags_Diags_3_Script, .tabIndex = 14});
  text(g, {.name = "Diags_76", .at = {115, 169}, .size = {442, 15}, .frSize = morvane::builder::Size{579, 15},
           .text = "Books and records address missing or incomplete.  This information is required,", .frText = "Adresse de l'emplacement des livres et registres manquante ou incomplète.  Renseignemments exigées.", .pdfText = false});
  box(g, {.name = "Diags_5", .at = {73, 186}, .script = &Diags_Diags_5_Script, .tabIndex = 16});
  text(g, {.name = "Diags_78", .at = {115, 186}, .size = {470, 15}, .frSize = morvane::builder::Size{483, 15},
           .text = "Tax withholdings declared but no claim for total payments on which tax was withheld.", .frText = "Impôt retenu mais il n'y a pas un report des paiements sur lesquels l'impôt a été retenu.", .pdfText = false});
  box(g, {.name = "Diags_6", .at = {73, 202}, .script = &Diags_Diags_6_Script, .tabIndex = 18});
  text(g, {.name = "Diags_79", .at = {115, 202}, .size = {590, 15}, .frSize = morvane::builder::Size{450, 15},
           .text = "Tax withholdings declared by non-resident corporation: remember to file your NR4 slips etc with your return", .frText = "Impôt retenu par une société non résident : inclure les relevés avec la déclaration", .pdfText = false});
  box(g, {.name = "Diags_7", .at = {73, 218}, .script = &Diags_Diags_7_Script, .tabIndex = 20});
  text(g, {.name = "Diags_80", .at = {115, 218}, .size = {563, 15}, .frSize = morvane::builder::Size{414, 15},
           .text = "Alternate phone contact proposed, but phone number not provided.  See lines 957 and 959 on page 8.", .frText = "Numéro de téléphone additionnel proposé mais le numéro n'est pas fourni.", .pdfText = false});
  box(g, {.name = "Diags_8", .at = {73, 234}, .script = &Diags_Diags_8_Script, .tabIndex = 22});
  text(g, {.name = "Diags_81", .at = {115, 234}, .size = {680, 15}, .frSize = morvane::builder::Size{680, 15},
           .text = "Taxation year ends before April 7, 2022, SCCPC rules don't apply in this situation. ", .frText = "", .pdfText = false});
  box(g, {.name = "SCCPCNotprivate", .at = {73, 252}, .script = &Diags_SCCPCNotprivate_Script, .tabIndex = 24});
  text(g, {.name = "seeLabel2324", .at = {115, 252}, .size = {680, 15}, .frSize = morvane::builder::Size{680, 15},
           .text = "Substantive CCPCs (SCCPCs) are private corporations. This corporation is not private corporation.", .frText = "", .pdfText = false});
  box(g, {.name = "SCCPCNotCdn", .at = {73, 270}, .script = &Diags_SCCPCNotCdn_Script, .tabIndex = 26});
  text(g, {.name = "seeLabel2325", .at = {115, 270}, .size = {680, 15}, .frSize = morvane::builder::Size{680, 15},
           .text = "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident corporation.", .frText = "", .pdfText = false});
  text(g, {.name = "Diags_82", .at = {61, 300}, .size = {301, 15}, .frSize = morvane::builder::Size{168, 15},
           .text = "Schedule 1, Reconciliation of income for tax purposes", .frText = "Annexe 1, Revenu imposable", .pdfText = false});
  box(g, {.name = "Diags_9", .at = {73, 316}, .script = &Diags_Diags_9_Script, .tabIndex = 29});
  text(g, {.name = "Diags_83", .at = {115, 316}, .size = {255, 15}, .frSize = morvane::builder::Size{338, 15},
           .text = "Political donations not allowed as an expense", .frText = "Dons politiques ne sont pas admissible comme une dépense", .pdfText = false});
  box(g, {.name = "Diags_10", .at = {73, 332}, .script = &Diags_Diags_10_Script, .tabIndex = 31});
  text(g, {.name = "Diags_84", .at = {115, 332}, .size = {680, 15}, .frSize = morvane::builder::Size{533, 15},
           .text = "Donations claimed on Schedule 1 (lines 112 and 114), exceed donations declared (under GIFI code 8522) on Schedule 125", .frText = "Dons demandés à l'annexe 1, plus que les dons déclarés (sous code IGRF 8522) à l'annexe 125", .pdfText = false});
  box(g, {.name = "Diags_11", .at = {73, 348}, .tabIndex = 33});
  text(g, {.name = "Diags_85", .at = {115, 348}, .size = {680, 15}, .frSize = morvane::builder::Size{638, 15},
           .text = "Donations declared on Schedule 125 (under GIFI code 8522), exceed donations claimed (lines 112 and 114) on Schedule 1", .frText = "Dons déclarés à l'annexe 125 (sous code IGRF 8522), plus que les dons demandés à l'annexe 1 (lignes 112 et 114)", .pdfText = false});
  text(g, {.name = "Diags_86", .at = {61, 364}, .size = {230, 15}, .frSize = morvane::builder::Size{224, 15},
           .text = "Schedule 3, Dividends received and paid", .frText = "Annexe 3, Dividendes reçues et payées", .pdfText = false});
  box(g, {.name = "Diags_12", .at = {73, 380}, .script = &Diags_Diags_12_Script, .tabIndex = 36});
  text(g, {.name = "Diags_87", .at = {115, 380}, .size = {557, 15}, .frSize = morvane::builder::Size{539, 15},
           .text = "Incomplete or invalid recording of details concerning dividends received or paid.  Review Schedule 3.", .frText = "Les renseignements inscrites concernant les dividendes sur l'annexe 3 sont incomplets.  Révisez.", .pdfText = false});
  box(g, {.name = "Diags_13", .at = {73, 396}, .script = &Diags_Diags_13_Script, .tabIndex = 38});
  text(g, {.name = "Diags_88", .at = {115, 396}, .size = {328, 15}, .frSize = morvane::builder::Size{430, 15},
           .text = "Dividends paid declared but no eligible dividends declared.", .frText = "Des dividendes payées sont déclarées mais sans les dividendes admissibles.", .pdfText = false});
  box(g, {.name = "Diags_14", .at = {73, 412}, .script = &Diags_Diags_14_Script, .tabIndex = 40});
  text(g, {.name = "Diags_89", .at = {115, 412}, .size = {314, 15}, .frSize = morvane::builder::Size{410, 15},
           .text = "Eligible dividends declared by a corporation not a CCPC", .frText = "Dividendes admissibles déclarées par un société qui n'est pas une SPCC.", .pdfText = false});
  text(g, {.name = "Diags_90", .at = {61, 428}, .size = {114, 15}, .frSize = morvane::builder::Size{101, 15},
           .text = "Schedule 4, Losses", .frText = "Annexe 4, Pertes", .pdfText = false});
  box(g, {.name = "Diags_15", .at = {73, 444}, .script = &Diags_Diags_15_Script, .tabIndex = 43});
  text(g, {.name = "Diags_91", .at = {115, 444}, .size = {341, 15}, .frSize = morvane::builder::Size{410, 15},
           .text = "Non-capital losses claimed exceed losses available for claim.", .frText = "Les pertes autres qu'en capital réclamées excèdent les pertes disponibles.", .pdfText = false});
  box(g, {.name = "Diags_16", .at = {73, 460}, .script = &Diags_Diags_16_Script, .tabIndex = 45});
  text(g, {.name = "Diags_92", .at = {115, 460}, .size = {317, 15}, .frSize = morvane::builder::Size{363, 15},
           .text = "Capital losses claimed exceed losses available for claim.", .frText = "Les pertes en capital réclamées en excès des pertes disponibles.", .pdfText = false});
  box(g, {.name = "Diags_17", .at = {73, 476}, .script = &Diags_Diags_17_Script, .tabIndex = 47});
  text(g, {.name = "Diags_93", .at = {115, 476}, .size = {307, 15}, .frSize = morvane::builder::Size{360, 15},
           .text = "Farm losses claimed exceed losses available for claim.", .frText = "Les pertes agricoles réclamées en excès des pertes disponibles.", .pdfText = false});
  box(g, {.name = "Diags_18", .at = {73, 492}, .script = &Diags_Diags_18_Script, .tabIndex = 49});
  text(g, {.name = "Diags_94", .at = {115, 492}, .size = {362, 15}, .frSize = morvane::builder::Size{421, 15},
           .text = "Restricted farm losses claimed exceed losses available for claim.", .frText = "Les pertes agricoles restreintes réclamées en excès des pertes disponibles.", .pdfText = false});
  box(g, {.name = "Diags_19", .at = {73, 508}, .script = &Diags_Diags_19_Script, .tabIndex = 51});
  text(g, {.name = "Diags_95", .at = {115, 508}, .size = {411, 15}, .frSize = morvane::builder::Size{380, 15},
           .text = "Listed personal property losses claimed exceed losses available for claim.", .frText = "Les pertes personnelles réclamées en excès des pertes disponibles.", .pdfText = false});
  box(g, {.name = "Diags_20", .at = {73, 524}, .script = &Diags_Diags_20_Script, .tabIndex = 53});
  text(g, {.name = "Diags_96", .at = {115, 524}, .size = {350, 15}, .frSize = morvane::builder::Size{490, 15},
           .text = "Losses offset against Part IV tax, exceed computed part IV tax.", .frText = "Pertes utilisées contre l'impôt de la Partie IV en excès du calcul de l'impôt de la partie IV.", .pdfText = false});
  box(g, {.name = "Diags_21", .at = {73, 540}, .script = &Diags_Diags_21_Script, .tabIndex = 55});
  text(g, {.name = "Diags_97", .at = {115, 540}, .size = {483, 15}, .frSize = morvane::builder::Size{459, 15},
           .text = "Losses have been offset against Part IV tax: you may wish to resonsider this deduction.", .frText = "Pertes utilisées contre l'impôt de la Partie IV : il se peut que vous devez en révisez.", .pdfText = false});
  box(g, {.name = "Diags_22", .at = {73, 556}, .script = &Diags_Diags_22_Script, .tabIndex = 57});
  text(g, {.name = "Diags_98", .at = {115, 556}, .size = {430, 15}, .frSize = morvane::builder::Size{507, 15},
           .text = "Non capital loss expiry - carry any included unapplied ABIL to net capital loss.", .frText = "Expiration des pertes autre qu'en capital - reportez aucune perte restante d'investissement /", .pdfText = false});
  // The continuation of the row above stands after it in English; the French
  // row leaves it no room beside it.
  text(g, {.name = "Diags_99", .at = {545, 557}, .frAt = morvane::builder::At{115, 557}, .size = {246, 15}, .frSize = morvane::builder::Size{317, 15},
           .text = "(ABIL - Allowable business investment loss)", .frText = "d'entreprise déductible comme une perte nette en capital", .pdfText = false});
  box(g, {.name = "Diags_23", .at = {73, 574}, .script = &Diags_Diags_23_Script, .tabIndex = 60});
  text(g, {.name = "Diags_100", .at = {115, 574}, .size = {528, 15}, .frSize = morvane::builder::Size{594, 15},
           .text = "Limited partnership losses declared, but no deduction claimed.  Review your \"At Risk\" amounts.", .frText = "Les pertes de société de personnes inscrites mais aucun montant demandé.  Vérifiez vos montants risqués.", .pdfText = false});
  box(g, {.name = "Diags_24", .at = {73, 590}, .script = &Diags_Diags_24_Script, .tabIndex = 62});
  text(g, {.name = "Diags_101", .at = {115, 590}, .size = {525, 15}, .frSize = morvane::builder::Size{447, 15},
           .text = "Limited partnership losses incomplete on Schedule 4.", .frText = "Pertes de société en commandite incomplètes à l'annexe 4.", .pdfText = false});
  box(g, {.name = "Diags_25", .at = {73, 606}, .script = &Diags_Diags_25_Script, .tabIndex = 64});
  text(g, {.name = "Diags_102", .at = {115, 606}, .size = {333, 15}, .frSize = morvane::builder::Size{243, 15},
           .text = "Losses claimed that have already expired: they are ignored.", .frText = "Pertes reclamées qui étaient déjà expirées.", .pdfText = false});
  text(g, {.name = "Diags_103", .at = {61, 622}, .size = {212, 15}, .frSize = morvane::builder::Size{215, 15},
           .text = "Schedule 5, Provincial tax and credits", .frText = "Annexe 5, Impôt et crédits provinciaux", .pdfText = false});
  box(g, {.name = "BadAllocReg", .at = {73, 638}, .script = &Diags_BadAllocReg_Script, .tabIndex = 67});
  text(g, {.name = "Diags_104", .at = {115, 638}, .size = {384, 15}, .frSize = morvane::builder::Size{422, 15},
           .text = "Taxable income allocation claimed under a regulation other than 402.", .frText = "Répartition du revenu imposable demandée selon un règlement autre que 402.", .pdfText = false});
  box(g, {.name = "Diags_27", .at = {73, 654}, .script = &Diags_Diags_27_Script, .tabIndex = 69});
  text(g, {.name = "Diags_105", .at = {115, 654}, .size = {480, 15}, .frSize = morvane::builder::Size{422, 15},
           .text = "Provincial income allocation not entered on schedule 5 for a multiple jurisdiction return.", .frText = "Allocation du revenu aux jurisdictions provinciaux incomplète sur l'annexe 5.", .pdfText = false});
  box(g, {.name = "Diags_28", .at = {73, 673}, .script = &Diags_Diags_28_Script, .tabIndex = 71});
  text(g, {.name = "Diags_106", .at = {115, 673}, .size = {563, 32}, .frSize = morvane::builder::Size{563, 32},
           .text = "Newfoundland and Labrador film and video industry tax credit is being claimed but no certificate number has been entered", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_281", .at = {73, 704}, .script = &Diags_Diags_281_Script, .tabIndex = 73});
  text(g, {.name = "seeLabel1323", .at = {115, 704}, .size = {590, 15}, .frSize = morvane::builder::Size{590, 15},
           .text = "Newfoundland and Labrador resort property investment tax credit claim cannot be greater then $50000", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_282", .at = {73, 725}, .script = &Diags_Diags_282_Script, .tabIndex = 75});
  text(g, {.name = "seeLabel4117", .at = {115, 725}, .size = {563, 32}, .frSize = morvane::builder::Size{563, 32},
           .text = "Nova Scotia corporate tax reduction for new small businesses is being claimed but no certificate number has been entered", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_283", .at = {74, 758}, .script = &Diags_Diags_283_Script, .tabIndex = 77});
  text(g, {.name = "seeLabel4118", .at = {115, 758}, .size = {563, 15}, .frSize = morvane::builder::Size{563, 15},
           .text = "Nova Scotia digital media tax credit is being claimed but no certificate number has been entered", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_284", .at = {74, 779}, .script = &Diags_Diags_284_Script, .tabIndex = 79});
  text(g, {.name = "seeLabel4119", .at = {115, 779}, .size = {563, 15}, .frSize = morvane::builder::Size{563, 15},
           .text = "Nova Scotia digital animation tax credit is being claimed but no certificate number has been entered", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_285", .at = {74, 798}, .script = &Diags_Diags_285_Script, .tabIndex = 81});
  text(g, {.name = "seeLabel4120", .at = {115, 802}, .size = {563, 32}, .frSize = morvane::builder::Size{563, 32},
           .text = "British Columbia small business venture capital tax credit is being claimed but no certificate number has been entered", .frText = "Révisez vos demandes pour crédits d'impôt de la Terre-Neuve, de la Nouvelle-Écosse ou de la Columbie-Britannique.", .pdfText = false});
  box(g, {.name = "Diags_29", .at = {73, 834}, .script = &Diags_Diags_29_Script, .tabIndex = 83});
  text(g, {.name = "Diags_107", .at = {115, 834}, .size = {344, 15}, .frSize = morvane::builder::Size{650, 15},
           .text = "Incorrect completion of provincial tax credit claims for Ontario.", .frText = "Demandes de crédits d'impôt provinciaux de l'Ontario mal remplies.", .pdfText = true});
  box(g, {.name = "Diags_30", .at = {73, 852}, .script = &Diags_Diags_30_Script, .tabIndex = 85});
  text(g, {.name = "Diags_108", .at = {114, 852}, .size = {332, 15}, .frSize = morvane::builder::Size{650, 15},
           .text = "Invalid completion of provincial tax credit claims for Ontario.", .frText = "Demandes de crédits d'impôt provinciaux de l'Ontario non valides.", .pdfText = true});
  text(g, {.name = "Diags_109", .at = {60, 875}, .size = {182, 15}, .frSize = morvane::builder::Size{208, 15},
           .text = "Schedule 6, Capital dispositions", .frText = "Annexe 6, Gains ou pertes en capital", .pdfText = true});
  box(g, {.name = "EmptyS6", .at = {72, 890}, .script = &Diags_EmptyS6_Script, .tabIndex = 88});
  text(g, {.name = "seeLabel325", .at = {114, 890}, .size = {605, 15}, .frSize = morvane::builder::Size{605, 15},
           .text = "The corporation has answered YES at line 200206, but Schedule 6 is not completed", .frText = "La société a répondu OUI à la ligne 200206, mais l'annexe 6 n'est pas remplie", .pdfText = true});
  box(g, {.name = "Diags_31", .at = {72, 905}, .script = &Diags_Diags_31_Script, .tabIndex = 90});
  text(g, {.name = "Diags_110", .at = {114, 905}, .size = {605, 15}, .frSize = morvane::builder::Size{624, 15},
           .text = "Inconsistent reporting of listed personal capital gains or losses: amount required in column 620 of Schedule 6.", .frText = "Inscription de vos gains des biens personnels incomplète : un montant est requis à la colonne 620, de l'annexe 6.", .pdfText = true});
  text(g, {.name = "Diags_111", .at = {60, 926}, .size = {696, 15}, .frSize = morvane::builder::Size{233, 15},
           .text = "Schedule 8, Capital cost allowance (CCA)", .frText = "Annexe 8, Amortissement (DPA)", .pdfText = true});
  box(g, {.name = "Diags_32", .at = {72, 942}, .script = &Diags_Diags_32_Script, .tabIndex = 93});
  text(g, {.name = "Diags_112", .at = {114, 942}, .size = {347, 15}, .frSize = morvane::builder::Size{365, 15},
           .text = "Addition to class 10.1 of an asset valued in excess of $30,000.", .frText = "Addition d'un bien de catégorie 10.1 en valeur excédant 30 000 $.", .pdfText = true});
  box(g, {.name = "Diags_33", .at = {72, 958}, .script = &Diags_Diags_33_Script, .tabIndex = 95});
  text(g, {.name = "Diags_113", .at = {114, 958}, .size = {313, 15}, .frSize = morvane::builder::Size{365, 15},
           .text = "Addition to class 10.1 of an asset valued under $30,000.", .frText = "Addition d'un bien de catégorie 10.1 en valeur moins de 30 000 $.", .pdfText = true});
  box(g, {.name = "Diags_34", .at = {72, 974}, .script = &Diags_Diags_34_Script, .tabIndex = 97});
  text(g, {.name = "Diags_114", .at = {114, 974}, .size = {342, 15}, .frSize = morvane::builder::Size{379, 15},
           .text = "Disposition of a class10.1 asset claimed but no CCA claimed.", .frText = "Disposition d'un bien de catégorie 10.1, mais pas de DPA demandé.", .pdfText = true});
  box(g, {.name = "Diags_35", .at = {72, 990}, .script = &Diags_Diags_35_Script, .tabIndex = 99});
  text(g, {.name = "Diags_115", .at = {114, 990}, .size = {452, 15}, .frSize = morvane::builder::Size{557, 15},
           .text = "Class 12 assets claimed for CCA purposes: verify extent of first year amortisation.", .frText = "Bien de catégorie 12 demandé : vérifiez que le montant demandé dans la première année est correct", .pdfText = true});
  box(g, {.name = "Diags_36", .at = {72, 1006}, .script = &Diags_Diags_36_Script, .tabIndex = 101});
  text(g, {.name = "Diags_116", .at = {91, 1006}, .size = {715, 15}, .frSize = morvane::builder::Size{569, 15},
           .text = "CCA for classes 13 and/or 14 claimed.  These classes use straight line depreciation.  You need to determine and enter the appropriate CCA to be claimed. ", .frText = "DPA catégories 13 et/ou 14 réclamées.  Ces catégories n'ont pas de taux correspondants.  Vous devez ", .pdfText = true});
  box(g, {.name = "Diags_37", .at = {72, 1024}, .script = &Diags_Diags_37_Script, .tabIndex = 103});
  text(g, {.name = "Diags_118", .at = {114, 1024}, .size = {606, 15}, .frSize = morvane::builder::Size{557, 15},
           .text = "Data for one or more CCA classes is incomplete.  Verify a class has been chosen for each line on Schedule 8.", .frText = "Renseignements pour une or plus classe de DPA.  Verifiez que chaque ligne utilisée inclue la classe.", .pdfText = true});
  text(g, {.name = "Diags_119", .at = {60, 1040}, .size = {189, 15}, .frSize = morvane::builder::Size{142, 15},
           .text = "Schedule 9, Related corporations", .frText = "Annexe 9, Sociétés liées", .pdfText = true});
  box(g, {.name = "Diags_38", .at = {72, 1056}, .script = &Diags_Diags_38_Script, .tabIndex = 106});
  text(g, {.name = "Diags_120", .at = {114, 1056}, .size = {546, 15}, .frSize = morvane::builder::Size{562, 15},
           .text = "Data on related corporations incomplete.  Ensure columns 100, and 500 through 700 are complete.", .frText = "Données sur les sociétés liées incomplets.  Vérifiez que les colonnes 100, et 500 à 700 sont remplies.", .pdfText = true});
  box(g, {.name = "Diags_39", .at = {72, 1072}, .script = &Diags_Diags_39_Script, .tabIndex = 108});
  text(g, {.name = "Diags_121", .at = {114, 1072}, .size = {369, 15}, .frSize = morvane::builder::Size{404, 15},
           .text = "One or more business numbers on Schedule 9 are invalid.", .frText = "Un ou plusieurs numéros d'entreprise de l'annexe 9 sont invalides.", .pdfText = true});
  box(g, {.name = "Diags_40", .at = {72, 1088}, .script = &Diags_Diags_40_Script, .tabIndex = 110});
  text(g, {.name = "Diags_122", .at = {114, 1088}, .size = {269, 15}, .frSize = morvane::builder::Size{218, 15},
           .text = "Invalid relationship code claimed in column 400.", .frText = "Code de lien invalide à la colonne 400.", .pdfText = true});
  box(g, {.name = "Diags_41", .at = {72, 1104}, .script = &Diags_Diags_41_Script, .tabIndex = 112});
  text(g, {.name = "Diags_123", .at = {114, 1104}, .size = {277, 15}, .frSize = morvane::builder::Size{305, 15},
           .text = "Related corporations but no claim on schedule 33", .frText = "Sociétés reliées mais pas de demande aà l'annexe 33.", .pdfText = true});
  box(g, {.name = "EmptyS10", .at = {72, 1119}, .script = &Diags_EmptyS10_Script, .tabIndex = 114});
  text(g, {.name = "seeLabel326", .at = {114, 1119}, .size = {277, 15}, .frSize = morvane::builder::Size{305, 15},
           .text = "Schedule 10 empty", .frText = "Annexe 10 vide", .pdfText = true});
  text(g, {.name = "Diags_124", .at = {61, 1143}, .size = {255, 15}, .frSize = morvane::builder::Size{253, 15},
           .text = "Schedule 11, Transactions with Shareholders", .frText = "Annexe 11, Transactions avec les detenteurs", .pdfText = true});
  box(g, {.name = "Diags_42", .at = {73, 1159}, .script = &Diags_Diags_42_Script, .tabIndex = 117});
  text(g, {.name = "Diags_125", .at = {115, 1159}, .size = {581, 15}, .frSize = morvane::builder::Size{599, 15},
           .text = "Transaction data incomplete.  Verify that there is data in column 100 as well as at least one other column.", .frText = "Vérifiez qu'il y a un valeur à la colonne 100 de l'annexe aussi qu'au moins un valeur dans les autre colonnes.", .pdfText = true});
  text(g, {.name = "Diags_126", .at = {61, 1175}, .size = {141, 15}, .frSize = morvane::builder::Size{137, 15},
           .text = "Schedule 12, Resources", .frText = "Annexe 12, Ressources", .pdfText = true});
  box(g, {.name = "Diags_43", .at = {73, 1191}, .script = &Diags_Diags_43_Script, .tabIndex = 120});
  text(g, {.name = "Diags_127", .at = {115, 1191}, .size = {164, 15}, .frSize = morvane::builder::Size{353, 15},
           .text = "Resource claims incomplete.", .frText = "Renseignements sur les demandes des ressources incomplets.", .pdfText = true});
  text(g, {.name = "Diags_128", .at = {61, 1207}, .size = {134, 15}, .frSize = morvane::builder::Size{129, 15},
           .text = "Schedule 13, Reserves", .frText = "Annexe 13, Provisions", .pdfText = true});
  box(g, {.name = "Diags_44", .at = {73, 1223}, .script = &Diags_Diags_44_Script, .tabIndex = 123});
  text(g, {.name = "Diags_129", .at = {115, 1223}, .size = {468, 15}, .frSize = morvane::builder::Size{376, 15},
           .text = "Capital gains reserves incomplete. Verify description accompanies reserve amounts.", .frText = "Renseignements sur les provisions des gains en capital incomplets.", .pdfText = true});
  text(g, {.name = "Diags_130", .at = {61, 1239}, .size = {217, 15}, .frSize = morvane::builder::Size{180, 15},
           .text = "Schedule 14, Miscellaneous payments", .frText = "Annexe 14, Paiements diverses", .pdfText = true});
  box(g, {.name = "Diags_45", .at = {73, 1255}, .script = &Diags_Diags_45_Script, .tabIndex = 126});
  text(g, {.name = "Diags_131", .at = {115, 1255}, .size = {248, 15}, .frSize = morvane::builder::Size{315, 15},
           .text = "Miscellaneous payments incomplete.", .frText = "Paiements divers incomplets.", .pdfText = true});
  text(g, {.name = "Diags_132", .at = {61, 1271}, .size = {206, 15}, .frSize = morvane::builder::Size{211, 15},
           .text = "Schedule 15, Deferred income plans", .frText = "Annexe 15, Régime de revenu differé", .pdfText = true});
  box(g, {.name = "Diags_46", .at = {73, 1287}, .script = &Diags_Diags_46_Script, .tabIndex = 129});
  text(g, {.name = "Diags_133", .at = {115, 1287}, .size = {204, 15}, .frSize = morvane::builder::Size{348, 15},
           .text = "Deferred income details incomplete.", .frText = "Renseignements sur les régimes de revenu differé incomplets.", .pdfText = true});
  text(g, {.name = "Diags_134", .at = {61, 1303}, .size = {195, 15}, .frSize = morvane::builder::Size{214, 15},
           .text = "Schedule 16, Patronage dividends", .frText = "Annexe 16, Déduction pour ristournes", .pdfText = true});
  box(g, {.name = "Diags_47", .at = {73, 1319}, .script = &Diags_Diags_47_Script, .tabIndex = 132});
  text(g, {.name = "Diags_135", .at = {115, 1319}, .size = {349, 15}, .frSize = morvane::builder::Size{431, 15},
           .text = "Incomplete patronage dividend allocation at lines 110 and 111.", .frText = "Allocation pour la déduction pour ristournes incomplète aux lignes 110 et 111.", .pdfText = true});
  box(g, {.name = "Diags_48", .at = {73, 1335}, .script = &Diags_Diags_48_Script, .tabIndex = 134});
  text(g, {.name = "Diags_136", .at = {115, 1335}, .size = {376, 15}, .frSize = morvane::builder::Size{458, 15},
           .text = "Incomplete patronage dividend allocation at lines 118, 119 and 120.", .frText = "Allocation pour la déduction pour ristournes incomplète aux lignes 118, 119 et 120.", .pdfText = true});
  box(g, {.name = "Diags_49", .at = {73, 1351}, .script = &Diags_Diags_49_Script, .tabIndex = 136});
  text(g, {.name = "Diags_137", .at = {115, 1351}, .size = {511, 15}, .frSize = morvane::builder::Size{431, 15},
           .text = "Agricultural patronage dividends claimed, but not claimed as a as an agricultural cooperative", .frText = "Ristournes agricoles demandées sans être une coopérative agricole", .pdfText = true});
  box(g, {.name = "Diags_50", .at = {73, 1367}, .script = &Diags_Diags_50_Script, .tabIndex = 138});
  text(g, {.name = "Diags_138", .at = {115, 1367}, .size = {622, 15}, .frSize = morvane::builder::Size{549, 15},
           .text = "Conflict in claims of both partnership income and patronage dividends: unable to resolve active business income.", .frText = "Conflit entre les revenus de sociétés de personnes et les ristournes : le revenu actif n'est pas exact.", .pdfText = true});
  box(g, {.name = "Diags_51", .at = {73, 1383}, .script = &Diags_Diags_51_Script, .tabIndex = 140});
  text(g, {.name = "Diags_139", .at = {115, 1383}, .size = {383, 15}, .frSize = morvane::builder::Size{458, 15},
           .text = "Incomplete entries at line 110 and/or 111 to determine percentage C.", .frText = "Lignes 110 ou 111 incomplètes pour établir le pourcentage C.", .pdfText = true});
  text(g, {.name = "Diags_140", .at = {61, 1399}, .size = {227, 15}, .frSize = morvane::builder::Size{352, 15},
           .text = "Schedule 19, Non-resident shareholders", .frText = "Annexe 19, Renseignements sur les actionnaires non résidents", .pdfText = true});
  box(g, {.name = "Diags_52", .at = {73, 1415}, .script = &Diags_Diags_52_Script, .tabIndex = 143});
  text(g, {.name = "Diags_141", .at = {115, 1415}, .size = {606, 15}, .frSize = morvane::builder::Size{615, 15},
           .text = "Non-resident shareholder information incomplete.", .frText = "Renseignements sur les actionnaires non résidents incomplets.", .pdfText = true});
  box(g, {.name = "Diags_53", .at = {73, 1431}, .script = &Diags_Diags_53_Script, .tabIndex = 145});
  text(g, {.name = "Diags_142", .at = {115, 1431}, .size = {176, 15}, .frSize = morvane::builder::Size{240, 15},
           .text = "Line 300 not entered or invalid.", .frText = "La ligne 300 pas fourni ou plus que 100 %.", .pdfText = true});
  text(g, {.name = "Diags_143", .at = {61, 1447}, .size = {177, 15}, .frSize = morvane::builder::Size{259, 15},
           .text = "Schedule 21, Foreign tax credit", .frText = "Annexe 21, Crédit d'impôt sur revenu étranger", .pdfText = true});
  box(g, {.name = "Diags_54", .at = {73, 1463}, .script = &Diags_Diags_54_Script, .tabIndex = 148});
  text(g, {.name = "Diags_144", .at = {115, 1463}, .size = {575, 15}, .frSize = morvane::builder::Size{525, 15},
           .text = "Invalid completion of schedule 21.  Verify full entry on foreign non-business income tax credit worksheet.", .frText = "Vérifiez inscription complète sur la grille pour crédit d'impôt de revenu non provenant d'affaires.", .pdfText = true});
  box(g, {.name = "Diags_55", .at = {73, 1479}, .script = &Diags_Diags_55_Script, .tabIndex = 150});
  text(g, {.name = "Diags_145", .at = {115, 1479}, .size = {551, 15}, .frSize = morvane::builder::Size{501, 15},
           .text = "Invalid completion of schedule 21.  Verify full entry on foreign business income tax credit worksheet.", .frText = "Vérifiez inscription complète sur la grille pour crédit d'impôt de revenu provenant d'affaires.", .pdfText = true});
  box(g, {.name = "Diags_56", .at = {73, 1495}, .script = &Diags_Diags_56_Script, .tabIndex = 152});
  text(g, {.name = "Diags_146", .at = {115, 1495}, .size = {619, 15}, .frSize = morvane::builder::Size{579, 15},
           .text = "Invalid completion of schedule 21, parts 3 or 4.  Verify full entry on foreign business income tax credit worksheet.", .frText = "Vérifiez inscription complète sur la grille pour crédit d'impôt de revenu provenant d'affaires, parties 3 et 4.", .pdfText = true});
  box(g, {.name = "Diags_57", .at = {72, 1511}, .script = &Diags_Diags_57_Script, .tabIndex = 154});
  text(g, {.name = "Diags_147", .at = {115, 1511}, .size = {581, 15}, .frSize = morvane::builder::Size{481, 15},
           .text = "Invalid carry back of foreign tax credit.  Verify carry back does not exceed amount available for carryback.", .frText = "Montant de report rétropective excède le montant de crédit d'impôt étranger disponible.", .pdfText = true});
  text(g, {.name = "Diags_148", .at = {61, 1527}, .size = {330, 15}, .frSize = morvane::builder::Size{273, 15},
           .text = "Schedule 23, Agreement amongst associated corporations.", .frText = "Annexe 23, Convention entre sociétés associées", .pdfText = true});
  box(g, {.name = "Diags_58", .at = {73, 1543}, .tabIndex = 157});
  text(g, {.name = "Diags_149", .at = {115, 1543}, .size = {355, 15}, .frSize = morvane::builder::Size{406, 15},
           .text = "Allocation of the business limit to associates exceeds $200,000.", .frText = "Montant alloué pour déduction de petite entreprise est plus de 200 000 $.", .pdfText = true});
  box(g, {.name = "Diags_59", .at = {73, 1559}, .script = &Diags_Diags_59_Script, .tabIndex = 159});
  text(g, {.name = "Diags_151", .at = {115, 1559}, .size = {381, 15}, .frSize = morvane::builder::Size{350, 15},
           .text = "Expenditure limits allocated on Schedule 49 exceed $3,000,000.", .frText = "Limites de dépenses de l'annexe 49 de plus de 3 000 000 $.", .pdfText = true});
  box(g, {.name = "Diags_60", .at = {73, 1575}, .script = &Diags_Diags_60_Script, .tabIndex = 161});
  text(g, {.name = "Diags_153", .at = {115, 1575}, .size = {436, 15}, .frSize = morvane::builder::Size{421, 15},
           .text = "Expenditure limit allocated, exceeds expenditure limit available to be allocated.", .frText = "La limite de dépenses allouée est plus que la limite de dépenses disponible.", .pdfText = true});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_Diags());
  return g.page();
}

}  // namespace sabrenix
