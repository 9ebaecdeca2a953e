// T2 page 3, "T2 Taxable Income": attachments (continued), additional
// information, taxable income, the screen-only personal services box, footer.
#include "t2/T2_3T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One attachments question as printed: question at x 52, line-number box at
// x 625, the form a yes attaches at x 713 ("†": a form the system does not
// prepare).
struct AttachmentRow {
  int line;
  int y;
  int height;  // 16 for one line of text, 26 for two
  std::string_view text;
  std::string_view frText;
  std::string_view form;
  std::string_view frForm;
};

// One taxable-income row as printed: caption at x 64, line-number box at x 546.
struct IncomeRow {
  int line;
  int y;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr AttachmentRow kAttachments[] = {
  // line   y   h   English                                                                                                                                                   French                                                                                                                                                                         form        French form
  { 259,  58, 26, "Did the corporation own or hold specified foreign property where the total cost amount of all such property, at any time in the year, was more than CAN$100,000?", "La société a-t-elle possédé ou détenu des biens étrangers déterminés dont le coût indiqué total, à un moment de l'année, dépassait 100 000 $ CAN ?",                        "T1135",   "T1135"   },
  { 260,  85, 16, "Did the corporation transfer or loan property to a non-resident trust?",                                                                                    "La société a-t-elle transféré ou prêté des biens à une fiducie non résidente ?",                                                                                           "T1141†",  "T1141†"  },
  { 261, 102, 16, "Did the corporation receive a distribution from or was it indebted to a non-resident trust in the year?",                                                   "La société a-t-elle reçu une distribution d'une fiducie non résidente ou en était-elle débitrice dans l'année ?",                                                          "T1142†",  "T1142†"  },
  { 262, 119, 16, "Has the corporation entered into an agreement to allocate assistance for SR&ED carried out in Canada?",                                                     "La société a-t-elle conclu une entente pour attribuer l'aide pour la RS&DE exercée au Canada ?",                                                                           "T1145",   "T1145"   },
  { 263, 136, 16, "Has the corporation entered into an agreement to transfer qualified expenditures incurred in respect of SR&ED contracts? ",                                  "La société a-t-elle conclu une entente pour transférer des dépenses admissibles engagées dans le cadre de contrats de RS&DE ?",                                            "T1146",   "T1146"   },
  { 264, 153, 26, "Has the corporation entered into an agreement with other associated corporations for salary or wages of specified employees for SR&ED?",                    "La société a-t-elle conclu une entente avec d'autres sociétés associées concernant le traitement ou salaire d'employés déterminés pour la RS&DE ?",                        "T1174†",  "T1174†"  },
  { 265, 180, 16, "Did the corporation pay taxable dividends (other than cap. gains dividends) in the year?",                                                                  "La société a-t-elle versé des dividendes imposables (autres que des dividendes sur les gains en capital) dans l'année ?",                                                 "55",      "55"      },
  { 266, 197, 16, "Has the corporation made an election under subsection 89(11) not to be a CCPC?",                                                                            "La société a-t-elle fait le choix selon le paragraphe 89(11) de ne pas être une SPCC ?",                                                                                   "T2002",   "T2002"   },
  { 267, 214, 16, "Has the corporation revoked any previous election made under subsection 89(11)?",                                                                           "La société a-t-elle révoqué un choix fait antérieurement selon le paragraphe 89(11) ?",                                                                                    "T2002",   "T2002"   },
  { 268, 231, 26, "Did the corporation (CCPC or deposit insurance corporation (DIC)) pay eligible dividends, or did its general rate income pool (GRIP) change in the tax year?", "La société (SPCC ou institution de dépôts) a-t-elle versé des dividendes déterminés, ou son compte de revenu à taux général (CRTG) a-t-il changé dans l'année ?",              "53",      "53"      },
  { 269, 258, 26, "Did the corporation (other than a CCPC or DIC) pay eligible dividends, or did its low rate income pool (LRIP) change in the tax year?",                      "La société (autre qu'une SPCC ou une institution de dépôts) a-t-elle versé des dividendes déterminés, ou son compte de revenu à taux réduit (CRTR) a-t-il changé dans l'année ?", "54", "54"      },
  { 271, 285, 16, "Did the corporation have any foreign affiliates in the tax year?",                                                                                          "La société avait-elle des sociétés étrangères affiliées dans l'année ?",                                                                                                   "T1134 †", "T1134 †" },
  { 273, 302, 16, "Is the corporation claiming a return of fuel charge proceeds to farmers tax credit?",                                                                       "La société demande-t-elle le crédit d'impôt pour le retour des produits de la redevance sur les combustibles aux agriculteurs ?",                                         "63",      "63"      },
  { 274, 319, 16, "Are you an employer reporting a non-qualified security agreement under subsection 110(1.9)?",                                                               "Êtes-vous un employeur qui déclare une convention relative à des titres non admissibles selon le paragraphe 110(1.9) ?",                                                  "59†",     "59†"     },
  { 275, 336, 16, "Is the corporation claiming an air quality improvement tax credit?",                                                                                       "La société demande-t-elle le crédit d'impôt pour l'amélioration de la qualité de l'air ?",                                                                                "65",      "65"      },
  { 276, 353, 16, "Is the corporation subject to the additional 1.5% tax on banks and life insurers?",                                                                         "La société est-elle assujettie à l'impôt additionnel de 1,5 % sur les banques et les assureurs-vie ?",                                                                    "68†",     "68†"     },
  { 277, 370, 26, "Is the corporation a covered entity that redeemed, acquired or cancelled equity of the corporation in the tax year?",                                        "La société est-elle une entité visée qui a racheté, acquis ou annulé de ses capitaux propres dans l'année d'imposition ?",                                                 "56†",     "56†"     },
  { 278, 397, 16, "Is the corporation subject to the excessive interest and financing expenses limitation (EIFEL) rules in the tax year?",                                     "La société est-elle assujettie aux règles de restriction des dépenses excessives d'intérêts et de financement (RDEIF) dans l'année ?",                                    "130",     "130"     },
};

constexpr IncomeRow kDeductions[] = {
  // line  y    English                                                                                        French
  { 311, 712, "Charitable donations from Schedule 2",                                                           "Dons de bienfaisance selon l'annexe 2" },
  { 313, 728, "Cultural gifts from Schedule 2",                                                                 "Dons de biens culturels selon l'annexe 2" },
  { 314, 744, "Ecological gifts from Schedule 2",                                                               "Dons de biens écosensibles selon l'annexe 2" },
  { 320, 760, "Taxable dividends deductible under section 112 or 113, or subsection 138(6) from Schedule 3",   "Dividendes imposables déductibles selon l'article 112 ou 113, ou le paragraphe 138(6), selon l'annexe 3" },
  { 325, 776, "Part VI.1 tax deduction*",                                                                       "Déduction pour l'impôt de la partie VI.1*" },
  { 331, 792, "Non-capital losses of previous tax years from Schedule 4",                                      "Pertes autres qu'en capital des années d'imposition antérieures selon l'annexe 4" },
  { 332, 808, "Net-capital losses of previous tax years from Schedule 4",                                      "Pertes en capital nettes des années d'imposition antérieures selon l'annexe 4" },
  { 333, 824, "Restricted farm losses of previous tax years from Schedule 4",                                  "Pertes agricoles restreintes des années d'imposition antérieures selon l'annexe 4" },
  { 334, 840, "Farm losses of previous tax years from Schedule 4",                                             "Pertes agricoles des années d'imposition antérieures selon l'annexe 4" },
  { 335, 856, "Limited partnership losses of prior tax years from Schedule 4",                                 "Pertes comme commanditaire des années d'imposition antérieures selon l'annexe 4" },
  { 336, 872, "Restricted interest and financing expenses from Schedule 4.",                                   "Dépenses d'intérêts et de financement restreintes selon l'annexe 4." },
  { 340, 888, "Taxable capital gains or taxable dividends allocated from a central credit union",              "Gains en capital imposables ou dividendes imposables attribués par une centrale de crédit" },
  { 350, 904, "Prospector's and grubstaker's shares",                                                           "Actions de prospecteurs et de commanditaires en prospection" },
  { 352, 920, "Employer deduction for non-qualified securities",                                               "Déduction de l'employeur pour les titres non admissibles" },
};
// clang-format on

// The top of an attachments question's row.
constexpr int attachmentY(int line) {
  for (const AttachmentRow& row : kAttachments) {
    if (row.line == line) return row.y;
  }
  return -1;
}

// The top of a deduction's row.
constexpr int deductionY(int line) {
  for (const IncomeRow& row : kDeductions) {
    if (row.line == line) return row.y;
  }
  return -1;
}

// Rows of the other amounts of the taxable income section.
constexpr int kLine300Y = 680;
constexpr int kSubtotalBY = 937;
constexpr int kAmountCY = 954;
constexpr int kLine355Y = 971;
constexpr int kLine360Y = 988;
constexpr int kPersonalServicesY = 1122;

// Rows of the additional information.
constexpr int kLine270Y = 466;
constexpr int kLine280Y = 484;
constexpr int kProduct1Y = 502;
constexpr int kProduct2Y = 520;
constexpr int kProduct3Y = 538;
constexpr int kLine291Y = 558;
constexpr int kLine292Y = 576;
constexpr int kLine293Y = 594;
constexpr int kLine294Y = 612;
constexpr int kLine295Y = 638;

// The inverted box of a T2 line number.
void lineBox(PageBuilder& g, int line, At at, const morvane::Font* font) {
  const std::string number = std::to_string(line);
  g.label({.at = at, .size = {31, 16}, .font = font, .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

void addAttachmentLabels(PageBuilder& g) {
  for (const AttachmentRow& row : kAttachments) {
    g.label({.at = {52, row.y}, .size = {567, row.height}, .font = Fonts::Font7(), .text = row.text, .frText = row.frText});
    lineBox(g, row.line, {625, row.y}, Fonts::Font18());
    g.label({.at = {713, row.y}, .size = {48, 16}, .font = Fonts::Font7(), .text = row.form, .frText = row.frForm, .hAlign = 2});
  }
}

// A yes/no question of the additional information: caption, line box and
// the "1 Yes" and "2 No" texts beside the two buttons.
void addQuestionLabels(PageBuilder& g, int line, int y, std::string_view text, std::string_view frText) {
  g.label({.at = {52, y}, .size = {551, 16}, .font = Fonts::Font7(), .text = text, .frText = frText});
  lineBox(g, line, {609, y}, Fonts::Font2());
  g.label({.at = {650, y}, .size = {32, 16}, .font = Fonts::Font7(), .text = "1 Yes", .frText = "1 Oui", .hAlign = 3});
  g.label({.at = {710, y}, .size = {32, 16}, .font = Fonts::Font7(), .text = "2 No", .frText = "2 Non", .hAlign = 3});
}

void addAdditionalInformationLabels(PageBuilder& g) {
  addQuestionLabels(g, 270, kLine270Y, "Did the corporation use the IFRS when it prepared its financial statements?",
                    "La société a-t-elle utilisé les IFRS lorsqu'elle a préparé ses états financiers ?");
  addQuestionLabels(g, 280, kLine280Y, "Is the corporation inactive?", "La société est-elle inactive ?");
  g.label({.at = {52, kProduct1Y}, .size = {372, 52}, .font = Fonts::Font7(),
           .text = "Specify the principal products mined, manufactured, sold, constructed, or services provided, giving "
                   "the approximate percentage of the total revenue that each product or service represents.",
           .frText = "Indiquez les principaux produits extraits, fabriqués, vendus ou construits, ou les services "
                     "rendus, ainsi que le pourcentage approximatif des revenus totaux que représente chacun d'eux.",
           .vAlign = 1});
  lineBox(g, 284, {430, kProduct1Y}, Fonts::Font2());
  lineBox(g, 285, {659, kProduct1Y}, Fonts::Font2());
  lineBox(g, 286, {430, kProduct2Y}, Fonts::Font2());
  lineBox(g, 287, {659, kProduct2Y}, Fonts::Font2());
  lineBox(g, 288, {430, kProduct3Y}, Fonts::Font2());
  lineBox(g, 289, {659, kProduct3Y}, Fonts::Font2());
  addQuestionLabels(g, 291, kLine291Y, "Did the corporation immigrate to Canada during the tax year?",
                    "La société a-t-elle immigré au Canada au cours de l'année d'imposition ?");
  addQuestionLabels(g, 292, kLine292Y, "Did the corporation emmigrate from Canada during the tax year?",
                    "La société a-t-elle émigré du Canada au cours de l'année d'imposition ?");
  addQuestionLabels(g, 293, kLine293Y, "Do you want to be considered as a quarterly instalment remitter if you are eligible? ",
                    "Voulez-vous être considéré comme un remettant d'acomptes provisionnels trimestriels si vous y avez droit ?");
  g.label({.at = {52, kLine294Y}, .size = {551, 26}, .font = Fonts::Font7(),
           .text = "If the corporation was eligible to remit instalments on a quarterly basis for part of the tax year, "
                   "provide the date the corporation ceased to be eligible",
           .frText = "Si la société avait droit de verser des acomptes provisionnels trimestriels pour une partie de "
                     "l'année, indiquez la date à laquelle elle a cessé d'y avoir droit"});
  lineBox(g, 294, {609, kLine294Y}, Fonts::Font2());
  addQuestionLabels(g, 295, kLine295Y,
                    "If the corporation's major business activity is construction, did you have any subcontractors during the tax year?",
                    "Si la principale activité de la société est la construction, avez-vous eu des sous-traitants dans l'année ?");
}

// The letter of an amount at the right of the outer column.
void amountLetter(PageBuilder& g, int y, std::string_view letter) {
  g.label({.at = {755, y}, .size = {14, 16}, .font = Fonts::Font7(), .text = letter, .frText = letter, .hAlign = 2});
}

void addTaxableIncomeLabels(PageBuilder& g) {
  g.label({.at = {64, kLine300Y}, .size = {475, 16}, .font = Fonts::Font7(),
           .text = "Net income (loss) for income tax purposes from Schedule 1, financial statement, or GIFI",
           .frText = "Revenu net (perte nette) aux fins de l'impôt selon l'annexe 1, les états financiers ou l'IGRF"});
  lineBox(g, 300, {546, kLine300Y}, Fonts::Font2());
  amountLetter(g, kLine300Y, "A");
  g.label({.at = {64, 696}, .size = {100, 16}, .font = Fonts::Font7(), .text = "Deduct:", .frText = "Moins :"});
  for (const IncomeRow& row : kDeductions) {
    g.label({.at = {64, row.y}, .size = {475, 16}, .font = Fonts::Font7(), .text = row.text, .frText = row.frText});
    lineBox(g, row.line, {546, row.y}, Fonts::Font2());
  }
  g.label({.at = {64, kSubtotalBY}, .size = {475, 16}, .font = Fonts::Font7(), .text = "Subtotal", .frText = "Sous-total",
           .hAlign = 3});
  amountLetter(g, kSubtotalBY, "B");
  g.label({.at = {64, kAmountCY}, .size = {475, 16}, .font = Fonts::Font7(),
           .text = "Subtotal (amount A minus amount B) (if negative, enter \"0\")",
           .frText = "Sous-total (montant A moins montant B) (si le résultat est négatif, inscrivez « 0 »)", .hAlign = 3});
  amountLetter(g, kAmountCY, "C");
  g.label({.at = {64, kLine355Y}, .size = {475, 16}, .font = Fonts::Font7(),
           .text = "Section 110.5 additions or subparagraph 115(1)(a)(vii) additions",
           .frText = "Ajouts selon l'article 110.5 ou le sous-alinéa 115(1)a)(vii)"});
  lineBox(g, 355, {546, kLine355Y}, Fonts::Font2());
  amountLetter(g, kLine355Y, "D");
  g.label({.at = {64, kLine360Y}, .size = {120, 16}, .font = Fonts::Font2(), .text = "Taxable income",
           .frText = "Revenu imposable"});
  g.label({.at = {190, kLine360Y}, .size = {340, 16}, .font = Fonts::Font7(), .text = "  (amount C plus amount D)",
           .frText = "  (montant C plus montant D)"});
  lineBox(g, 360, {546, kLine360Y}, Fonts::Font2());
  g.label({.at = {64, 1007}, .size = {690, 14}, .font = Fonts::Font20(),
           .text = "*This amount is equal to 3.5 times the Part VI.1 tax payable at line 724 on page 9.",
           .frText = "*Ce montant est égal à 3,5 fois l'impôt de la partie VI.1 à payer à la ligne 724 de la page 9."});
}

void addPersonalServicesLabels(PageBuilder& g) {
  g.label({.at = {64, 1054}, .size = {690, 40}, .font = Fonts::Font7(),
           .text = "A personal services business is a business that a corporation carries on to provide services to "
                   "another entity that would reasonably be regarded as an employee of that entity if the individual "
                   "who provides the services had provided them directly, rather than through the corporation.",
           .frText = "Une entreprise de prestation de services personnels est une entreprise qu'une société exploite "
                     "pour fournir des services à une autre entité, lorsque la personne qui fournit les services "
                     "serait raisonnablement considérée comme un employé de cette entité si elle les avait fournis "
                     "directement plutôt que par l'intermédiaire de la société.",
           .vAlign = 1});
  g.label({.at = {64, 1098}, .size = {690, 16}, .font = Fonts::Font7(),
           .text = "For personal service business, also complete Schedule 7, Part 5.",
           .frText = "Pour une entreprise de prestation de services personnels, remplissez aussi la partie 5 de "
                     "l'annexe 7."});
  g.label({.at = {64, 1116}, .size = {475, 14}, .font = Fonts::Font7(), .text = "Taxable income ",
           .frText = "Revenu imposable "});
  g.label({.at = {64, 1130}, .size = {475, 14}, .font = Fonts::Font7(),
           .text = "for the year from personal services business",
           .frText = "pour l'année provenant d'une entreprise de prestation de services personnels"});
}

// The rule under each amount field and under the date of line 294.
void addRules(PageBuilder& g) {
  constexpr int kOuter = 658;
  constexpr int kInner = 580;
  const int outerRows[] = {kLine300Y, kSubtotalBY, kAmountCY, kLine355Y, kLine360Y, kPersonalServicesY};
  for (int y : outerRows) g.line({.from = {kOuter, y + 16}, .to = {kOuter + 96, y + 16}});
  for (const IncomeRow& row : kDeductions) g.line({.from = {kInner, row.y + 16}, .to = {kInner + 96, row.y + 16}});
  g.line({.from = {643, kLine294Y + 16}, .to = {763, kLine294Y + 16}});
}

}  // namespace

morvane::Page* T2_3T22025::T2_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1198, .PrnDepth = 1056,
                      .PrintSelector = "T2_3_82", .Name = "T2_3",
                      .Title = "T2 Taxable Income", .FTitle = "T2 revenu imposable",
                      .Tooltip = "T2 Taxable Income", .FTooltip = "T2 revenu imposable", .HelpID = "87000014"});

