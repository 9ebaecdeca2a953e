// morvane_demo: builds a small return from the demonstration pages, fills
// and calculates it, and shows it in a window where it can be edited and
// printed to PDF. With --text it prints the values and what one change
// recalculates instead, without a window.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "demo_classes.h"
#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/views/page_document.h"
#include "morvane/views/page_view.h"
#include "morvane/views/pdf_printer.h"
#include "morvane/views/printable_sheets.h"

namespace {

using morvane::Decimal;
using morvane::Value;
namespace views = morvane::views;

constexpr std::string_view kUsage = "usage: morvane_demo [--text]\n";
constexpr int kDemoCopies = 3;

Value amount(std::string_view text) {
  const std::optional<Decimal> parsed = Decimal::parse(text);
  if (!parsed) throw std::invalid_argument("not an amount: " + std::string(text));
  return Value(*parsed);
}

/// The demonstration return: its classes, document and calculator, filled
/// and calculated.
struct DemoReturn {
  morvane::ClassRegistry registry;
  morvane::Document document{"demo"};
  morvane::Calculator calculator{document, registry};

  DemoReturn() {
    registerDemoClasses(registry);
    calculator.loadForm("Demo");
    calculator.loadForm("DemoCopy", {"DemoCopy"}, true);
    calculator.setCopyCount("DemoCopy", kDemoCopies);
    calculator.setValue("Demo", "Line100", 0, amount("1000"));
    calculator.setValue("Demo", "Line110", 0, amount("250.50"));
    calculator.setValue("Demo", "IsSmall", 0, Value(true));
    calculator.setValue("DemoCopy", "Amount", 0, amount("100"));
    calculator.setValue("DemoCopy", "Amount", 2, amount("40.25"));
    calculator.fullCalculation();
  }
};

// --- Text output -----------------------------------------------------------

// An element's value at a copy as text; a script label shows the texts its
// script put in its placeholders.
std::string shown(const morvane::PageInstance& page, const morvane::Element& element, int copy) {
  if (element.kind() == morvane::ElementKind::ScriptLabel) {
    std::string text;
    for (const std::string& argument : page.labelArguments(element.index(), copy)) {
      text += (text.empty() ? "" : ", ") + argument;
    }
    return "{" + text + "}";
  }
  const morvane::Cell* cell = page.cell(element.index(), copy);
  if (cell == nullptr) return "(none)";
  return cell->value.isBlank() ? "(blank)" : cell->value.asText();
}

void printPage(const morvane::PageInstance& page) {
  const morvane::Page* description = page.description();
  if (description == nullptr) return;
  for (int copy = 0; copy < page.copyCount(); ++copy) {
    std::cout << page.id();
    if (page.form().multipleCopies()) std::cout << " copy " << copy + 1;
    std::cout << "\n";
    for (const morvane::Element& element : description->elements()) {
      if (!element.holdsValue() || element.name().empty()) continue;
      std::cout << "  " << element.name() << " = " << shown(page, element, copy) << "\n";
    }
  }
}

void printReturn(const morvane::Document& document) {
  for (const auto& form : document.forms()) {
    for (const auto& page : form->pages()) printPage(*page);
  }
}

void printChanges(const morvane::Document& document, const morvane::RecalcResult& result) {
  for (const morvane::ElementRef& ref : result.changed) {
    const morvane::PageInstance* page = document.findPage(ref.pageId);
    const morvane::Element* element =
        page && page->description() ? page->description()->find(ref.element) : nullptr;
    std::cout << "  " << ref.pageId << "." << ref.element << " copy " << ref.copy + 1 << " = "
              << (element ? shown(*page, *element, ref.copy) : "(none)") << "\n";
  }
  for (const morvane::CycleReport& cycle : result.cycles) {
    std::cout << "  cycle:";
    for (const std::string& link : cycle.chain) std::cout << " " << link;
    std::cout << "\n";
  }
}

int runText() {
  DemoReturn demo;
  std::cout << "After the full calculation:\n";
  printReturn(demo.document);
  std::cout << "\nLine100 changed to 2000; what changed:\n";
  printChanges(demo.document, demo.calculator.setValue("Demo", "Line100", 0, amount("2000")));
  return 0;
}

// --- Window ----------------------------------------------------------------

/// Selects the tab that holds `widget` in every tab widget around it.
void showInTabs(QWidget* widget) {
  for (QWidget* child = widget; child != nullptr; child = child->parentWidget()) {
    QWidget* stack = child->parentWidget();
    if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr)) tabs->setCurrentWidget(child);
  }
}

/// The page views of the window, to find a jump's target and to follow
/// zoom and language changes.
struct DemoViews {
  QTabWidget* formTabs = nullptr;
  std::vector<views::PageView*> pages;

  void setScale(double factor) {
    for (views::PageView* view : pages) view->setScale(factor);
  }
  void updateAll() {
    for (views::PageView* view : pages) view->updateView();
  }
  /// Shows the page's tab and focuses the element: the copy asked for when
  /// the page has it, else the page's last copy.
  void jumpTo(const QString& pageId, const QString& element, int copy) {
    views::PageView* target = nullptr;
    for (views::PageView* view : pages) {
      if (QString::fromStdString(view->page().id()) != pageId) continue;
      if (target == nullptr || view->copy() <= copy) target = view;
    }
    if (target == nullptr) return;
    showInTabs(target);
    if (!element.isEmpty()) target->focusElement(element.toStdString());
  }
};

