// Page class of the review page "Diags4", the diagnostics page of the return
// validity and filing checks: one check box per condition, with its text.
#include "diagnostics/Diags4T22025.h"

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

// A row's text, in Font3, the French at the English position.
void text(PageBuilder& g, morvane::builder::Label args) {
  args.font = Fonts::Font3();
  g.label(args);
}

}  // namespace

morvane::Page* Diags4T22025::Diags4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1344, .PrnDepth = 1056,
                      .PrintSelector = "Diags4_59", .Name = "Diags4", .Title = "Diagnostics.4",
                      .FTitle = "Diagnostics.4", .Tooltip = "Diagnostics.4", .FTooltip = "Diagnostics.4"});
  g.hidden({.name = "Diags4_1", .at = {6, -1}, .script = &Diags4_Diags4_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "Diags4_59", .at = {1, 39}, .script = &Diags4_Diags4_59_Script, .format = Formats::DefaultFormatter2()});

  // Heading.
  g.scriptLabel({.name = "Diags4_61", .at = {73, 38}, .size = {493, 15}, .font = Fonts::Font3(), .text = "{0}",
                 .frText = "{0}", .script = &Diags4_Diags4_61_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags4_62", .at = {635, 39}, .size = {135, 15}, .frSize = morvane::builder::Size{123, 15},
                 .font = Fonts::Font3(), .text = "Account Number: {0}{1}", .frText = "No de compte : {0}{1}", .hAlign = 3,
                 .script = &Diags4_Diags4_62_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags4_63", .at = {73, 55}, .size = {71, 15}, .font = Fonts::Font3(), .text = "Orvanta {0}",
                 .frText = "Orvanta {0}", .script = &Diags4_Diags4_63_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "Diags4_64", .at = {686, 73}, .size = {83, 15}, .frSize = morvane::builder::Size{112, 15},
                 .font = Fonts::Font3(), .text = "Year End:  {0}", .frText = "Fin de l'année :  {0}", .hAlign = 3,
                 .script = &Diags4_Diags4_64_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "Diags4_65", .at = {73, 96}, .size = {141, 15}, .frSize = morvane::builder::Size{140, 15},
           .font = Fonts::Font2(), .text = "DIAGNOSTICS Page 3", .frText = "DIAGNOSTICS page 3"});
  g.label({.name = "Diags4_67", .at = {73, 119}, .size = {394, 15}, .frSize = morvane::builder::Size{377, 15},
           .font = Fonts::Font3(), .text = "Check marks in the boxes indicate a condition that should be reviewed.",
           .frText = "Les cases cochées indiquent les situations qui doivent être révisées"});

  // Conditions, from top to bottom; the inclusion field of each T2 page 2
  // question stands before the row it precedes.
  box(g, {.name = "Diags4_2", .at = {73, 151}, .tabIndex = 10});
  text(g, {.name = "Diags4_68", .at = {115, 151}, .size = {688, 15}, .text = "Fiscal year end later than current date: this return is not acceptable to CRA.",
           .frText = "Fin de l'année d'imposition de la déclaration au futur : cette déclaration n'est pas acceptable à l'ARC.", .pdfText = false});
  box(g, {.name = "Diags4_3", .at = {73, 167}, .script = &Diags4_Diags4_3_Script, .tabIndex = 12});
  text(g, {.name = "Diags4_69", .at = {115, 167}, .size = {688, 15}, .text = "Fiscal year end prior to fiscal year start.",
           .frText = "Fin de l'exercice est avant le début de l'exercice", .pdfText = false});
  box(g, {.name = "Diags4_4", .at = {73, 183}, .script = &Diags4_Diags4_4_Script, .tabIndex = 14});
  text(g, {.name = "Diags4_70", .at = {115, 183}, .size = {688, 15}, .text = "Fiscal year is longer than 371 days, or on a change of control, 378 days.",
           .frText = "L'exercice a plus de 371 jours", .pdfText = false});
  box(g, {.name = "Diags4_5", .at = {73, 199}, .script = &Diags4_Diags4_5_Script, .tabIndex = 16});
  text(g, {.name = "Diags4_71", .at = {115, 199}, .size = {688, 15}, .text = "Fiscal year is longer than 378 days",
           .frText = "L'exercice fiscale a plus que 378 jours", .pdfText = false});
  box(g, {.name = "Diags4_6", .at = {73, 215}, .script = &Diags4_Diags4_6_Script, .tabIndex = 18});
  text(g, {.name = "Diags4_72", .at = {115, 215}, .size = {688, 15}, .text = "Grind of small business deduction because of Part I.3 tax.  Verify correct denominator used.",
           .frText = "Réduction de la DPE à cause d'impôt de la partie I.3.  Vérifiez que le calcul est correct.", .pdfText = false});
  box(g, {.name = "Diags4_7", .at = {73, 231}, .tabIndex = 20});
  text(g, {.name = "Diags4_73", .at = {115, 231}, .size = {688, 15}, .text = "T2150:  Total capital deduction allocated to members of a related group exceeds $10,000,000.",
           .frText = "T2150 : Le total attribué d'Abattement de capital dépasse 10 000 000 $.", .pdfText = false});
  box(g, {.name = "Diags4_8", .at = {73, 247}, .script = &Diags4_Diags4_8_Script, .tabIndex = 22});
  text(g, {.name = "Diags4_74", .at = {115, 247}, .size = {688, 15}, .text = "Verify first-year filing requirements are met (eg T2S24 and T2S101).",
           .frText = "Vérifiez complétion les demandes de premier déclaration, i.e. T2S(24)", .pdfText = false});
  box(g, {.name = "Diags4_9", .at = {73, 263}, .script = &Diags4_Diags4_9_Script, .tabIndex = 24});
  text(g, {.name = "Diags4_75", .at = {115, 263}, .size = {688, 15}, .text = "Related companies declared but no associated companies.",
           .frText = "Vous avez demandé les sociétés avec lien de dépendance.  Est-ce-qu'il y a des sociétés associées?", .pdfText = false});
  box(g, {.name = "Diags4_10", .at = {73, 279}, .script = &Diags4_Diags4_10_Script, .tabIndex = 26});
  text(g, {.name = "Diags4_76", .at = {115, 279}, .size = {688, 15}, .text = "Eligible to use the T2 Short, but it is not included in your return.",
           .frText = "Vous pouvez utiliser le T2 Abrégé mais il n'est pas inclus dans votre déclaration.", .pdfText = false});
  box(g, {.name = "Diags4_11", .at = {73, 311}, .script = &Diags4_Diags4_11_Script, .tabIndex = 28});
  text(g, {.name = "Diags4_77", .at = {115, 311}, .size = {688, 15}, .text = "Company should have a business number.",
           .frText = "Société a besoin du nouveau numéro de compte après le 1 janvier 1997.", .pdfText = false});
  box(g, {.name = "Diags4_12", .at = {73, 327}, .script = &Diags4_Diags4_12_Script, .tabIndex = 30});
  text(g, {.name = "Diags4_78", .at = {115, 327}, .size = {688, 15}, .text = "Date of change of control has not been entered.",
           .frText = "La date de changement de contrôle n'était pas inscrite.", .pdfText = false});
  box(g, {.name = "Diags4_13", .at = {73, 343}, .script = &Diags4_Diags4_13_Script, .tabIndex = 32});
  text(g, {.name = "Diags4_79", .at = {115, 343}, .size = {688, 15}, .text = "Date of change of type of corporaton not within the fiscal period.",
           .frText = "La date de changement de type de la société n'est pas une date dans l'année fiscale.", .pdfText = false});
  box(g, {.name = "Diags4_14", .at = {73, 359}, .script = &Diags4_Diags4_14_Script, .tabIndex = 34});
  text(g, {.name = "Diags4_80", .at = {115, 359}, .size = {688, 15}, .text = "Incomplete reporting of taxes withheld: review and correct entries at lines 800 and 801 on T2 page 8.",
           .frText = "Aux lignes 800 et 801 de la T2 page 8 : montants inscrits sont incomplets", .pdfText = false});
  box(g, {.name = "Diags4_16", .at = {73, 391}, .script = &Diags4_Diags4_16_Script, .tabIndex = 36});
  text(g, {.name = "Diags4_82", .at = {115, 391}, .size = {688, 15}, .text = "Details of certifier incomplete: complete all lines 950, 951, 954, 955 and 956 on T1 page 8.",
           .frText = "Renseignements du signataire autorisé sont incomplets : remplir toutes les lignes 950, 951, 954, 955 et 956.", .pdfText = false});
  box(g, {.name = "Diags4_17", .at = {73, 407}, .script = &Diags4_Diags4_17_Script, .tabIndex = 38});
  text(g, {.name = "Diags4_83", .at = {115, 407}, .size = {688, 15}, .text = "Details of contact person incomplete: complete both lines 958 and 959 on T1 page 8.",
           .frText = "Renseignements sur la personne à contacter sont incomplets : remplir les données des lignes 958 et 959.", .pdfText = false});
  text(g, {.name = "Diags4_84", .at = {115, 423}, .size = {688, 15}, .text = "Incomplete additional information on page 2 of the T2, for changed business activity.",
           .frText = "Renseignements incomplets pour changement d'activité : réviser la page 2 de la T1.", .pdfText = false});
  box(g, {.name = "Diags4_19", .at = {73, 439}, .script = &Diags4_Diags4_19_Script, .tabIndex = 41});
  text(g, {.name = "Diags4_85", .at = {115, 439}, .size = {688, 15}, .text = "CCPCs are expected to file schedule 50, identifying all shareholders with more than 10% ownership.",
           .frText = "Les SPCC doivent soumettre l'annexe 50 identifiant tous les actionnaires avec plus que 10%.", .pdfText = false});
  box(g, {.name = "Diags4_20", .at = {73, 455}, .script = &Diags4_Diags4_20_Script, .tabIndex = 43});
  text(g, {.name = "Diags4_86", .at = {115, 455}, .size = {688, 15}, .text = "CRA will not accept returns with a fiscal period beginning before January 1st, 2021 produced by this version ",
           .frText = "L'ARC n'acceptera pas une déclaration préparée avec cette édition de Orvanta qui a une début de l'année fiscale ", .pdfText = false});
  text(g, {.name = "Diags4_88", .at = {155, 471}, .size = {648, 15}, .text = "of Orvanta Corporate.  Use a previous edition of the software.",
           .frText = "avant le 1er janvier 2008.  Utilisez une édition plus vieille du logiciel.", .pdfText = false});
  box(g, {.name = "Diags4_21", .at = {73, 487}, .script = &Diags4_Diags4_21_Script, .tabIndex = 46});
  text(g, {.name = "Diags4_89", .at = {115, 487}, .size = {688, 15}, .text = "CRA will not accept returns with a fiscal period ending after Oct 31, 2025 produced by this version ",
           .frText = "L'ARC n'acceptera pas une déclaration préparée avec cette édition de Orvanta qui a une fin de l'année fiscale ", .pdfText = false});
  text(g, {.name = "Diags4_91", .at = {155, 503}, .size = {648, 15}, .text = "of Orvanta Corporate.  Use a more current edition of the software.",
           .frText = "après le 31 octobre 2025.  Utilisez une édition plus récente du logiciel.", .pdfText = false});
  box(g, {.name = "Diags4_22", .at = {73, 519}, .script = &Diags4_Diags4_22_Script, .tabIndex = 49});
  text(g, {.name = "Diags4_92", .at = {115, 519}, .size = {688, 15}, .text = "BC returns for fiscal periods commencing prior to 2007 must use an earlier version of Orvanta Corporate.",
           .frText = "Déclarations pour les exercices qui commencent avant 2007 doivent être préparées avec une version antérieure de Orvanta.", .pdfText = false});
  box(g, {.name = "Diags4_23", .at = {73, 535}, .script = &Diags4_Diags4_23_Script, .tabIndex = 51});
  text(g, {.name = "Diags4_93", .at = {115, 535}, .size = {688, 15}, .text = "The fiscal year must end on December 31st.",
           .frText = "Fin de l'année fiscale doit être le 31 décembre.", .pdfText = false});
  box(g, {.name = "Diags4_24", .at = {73, 551}, .script = &Diags4_Diags4_24_Script, .tabIndex = 53});
  text(g, {.name = "Diags4_94", .at = {115, 551}, .size = {688, 15}, .text = "For the purpose of income allocation, regulation 410 (Ships) is not supported.",
           .frText = "Aux fins de la répartition du revenu imposable, l'article du règlement 410 (Navires) n'est pas calculé.", .pdfText = false});
  box(g, {.name = "Diags4_25", .at = {73, 567}, .script = &Diags4_Diags4_25_Script, .tabIndex = 55});
  text(g, {.name = "Diags4_95", .at = {115, 567}, .size = {688, 15}, .text = "Invalid allocation regulation chosen on Schedule 5.",
           .frText = "L'article du règlement choisi à l'annexe 5 n'est pas valide.", .pdfText = false});
  box(g, {.name = "Diags4_26", .at = {73, 583}, .script = &Diags4_Diags4_26_Script, .tabIndex = 57});
  text(g, {.name = "Diags4_96", .at = {115, 583}, .size = {688, 15}, .text = "Income has been allocated to more than one province but the return has not been declared as a ",
           .frText = "Vous avez inscrit des revenus à plus qu'une province mais vous n'avez pas déclaré la déclaration ", .pdfText = false});
  text(g, {.name = "Diags4_97", .at = {155, 599}, .size = {648, 15}, .text = "multiple jurisdictions return.",
           .frText = "comme une déclaration d'administrations multiples.", .pdfText = false});
  text(g, {.name = "Diags4_98", .at = {115, 615}, .size = {688, 15}, .text = "You should not be using the GIFI short form.  Review and consider use of the GIFI long forms.",
           .frText = "Vous ne devez pas utiliser les formulaires IGRF courts.  Penser et considérer l'utilisation des versions longues.", .pdfText = false});
  box(g, {.name = "Diags4_28", .at = {73, 631}, .script = &Diags4_Diags4_28_Script, .tabIndex = 61});
  text(g, {.name = "Diags4_99", .at = {115, 631}, .size = {688, 15}, .text = "GIFI data is not present in your return: it is invalid for filing purposes.",
           .frText = "Les données IGRF sont absents de votre déclaration : elle est invalide.", .pdfText = false});
  text(g, {.name = "Diags4_100", .at = {155, 647}, .size = {648, 15}, .text = "You should either complete the GIFI Short or Long forms included in Orvanta (Schedules 100 ",
           .frText = "Les données IGRF doivent être inclus dans votre déclaration soit des annexes 100 à 141 ", .pdfText = false});
  text(g, {.name = "Diags4_101", .at = {155, 663}, .size = {648, 15}, .text = "",
           .frText = "", .pdfText = false});
  text(g, {.name = "Diags4_102", .at = {115, 679}, .size = {688, 15}, .text = "Your return contains both forms of the GIFI data capture forms.  You must delete one of them.",
           .frText = "Votre déclaration contient les deux versions des formulaires IGRF.  Vous devez en supprimer une.", .pdfText = false});
  box(g, {.name = "Diags4_30", .at = {73, 695}, .script = &Diags4_Diags4_30_Script, .tabIndex = 66});
  text(g, {.name = "Diags4_103", .at = {115, 695}, .size = {688, 15}, .text = "Your balance sheet (or opening balance sheet) information does not balance: assets do not equal liabilities.",
           .frText = "Votre bilan (ou bilan d'ouverture) n'est pas correct : votre passif n'est pas égal à votre actif.", .pdfText = false});
  box(g, {.name = "Diags4_31", .at = {73, 711}, .script = &Diags4_Diags4_31_Script, .tabIndex = 68});
  text(g, {.name = "Diags4_104", .at = {115, 711}, .size = {688, 15}, .text = "Your return includes a null opening balance sheet T2S101.",
           .frText = "Votre déclaration inclue un bilan d'ouverture null.", .pdfText = false});
  box(g, {.name = "Diags4_32", .at = {73, 727}, .script = &Diags4_Diags4_32_Script, .tabIndex = 71});
  text(g, {.name = "Diags4_105", .at = {115, 727}, .size = {688, 15}, .text = "Your return includes a copy of Schedule 101 incorrectly.",
           .frText = "Votre déclaration inclue une copie de l'annexe 101S incorrectement.", .pdfText = false});
  text(g, {.name = "Diags4_106", .at = {115, 743}, .size = {688, 15}, .text = "Transfer from income statement to retained earnings incorrect: verify GIFI codes 3680 and 9999.",
           .frText = "Le transcription de votre état à votre bilan est incorrect : vérifiez les codes IGRF 3680 et 9999.", .pdfText = false});
  box(g, {.name = "Diags4_34", .at = {73, 759}, .script = &Diags4_Diags4_34_Script, .tabIndex = 74});
  text(g, {.name = "Diags4_107", .at = {115, 759}, .size = {688, 15}, .text = "Inactive corporations are not required to file GIFI data.",
           .frText = "Les sociétés inactives ne doivent pas transmettre les données IGRF.", .pdfText = false});
  text(g, {.name = "Diags4_108", .at = {115, 775}, .size = {688, 15}, .text = "Personal planning data included in the return: until deleted, the return is invalid for filing.",
           .frText = "Les données de planification personelle sont inscrits dans la déclaration ; jusqu'ils sont supprimés ", .pdfText = false});
  text(g, {.name = "Diags4_109", .at = {155, 791}, .size = {648, 15}, .text = " ",
           .frText = "la déclaration est invalide.", .pdfText = false});
  box(g, {.name = "Diags4_36", .at = {73, 807}, .script = &Diags4_Diags4_36_Script, .tabIndex = 78});
  text(g, {.name = "Diags4_110", .at = {115, 807}, .size = {688, 15}, .text = "Country code not specified on foreign tax credit worksheet(s).",
           .frText = "Code de pays pas identifié sur une ou plus des grilles pour crédit d'impôt étranger.", .pdfText = false});
  box(g, {.name = "Diags4_37", .at = {73, 823}, .script = &Diags4_Diags4_37_Script, .tabIndex = 80});
  text(g, {.name = "Diags4_111", .at = {115, 823}, .size = {688, 15}, .text = "",
           .frText = "", .pdfText = true});
  box(g, {.name = "Diags4_38", .at = {73, 839}, .tabIndex = 82});
  text(g, {.name = "Diags4_112", .at = {115, 839}, .size = {688, 15}, .text = "Capital gains declared on Schedule 6 do not agree with those declared on Schedule 125 at lines ",
           .frText = "Les gains en capital inscrits à l'annexe 006 ne sont pas égal aux gains en capital inscrits à l'annexe ", .pdfText = true});
  text(g, {.name = "Diags4_113", .at = {155, 855}, .size = {648, 15}, .text = "8210 or 9609.  Verify and correct as necessary.",
           .frText = "125 à la ligne 8210 ou la ligne 9609.  Révisez et corrigez selon le cas.", .pdfText = true});
  g.hidden({.name = "Line168_Inclusion", .at = {16, 870}, .size = {20, 16}, .script = &Diags4_Line168_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_39", .at = {73, 871}, .script = &Diags4_Diags4_39_Script, .tabIndex = 86});
  text(g, {.name = "Diags4_114", .at = {115, 871}, .size = {688, 15}, .text = "You have specified the inclusion of some pages that Orvanta does not support.",
           .frText = "Vous avez indiquez l'inclusion des annexes que Orvanta n'inclue pas.", .pdfText = true});
  g.hidden({.name = "Line217_Inclusion", .at = {16, 892}, .size = {20, 16}, .script = &Diags4_Line217_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_40", .at = {73, 887}, .tabIndex = 89});
  text(g, {.name = "Diags4_115", .at = {115, 887}, .size = {688, 15}, .text = "One or more of the addresses entered for real estate capital gains is invalid.",
           .frText = "Une ou plus des adresses inscrites sur l'annexe 6 pour les dispositions des biens immeubles sont invalides.", .pdfText = true});
  box(g, {.name = "Diags4_41", .at = {73, 903}, .script = &Diags4_Diags4_41_Script, .tabIndex = 91});
  text(g, {.name = "Diags4_116", .at = {115, 903}, .size = {688, 15}, .text = "Corporation's business number is invalid.  Use the Taxpayer command to correct.",
           .frText = "Le numéro de compte est invalid.  Utilisez la commande « Société » à corriger.", .pdfText = true});
  g.hidden({.name = "Line238_Inclusion", .at = {16, 914}, .size = {20, 16}, .script = &Diags4_Line238_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_42", .at = {73, 919}, .script = &Diags4_Diags4_42_Script, .tabIndex = 94});
  text(g, {.name = "Diags4_117", .at = {115, 919}, .size = {688, 15}, .text = "Small business deduction not claimed.  Verify this is correct.",
           .frText = "Déduction pour entreprise petite nul -- vérifiez.", .pdfText = true});
  g.hidden({.name = "Line242_Inclusion", .at = {16, 934}, .size = {20, 16}, .script = &Diags4_Line242_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_43", .at = {73, 935}, .script = &Diags4_Diags4_43_Script, .tabIndex = 97});
  text(g, {.name = "Diags4_118", .at = {115, 935}, .size = {688, 15}, .text = "Either address line 1 is void or the City has not been quoted in the Company dialogue.  Both must be supplied.",
           .frText = "Les deux lignes -- adresse ligne 1 et Ville doit être inscrites dans la commande « Société ».", .pdfText = true});
  g.hidden({.name = "Line243_Inclusion", .at = {16, 956}, .size = {20, 16}, .script = &Diags4_Line243_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_44", .at = {73, 967}, .script = &Diags4_Diags4_44_Script, .tabIndex = 100});
  text(g, {.name = "Diags4_119", .at = {115, 967}, .size = {688, 15}, .text = "This return cannot be filed by T2 Internet: it meets one of the exclusions.  See the NetFile Control page.",
           .frText = "Cette déclaration ne peut pas transmettre par T2 Internet : elle contient une des exclusions.", .pdfText = true});
  g.hidden({.name = "Line244_Inclusion", .at = {16, 978}, .size = {20, 16}, .script = &Diags4_Line244_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_45", .at = {73, 983}, .script = &Diags4_Diags4_45_Script, .tabIndex = 103});
  text(g, {.name = "Diags4_120", .at = {115, 983}, .size = {688, 15}, .text = "One (or more) fields is negative that should not be.  Use the \"Find false negatives\" command to resolve.",
           .frText = "Un (ou plus) des champs qui ne peuvent pas être négatifs sont négatifs dans cette déclaration.", .pdfText = true});
  g.hidden({.name = "Line250_Inclusion", .at = {16, 1000}, .size = {20, 16}, .script = &Diags4_Line250_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_46", .at = {73, 999}, .script = &Diags4_Diags4_46_Script, .tabIndex = 106});
  text(g, {.name = "Diags4_121", .at = {115, 999}, .size = {688, 15}, .text = "Return includes a missing mandatory field",
           .frText = "Déclaration n'inclue pas une donnée exigée", .pdfText = true});
  g.hidden({.name = "Line253_Inclusion", .at = {16, 1022}, .size = {20, 16}, .script = &Diags4_Line253_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "PrintDisallowed", .at = {73, 1017}, .script = &Diags4_PrintDisallowed_Script, .tabIndex = 109});
  text(g, {.name = "Diags4_122", .at = {115, 1015}, .size = {688, 15}, .text = "This return must be filed by T2 Internet: all large corporations are required to file by CIF.",
           .frText = "Cette déclaration doit être transmettre par T2 Internet : toute société grande doivent utiliser CIF.", .pdfText = true});
  g.hidden({.name = "Line254_Inclusion", .at = {16, 1044}, .size = {20, 16}, .script = &Diags4_Line254_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "Diags4_48", .at = {73, 1047}, .script = &Diags4_Diags4_48_Script, .tabIndex = 112});
  text(g, {.name = "Diags4_123", .at = {115, 1047}, .size = {688, 15}, .text = "The 2D bar code has not been generated for this return: you cannot print and file it.",
           .frText = "Les codes à barre ne sont pas générés pour cette déclaration : vous ne la pouvez pas imprimer ou transmettre.", .pdfText = true});
  g.hidden({.name = "Line255_Inclusion", .at = {16, 1066}, .size = {20, 16}, .script = &Diags4_Line255_Inclusion_Script, .format = Formats::DefaultFormatter1()});
  box(g, {.name = "AttachADoc", .at = {73, 1104}, .script = &Diags4_AttachADoc_Script, .tabIndex = 115});
  text(g, {.name = "seeLabel72", .at = {115, 1104}, .size = {688, 15}, .text = "Please send the paper certificate in one of the following three tax centres Sudbury, Summerside or Winnipeg",
           .frText = "Please send the paper certificate in one of the following three tax centres Sudbury, Summerside or Winnipeg", .pdfText = true});
  box(g, {.name = "Diags4_51", .at = {73, 1127}, .script = &Diags4_Diags4_51_Script, .tabIndex = 117});
  text(g, {.name = "Diags4_126", .at = {115, 1127}, .size = {688, 15}, .text = "Professional details not supplied",
           .frText = "Renseignements du professionnel non fournis.", .pdfText = true});
  box(g, {.name = "Diags4_52", .at = {73, 1143}, .script = &Diags4_Diags4_52_Script, .tabIndex = 119});
  text(g, {.name = "Diags4_127", .at = {115, 1143}, .size = {688, 15}, .text = "Principal products not described.",
           .frText = "Lignes 284, 286 et 288 ne sont pas fournies.", .pdfText = true});
  box(g, {.name = "Diags4_53", .at = {73, 1159}, .script = &Diags4_Diags4_53_Script, .tabIndex = 121});
  text(g, {.name = "Diags4_128", .at = {115, 1159}, .size = {688, 15}, .text = "Toal of percentages at lines 285, 287 and 289 exceeds 100.",
           .frText = "Total des pourcentages aux lignes 285, 287 et 289 excède 100 %.", .pdfText = true});
  box(g, {.name = "Diags4_54", .at = {73, 1175}, .script = &Diags4_Diags4_54_Script, .tabIndex = 123});
  text(g, {.name = "Diags4_129", .at = {115, 1175}, .size = {688, 15}, .text = "No percentages entered at lines 285, 287 or 289",
           .frText = "Pas de pourcentages aux lignes 285, 287 et 289.", .pdfText = true});
  text(g, {.name = "Diags4_130", .at = {115, 1207}, .size = {688, 15}, .text = "At least one of the lines of the notes to your financial statements is too long.",
           .frText = "Au moins une ligne des commentaires sur votre bilan est trop longue.", .pdfText = true});
  box(g, {.name = "Diags4_56", .at = {73, 1223}, .script = &Diags4_Diags4_56_Script, .tabIndex = 126});
  text(g, {.name = "Diags4_131", .at = {115, 1223}, .size = {688, 15}, .text = "This is declared as a planning return",
           .frText = "Cette déclaration est aux fins de planification", .pdfText = true});
  box(g, {.name = "Diags4_57", .at = {73, 1239}, .script = &Diags4_Diags4_57_Script, .tabIndex = 128});
  text(g, {.name = "Diags4_132", .at = {115, 1239}, .size = {688, 15}, .text = "Ontario returns for fiscal years prior to 2009 may require a CT23, no longer available in this edition.",
           .frText = "Déclaration de l'Ontario peut exiger le CT23, mais il n'est pas disponible dans cette édition.", .pdfText = true});
  g.line({.from = {73, 1263}, .to = {726, 1263}});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_Diags4());
  return g.page();
}

}  // namespace sabrenix