  // --- Section boxes and static texts.
  g.box({.at = {46, 23}, .size = {727, 418}, .caption = "Attachments (continued)", .frCaption = "Pièces jointes (suite)"});
  g.box({.at = {46, 443}, .size = {727, 215}, .caption = "Additional information", .frCaption = "Renseignements supplémentaires"});
  g.box({.at = {46, 659}, .size = {727, 366}, .caption = "Taxable income", .frCaption = "Revenu imposable"});
  g.box({.at = {46, 1032}, .size = {727, 125}, .caption = "Personal Services Business", .frCaption = "Entreprise de prestation de services personnels"});
  g.label({.at = {606, 4}, .size = {162, 16}, .font = Fonts::Font7(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {665, 42}, .size = {32, 14}, .font = Fonts::Font7(), .text = "Yes", .frText = "Oui", .hAlign = 2});
  g.label({.at = {713, 42}, .size = {48, 14}, .font = Fonts::Font7(), .text = "Schedule", .frText = "Annexe", .hAlign = 2});
  addAttachmentLabels(g);
  addAdditionalInformationLabels(g);
  addTaxableIncomeLabels(g);
  addPersonalServicesLabels(g);
  g.label({.at = {52, 1165}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, 1165}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 3 of 9", .frText = "Page 3 de 9",
           .hAlign = 3});
  addRules(g);

