// The diagnostics list of the review page "Diags" (the T2 jacket and the
// federal schedules 1 to 49), which its builder registers, and the conditions:
// most report a check box of the page, a few read flags of other pages.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include <string>

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// The Ontario notice: three lines, the last with a soft hyphen after "or 1".
constexpr const char* kOntarioReturns =
    "As of May 15, 2021, you can no longer file the Ontario Corporations Information Act annual returns, forms "
    "T2SCH546 and T2SCH548, with the Canada Revenue Agency. For updated information on filing an Ontario corporation "
    "annual return, go to https://www.ontario.ca/page/ontario-business-registry or contact ServiceOntario at: \n"
    "Telephone: 416-314-8880 or 1-800-361-3223\n"
    "TTY: 416-325-3408 or 1\u00AD800-268-7095";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Diags_2", .category = "General", .severity = "Error",
     .title = "Change of address indicated but no new address or incomplete address has been entered",
     .text = "Change of address indicated but no new address or incomplete address has been entered",
     .frTitle = "Changement d'adresse indiquée mais pas d'adresse inscrite",
     .frText = "Changement d'adresse indiquée mais pas d'adresse inscrite",
     .condition = &D::Diags_2_Script, .targetPage = "ID", .targetElement = "Line020",
     .action = "Review completion of lines 020 through 028 on page 1 of the T2.",
     .frAction = "Révisez vos données sur la page 1 du T2 aux lignes 020 à 028."},
    {.id = "Diags_3", .category = "General", .severity = "Error",
     .title = "Location of books and records missing or incomplete.",
     .text = "Location of books and records missing or incomplete.",
     .frTitle = "Adresse de l'emplacement des livres et registres manquante ou incomplète.",
     .frText = "Adresse de l'emplacement des livres et registres manquante ou incomplète.",
     .condition = &D::Diags_3_Script, .targetPage = "ID", .targetElement = "Books1",
     .action = "This address is required.  Review completion of lines 031 through 038 on page 1 of the T2.",
     .frAction = "Cette adresse et exigée.  Révisez vos données sur la page 1 du T2 aux lignes 031 à 038."},
    {.id = "Diags_5", .category = "General", .severity = "Error",
     .title = "Tax withholdings declared but no claim for total payments on which tax was withheld.",
     .text = "Tax withholdings declared but no claim for total payments on which tax was withheld.",
     .frTitle = "Impôt retenu mais il n'y a pas un report des paiements sur lesquels l'impôt a été retenu.",
     .frText = "Impôt retenu mais il n'y a pas un report des paiements sur lesquels l'impôt a été retenu.",
     .condition = &D::Diags_5_Script, .targetPage = "T2_8", .targetElement = "Line801",
     .action = "When tax witholdings are declared, an amount must also be declared for the payments on which the tax was withheld.  Review your entries at lines 801 and 802 of the T2, and correct as appropriate.",
     .frAction = "Lorsque vous faites une demande de l'impôt retenu vous devez aussi reclamer un montant des paiements sur lequel l'impôt a été retenu.  Révisez et corrigez vos données aux lignes 801 et 802 du formule T2,"},
    {.id = "Diags_6", .category = "General", .severity = "Information",
     .title = "Tax withholdings declared by a non-resident corporation",
     .text = "Tax withholdings declared by a non-resident corporation",
     .frTitle = "Impôt retenu réclamé par une société non résident",
     .frText = "Impôt retenu réclamé par une société non résident",
     .condition = &D::Diags_6_Script, .targetPage = "", .targetElement = "",
     .action = nullptr,
     .frAction = nullptr},
    {.id = "Diags_7", .category = "General", .severity = "Error",
     .title = "Alternate contact phone number not provided, or provided but not indicated",
     .text = "Alternate contact phone number not provided, or provided but not indicated",
     .frTitle = "Numéro de téléphone optionnel indiqué mais il n'est pas fourni, ou il est fourni mais il n'est pas indiqué.",
     .frText = "Numéro de téléphone optionnel indiqué mais il n'est pas fourni, ou il est fourni mais il n'est pas indiqué.",
     .condition = &D::Diags_7_Script, .targetPage = "ID", .targetElement = "Line957",
     .action = "Alternate phone contact proposed, but phone number not provided.  See lines 957 and 959 on page 8.",
     .frAction = "Révisez vos données aux lignes 957 et 959 de la page 8 de votre T2."},
    {.id = "Diags_9", .category = "General", .severity = "Error",
     .title = "Line 114 of schedule 1 is less than the total of political donations claimed",
     .text = "Line 114 of schedule 1 is less than the total of political donations claimed",
     .frTitle = "Dons aux partis politiques ne sont pas admissible comme une dépense : la ligne 114 de l'annexe 1 est moins que le total des dons réclame.",
     .frText = "Dons aux partis politiques ne sont pas admissible comme une dépense : la ligne 114 de l'annexe 1 est moins que le total des dons réclame.",
     .condition = &D::Diags_9_Script, .targetPage = "S1", .targetElement = "S1Line114",
     .action = "Political contributions on schedule 1 cannot be less than amount claimed on Schedule 5.",
     .frAction = "Révisez vos données des dons politiques aussi qu'aucun outrepassé inscrit à la ligne 114 de l'annexe 1."},
    {.id = "Diags_10", .category = "General", .severity = "Error",
     .title = "Donations claimed on Schedule 1 at lines 112 and 114 exceed donations declared on Schedule 125 under code 8522",
     .text = "Donations claimed on Schedule 1 at lines 112 and 114 exceed donations declared on Schedule 125 under code 8522",
     .frTitle = "Dons demandés à l'annexe 1 aux lignes 112 et 114 plus que les dons déclarés à la code IGRF 8522 à l'annexe 125",
     .frText = "Dons demandés à l'annexe 1 aux lignes 112 et 114 plus que les dons déclarés à la code IGRF 8522 à l'annexe 125",
     .condition = &D::Diags_10_Script, .targetPage = "G9367", .targetElement = "G9367_8522",
     .action = "Review entry of your political or charitable donations on Schedules 2, 5 and/or 125.  Federal political donations can no longer be claimed as an expense for tax purposes.",
     .frAction = "Révisez les dons politiques ou de bienfeasance aux annexes 2, 5 et/ou 125.  Les dons politiques fédéraux ne sont pas encore admissible comme dépenses aux fins d'impôt."},
    {.id = "Diags_13", .category = "General", .severity = "Caution",
     .title = "Dividends paid but no eligible dividends declared",
     .text = "Dividends paid but no eligible dividends declared",
     .frTitle = "Dividendes payées mais pas des dividendes admissibles",
     .frText = "Dividendes payées mais pas des dividendes admissibles",
     .condition = &D::Diags_13_Script, .targetPage = "S3B", .targetElement = "seeCalc131",
     .action = "When dividends are paid, some part, none or all may be declared as eligible dividends, i.e. they are paid out of income subject to the small business rate.  None have been declared as such.",
     .frAction = "Lors de la déclaration des dividendes, une partie, rien ou toute peut être déclarée comme des dividendes admissibles, qui sont payées du revenu assujetti au taux des petites entreprises."},
    {.id = "Diags_14", .category = "General", .severity = "Caution",
     .title = "Eligible dividends paid but corporation is not a CCPC",
     .text = "Eligible dividends paid but corporation is not a CCPC",
     .frTitle = "Dividendes admissibles déclarées par un société qui n'est pas une SPCC",
     .frText = "Dividendes admissibles déclarées par un société qui n'est pas une SPCC",
     .condition = &D::Diags_14_Script, .targetPage = "S3B", .targetElement = "S3B_36",
     .action = "Payment of eligible dividends are subject to lower rate. This is only available to CCPCs.  Review your declaration of the company or completion of schedule 3.",
     .frAction = "Dividendes admissibles sont payées du revenu assujetti au taux des petites entreprises, uniquement les SPCCs.  Révisez la déclaration de la société ou vos données à l'annexe 3"},
    {.id = "Diags_15", .category = "General", .severity = "Error",
     .title = "Non-capital losses claimed exceed losses available for claim",
     .text = "Non-capital losses claimed exceed losses available for claim",
     .frTitle = "Les pertes autre qu'en capital réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes autre qu'en capital réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_15_Script, .targetPage = "SCH4_2", .targetElement = "S4_27",
     .action = "Non-capital losses that may be carried back to previous three years, cannot exceed the amount of the current year loss.  Review your claim on Schedule 4 and adjust.",
     .frAction = "Les pertes autre qu'en capital pouvant être reportées aux trois exercices précédents ne peuvent dépasser le montant de la perte de l'exercice courant.  Révisez votre réclamation sur l'annexe 4 et modifiez-la."},
    {.id = "Diags_16", .category = "General", .severity = "Error",
     .title = "Capital losses claimed exceed losses available to be claimed",
     .text = "Capital losses claimed exceed losses available to be claimed",
     .frTitle = "Les pertes en capital réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes en capital réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_16_Script, .targetPage = "SCH4_3", .targetElement = "SCH4_2_17",
     .action = "Losses claimed in the year exceed the amount of loss available to be claimed, in one category of loss or another.  Review your claims on Schedule 4, and adjust as necessary.",
     .frAction = "Les pertes réclamées pour l'exercice dépassent le montant de pertes pouvant être réclamé, dans une catégorie de pertes quelconque.  Révisez vos entrées dans l'annexe 4 et modifiez-les au besoin."},
    {.id = "Diags_17", .category = "General", .severity = "Error",
     .title = "Farm losses claimed exceed losses available to be claimed",
     .text = "Farm losses claimed exceed losses available to be claimed",
     .frTitle = "Les pertes d'agricole réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes d'agricole réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_17_Script, .targetPage = "SCH4_3", .targetElement = "SCH4_2_37",
     .action = "Farm losses claimed in the year exceed the amount of loss available to be claimed.  Review your claims on Schedule 4, and adjust as necessary.",
     .frAction = "Les pertes d'agricole réclamées pour l'exercice dépassent le montant de pertes pouvant être réclamé, dans une catégorie de pertes quelconque.  Révisez vos entrées dans l'annexe 4 et modifiez-les au besoin."},
    {.id = "Diags_18", .category = "General", .severity = "Error",
     .title = "Restricted farm losses claimed exceed losses available to be claimed",
     .text = "Restricted farm losses claimed exceed losses available to be claimed",
     .frTitle = "Les pertes d'agricole restreintes réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes d'agricole restreintes réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_18_Script, .targetPage = "S4_4", .targetElement = "SCH4_3_11",
     .action = "Restricted farm losses claimed in the year exceed the amount of loss available to be claimed.  Review your claims on Schedule 4, and adjust as necessary.",
     .frAction = "Les pertes d'agricole restreintes réclamées pour l'exercice dépassent le montant de pertes pouvant être réclamé, dans une catégorie de pertes quelconque.  Révisez vos entrées dans l'annexe 4 et modifiez-les au besoin."},
    {.id = "Diags_19", .category = "General", .severity = "Error",
     .title = "Listed personal losses claimed exceed losses available to be claimed",
     .text = "Listed personal losses claimed exceed losses available to be claimed",
     .frTitle = "Les pertes personnelles réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes personnelles réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_19_Script, .targetPage = "Sch4_5", .targetElement = "SCH4_3_29",
     .action = "Listed personal property losses claimed in the year exceed the amount of loss available to be claimed.  Review your claims on Schedule 4, and adjust as necessary.",
     .frAction = "Les pertes personnelles réclamées pour l'exercice dépassent le montant de pertes pouvant être réclamé, dans une catégorie de pertes quelconque.  Révisez vos entrées dans l'annexe 4 et modifiez-les au besoin."},
    {.id = "Diags_20", .category = "General", .severity = "Error",
     .title = "Losses offset against Part IV tax, exceed computed Part IV tax.",
     .text = "Losses offset against Part IV tax, exceed computed Part IV tax.",
     .frTitle = "Les pertes appliquées à l'impôt de la Partie IV excèdent l'impôt de la Partie IV calculé.",
     .frText = "Les pertes appliquées à l'impôt de la Partie IV excèdent l'impôt de la Partie IV calculé.",
     .condition = &D::Diags_20_Script, .targetPage = "S3_2", .targetElement = "S3B_19",
     .action = "Review your claim for losses offsetting Part IV tax on Schedule 4, and adjust as necessary.",
     .frAction = "Examinez les pertes que vous réclamez aux fins de l'impôt de la Partie IV dans l'annexe 4 et apportez les modifications nécessaires."},
    {.id = "Diags_21", .category = "General", .severity = "Caution",
     .title = "Losses offset against Part IV tax",
     .text = "Losses offset against Part IV tax",
     .frTitle = "Les pertes appliquées à l'impôt de la Partie IV",
     .frText = "Les pertes appliquées à l'impôt de la Partie IV",
     .condition = &D::Diags_21_Script, .targetPage = "S4", .targetElement = "S4_6",
     .action = "We may have automated a claim for losses to offset Part IV tax on Schedule 4.  This may not be in your best interests.  Review annexes 3B and 4 and override as appropriate.",
     .frAction = "Nous pouvons avoir calculé automatiquement des pertes pour réduire l'impôt de la Partie IV à l'annexe 4.  Il se peut que cette rajustement n'est pas à vos besoins.  Révisez les annexes 3B et 4, et fournissez un outrepassé selon le cas."},
    {.id = "Diags_22", .category = "General", .severity = "Information",
     .title = "Non-capital loss carried forward has expired.",
     .text = "Non-capital loss carried forward has expired.",
     .frTitle = "Expiration d'une perte autre qu'une perte en capital reportée.",
     .frText = "Expiration d'une perte autre qu'une perte en capital reportée.",
     .condition = &D::Diags_22_Script, .targetPage = "SCH4_2", .targetElement = "SCH4_2_13",
     .action = "Review the expired non-capital loss amount to determine if it includes an allowable business investment loss (ABIL).  This can be carried forward indefinitely as a net capital loss.  Adjust your claims on Schedule 4 as appropriate.",
     .frAction = "Examinez le montant de pertes autres qu'en capital pour déterminer s'il inclut une perte admissible au titre d'un placement d'entreprise (PAPE).  Une telle perte peut être reportée indéfiniment à titre de perte nette en capital.  Révisez l'annexe 4."},
    {.id = "Diags_23", .category = "General", .severity = "Error",
     .title = "Limited partnership losses declared but no claim has been made.",
     .text = "Limited partnership losses declared but no claim has been made.",
     .frTitle = "Les pertes de société de personnes réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .frText = "Les pertes de société de personnes réclamées excèdent les pertes disponibles aux fins de la réclamation.",
     .condition = &D::Diags_23_Script, .targetPage = "Sch4_6", .targetElement = "S4_4_8",
     .action = "A claim for a limited partnership loss requires the entry of an \"at risk amount\".  Review your claims on Schedule 4, and adjust as necessary.",
     .frAction = "A claim for a limited partnership loss requires the entry of an \"at risk amount\".  Review your claims on Schedule 4, and adjust as necessary."},
    {.id = "Diags_24", .category = "General", .severity = "Error",
     .title = "Partnership losses incomplete",
     .text = "Partnership losses incomplete",
     .frTitle = "Pertes de société de personnes incomplètes",
     .frText = "Pertes de société de personnes incomplètes",
     .condition = &D::Diags_24_Script, .targetPage = "Sch4_6", .targetElement = "LossPartner1",
     .action = "Your completion of page 3 of schedule 4, Partnership losses, is incomplete.  Review your entries and complete as necessary.",
     .frAction = "Vos entrées sur la page 3 de l'annexe 4, Pertes de societé de personnes sont incomplets.  Révisez vos données et corrigez au besoin."},
    {.id = "Diags_25", .category = "General", .severity = "Caution",
     .title = "Non capital losses claimed that have already expired",
     .text = "Non capital losses claimed that have already expired",
     .frTitle = "Pertes autres qu'en capital reclamées qui étaient déjà expirées",
     .frText = "Pertes autres qu'en capital reclamées qui étaient déjà expirées",
     .condition = &D::Diags_25_Script, .targetPage = "", .targetElement = "",
     .action = "Non capital losses that arose after 2005 may be carried forward up to 20 years.  Losses prior to March 23rd 2004 can only be carried forward up to 7 years and from years prior to 2006 up to 10 years.  Invalid lossses have been ignored.",
     .frAction = "Telles pertes qui a été subies après 2005 peut être reportées aux 20 années suivantes.  Pertes qui a été subies avant le 23 mars 2004 uniquement 7 années, et des années avant 2006 aux 10 années suivantes.  Les pertes invalides a été ignorées."},
    {.id = "BadAllocReg", .category = "General", .severity = "Error",
     .title = "Taxable income allocation claimed under a regulation other than 402.",
     .text = "Taxable income allocation claimed under a regulation other than 402.",
     .frTitle = "Allocation de revenu imposable reclamée sous une règle autre que 402",
     .frText = "Allocation de revenu imposable reclamée sous une règle autre que 402",
     .condition = &D::BadAllocReg_Script, .targetPage = "", .targetElement = "",
     .action = "Orvanta can be used for some regulations other than  402, but not 403, 404 or 405.  You can prepare your returns using Orvanta, but you may not file them, since the banking and insurance forms are expressly excluded.",
     .frAction = "Vous pouvez préparer des déclarations avec Orvanta pour quelques règles autre que 402, mais non 403, 404 ou 405.  Vous pouvez tout préparer mais vous ne pouvez pas transmettre les déclarations des banques ni les sociétés d'assurance."},
    {.id = "Diags_27", .category = "General", .severity = "Error",
     .title = "Provincial income allocation missing",
     .text = "Provincial income allocation missing",
     .frTitle = "Allocation de revenu aux fins provinciaux absente",
     .frText = "Allocation de revenu aux fins provinciaux absente",
     .condition = &D::Diags_27_Script, .targetPage = "S5", .targetElement = "S5_103",
     .action = "You have declared the return as being subject to multiple jurisdictions but you have not entered an allocation of salaries or of revenue on schedule 5.",
     .frAction = "Votre déclaration est identifié comme assujettie aux impôts des administrations multiples.  Mais vous n'avez pas introduit une allocation des salaires ou de revenu à l'annexe 5."},
    {.id = "Diags_28", .category = "General", .severity = "Error",
     .title = "Certificate number is missing",
     .text = "Certificate number is missing",
     .frTitle = "Certificate number is missing",
     .frText = "Certificate number is missing",
     .condition = &D::Diags_28_Script, .targetPage = "S5_2", .targetElement = "S5Line821",
     .action = "Newfoundland and Labrador film and video industry tax credit is being claimed but no certificate number has been entered",
     .frAction = "Newfoundland and Labrador film and video industry tax credit is being claimed but no certificate number has been entered"},
    {.id = "Diags_29", .category = "General", .severity = "Error",
     .title = "You are making a claim at either of lines 452 or 454 on Schedule 5 without completing the appropriate schedule",
     .text = "You are making a claim at either of lines 452 or 454 on Schedule 5 without completing the appropriate schedule",
     .frTitle = "Vous demandez un des crédits d'impôt provinciaux de l'Ontario aux lignes 452 ou 454 sans utilisant l'annexe appropriée",
     .frText = "Vous demandez un des crédits d'impôt provinciaux de l'Ontario aux lignes 452 ou 454 sans utilisant l'annexe appropriée",
     .condition = &D::Diags_29_Script, .targetPage = "S550", .targetElement = "S550Line200",
     .action = "You are claiming a CETC or an ATTC without completing the appropriate schedule.   For the Coop Education Tax Credit, you must complete schedule 550, and for the Apprenticeship Training Tax Credit schedule 552.",
     .frAction = "Pour demander un crédit d'impôt pour formation co-opérative vous devez remplir l'annexe 550 et pour un crédit d'impôt pour apprentis l'annexe 552."},
    {.id = "Diags_30", .category = "General", .severity = "Error",
     .title = "You are claiming an Ontario tax credit that cannot be made using Orvanta Corporate",
     .text = "You are claiming an Ontario tax credit that cannot be made using Orvanta Corporate",
     .frTitle = "Vous demandez un des crédits d'impôt de l'Ontario qaui ne peut pas être fait avec Orvanta pour les sociétés",
     .frText = "Vous demandez un des crédits d'impôt de l'Ontario qaui ne peut pas être fait avec Orvanta pour les sociétés",
     .condition = &D::Diags_30_Script, .targetPage = "", .targetElement = "",
     .action = "A claim at one of the lines 410, 280, 456, 458, 460 or 462 of schedule 5  may not be made.",
     .frAction = "Une demande fait à une des lignesw 410, 280, 456, 458, 460 ou 462 de l'annexe 5 doit être supprimée."},
    {.id = "Diags_31", .category = "General", .severity = "Error",
     .title = "Inconsistent reporting of dispositions of listed personal property",
     .text = "Inconsistent reporting of dispositions of listed personal property",
     .frTitle = "Invalides aliénations des biens personnels désignés",
     .frText = "Invalides aliénations des biens personnels désignés",
     .condition = &D::Diags_31_Script, .targetPage = "S6_3", .targetElement = "Precious1",
     .action = "Your claim of capital gains on listed personal property is inconsistent: an amount is required in column 620 of schedule 6.  Review and correct.",
     .frAction = "Vos données sur les aliénations des biens personnels désignés sont invalides : vous devez reclamer un montant à la colonne 620 de l'annexe 6.  Révisez et corrigez."},
    {.id = "Diags_32", .category = "General", .severity = "Caution",
     .title = "Addition to class 10.1 of an asset valued in excess of $30,000.",
     .text = "Addition to class 10.1 of an asset valued in excess of $30,000.",
     .frTitle = "Ajout à la classe 10.1 d'un bien de plus de 30 000 $",
     .frText = "Ajout à la classe 10.1 d'un bien de plus de 30 000 $",
     .condition = &D::Diags_32_Script, .targetPage = "S8Workchart", .targetElement = "S8W_Fedhalfyear",
     .action = "Ensure that the value declared for addition to class 10.1 is limited to $30,000 plus the applicable GST and PST.",
     .frAction = "Assurez-vous d'avoir limité à 30 000 $, plus la TPS et la TVP (s'il y a lieu), la valeur du bien ajouté à la classe 10.1."},
    {.id = "Diags_33", .category = "General", .severity = "Caution",
     .title = "Addition to class 10.1 of an asset valued under $30,000.",
     .text = "Addition to class 10.1 of an asset valued under $30,000.",
     .frTitle = "Ajout à la classe 10.1 d'un bien de moins de 30 000 $",
     .frText = "Ajout à la classe 10.1 d'un bien de moins de 30 000 $",
     .condition = &D::Diags_33_Script, .targetPage = "S8Workchart", .targetElement = "S8W_Fedhalfyear",
     .action = "Verify that class 10.1 is the appropriate class in which to declare this asset.  Class 10.1 is limited to automobiles valued at or in excess of $30,000.",
     .frAction = "Assurez-vous que la classe 10.1 est bien la classe où il faut ajouter ce bien. La Classe 10.1 est restreinte aux automobiles évaluées à 30 000 $ ou plus."},
    {.id = "Diags_34", .category = "General", .severity = "Caution",
     .title = "Disposition of a class 10.1 asset claimed but no CCA claimed.",
     .text = "Disposition of a class 10.1 asset claimed but no CCA claimed.",
     .frTitle = "Élimination d'un bien de la Classe 10.1 mais aucune déduction pour amortissement n'est réclamée.",
     .frText = "Élimination d'un bien de la Classe 10.1 mais aucune déduction pour amortissement n'est réclamée.",
     .condition = &D::Diags_34_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedCCARate",
     .action = "You are entitled to claim CCA on the disposition of a class 10.1 asset.  The CCA is half of 30% of the opening UCC balance.  Terminal loss or recapture provisions do not apply.",
     .frAction = "Vous avez le droit de réclamer la DPA à l'élimination d'un bien de la classe 10.1. La DPA admissible est égale à la moitié de 30% du solde d'ouverture du FNAC.  Les dispositions relatives à la perte finale ou à la reprise ne s'appliquent pas."},
    {.id = "Diags_35", .category = "General", .severity = "Caution",
     .title = "Class 12 assets claimed for CCA purposes.",
     .text = "Class 12 assets claimed for CCA purposes.",
     .frTitle = "Biens de classe 12 réclamés aux fins de la déduction pour amortissement (DPA).",
     .frText = "Biens de classe 12 réclamés aux fins de la déduction pour amortissement (DPA).",
     .condition = &D::Diags_35_Script, .targetPage = "S8Workchart", .targetElement = "S8W_Fedfullyear",
     .action = "Orvanta proposes a CCA claim of 50% of the value of additions to class 12 assets.  Some additions may be fully amortized in the first year.  Override the half-year deduction in column 7 if necessary.",
     .frAction = "Orvanta propose une réclamation de la DPA de 50% de la valeur des biens ajoutés à la classe 12.  Certains ajouts peuvent être intégralement amortis la première année.  Au besoin, modifiez la déduction de demi année à la colonne 7."},
    {.id = "Diags_36", .category = "General", .severity = "Caution",
     .title = "Claim of CCA for classes 13 and/or 14 made.",
     .text = "Claim of CCA for classes 13 and/or 14 made.",
     .frTitle = "Réclamation de la déduction pour amortissement pour des biens des classes 13 et/ou 14.",
     .frText = "Réclamation de la déduction pour amortissement pour des biens des classes 13 et/ou 14.",
     .condition = &D::Diags_36_Script, .targetPage = "S8Workchart", .targetElement = "S8W_AmortPeriod",
     .action = "Leasehold properties under class 13 use straight line depreciation.  Class 14 assets also use straight line depreciation.  Override your CCA claims or for your class 13 assets, complete schedule T2S(8)Supp.",
     .frAction = "Pour les propriétés à bail déclarées dans la classe 13 et les biens de la classe 14, la dépréciation se calcule quant à la durée. Modifiez vos réclamations de DPA ou, pour vos biens de la classe 13, remplissez l'Annexe T2S(8)Supp."},
    {.id = "Diags_37", .category = "General", .severity = "Error",
     .title = "Data for one or more CCA classes is incomplete",
     .text = "Data for one or more CCA classes is incomplete",
     .frTitle = "Une ou plus classe de DPA est incomplète",
     .frText = "Une ou plus classe de DPA est incomplète",
     .condition = &D::Diags_37_Script, .targetPage = "S8Workchart", .targetElement = "SW8_CCAClass",
     .action = "Review your entries on Schedule 8.  Verify that a class is recorded with each class, and that correct balances and changes in the year are recorded.",
     .frAction = "Données sont absentes pour une ou plus de vos classes de DPA sur l'annexe 8.  Assurez-vous qu'une numéro de classe est inscrit avec chaque classe, et que les soldes et les changements de l'année sont inscrites."},
    {.id = "Diags_38", .category = "General", .severity = "Error",
     .title = "Related corporations incomplete",
     .text = "Related corporations incomplete",
     .frTitle = "Données des sociétés liénées incomplètes",
     .frText = "Données des sociétés liénées incomplètes",
     .condition = &D::Diags_38_Script, .targetPage = "S9", .targetElement = "Related11",
     .action = "Your data entered on schedule 9 is incomplete.  Ensure that data appears in columns 100, 500 and 550, or 600 and 650, and 700 for each related corporation.",
     .frAction = "Vos données sur l'annexe 8 sont incomplètes.  Assurez-vous qu'il y a les données dans les colonnes 100, 500 et 550, ou 600 et 650, et 700 pour chaque société liénée."},
    {.id = "Diags_39", .category = "General", .severity = "Error",
     .title = "One or more of the business numbers entered on Schedule 9 (Related corporations) is incorrect",
     .text = "One or more of the business numbers entered on Schedule 9 (Related corporations) is incorrect",
     .frTitle = "Un ou plus des numéros d'entreprise inscrits à l'annexe 9 (sociétés reliées) est incomplets",
     .frText = "Un ou plus des numéros d'entreprise inscrits à l'annexe 9 (sociétés reliées) est incomplets",
     .condition = &D::Diags_39_Script, .targetPage = "S9", .targetElement = "Related13",
     .action = "Business numbers are either 15 digits long -- 999999999RC9999, or indicated as a non-resident corporation by, NR.  Review and correct your data entered on Schedule 9.",
     .frAction = "Les numéros d'entreprise sont soit un chiffre de 15 caractères -- 999999999AA9999, ou deux: NR.  Révisez vos données à l'annexe 9."},
    {.id = "Diags_40", .category = "General", .severity = "Error",
     .title = "An invalid relationship code claimed on Schedule 9",
     .text = "An invalid relationship code claimed on Schedule 9",
     .frTitle = "Un code de lien est invalide à lannexe 9",
     .frText = "Un code de lien est invalide à lannexe 9",
     .condition = &D::Diags_40_Script, .targetPage = "S9", .targetElement = "Related14",
     .action = "Relationship code claimed on schedule 9 should be chosen from the popup in column 400.  Review your entries and correct.",
     .frAction = "Le lien est choisi à l'annexe 9 par le biais d'un menu roulant dans la colonne 400.  Révisez vos données et corrigez."},
    {.id = "Diags_41", .category = "General", .severity = "Caution",
     .title = "Schedule 33",
     .text = "Related corporations but no claim on schedule 33",
     .frTitle = "Schedule 33",
     .frText = "Related corporations but no claim on schedule 33",
     .condition = &D::Diags_41_Script, .targetPage = "SCH33", .targetElement = "S33Line101",
     .action = "Verify if you need to complete schedule 33.",
     .frAction = "Le T2 ne demande pas renseignement sur des capitaaux imposables de vos sociétés reliées, sauf à la ligne 233 de la page 2.  Vérifiez vos données à cette page, et selon le cas, remplissez l'annexe 33."},
    {.id = "Diags_42", .category = "General", .severity = "Error",
     .title = "Transactions with shareholders incompletely specified",
     .text = "Transactions with shareholders incompletely specified",
     .frTitle = "Transactions avec détenteurs incomplètes",
     .frText = "Transactions avec détenteurs incomplètes",
     .condition = &D::Diags_42_Script, .targetPage = "S11", .targetElement = "S11_7",
     .action = "Your entries on Schedule 11 are incomplete.  Verify that there is data in column 100 and at least one other column for each transaction.",
     .frAction = "Vos données sur l'annexe 11 sont incomplètes.  Assurez-vous qu'il y a des données dans la colonne 100 et au moins une autre colonne pour chaque transaction."},
    {.id = "Diags_43", .category = "General", .severity = "Error",
     .title = "Resource claims incomplete",
     .text = "Resource claims incomplete",
     .frTitle = "Demande des ressources incomplète",
     .frText = "Demande des ressources incomplète",
     .condition = &D::Diags_43_Script, .targetPage = "S12", .targetElement = "S12Line101",
     .action = "Your entries on Schedule 12 are invalid.  Review and complete or correct.",
     .frAction = "Vos données sur l'annexe 12 sont invalides.  Reevisez et corrigez au besoin."},
    {.id = "Diags_44", .category = "General", .severity = "Error",
     .title = "Capital gains reserves amounts incomplete",
     .text = "Capital gains reserves amounts incomplete",
     .frTitle = "Provisions sur gains en capital incomplètes",
     .frText = "Provisions sur gains en capital incomplètes",
     .condition = &D::Diags_44_Script, .targetPage = "S13", .targetElement = "Property1",
     .action = "Your claims for capital gains reserves on Schedule 13 are incomplete.  Verify that each reserve is identified in column 001.",
     .frAction = "Vos demandes pour provisions sur les gains en capital sur l'annexe 13 sont incorrectes.  Assurez-vous que chaque provision est identifiée dans la colonne 001."},
    {.id = "Diags_45", .category = "General", .severity = "Error",
     .title = "Miscellaneous payments entries on Schedule 14 incomplete",
     .text = "Miscellaneous payments entries on Schedule 14 incomplete",
     .frTitle = "Paiements divers incomplètes à l'annexe 14",
     .frText = "Paiements divers incomplètes à l'annexe 14",
     .condition = &D::Diags_45_Script, .targetPage = "S14", .targetElement = "S14_5",
     .action = "Your entries for miscellaneous payments need to be reviewed.  Ensure that an entry is made in column 100 and 200, and in at least one other column.",
     .frAction = "Révisez vos données sur l'annexe 14, Paiements divers.  Assurez-vous qu'il y a les donneees dans les colonnes 100 et 200 et ou moins une autre colonne."},
    {.id = "Diags_46", .category = "General", .severity = "Error",
     .title = "Deferred income plan details incomplete",
     .text = "Deferred income plan details incomplete",
     .frTitle = "Données sur vos régimes de revenu differé incomplètes",
     .frText = "Données sur vos régimes de revenu differé incomplètes",
     .condition = &D::Diags_46_Script, .targetPage = "S15", .targetElement = "S15Line1001",
     .action = "Your completion of schedule 15 is incomplete.  Verify that for each income plan an entry is made in the appropriate columns of the schedule.",
     .frAction = "Révisez l'inscription de l'annexe 15.  Assurez-vous que pour chaque régime, vous avez rempli les colonnes appropriées."},
    {.id = "Diags_47", .category = "General", .severity = "Error",
     .title = "Incorrect patronage dividend calculations",
     .text = "Incorrect patronage dividend calculations",
     .frTitle = "Déduction pour ristournes incorrecte",
     .frText = "Déduction pour ristournes incorrecte",
     .condition = &D::Diags_47_Script, .targetPage = "S16_2", .targetElement = "S16Line113",
     .action = "Your claim for the patronage dividend deduction is incorrect at line 113 of Schedule 16.  Verify that you have entered the correct allocation at lines 110 and 111, or have correctly answered the question at line 200.",
     .frAction = "Votre demande de la déduction pour ristournes à l'annexe 16, est invalide à la ligne 113.  Assurez-vous que vous avez inscrit les montants alloués corrects aux lignes 110 et 111, ou que vous avez répondu correctement au question de la ligne 200."},
    {.id = "Diags_48", .category = "General", .severity = "Error",
     .title = "Incorrect patronage dividend calculations",
     .text = "Incorrect patronage dividend calculations",
     .frTitle = "Déduction pour ristournes incorrecte",
     .frText = "Déduction pour ristournes incorrecte",
     .condition = &D::Diags_48_Script, .targetPage = "S16_3", .targetElement = "S16Line121",
     .action = "Your claim for the patronage dividend deduction is incorrect at line 121 of Schedule 16.  Verify that you have entered the correct amounts at lines 118, 119 and 120.",
     .frAction = "Votre demande de la déduction pour ristournes à l'annexe 16, est invalide à la ligne 121.  Assurez-vous que vous avez inscrit les montants corrects aux lignes 118, 119 et 120."},
    {.id = "Diags_49", .category = "General", .severity = "Error",
     .title = "You are claiming payment of Patronage dividends in the form of tax-deferred co-operative shares at line 209, but have not declared the company as an agricultural cooperative at line 150.",
     .text = "You are claiming payment of Patronage dividends in the form of tax-deferred co-operative shares at line 209, but have not declared the company as an agricultural cooperative at line 150.",
     .frTitle = "Vous demandez les ristournes versées sous forme de parts à imposition différée à la ligne 209, mais vous n'avez pas répondu \"Oui\" au question à la ligne 150.",
     .frText = "Vous demandez les ristournes versées sous forme de parts à imposition différée à la ligne 209, mais vous n'avez pas répondu \"Oui\" au question à la ligne 150.",
     .condition = &D::Diags_49_Script, .targetPage = "S16", .targetElement = "S16Line101",
     .action = "Review completion of Schedule 16, Patronage dividends and correct.",
     .frAction = "Révisez vos données à l'annexe 16, Ristournes, et corrigez selon le cas."},
    {.id = "Diags_50", .category = "General", .severity = "Error",
     .title = "Both partnership income and patronage dividends present",
     .text = "Both partnership income and patronage dividends present",
     .frTitle = "Revenu de société de personnes aussi que les ristournes reclamés",
     .frText = "Revenu de société de personnes aussi que les ristournes reclamés",
     .condition = &D::Diags_50_Script, .targetPage = "AT2", .targetElement = "AT2_5",
     .action = "Orvanta is unable to resolve what the active business income is for this Alberta return.  Review the determination of the deduction for patronage dividends (Schedule 16) and manually correct as necessary.",
     .frAction = "Orvanta ne peut pas déterminer qu'est-ce-que c'est le revenu de société actif pour cette déclaration de l'Alberta.  Révisez le calcul de la déduction pour ristournes (Annexe 16) et corrigez s'il est nécessaire"},
    {.id = "Diags_51", .category = "General", .severity = "Error",
     .title = "Orvanta has detected an entry at Line 119 of Schedule 16 but no or incomplete entries at line 110 and/or 111 to determine percentage C",
     .text = "Orvanta has detected an entry at Line 119 of Schedule 16 but no or incomplete entries at line 110 and/or 111 to determine percentage C",
     .frTitle = "Orvanta has detected an entry at Line 119 of Schedule 16 but no or incomplete entries at line 110 and/or 111 to determine percentage C",
     .frText = "Orvanta has detected an entry at Line 119 of Schedule 16 but no or incomplete entries at line 110 and/or 111 to determine percentage C",
     .condition = &D::Diags_51_Script, .targetPage = "S16", .targetElement = "S16Line110",
     .action = "Verify you data entry in Schedule 16 and carry out the necessary corrections as required.",
     .frAction = "Verify you data entry in Schedule 16 and carry out the necessary corrections as required."},
    {.id = "Diags_52", .category = "General", .severity = "Error",
     .title = "Non-resident shareholder information incomplete",
     .text = "Non-resident shareholder information incomplete",
     .frTitle = "Détenteurs non résident incomplets",
     .frText = "Détenteurs non résident incomplets",
     .condition = &D::Diags_52_Script, .targetPage = "S19", .targetElement = "NRShare1",
     .action = "Your entries on schedule 19 are incomplete.  Entries are required for all shareholders in both columns 100 and 200.",
     .frAction = "Vos données sur l'annexe 19 sont incomplètes.  Données sont exigées pour tout détenteurs non résident aux colonnes 100 et 200."},
    {.id = "Diags_53", .category = "General", .severity = "Caution",
     .title = "Total foreign ownership not indicated or in excess of 100%",
     .text = "Total foreign ownership not indicated or in excess of 100%",
     .frTitle = "Détenteurs non résident total pas indiqué ou plus que 100 %",
     .frText = "Détenteurs non résident total pas indiqué ou plus que 100 %",
     .condition = &D::Diags_53_Script, .targetPage = "S19", .targetElement = "NRShareholder1",
     .action = "A valid entry at line 300 of Schedule 19 is required.  Review and correct.",
     .frAction = "Une donnée valide à la ligne 300 de l'annexe 19 est exigé.  Révisez et corrigez."},
    {.id = "Diags_54", .category = "General", .severity = "Error",
     .title = "Foreign non-business income tax credit information incomplete",
     .text = "Foreign non-business income tax credit information incomplete",
     .frTitle = "Demande invalide pour crédit d'impôt sur revenu étranger non tiré d'affaires",
     .frText = "Demande invalide pour crédit d'impôt sur revenu étranger non tiré d'affaires",
     .condition = &D::Diags_54_Script, .targetPage = "FTC_NB", .targetElement = "NBFTCCode",
     .action = "Verify completion of the foreign non-business income tax credit worksheet for each country for which you are claiming a foreign non-business income tax credit.  A country name must be entered and a country code must be chosen.",
     .frAction = "Assurez-vous que vous avez rempli la grille pour le crédit d'impôt sur revenu étranger non tiré d'affaire pour chaque pays pour lequel vous demandez ce crédit.  Le nom du pays doit être inscrit et le code du pays choisi du menu roulant."},
    {.id = "Diags_55", .category = "General", .severity = "Error",
     .title = "Foreign business income tax credit information incomplete",
     .text = "Foreign business income tax credit information incomplete",
     .frTitle = "Demande invalide pour crédit d'impôt sur revenu étranger tiré d'affaires",
     .frText = "Demande invalide pour crédit d'impôt sur revenu étranger tiré d'affaires",
     .condition = &D::Diags_55_Script, .targetPage = "FTC_Bus", .targetElement = "BFTCCode",
     .action = "Verify completion of the foreign business income tax credit worksheet for each country for which you are claiming a foreign business income tax credit.  A country name must be entered and a country code must be chosen.",
     .frAction = "Assurez-vous que vous avez rempli la grille pour le crédit d'impôt sur revenu étranger tiré d'affaire pour chaque pays pour lequel vous demandez ce crédit.  Le nom du pays doit être inscrit et le code du pays choisi du menu roulant."},
    {.id = "Diags_56", .category = "General", .severity = "Error",
     .title = "Invalid completion of section 3 or 4 of Schedule 21.",
     .text = "Invalid completion of section 3 or 4 of Schedule 21.",
     .frTitle = "Renseignements invalides aux sections 3 ou 4 de l'annexe 21",
     .frText = "Renseignements invalides aux sections 3 ou 4 de l'annexe 21",
     .condition = &D::Diags_56_Script, .targetPage = "FTC_Bus", .targetElement = "BFTaxPaid",
     .action = "Verify completion of the foreign business income tax credit worksheet for each country for which you are claiming a foreign business income tax credit.",
     .frAction = "Assurez-vous que vous avez rempli la grille pour le crédit d'impôt sur revenu étranger tiré d'affaire pour chaque pays pour lequel vous demandez ce crédit."},
    {.id = "Diags_57", .category = "General", .severity = "Error",
     .title = "Invalid reporting of carry back of unused foreign tax credit",
     .text = "Invalid reporting of carry back of unused foreign tax credit",
     .frTitle = "Report retrospective du credit d'impôt étranger invalid",
     .frText = "Report retrospective du credit d'impôt étranger invalid",
     .condition = &D::Diags_57_Script, .targetPage = "S23", .targetElement = "S23_15",
     .action = "You are claiming a greater carry back of foreign tax credit than is available for carry back.  Correct your entries on the worksheets for Schedule 21.",
     .frAction = "Vous demandez un report du crédit d'impôt étranger plus que le montant du crédit disponible.  Révisez vos donneees sur les grilles pour l'annexe 21 et l'annexe 21 soi-même."},
    {.id = "Diags_59", .category = "General", .severity = "Error",
     .title = "Expenditure limit information is incorrect on your Schedule 49.",
     .text = "Expenditure limit information is incorrect on your Schedule 49.",
     .frTitle = "Les données relatives aux dépenses sont incorrectes sur votre formule 49.",
     .frText = "Les données relatives aux dépenses sont incorrectes sur votre formule 49.",
     .condition = &D::Diags_59_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_ExLimit",
     .action = "You have made claims for the expenditure limit allocated to your associated corporations in excess of $3,000,000.  Verify correct entry of your associates' information.",
     .frAction = "Vous avez réclamé plus de 3 000 000 $ pour la limite de dépenses admissible pour vos sociétés affiliées. Vérifiez les entrées pour vos sociétés affiliées."},
    {.id = "Diags_60", .category = "General", .severity = "Error",
     .title = "Expenditure limit allocated exceeds expenditure limit available to be allocated",
     .text = "Expenditure limit allocated exceeds expenditure limit available to be allocated",
     .frTitle = "La limite des dépenses allouée excède la limite disponible",
     .frText = "La limite des dépenses allouée excède la limite disponible",
     .condition = &D::Diags_60_Script, .targetPage = "S49", .targetElement = "S49_18",
     .action = "A limitation of the $2,000,000 expenditure limit may be applicable.  You have allocated an amount in excess of this limitation.  Review your entries on schedule 49 and adjust as necessary.",
     .frAction = "Une limite de 2 000 000 $ des dépenses serait applicable.  Vous avez alloué un montant qui excède cette limite.  Révisez vos données sur l'annexe 49 et modifiez s'il y a lieu."},
    {.id = "Diags_61", .category = "General", .severity = "Caution",
     .title = "you can no longer file the Ontario Corporations Information Act annual returns, forms T2SCH546 and T2SCH548",
     .text = "you can no longer file the Ontario Corporations Information Act annual returns, forms T2SCH546 and T2SCH548",
     .frTitle = "you can no longer file the Ontario Corporations Information Act annual returns, forms T2SCH546 and T2SCH548",
     .frText = "you can no longer file the Ontario Corporations Information Act annual returns, forms T2SCH546 and T2SCH548",
     .condition = &D::Diags_61_Script, .targetPage = "ONBiz", .targetElement = "seeLabel1620",
     .action = kOntarioReturns, .frAction = kOntarioReturns},
    {.id = "IndustryCode", .category = "General", .severity = "Error",
     .title = "There must be an entry either at Main Business activity or Corporation inactive",
     .text = "There must be an entry either at Main Business activity or Corporation inactive",
     .frTitle = "There must be an entry either at Main Business activity or Corporation inactive",
     .frText = "There must be an entry either at Main Business activity or Corporation inactive",
     .condition = &D::IndustryCode_Script, .targetPage = "ID", .targetElement = "Line299",
     .action = "If corporation is inactive click on Business inactive at T2 page 3 or select appropriate industry code from drop down for line 299.",
     .frAction = "If corporation is inactive click on Business inactive at T2 page 3 or select appropriate industry code from drop down for line 299."},
    {.id = "Diags_EmptyS6", .category = "", .severity = "Caution",
     .title = "Report capital gain or loss on Schedule 6",
     .text = "No or incomplete data entry on schedule 6",
     .frTitle = "Empty Schedule 6 included in return",
     .frText = "Schedule 6 is included in return but there is no or incomplete data entry",
     .condition = &D::Diags_EmptyS6_Script, .targetPage = "S6", .targetElement = "ShName1",
     .action = "You have entered capital gain or loss on GIFI (code 8210,8211 or 8212)  but schedule 6 is not completed. ",
     .frAction = "Schedule 6 is included in return but there is no or incomplete data entry.Either complete data entry or remove the form."},
    {.id = "Diags_EmptyS10", .category = "General", .severity = "Error",
     .title = "Empty Schedule 10",
     .text = "Schedule 10 is included in return but there is no or incomplete data entry",
     .frTitle = "Empty Schedule 10",
     .frText = "Schedule 10 is included in return but there is no or incomplete data entry",
     .condition = &D::Diags_EmptyS10_Script, .targetPage = "S10", .targetElement = "BFCECBalance",
     .action = "Schedule 10 is included in return but there is no or incomplete data entry. Either complete data entry or remove the form.",
     .frAction = "Schedule 10 is included in return but there is no or incomplete data entry. Either complete data entry or remove the form."},
    {.id = "S4_0001", .category = "General", .severity = "Error",
     .title = "Line331",
     .text = "The corporation has claimed an amount at one or more of lines 331, 332, 333, 334, 335, 3335, 3345, or 6655, but Schedule 4 is not completed. ",
     .frTitle = "Line331",
     .frText = "The corporation has claimed an amount at one or more of lines 331, 332, 333, 334, 335, 3335, 3345, or 6655, but Schedule 4 is not completed. ",
     .condition = &D::S4_0001_Script, .targetPage = "T2_3", .targetElement = "Line331",
     .action = "The corporation has claimed an amount at one or more of lines 331, 332, 333, 334, 335, 3335, 3345, or 6655, but Schedule 4 is not completed.",
     .frAction = "The corporation has claimed an amount at one or more of lines 331, 332, 333, 334, 335, 3335, 3345, or 6655, but Schedule 4 is not completed."},
    {.id = "Diags_S44InvalidBN", .category = "General", .severity = "Error",
     .title = "Schedule 44 Invalid BN",
     .text = "Schedule 44 Invalid BN",
     .frTitle = "Schedule 44 Invalid BN",
     .frText = "Schedule 44 Invalid BN",
     .condition = &D::Diags_S44InvalidBN_Script, .targetPage = "S44", .targetElement = "S44_9",
     .action = "Schedule 44 has one or more invalid business number at column 200. Please fix the data entry.",
     .frAction = "Schedule 44 has one or more invalid business number at column 200. Please fix the data entry."},
    {.id = "Diags_S61InvalidBN", .category = "General", .severity = "Error",
     .title = "S61InvalidBN",
     .text = "S61 has some InvalidBN",
     .frTitle = "S61InvalidBN",
     .frText = "S61 has some InvalidBN",
     .condition = &D::Diags_S61InvalidBN_Script, .targetPage = "S61", .targetElement = "S61_13",
     .action = "S61 field 45 and/or field 75 has invalid business number. It can be either BN 999999999RC9999 or PIN 999999999RZ9999 or SIN 999999999. Please fix your data entry.",
     .frAction = "S61 field 45 and or field 75 has invalid business number. It can be either BN 999999999RC9999 or PIN 999999999RZ9999 or SIN 999999999. Please fix your data entry."},
    {.id = "Diags_S62InvalidBN", .category = "General", .severity = "Error",
     .title = "S62 InvalidBN",
     .text = "S62 has some InvalidBN",
     .frTitle = "S62 InvalidBN",
     .frText = "S62 has some InvalidBN",
     .condition = &D::Diags_S62InvalidBN_Script, .targetPage = "S62", .targetElement = "S62_13",
     .action = "S62  field 45 and/or field 75 has invalid business number. It can be either BN 999999999RC9999 or PIN 999999999RZ9999 or SIN 999999999. Please fix your data entry.",
     .frAction = "S62  field 45 and/or field 75 has invalid business number. It can be either BN 999999999RC9999 or PIN 999999999RZ9999 or SIN 999999999. Please fix your data entry."},
    {.id = "ErrorS9DuplicateBN", .category = "General", .severity = "Error",
     .title = "Duplicate business number",
     .text = "Duplicate business number",
     .frTitle = "Duplicate business number",
     .frText = "Duplicate business number",
     .condition = &D::ErrorS9DuplicateBN_Script, .targetPage = "S9", .targetElement = "Related19",
     .action = "Business number for all associated and related corporation should be unique. Please fix your data entry on schedule 9.",
     .frAction = "Business number for all associated and related corporation should be unique. Please fix your data entry on schedule 9."},
    {.id = "S9InvalidCol700", .category = "General", .severity = "Error",
     .title = " book value of capital stock is required",
     .text = " book value of capital stock is required",
     .frTitle = " book value of capital stock is required",
     .frText = " book value of capital stock is required",
     .condition = &D::S9InvalidCol700_Script, .targetPage = "S9", .targetElement = "Related19",
     .action = "For each entry in column 500, 550, 600 or 650, there must be a corresponding entry in column 700. Please enter book value of capital stock.",
     .frAction = "For each entry in column 500, 550, 600 or 650, there must be a corresponding entry in column 700. Please enter book value of capital stock."},
    {.id = "SCCPC_yearend", .category = "General", .severity = "Error",
     .title = "Substantive CCPCs",
     .text = "Taxation year ends before April 7, 2022, SCCPC rules don't apply in this situation. ",
     .frTitle = "Substantive CCPCs",
     .frText = "your taxation years ending before April 7, 2022, SCCPC rules don't apply in this situation. ",
     .condition = &D::SCCPC_yearend_Script, .targetPage = "ID", .targetElement = "T2Line290Yes",
     .action = "Taxation year ends before April 7, 2022, SCCPC rules don't apply in this situation. ",
     .frAction = "your taxation years ending before April 7, 2022, SCCPC rules don't apply in this situation. "},
    {.id = "SCCPC_private", .category = "General", .severity = "Error",
     .title = "SCCPC not private",
     .text = "Substantive CCPCs (SCCPCs) are private corporations. This corporation is not private corporation.",
     .frTitle = "SCCPC not private",
     .frText = "Substantive CCPCs (SCCPCs) are private corporations. This corporation is not private corporation.",
     .condition = &D::SCCPC_private_Script, .targetPage = "ID", .targetElement = "T2Line290Yes",
     .action = "Substantive CCPCs (SCCPCs) are private corporations. This corporation is not private corporation.",
     .frAction = "Substantive CCPCs (SCCPCs) are private corporations. This corporation is not private corporation."},
    {.id = "SCCPC_NotCdn", .category = "General", .severity = "Error",
     .title = nullptr,
     .text = "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident corporation.",
     .frTitle = nullptr,
     .frText = "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident corporation.",
     .condition = &D::SCCPC_NotCdn_Script, .targetPage = "ID", .targetElement = "T2Line290Yes",
     .action = "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident corporation.",
     .frAction = "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident corporation."},
    {.id = "S303CarryBackMore", .category = "General", .severity = "Error",
     .title = "Your carry back credits are more than available credit.",
     .text = "Your carry back credits are more than available credit.",
     .frTitle = "Your carry back credits are more than available credit.",
     .frText = "Your carry back credits are more than available credit.",
     .condition = &D::S303CarryBackMore_Script, .targetPage = "S303_2", .targetElement = "S303_Line901",
     .action = "Your carry back credits are more than available credit.",
     .frAction = "Your carry back credits are more than available credit."},
    {.id = "S304CarryBackMore", .category = "General", .severity = "Error",
     .title = "Your carry back credits are more than available credit.",
     .text = "Your carry back credits are more than available credit.",
     .frTitle = "Your carry back credits are more than available credit.",
     .frText = "Your carry back credits are more than available credit.",
     .condition = &D::S304CarryBackMore_Script, .targetPage = "S304_2", .targetElement = "S304_Line901",
     .action = "Your carry back credits are more than available credit.",
     .frAction = "Your carry back credits are more than available credit."},
    {.id = "Sch9RollFwdDEChanged", .category = "General", .severity = "Caution",
     .title = "Schedule 9 data entry changed",
     .text = "difference in previous year and current year related corporation",
     .frTitle = "Schedule 9 data entry changed",
     .frText = "difference in previous year and current year related corporation",
     .condition = &D::Sch9RollFwdDEChanged_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_CorpName",
     .action = "There is difference in previous year and current year related corporation. Please do the data entry on associate workchart",
     .frAction = "There is difference in previous year and current year related corporation. Please do the data entry on associate workchart"},
    {.id = "Diags_282", .category = "General", .severity = "Error",
     .title = "Certificate number is missing",
     .text = "Certificate number is missing",
     .frTitle = "Certificate number is missing",
     .frText = "Certificate number is missing",
     .condition = &D::Diags_282_Script, .targetPage = "S5_3", .targetElement = "S5Line834",
     .action = "Nova Scotia corporate tax reduction for new small businesses is being claimed but no certificate number has been entered",
     .frAction = "Nova Scotia corporate tax reduction for new small businesses is being claimed but no certificate number has been entered"},
    {.id = "Diags_283", .category = "General", .severity = "Error",
     .title = "Certificate number is missing",
     .text = "Certificate number is missing",
     .frTitle = "Certificate number is missing",
     .frText = "Certificate number is missing",
     .condition = &D::Diags_283_Script, .targetPage = "S5_3", .targetElement = "S5Line838",
     .action = "Nova Scotia media tax credit is being claimed but no certificate number has been entered",
     .frAction = "Nova Scotia media tax credit is being claimed but no certificate number has been entered"},
    {.id = "Diags_284", .category = "General", .severity = "Error",
     .title = "Certificate number is missing",
     .text = "Certificate number is missing",
     .frTitle = "Certificate number is missing",
     .frText = "Certificate number is missing",
     .condition = &D::Diags_284_Script, .targetPage = "S5_3", .targetElement = "S5Line839",
     .action = "Nova Scotia digital animation tax credit is being claimed but no certificate number has been entered",
     .frAction = "Nova Scotia digital animation tax credit is being claimed but no certificate number has been entered"},
    {.id = "Diags_285", .category = "General", .severity = "Error",
     .title = "Certificate number is missing",
     .text = "Certificate number is missing",
     .frTitle = "Certificate number is missing",
     .frText = "Certificate number is missing",
     .condition = &D::Diags_285_Script, .targetPage = "S5_6", .targetElement = "S5Line882",
     .action = "British Columbia small business venture capital tax credit is being claimed but no certificate number has been entered",
     .frAction = "British Columbia small business venture capital tax credit is being claimed but no certificate number has been entered"},
    {.id = "Diags_281", .category = "General", .severity = "Error",
     .title = "Newfoundland and Labrador tax credit claim cannot exceed $50,000",
     .text = "Newfoundland and Labrador tax credit claim cannot exceed $50,000",
     .frTitle = "Newfoundland and Labrador tax credit claim cannot exceed $50,000",
     .frText = "Newfoundland and Labrador tax credit claim cannot exceed $50,000",
     .condition = &D::Diags_281_Script, .targetPage = "S304_1", .targetElement = "S304_Line2C",
     .action = "Newfoundland and Labrador resort property investment tax credit claim exceeds $50,000. Please review your entries.",
     .frAction = "Newfoundland and Labrador resort property investment tax credit claim exceeds $50,000. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_Diags() { return diagnosticList("Diags", "Diags", kRows); }

// Each condition below reports a check box of the page or a flag another page
// computes, unchanged.
void TaxDiagnosticsT22025::Diags_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_2", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_2"));
}
void TaxDiagnosticsT22025::Diags_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_3", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_3"));
}
void TaxDiagnosticsT22025::Diags_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_5", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_5"));
}
void TaxDiagnosticsT22025::Diags_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_6", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_6"));
}
void TaxDiagnosticsT22025::Diags_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_7", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_7"));
}
void TaxDiagnosticsT22025::Diags_9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_9", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_9"));
}
void TaxDiagnosticsT22025::Diags_10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_10", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_10"));
}
void TaxDiagnosticsT22025::Diags_13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_13", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_13"));
}
void TaxDiagnosticsT22025::Diags_14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_14", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_14"));
}
void TaxDiagnosticsT22025::Diags_15_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_15", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_15"));
}
void TaxDiagnosticsT22025::Diags_16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_16", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_16"));
}
void TaxDiagnosticsT22025::Diags_17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_17", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_17"));
}
void TaxDiagnosticsT22025::Diags_18_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_18", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_18"));
}
void TaxDiagnosticsT22025::Diags_19_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_19", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_19"));
}
void TaxDiagnosticsT22025::Diags_20_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_20", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_20"));
}
void TaxDiagnosticsT22025::Diags_21_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_21", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_21"));
}
void TaxDiagnosticsT22025::Diags_22_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_22", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_22"));
}
void TaxDiagnosticsT22025::Diags_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_23", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_23"));
}
void TaxDiagnosticsT22025::Diags_24_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_24", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_24"));
}
void TaxDiagnosticsT22025::Diags_25_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_25", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_25"));
}
void TaxDiagnosticsT22025::BadAllocReg_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "BadAllocReg", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "BadAllocReg"));
}
void TaxDiagnosticsT22025::Diags_27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_27", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_27"));
}
void TaxDiagnosticsT22025::Diags_28_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_28", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_28"));
}
void TaxDiagnosticsT22025::Diags_29_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_29", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_29"));
}
void TaxDiagnosticsT22025::Diags_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_30", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_30"));
}
void TaxDiagnosticsT22025::Diags_31_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_31", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_31"));
}
void TaxDiagnosticsT22025::Diags_32_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_32", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_32"));
}
void TaxDiagnosticsT22025::Diags_33_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_33", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_33"));
}
void TaxDiagnosticsT22025::Diags_34_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_34", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_34"));
}
void TaxDiagnosticsT22025::Diags_35_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_35", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_35"));
}
void TaxDiagnosticsT22025::Diags_36_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_36", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_36"));
}
void TaxDiagnosticsT22025::Diags_37_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_37", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_37"));
}
void TaxDiagnosticsT22025::Diags_38_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_38", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_38"));
}
void TaxDiagnosticsT22025::Diags_39_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_39", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_39"));
}
void TaxDiagnosticsT22025::Diags_40_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_40", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_40"));
}
void TaxDiagnosticsT22025::Diags_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_41", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_41"));
}
void TaxDiagnosticsT22025::Diags_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_42", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_42"));
}
void TaxDiagnosticsT22025::Diags_43_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_43", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_43"));
}
void TaxDiagnosticsT22025::Diags_44_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_44", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_44"));
}
void TaxDiagnosticsT22025::Diags_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_45", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_45"));
}
void TaxDiagnosticsT22025::Diags_46_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_46", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_46"));
}
void TaxDiagnosticsT22025::Diags_47_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_47", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_47"));
}
void TaxDiagnosticsT22025::Diags_48_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_48", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_48"));
}
void TaxDiagnosticsT22025::Diags_49_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_49", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_49"));
}
void TaxDiagnosticsT22025::Diags_50_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_50", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_50"));
}
void TaxDiagnosticsT22025::Diags_51_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_51", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_51"));
}
void TaxDiagnosticsT22025::Diags_52_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_52", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_52"));
}
void TaxDiagnosticsT22025::Diags_53_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_53", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_53"));
}
void TaxDiagnosticsT22025::Diags_54_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_54", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_54"));
}
void TaxDiagnosticsT22025::Diags_55_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_55", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_55"));
}
void TaxDiagnosticsT22025::Diags_56_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_56", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_56"));
}
void TaxDiagnosticsT22025::Diags_57_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_57", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_57"));
}
void TaxDiagnosticsT22025::Diags_59_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_59", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_59"));
}
void TaxDiagnosticsT22025::Diags_60_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_60", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_60"));
}
void TaxDiagnosticsT22025::Diags_EmptyS6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_EmptyS6", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "EmptyS6"));
}
void TaxDiagnosticsT22025::Diags_EmptyS10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_EmptyS10", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "EmptyS10"));
}
void TaxDiagnosticsT22025::Diags_S44InvalidBN_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_S44InvalidBN", ctx.CurrentMultiple(), ctx.GetValueBool("S44", "S44InvalidBN"));
}
void TaxDiagnosticsT22025::Diags_S61InvalidBN_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_S61InvalidBN", ctx.CurrentMultiple(), ctx.GetValueBool("S61", "S61InvalidBN"));
}
void TaxDiagnosticsT22025::Diags_S62InvalidBN_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_S62InvalidBN", ctx.CurrentMultiple(), ctx.GetValueBool("S62", "S62InvalidBN"));
}
void TaxDiagnosticsT22025::ErrorS9DuplicateBN_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "ErrorS9DuplicateBN", ctx.CurrentMultiple(), ctx.GetValueBool("S9", "DiagnosticS9DupBN"));
}
void TaxDiagnosticsT22025::S9InvalidCol700_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "S9InvalidCol700", ctx.CurrentMultiple(), ctx.GetValue("S9", "InvalidS9700"));
}
void TaxDiagnosticsT22025::SCCPC_yearend_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "SCCPC_yearend", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_8"));
}
void TaxDiagnosticsT22025::SCCPC_private_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "SCCPC_private", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "SCCPCNotprivate"));
}
void TaxDiagnosticsT22025::SCCPC_NotCdn_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "SCCPC_NotCdn", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "SCCPCNotCdn"));
}
void TaxDiagnosticsT22025::S303CarryBackMore_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "S303CarryBackMore", ctx.CurrentMultiple(), ctx.GetValue("S303_2", "S303_ErrorCB"));
}
void TaxDiagnosticsT22025::S304CarryBackMore_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "S304CarryBackMore", ctx.CurrentMultiple(), ctx.GetValue("S304_2", "S304_ErrorCB"));
}
void TaxDiagnosticsT22025::Sch9RollFwdDEChanged_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Sch9RollFwdDEChanged", ctx.CurrentMultiple(), ctx.GetValueBool("AFR_Balances", "S9RollFwdDiscrepency"));
}
void TaxDiagnosticsT22025::Diags_282_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_282", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_282"));
}
void TaxDiagnosticsT22025::Diags_283_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_283", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_283"));
}
void TaxDiagnosticsT22025::Diags_284_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_284", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_284"));
}
void TaxDiagnosticsT22025::Diags_285_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_285", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_285"));
}
void TaxDiagnosticsT22025::Diags_281_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_281", ctx.CurrentMultiple(), ctx.GetValueBool("Diags", "Diags_281"));
}

