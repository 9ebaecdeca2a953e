// The diagnostics list of the review page "Diags2" (schedules 24 to 125),
// which its builder registers, and the conditions: each reports the check box
// of its own name on the page.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Diags2_2", .category = "General", .severity = "Error",
     .title = "Schedule 24 is incomplete",
     .text = "Schedule 24 is incomplete",
     .frTitle = "L'annexe 24 est incomplète",
     .frText = "L'annexe 24 est incomplète",
     .condition = &D::Diags2_2_Script, .targetPage = "S24", .targetElement = "S2499",
     .action = "Entries you have made on schedule 24 are either inconsistent (eg more than one type of corporation) or incomplete (Section 2).  Review and correct.",
     .frAction = "Les renseignements sur l'annexe 24, pour votre première déclaration sont soit inconsistentes (plus d'une type de société) soit incomplètes (p.e. partie 2).  Révisez et corrigez."},
    {.id = "Diags2_3", .category = "General", .severity = "Error",
     .title = "Data entered in one or more of lines 300 on schedule 25, Investments in foreign affiliates, invalid",
     .text = "Data entered in one or more of lines 300 on schedule 25, Investments in foreign affiliates, invalid",
     .frTitle = "Donnée(s) à une ou plus des lignes 300 de votre annexe 25, investissements dans les filiales étrangers, invalide.",
     .frText = "Donnée(s) à une ou plus des lignes 300 de votre annexe 25, investissements dans les filiales étrangers, invalide.",
     .condition = &D::Diags2_3_Script, .targetPage = "S25", .targetElement = "S25Equity1",
     .action = "Valid entries are either 1 or 2 in field 300.  Review completion of your Schedule 25.",
     .frAction = "Seulement une valeur de 1 ou 2 est permis dans la colonne 300.  Révisez vos données à l'annexe 25."},
    {.id = "Diags2_4", .category = "General", .severity = "Error",
     .title = "Invalid entry on Schedule 25, Investments in foreign affiliates",
     .text = "Invalid entry on Schedule 25, Investments in foreign affiliates",
     .frTitle = "Données invalides à l'annexe 25, Investissements dans les filiales étrangers",
     .frText = "Données invalides à l'annexe 25, Investissements dans les filiales étrangers",
     .condition = &D::Diags2_4_Script, .targetPage = "S25", .targetElement = "S25Name1",
     .action = "If any data is entered for a transaction, data must be entered in all columns of the schedule.  Review completion of your Schedule 25.",
     .frAction = "Si aucun donnée est inscrite toutes les colonnes doivent être remplies.  Révisez vos données à l'annexe 25."},
    {.id = "Diags2_5", .category = "General", .severity = "Error",
     .title = "MPPD claim, Schedule 27, is incorrect",
     .text = "MPPD claim, Schedule 27, is incorrect",
     .frTitle = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .frText = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .condition = &D::Diags2_5_Script, .targetPage = "S27", .targetElement = "S27_11",
     .action = "Your claim for the MPPD deduction (Manufacturing and processing profits deduction) is incomplete since you are not eligible to claim as a small business.  Review your entries on Schedule 27.",
     .frAction = "Votre demande pour DBFT (Déduction pour bénéfices de fabrication et de transformation) est incomplete dès que vous n'êtes pas éligible comme une entreprise petite.  Révisez les données inscrites sur l'annexe 27."},
    {.id = "Diags2_6", .category = "General", .severity = "Error",
     .title = "MPPD claim, Schedule 27, is incorrect",
     .text = "MPPD claim, Schedule 27, is incorrect",
     .frTitle = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .frText = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .condition = &D::Diags2_6_Script, .targetPage = "S27", .targetElement = "S27_11",
     .action = "Your claim for the MPPD deduction is incomplete claiming as a small business.  Review your entries on Schedule 27.",
     .frAction = "Votre demande pour DBFT (Déduction pour bénéfices de fabrication et de transformation) est incomplete selon vos demandes comme une entreprise petite.  Révisez les données inscrites sur l'annexe 27."},
    {.id = "Diags2_7", .category = "General", .severity = "Error",
     .title = "MPPD claim, Schedule 27, is incorrect",
     .text = "MPPD claim, Schedule 27, is incorrect",
     .frTitle = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .frText = "Demande de déduction pour bénéfices de fabrication et de transformation, l'annexe 27, est invalide.",
     .condition = &D::Diags2_7_Script, .targetPage = "S27", .targetElement = "S27_13",
     .action = "Your claim for the MPPD deduction is incomplete since you are also claiming associates on Schedules 23 or 9:  Line 105 on Schedule 27 has not been completed.  Review your entries on Schedule 27.",
     .frAction = "Votre demande pour DBFT (Déduction pour bénéfices de fabrication et de transformation) est incomplete selon vos demandes pour les associés à l'abbexe 23 ou 9 : La ligne 105 de l'annexe 27 n'a pas inscrite.  Révisez les données inscrites sur l'annexe 27."},
    {.id = "Diags2_8", .category = "General", .severity = "Error",
     .title = "You have claimed the MPPD deduction, Schedule 27, as both a large and a small manufacturer",
     .text = "You have claimed the MPPD deduction, Schedule 27, as both a large and a small manufacturer",
     .frTitle = "Demande de la déduction pour bénéfices de fabrication et de transformation, l'annexe 27, fait pour un petit aussi qu'un grand manufacturier",
     .frText = "Demande de la déduction pour bénéfices de fabrication et de transformation, l'annexe 27, fait pour un petit aussi qu'un grand manufacturier",
     .condition = &D::Diags2_8_Script, .targetPage = "S27", .targetElement = "S27Line2745",
     .action = "Your claim for the MPPD deduction must be made for either a small or a large manufacturer, not both.  Review your entries on Schedule 27 page 1.",
     .frAction = "Votre demande pour DBFT (Déduction pour bénéfices de fabrication et de transformation) doit être fait uniquement pour un petit ou un grand manufacturier.  Révisez les données inscrites sur l'annexe 27 à la page 1."},
    {.id = "Diags2_9", .category = "General", .severity = "Error",
     .title = "Election not to be an associated corporation incomplete",
     .text = "Election not to be an associated corporation incomplete",
     .frTitle = "Choix être une société non associée",
     .frText = "Choix être une société non associée",
     .condition = &D::Diags2_9_Script, .targetPage = "S28", .targetElement = "S28_240",
     .action = "Your election on Schedule 28 not to be an associated corporation is incomplete.  Review your entries on the schedule ensuring that all corporations that should be reported are done so with both a name and a complete business number.",
     .frAction = "Votre choix à l'annexe 28 non être une société associée est incomplète.  Tout société reclamée doit être inscrite avec les deux : un nom et un numéro d'entreprise complet.  Révisez vos données sur l'annexe 28."},
    {.id = "Diags2_10", .category = "General", .severity = "Error",
     .title = "Corporation not listed on Schedule 28",
     .text = "Corporation not listed on Schedule 28",
     .frTitle = "Société n'est pas inscrite à l'annexe 28",
     .frText = "Société n'est pas inscrite à l'annexe 28",
     .condition = &D::Diags2_10_Script, .targetPage = "S28", .targetElement = "S28_240",
     .action = "The filing corporation itself must be listed on Schedule 28.  Review your entries on Schedule 28 and correct.  Remove Schedule 28 if not required.  Review Schedule 23 as well, ensuring that any third corporations claimed are correctly claimed.",
     .frAction = "La société soi-même doiit être inscrite à l'annexe 28.  Révisez l'annexe et corrigez selon le cas.  Supprimez l'annexe s'il n'est pas exigé.  Aussi, révisez l'annexe 23, vous vous assurez qu'aucune troisième société est réclamée correctement."},
    {.id = "Diags2_11", .category = "General", .severity = "Error",
     .title = "Schedule 29 is incomplete.",
     .text = "Schedule 29 is incomplete.",
     .frTitle = "Schedule 29 is incomplete.",
     .frText = "Schedule 29 is incomplete.",
     .condition = &D::Diags2_11_Script, .targetPage = "S29", .targetElement = "S29_5",
     .action = "Review your entries on schedule 29.  Where relevant all columns must contain data on the payments you have made to non-residents.",
     .frAction = "Révisez vos données à l'annexe 29.  Assurez-vous que pour chaque paiement fait à un non résident toutes colonnes contiennent les données appropriées."},
    {.id = "Diags2_12", .category = "General", .severity = "Error",
     .title = "Incomplete payment code used for a payment to a non resident",
     .text = "Incomplete payment code used for a payment to a non resident",
     .frTitle = "Code du paiement invalide pour un paiement à un non résident",
     .frText = "Code du paiement invalide pour un paiement à un non résident",
     .condition = &D::Diags2_12_Script, .targetPage = "S29", .targetElement = "S29_7",
     .action = "Review your entries on schedule 29.  The code used in column 300 must be between 1 and 9.  See the legends at the foot of the page.",
     .frAction = "Révisez vos données à l'annexe 29.  Le code utilisé à la colonne 300 doit être entre 01 et 09.  Voir les légendes au bas de la page."},
    {.id = "Diags2_13", .category = "General", .severity = "Information",
     .title = "A claim for investment tax credit (ITC) has been made: there are future taxation implications of this claim.",
     .text = "A claim for investment tax credit (ITC) has been made: there are future taxation implications of this claim.",
     .frTitle = "Vous avez réclamé un crédit d'impôt à l'investissement (CII), ce qui aura des répercussions sur vos déclarations d'impôt futures.",
     .frText = "Vous avez réclamé un crédit d'impôt à l'investissement (CII), ce qui aura des répercussions sur vos déclarations d'impôt futures.",
     .condition = &D::Diags2_13_Script, .targetPage = "", .targetElement = "",
     .action = "Claims of ITC in one year must be reported as income in the following year.  Depending on the nature of the investment, you will need to make adjustments to your CCA claims or to your SR&ED claims next year.",
     .frAction = "Les réclamations de CII déclarées pour un exercice doivent être déclarées comme revenu l'exercice suivant. Selon la nature de l'investissement, il faudra ajuster vos déductions pour amortissement ou vos réclamations de RS et DE l'an prochain."},
    {.id = "Diags2_14", .category = "General", .severity = "Error",
     .title = "Current year eligible investments incompletely specified",
     .text = "Current year eligible investments incompletely specified",
     .frTitle = "Investissements éligibles de l'année courante incomplètes",
     .frText = "Investissements éligibles de l'année courante incomplètes",
     .condition = &D::Diags2_14_Script, .targetPage = "", .targetElement = "",
     .action = "Where you have made current year investments for ITC purposes all columns must contain data.  Review your completion of schedule 31.",
     .frAction = "Dès que vous avez fait les investissements éligibles à CII, vous devez inscrire données dans toutes les colonnes.  Révisez vos données sur l'annexe 31."},
    {.id = "Diags2_15", .category = "General", .severity = "Error",
     .title = "ITC Carry back on qualified property invalid",
     .text = "ITC Carry back on qualified property invalid",
     .frTitle = "Report du CII sur biens admissibles invalid",
     .frText = "Report du CII sur biens admissibles invalid",
     .condition = &D::Diags2_15_Script, .targetPage = "S31_4", .targetElement = "S31Line230",
     .action = "Your entries for carry back of ITC on qualified property to prior years does not balance.  Review your entries on Schedule 31, in particular at lines 235, 240, and 250.",
     .frAction = "Report du CII n'est pas correct : les données ne total pas correctement.  Révisez et corrigez vos données de l'annexe 31 à les lignes 235, 240 et 250."},
    {.id = "Diags2_16", .category = "General", .severity = "Error",
     .title = "ITC Carry back on qualified expenditures for SR&ED invalid",
     .text = "ITC Carry back on qualified expenditures for SR&ED invalid",
     .frTitle = "Report du CII sur dépenses admissibles pour RS&DE invalid",
     .frText = "Report du CII sur dépenses admissibles pour RS&DE invalid",
     .condition = &D::Diags2_16_Script, .targetPage = "S31_5", .targetElement = "S31Line550",
     .action = "Your entries for carry back of ITC on qualified expenditures for SR&ED to prior years does not balance.  Review your entries on Schedule 31, in particular at lines 540, and 550.",
     .frAction = "Report du CII n'est pas correct : les données ne total pas correctement.  Révisez et corrigez vos données de l'annexe 31 à les lignes 540 et 550."},
    {.id = "Diags2_17", .category = "General", .severity = "Error",
     .title = "Line 611 of Schedule 31 (ITC) checked, but the corporation is not declared as related",
     .text = "Line 611 of Schedule 31 (ITC) checked, but the corporation is not declared as related",
     .frTitle = "La ligne 611 est coché à l'annexe 31 (CII), mais la société n'est pas reclamée comme reliée.",
     .frText = "La ligne 611 est coché à l'annexe 31 (CII), mais la société n'est pas reclamée comme reliée.",
     .condition = &D::Diags2_17_Script, .targetPage = "", .targetElement = "",
     .action = "Either the corporation is related and you have not yet completed schedule 9, or you should not be checking line 611 on schedule 31.  Review and correct.",
     .frAction = "Soit la société est reliée et vous devez remplir l'annexe 9, ou vous ne devez pas cocher la ligne 611 de l'annexe 31.  Révisez et corrigez."},
    {.id = "Diags2_18", .category = "General", .severity = "Caution",
     .title = "Line 611 of Schedule 31 (ITC) has not been checked, but the corporation is making a claim for an apprenticeship ITC",
     .text = "Line 611 of Schedule 31 (ITC) has not been checked, but the corporation is making a claim for an apprenticeship ITC",
     .frTitle = "La ligne 611 n'est pas coché à l'annexe 31 (CII), mais la société a fait une demande pour le CII pour les apprentis",
     .frText = "La ligne 611 n'est pas coché à l'annexe 31 (CII), mais la société a fait une demande pour le CII pour les apprentis",
     .condition = &D::Diags2_18_Script, .targetPage = "", .targetElement = "",
     .action = "If you have not reached an agreement with your related corporations, you cannot make the claim for an apprenticeship ITC.  Review and correct.",
     .frAction = "Si vous n'avez pas fait une entente avec vos sociétés reliées, vous n'êtes pas éligible à faire cette demande.  Révisez et corrigez."},
    {.id = "Diags2_19", .category = "General", .severity = "Error",
     .title = "Schedule 31 part 18, Pre-production mining expense incomplete",
     .text = "Schedule 31 part 18, Pre-production mining expense incomplete",
     .frTitle = "La partie 18 de l'annexe 31 est incomplète",
     .frText = "La partie 18 de l'annexe 31 est incomplète",
     .condition = &D::Diags2_19_Script, .targetPage = "", .targetElement = "",
     .action = "Data at lines 800, 805, 806 and 807 on page 8 of schedule 31 incomplete for one of your entries.  Review and correct.",
     .frAction = "Pour au moins un de vos données, toutes les lignes 800, 805, 806 ou 807, de l'annexe 31, n'a pas été fournies.  Révisez et corrigez, selon le cas."},
    {.id = "Diags2_20", .category = "General", .severity = "Error",
     .title = "Schedule 31 part 18, Pre-production mining expense incomplete",
     .text = "Schedule 31 part 18, Pre-production mining expense incomplete",
     .frTitle = "La partie 18 de l'annexe 31 est incomplète",
     .frText = "La partie 18 de l'annexe 31 est incomplète",
     .condition = &D::Diags2_20_Script, .targetPage = "", .targetElement = "",
     .action = "Data at lines 825 and 826 of schedule 31 is inconsistent for one of your entries.  Review and correct.",
     .frAction = "Pour au moins un de vos données, les lignes 825 et 826, de l'annexe 31, n'a pas été fournies.  Révisez et corrigez, selon le cas."},
    {.id = "Diags2_21", .category = "General", .severity = "Error",
     .title = "Schedule 31 part 21, Apprenticeship job creation, incomplete",
     .text = "Schedule 31 part 21, Apprenticeship job creation, incomplete",
     .frTitle = "Annexe 31 partie 21, Création d'emplois d'apprentis, erreure de saisie.",
     .frText = "Annexe 31 partie 21, Création d'emplois d'apprentis, erreure de saisie.",
     .condition = &D::Diags2_21_Script, .targetPage = "", .targetElement = "",
     .action = "When entering data in the table for part 21, an entry is required in each of the fields 601, 602 and 603.  Review completion of page 11 of Schedule 31, Investment Tax Credit.",
     .frAction = "Lors de la saisie à la partie 21, les données sont exigés dans tous les champs 601, 602 et 603.   Révisez vos données à la page 11 de l'annexe 31, Crédit d'impôt pour les investissements."},
    {.id = "Diags2_22", .category = "General", .severity = "Error",
     .title = "Schedule 31 part 24, Child care spaces, data entry error.",
     .text = "Schedule 31 part 24, Child care spaces, data entry error.",
     .frTitle = "Annexe 31 partie 24, Places en garderie, erreure de saisie.",
     .frText = "Annexe 31 partie 24, Places en garderie, erreure de saisie.",
     .condition = &D::Diags2_22_Script, .targetPage = "", .targetElement = "",
     .action = "When entering data in the table for part 24, an entry is required in each of the fields 665, 675, 685 and 695.  Review completion of page 12 of Schedule 31, Investment Tax Credit.",
     .frAction = "Lors de la saisie à la partie 24, les données sont exigés dans tous les champs 665, 675, 685 et 695.   Révisez vos données à la page 12 de l'annexe 31, Crédit d'impôt pour les investissements."},
    {.id = "Diags2_23", .category = "General", .severity = "Caution",
     .title = "Invalid claim of a carry forward of an ITC",
     .text = "Invalid claim of a carry forward of an ITC",
     .frTitle = "Demande invalide d'un report de CII",
     .frText = "Demande invalide d'un report de CII",
     .condition = &D::Diags2_23_Script, .targetPage = "", .targetElement = "",
     .action = "A claim has been entered on the ITC Continuity page of an ITC from a year prior to the availability of such ITCs.  The claim will not be allowed.  Review and correct as required.",
     .frAction = "Une demande à la page « Analyse de CII » a été fait pour un CII d'une année avant l'admissibilité du tel CII.  La demande sera refusée.  Révisez et corrigez selon le cas."},
    {.id = "Diags2_24", .category = "General", .severity = "Information",
     .title = "Percentage distribution of R&D funds at line 600 to 618 of T661 is incomplete.",
     .text = "Percentage distribution of R&D funds at line 600 to 618 of T661 is incomplete.",
     .frTitle = "La distribution en pourcentages des fonds aux lignes 600 à 618 de la formule 32 est incomplète.",
     .frText = "La distribution en pourcentages des fonds aux lignes 600 à 618 de la formule 32 est incomplète.",
     .condition = &D::Diags2_24_Script, .targetPage = "", .targetElement = "",
     .action = "Total allocation of funds to SR&ED should be 100%.  Review your entries at lines 600 through 618 of form T661 and adjust as necessary.",
     .frAction = "Le total des sommes allouées à la RS et DE doit égaler 100%.  Examinez vos entrées aux lignes 600 à 618 du T661 et ajustez-les au besoin."},
    {.id = "Diags2_25", .category = "General", .severity = "Information",
     .title = "Prior year's investment tax credit not claimed",
     .text = "Prior year's investment tax credit not claimed",
     .frTitle = "Report de crédit d'impôt pour investissement non demandé",
     .frText = "Report de crédit d'impôt pour investissement non demandé",
     .condition = &D::Diags2_25_Script, .targetPage = "", .targetElement = "",
     .action = "If you claimed an ITC on your SR&ED last year, you must carry this forward to this year's claim.  Confirm your entries at line 435 of the T661.",
     .frAction = "Si vous avez demandé un montant pur CII dans l'année passée vous devez le reporter dans votre demande pur cette année.  Assurez-vous de votre demande correcte à la ligne 435 du T661."},
    {.id = "Diags2_26", .category = "General", .severity = "Caution",
     .title = "No funding sources indicated",
     .text = "No funding sources indicated",
     .frTitle = "Pas de source des fonds inscrite",
     .frText = "Pas de source des fonds inscrite",
     .condition = &D::Diags2_26_Script, .targetPage = "", .targetElement = "",
     .action = "T661 included but no data entered at any of lines 600 through 618.  A valid claim for SR&ED should have an entry on at least one of these lines indicating the source of R&D funding.  Review your completion of Schedule 32 (T661).",
     .frAction = "Il n'y a pas de donnée aux lignes 600 à 618 du T661 : vous devez indiquer au moins une source de vos fonds pour les dépenses de RS&DE.  Révisez et corrigez le formulaire T661."},
    {.id = "Diags2_27", .category = "General", .severity = "Caution",
     .title = "Staffing figures provided incomplete",
     .text = "Staffing figures provided incomplete",
     .frTitle = "Données sur les employés incomplètes",
     .frText = "Données sur les employés incomplètes",
     .condition = &D::Diags2_27_Script, .targetPage = "", .targetElement = "",
     .action = "T661 included but data entered at lines 630 through 638 incomplete.  A valid claim for SR&ED should have an entry on all of these lines indicating the level of R&D staffing.  Review your completion of Schedule 32 (T661).",
     .frAction = "Une demande admissible pour RS&DE doit indiquer le nombre d'employés engagés en RS&DE.  Révisez vos données aux lignes 630 à 638 de l'annexe 32 (T661) et les corrigez."},
    {.id = "Diags2_28", .category = "General", .severity = "Error",
     .title = "Number of R&D projects not identified",
     .text = "Number of R&D projects not identified",
     .frTitle = "Nombre des projets de RS&DE absent",
     .frText = "Nombre des projets de RS&DE absent",
     .condition = &D::Diags2_28_Script, .targetPage = "T661_2", .targetElement = "S32Line200",
     .action = "T661 included but no project data entered.  A valid claim for SR&ED must have at least one project identified and described.  Review your completion of Schedule 32 (T661).",
     .frAction = "Une demande admissible pour RS&DE doit contenir renseignements sur vos projets de RS&DE.  Révisez vos données de l'annexe 32 (T661) et la corrigez."},
    {.id = "Diags2_29", .category = "General", .severity = "Error",
     .title = "Invalid percentage at line 854 of schedule 32",
     .text = "Invalid percentage at line 854 of schedule 32",
     .frTitle = "Pourcentage inscrity à la ligne 854 de l'annexe 32 invalid",
     .frText = "Pourcentage inscrity à la ligne 854 de l'annexe 32 invalid",
     .condition = &D::Diags2_29_Script, .targetPage = "T661_6", .targetElement = "T661_6_19",
     .action = "Entries at line 854 must be less than 75%.  Review your Proxy amount calculations and correct.",
     .frAction = "Une donnée à la ligne 854 doit être moins de 75 %.  Révisez les données pour montant du remplacement et corrigez."},
    {.id = "Diags2_30", .category = "General", .severity = "Error",
     .title = "No contract payments claimed, but form T1263 present",
     .text = "No contract payments claimed, but form T1263 present",
     .frTitle = "Rien des paiements à des tierces mais le formulaire T1263 est inclus",
     .frText = "Rien des paiements à des tierces mais le formulaire T1263 est inclus",
     .condition = &D::Diags2_30_Script, .targetPage = "T1263", .targetElement = "S32Line704",
     .action = "Data is required in field 704 when the form T1263, 3rd Party contract payments for SR&ED is included.  Complete the form or delete it from your return.",
     .frAction = "Un donnée est exigé à la ligne 704 lors de l'inclusion du T1263, Paiements à des tierces pour RS&DE.  Rremplissez la formule ou la supprimer de votre déclaration."},
    {.id = "Diags2_31", .category = "General", .severity = "Error",
     .title = "SR&ED claimed without data entered at lines 100, 165 and 170",
     .text = "SR&ED claimed without data entered at lines 100, 165 and 170",
     .frTitle = "RS&DE dedmandé sans données inscrites aux lignes 100, 165 et 170",
     .frText = "RS&DE dedmandé sans données inscrites aux lignes 100, 165 et 170",
     .condition = &D::Diags2_31_Script, .targetPage = "T661", .targetElement = "T661_29",
     .action = "Your claim is incomplete without data at these lines.  Review completion of schedule 32 or remove it from your return.",
     .frAction = "Votre demande est incomplète sans renseignements à ces lignes.  Révisez l'annexe 32 ou la supprimez de la déclaration."},
    {.id = "Diags2_32", .category = "General", .severity = "Error",
     .title = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, but no partnership details have been supplied",
     .text = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, but no partnership details have been supplied",
     .frTitle = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, mais aussi sans les renseignements de la société de personnes",
     .frText = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, mais aussi sans les renseignements de la société de personnes",
     .condition = &D::Diags2_32_Script, .targetPage = "T661", .targetElement = "T661_29",
     .action = "Review completion of Schedule 32, SR&ED, page 1 at lines 151 and following.",
     .frAction = "Révisez les données inscrites à la page 1 de l'annexe 32 à la ligne 151 et suite, et corrigez selon le cas."},
    {.id = "Diags2_33", .category = "General", .severity = "Error",
     .title = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, but incomplete partnership details have been supplied",
     .text = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, but incomplete partnership details have been supplied",
     .frTitle = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, mais aussi avec les renseignements incomplets de la société de personnes",
     .frText = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, mais aussi avec les renseignements incomplets de la société de personnes",
     .condition = &D::Diags2_33_Script, .targetPage = "T661", .targetElement = "T661_29",
     .action = "Review completion of Schedule 32, SR&ED, page 1 at lines 151 and following.",
     .frAction = "Révisez les données inscrites à la page 1 de l'annexe 32 à la ligne 151 et suite, et corrigez selon le cas."},
    {.id = "Diags2_34", .category = "General", .severity = "Error",
     .title = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, and an invalid business number has been entered",
     .text = "A partnership claim has been made at line 151 of Schedule 32 without filing a T5013, and an invalid business number has been entered",
     .frTitle = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, et un mauvais numéro d'entreprise a été inscrit",
     .frText = "Une demande de RS&ED par une société de personnes a été fait sans un formulaire T5013, et un mauvais numéro d'entreprise a été inscrit",
     .condition = &D::Diags2_34_Script, .targetPage = "T661", .targetElement = "T661_29",
     .action = "Review completion of Schedule 32, SR&ED, page 1 at lines 151 and following.",
     .frAction = "Révisez les données inscrites à la page 1 de l'annexe 32 à la ligne 151 et suite, et corrigez selon le cas."},
    {.id = "Diags2_35", .category = "General", .severity = "Error",
     .title = "A partnership claim has not been made at line 151 of Schedule 32, but full partnership details have been supplied",
     .text = "A partnership claim has not been made at line 151 of Schedule 32, but full partnership details have been supplied",
     .frTitle = "Une demande de RS&ED par une société de personnes n'a pas été fait, mais les renseignements complets de la société de personnes ont été inscrits",
     .frText = "Une demande de RS&ED par une société de personnes n'a pas été fait, mais les renseignements complets de la société de personnes ont été inscrits",
     .condition = &D::Diags2_35_Script, .targetPage = "T661", .targetElement = "T661_29",
     .action = "Review completion of Schedule 32, SR&ED, page 1 at lines 151 and following.",
     .frAction = "Révisez les données inscrites à la page 1 de l'annexe 32 à la ligne 151 et suite, et corrigez selon le cas."},
    {.id = "Diags2_38", .category = "General", .severity = "Error",
     .title = "Non-arm's length transaction information incomplete",
     .text = "Non-arm's length transaction information incomplete",
     .frTitle = "Transactions avec personnes avec lien de dépendence incomplètes",
     .frText = "Transactions avec personnes avec lien de dépendence incomplètes",
     .condition = &D::Diags2_38_Script, .targetPage = "", .targetElement = "",
     .action = "Data entered for non-arm's length transactions on Schedule 44, must appear in each of columns 100, 200 and 300.",
     .frAction = "Les renseignements inscrites sur l'annexe 44, doivent être corrigées.  Pour chaque transaction, une donnée doit être inscrite dans chaque colonne 100, 200 et 300."},
    {.id = "Diags2_39", .category = "General", .severity = "Error",
     .title = "Invalid schedule 49",
     .text = "Invalid schedule 49",
     .frTitle = "L'annexe 49 invalide",
     .frText = "L'annexe 49 invalide",
     .condition = &D::Diags2_39_Script, .targetPage = "S49", .targetElement = "S49Line100_1",
     .action = "The data you have entered on Schedule 49, for the agreement on the allocation of the expenditure limit is invalid.  Ensure data for each corporation is recorded in each of columns 100, 200, 300 and 400.",
     .frAction = "Les renseignements inscrites à l'annexe 49, pour l'entente sur l'allocation de la limite des deepenses est invalide.  Assurez-vous que chaque société inclue les renseignements dans tout les colonnes 100, 200, 300 et 400."},
    {.id = "Diags2_40", .category = "General", .severity = "Error",
     .title = "Shareholder information invalid",
     .text = "Shareholder information invalid",
     .frTitle = "Renseingements sur les détenteurs invalides",
     .frText = "Renseingements sur les détenteurs invalides",
     .condition = &D::Diags2_40_Script, .targetPage = "S50", .targetElement = "S50Shareholder1",
     .action = "The data you have entered for the corporation's shareholders on Schedule 50 is invalid.  Ensure that data for each shareholder is recorded in all columns either of 200, 300, or 350 and 100, and 400 and/or 500.",
     .frAction = "Les données des détenteurs sur l'annexe 50 sont invalides.  Assurez-vous que donnée pour chaque détenteur est inscrite dans les colonnes 100, 200, 300 ou 350, et 400 et/ou 500."},
    {.id = "Diags2_41", .category = "General", .severity = "Error",
     .title = "One of the trust numbers entered on Schedule 50 is invalid",
     .text = "One of the trust numbers entered on Schedule 50 is invalid",
     .frTitle = "Une numéro de fiducie inscrit à l'annexe 50 est en erreur",
     .frText = "Une numéro de fiducie inscrit à l'annexe 50 est en erreur",
     .condition = &D::Diags2_41_Script, .targetPage = "S50", .targetElement = "S50TN10",
     .action = "Trust number is not valid. The format must be 9 characters TNNNNNNNN.",
     .frAction = "One of the trust numbers entered on Schedule 50 is invalid"},
    {.id = "Diags2_42", .category = "General", .severity = "Error",
     .title = "Total of common shares or of preferred shares declared exceeds 100%",
     .text = "Total of common shares or of preferred shares declared exceeds 100%",
     .frTitle = "Total des actions en commun ou préférés plus que 100 %",
     .frText = "Total des actions en commun ou préférés plus que 100 %",
     .condition = &D::Diags2_42_Script, .targetPage = "S50", .targetElement = "S50Common1",
     .action = "Review your claims on Schedule 50, Shareholders, and correct the entry of the percentages of shares for each shareholder.  The totals in columns 400 and 500 cannot exceed 100%.",
     .frAction = "Révisez vos données à l'annexe 50, Actionnaires, et corrigez les pourcentages inscrits des actions pour chaque actionnaire.  Les totaux des colonnes 400 et 500 ne peuvent pas excéder 100 %."},
    {.id = "Diags2_43", .category = "General", .severity = "Caution",
     .title = "Amount claimed in parts 3 and 4 of Schedule 53 (GRIP) incorrectly transcribed to part 1.",
     .text = "Amount claimed in parts 3 and 4 of Schedule 53 (GRIP) incorrectly transcribed to part 1.",
     .frTitle = "Montants transcrits à la partie 1 de l'annexe 53 (CRTG) sont incomplets selon les données inscrits aux parties 3 et 4.",
     .frText = "Montants transcrits à la partie 1 de l'annexe 53 (CRTG) sont incomplets selon les données inscrits aux parties 3 et 4.",
     .condition = &D::Diags2_43_Script, .targetPage = "S53", .targetElement = "S53Line220",
     .action = "The totals of the data you have entered for a GRIP adjustment need to be transcribed from parts 3 and 4 into part 1 of the schedule, at lines 220, 230 or 240.",
     .frAction = "Les totaux des données que vous avez inscrits pour une rajustement de CRTG aux parties 3 ou 4, doivent être transcrits à la partie 1 aux lignes 220, 230 ou 240 selon le cas."},
    {.id = "Diags2_44", .category = "General", .severity = "Caution",
     .title = "Data entered in part 2 of Schedule 54, LRIP, incomplete",
     .text = "Data entered in part 2 of Schedule 54, LRIP, incomplete",
     .frTitle = "Données dans la partie 2 de l'annexe 54, CRTR, incomplètes",
     .frText = "Données dans la partie 2 de l'annexe 54, CRTR, incomplètes",
     .condition = &D::Diags2_44_Script, .targetPage = "S54", .targetElement = "S54_16",
     .action = "You have entered either a date with no other data,  or other data without a date, in the table of part 2, on one or more lines.  Review and correct.",
     .frAction = "Vous avez inscrit soit une date avec aucunes autres données, ou des autres données sans une date à la colonne 200,  dans une ou plus dews lignes de ce tableau.  Révisez et corrigez."},
    {.id = "Diags2_45", .category = "General", .severity = "Caution",
     .title = "Amount claimed in parts 4, 5 and 6 of Schedule 54 (LRIP) incorrectly transcribed to part 2, column 220.",
     .text = "Amount claimed in parts 4, 5 and 6 of Schedule 54 (LRIP) incorrectly transcribed to part 2, column 220.",
     .frTitle = "Montants transcrits à la partie 2, la colonne 220 de l'annexe 54 (CRTR), incomplets selon les données aux parties 4, 5 et 6.",
     .frText = "Montants transcrits à la partie 2, la colonne 220 de l'annexe 54 (CRTR), incomplets selon les données aux parties 4, 5 et 6.",
     .condition = &D::Diags2_45_Script, .targetPage = "S54", .targetElement = "S54_18",
     .action = "The totals of the data you have entered for an LRIP adjustment need to be transcribed from parts 4, 5 and 6 into part 2 of the schedule, at column 220.",
     .frAction = "Les totaux des données que vous avez inscrit pour une rajustement de CRTR aux parties 4, 5 ou 6, doivent être transcrits à la partie 2 à la colonne 220 selon le cas."},
    {.id = "Diags2_46", .category = "General", .severity = "Error",
     .title = "Claim made on Schedule 61 (T1145) does not reference the taxpayer corporation",
     .text = "Claim made on Schedule 61 (T1145) does not reference the taxpayer corporation",
     .frTitle = "La demande faite sur l'annexe 61 (T1145) ne réfère pas à la société contribuable",
     .frText = "La demande faite sur l'annexe 61 (T1145) ne réfère pas à la société contribuable",
     .condition = &D::Diags2_46_Script, .targetPage = "S62", .targetElement = "S62_12",
     .action = "Entries at lines 040 et seq must identify the taxpayer corporation as either the transferor or the transferee.  Review and correct, or delete the form T1145 from the return.",
     .frAction = "Les données aux lignes 040 et seq doivent identifier la société contribuable comme soit le transféreur ou le transféree.  Révisez et corrigez, ou supprimer le formulaire T1145 de la déclaration."},
    {.id = "Diags2_47", .category = "General", .severity = "Error",
     .title = "Claim made on Schedule 62 (T1146) does not reference the taxpayer corporation",
     .text = "Claim made on Schedule 62 (T1146) does not reference the taxpayer corporation",
     .frTitle = "La demande faite sur l'annexe 62 (T1146) ne réfère pas à la société contribuable",
     .frText = "La demande faite sur l'annexe 62 (T1146) ne réfère pas à la société contribuable",
     .condition = &D::Diags2_47_Script, .targetPage = "S62", .targetElement = "S62_12",
     .action = "Entries at lines 040 et seq must identify the taxpayer corporation as either the transferor or the transferee.  Review and correct, or delete the form T1146 from the return.",
     .frAction = "Les données aux lignes 040 et seq doivent identifier la société contribuable comme soit le transfèreur ou le transfèree.  Révisez et corrigez, ou supprimer le formulaire T1146 de la déclaration."},
    {.id = "Diags2_48", .category = "General", .severity = "Caution",
     .title = "Claim of transfer of SR&ED expenditures incomplete on Schedule 62 (T1146)",
     .text = "Claim of transfer of SR&ED expenditures incomplete on Schedule 62 (T1146)",
     .frTitle = "Demande de la transfert de dépenses de RS&DE est incomplète à l'annexe 62 (T1146)",
     .frText = "Demande de la transfert de dépenses de RS&DE est incomplète à l'annexe 62 (T1146)",
     .condition = &D::Diags2_48_Script, .targetPage = "S62_2", .targetElement = "S62Line106",
     .action = "You have not indicated a lesser amount than the maximum for the claim at line 106 of Schedule 62.  The maximum will be claimed.",
     .frAction = "Vous n'avez pas indiqué un montant moindre que le maximum à la ligne 106 de l'annexe 62.  Le maximum calculé sera demandé."},
    {.id = "Diags2_49", .category = "General", .severity = "Caution",
     .title = "No claim made for capital expenses transferred on Schedule 62 (T1146)",
     .text = "No claim made for capital expenses transferred on Schedule 62 (T1146)",
     .frTitle = "Il n'y a pas une demande pour dépenses de capital à l'annexe 62 (T1146)",
     .frText = "Il n'y a pas une demande pour dépenses de capital à l'annexe 62 (T1146)",
     .condition = &D::Diags2_49_Script, .targetPage = "S62_2", .targetElement = "S62_2_1",
     .action = "All expenses will be claimed as current expenses.  Review and correct if appropriate.",
     .frAction = "Toutes vos dépenses transférées seront reportées comme les dépenses courantes.  Révisez et corrigez selon le cas."},
    {.id = "Diags2_50", .category = "General", .severity = "Error",
     .title = "Allocation of transferred amount incorrect on Schedule 62 (T1146)",
     .text = "Allocation of transferred amount incorrect on Schedule 62 (T1146)",
     .frTitle = "La distribution du montant transfert est incorrecte à l'annexe 62 (T1146)",
     .frText = "La distribution du montant transfert est incorrecte à l'annexe 62 (T1146)",
     .condition = &D::Diags2_50_Script, .targetPage = "S62", .targetElement = "S62Line015",
     .action = "The amounts at lines 015 and 020 of Schedule 62 exceed the amount reported at line 010.  Review and correct.",
     .frAction = "Le total des montants aux lignes 015 et 020 de l'annexe 62 est plus que le montant de la ligne 010.  Révisez et corrigez."},
    {.id = "Diags2_51", .category = "General", .severity = "Error",
     .title = "Treaty exemption claimed but Schedule 91 not completed",
     .text = "Treaty exemption claimed but Schedule 91 not completed",
     .frTitle = "Exonération selon une convention demandée mais l'annexe 91 n'a pas été remplie",
     .frText = "Exonération selon une convention demandée mais l'annexe 91 n'a pas été remplie",
     .condition = &D::Diags2_51_Script, .targetPage = "S91", .targetElement = "S91Line1551",
     .action = "Schedule 91 asks for data on each of the canadian clients of a treaty exempt corporation.  Without this schedule being completed your return is unfinished.  Verify completion of this schedule.",
     .frAction = "L'annexe 91 demande renseignements sur les clients canadiens d'une société exonérée selon une convention.  Sauf que cette annexe est remplie, votre déclaration n'est pas complète.  Assurez-vous que vous avez rempli l'annexe correctement."},
    {.id = "Diags2_52", .category = "General", .severity = "Error",
     .title = "Customer information incomplete",
     .text = "Customer information incomplete",
     .frTitle = "Renseignements sur les clients incomplètes",
     .frText = "Renseignements sur les clients incomplètes",
     .condition = &D::Diags2_52_Script, .targetPage = "S91", .targetElement = "S91Line1551",
     .action = "Schedule 91 asks for data on each of the canadian clients of a treaty exempt corporation.  Data for each client must appear in all columns 155, 158 and 159.  Verify your completion of this schedule.",
     .frAction = "L'annexe 91 demande renseignements sur les clients canadiens d'une société exonérée selon une convention.  Chaque colonne 155, 158 et 159 doit porter un donné.  Assurez-vous que vous avez rempli l'annexe correctement."},
    {.id = "Diags2_53", .category = "General", .severity = "Error",
     .title = "Customer information incomplete",
     .text = "Customer information incomplete",
     .frTitle = "Renseignements sur les clients incomplètes",
     .frText = "Renseignements sur les clients incomplètes",
     .condition = &D::Diags2_53_Script, .targetPage = "S91_2", .targetElement = "S91_2_22",
     .action = "Schedule 91 asks for data on canadian capital dispositions. Data for each disposition must appear in all columns 201, 202, 203 and 204.  Verify your completion of this schedule.",
     .frAction = "L'annexe 91 demande renseignements sur les dispositions des beins canadiens d'une société exonérée selon une convention.  Chaque colonne 201, 202, 203 et 204 doit porter un donné.  Assurez-vous que vous avez rempli l'annexe correctement."},
    {.id = "Diags2_54", .category = "General", .severity = "Information",
     .title = "Certificate of compliance indicated",
     .text = "Certificate of compliance indicated",
     .frTitle = "Certificat de conformité émise",
     .frText = "Certificat de conformité émise",
     .condition = &D::Diags2_54_Script, .targetPage = "", .targetElement = "",
     .action = "On Schedule 91 you have indicated that a certificate of compliance has been issued.  Remember to include a copy of either the T2064 or T2068 with your return.",
     .frAction = "Vous avez indiqué dans votre annexe 91 qu'une certificat de conformité a été émise.  Vous devez souvenir d'inclure une copie de la certificat, soit le T2064 ou le T2068, avec votre déclaration."},
    {.id = "Diags2_55", .category = "General", .severity = "Caution",
     .title = "Allowance for doubful accounts greater than accounts receivable",
     .text = "Allowance for doubful accounts greater than accounts receivable",
     .frTitle = "Montant pour les comptes irrecouvrable plus des comptes recevables",
     .frText = "Montant pour les comptes irrecouvrable plus des comptes recevables",
     .condition = &D::Diags2_55_Script, .targetPage = "", .targetElement = "",
     .action = "Review and correct your entries on Schedule 100",
     .frAction = "Révisez et corrigez vos données à l'annexe 100"},
    {.id = "Diags2_56", .category = "General", .severity = "Error",
     .title = "More than 5,000 lines of notes with Schedule 100",
     .text = "More than 5,000 lines of notes with Schedule 100",
     .frTitle = "Plus que 5 000 lignes des remarques avec l'annexe 100",
     .frText = "Plus que 5 000 lignes des remarques avec l'annexe 100",
     .condition = &D::Diags2_56_Script, .targetPage = "", .targetElement = "",
     .action = "There is a limit of 5,000 lines of notes associated with Schedule 100.  Your notes need reducing or compacting into fewer lines.",
     .frAction = "IL y a une limite de 5 000 lignes des remarques associés avec l'annexe 100.  Vous devez reduire le nombre des lignes ou les comprimer dans peu moins des lignes."},
    {.id = "Diags2_57", .category = "General", .severity = "Caution",
     .title = "Operation name quoted when none required",
     .text = "Operation name quoted when none required",
     .frTitle = "Le nom de l'opération est inscrit lorsqu'aucun n'est exigé",
     .frText = "Le nom de l'opération est inscrit lorsqu'aucun n'est exigé",
     .condition = &D::Diags2_57_Script, .targetPage = "", .targetElement = "",
     .action = "Data at line 0001 of your schedule 125 has been given.  None is required when only one copy of schedule 125 is included in your return.  Delete the entry to correct your income statement.",
     .frAction = "Renseignement à la ligne 0001 de votre annexe 125 est inscrite.  Lorsqu'une seule copie de l'annexe 125 est dans votre déclaration ces données ne sont pas exigées.  Supprimer les données à corriger votre état de revenus."},
    {.id = "Diags2_58", .category = "General", .severity = "Caution",
     .title = "Operation name not quoted when one may be required: Data at line 0001 of one or more of your schedules 125 has not been given.",
     .text = "Operation name not quoted when one may be required: Data at line 0001 of one or more of your schedules 125 has not been given.",
     .frTitle = "Le nom de l'opération n'est pas inscrit lorsqu'un peut être exigé : Le nom de l'opération à la ligne 0001 d'un ou plus de vos annexes 125 n'est pas inscrit.",
     .frText = "Le nom de l'opération n'est pas inscrit lorsqu'un peut être exigé : Le nom de l'opération à la ligne 0001 d'un ou plus de vos annexes 125 n'est pas inscrit.",
     .condition = &D::Diags2_58_Script, .targetPage = "", .targetElement = "",
     .action = "When several copies of schedule 125 are included in your return, and the name of any operation is different from that of the corporation, then an entry at line 0001 is required.  Add the entry or entries to correct your income statements.",
     .frAction = "Lorsque plusieurs copies de l'annexe 125 sont dans votre déclaration et le nom d'aucune opération diffère du nom de la société, le nom de chaque telle opération est exigé à la ligne 0001.  Inscrivez le nom ou les noms à corriger vos états de revenus."},
    {.id = "Diags2_59", .category = "General", .severity = "Caution",
     .title = "Description of operation given when one is not required: Data at line 0002 of your schedule 125 has been given.",
     .text = "Description of operation given when one is not required: Data at line 0002 of your schedule 125 has been given.",
     .frTitle = "Une description de l'opération a été inscrit lorsqu'un ne peut pas être exigé.",
     .frText = "Une description de l'opération a été inscrit lorsqu'un ne peut pas être exigé.",
     .condition = &D::Diags2_59_Script, .targetPage = "", .targetElement = "",
     .action = "An entry at line 0002 is only required when several copies of schedule 125 are included in your return.  Remove the entry to correct your income statement.",
     .frAction = "Renseignements à la ligne 0002 n'est qu'exigé lorsque plusieurs copies de l'annexe 125 sont dans votre déclaration.  Supprimez vos données à corriger vos états de revenus."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_Diags2() { return diagnosticList("Diags2", "Diags2", kRows); }

void TaxDiagnosticsT22025::Diags2_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_2", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_2"));
}
void TaxDiagnosticsT22025::Diags2_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_3", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_3"));
}
void TaxDiagnosticsT22025::Diags2_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_4", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_4"));
}
void TaxDiagnosticsT22025::Diags2_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_5", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_5"));
}
void TaxDiagnosticsT22025::Diags2_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_6", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_6"));
}
void TaxDiagnosticsT22025::Diags2_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_7", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_7"));
}
void TaxDiagnosticsT22025::Diags2_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_8", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_8"));
}
void TaxDiagnosticsT22025::Diags2_9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_9", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_9"));
}
void TaxDiagnosticsT22025::Diags2_10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_10", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_10"));
}
void TaxDiagnosticsT22025::Diags2_11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_11", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_11"));
}
void TaxDiagnosticsT22025::Diags2_12_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_12", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_12"));
}
void TaxDiagnosticsT22025::Diags2_13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_13", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_13"));
}
void TaxDiagnosticsT22025::Diags2_14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_14", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_14"));
}
void TaxDiagnosticsT22025::Diags2_15_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_15", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_15"));
}
void TaxDiagnosticsT22025::Diags2_16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_16", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_16"));
}
void TaxDiagnosticsT22025::Diags2_17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_17", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_17"));
}
void TaxDiagnosticsT22025::Diags2_18_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_18", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_18"));
}
void TaxDiagnosticsT22025::Diags2_19_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_19", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_19"));
}
void TaxDiagnosticsT22025::Diags2_20_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_20", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_20"));
}
void TaxDiagnosticsT22025::Diags2_21_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_21", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_21"));
}
void TaxDiagnosticsT22025::Diags2_22_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_22", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_22"));
}
void TaxDiagnosticsT22025::Diags2_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_23", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_23"));
}
void TaxDiagnosticsT22025::Diags2_24_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_24", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_24"));
}
void TaxDiagnosticsT22025::Diags2_25_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_25", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_25"));
}
void TaxDiagnosticsT22025::Diags2_26_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_26", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_26"));
}
void TaxDiagnosticsT22025::Diags2_27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_27", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_27"));
}
void TaxDiagnosticsT22025::Diags2_28_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_28", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_28"));
}
void TaxDiagnosticsT22025::Diags2_29_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_29", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_29"));
}
void TaxDiagnosticsT22025::Diags2_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_30", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_30"));
}
void TaxDiagnosticsT22025::Diags2_31_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_31", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_31"));
}
void TaxDiagnosticsT22025::Diags2_32_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_32", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_32"));
}
void TaxDiagnosticsT22025::Diags2_33_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_33", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_33"));
}
void TaxDiagnosticsT22025::Diags2_34_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_34", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_34"));
}
void TaxDiagnosticsT22025::Diags2_35_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_35", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_35"));
}
void TaxDiagnosticsT22025::Diags2_38_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_38", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_38"));
}
void TaxDiagnosticsT22025::Diags2_39_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_39", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_39"));
}
void TaxDiagnosticsT22025::Diags2_40_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_40", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_40"));
}
void TaxDiagnosticsT22025::Diags2_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_41", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_41"));
}
void TaxDiagnosticsT22025::Diags2_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_42", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_42"));
}
void TaxDiagnosticsT22025::Diags2_43_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_43", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_43"));
}
void TaxDiagnosticsT22025::Diags2_44_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_44", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_44"));
}
void TaxDiagnosticsT22025::Diags2_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_45", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_45"));
}
void TaxDiagnosticsT22025::Diags2_46_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_46", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_46"));
}
void TaxDiagnosticsT22025::Diags2_47_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_47", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_47"));
}
void TaxDiagnosticsT22025::Diags2_48_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_48", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_48"));
}
void TaxDiagnosticsT22025::Diags2_49_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_49", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_49"));
}
void TaxDiagnosticsT22025::Diags2_50_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_50", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_50"));
}
void TaxDiagnosticsT22025::Diags2_51_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_51", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_51"));
}
void TaxDiagnosticsT22025::Diags2_52_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_52", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_52"));
}
void TaxDiagnosticsT22025::Diags2_53_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_53", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_53"));
}
void TaxDiagnosticsT22025::Diags2_54_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_54", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_54"));
}
void TaxDiagnosticsT22025::Diags2_55_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_55", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_55"));
}
void TaxDiagnosticsT22025::Diags2_56_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_56", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_56"));
}
void TaxDiagnosticsT22025::Diags2_57_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_57", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_57"));
}
void TaxDiagnosticsT22025::Diags2_58_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_58", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_58"));
}
void TaxDiagnosticsT22025::Diags2_59_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_59", ctx.CurrentMultiple(), ctx.GetValueBool("Diags2", "Diags2_59"));
}

}  // namespace sabrenix