  // --- Attachments (continued): answers, e-file values, page functions.
  g.check({.name = "Line271", .at = {673, attachmentY(271)}, .tabIndex = 7});
  g.hidden({.name = "Line265", .at = {775, attachmentY(265)}, .script = &T2_3_Line265_Script});
  g.check({.name = "Line259", .at = {673, attachmentY(259)}, .script = &T2_3_Line259_Script, .tabIndex = 12});
  g.check({.name = "Line260", .at = {673, attachmentY(260)}, .tabIndex = 16});
  g.check({.name = "Line261", .at = {673, attachmentY(261)}, .tabIndex = 20});
  g.function({.name = "T2_3_4", .at = {741, attachmentY(259)}, .script = &T2_3_T2_3_4_Script});
  g.hidden({.name = "Line268", .at = {775, attachmentY(268)}, .script = &T2_3_Line268_Script});
  g.check({.name = "Line262", .at = {673, attachmentY(262)}, .copyOf = "S61.IncludeS61", .tabIndex = 26});
  g.hidden({.name = "Line269", .at = {775, attachmentY(269)}, .script = &T2_3_Line269_Script});
  g.check({.name = "Line263", .at = {673, attachmentY(263)}, .copyOf = "S62.IncludeS62", .tabIndex = 31});
  g.hidden({.name = "Line293", .at = {775, kLine293Y}, .script = &T2_3_Line293_Script});
  g.check({.name = "Line264", .at = {673, attachmentY(264)}, .tabIndex = 36});
  g.hidden({.name = "Line295", .at = {775, kLine295Y}, .script = &T2_3_Line295_Script});
  g.check({.name = "T2_3_12", .at = {673, attachmentY(265)}, .copyOf = "S55.IncludeS55", .tabIndex = 41});
  g.hidden({.name = "T2_3_52", .at = {-1, attachmentY(265)}, .script = &T2_3_T2_3_52_Script});
  g.check({.name = "Line266", .at = {673, attachmentY(266)}, .script = &T2_3_Line266_Script, .tabIndex = 46});
  g.check({.name = "Line267", .at = {673, attachmentY(267)}, .script = &T2_3_Line267_Script, .tabIndex = 50});
  g.hidden({.name = "NIPreLosses", .at = {-1, kLine300Y}, .script = &T2_3_NIPreLosses_Script});
  g.hidden({.name = "Partners", .at = {-1, deductionY(335)}, .copyOf = "S7_2.S7Line350"});
  g.check({.name = "T2_3_19", .at = {673, attachmentY(268)}, .copyOf = "S53.IncludeS53", .tabIndex = 56});
  g.hidden({.name = "T2_3_82", .at = {-1, 1165}, .copyOf = "T2_1.PrintT200"});
  g.check({.name = "T2_3_22", .at = {673, attachmentY(269)}, .copyOf = "S54.IncludeS54", .tabIndex = 62});
  g.check({.name = "Line273", .at = {673, attachmentY(273)}, .copyOf = "S63_4.IncludeT2S63", .tabIndex = 68});
  g.check({.name = "Line274", .at = {673, attachmentY(274)}, .tabIndex = 72});
  g.function({.name = "T2_3_87", .at = {-1, deductionY(320)}, .script = &T2_3_T2_3_87_Script});
  g.check({.name = "Line275", .at = {673, attachmentY(275)}, .copyOf = "S65_1.IncludeT2S65", .tabIndex = 77});
  g.function({.name = "T2_3_23", .at = {741, attachmentY(269)}, .script = &T2_3_T2_3_23_Script});
  g.check({.name = "seeCheck1", .at = {673, attachmentY(276)}, .tabIndex = 82});
  g.check({.name = "Line277", .at = {673, attachmentY(277)}, .script = &T2_3_Line277_Script, .tabIndex = 86});
  g.check({.name = "Line278", .at = {673, attachmentY(278)}, .copyOf = "S130_1.IncludeT2S130", .tabIndex = 90,
           .dataEntry = true, .calculated = true});

