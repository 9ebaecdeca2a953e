// One pass of recalculation over the dependents graph.
#include "pass.h"

#include <algorithm>
#include <string>

#include "morvane/script/context.h"

namespace morvane {

Calculator::Pass::Pass(Calculator& calculator, RecalcResult& result) : calculator_(calculator), result_(result) {
  calculator_.numberNodes();
  // A new number for this pass's scratch; wrapping round clears every stamp.
  if (++calculator_.passNumber_ == 0) {
    std::fill(calculator_.passStamp_.begin(), calculator_.passStamp_.end(), 0);
    calculator_.passNumber_ = 1;
  }
}

int Calculator::Pass::localOf(int id) {
  const std::size_t at = static_cast<std::size_t>(id);
  if (calculator_.passStamp_[at] == calculator_.passNumber_) return calculator_.passIndex_[at];
  calculator_.passStamp_[at] = calculator_.passNumber_;
  const int local = static_cast<int>(graph_->ids.size());
  calculator_.passIndex_[at] = local;
  graph_->ids.push_back(id);
  return local;
}

const Calculator::Node& Calculator::Pass::nodeAt(int local) const {
  return calculator_.nodes_[static_cast<std::size_t>(graph_->ids[static_cast<std::size_t>(local)])];
}

void Calculator::Pass::collect(const std::vector<Source>& changed, const std::vector<Node>& toRun) {
  const PageInstance* lastPage = nullptr;
  int lastFirst = 0;
  for (const Node& node : toRun) {
    // Nodes come page by page: one look-up per page.
    if (node.page != lastPage) {
      lastPage = node.page;
      lastFirst = calculator_.idOf({node.page, 0});
    }
    localOf(lastFirst + node.element);
  }
  for (const Source& source : changed) {
    for (int id : calculator_.dependentsOf(source.pageId, source.field)) localOf(id);
  }
  graph_->startCount = static_cast<int>(graph_->ids.size());
  if (graph_->ids.empty()) return;
  buildGraph();
  orderComponents();
}

void Calculator::Pass::run(const std::vector<Source>& changed, const std::vector<Node>& toRun) {
  collect(changed, toRun);
  execute();
}

void Calculator::Pass::runEverything() {
  if (calculator_.fullGraph_ == nullptr || calculator_.fullGraphGeneration_ != calculator_.numberedGeneration_) {
    std::vector<Node> toRun;
    for (const auto& form : calculator_.document_.forms()) {
      std::vector<Node> nodes = calculator_.scriptedNodes(*form);
      toRun.insert(toRun.end(), nodes.begin(), nodes.end());
    }
    calculator_.fullGraph_ = std::make_unique<PassGraph>();
    calculator_.fullGraphGeneration_ = calculator_.numberedGeneration_;
    graph_ = calculator_.fullGraph_.get();
    collect({}, toRun);
  } else {
    graph_ = calculator_.fullGraph_.get();
  }
  execute();
}

void Calculator::Pass::execute() {
  if (graph_->ids.empty()) return;
  dirty_.assign(graph_->ids.size(), 0);
  std::fill(dirty_.begin(), dirty_.begin() + graph_->startCount, 1);
  std::size_t begin = 0;
  for (int end : graph_->componentEnds) {
    runComponent(std::span<const int>(graph_->componentNodes).subspan(begin, static_cast<std::size_t>(end) - begin));
    begin = static_cast<std::size_t>(end);
  }
}

// Everything reachable from the starting nodes through the dependents tables.
void Calculator::Pass::buildGraph() {
  std::vector<int>& edgeStart = graph_->edgeStart;
  std::vector<int>& edges = graph_->edges;
  edgeStart.clear();
  edges.clear();
  for (std::size_t next = 0; next < graph_->ids.size(); ++next) {
    edgeStart.push_back(static_cast<int>(edges.size()));
    for (int dependent : calculator_.dependentsOf(graph_->ids[next])) edges.push_back(localOf(dependent));
  }
  edgeStart.push_back(static_cast<int>(edges.size()));
}

std::span<const int> Calculator::Pass::edgesOf(int local) const {
  const std::size_t begin = static_cast<std::size_t>(graph_->edgeStart[static_cast<std::size_t>(local)]);
  const std::size_t end = static_cast<std::size_t>(graph_->edgeStart[static_cast<std::size_t>(local) + 1]);
  return std::span<const int>(graph_->edges).subspan(begin, end - begin);
}

// Tarjan's algorithm without recursion (dependency chains can be long). It
// emits a component after every component that reads it; the reversed
// emission is the dependency order. Roots are taken last-first so that
// unrelated nodes keep their order.
void Calculator::Pass::orderComponents() {
  const int count = static_cast<int>(graph_->ids.size());
  std::vector<int> order(static_cast<std::size_t>(count), -1);
  std::vector<int> low(static_cast<std::size_t>(count), 0);
  std::vector<char> onStack(static_cast<std::size_t>(count), 0);
  std::vector<int> stack;
  std::vector<std::pair<int, std::size_t>> calls;
  std::vector<int> emitted;       // members, component after component, in emission order
  std::vector<int> emittedEnds;   // end of each emitted component
  emitted.reserve(static_cast<std::size_t>(count));
  int counter = 0;

  auto visit = [&](int v) {
    order[v] = low[v] = counter++;
    stack.push_back(v);
    onStack[v] = 1;
    calls.emplace_back(v, 0);
  };
  for (int root = count - 1; root >= 0; --root) {
    if (order[root] != -1) continue;
    visit(root);
    while (!calls.empty()) {
      const int v = calls.back().first;
      const std::span<const int> out = edgesOf(v);
      if (calls.back().second < out.size()) {
        const int w = out[calls.back().second++];
        if (order[w] == -1) {
          visit(w);
        } else if (onStack[w]) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      if (low[v] == order[v]) {
        const std::size_t begin = emitted.size();
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          emitted.push_back(w);
        } while (w != v);
        std::sort(emitted.begin() + static_cast<std::ptrdiff_t>(begin), emitted.end());
        emittedEnds.push_back(static_cast<int>(emitted.size()));
      }
      calls.pop_back();
      if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[v]);
    }
  }
  // Reverse the order of the components, each keeping its sorted members.
  std::vector<int>& componentNodes = graph_->componentNodes;
  std::vector<int>& componentEnds = graph_->componentEnds;
  componentNodes.clear();
  componentEnds.clear();
  componentNodes.reserve(emitted.size());
  for (std::size_t c = emittedEnds.size(); c-- > 0;) {
    const std::size_t begin = c == 0 ? 0 : static_cast<std::size_t>(emittedEnds[c - 1]);
    const std::size_t end = static_cast<std::size_t>(emittedEnds[c]);
    componentNodes.insert(componentNodes.end(), emitted.begin() + static_cast<std::ptrdiff_t>(begin),
                          emitted.begin() + static_cast<std::ptrdiff_t>(end));
    componentEnds.push_back(static_cast<int>(componentNodes.size()));
  }
}

