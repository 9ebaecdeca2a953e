// Schedule 89's filing status: the status boxes and the three conditions,
// with their own labels (the page has no form image).
#include "federal/S89ValidityT22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

// The French layout keeps every x and stands this much lower.
constexpr int kFrShift = 119;

At fr(At at) { return {at.x, at.y + kFrShift}; }

// A box the page ticks itself.
void statusBox(PageBuilder& g, const morvane::builder::CheckBox& box) {
  g.check({.name = box.name, .at = box.at, .frAt = fr(box.at), .size = {21, 16}, .script = box.script, .tabIndex = box.tabIndex, .dataEntry = false,
           .calculated = true, .immutable = true});
}

}  // namespace

morvane::Page* S89ValidityT22025::S89Validity_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S89Validity",
                      .Title = "S89 Validity", .Tooltip = "S89 Validity"});
  // clang-format off
  g.label({.name = "EOL_93", .at = {48, 65}, .frAt = fr({48, 65}), .size = {125, 16}, .frSize = Size{125, 32}, .text = "Status of  S89 filing:", .frText = "Etat aux fins de la TED ou de l'ImpôtNet :"});
  statusBox(g, {.name = "S89FileValid", .at = {179, 65}, .script = &S89Validity_S89FileValid_Script, .tabIndex = 2});
  g.label({.name = "EOL_94", .at = {201, 65}, .frAt = fr({201, 65}), .size = {40, 16}, .text = "Valid", .frText = "Valide"});
  statusBox(g, {.name = "S89FileInvalid", .at = {476, 65}, .script = &S89Validity_S89FileInvalid_Script, .tabIndex = 4});
  g.label({.name = "EOL_95", .at = {503, 65}, .frAt = fr({503, 65}), .size = {200, 16}, .text = "S89 is invalid - DO NOT SEND", .frText = "Invalide - NE PAS TRANSMETTRE"});
  g.label({.name = "EOL_98", .at = {48, 121}, .frAt = fr({48, 121}), .size = {574, 16}, .frSize = Size{700, 16},
           .text = "If any of the following claims have been made or conditions apply, S89 can not be submitted:",
           .frText = "Impossible d'employer la TED ou l'ImpôtNet si l'une des conditions suivantes s'applique :"});
  statusBox(g, {.name = "S89Field003Empty", .at = {74, 156}, .script = &S89Validity_S89Field003Empty_Script, .tabIndex = 7});
  g.label({.name = "seeLabel2089", .at = {116, 156}, .frAt = fr({116, 156}), .size = {324, 16}, .frSize = Size{600, 16},
           .text = "Capital dividend  account balance as at date is empty. ",
           .frText = "La date du solde du compte de dividendes en capital est vide."});
  statusBox(g, {.name = "S89Field004Empty", .at = {74, 180}, .script = &S89Validity_S89Field004Empty_Script, .tabIndex = 9});
  g.label({.name = "seeLabel2090", .at = {116, 180}, .frAt = fr({116, 180}), .size = {600, 16}, .frSize = Size{690, 16},
           .text = "Please answer the question \"Is this a balance verification request?\"",
           .frText = "Veuillez répondre à la question « S'agit-il d'une demande de vérification du solde? »"});
  statusBox(g, {.name = "S89Field005Empty", .at = {74, 204}, .script = &S89Validity_S89Field005Empty_Script, .tabIndex = 11});
  g.label({.name = "seeLabel2091", .at = {116, 204}, .frAt = fr({116, 204}), .size = {600, 16}, .frSize = Size{690, 32},
           .text = "Please answer the question \"Is this request related to the requirement of section 89(1) for form T2054?\"",
           .frText = "Veuillez répondre à la question « Cette demande est-elle liée aux exigences du paragraphe 89(1) pour le formulaire T2054? »"});
  // clang-format on
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S89Validity());
  return g.page();
}

}  // namespace sabrenix