  // --- Additional information: the identification form's answers.
  g.radio({.name = "sanRadio38", .group = "T2_3", .at = {684, kLine270Y}, .copyOf = "ID.Line270Yes", .tabIndex = 96});
  g.radio({.name = "sanRadio39", .group = "T2_3", .at = {744, kLine270Y}, .copyOf = "ID.Line270No", .tabIndex = 98});
  g.radio({.name = "sanRadio41", .group = "T2_3", .at = {684, kLine280Y}, .copyOf = "ID.Inactive", .tabIndex = 102});
  g.radio({.name = "sanRadio40", .group = "T2_3", .at = {744, kLine280Y}, .copyOf = "ID.T2_3_29", .tabIndex = 104});
  g.field({.name = "sanCalc98", .at = {464, kProduct1Y}, .size = {190, 16}, .font = Fonts::Font11(), .script = &T2_3_sanCalc98_Script, .tabIndex = 108, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .jump = "ID.Product1", .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "sanCalc101", .at = {693, kProduct1Y}, .size = {70, 16}, .font = Fonts::Font11(), .copyOf = "ID.PPercent1", .tabIndex = 110, .hAlign = 2, .vAlign = 3, .jump = "ID.PPercent1", .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  g.field({.name = "sanCalc99", .at = {464, kProduct2Y}, .size = {190, 16}, .font = Fonts::Font11(), .script = &T2_3_sanCalc99_Script, .tabIndex = 113, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .jump = "ID.Product2", .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "sanCalc102", .at = {693, kProduct2Y}, .size = {70, 16}, .font = Fonts::Font11(), .copyOf = "ID.PPercent2", .tabIndex = 115, .hAlign = 2, .vAlign = 3, .jump = "ID.PPercent2", .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  g.field({.name = "sanCalc100", .at = {464, kProduct3Y}, .size = {190, 16}, .font = Fonts::Font11(), .script = &T2_3_sanCalc100_Script, .tabIndex = 117, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .jump = "ID.Product3", .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "sanCalc103", .at = {693, kProduct3Y}, .size = {70, 16}, .font = Fonts::Font11(), .copyOf = "ID.PPercent3", .tabIndex = 119, .hAlign = 2, .vAlign = 3, .jump = "ID.PPercent3", .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  g.radio({.name = "sanRadio43", .group = "T2_3", .at = {684, kLine291Y}, .copyOf = "ID.Line291", .tabIndex = 123});
  g.radio({.name = "sanRadio42", .group = "T2_3", .at = {744, kLine291Y}, .copyOf = "ID.T2_3_42", .tabIndex = 125});
  g.radio({.name = "sanRadio45", .group = "T2_3", .at = {684, kLine292Y}, .copyOf = "ID.Line292", .tabIndex = 129});
  g.radio({.name = "sanRadio44", .group = "T2_3", .at = {744, kLine292Y}, .copyOf = "ID.T2_3_44", .tabIndex = 131});
  g.radio({.name = "sanRadio47", .group = "T2_3", .at = {684, kLine293Y}, .copyOf = "ID.T2_3_45", .tabIndex = 135});
  g.radio({.name = "sanRadio46", .group = "T2_3", .at = {744, kLine293Y}, .copyOf = "ID.T2_3_46", .tabIndex = 137});
  g.field({.name = "sanCalc104", .at = {643, kLine294Y}, .size = {120, 16}, .font = Fonts::Font1(), .copyOf = "ID.Line294", .tabIndex = 140, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .mesh = false, .format = Formats::DateFormatter1()});
  g.hidden({.name = "T2_3_54", .at = {-1, kLine300Y}, .copyOf = "T2_3.Line300", .format = Formats::DefaultFormatter2()});
  g.radio({.name = "sanRadio49", .group = "T2_3", .at = {684, kLine295Y}, .copyOf = "ID.T2_3_49", .tabIndex = 145});
  g.radio({.name = "sanRadio48", .group = "T2_3", .at = {744, kLine295Y}, .copyOf = "ID.T2_3_50", .tabIndex = 147});

  // --- Taxable income: inner column x 580 for the deductions, outer column
  // x 658 for amounts A to D and line 360.
  g.hidden({.name = "AB_NIPreLosses", .at = {-2, kLine300Y}, .script = &T2_3_AB_NIPreLosses_Script});
  g.field({.name = "Line300", .at = {658, kLine300Y}, .size = {96, 16}, .copyOf = "S1.NetIncome", .tabIndex = 152, .zeroSuppress = false, .vAlign = 2, .jump = "S1.NetIncome", .mesh = true, .format = Formats::CurrencyFormatter10()});
  g.field({.name = "Line311", .at = {580, deductionY(311)}, .size = {96, 16}, .copyOf = "S2.Charities", .tabIndex = 158, .vAlign = 2, .jump = "S2.Charities", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line313", .at = {580, deductionY(313)}, .size = {96, 16}, .copyOf = "S2_3.S2Cultural", .tabIndex = 162, .vAlign = 2, .jump = "S2_3.S2Cultural", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line314", .at = {580, deductionY(314)}, .size = {96, 16}, .copyOf = "S2_3.S2Ecological", .tabIndex = 165, .vAlign = 2, .jump = "S2_3.S2Ecological", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line320", .at = {580, deductionY(320)}, .size = {96, 16}, .copyOf = "S3A.S3Line1C", .tabIndex = 168, .vAlign = 2, .jump = "S3A.S3Line1C", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line325", .at = {580, deductionY(325)}, .size = {96, 16}, .script = &T2_3_Line325_Script, .tabIndex = 171, .vAlign = 2, .jump = "T2_8.Line724", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line331", .at = {580, deductionY(331)}, .size = {96, 16}, .copyOf = "SCH4_2.S4Line130", .tabIndex = 174, .vAlign = 2, .jump = "SCH4_2.S4Line130", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line332", .at = {580, deductionY(332)}, .size = {96, 16}, .script = &T2_3_Line332_Script, .tabIndex = 177, .vAlign = 2, .jump = "SCH4_3.S4Line225", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line333", .at = {580, deductionY(333)}, .size = {96, 16}, .copyOf = "S4_4.S4Line430", .tabIndex = 180, .vAlign = 2, .jump = "S4_4.S4Line430", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line334", .at = {580, deductionY(334)}, .size = {96, 16}, .copyOf = "SCH4_3.S4Line330", .tabIndex = 183, .vAlign = 2, .jump = "SCH4_3.S4Line330", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line335", .at = {580, deductionY(335)}, .size = {96, 16}, .copyOf = "Sch4_7.S4LPLosses", .tabIndex = 186, .vAlign = 2, .jump = "Sch4_7.S4LPLosses", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line336", .at = {580, deductionY(336)}, .size = {96, 16}, .copyOf = "Sch4_7.S4Line730", .tabIndex = 189, .vAlign = 2, .jump = "Sch4_7.S4Line730", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line340", .at = {580, deductionY(340)}, .size = {96, 16}, .tabIndex = 192, .vAlign = 3, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "Line350", .at = {580, deductionY(350)}, .size = {96, 16}, .tabIndex = 195, .vAlign = 3, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "Line352", .at = {580, deductionY(352)}, .size = {96, 16}, .tabIndex = 198, .vAlign = 3, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "T2_3_72", .at = {658, kSubtotalBY}, .size = {96, 16}, .script = &T2_3_T2_3_72_Script, .tabIndex = 200, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "T2_3_74", .at = {658, kAmountCY}, .size = {96, 16}, .script = &T2_3_T2_3_74_Script, .tabIndex = 203, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line355", .at = {658, kLine355Y}, .size = {96, 16}, .copyOf = "S21_3.Addition1105", .tabIndex = 207, .vAlign = 2, .jump = "S21_3.Addition1105", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Line360", .at = {658, kLine360Y}, .size = {96, 16}, .script = &T2_3_Line360_Script, .tabIndex = 212, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.hidden({.name = "TaxableIncome", .at = {775, kLine360Y}, .size = {16, 16}, .copyOf = "T2_3.Line360", .format = Formats::DefaultFormatter1()});

  // --- The personal services business box shows on screen only: it lies
  // between two do-not-print lines without a script.
  g.band({.y = 1028});
  g.field({.name = "sanCalc453", .at = {658, kPersonalServicesY}, .size = {96, 16}, .copyOf = "S7_4.S7Line520", .tabIndex = 222, .zeroSuppress = false, .vAlign = 2, .jump = "S7_4.S7Line520", .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.y = 1160});
  g.field({.name = "T2_3_83", .at = {343, 1165}, .size = {170, 16}, .font = Fonts::Font7(), .script = &T2_3_T2_3_83_Script, .tabIndex = 225, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
