// The notes page "Notes" (Schedule 100 notes): the notes text of each copy,
// the copy's page number and the forms version stamp.
#include "frame/pages/NotesT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* NotesT22025::Notes_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "Notes_PrintSelector", .Name = "Notes",
                      .Title = "S100 Notes", .FTitle = "A100 Commentaires",
                      .Tooltip = "S100 Notes", .FTooltip = "A100 Commentaires"});
  g.label({.name = "Notes_212", .at = {645, 23}, .size = {39, 15}, .text = "Page:", .frText = "Page:", .hAlign = 3});
  g.field({.name = "NotesPage", .at = {692, 23}, .size = {80, 16}, .script = &Notes_NotesPage_Script, .tabIndex = 2,
           .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "Notes_211", .at = {48, 42}, .size = {209, 19}, .font = Fonts::Font4(),
           .text = "Notes to the balance sheet:", .frText = "Commentaires sur le bilan:"});
  g.label({.name = "Notes_213", .at = {52, 73}, .size = {588, 16},
           .text = "•  When notes to the balance sheet exist, enter them on as many copies of this page as you need.",
           .frText = "•  Lorsqu'il y a les comjmentaries sur le bilan, les inscrivez sur copies de cette page selon vos besoins."});
  g.label({.name = "Notes_215", .at = {52, 97}, .size = {701, 32},
           .text = "•  Notes entered here are only reported when using Internet filing; they are not reported in the bar  codes when filing a printed return. ",
           .frText = "•  Des commentaires y inscrits ne sont que transmis avec un fichier CIF; ils ne sont pas compris dans  les codes à barres avec une déclaration imprimée. "});
  g.label({.name = "Notes_217", .at = {52, 132}, .size = {413, 16},
           .text = "•  Each line of the notes may contain no more than 78 characters.",
           .frText = "•  Chaque ligne des commentaires ne peut pas contenir plus que 78 caractères."});
  g.label({.name = "Notes_218", .at = {52, 154}, .size = {545, 16},
           .text = "•  You may use blank lines to format your comments, but they will not be reported to CRA.",
           .frText = "•  Vous pouvez utiliser les lignes nuls pour l'affichage, mais elles ne seront pas incluses dans le fichier .COR."});
  g.field({.name = "gifiNotes", .at = {55, 203}, .size = {710, 788}, .font = Fonts::Font38(), .tabIndex = 8,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 1, .multiLine = true, .format = Formats::TextFormatter4()});
  g.field({.name = "Notes_204", .at = {316, 1017}, .size = {174, 16}, .font = Fonts::Font7(),
           .script = &Notes_Notes_204_Script, .tabIndex = 9, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  g.hidden({.name = "Notes_PrintSelector", .at = {732, 1019}, .size = {36, 16},
            .script = &Notes_Notes_PrintSelector_Script, .format = Formats::DefaultFormatter1()});
  g.line({.from = {692, 38}, .to = {772, 38}});
  return g.page();
}

}  // namespace sabrenix
