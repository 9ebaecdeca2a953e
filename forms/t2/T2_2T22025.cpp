// T2 page 2, "T2 Attachments": one row per question of lines 150 to 272
// (question, line-number box, answer box, schedule to attach) and the footer.
#include "t2/T2_2T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using FontFn = const morvane::Font* (*)();

namespace {

// One row of the questionnaire as printed: the question at x 52 and the T2
// line number in its inverted box at x 645, both at the row's top.
struct QuestionRow {
  int line;
  int y;
  std::string_view name;
  int height;  // 16 for one line of text, 28 for two
  FontFn font;
  std::string_view text;
  std::string_view frText;
};

// The label right of the answer box naming what a yes answer attaches:
// "†" a form the system does not prepare, "*" a schedule the agency does
// not print, "---" no schedule.
struct ScheduleLabel {
  int line;
  std::string_view text;
  std::string_view frText;
  int x;
  int width;
  int hAlign;
  FontFn font;
};

// clang-format off
constexpr QuestionRow kQuestions[] = {
  // line  y     label       h   font            English                                                                                                                                                                                                             French
  { 150,   62, "T2_2_147",  16, &Fonts::Font7,  "Is the corporation related to any other corporations?",                                                                                                                                                          "La société est-elle liée à une autre société ?" },
  { 160,   79, "T2_2_150",  16, &Fonts::Font7,  "Is the corporation an associated Canadian-controlled private corporation (CCPC)?",                                                                                                                                "La société est-elle une société privée sous contrôle canadien (SPCC) associé ?" },
  { 161,   96, "T2_2_153",  16, &Fonts::Font7,  "Is the corporation an associated CCPC that is claiming the expenditure limit?",                                                                                                                                   "La société est-elle une SPCC associé qui réclame la limite de dépense ?" },
  { 151,  113, "T2_2_156",  16, &Fonts::Font7,  "Does the corporation have any non-resident shareholders who own voting shares?",                                                                                                                                  "La société a-t-elle au moins un actionnaire non-résidant ?" },
  { 162,  130, "T2_2_159",  28, &Fonts::Font7,  "Has the corp. had any transactions, including section 85 transfers, with its shareholders, officers, or employees, other than transactions in the ordinary course of business? Exclude non-arm's length transactions with non-residents.", "La soc. a-t-elle effectué des opérations, y compris des transferts selon l'article 85, avec ses actionnaires, etc., sauf celles conclues  dans le cours normal de l'entre.? Excluez les op. avec lien de dépendance avec des non-résidents." },
  { 163,  160, "T2_2_163",  28, &Fonts::Font11, "If you answered yes to the above question, and the transaction was between corporations not dealing at arm's length, were all or substantially all of the assets of the transferor disposed of to the transferee?", "Si vous avez répondu oui à la question ci-dessus et que l'opération a été effectuée entre sociétés ayant un lien de dépendance, la  soc. cédante a-t-elle disposé de la totalité ou presque des biens en faveur de la soc. cessionnaire?" },
  { 164,  190, "T2_2_167",  16, &Fonts::Font7,  "Has the corporation paid any royalties, management fees or other similar payments to residents of Canada?",                                                                                                      "La société a-t-elle versé des redevances etc., à des résidents du Canada ?" },
  { 165,  207, "T2_2_170",  16, &Fonts::Font7,  "Is the corporation claiming a deduction for payments to a type of employee benefit plan?",                                                                                                                        "Déd. pour les versements à un genre quelconque de régime de pres. aux employés ?" },
  { 166,  224, "T2_2_173",  16, &Fonts::Font7,  "Is the corporation claiming a loss or deduction from a tax shelter?",                                                                                                                                             "Perte ou un autre montant à l'égard d'un abri fiscal acquis après le 31 août 1989 ?" },
  { 167,  241, "T2_2_176",  16, &Fonts::Font7,  "Is the corporation a member of a partnership for which a partnership account no. has been assigned?",                                                                                                            "Membre d'une société pour laquelle un numéro de société lui a été attribué ?" },
  { 168,  258, "T2_2_179",  28, &Fonts::Font7,  "Did the corp, a foreign affiliate controlled by the corp, or any other corp or trust that did not deal at arm's length with the corp have a beneficial interest in a non-resident discretionary trust (without reference to section 94)?", "La soc., une société étr. cont., ou une autre société ou fid. avec laquelle la société avait un lien de dépendance,  a-t-elle eu un droit de bénéficiaire sur une fid. non résidante à pouvoir discrétionnaire ?" },
  { 169,  288, "T2_2_183",  16, &Fonts::Font7,  "Did the corporation own any shares in one or more foreign affiliates in the tax year?",                                                                                                                           "La société a-t-elle être affiliée, pendant l'année, à des sociétés étrangères ?" },
  { 170,  305, "T2_2_186",  28, &Fonts::Font7,  "Has the corporation made any payments to non-residents of Canada under subsections  202(1) and 105(1) of the Income Tax Regulations?",                                                                           "La société a-t-elle fait des paiements à des non-résidents du Canada sans avoir produit la  déclaration NR4B, T4-T4A ou T4A-NR appropriée à leur égard ?" },
  { 171,  335, "T2_2_190",  16, &Fonts::Font7,  "Did the corporation have a total amount over CAN$1 million of reportable transactions with non-arm's length non-residents?",                                                                                     "La soc. a-t-elle effectué des opér. avec liens de dépendance avec des non-résidents ?" },
  { 173,  352, "T2_2_193",  28, &Fonts::Font7,  "For private corporations:Does the corporation have any shareholders who own 10% or more  of the corporation's common and/or preferred shares?",                                                                  "La société (SPCC seulement) a-t-elle au moins un actionnaire qui détient 10 % ou plus des  actions ordinaires et/ou privilégiées de la société ?" },
  { 172,  382, "T2_2_197",  28, &Fonts::Font7,  "Has the corporation made payments to, or received amounts from a retirement  compensation plan arrangement during the year?",                                                                                      "La société a-t-elle fait des paiements ou reçu des montants provenant d'une  convention de retraite au cours de l'année ?" },
  { 180,  412, "",          16, &Fonts::Font36, "Does the corporation earn income from one or more Internet webpages or websites?",                                                                                                                        "La société tire-t-elle un revenu d'une ou de plusieurs pages Web ou sites Web ?" },
  { 201,  429, "T2_2_201",  16, &Fonts::Font7,  "Is the net income/loss shown on the financial statements different from the net income/loss for income tax purposes?",                                                                                           "Rev. net indiqué dans les états financiers diffère-t-il du rev. net aux fins de l'impôt ?" },
  { 202,  446, "T2_2_204",  16, &Fonts::Font7,  "Has the corporation made any charitable donations; gifts of cultural or ecological property; or gifts of medicine?",                                                                                             "Dons de bienfaisance, dons à l'État ou des dons de biens culturels ou écosensibles ?" },
  { 203,  463, "T2_2_207",  16, &Fonts::Font7,  "Has the corporation received any dividends or paid any taxable dividends for purposes of the dividend refund?",                                                                                                  "Dividendes reçues ou dividendes imposables payées au fins du remboursement ?" },
  { 204,  480, "T2_2_210",  16, &Fonts::Font7,  "Is the corporation claiming any type of losses?",                                                                                                                                                                 "La société déduit-elle un genre de perte quelconque ?" },
  { 205,  497, "T2_2_213",  28, &Fonts::Font7,  "Is the corporation claiming a provincial or territorial tax credit or does it have a permanent establishment in more than one jurisdiction?",                                                                     "Demande-t-elle un crédit d'impôt provincial ou existe-t-elle dans plus d'une prov. ?" },
  { 206,  527, "T2_2_216",  16, &Fonts::Font7,  "Has the corporation realized any capital gain or incurred any capital losses during the tax year?",                                                                                                               "La société a-t-elle réalisé des gains en capital ou subi des pertes en capital ?" },
  { 207,  544, "T2_2_219",  50, &Fonts::Font7,  "i)  Is the corporation a CCPC and reporting a) income or loss from property (other than dividends deductible on line 320 of the T2 return), b) income from a partnership, c) income from a foreign business, d) income from a personal services business, e) income referred to in clause 125(1)(a)(i)(C) or 125(1)(a)(i)(B), f) aggregate investment income as defined in subsection 129(4), or g) an amount assigned to it under subsection 125(3.2) or 125(8); or", "(i) La société demande-t-elle la déduction accordée aux pet. entre. et déclare-t-elle des revenus tirés de :" },
  { 208,  623, "T2_2_224",  16, &Fonts::Font7,  "Does the corporation have any property that is eligible for capital cost allowance?",                                                                                                                             "La société a-t-elle des biens qui donnent droit à la déduction pour amortissement ?" },
  { 212,  640, "T2_2_230",  16, &Fonts::Font7,  "Does the corporation have any resource related deductions?",                                                                                                                                                     "La société demande-t-elle des déductions relatives aux ressources ?" },
  { 213,  657, "T2_2_233",  16, &Fonts::Font7,  "Is the corporation claiming deductible reserves?",                                                                                                                                                                "La société déduit-elle des réserves quelconques ?" },
  { 216,  674, "T2_2_236",  16, &Fonts::Font7,  "Is the corporation claiming a patronage dividend deduction?",                                                                                                                                                     "La société demande-t-elle une déduction pour ristournes ?" },
  { 217,  691, "T2_2_239",  28, &Fonts::Font7,  "Is the corporation a credit union claiming a deduction for allocations in proportion to borrowing or a provincial credit union tax reduction?",                                                                  "Caisse de crédit : déduction pour des répartitions prop. à l'importance des emprunts ?" },
  { 218,  721, "T2_2_242",  16, &Fonts::Font7,  "Is the corporation an investment or mutual fund corporation?",                                                                                                                                                   "La société est-elle une soc. de placement ou une soc. de placement à capital variable ?" },
  { 220,  738, "T2_2_245",  16, &Fonts::Font7,  "Is the corporation carrying on business in Canada as a non-resident corporation?",                                                                                                                                "Exploité une entreprise au Canada pendant qu'elle n'était pas une société ?" },
  { 221,  755, "T2_2_248",  16, &Fonts::Font7,  "Is the corporation claiming any federal, provincial, or territorial foreign tax credits, or any federal logging tax credits?",                                                                                    "Demande-t-elle un crédit fédéral pour impôt étranger ou pour les op. forestières ?" },
  { 227,  772, "T2_2_251",  16, &Fonts::Font7,  "Does the corporation have any Canadian manufacturing and processing profits?",                                                                                                                                    "La société a-t-elle des bénéfices de fabrication et de transformation au Canada ?" },
  { 231,  789, "T2_2_254",  16, &Fonts::Font7,  "Is the corporation claiming an investment tax credit?",                                                                                                                                                           "La société demande-t-elle un crédit d'impôt à l'investissement ?" },
  { 232,  806, "T2_2_257",  16, &Fonts::Font7,  "Is the corporation claiming any scientific research and experimental development (SR&ED) expenditures?",                                                                                                         "Déd. pour les dépenses de recherche scientifique et de développement expérimental ?" },
  { 233,  823, "T2_2_260",  16, &Fonts::Font7,  "Is the total taxable capital employed in Canada of the corporation and its related corporations over $10,000,000?",                                                                                              "Le cap. imp. en Canada de la société et les soc. reliées est-il plus que 10 000 000 $ ?" },
  { 234,  840, "T2_2_263",  16, &Fonts::Font7,  "Is the total taxable capital employed in Canada of the corporation and its associated corporations over $10,000,000?",                                                                                           "Le cap. imp. en Canada de la société et les associées est-il plus que 10 000 000 $ ?" },
  { 238,  857, "T2_2_269",  16, &Fonts::Font7,  "Is the corporation subject to gross Part VI tax on capital of financial institutions?",                                                                                                                          "Impôt de la partie VI sur le capital des institutions financières ?" },
  { 242,  874, "T2_2_272",  16, &Fonts::Font7,  "Is the corporation claiming a Part I tax credit?",                                                                                                                                                               "La société demande-t-elle un crédit d'impôt de la partie VI ou de la partie I ?" },
  { 243,  891, "T2_2_275",  16, &Fonts::Font7,  "Is the corp. subject to Part IV.1 tax on dividends received on taxable preferred shares or Part VI.1 tax on dividends paid?",                                                                                     "Impôt de la partie IV.1 sur les div. reçus d'actions privilégiées ou div. payés ?" },
  { 244,  908, "T2_2_278",  16, &Fonts::Font7,  "Is the corporation agreeing to the transfer of the liability for Part VI.1 tax?",                                                                                                                                "A-t-elle conclu un accord concernant l'obligation de payer l'impôt de la partie VI.1 ?" },
  { 250,  925, "T2_2_284",  28, &Fonts::Font7,  "For financial institutions: Is the corporation a member of a related group of financial institutions with one or more members subject to gross Part VI tax?",                                                    "Est-elle membre d'un groupe lié d'inst. fin. assujettie à l'impôt brut de la partie VI ?" },
  { 253,  955, "T2_2_287",  16, &Fonts::Font7,  "Is the corporation claiming a Canadian film or video production tax credit?",                                                                                                                                    "Réclame-t-elle un remb. du crédit d'impôt pour prod. ciné. ou magnét. canadienne ?" },
  { 254,  972, "T2_2_290",  16, &Fonts::Font7,  "Is the corporation claiming a film or video production services tax credit?",                                                                                                                                    "Demande-t-elle un remboursement du cr. d'impôt pour svcs de prod. cinémato. et magnéto. ?" },
  { 272,  989, "",          16, &Fonts::Font7,  "Is the corporation claiming a Canadian journalism labour tax credit?",                                                                                                                                     "La société demande-t-elle un crédit d'impôt pour la main-d'œuvre journalistique canadienne ?" },
  { 255, 1006, "T2_2_293",  16, &Fonts::Font7,  "Is the corporation subject to Part XIII.1 tax? (Show your calculations on a sheet that you identify as Schedule 92.)",                                                                                            "La société est-elle assujettie à l'impôt de la partie XIII.1 ? (Présentez vos calculs sur une feuille désignée comme l'annexe 92.)" },
};

constexpr ScheduleLabel kSchedules[] = {
  // line  English         French          x    width  align  font
  { 150, "9",             "9",             712, 48, 2, &Fonts::Font7  },
  { 160, "23",            "23",            712, 48, 2, &Fonts::Font7  },
  { 161, "49",            "49",            712, 48, 2, &Fonts::Font7  },
  { 151, "19",            "19",            712, 48, 2, &Fonts::Font7  },
  { 162, "11",            "11",            712, 48, 2, &Fonts::Font7  },
  { 163, "44",            "44",            712, 48, 2, &Fonts::Font7  },
  { 164, "14",            "14",            712, 48, 2, &Fonts::Font7  },
  { 165, "15",            "15",            712, 48, 2, &Fonts::Font7  },
  { 166, "T5004†",        "T5004†",        712, 45, 1, &Fonts::Font7  },
  { 167, "T5013†",        "T5013†",        712, 48, 1, &Fonts::Font7  },
  { 168, "22†",           "22†",           712, 48, 2, &Fonts::Font7  },
  { 169, "25",            "25†",           712, 48, 2, &Fonts::Font7  },
  { 170, "29",            "29",            712, 48, 2, &Fonts::Font7  },
  { 171, "T106",          "T106",          712, 48, 2, &Fonts::Font7  },
  { 173, "50",            "50",            712, 48, 2, &Fonts::Font7  },
  { 172, "---",           "---",           712, 48, 2, &Fonts::Font7  },
  { 180, "88",            "88",            712, 48, 2, &Fonts::Font7  },
  { 201, "1",             "1",             712, 48, 2, &Fonts::Font7  },
  { 202, "2",             "2",             712, 48, 2, &Fonts::Font7  },
  { 203, "3",             "3",             712, 48, 2, &Fonts::Font7  },
  { 204, "4",             "4",             712, 48, 2, &Fonts::Font7  },
  { 205, "5",             "5",             712, 48, 2, &Fonts::Font7  },
  { 206, "6",             "6",             712, 48, 2, &Fonts::Font7  },
  { 207, "7",             "7",             712, 48, 2, &Fonts::Font7  },
  { 208, "8",             "8",             712, 48, 2, &Fonts::Font7  },
  { 212, "12",            "12",            712, 48, 2, &Fonts::Font7  },
  { 213, "13",            "13",            712, 48, 2, &Fonts::Font7  },
  { 216, "16",            "16",            712, 48, 2, &Fonts::Font7  },
  { 217, "17†",           "17†",           716, 45, 2, &Fonts::Font7  },
  { 218, "18",            "18",            712, 48, 2, &Fonts::Font7  },
  { 220, "20",            "20†",           712, 48, 2, &Fonts::Font7  },
  { 221, "21",            "21",            712, 48, 2, &Fonts::Font7  },
  { 227, "27",            "27",            712, 48, 2, &Fonts::Font7  },
  { 231, "31",            "31",            712, 48, 2, &Fonts::Font7  },
  { 232, "T661",          "T661",          712, 48, 2, &Fonts::Font56 },
  { 233, "33/34† /35†",   "---",           706, 62, 1, &Fonts::Font7  },
  { 234, "---",           "---",           712, 48, 2, &Fonts::Font7  },
  { 238, "38†",           "38†",           712, 48, 2, &Fonts::Font7  },
  { 242, "42†",           "42†",           712, 48, 2, &Fonts::Font7  },
  { 243, "43†",           "43†",           712, 48, 2, &Fonts::Font7  },
  { 244, "45†",           "45†",           712, 48, 2, &Fonts::Font7  },
  { 250, "39†",           "39†",           712, 48, 2, &Fonts::Font7  },
  { 253, "T1131†",        "T1131†",        712, 48, 2, &Fonts::Font7  },
  { 254, "T1177†",        "T1177†",        712, 48, 2, &Fonts::Font7  },
  { 272, "58",            "58",            712, 48, 2, &Fonts::Font7  },
  { 255, "92*",           "92*",           714, 48, 2, &Fonts::Font7  },
};
// clang-format on

// The top of a question's row; every element serving the line sits on it.
constexpr int rowY(int line) {
  for (const QuestionRow& row : kQuestions) {
    if (row.line == line) return row.y;
  }
  return -1;
}

constexpr int kQuestionLine207 = 207;
// Line 207 ii) sits under the 50-high text of 207 i).
constexpr int kLine207PartTwoY = 595;

void addQuestionLabels(PageBuilder& g) {
  for (const QuestionRow& row : kQuestions) {
    const bool isLine207 = row.line == kQuestionLine207;
    g.label({.name = row.name, .at = {52, row.y}, .size = {587, row.height}, .font = row.font(),
             .text = row.text, .frText = row.frText, .underline = !isLine207});
    const std::string number = std::to_string(row.line);
    g.label({.at = {645, row.y}, .size = {31, row.line == 162 ? 14 : 16}, .font = Fonts::Font2(), .inverted = true,
             .text = number, .frText = number, .hAlign = 2});
  }
}

void addScheduleLabels(PageBuilder& g) {
  for (const ScheduleLabel& schedule : kSchedules) {
    g.label({.at = {schedule.x, rowY(schedule.line)}, .size = {schedule.width, 16}, .font = schedule.font(),
             .text = schedule.text, .frText = schedule.frText, .hAlign = schedule.hAlign});
  }
}

}  // namespace