void Calculator::Pass::runComponent(std::span<const int> component) {
  const int first = component.front();
  const std::span<const int> firstEdges = edgesOf(first);
  const bool readsItself =
      component.size() > 1 || std::find(firstEdges.begin(), firstEdges.end(), first) != firstEdges.end();
  if (!readsItself) {
    if (dirty_[static_cast<std::size_t>(first)] && runNode(first)) markDependentsDirty(first);
    return;
  }
  if (std::none_of(component.begin(), component.end(), [&](int node) { return dirty_[node] != 0; })) return;

  // Fields that read each other (often across copies: a running total of one
  // field feeding another) settle after a few rounds; a true cycle does not.
  int maxCopies = 1;
  for (int node : component) maxCopies = std::max(maxCopies, nodeAt(node).page->copyCount());
  const int maxRounds = maxCopies + 2;
  bool changed = true;
  for (int round = 0; changed && round < maxRounds; ++round) {
    changed = false;
    for (int node : component) {
      if (runNode(node)) {
        changed = true;
        markDependentsDirty(node);
      }
    }
  }
  if (!changed) return;

  CycleReport report;
  for (int node : component) {
    const Node& n = nodeAt(node);
    report.chain.push_back(n.page->id() + "." +
                           n.page->description()->elements()[static_cast<std::size_t>(n.element)].name());
  }
  std::string key;
  for (const std::string& link : report.chain) key += link + ",";
  if (reported_.insert(key).second) result_.cycles.push_back(std::move(report));
}

void Calculator::Pass::markDependentsDirty(int local) {
  for (int dependent : edgesOf(local)) dirty_[static_cast<std::size_t>(dependent)] = 1;
}

bool Calculator::Pass::runNode(int local) {
  dirty_[static_cast<std::size_t>(local)] = 0;
  const std::size_t id = static_cast<std::size_t>(graph_->ids[static_cast<std::size_t>(local)]);
  const NodeFacts& facts = calculator_.nodeFacts_[id];
  if (facts.script == nullptr) return false;
  const Node node = calculator_.nodes_[id];
  bool changed = false;
  // Copies in order: a copy may read the one before it.
  for (int copy = 0; copy < node.page->copyCount(); ++copy) {
    if (runCopy(node, facts, copy)) {
      changed = true;
      noteChanged(node, *facts.element, copy);
    }
  }
  return changed;
}

bool Calculator::Pass::runCopy(const Node& node, const NodeFacts& facts, int copy) {
  const Cell* cell = node.page->cell(node.element, copy);
  if (cell == nullptr || cell->overridden) return false;
  ReturnServices& services = calculator_.services_;
  Document& document = calculator_.document_;
  ResolvedReads* reads = calculator_.resolvesReads_ ? &node.page->resolvedReads(node.element) : nullptr;

  if (facts.sumsReferences) {
    // The total over the referenced page's copies of what the script gives for each.
    const RefSum* ref = facts.element->refSum();
    Decimal total = Decimal::zero();
    const PageInstance* summed = document.findPage(ref->RefPageName);
    const int copies = summed ? summed->copyCount() : 0;
    for (int k = 0; k < copies; ++k) {
      ExecutionContext ctx =
          runScript(services, ScriptBinding{node.page, facts.element, copy, k, {}, false, reads}, facts.script);
      total += ctx.result().asDecimal();
    }
    return document.store(*node.page, node.element, facts.kind, copy, Value(total));
  }

  ExecutionContext ctx =
      runScript(services, ScriptBinding{node.page, facts.element, copy, std::nullopt, {}, false, reads}, facts.script);
  if (ctx.hasLabelArguments()) {
    if (node.page->labelArguments(node.element, copy) == ctx.labelArguments()) return false;
    node.page->setLabelArguments(node.element, copy, ctx.labelArguments());
    return true;
  }
  if (!ctx.hasResult()) return false;
  return document.store(*node.page, node.element, facts.kind, copy, ctx.result());
}

void Calculator::Pass::noteChanged(const Node& node, const Element& element, int copy) {
  result_.changed.push_back({node.page->id(), element.name(), copy});
}

}  // namespace morvane
