// Page class of the review page "Diags2", the diagnostics page of the federal
// schedules 24 to 125: one check box per review condition, with its text.
#include "diagnostics/Diags2T22025.h"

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
morvane::Page* Diags2T22025::Diags2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1402, .PrnDepth = 1056,
                      .PrintSelector = "Diags2_60", .Name = "Diags2", .Title = "Diagnostics.2",
                      .FTitle = "Diagnostics.2", .Tooltip = "Diagnostics.2", .FTooltip = "Diagnostics.2"});
  g.scriptLabel({.name = "Diags2_62", .at = {73, 39}, .size = {96, 15}, .frSize = morvane::builder::Size{76, 15},
                 .font = Fonts::Font3(), .text = "Corporation:  {0}", .frText = "Société :  {0}",
                 .script = &Diags2_Diags2_62_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags2_63", .at = {588, 39}, .frAt = morvane::builder::At{600, 39}, .size = {135, 15},
                 .frSize = morvane::builder::Size{123, 15}, .font = Fonts::Font3(), .text = "Account Number: {0}{1}",
                 .frText = "No de compte : {0}{1}", .hAlign = 3, .script = &Diags2_Diags2_63_Script,
                 .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags2_64", .at = {73, 55}, .size = {71, 15}, .font = Fonts::Font3(), .text = "Orvanta {0}",
                 .frText = "Orvanta {0}", .script = &Diags2_Diags2_64_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags2_65", .at = {640, 55}, .frAt = morvane::builder::At{624, 55}, .size = {83, 15},
                 .frSize = morvane::builder::Size{99, 15}, .font = Fonts::Font3(), .text = "Year End:  {0}",
                 .frText = "Fin d'année :  {0}", .hAlign = 3, .script = &Diags2_Diags2_65_Script,
                 .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diags2_1", .at = {12, 76}, .script = &Diags2_Diags2_1_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "Diags2_66", .at = {73, 71}, .size = {141, 15}, .frSize = morvane::builder::Size{140, 15},
           .font = Fonts::Font2(), .text = "DIAGNOSTICS Page 2", .frText = "DIAGNOSTICS page 2"});
  g.label({.name = "Diags2_68", .at = {73, 92}, .size = {394, 15}, .frSize = morvane::builder::Size{377, 15},
           .font = Fonts::Font3(), .text = "Check marks in the boxes indicate a condition that should be reviewed.",
           .frText = "Les cases cochées indiquent les situations qui doivent être révisées"});

  // The conditions, each group under the schedule it reviews.
  text(g, {.name = "Diags2_69", .at = {61, 108}, .size = {156, 15}, .frSize = morvane::builder::Size{186, 15},
           .text = "Schedule 24, First time filer", .frText = "Annexe 24, Première déclaration", .pdfText = false});
  box(g, {.name = "Diags2_2", .at = {73, 124}, .size = {21, 16}, .script = &Diags2_Diags2_2_Script, .tabIndex = 10});
  text(g, {.name = "Diags2_70", .at = {115, 124}, .size = {192, 15}, .frSize = morvane::builder::Size{172, 15},
           .text = "Invalid completion of schedule 24.", .frText = "Renseignements incomplètes.", .pdfText = false});
  text(g, {.name = "Diags2_71", .at = {61, 140}, .size = {200, 15}, .frSize = morvane::builder::Size{216, 15},
           .text = "Schedule 25, Foreign affiliates", .frText = "Annexe 25, Filiales étrangères", .pdfText = false});
  box(g, {.name = "Diags2_3", .at = {73, 156}, .size = {21, 16}, .script = &Diags2_Diags2_3_Script, .tabIndex = 13});
  text(g, {.name = "Diags2_72", .at = {115, 156}, .size = {272, 15}, .frSize = morvane::builder::Size{304, 15},
           .text = "Value quoted in line 300 invalid: should be 1 or 2", .frText = "Donnée(s) à la ligne 300 invalide : doit être soit 1 ou 2.", .pdfText = false});
  box(g, {.name = "Diags2_4", .at = {73, 172}, .size = {21, 16}, .script = &Diags2_Diags2_4_Script, .tabIndex = 15});
  text(g, {.name = "Diags2_73", .at = {115, 172}, .size = {349, 15}, .frSize = morvane::builder::Size{579, 15},
           .text = "Invalid entries made on Schedule 25: all fields must be quoted.", .frText = "Données invalides à l'annexe 25.  Si aucun donnée est inscrite toutes les colonnes doivent être remplies.", .pdfText = false});
  text(g, {.name = "Diags2_74", .at = {61, 188}, .size = {341, 15}, .frSize = morvane::builder::Size{403, 15},
           .text = "Schedule 27, Manufacturing and processing profits deduction", .frText = "Annexe 27, Déduction pour bénéfices de fabrication et de transformation", .pdfText = false});
  box(g, {.name = "Diags2_5", .at = {73, 204}, .size = {21, 16}, .script = &Diags2_Diags2_5_Script, .tabIndex = 18});
  text(g, {.name = "Diags2_75", .at = {115, 204}, .size = {418, 15}, .frSize = morvane::builder::Size{440, 15},
           .text = "Invalid completion of schedule 27 when corporation is not a small business.", .frText = "Renseignements incomplètes lorsque la société n'est pas une petite entreprise.", .pdfText = false});
  box(g, {.name = "Diags2_6", .at = {73, 220}, .size = {21, 16}, .script = &Diags2_Diags2_6_Script, .tabIndex = 20});
  text(g, {.name = "Diags2_76", .at = {115, 220}, .size = {397, 15}, .frSize = morvane::builder::Size{407, 15},
           .text = "Invalid completion of schedule 27 when corporation is a small business.", .frText = "Renseignements incomplètes lorsque la société est une petite entreprise.", .pdfText = false});
  box(g, {.name = "Diags2_7", .at = {73, 236}, .size = {21, 16}, .script = &Diags2_Diags2_7_Script, .tabIndex = 22});
  text(g, {.name = "Diags2_77", .at = {115, 236}, .size = {372, 15}, .frSize = morvane::builder::Size{353, 15},
           .text = "Invalid completion of schedule 27 when corporation has associates", .frText = "Renseignements incomplètes lorsque la société a des associés", .pdfText = false});
  box(g, {.name = "Diags2_8", .at = {73, 252}, .size = {21, 16}, .script = &Diags2_Diags2_8_Script, .tabIndex = 24});
  text(g, {.name = "Diags2_78", .at = {115, 252}, .size = {353, 15}, .frSize = morvane::builder::Size{420, 15},
           .text = "Claim of both small and large manufacturer for MPPD purposes", .frText = "Demande des duex, un petit et un grand manufacturier, aux fins de la DBFT", .pdfText = false});
  text(g, {.name = "Diags2_79", .at = {61, 268}, .size = {322, 15}, .frSize = morvane::builder::Size{304, 15},
           .text = "Schedule 28, Election not to be an associated corporation", .frText = "Annexe 28, Choix de ne pas être une société associée", .pdfText = false});
  box(g, {.name = "Diags2_9", .at = {73, 284}, .size = {21, 16}, .script = &Diags2_Diags2_9_Script, .tabIndex = 27});
  text(g, {.name = "Diags2_80", .at = {115, 284}, .size = {489, 15}, .frSize = morvane::builder::Size{600, 15},
           .text = "Entry of data for all corporations requires both a name and a complete business number.", .frText = "Données incomplets.  Chaque société doit être nommée et le numéro d'entreprise doit être inscrit et complet.", .pdfText = false});
  box(g, {.name = "Diags2_10", .at = {73, 300}, .size = {21, 16}, .script = &Diags2_Diags2_10_Script, .tabIndex = 29});
  text(g, {.name = "Diags2_81", .at = {115, 300}, .size = {243, 15}, .frSize = morvane::builder::Size{306, 15},
           .text = "Corporation not listed on Schedule 28", .frText = "La société n'est pas inscrite à l'annexe 28", .pdfText = false});
  text(g, {.name = "Diags2_82", .at = {61, 316}, .size = {228, 15}, .frSize = morvane::builder::Size{241, 15},
           .text = "Schedule 29, Payments to non residents", .frText = "Annexe 29, Paiements à des non résidents", .pdfText = false});
  box(g, {.name = "Diags2_11", .at = {73, 332}, .size = {21, 16}, .script = &Diags2_Diags2_11_Script, .tabIndex = 32});
  text(g, {.name = "Diags2_83", .at = {115, 332}, .size = {365, 15}, .frSize = morvane::builder::Size{409, 15},
           .text = "Incomplete entry of data: any entry must have data in all columns.", .frText = "Données incomplets.  On doit inscrire des données dans toutes colonnes.", .pdfText = false});
  box(g, {.name = "Diags2_12", .at = {73, 348}, .size = {21, 16}, .script = &Diags2_Diags2_12_Script, .tabIndex = 34});
  text(g, {.name = "Diags2_84", .at = {115, 348}, .size = {246, 15}, .frSize = morvane::builder::Size{219, 15},
           .text = "Invalid payment code on Schedule 29.", .frText = "Code de paiement invalide, annexe 29", .pdfText = false});
  text(g, {.name = "Diags2_85", .at = {61, 364}, .size = {196, 15}, .frSize = morvane::builder::Size{261, 15},
           .text = "Schedule 31, Investment tax credit", .frText = "Annexe 31, Crédit d'impôt pour investissement", .pdfText = false});
  box(g, {.name = "Diags2_13", .at = {73, 380}, .size = {21, 16}, .script = &Diags2_Diags2_13_Script, .tabIndex = 37});
  text(g, {.name = "Diags2_86", .at = {115, 380}, .size = {519, 15}, .frSize = morvane::builder::Size{520, 15},
           .text = "A claim of ITC has been made.  You should note that this should be brought into income in the", .frText = "Vous avez demandé remboursement du CII.  Veuillez noter que, dépendant de la catégorie de ", .pdfText = false});
  text(g, {.name = "Diags2_87", .at = {155, 396}, .size = {515, 15}, .frSize = morvane::builder::Size{520, 15},
           .text = "following year, depending on the class of the investment.  It may be an adjustment to CCA for", .frText = "l'investissement, vous devez inclure ce montant comme revenu pour l'année postérieure.  Il se ", .pdfText = false});
  text(g, {.name = "Diags2_88", .at = {155, 412}, .size = {271, 15}, .frSize = morvane::builder::Size{479, 15},
           .text = "the appropriate class, or as an SR&ED expense.", .frText = "peut que le CII soit un rajustement de la DPA ou une dépense admissible de RS & DE.", .pdfText = false});
  box(g, {.name = "Diags2_14", .at = {73, 428}, .size = {21, 16}, .script = &Diags2_Diags2_14_Script, .tabIndex = 41});
  text(g, {.name = "Diags2_89", .at = {115, 428}, .size = {479, 15}, .frSize = morvane::builder::Size{519, 15},
           .text = "Incomplete record of current year eligible investments: all columns must be completed.", .frText = "Données incomplets des investissements admissibles : toutes colonnes doivent être remplies.", .pdfText = false});
  box(g, {.name = "Diags2_15", .at = {73, 444}, .size = {21, 16}, .script = &Diags2_Diags2_15_Script, .tabIndex = 43});
  text(g, {.name = "Diags2_90", .at = {115, 444}, .size = {324, 15}, .frSize = morvane::builder::Size{346, 15},
           .text = "Invalid allocation of ITC carry back for qualified properties.", .frText = "L'allocation du report du CII sur les biens admissibles invalide.", .pdfText = false});
  box(g, {.name = "Diags2_16", .at = {73, 460}, .size = {21, 16}, .script = &Diags2_Diags2_16_Script, .tabIndex = 45});
  text(g, {.name = "Diags2_91", .at = {115, 460}, .size = {380, 15}, .frSize = morvane::builder::Size{365, 15},
           .text = "Invalid allocation of ITC carry back for SR&ED expenditures.", .frText = "Allocation du report du CII sur dépenses de RS&DE invalide.", .pdfText = false});
  box(g, {.name = "Diags2_17", .at = {73, 476}, .size = {21, 16}, .script = &Diags2_Diags2_17_Script, .tabIndex = 47});
  text(g, {.name = "Diags2_92", .at = {115, 476}, .size = {302, 15}, .frSize = morvane::builder::Size{313, 15},
           .text = "Claim at line 611 made when not a related corporation", .frText = "Coche à la ligne 611 fait, mais la societé n'est pas reliée", .pdfText = false});
  box(g, {.name = "Diags2_18", .at = {73, 492}, .size = {21, 16}, .script = &Diags2_Diags2_18_Script, .tabIndex = 49});
  text(g, {.name = "Diags2_93", .at = {115, 492}, .size = {370, 15}, .frSize = morvane::builder::Size{528, 15},
           .text = "No claim at line 611 made but a claim of apprenticeship ITC made.", .frText = "Pas de coche à la ligne 611 de l'annexe 31 (CII) fait, mais une demande pour le crédit a été fait.", .pdfText = false});
  box(g, {.name = "Diags2_19", .at = {73, 508}, .size = {21, 16}, .script = &Diags2_Diags2_19_Script, .tabIndex = 51});
  text(g, {.name = "Diags2_94", .at = {115, 508}, .size = {467, 15}, .frSize = morvane::builder::Size{293, 15},
           .text = "Schedule 31 part 18 data entry error for pre-production mining expense, upper table.", .frText = "Annexe 31 partie 18 erreure de saisie, table en haut.", .pdfText = false});
  box(g, {.name = "Diags2_20", .at = {73, 524}, .size = {21, 16}, .script = &Diags2_Diags2_20_Script, .tabIndex = 53});
  text(g, {.name = "Diags2_95", .at = {115, 524}, .size = {465, 15}, .frSize = morvane::builder::Size{282, 15},
           .text = "Schedule 31 part 18 data entry error for pre-production mining expense, lower table.", .frText = "Annexe 31 partie 18 erreure de saisie, table à bas.", .pdfText = false});
  box(g, {.name = "Diags2_21", .at = {73, 540}, .size = {21, 16}, .script = &Diags2_Diags2_21_Script, .tabIndex = 55});
  text(g, {.name = "Diags2_96", .at = {115, 540}, .size = {367, 15}, .frSize = morvane::builder::Size{391, 15},
           .text = "Schedule 31 part 21, Apprenticeship job creation, data entry error.", .frText = "Annexe 31 partie 21, Création d'emplois d'apprentis, erreure de saisie.", .pdfText = false});
  box(g, {.name = "Diags2_22", .at = {73, 556}, .size = {21, 16}, .script = &Diags2_Diags2_22_Script, .tabIndex = 57});
  text(g, {.name = "Diags2_97", .at = {115, 556}, .size = {316, 15}, .frSize = morvane::builder::Size{328, 15},
           .text = "Schedule 31 part 24, Child care spaces, data entry error.", .frText = "Annexe 31 partie 24, Places en garderie, erreure de saisie.", .pdfText = false});
  box(g, {.name = "Diags2_23", .at = {73, 572}, .size = {21, 16}, .script = &Diags2_Diags2_23_Script, .tabIndex = 59});
  text(g, {.name = "Diags2_98", .at = {115, 572}, .size = {359, 15}, .frSize = morvane::builder::Size{260, 15},
           .text = "ITC carry forward claimed of an ITC from a year prior to eligibility", .frText = "Report de CII d'une année avant l'admissibilité", .pdfText = false});
  text(g, {.name = "Diags2_99", .at = {61, 588}, .size = {351, 15}, .frSize = morvane::builder::Size{380, 15},
           .text = "Schedule 32, Scientific Research & Experimental Development", .frText = "Annexe 32, Recherche scientifique et développement expérimentale", .pdfText = false});
  box(g, {.name = "Diags2_24", .at = {73, 604}, .size = {16, 16}, .script = &Diags2_Diags2_24_Script, .tabIndex = 62});
  text(g, {.name = "Diags2_100", .at = {115, 604}, .size = {462, 15}, .frSize = morvane::builder::Size{487, 15},
           .text = "The percentage distribution of funds at line 370 is incomplete.  Total must be 100%.", .frText = "Le total des sources de financement de RS & ED est incomplet.  Le total doit être 100%.", .pdfText = false});
  box(g, {.name = "Diags2_25", .at = {73, 620}, .size = {16, 16}, .script = &Diags2_Diags2_25_Script, .tabIndex = 64});
  text(g, {.name = "Diags2_101", .at = {115, 620}, .size = {352, 15}, .frSize = morvane::builder::Size{481, 15},
           .text = "Prior year credit not carried to line 435 of the T661.", .frText = "Crédit de l'année précédente non reporté à la ligne 435 du T661.", .pdfText = false});
  box(g, {.name = "Diags2_26", .at = {73, 636}, .size = {16, 16}, .script = &Diags2_Diags2_26_Script, .tabIndex = 66});
  text(g, {.name = "Diags2_102", .at = {115, 636}, .size = {414, 15}, .frSize = morvane::builder::Size{360, 15},
           .text = "T661 included, but at least one of lines 600 through 618 must contain data.", .frText = "T661 inclu ; au moins une des lignes 600 à 618 doit être remplie.", .pdfText = false});
  box(g, {.name = "Diags2_27", .at = {73, 652}, .size = {16, 16}, .script = &Diags2_Diags2_27_Script, .tabIndex = 68});
  text(g, {.name = "Diags2_103", .at = {115, 652}, .size = {450, 15}, .frSize = morvane::builder::Size{360, 15},
           .text = "T661 included, but data is missing from one or more of the lines 630 through 638.", .frText = "T661 inclu ; au moins une des lignes 630 à 638 doit être remplie.", .pdfText = false});
  box(g, {.name = "Diags2_28", .at = {73, 668}, .size = {16, 16}, .script = &Diags2_Diags2_28_Script, .tabIndex = 70});
  text(g, {.name = "Diags2_104", .at = {115, 668}, .size = {243, 15}, .frSize = morvane::builder::Size{232, 15},
           .text = "T661 included, but data is missing line 680.", .frText = "T661 inclu ; la ligne 680 doit être remplie.", .pdfText = false});
  box(g, {.name = "Diags2_29", .at = {73, 684}, .size = {16, 16}, .script = &Diags2_Diags2_29_Script, .tabIndex = 72});
  text(g, {.name = "Diags2_105", .at = {115, 684}, .size = {479, 15}, .frSize = morvane::builder::Size{314, 15},
           .text = "Percentage quoted at one or more entries in field 854 of page 5 of Schedule 32 invalid.", .frText = "Pourcentage inscrit à la ligne 854 de l'annexe 32 invalid.", .pdfText = false});
  box(g, {.name = "Diags2_30", .at = {73, 700}, .size = {16, 16}, .script = &Diags2_Diags2_30_Script, .tabIndex = 74});
  text(g, {.name = "Diags2_106", .at = {115, 700}, .size = {418, 15}, .frSize = morvane::builder::Size{345, 15},
           .text = "3rd party payments form, T1263, present, but no contract amounts claimed.", .frText = "T1263, paiements a des tierces reclamés mais pas paiements", .pdfText = false});
  box(g, {.name = "Diags2_31", .at = {73, 716}, .size = {16, 16}, .script = &Diags2_Diags2_31_Script, .tabIndex = 76});
  text(g, {.name = "Diags2_107", .at = {115, 716}, .size = {379, 15}, .frSize = morvane::builder::Size{345, 15},
           .text = "S32 included but data not present at each of lines 100, 165 and 170.", .frText = "T661 inclus ; lignes 100, 165 et 170 incomplètes.", .pdfText = false});
  box(g, {.name = "Diags2_32", .at = {73, 732}, .size = {16, 16}, .script = &Diags2_Diags2_32_Script, .tabIndex = 78});
  text(g, {.name = "Diags2_108", .at = {115, 732}, .size = {415, 15}, .frSize = morvane::builder::Size{415, 15},
           .text = "SR&ED claimed as a partnership without T5013 filed, and no data supplied", .frText = "SR&ED claimed as a partnership without T5013 filed, and no data supplied", .pdfText = false});
  box(g, {.name = "Diags2_33", .at = {73, 748}, .size = {16, 16}, .script = &Diags2_Diags2_33_Script, .tabIndex = 80});
  text(g, {.name = "Diags2_109", .at = {115, 748}, .size = {461, 15}, .frSize = morvane::builder::Size{461, 15},
           .text = "SR&ED claimed as a partnership without T5013 filed, and incomplete data supplied", .frText = "SR&ED claimed as a partnership without T5013 filed, and incomplete data supplied", .pdfText = false});
  box(g, {.name = "Diags2_34", .at = {73, 764}, .size = {16, 16}, .script = &Diags2_Diags2_34_Script, .tabIndex = 82});
  text(g, {.name = "Diags2_110", .at = {115, 764}, .size = {421, 15}, .frSize = morvane::builder::Size{421, 15},
           .text = "SR&ED claimed as a partnership without T5013 filed, and invalid BN quoted", .frText = "SR&ED claimed as a partnership without T5013 filed, and invalid BN quoted", .pdfText = false});
  box(g, {.name = "Diags2_35", .at = {73, 780}, .size = {16, 16}, .script = &Diags2_Diags2_35_Script, .tabIndex = 84});
  text(g, {.name = "Diags2_111", .at = {115, 780}, .size = {479, 15}, .frSize = morvane::builder::Size{479, 15},
           .text = "Partnership details entered, but no partnership claim at line 151.", .frText = "Détails de société de personnes inscrits, sans demande à la ligne 151.", .pdfText = false});
  text(g, {.name = "Diags2_112", .at = {115, 796}, .size = {154, 15}, .frSize = morvane::builder::Size{182, 15},
           .text = "At least one line is too long", .frText = "Au moins une ligne est trop long", .pdfText = false});
  text(g, {.name = "Diags2_113", .at = {115, 812}, .size = {160, 15}, .frSize = morvane::builder::Size{151, 15},
           .text = "YMPE needs to be updated.", .frText = "MGAP doit être mis à jour.", .pdfText = false});
  text(g, {.name = "Diags2_114", .at = {61, 828}, .size = {245, 15}, .frSize = morvane::builder::Size{241, 15},
           .text = "Schedule 44, Non-arm's length transactions", .frText = "Annexe 44, Transacations avec les liénées", .pdfText = true});
  box(g, {.name = "Diags2_38", .at = {73, 844}, .size = {21, 16}, .script = &Diags2_Diags2_38_Script, .tabIndex = 89});
  text(g, {.name = "Diags2_115", .at = {115, 844}, .size = {530, 15}, .frSize = morvane::builder::Size{517, 15},
           .text = "Incomplete entry of data: ensure each transaction is recorded in each column 100, 200 and 300.", .frText = "Données incomplets.  On doit inscrire des données dans toutes les colonnes 100, 200 et 300.", .pdfText = true});
  text(g, {.name = "Diags2_116", .at = {61, 860}, .size = {365, 15}, .frSize = morvane::builder::Size{268, 15},
           .text = "Schedule 49, Agreement for the allocation of the Expenditure limit", .frText = "Annexe 49, Entente pour la limite des dépenses", .pdfText = true});
  box(g, {.name = "Diags2_39", .at = {73, 876}, .size = {21, 16}, .tabIndex = 92});
  text(g, {.name = "Diags2_117", .at = {115, 876}, .size = {559, 15}, .frSize = morvane::builder::Size{544, 15},
           .text = "Incomplete entry of data: ensure each corporation is recorded in each column 100, 200, 300 and 400.", .frText = "Données incomplets.  On doit inscrire des données dans toutes les colonnes 100, 200, 300 et 400.", .pdfText = true});
  text(g, {.name = "Diags2_118", .at = {61, 892}, .size = {214, 15}, .frSize = morvane::builder::Size{140, 15},
           .text = "Schedule 50, Shareholder information", .frText = "Annexe 50, Actionnaires", .pdfText = true});
  box(g, {.name = "Diags2_40", .at = {73, 908}, .size = {21, 16}, .script = &Diags2_Diags2_40_Script, .tabIndex = 95});
  text(g, {.name = "Diags2_119", .at = {115, 908}, .size = {615, 15}, .frSize = morvane::builder::Size{575, 15},
           .text = "Incomplete entry of data: ensure each shareholder is recorded in columns 100, 200 or 300, and 400 and/or 500.", .frText = "Données incomplets.  On doit inscrire des données dans les colonnes 100, 200 ou 300 et 400 et/ou 500.", .pdfText = true});
  box(g, {.name = "Diags2_41", .at = {73, 924}, .size = {21, 16}, .script = &Diags2_Diags2_41_Script, .tabIndex = 97});
  text(g, {.name = "Diags2_120", .at = {115, 924}, .size = {520, 15}, .frSize = morvane::builder::Size{499, 15},
           .text = "One or more of the trust numbers entered at column 350 is invalid: does not consist of 8 digits.", .frText = "Un ou plus des numéros de fiducie inscrit à la colonne 350 est invalid : il n'a pas 8 chiffres.", .pdfText = true});
  box(g, {.name = "Diags2_42", .at = {73, 940}, .size = {21, 16}, .script = &Diags2_Diags2_42_Script, .tabIndex = 99});
  text(g, {.name = "Diags2_121", .at = {115, 940}, .size = {308, 15}, .frSize = morvane::builder::Size{318, 15},
           .text = "Share percentages on Schedule 50 exceed 100%.", .frText = "Pourcentages des actions de l'annexe 50 plus de 100 %.", .pdfText = true});
  text(g, {.name = "Diags2_122", .at = {61, 956}, .size = {269, 15}, .frSize = morvane::builder::Size{262, 15},
           .text = "Schedule 53, General Rate Income Pool (GRIP)", .frText = "Annexe 53, Compte de revenu au taux général", .pdfText = true});
  box(g, {.name = "Diags2_43", .at = {73, 972}, .size = {21, 16}, .script = &Diags2_Diags2_43_Script, .tabIndex = 102});
  text(g, {.name = "Diags2_123", .at = {115, 972}, .size = {359, 15}, .frSize = morvane::builder::Size{445, 15},
           .text = "Amount claimed in parts 3 and 4 incorrectly transcribed to part 1.", .frText = "Montants transcrits à la partie 1 incomplets selon les données aux parties 3 et 4.", .pdfText = true});
  text(g, {.name = "Diags2_124", .at = {61, 988}, .size = {256, 15}, .frSize = morvane::builder::Size{297, 15},
           .text = "Schedule 54, Lower Rate Income Pool (LRIP)", .frText = "Annexe 54, Compte de revenu au taux réduit (CRTR)", .pdfText = true});
  box(g, {.name = "Diags2_44", .at = {73, 1004}, .size = {21, 16}, .script = &Diags2_Diags2_44_Script, .tabIndex = 105});
  text(g, {.name = "Diags2_125", .at = {115, 1004}, .size = {222, 15}, .frSize = morvane::builder::Size{213, 15},
           .text = "Data entry in part 2 of LRIP incomplete.", .frText = "Données dans la partie 2 incomplètes", .pdfText = true});
  box(g, {.name = "Diags2_45", .at = {73, 1020}, .size = {21, 16}, .script = &Diags2_Diags2_45_Script, .tabIndex = 107});
  text(g, {.name = "Diags2_126", .at = {115, 1020}, .size = {423, 15}, .frSize = morvane::builder::Size{531, 15},
           .text = "Amount claimed in parts 4, 5 and 6 incorrectly transcribed to part 2, line 220.", .frText = "Montants transcrits à la partie 2, la ligne 220, incomplets selon les données aux parties 4, 5 et 6.", .pdfText = true});
  text(g, {.name = "Diags2_127", .at = {61, 1036}, .size = {247, 15}, .frSize = morvane::builder::Size{297, 15},
           .text = "Schedule 61, Arm's length SR&ED transfers", .frText = "Annexe 61, Transferts de RS&DE (sans lien)", .pdfText = true});
  box(g, {.name = "Diags2_46", .at = {73, 1052}, .size = {16, 16}, .script = &Diags2_Diags2_46_Script, .tabIndex = 110});
  text(g, {.name = "Diags2_128", .at = {115, 1052}, .size = {412, 15}, .frSize = morvane::builder::Size{284, 15},
           .text = "Neither Schedule 61 transferee or transferor are the taxpayer coorporation", .frText = "La société contribuable ne figure pas à l'annexe 61", .pdfText = true});
  text(g, {.name = "Diags2_129", .at = {61, 1068}, .size = {273, 15}, .frSize = morvane::builder::Size{297, 15},
           .text = "Schedule 62, Non-arm's length SR&ED transfers", .frText = "Annexe 62, Transferts de RS&DE (avec lien)", .pdfText = true});
  box(g, {.name = "Diags2_47", .at = {73, 1084}, .size = {16, 16}, .script = &Diags2_Diags2_47_Script, .tabIndex = 113});
  text(g, {.name = "Diags2_130", .at = {115, 1084}, .size = {412, 15}, .frSize = morvane::builder::Size{284, 15},
           .text = "Neither Schedule 62 transferee or transferor are the taxpayer coorporation", .frText = "La société contribuable ne figure pas à l'annexe 62", .pdfText = true});
  box(g, {.name = "Diags2_48", .at = {73, 1100}, .size = {16, 16}, .script = &Diags2_Diags2_48_Script, .tabIndex = 115});
  text(g, {.name = "Diags2_131", .at = {115, 1100}, .size = {409, 15}, .frSize = morvane::builder::Size{565, 15},
           .text = "Transfer at line 104 of Schedule 62 but no lesser amount given at line 106.", .frText = "Transfert à la ligne 104 de l'annexe 62 sans montant moindre à la ligne 106.", .pdfText = true});
  box(g, {.name = "Diags2_49", .at = {73, 1116}, .size = {16, 16}, .script = &Diags2_Diags2_49_Script, .tabIndex = 117});
  text(g, {.name = "Diags2_132", .at = {115, 1116}, .size = {500, 15}, .frSize = morvane::builder::Size{333, 15},
           .text = "No amount claimed for capital expense: all the transfer will be reported as current expense", .frText = "Tout le transfert sera demandé comme dépenses courantes", .pdfText = true});
  box(g, {.name = "Diags2_50", .at = {73, 1132}, .size = {16, 16}, .script = &Diags2_Diags2_50_Script, .tabIndex = 119});
  text(g, {.name = "Diags2_133", .at = {115, 1132}, .size = {335, 15}, .frSize = morvane::builder::Size{475, 15},
           .text = "Amounts claimed for expenses exceeds amount transferred.", .frText = "Montants demandés des dépenses sont plus que le montant disponible pour transfert.", .pdfText = true});
  text(g, {.name = "Diags2_134", .at = {61, 1148}, .size = {185, 15}, .frSize = morvane::builder::Size{258, 15},
           .text = "Schedule 91, Treaty Exemptions", .frText = "Annexe 91, Exonération selon une convention", .pdfText = true});
  box(g, {.name = "Diags2_51", .at = {73, 1164}, .size = {21, 16}, .script = &Diags2_Diags2_51_Script, .tabIndex = 122});
  text(g, {.name = "Diags2_135", .at = {115, 1164}, .size = {323, 15}, .frSize = morvane::builder::Size{326, 15},
           .text = "Treaty exemption claimed but schedule 91 not completed.", .frText = "Exonération réclamé mais l'annexe 91 n'a pas été remplie.", .pdfText = true});
  box(g, {.name = "Diags2_52", .at = {73, 1180}, .size = {21, 16}, .script = &Diags2_Diags2_52_Script, .tabIndex = 124});
  text(g, {.name = "Diags2_136", .at = {115, 1180}, .size = {497, 15}, .frSize = morvane::builder::Size{480, 15},
           .text = "Incomplete entry of data: ensure each customer is recorded in columns 155, 158 and 159.", .frText = "Données incomplets.  On doit inscrire des données dans les colonnes 155, 158 et 159.", .pdfText = true});
  box(g, {.name = "Diags2_53", .at = {73, 1196}, .size = {21, 16}, .script = &Diags2_Diags2_53_Script, .tabIndex = 126});
  text(g, {.name = "Diags2_137", .at = {115, 1196}, .size = {524, 15}, .frSize = morvane::builder::Size{507, 15},
           .text = "Incomplete entry of data: ensure each customer is recorded in columns 201, 202, 203 and 204.", .frText = "Données incomplets.  On doit inscrire des données dans les colonnes 201, 202, 203 et 204.", .pdfText = true});
  box(g, {.name = "Diags2_54", .at = {73, 1212}, .size = {21, 16}, .script = &Diags2_Diags2_54_Script, .tabIndex = 128});
  text(g, {.name = "Diags2_138", .at = {115, 1212}, .size = {447, 15}, .frSize = morvane::builder::Size{494, 15},
           .text = "Include a copy of the certificate of compliance (T2064 or T2068) with your return.", .frText = "Soumettre une copie du certificat de conformité (T2064 ou T2068) avec votre déclaration.", .pdfText = true});
  text(g, {.name = "Diags2_139", .at = {61, 1228}, .size = {196, 15}, .frSize = morvane::builder::Size{113, 15},
           .text = "Schedule 100, GIFI Balance Sheet", .frText = "Annexe 100, Passif", .pdfText = true});
  box(g, {.name = "Diags2_55", .at = {73, 1244}, .size = {21, 16}, .script = &Diags2_Diags2_55_Script, .tabIndex = 131});
  text(g, {.name = "Diags2_140", .at = {115, 1244}, .size = {253, 15}, .frSize = morvane::builder::Size{394, 15},
           .text = "Allowance for bad debts exceeds receivables", .frText = "Montant pour créances irrecouvrable plus que les montants recevables", .pdfText = true});
  box(g, {.name = "Diags2_56", .at = {73, 1260}, .size = {21, 16}, .script = &Diags2_Diags2_56_Script, .tabIndex = 133});
  text(g, {.name = "Diags2_141", .at = {115, 1260}, .size = {651, 39}, .frSize = morvane::builder::Size{651, 39},
           .text = "The notes to the financial statements run to more pages than the agency accepts.  Shorten the notes.", .frText = "Les notes aux états financiers dépassent le nombre de pages que l'Agence accepte.  Abrégez les notes.", .pdfText = true});
  text(g, {.name = "Diags2_142", .at = {61, 1299}, .size = {216, 15}, .frSize = morvane::builder::Size{113, 15},
           .text = "Schedule 125, GIFI Income Statement", .frText = "Annexe 125, IGRF", .pdfText = true});
  box(g, {.name = "Diags2_57", .at = {73, 1315}, .size = {21, 16}, .script = &Diags2_Diags2_57_Script, .tabIndex = 136});
  text(g, {.name = "Diags2_143", .at = {115, 1315}, .size = {409, 15}, .frSize = morvane::builder::Size{361, 15},
           .text = "Invalid statement of operation name on Schedule 125: name not required.", .frText = "Nom de l'opération invalide sur une annexe 125 : nom non exigé.", .pdfText = true});
  box(g, {.name = "Diags2_58", .at = {73, 1331}, .size = {21, 16}, .script = &Diags2_Diags2_58_Script, .tabIndex = 138});
  text(g, {.name = "Diags2_144", .at = {115, 1331}, .size = {261, 15}, .frSize = morvane::builder::Size{360, 15},
           .text = "Name not stated on at least one schedule 125.", .frText = "Nom de l'opération invalide sur une annexe 125: nom pas inscrit.", .pdfText = true});
  box(g, {.name = "Diags2_59", .at = {73, 1347}, .size = {21, 16}, .script = &Diags2_Diags2_59_Script, .tabIndex = 140});
  text(g, {.name = "Diags2_145", .at = {115, 1347}, .size = {327, 15}, .frSize = morvane::builder::Size{331, 15},
           .text = "Nature of operation not required, line 002 of Schedule 125.", .frText = "Nature de l'opération pas exigé, Ligne 002 de l'annexe 125.", .pdfText = true});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_Diags2());
  return g.page();
}

}  // namespace sabrenix
