// The Schedule 130 exemption workchart, "S130 Workchart": six exemption
// questions and the no-election statement, drawn by the page itself.
#include "federal/S130Workchart_1T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A question: its label (name, top, height, texts) beside its check box.
struct Question {
  std::string_view label;
  int y;
  int height;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Question kQuestions[] = {
  { "seeLabel3243",  60,  16, "Is the corporation exempt from tax under section 149?",
                              "La société est-elle exonérée d'impôt en vertu de l'article 149?" },
  { "seeLabel3244",  90,  32, "Is the corporation a CCPC throughout the tax year and that has taxable capital employed in Canada of less than $50 million together with any associated corporations?",
                              "La société est-elle une SPCC tout au long de l'année d'imposition dont le capital imposable utilisé au Canada, avec celui des sociétés associées, est inférieur à 50 millions de dollars?" },
  { "seeLabel3245", 134,  32, "Is the corporation a canadian-resident corporation that, together with any other applicable taxpayers, has aggregate net interest and financing expenses of $1 million or less",
                              "La société est-elle une société résidant au Canada dont les dépenses nettes d'intérêts et de financement, avec celles des autres contribuables visés, totalisent 1 million de dollars ou moins" },
  { "seeLabel3246", 179, 140, "Is the corporation a canadian-resident corporation that:\n\n1) Is a standalone entity or a member of a group consisting only of Canadian-resident corporations\n\n2) Carries on substantially all of its business, if any, undertakings, and activities in Canada and has limited ties to non\u2011resident persons\n\n3) Has all or substantially all of its interest and financing expenses paid or payable to persons or partnerships that are not tax-indifferent and that do not deal at arm\u2019s length with the taxpayer or any member of the group",
                              "La société est-elle une société résidant au Canada qui :\n\n1) est une entité autonome ou le membre d'un groupe formé uniquement de sociétés résidant au Canada\n\n2) exerce la quasi-totalité de ses activités au Canada et a des liens limités avec des personnes non\u2011résidentes\n\n3) a la totalité ou la quasi-totalité de ses dépenses d'intérêts et de financement payées ou payables à des personnes ou sociétés de personnes qui ne sont pas indifférentes sur le plan fiscal et avec lesquelles le contribuable ou un membre du groupe a un lien de dépendance" },
  { "seeLabel3247", 332,  32, "Is the corporation a financial institution group entity that has determined its proportion under subsection 18.2(2) to be nil",
                              "La société est-elle une entité d'un groupe d'institutions financières qui a établi sa proportion en vertu du paragraphe 18.2(2) comme étant nulle" },
  { "seeLabel3249", 379, 115, "Is the corporation a general partner that:\n\n1) holds less than a 1% share in a limited partnership\n\n2) holds no other property than its share in that limited partnership, and\n\n3) carries on no other business than that of the limited partnership",
                              "La société est-elle un commandité qui :\n\n1) détient moins de 1 % d'une société en commandite\n\n2) ne détient aucun autre bien que sa part de cette société en commandite\n\n3) n'exploite aucune autre entreprise que celle de la société en commandite" },
};

constexpr morvane::builder::Line kRules[] = {
  {{48, 51}, {767, 51}}, {{49, 84}, {768, 84}}, {{50, 127}, {769, 127}}, {{48, 172}, {767, 172}},
  {{50, 325}, {769, 325}}, {{48, 373}, {767, 373}}, {{48, 499}, {767, 499}}, {{48, 526}, {767, 526}},
};
// clang-format on

}  // namespace

morvane::Page* S130Workchart_1T22025::S130Workchart_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 581, .PrnDepth = 583, .PrintSelector = "S130W_Print1",
                      .Name = "S130Workchart_1", .Title = "S130 Workchart", .FTitle = "S130 Workchart", .Tooltip = "S130 Workchart",
                      .FTooltip = "S130 Workchart"});
  g.box({.at = {48, 23}, .size = {720, 538}, .caption = "", .frCaption = "", .rectType = 1});
  g.label({.name = "seeLabel3242", .at = {50, 26}, .size = {716, 22}, .font = Fonts::Font15(),
           .text = "Excessive interest and financing expenses limitation (SCH130 Exemption)",
           .frText = "Restriction des dépenses excessives d'intérêts et de financement (exemption de l'annexe 130)", .hAlign = 2});
  for (const morvane::builder::Line& rule : kRules) g.line(rule);
  for (const Question& question : kQuestions) {
    g.label({.name = question.label, .at = {81, question.y}, .size = {680, question.height}, .font = Fonts::Font33(), .text = question.text,
             .frText = question.frText});
  }
  g.check({.name = "S130_Section149Exempt", .at = {59, 60}, .font = Fonts::Font33(), .tabIndex = 4, .dataEntry = true});
  g.check({.name = "S130_CCPCExempt", .at = {59, 92}, .script = &S130Workchart_1_S130_CCPCExempt_Script, .tabIndex = 7, .dataEntry = false,
           .calculated = true});
  g.check({.name = "S130_IFEExempt", .at = {59, 134}, .tabIndex = 10, .dataEntry = true});
  g.check({.name = "S130_CorporationExempt", .at = {59, 179}, .tabIndex = 13, .dataEntry = true});
  g.check({.name = "S130_Subsection18_2Exempt", .at = {59, 332}, .tabIndex = 16, .dataEntry = true});
  g.hidden({.name = "S130ValidReporting", .at = {778, 370}, .size = {21, 16}, .script = &S130Workchart_1_S130ValidReporting_Script,
            .format = Formats::DefaultFormatter1()});
  g.check({.name = "S130_GeneralPartnerExempt", .at = {59, 382}, .tabIndex = 21, .dataEntry = true});
  g.hidden({.name = "S130W_Print1", .at = {778, 394}, .size = {21, 16}, .script = &S130Workchart_1_S130W_Print1_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.name = "seeLabel3250", .at = {59, 505}, .size = {680, 16}, .text = "AND", .frText = "ET", .hAlign = 2});
  g.check({.name = "S130_ElectionExempt", .at = {59, 537}, .tabIndex = 26, .dataEntry = true});
  g.label({.name = "seeLabel3248", .at = {81, 536}, .size = {680, 16}, .font = Fonts::Font33(),
           .text = "The corporation is not a party to an election under the rules.",
           .frText = "La société n'est partie à aucun choix prévu par les règles."});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130Workchart_1());
  return g.page();
}

}  // namespace sabrenix