// Never raised: the notice stays in the list for the preparer who looks it up.
void TaxDiagnosticsT22025::Diags_61_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_61", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// Neither marked inactive (line 280) nor a main business activity (line 299):
// a blank text counts as no value.
void TaxDiagnosticsT22025::IndustryCode_Script(ExecutionContext& ctx) {
  const morvane::Decimal inactive = ctx.GetValue("ID", "Inactive");
  const std::string activity = ctx.GetValueStr("ID", "Line299");
  ctx.AssignBool("Diags", "IndustryCode", ctx.CurrentMultiple(),
                 ctx.equals(ctx.Count("Diags", {inactive, activity}), 0));
}

// A loss claimed at T2 lines 331 to 335 while Schedule 4 is not included.
void TaxDiagnosticsT22025::S4_0001_Script(ExecutionContext& ctx) {
  const bool lossClaimed = ctx.gt(ctx.GetValue("T2_3", "Line331"), 0) || ctx.gt(ctx.GetValue("T2_3", "Line332"), 0) ||
                           ctx.gt(ctx.GetValue("T2_3", "Line333"), 0) || ctx.gt(ctx.GetValue("T2_3", "Line334"), 0) ||
                           ctx.gt(ctx.GetValue("T2_3", "Line335"), 0);
  ctx.AssignBool("Diags", "S4_0001", ctx.CurrentMultiple(),
                 lossClaimed && ctx.ltEquals(ctx.GetValue("S4", "IncludeT2S4"), 0));
}

}  // namespace sabrenix