morvane::Page* T2_2T22025::T2_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "T2_2_131", .Name = "T2_2",
                      .Title = "T2 Attachments", .FTitle = "T2 annexes",
                      .Tooltip = "T2 Attachments", .FTooltip = "T2 annexes", .HelpID = "87000014"});

  // --- Static texts: heading, the questionnaire's rows, footer.
  g.label({.name = "T2_2_143", .at = {48, 23}, .size = {569, 28}, .font = Fonts::Font36(),
           .text = "Financial Statement information: Use GIFI schedules 100, 125 and 141.\n"
                   "Schedules: For each yes response, attach the schedule to the T2 return, unless otherwise instructed.",
           .frText = "Renseignements des états financiers : utilisez les annexes 100, 125 et 141 de l’IGRF. Annexes - "
                     "Répondez aux questions suivantes.  Pour chaque réponse affirmative, joignez l’annexe indiquée."});
  g.label({.at = {606, 20}, .size = {162, 16}, .font = Fonts::Font7(),
           .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {680, 46}, .size = {33, 16}, .font = Fonts::Font7(), .text = "Yes", .frText = "Oui", .hAlign = 2});
  g.label({.at = {712, 46}, .size = {48, 16}, .font = Fonts::Font7(), .text = "Schedule", .frText = "Annexe", .hAlign = 2});
  addQuestionLabels(g);
  g.label({.name = "ramLabel5", .at = {52, kLine207PartTwoY}, .size = {587, 28}, .font = Fonts::Font7(),
           .text = "ii)  Is the corporation a member of a partnership and assigning its specified partnership business "
                   "limit to a designated member under subsection 125(8)?",
           .frText = "ii)  La société est-elle membre d'une société de personnes et attribue-t-elle son plafond des "
                     "affaires de société de personnes déterminé à un membre désigné selon le paragraphe 125(8) ?",
           .underline = true});
  addScheduleLabels(g);
  g.label({.at = {52, 1024}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {166, 1024}, .size = {136, 15}, .font = Fonts::Font20(),
           .text = "† Not included in Orvanta.", .frText = "† Non inclue en Orvanta."});
  g.label({.at = {535, 1024}, .size = {158, 15}, .frSize = Size{162, 15}, .font = Fonts::Font20(),
           .text = "* Not printed by the agency.", .frText = "* Non imprimée par l'agence"});
  g.label({.at = {699, 1024}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(),
           .text = "Page 2 of 9", .frText = "Page 2 de 9", .hAlign = 3});

  // --- Answers, e-file values and page functions, in drawing order. Hidden
  // e-file answers sit in the right margin of their row, page functions
  // beside them.
  g.hidden({.name = "Line150", .at = {775, rowY(150)}, .script = &T2_2_Line150_Script});
  g.hidden({.name = "Line160", .at = {775, rowY(160)}, .script = &T2_2_Line160_Script});
  g.check({.name = "T2_2_1", .at = {686, rowY(150)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S9.IncludeT2S9", .tabIndex = 9});
  g.function({.name = "T2_2_2", .at = {741, rowY(150)}, .script = &T2_2_T2_2_2_Script});
  g.hidden({.name = "Line161", .at = {775, rowY(161)}, .script = &T2_2_Line161_Script});
  g.check({.name = "IncludeT2S23", .at = {686, rowY(160)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_IncludeT2S23_Script, .tabIndex = 15});
  g.check({.name = "T2_2_9", .at = {686, rowY(161)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S49.IncludeT2S49", .tabIndex = 19});
  g.function({.name = "T2_2_10", .at = {741, rowY(161)}, .script = &T2_2_T2_2_10_Script});
  g.hidden({.name = "Line151", .at = {775, rowY(151)}, .script = &T2_2_Line151_Script});
  g.check({.name = "T2_2_12", .at = {686, rowY(151)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S19.IncludeT2S19", .tabIndex = 25});
  g.function({.name = "T2_2_13", .at = {741, rowY(151)}, .script = &T2_2_T2_2_13_Script});
  g.function({.name = "T2_2_17", .at = {741, rowY(162)}, .script = &T2_2_T2_2_17_Script});
  g.hidden({.name = "Line162", .at = {775, rowY(162)}, .script = &T2_2_Line162_Script});
  g.check({.name = "T2_2_16", .at = {686, rowY(162)}, .size = {21, 14}, .font = Fonts::Font7(), .copyOf = "S11.IncludeT2S11", .tabIndex = 32});
  g.hidden({.name = "Line233", .at = {775, rowY(233)}, .script = &T2_2_Line233_Script});
  g.check({.name = "T2_2_19", .at = {686, rowY(163)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S44.IncludeT2S44", .tabIndex = 37});
  g.function({.name = "T2_2_20", .at = {741, rowY(163)}, .script = &T2_2_T2_2_20_Script});
  g.hidden({.name = "Line163", .at = {775, rowY(163)}, .script = &T2_2_Line163_Script});
  g.check({.name = "T2_2_22", .at = {686, rowY(164)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S14.IncludeT2S14", .tabIndex = 43});
  g.function({.name = "T2_2_107", .at = {755, rowY(234)}, .script = &T2_2_T2_2_107_Script});
  g.function({.name = "T2_2_23", .at = {741, rowY(164)}, .script = &T2_2_T2_2_23_Script});
  g.hidden({.name = "Line164", .at = {775, rowY(164)}, .script = &T2_2_Line164_Script});
  g.hidden({.name = "Line234", .at = {775, rowY(234)}, .script = &T2_2_Line234_Script});
  g.check({.name = "T2_2_25", .at = {686, rowY(165)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S15.IncludeT2S15", .tabIndex = 51});
  g.function({.name = "T2_2_26", .at = {741, rowY(165)}, .script = &T2_2_T2_2_26_Script});
  g.check({.name = "Line166", .at = {686, rowY(166)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 56});
  g.hidden({.name = "Line165", .at = {775, rowY(165)}, .script = &T2_2_Line165_Script});
  g.check({.name = "Line167", .at = {686, rowY(167)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 61});
  g.hidden({.name = "T2_2_29", .at = {775, rowY(166)}, .script = &T2_2_T2_2_29_Script});
  g.hidden({.name = "T2_2_113", .at = {775, rowY(238)}, .script = &T2_2_T2_2_113_Script});
  g.hidden({.name = "T2_2_31", .at = {775, rowY(167)}, .script = &T2_2_T2_2_31_Script});
  g.check({.name = "Line168", .at = {686, rowY(168)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 68});
  g.hidden({.name = "T2_2_116", .at = {775, rowY(242)}, .script = &T2_2_T2_2_116_Script});
  g.hidden({.name = "T2_2_33", .at = {775, rowY(168)}, .script = &T2_2_T2_2_33_Script});
  g.check({.name = "T2_2_34", .at = {686, rowY(169)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S25.IncludeT2S25", .tabIndex = 74});
  g.function({.name = "T2_2_35", .at = {741, rowY(169)}, .script = &T2_2_T2_2_35_Script});
  g.hidden({.name = "T2_2_118", .at = {775, rowY(243)}, .script = &T2_2_T2_2_118_Script});
  g.check({.name = "T2_2_37", .at = {686, rowY(170)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S29.IncludeT2S29", .tabIndex = 80});
  g.function({.name = "T2_2_38", .at = {741, rowY(170)}, .script = &T2_2_T2_2_38_Script});
  g.hidden({.name = "T2_2_120", .at = {775, rowY(244)}, .script = &T2_2_T2_2_120_Script});
  g.hidden({.name = "Line169", .at = {775, rowY(169)}, .script = &T2_2_Line169_Script});
  g.check({.name = "T2_2_41", .at = {686, rowY(171)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_41_Script, .tabIndex = 87});
  g.function({.name = "T2_2_42", .at = {741, rowY(171)}, .script = &T2_2_T2_2_42_Script});
  g.hidden({.name = "T2_2_124", .at = {775, rowY(250)}, .script = &T2_2_T2_2_124_Script});
  g.hidden({.name = "Line170", .at = {775, rowY(170)}, .script = &T2_2_Line170_Script});
  g.check({.name = "T2_2_44", .at = {686, rowY(173)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S50.IncludeT2S50", .tabIndex = 94});
  g.function({.name = "T2_2_45", .at = {741, rowY(173)}, .script = &T2_2_T2_2_45_Script});
  g.hidden({.name = "T2_2_126", .at = {775, rowY(253)}, .script = &T2_2_T2_2_126_Script});
  g.hidden({.name = "T2_2_128", .at = {775, rowY(254)}, .script = &T2_2_T2_2_128_Script});
  g.hidden({.name = "Line171", .at = {775, rowY(171)}, .script = &T2_2_Line171_Script});
  g.check({.name = "Line172", .at = {686, rowY(172)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 102});
  g.hidden({.name = "T2_2_130", .at = {775, rowY(255)}, .script = &T2_2_T2_2_130_Script});
  g.check({.name = "T2Line180", .at = {686, rowY(180)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S88.Print88", .tabIndex = 107});
  g.hidden({.name = "Line173", .at = {775, rowY(173)}, .script = &T2_2_Line173_Script});
  g.check({.name = "T2_2_49", .at = {686, rowY(201)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S1.IncludeT2S1", .tabIndex = 112});
  g.function({.name = "T2_2_50", .at = {741, rowY(201)}, .script = &T2_2_T2_2_50_Script});
  // Schedule 381 marks as its last copy the one whose page number this holds.
  g.hidden({.name = "LastS381Page", .at = {-2, rowY(201)}, .copyOf = "S381.S381Page"});
  g.hidden({.name = "T2_2_48", .at = {775, rowY(172)}, .script = &T2_2_T2_2_48_Script});
  g.check({.name = "T2_2_52", .at = {686, rowY(202)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S2.IncludeT2S2", .tabIndex = 119});
  g.function({.name = "T2_2_53", .at = {741, rowY(202)}, .script = &T2_2_T2_2_53_Script});
  g.function({.name = "PGIDonations", .at = {785, rowY(202)}, .script = &T2_2_PGIDonations_Script});
  g.check({.name = "T2_2_55", .at = {686, rowY(203)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S3B.IncludeT2S3B", .tabIndex = 125});
  g.function({.name = "T2_2_56", .at = {741, rowY(203)}, .script = &T2_2_T2_2_56_Script});
  g.hidden({.name = "Line201", .at = {775, rowY(201)}, .script = &T2_2_Line201_Script});
  g.check({.name = "T2_2_58", .at = {686, rowY(204)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_58_Script, .tabIndex = 131});
  g.function({.name = "T2_2_59", .at = {741, rowY(204)}, .size = {30, 25}, .script = &T2_2_T2_2_59_Script});
  g.function({.name = "RC59PGI", .at = {-1, rowY(204)}, .script = &T2_2_RC59PGI_Script});
  g.check({.name = "T2_2_61", .at = {686, rowY(205)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_61_Script, .tabIndex = 137});
  g.function({.name = "T2_2_62", .at = {741, rowY(205)}, .script = &T2_2_T2_2_62_Script});
  g.function({.name = "T2_2_92", .at = {741, rowY(221)}, .script = &T2_2_T2_2_92_Script});
  g.hidden({.name = "Line202", .at = {775, rowY(202)}, .script = &T2_2_Line202_Script});
  g.check({.name = "T2_2_64", .at = {686, rowY(206)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S6.IncludeT2S6", .tabIndex = 144});
  g.function({.name = "T2_2_65", .at = {741, rowY(206)}, .script = &T2_2_T2_2_65_Script});
  g.hidden({.name = "Line221", .at = {775, rowY(221)}, .script = &T2_2_Line221_Script});
  g.function({.name = "T2_2_95", .at = {741, rowY(227)}, .script = &T2_2_T2_2_95_Script});
  g.hidden({.name = "Line203", .at = {775, rowY(203)}, .script = &T2_2_Line203_Script});
  g.hidden({.name = "Line204", .at = {775, rowY(204)}, .script = &T2_2_Line204_Script});
  g.check({.name = "T2_2_67", .at = {685, rowY(207)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S7.IncludeT2S7", .tabIndex = 154});
  g.function({.name = "T2_2_68", .at = {741, rowY(207)}, .script = &T2_2_T2_2_68_Script});
  g.check({.name = "T2_2_70", .at = {686, rowY(208)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S8.IncludeT2S8", .tabIndex = 159});
  g.hidden({.name = "Line205", .at = {775, rowY(205)}, .script = &T2_2_Line205_Script});
  g.check({.name = "T2_2_76", .at = {686, rowY(212)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S12.IncludeT2S12", .tabIndex = 164});
  g.function({.name = "T2_2_77", .at = {741, rowY(212)}, .script = &T2_2_T2_2_77_Script});
  g.check({.name = "T2_2_79", .at = {686, rowY(213)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S13.IncludeT2S13", .tabIndex = 169});
  g.function({.name = "T2_2_80", .at = {741, rowY(213)}, .script = &T2_2_T2_2_80_Script});
  g.hidden({.name = "Line206", .at = {775, rowY(206)}, .script = &T2_2_Line206_Script});
  g.check({.name = "T2_2_82", .at = {686, rowY(216)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_82_Script, .tabIndex = 175});
  g.function({.name = "T2_2_83", .at = {741, rowY(216)}, .script = &T2_2_T2_2_83_Script});
  g.hidden({.name = "Line207", .at = {775, rowY(207)}, .script = &T2_2_Line207_Script});
  g.check({.name = "Line217", .at = {686, rowY(217)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 181});
  g.check({.name = "MutualFund", .at = {686, rowY(218)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S18.IncludeT2S18", .tabIndex = 185});
  g.check({.name = "Line220", .at = {686, rowY(220)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S20.IncludeT2S20", .tabIndex = 189});
  g.hidden({.name = "Line227", .at = {775, rowY(227)}, .script = &T2_2_Line227_Script});
  g.check({.name = "T2_2_91", .at = {686, rowY(221)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_91_Script, .tabIndex = 194});
  g.hidden({.name = "Line212", .at = {775, rowY(212)}, .script = &T2_2_Line212_Script});
  g.function({.name = "T2_2_98", .at = {741, rowY(231)}, .script = &T2_2_T2_2_98_Script});
  g.check({.name = "T2_2_94", .at = {686, rowY(227)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S27.MPPDEligible", .tabIndex = 200});
  g.hidden({.name = "Line231", .at = {775, rowY(231)}, .script = &T2_2_Line231_Script});
  g.function({.name = "T2_2_101", .at = {741, rowY(232)}, .script = &T2_2_T2_2_101_Script});
  g.check({.name = "T2_2_97", .at = {686, rowY(231)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_97_Script, .tabIndex = 206});
  g.hidden({.name = "Line232", .at = {775, rowY(232)}, .script = &T2_2_Line232_Script});
  g.check({.name = "T2_2_100", .at = {686, rowY(232)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "T661_4.IncludeT2S32", .tabIndex = 211});
  g.check({.name = "T2_2_103", .at = {686, rowY(233)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_103_Script, .tabIndex = 215, .dataEntry = true, .calculated = true});
  g.function({.name = "T2_2_104", .at = {741, rowY(233)}, .script = &T2_2_T2_2_104_Script});
  g.hidden({.name = "Line216", .at = {775, rowY(216)}, .script = &T2_2_Line216_Script});
  g.check({.name = "T2_2_106", .at = {686, rowY(234)}, .size = {21, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_106_Script, .tabIndex = 221, .dataEntry = true, .calculated = true, .jump = "G100.G100_3620"});
  g.hidden({.name = "T2_2_86", .at = {775, rowY(217)}, .script = &T2_2_T2_2_86_Script});
  g.check({.name = "Line238", .at = {686, rowY(238)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 226});
  g.hidden({.name = "Line218", .at = {775, rowY(218)}, .script = &T2_2_Line218_Script});
  g.check({.name = "Line242", .at = {686, rowY(242)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 231});
  g.hidden({.name = "T2_2_90", .at = {775, rowY(220)}, .script = &T2_2_T2_2_90_Script});
  g.hidden({.name = "T2_2_131", .at = {-1, 1036}, .copyOf = "T2_1.PrintT200"});
  g.check({.name = "Line243", .at = {686, rowY(243)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 237});
  g.check({.name = "Line244", .at = {686, rowY(244)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 241});
  g.check({.name = "Line250", .at = {686, rowY(250)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 245});
  g.check({.name = "Line253", .at = {686, rowY(253)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 249});
  g.check({.name = "Line254", .at = {686, rowY(254)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 253});
  // Line 272: proposed from Schedule 58, open to entry, read by the e-file as it stands.
  g.check({.name = "Line272", .at = {686, rowY(272)}, .size = {21, 16}, .font = Fonts::Font7(), .copyOf = "S58_1.S58_1_Print", .tabIndex = 257, .dataEntry = true, .calculated = true});
  g.check({.name = "Line255", .at = {686, rowY(255)}, .size = {21, 16}, .font = Fonts::Font7(), .tabIndex = 261});
  g.field({.name = "T2_2_132", .at = {308, 1036}, .size = {202, 16}, .font = Fonts::Font7(), .script = &T2_2_T2_2_132_Script,
           .tabIndex = 266, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