QWidget* scrolled(views::PageView* view) {
  auto* area = new QScrollArea;
  area->setWidget(view);
  area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  area->setBackgroundRole(QPalette::Dark);
  return area;
}

views::PageView* addPageView(DemoReturn& demo, DemoViews& all, QMainWindow& window, const char* pageId, int copy) {
  auto* view = new views::PageView(demo.calculator, *demo.document.findPage(pageId), copy);
  QObject::connect(view, &views::PageView::entryRefused, &window, [&window](const QString&, const QString& message) {
    window.statusBar()->showMessage(message, 6000);
  });
  QObject::connect(view, &views::PageView::jumpRequested, &window,
                   [&all, view](const QString& page, const QString& element) { all.jumpTo(page, element, view->copy()); });
  all.pages.push_back(view);
  return view;
}

void printToPdf(DemoReturn& demo, DemoViews& all, QMainWindow& window) {
  for (views::PageView* view : all.pages) {
    if (!view->commitEntry()) return;  // the refusal is on the status bar
  }
  const QString path = QFileDialog::getSaveFileName(&window, "Print to PDF", "demo.pdf", "PDF files (*.pdf)");
  if (path.isEmpty()) return;
  const views::PageLanguage language = views::pageLanguageOf(demo.document);
  std::vector<views::PageDocument> pages;
  for (const auto& form : demo.document.forms()) {
    for (const views::PrintableSheet& sheet : views::printableSheets(*form, language, false)) {
      pages.emplace_back(sheet, language);
    }
  }
  if (const std::optional<std::string> error = views::printToPdf(pages, path, language)) {
    QMessageBox::warning(&window, "Print to PDF", QString::fromStdString(*error));
    return;
  }
  window.statusBar()->showMessage(QString("Printed %1 pages to %2").arg(pages.size()).arg(path), 8000);
}

void buildMenus(DemoReturn& demo, DemoViews& all, QMainWindow& window, double& zoom) {
  QMenu* file = window.menuBar()->addMenu("&File");
  QAction* print =
      file->addAction("Print to PDF…", &window, [&demo, &all, &window] { printToPdf(demo, all, window); });
  print->setShortcut(QKeySequence::Print);
  file->addSeparator();
  QAction* quit = file->addAction("Quit", &window, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);

  QMenu* view = window.menuBar()->addMenu("&View");
  auto zoomTo = [&all, &zoom](double factor) {
    zoom = std::clamp(factor, 0.5, 3.0);
    all.setScale(zoom);
  };
  view->addAction("Zoom In", &window, [zoomTo, &zoom] { zoomTo(zoom + 0.25); })->setShortcut(QKeySequence::ZoomIn);
  view->addAction("Zoom Out", &window, [zoomTo, &zoom] { zoomTo(zoom - 0.25); })->setShortcut(QKeySequence::ZoomOut);
  view->addAction("Actual Size", &window, [zoomTo] { zoomTo(1.0); })->setShortcut(QKeySequence("Ctrl+0"));
  view->addSeparator();
  QAction* french = view->addAction("French Return");
  french->setCheckable(true);
  QObject::connect(french, &QAction::toggled, &window, [&demo, &all](bool on) {
    demo.document.setSystemValue("Language", Value(Decimal(on ? 1 : 0)));
    all.updateAll();
    for (int i = 0; i < all.formTabs->count(); ++i) {
      all.formTabs->setTabText(i, i == 0 ? (on ? "Déclaration" : "Return") : (on ? "Feuillets" : "Slips"));
    }
  });
}

// A fatal message from Qt before any window exists means that no display
// could be reached: say so plainly and leave without a crash.
void leaveWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  std::fprintf(stderr,
               "morvane_demo: no display is available (%s).\n"
               "Run \"morvane_demo --text\" to print the demonstration values instead.\n",
               qPrintable(message.section('\n', 0, 0)));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

bool hasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int runWindow(int argc, char** argv) {
  if (!hasDisplay()) {
    std::cerr << "morvane_demo: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Run \"morvane_demo --text\" to print the demonstration values instead.\n";
    return EXIT_FAILURE;
  }
  const QtMessageHandler previous = qInstallMessageHandler(&leaveWithoutDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);

  DemoReturn demo;
  DemoViews all;
  double zoom = 1.0;
  QMainWindow window;
  window.setWindowTitle("Morvane demonstration return");

  all.formTabs = new QTabWidget;
  all.formTabs->addTab(scrolled(addPageView(demo, all, window, "Demo", 0)), "Return");
  auto* copies = new QTabWidget;
  for (int copy = 0; copy < demo.document.findForm("DemoCopy")->copyCount(); ++copy) {
    copies->addTab(scrolled(addPageView(demo, all, window, "DemoCopy", copy)), QString("Slip %1").arg(copy + 1));
  }
  all.formTabs->addTab(copies, "Slips");
  window.setCentralWidget(all.formTabs);
  buildMenus(demo, all, window, zoom);
  window.statusBar()->showMessage("Tab moves between entry fields; File > Print to PDF… writes the return.");
  window.resize(900, 700);
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc > 1 && std::string_view(argv[1]) == "--text") return runText();
    if (argc > 1 && std::string_view(argv[1]).starts_with("--")) {
      std::cerr << kUsage;
      return EXIT_FAILURE;
    }
    return runWindow(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "morvane_demo: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
