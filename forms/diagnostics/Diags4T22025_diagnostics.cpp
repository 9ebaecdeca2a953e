// The diagnostics list of the review page "Diags4" (return validity and
// filing checks), which its builder registers, and the conditions: most
// report a check box of the page, nine the schedules no return of this
// program can hold.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Diags4_3", .category = "General", .severity = "Caution",
     .title = "Fiscal year end is before the start of the fiscal year",
     .text = "Fiscal year end is before the start of the fiscal year",
     .frTitle = "Fin de l'exercice fiscale est avant le début de l'exercice",
     .frText = "Fin de l'exercice fiscale est avant le début de l'exercice",
     .condition = &D::Diags4_3_Script, .targetPage = "", .targetElement = "",
     .action = "Review completion of the status panel in the Company command and correct the dates of your fiscal year.",
     .frAction = "Révisez vos données dans le panneau de statut dans la commande Société ; corrigez les dates de votre exercice."},
    {.id = "Diags4_4", .category = "General", .severity = "Error",
     .title = "Fiscal year is longer than 371 days",
     .text = "Fiscal year is longer than 371 days",
     .frTitle = "L'exercice fiscale a plus que 371 jours",
     .frText = "L'exercice fiscale a plus que 371 jours",
     .condition = &D::Diags4_4_Script, .targetPage = "", .targetElement = "",
     .action = nullptr,
     .frAction = nullptr},
    {.id = "Diags4_5", .category = "General", .severity = "Error",
     .title = "Fiscal year is longer than 378 days",
     .text = "Fiscal year is longer than 378 days",
     .frTitle = "L'exercice fiscale a plus que 378 jours",
     .frText = "L'exercice fiscale a plus que 378 jours",
     .condition = &D::Diags4_5_Script, .targetPage = "", .targetElement = "",
     .action = "Following a change of control your fiscal year cannot exceed 378 days.  Correct the dates of your fiscal year in the status panel of the Company command.",
     .frAction = "Suite à une changement de contrôle votre exercice fiscale ne peut pas excéder 378 jours.  Corrigez les dates de votre exercice dans le panneau de statut de la commande Société."},
    {.id = "Diags4_6", .category = "General", .severity = "Information",
     .title = "A reduction in the small business deduction has been computed because of Part I.3 tax.",
     .text = "A reduction in the small business deduction has been computed because of Part I.3 tax.",
     .frTitle = "Orvanta a calculé une réduction de la déduction pour petites entreprises à cause de l'impôt de la Partie I.3.",
     .frText = "Orvanta a calculé une réduction de la déduction pour petites entreprises à cause de l'impôt de la Partie I.3.",
     .condition = &D::Diags4_6_Script, .targetPage = "", .targetElement = "",
     .action = "Grind of small business deduction because of Part I.3 tax.  Verify correct denominator used.",
     .frAction = "Ce calcul dépend d'un facteur relié tant à la durée qu'aux sociétés affiliées. Assurez-vous que les règles correctes ont été appliquées à la page 3 de la déclaration T2."},
    {.id = "Diags4_7", .category = "General", .severity = "Information",
     .title = "Capital deduction exceeds $10 million.",
     .text = "Capital deduction exceeds $10 million.",
     .frTitle = "L'abattement de capital dépasse 10 millions $.",
     .frText = "L'abattement de capital dépasse 10 millions $.",
     .condition = &D::Diags4_7_Script, .targetPage = "", .targetElement = "",
     .action = "The total capital deduction allocated to members of a related group, cannot exceed $10,000,000.  Review your entries on the Associates worksheet and adjust as necessary.",
     .frAction = "L'abattement total de capital admissible pour les membres d'un même groupe ne peut dépasser 10 000 000 $.  Examinez vos entrées sur la grille des associés et faites les ajustements nécessaires."},
    {.id = "Diags4_9", .category = "General", .severity = "Caution",
     .title = "Related companies declared but no associated corporations.",
     .text = "Related companies declared but no associated corporations.",
     .frTitle = "Vous avez déclaré des entreprises connexes, mais aucune société affiliée.",
     .frText = "Vous avez déclaré des entreprises connexes, mais aucune société affiliée.",
     .condition = &D::Diags4_9_Script, .targetPage = "S23", .targetElement = "S23_15",
     .action = "Since you have included Schedule 9 in your return, are you required also to complete Schedule 23?  Verify your declarations and consider the completion of this form.",
     .frAction = "Étant donné que vous avez inclus l'annexe 9 dans votre déclaration, êtes-vous également tenu(e) de remplir l'annexe 23?  Vérifiez vos déclarations et remplissez cette formule au besoin."},
    {.id = "Diags4_12", .category = "General", .severity = "Caution",
     .title = "Date of change of control not entered",
     .text = "Date of change of control not entered",
     .frTitle = "Changement de contrôle",
     .frText = "Changement de contrôle",
     .condition = &D::Diags4_12_Script, .targetPage = "ID", .targetElement = "ControlChange",
     .action = "You have indicated that a change of control occurred in the year, but have not entered the date of the change.",
     .frAction = "Vous avez indiqué qu'une changement de contrôle a été fait dans l'année, mais vous n'avez pas inscrit la date de cette changement.  Voir la page 1 du T1 et l'introduire."},
    {.id = "Diags4_13", .category = "General", .severity = "Error",
     .title = "Date of change of type of corporation not within the fiscal year",
     .text = "Date of change of type of corporation not within the fiscal year",
     .frTitle = "Date de la changement du type de société non pendant l'année fiscale",
     .frText = "Date de la changement du type de société non pendant l'année fiscale",
     .condition = &D::Diags4_13_Script, .targetPage = "ID", .targetElement = "DateChanged",
     .action = "You have indicated a change in the type of corporation during the year, but the date is outside the fiscal year. ",
     .frAction = "Vous avez indiqué une changement du type de société pendant l'année, mais la date n'est pas pendant l'année fiscale.  Voir la page 1 du T2 et corriger, ou changer l'anné fiscale en choisissant la commande « Société »."},
    {.id = "Diags4_14", .category = "General", .severity = "Caution",
     .title = "Information on taxes wihheld invalid",
     .text = "Information on taxes wihheld invalid",
     .frTitle = "Renseignements sur les taxes retenues invalides",
     .frText = "Renseignements sur les taxes retenues invalides",
     .condition = &D::Diags4_14_Script, .targetPage = "T2_8", .targetElement = "Line801",
     .action = "Verify that an amount of taxes withheld (if appropriate) is entered as well as the amount on which the taxes were withheld at lines 800 and 801 of the T2 return.",
     .frAction = "Si vous avez indiqué un montant de taxes retenues, assurez-vous d'inscrire aussi le montant sur lequel ces taxes étaient retenues, ou l'envers selon le cas, aux lignes 800 et 801 du T2."},
    {.id = "Diags4_16", .category = "General", .severity = "Error",
     .title = "Details of authorised signee incomplete",
     .text = "Details of authorised signee incomplete",
     .frTitle = "Renseignements sur le signataire incomplètes",
     .frText = "Renseignements sur le signataire incomplètes",
     .condition = &D::Diags4_16_Script, .targetPage = "ID", .targetElement = "Line950",
     .action = "Verify that all fields 950, 951, 954, 955 and 956 are correctly completed on page 8 of the T2 return.",
     .frAction = "Assurez-vous que tout les champs 950, 951, 954, 955 et 956 sont remplis correctement sur la page 8 du T2."},
    {.id = "Diags4_17", .category = "General", .severity = "Error",
     .title = "Contact person information incomplete",
     .text = "Contact person information incomplete",
     .frTitle = "Renseignements sur la personne ressource incomplète",
     .frText = "Renseignements sur la personne ressource incomplète",
     .condition = &D::Diags4_17_Script, .targetPage = "ID", .targetElement = "Line958",
     .action = "Verify that both fields 958 and 959 of the T2 return are correctly completed.",
     .frAction = "Assurez-vous que les champs 958 et 959 sont remplis correctement sur la page 8 du T2."},
    {.id = "Diags4_19", .category = "General", .severity = "Information",
     .title = "Schedule 50 has not been included with your return",
     .text = "Schedule 50 has not been included with your return",
     .frTitle = "La formule 50 n'est pas incluse dans votre déclaration",
     .frText = "La formule 50 n'est pas incluse dans votre déclaration",
     .condition = &D::Diags4_19_Script, .targetPage = "S50", .targetElement = "S50Shareholder1",
     .action = "CCPCs with shareholders owning more than 10% of the company, are expected to file Schedule 50 identifying all such shareholders.",
     .frAction = "Les SPCCs avec les détenteurs qui tiennent plus de 10 % de la société doit remplir l'annexe 50 et identifier tous tels détenteurs."},
    {.id = "Diags4_20", .category = "General", .severity = "Error",
     .title = "Your fiscal period is too early for this version of Orvanta",
     .text = "Your fiscal period is too early for this version of Orvanta",
     .frTitle = "Votre période fiscale est trop ancienne pour cette version de Orvanta",
     .frText = "Votre période fiscale est trop ancienne pour cette version de Orvanta",
     .condition = &D::Diags4_20_Script, .targetPage = "", .targetElement = "",
     .action = "CRA will not accept returns with fiscal periods starting before January 1st 2021 prepared with this version of Orvanta Corporate.  Use a previous edition of the software if necessary.",
     .frAction = "Vous avez préparé une déclaration pour une année fiscale qui débute avant le 1 janvier 2009 ; l'ARC ne l'acceptera pas.  Il est suggéré que vous utilisez une édition plus ancienne de Orvanta pour les sociétés."},
    {.id = "Diags4_21", .category = "General", .severity = "Error",
     .title = "Your fiscal period ends after the validity period of this version of Orvanta",
     .text = "Your fiscal period ends after the validity period of this version of Orvanta",
     .frTitle = "L'année fiscale prend fin après la fin de validité de cette version de Orvanta",
     .frText = "L'année fiscale prend fin après la fin de validité de cette version de Orvanta",
     .condition = &D::Diags4_21_Script, .targetPage = "", .targetElement = "",
     .action = "CRA only accepts returns prepared by this version of our software with fiscal year ends up to October 31, 2024.  You need to use a more current version of our software.",
     .frAction = "L'ARC n'accepte pas une déclaration préparée par cette version de notre logiciel car l'année fiscale se termine après le 31 Oct 2024.  Vous devez utilisez une version du logiciel Orvanta courante."},
    {.id = "Diags4_22", .category = "General", .severity = "Error",
     .title = "BC return with a fiscal period commencing prior to 2007",
     .text = "BC return with a fiscal period commencing prior to 2007",
     .frTitle = "Déclaration de la Colombie-Britannique avec une exercice qui commence avant 2007",
     .frText = "Déclaration de la Colombie-Britannique avec une exercice qui commence avant 2007",
     .condition = &D::Diags4_22_Script, .targetPage = "", .targetElement = "",
     .action = "BC returns for fiscal periods commencing prior to 2007 must use an earlier version of Orvanta Corporate.  The copy of Schedule 427 included in this version precludes fiscal years beginning before 2007.",
     .frAction = "Déclarations pour les exercices qui commencent avant 2007 doivent être préparées avec une version antérieure de Orvanta.  La copie le l'annexe 427 inclue dans cette version n'inclue pas les calculs pour les années fiscales qui commencent avant 2007."},
    {.id = "Diags4_23", .category = "General", .severity = "Error",
     .title = "The fiscal year end must end on December 31st",
     .text = "The fiscal year end must end on December 31st",
     .frTitle = "L'année fiscale doit se terminer le 31 décembre",
     .frText = "L'année fiscale doit se terminer le 31 décembre",
     .condition = &D::Diags4_23_Script, .targetPage = "", .targetElement = "",
     .action = "You have declared your corporation as a \"professional corporation that is a member of a partnership.\"  As such, your fiscal year must end on December 31st, but it does not.  Use the Company command to correct, or correct your entries on the T2 return.",
     .frAction = "Le choix que vous avez fait pour type de la société, \"société professionnelle que est un membre d'une société de personnes\", exige que votre année fiscale termine le 31 décembre, mais elle ne fait pas.  Révisez et corrigez."},
    {.id = "Diags4_24", .category = "General", .severity = "Error",
     .title = "Allocation regulation 410 invoked",
     .text = "Allocation regulation 410 invoked",
     .frTitle = "L'allocation du revenu d'une navire choisi",
     .frText = "L'allocation du revenu d'une navire choisi",
     .condition = &D::Diags4_24_Script, .targetPage = "", .targetElement = "",
     .action = "Orvanta does not support allocation regulation 410 for ship operators.  This uses a complex allocation algorithm.  Compute your provincial allocation separately and override the allocation calculations on Schedule 5.",
     .frAction = "Orvanta ne calcul pas l'allocation pour une navire.  Vous devez déterminé l'allocation séparémment et l'inscrire (outrepassé) sur l'annexe 5."},
    {.id = "Diags4_25", .category = "General", .severity = "Error",
     .title = "Invalid allocation regulation claimed",
     .text = "Invalid allocation regulation claimed",
     .frTitle = "L'article de règlement est incorrecte",
     .frText = "L'article de règlement est incorrecte",
     .condition = &D::Diags4_25_Script, .targetPage = "", .targetElement = "",
     .action = "In preparing Schedule 5, you have entered a number for the allocation regulation that is invalid.  Valid entries may be chosen using a popup menu.  Review and correct your entry at line 100.",
     .frAction = "Vous avez inscrit une article de règlement que n'st pas valide.  Utisilisez le menu déroulant au champs 410 de l'annexe 5, à choisir une article admissible."},
    {.id = "Diags4_26", .category = "General", .severity = "Error",
     .title = "Income allocation to more than one jurisdiction",
     .text = "Income allocation to more than one jurisdiction",
     .frTitle = "Allocation du revenu imposable à plus qu'une administration",
     .frText = "Allocation du revenu imposable à plus qu'une administration",
     .condition = &D::Diags4_26_Script, .targetPage = "", .targetElement = "",
     .action = "Allocation of taxable income to more than one jurisdiction is only permitted for a return declared for the \"province\" of \"Multiple\".  Review your entries and if necessary change the province of the return using the Company command in the Returns menu.",
     .frAction = "Sur l'annexe 5 vous avez inscrit un partition du revenu imposable mais votre déclaration n'est qu'une seule province.  Révisez vos données sur l'annexe 5, ou choisissez la province de \"Multiple\" dans le dialogue du Société du menu Déclarations."},
    {.id = "Diags4_30", .category = "General", .severity = "Error",
     .title = "Incomplete opening balance sheet",
     .text = "Incomplete opening balance sheet",
     .frTitle = "Données IGRF du bilan (ou du bilan d'ouverture) sont invalides",
     .frText = "Données IGRF du bilan (ou du bilan d'ouverture) sont invalides",
     .condition = &D::Diags4_30_Script, .targetPage = "G100", .targetElement = "G100_2599",
     .action = "Total assets does not equal total liabilities plus total shareholder equity on opening balance sheet S101",
     .frAction = "Les données introduits dans votre annexe 100, 100(S) ou 101(S) ne sont pas complètes : le total de l'actif n'est pas égal au total du passif.  Révisez.",
     .secondTargetPage = "G100", .secondTargetElement = "G100_3640",
     .secondAction = "Assets and liabilities amounts do not match.",
     .secondFrAction = "Assets and Liabilities amounts do not match."},
    {.id = "Diags4_32", .category = "General", .severity = "Error",
     .title = "Opening balance sheet incorrectly included in your return",
     .text = "Opening balance sheet incorrectly included in your return",
     .frTitle = "Une copie du bilan d'ouverture est inclu dans votre deeclaration incorrectement",
     .frText = "Une copie du bilan d'ouverture est inclu dans votre deeclaration incorrectement",
     .condition = &D::Diags4_32_Script, .targetPage = "", .targetElement = "",
     .action = "You have included an opening balance sheet when not required. Review your entries on page 1 of the T2 (first year of filing etc) or delete it.",
     .frAction = "Vous avez inclu un bilan d'ouverture (Annexe 101) lorsu'il n'est pas exigé.  Révisez vos données à la page 1 du T1 (première année etc) ou supprimez-le."},
    {.id = "Diags4_34", .category = "General", .severity = "Information",
     .title = "Inactive corporation declared and GIFI data included",
     .text = "Inactive corporation declared and GIFI data included",
     .frTitle = "Une société inactive déclarée avec les données IGRF",
     .frText = "Une société inactive déclarée avec les données IGRF",
     .condition = &D::Diags4_34_Script, .targetPage = "", .targetElement = "",
     .action = "Inactive corporations may but are not required to file GIFI data.",
     .frAction = "Les sociétés inactives peuvent mais ne doivent pas inclure les données IGRF."},
    {.id = "Diags4_37", .category = "General", .severity = "Information",
     .title = "Verify addresses of real estate dispositions",
     .text = "Verify addresses of real estate dispositions",
     .frTitle = "Révisez les adresses des biens immobiliers aliénés",
     .frText = "Révisez les adresses des biens immobiliers aliénés",
     .condition = &D::Diags4_37_Script, .targetPage = "", .targetElement = "",
     .action = "Revised reporting procedures require the additional entry of full municipal addresses for dispositions of real estate properties.  This is done on the real estate addresses page.  Enter or verify completion of this page.",
     .frAction = "ADRC exigent les données exactes des adresses des biens immobiliers aliénés.  Cela est fait à la page des adresses des biens immobiliers aliénés.  Inscrivez les adresses ou révisez vos données sur cette page."},
    {.id = "Diags4_40", .category = "General", .severity = "Caution",
     .title = "Invalid real estate addresses",
     .text = "Invalid real estate addresses",
     .frTitle = "Adresses invalides pour biens immeubles",
     .frText = "Adresses invalides pour biens immeubles",
     .condition = &D::Diags4_40_Script, .targetPage = "", .targetElement = "",
     .action = "One or more of the addresses for capital gains on real estate dispositions is invalid.  Review your data on the page \"Real Estate addresses\".  There must be a first line of each address and an entry for City, province, country and postal code.",
     .frAction = "Une ou plus des adresses inscrites pour les gains en capital sur les biens immeubles est invalide.  Voir la page « Adresses des biens immeubles ». Il faut que chaque adresse doit inclure la ligne première aussi qu'une ville, province, pays et co"},
    {.id = "Diags4_42", .category = "General", .severity = "Caution",
     .title = "Small Business Deduction not claimed (T2 page 4)",
     .text = "Small Business Deduction not claimed (T2 page 4)",
     .frTitle = "Déduction accordé aux petites entreprises non demandée (T2 page 4)",
     .frText = "Déduction accordé aux petites entreprises non demandée (T2 page 4)",
     .condition = &D::Diags4_42_Script, .targetPage = "T2_7", .targetElement = "T2_7_26",
     .action = "You have not claimed the small business deduction, but you appear to be eligible to make this claim.  If your company is associated with others, verify that you have correctly entered the details for your company on the \"Associates\" page.",
     .frAction = "Vous n'avez pas demandé la déduction accordée aux petites entreprises, mais il s'agit que vous êtes éligibles.  Si votre société est associée avec les autres, assurez-vous que les renseignements sur votre société sont correctes sur la page - « Associ"},
    {.id = "Diags4_43", .category = "General", .severity = "Error",
     .title = "Data entered in company command incomplete",
     .text = "Data entered in company command incomplete",
     .frTitle = "Données inscrites dans le dialogue « Société » incomplètes",
     .frText = "Données inscrites dans le dialogue « Société » incomplètes",
     .condition = &D::Diags4_43_Script, .targetPage = "ID", .targetElement = "sanScrLabel18",
     .action = "Both lines, \"Address line 1\" and \"City\" must be entered.  Review the data in the Company command and correct.",
     .frAction = "Les deux lignes, « Adresse ligne 1 » et « Ville » doit être inscrites.  Révisez les données dans la commande « Société » et corrigez."},
    {.id = "Diags4_44", .category = "FederalOnlyT2", .severity = "Error",
     .title = "Return cannot be filed by T2 Internet",
     .text = "Return cannot be filed by T2 Internet",
     .frTitle = "Déclaration ne peut pas transmettre par T2 Internet",
     .frText = "Déclaration ne peut pas transmettre par T2 Internet",
     .condition = &D::Diags4_44_Script, .targetPage = "ID", .targetElement = "AddressChanged",
     .action = "This return meets one or more of the exclusion conditions: corporation name change or address of head office or mailing address changed, Direct deposit setup.",
     .frAction = "Cette déclaration s'affiche une des exclusions : année fiscale avant 2002, société d'assurance, demande de RS et DE, société non résident, déclaration révisée, changement de nom ou la première année de la soumission."},
    {.id = "Diags4_45", .category = "General", .severity = "Error",
     .title = "Return includes at least one negative field that should not be",
     .text = "Return includes at least one negative field that should not be",
     .frTitle = "Déclaration contient une (ou plus) donnée négative qui ne serait pas négative",
     .frText = "Déclaration contient une (ou plus) donnée négative qui ne serait pas négative",
     .condition = &D::Diags4_45_Script, .targetPage = "", .targetElement = "",
     .action = "Negative amounts are the exception not the rule in a tax return; only certain fields may be reported as negative.  Review your return and remove all false negative amounts.  You may use the command \"Find False Negatives\" to help you.",
     .frAction = "Les montants négatives dans une déclaration sont les exceptions - seule des champs certains peuvent être négatifs.  Vous devez supprimer des autres montants négatives, utilisant la commande \"Trouver négatives fausses\"."},
    {.id = "Diags4_46", .category = "General", .severity = "Error",
     .title = "Return includes a missing mandatory field",
     .text = "Return includes a missing mandatory field",
     .frTitle = "Déclaration n'inclue pas une donnée exigée",
     .frText = "Déclaration n'inclue pas une donnée exigée",
     .condition = &D::Diags4_46_Script, .targetPage = "", .targetElement = "",
     .action = "Certain fields are indicated as mandatory.  One (or more than one) such field is missing from this return.  Review your return for completeness,.",
     .frAction = "Quelques champs sont indiqués comme exigés.  Un (ou plus d'un) tel champs est manquant de cette déclaration.  Révisez la déclaration pour qu'elle est complète, utilisant la commande \"Trouver obligatoires manquantes\"."},
    {.id = "PrintDisallowed", .category = "General", .severity = "Caution",
     .title = "Return must be filed by T2 Internet",
     .text = "Return must be filed by T2 Internet",
     .frTitle = "Déclaration doit être transmise par T2 Internet",
     .frText = "Déclaration doit être transmise par T2 Internet",
     .condition = &D::PrintDisallowed_Script, .targetPage = "", .targetElement = "",
     .action = "All corporations with gross revenue in excess of $1 million, unless subject to an exclusion, filing for tax years later than 2009, are required to file using Corporate Internet Filing, CIF.  You may still print the return, but it is likely to be rejected.",
     .frAction = "Tous sociétés avec un revenu brut plus d'un million $, sauf qu'elles sont assujetties à une  exclusion, qui transmettent après 2009, doivent transmettre par CIF.  Vous pouvez encore imprimer votre déclaration, mais elle sera probablement refusée."},
    {.id = "Diags4_48", .category = "General", .severity = "Error",
     .title = "The 2D bar code for this return has not been generated",
     .text = "The 2D bar code for this return has not been generated",
     .frTitle = "Le code à barres pour cette déclaration n'a pas été généré",
     .frText = "Le code à barres pour cette déclaration n'a pas été généré",
     .condition = &D::Diags4_48_Script, .targetPage = "", .targetElement = "",
     .action = "Without the 2D bar code your return will not be accepted on paper filing.  The bar code should calculate automatically.  Review your installation procedure.  Contact Orvanta Tech Support if a recalculation does not remove this diagnostic.",
     .frAction = "Sans le code à barres, votre déclaration ne sera pas acceptée lors de la transmission sur papier.  Donné que le code doit être calculé automatiquement, consultez notre soutien technique si un recalcul ne supprimera pas ce diagnostic."},
    {.id = "Diags4_51", .category = "EOL_and_MRQ", .severity = "Caution",
     .title = "Professional information incomplete",
     .text = "Professional information incomplete",
     .frTitle = "Renseignements du professionnel non fournis",
     .frText = "Renseignements du professionnel non fournis",
     .condition = &D::Diags4_51_Script, .targetPage = "", .targetElement = "",
     .action = " Preparer information incomplete.  Enter this information  Tools , Preferences, Preparer panel.",
     .frAction = "Vous êtes en train de la préparation d'une déclaration qui exige votre nom et adresse professionnel.  Vous devez introduire ces renseignements par le biais de la commande Professionnel, ou supprimer les pages du consentiment de la déclaration."},
    {.id = "Diags4_52", .category = "General", .severity = "Error",
     .title = "No entry made for principal products",
     .text = "No entry made for principal products",
     .frTitle = "Renseignements des produits principaux non fournis",
     .frText = "Renseignements des produits principaux non fournis",
     .condition = &D::Diags4_52_Script, .targetPage = "ID", .targetElement = "Product1",
     .action = "Principal products information incomplete.",
     .frAction = "Vous n'avez pas inscrit des données sur vos produits principaux à la page 3 du T2.  Révisez les lignes 284, 286 et 288 et corrigez selon le cas."},
    {.id = "Diags4_53", .category = "General", .severity = "Error",
     .title = "Percentage of principal products claimed exceeds 100",
     .text = "Percentage of principal products claimed exceeds 100",
     .frTitle = "Pourcentage des produits principaux plus que 100 %",
     .frText = "Pourcentage des produits principaux plus que 100 %",
     .condition = &D::Diags4_53_Script, .targetPage = "ID", .targetElement = "PPercent1",
     .action = "Total percentages for the principal products cannot exceed 100.  Review your entries.",
     .frAction = "Vous avez inscrit les pourcentages pour vos produits principaux qui est plus que 100 %.  Révisez vos données aux lignes 285, 287 et 289 de la page 3 du T2, et corrigez selon le cas."},
    {.id = "Diags4_54", .category = "General", .severity = "Error",
     .title = "No percentages of principal products claimed",
     .text = "No percentages of principal products claimed",
     .frTitle = "Pourcentage des produits principaux non inscrit",
     .frText = "Pourcentage des produits principaux non inscrit",
     .condition = &D::Diags4_54_Script, .targetPage = "ID", .targetElement = "PPercent1",
     .action = "You have not entered percentages for the principal products of your corporation.  Review your entries",
     .frAction = "Vous n'avez pas inscrit des pourcentages pour vos produits principaux.  Révisez vos données aux lignes 285, 287 et 289 de la page 3 du T2, et corrigez selon le cas."},
    {.id = "Diags4_56", .category = "General", .severity = "Error",
     .title = "This is declared as a planning return",
     .text = "This is declared as a planning return",
     .frTitle = "Cette déclaration est aux fins de planification",
     .frText = "Cette déclaration est aux fins de planification",
     .condition = &D::Diags4_56_Script, .targetPage = "", .targetElement = "",
     .action = "A return prepared for planning purposes may not be filed either on paper or by CIF.  You can change this status in the Status panel of the Company command.",
     .frAction = "Une déclaration préparée aux fins de planification ne peut pas être transmise ni sur papier ni par CIF.  Vous pouvez changer le statut de la déclaration dans le panneau Statut de la commande Société."},
    {.id = "AlbertaExchangeRate", .category = "General", .severity = "Error",
     .title = nullptr,
     .text = "If value at Line 41 exist, value at Line 43 cannot be blank. ",
     .frTitle = nullptr,
     .frText = "If value at Line 41 exist, value at Line 43 cannot be blank. ",
     .condition = &D::AlbertaExchangeRate_Script, .targetPage = "AT1_1", .targetElement = "AT1Line43",
     .action = "If other than Canadian functional currency is used, you have to provide average exchange rate at Line 43",
     .frAction = "If other than Canadian functional currency is used, you have to provide average exchange rate at Line 43",
     .otherForm = "Diags"},
    {.id = "Diag_AttachCertificate", .category = "General", .severity = "Information",
     .title = "Send the certificate by paper.",
     .text = "Send the certificate by paper.",
     .frTitle = "Send the certificate by paper.",
     .frText = "Send the certificate by paper.",
     .condition = &D::Diag_AttachCertificate_Script, .targetPage = "", .targetElement = "AT1Line43",
     .action = "Please send the paper certificate to one of the following three tax centres Sudbury, Summerside or Winnipeg",
     .frAction = "Please send the paper certificate to one of the following three tax centres Sudbury, Summerside or Winnipeg",
     .otherForm = "Diags"},
    {.id = "Diag_L168", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 168 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 168 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 168 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 168 exclusion on the T2 tax return.",
     .condition = &D::Diag_L168_Script, .targetPage = "T2_2", .targetElement = "Line168",
     .action = "You have included Schedule 22 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 22 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L217", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 217 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 217 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 217 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 217 exclusion on the T2 tax return.",
     .condition = &D::Diag_L217_Script, .targetPage = "T2_2", .targetElement = "Line217",
     .action = "You have included Schedule 17 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 17 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L238", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 238 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 238 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 238 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 238 exclusion on the T2 tax return.",
     .condition = &D::Diag_L238_Script, .targetPage = "T2_2", .targetElement = "Line238",
     .action = "You have included Schedule 38 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 38 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L242", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 242 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 242 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 242 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 242 exclusion on the T2 tax return.",
     .condition = &D::Diag_L242_Script, .targetPage = "T2_2", .targetElement = "Line242",
     .action = "You have included Schedule 42 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 42 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L243", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 243 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 243 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 243 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 243 exclusion on the T2 tax return.",
     .condition = &D::Diag_L243_Script, .targetPage = "T2_2", .targetElement = "Line243",
     .action = "You have included Schedule 43 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 43 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L244", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 244 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 244 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 244 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 244 exclusion on the T2 tax return.",
     .condition = &D::Diag_L244_Script, .targetPage = "T2_2", .targetElement = "Line244",
     .action = "You have included Schedule 45 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 45 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L250", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 250 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 250 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 250 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 250 exclusion on the T2 tax return.",
     .condition = &D::Diag_L250_Script, .targetPage = "T2_2", .targetElement = "Line250",
     .action = "You have included Schedule 39 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 39 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L254", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 254 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 254 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 254 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 254 exclusion on the T2 tax return.",
     .condition = &D::Diag_L254_Script, .targetPage = "T2_2", .targetElement = "Line254",
     .action = "You have included Schedule T1177 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule T1177 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
    {.id = "Diag_L255", .category = "General", .severity = "Error",
     .title = "The return cannot be filed due to Line 255 exclusion on the T2 tax return.",
     .text = "The return cannot be filed due to Line 255 exclusion on the T2 tax return.",
     .frTitle = "The return cannot be filed due to Line 255 exclusion on the T2 tax return.",
     .frText = "The return cannot be filed due to Line 255 exclusion on the T2 tax return.",
     .condition = &D::Diag_L255_Script, .targetPage = "T2_2", .targetElement = "Line255",
     .action = "You have included Schedule 92 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return.",
     .frAction = "You have included Schedule 92 in the tax return. Orvanta does not include all the schedules that may be filed with a return. You cannot use Orvanta to prepare your return."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_Diags4() { return diagnosticList("Diags4", "Diags4", kRows); }

// Each condition below reports a check box or an inclusion field of the page,
// unchanged.
void TaxDiagnosticsT22025::Diags4_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_3", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_3"));
}
void TaxDiagnosticsT22025::Diags4_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_4", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_4"));
}
void TaxDiagnosticsT22025::Diags4_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_5", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_5"));
}
void TaxDiagnosticsT22025::Diags4_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_6", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_6"));
}
void TaxDiagnosticsT22025::Diags4_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_7", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_7"));
}
void TaxDiagnosticsT22025::Diags4_9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_9", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_9"));
}
void TaxDiagnosticsT22025::Diags4_12_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_12", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_12"));
}
void TaxDiagnosticsT22025::Diags4_13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_13", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_13"));
}
void TaxDiagnosticsT22025::Diags4_14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_14", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_14"));
}
void TaxDiagnosticsT22025::Diags4_16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_16", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_16"));
}
void TaxDiagnosticsT22025::Diags4_17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_17", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_17"));
}
void TaxDiagnosticsT22025::Diags4_19_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_19", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_19"));
}
void TaxDiagnosticsT22025::Diags4_20_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_20", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_20"));
}
void TaxDiagnosticsT22025::Diags4_21_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_21", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_21"));
}
void TaxDiagnosticsT22025::Diags4_22_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_22", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_22"));
}
void TaxDiagnosticsT22025::Diags4_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_23", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_23"));
}
void TaxDiagnosticsT22025::Diags4_24_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_24", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_24"));
}
void TaxDiagnosticsT22025::Diags4_25_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_25", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_25"));
}
void TaxDiagnosticsT22025::Diags4_26_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_26", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_26"));
}
void TaxDiagnosticsT22025::Diags4_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_30", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_30"));
}
void TaxDiagnosticsT22025::Diags4_32_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_32", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_32"));
}
void TaxDiagnosticsT22025::Diags4_34_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_34", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_34"));
}
void TaxDiagnosticsT22025::Diags4_37_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_37", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_37"));
}
void TaxDiagnosticsT22025::Diags4_40_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_40", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_40"));
}
void TaxDiagnosticsT22025::Diags4_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_42", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_42"));
}
void TaxDiagnosticsT22025::Diags4_43_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_43", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_43"));
}
void TaxDiagnosticsT22025::Diags4_44_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_44", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_44"));
}
void TaxDiagnosticsT22025::Diags4_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_45", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_45"));
}
void TaxDiagnosticsT22025::Diags4_46_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_46", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_46"));
}
void TaxDiagnosticsT22025::PrintDisallowed_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "PrintDisallowed", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "PrintDisallowed"));
}
void TaxDiagnosticsT22025::Diags4_48_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_48", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_48"));
}
void TaxDiagnosticsT22025::Diags4_51_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_51", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_51"));
}
void TaxDiagnosticsT22025::Diags4_52_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_52", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_52"));
}
void TaxDiagnosticsT22025::Diags4_53_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_53", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_53"));
}
void TaxDiagnosticsT22025::Diags4_54_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_54", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_54"));
}
void TaxDiagnosticsT22025::Diags4_56_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_56", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "Diags4_56"));
}
void TaxDiagnosticsT22025::Diag_AttachCertificate_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diag_AttachCertificate", ctx.CurrentMultiple(), ctx.GetValueBool("Diags4", "AttachADoc"));
}
void TaxDiagnosticsT22025::Diag_L168_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L168", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line168_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L217_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L217", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line217_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L238_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L238", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line238_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L242_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L242", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line242_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L243_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L243", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line243_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L244_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L244", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line244_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L250_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L250", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line250_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L254_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L254", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line254_Inclusion"));
}
void TaxDiagnosticsT22025::Diag_L255_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diag_L255", ctx.CurrentMultiple(), ctx.GetValue("Diags4", "Line255_Inclusion"));
}

// Alberta line 41 without the average exchange rate of line 43, or the rate
// without line 41.
void TaxDiagnosticsT22025::AlbertaExchangeRate_Script(ExecutionContext& ctx) {
  const bool line41 = ctx.gt(ctx.GetValue("AT1_1", "Line041A"), 0);
  const bool line43 = ctx.gt(ctx.GetValue("AT1_1", "AT1Line43"), 0);
  ctx.AssignBool("Diags4", "AlbertaExchangeRate", ctx.CurrentMultiple(), line41 != line43);
}

}  // namespace sabrenix
