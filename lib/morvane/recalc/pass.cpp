// One pass of recalculation over the dependents graph.
#include "pass.h"

#include <algorithm>
#include <string>

#include "morvane/script/context.h"

namespace morvane {

Calculator::Pass::Pass(Calculator& calculator, RecalcResult& result)
    : calculator_(calculator), result_(result) {}

int Calculator::Pass::indexOf(const Node& node) {
  auto [it, added] = index_.try_emplace(node, static_cast<int>(nodes_.size()));
  if (added) {
    nodes_.push_back(node);
    edges_.emplace_back();
    dirty_.push_back(0);
  }
  return it->second;
}

void Calculator::Pass::run(const std::vector<Source>& changed, const std::vector<Node>& toRun) {
  for (const Node& node : toRun) dirty_[static_cast<std::size_t>(indexOf(node))] = 1;
  for (const Source& source : changed) {
    for (const Node& node : calculator_.dependentsOf(source.pageId, source.field)) {
      dirty_[static_cast<std::size_t>(indexOf(node))] = 1;
    }
  }
  if (nodes_.empty()) return;
  buildGraph();
  for (const std::vector<int>& component : orderedComponents()) runComponent(component);
}

// Everything reachable from the starting nodes through the dependents tables.
void Calculator::Pass::buildGraph() {
  for (std::size_t next = 0; next < nodes_.size(); ++next) {
    const Node node = nodes_[next];
    for (const Node& dependent : calculator_.dependentsOf(node)) {
      const int target = indexOf(dependent);
      edges_[next].push_back(target);
    }
  }
}

// Tarjan's algorithm without recursion (dependency chains can be long). It
// emits a component after every component that reads it; the reversed
// emission is the dependency order. Roots are taken last-first so that
// unrelated nodes keep their order.
std::vector<std::vector<int>> Calculator::Pass::orderedComponents() const {
  const int count = static_cast<int>(nodes_.size());
  std::vector<int> order(static_cast<std::size_t>(count), -1);
  std::vector<int> low(static_cast<std::size_t>(count), 0);
  std::vector<char> onStack(static_cast<std::size_t>(count), 0);
  std::vector<int> stack;
  std::vector<std::pair<int, std::size_t>> calls;
  std::vector<std::vector<int>> components;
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
      const std::vector<int>& out = edges_[static_cast<std::size_t>(v)];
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
        std::vector<int> component;
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          component.push_back(w);
        } while (w != v);
        std::sort(component.begin(), component.end());
        components.push_back(std::move(component));
      }
      calls.pop_back();
      if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[v]);
    }
  }
  std::reverse(components.begin(), components.end());
  return components;
}

void Calculator::Pass::runComponent(const std::vector<int>& component) {
  const bool readsItself =
      component.size() > 1 ||
      std::find(edges_[component.front()].begin(), edges_[component.front()].end(), component.front()) !=
          edges_[component.front()].end();
  if (!readsItself) {
    const int node = component.front();
    if (dirty_[node] && runNode(node)) markDependentsDirty(node);
    return;
  }
  if (std::none_of(component.begin(), component.end(), [&](int node) { return dirty_[node] != 0; })) return;

  // Fields that read each other (often across copies: a running total of one
  // field feeding another) settle after a few rounds; a true cycle does not.
  int maxCopies = 1;
  for (int node : component) maxCopies = std::max(maxCopies, nodes_[node].page->copyCount());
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
    const Node& n = nodes_[node];
    report.chain.push_back(n.page->id() + "." +
                           n.page->description()->elements()[static_cast<std::size_t>(n.element)].name());
  }
  std::string key;
  for (const std::string& link : report.chain) key += link + ",";
  if (reported_.insert(key).second) result_.cycles.push_back(std::move(report));
}

void Calculator::Pass::markDependentsDirty(int index) {
  for (int dependent : edges_[static_cast<std::size_t>(index)]) dirty_[static_cast<std::size_t>(dependent)] = 1;
}

bool Calculator::Pass::runNode(int index) {
  dirty_[static_cast<std::size_t>(index)] = 0;
  const Node node = nodes_[static_cast<std::size_t>(index)];
  const Element& element = node.page->description()->elements()[static_cast<std::size_t>(node.element)];
  if (!element.hasScript()) return false;
  bool changed = false;
  // Copies in order: a copy may read the one before it.
  for (int copy = 0; copy < node.page->copyCount(); ++copy) {
    if (runCopy(node, element, copy)) {
      changed = true;
      noteChanged(node, element, copy);
    }
  }
  return changed;
}

bool Calculator::Pass::runCopy(const Node& node, const Element& element, int copy) {
  const Cell* cell = node.page->cell(node.element, copy);
  if (cell == nullptr || cell->overridden) return false;
  ReturnServices& services = calculator_.services_;
  Document& document = calculator_.document_;

  if (const RefSum* ref = element.refSum()) {
    // The total over the referenced page's copies of what the script gives for each.
    Decimal total = Decimal::zero();
    const PageInstance* summed = document.findPage(ref->RefPageName);
    const int copies = summed ? summed->copyCount() : 0;
    for (int k = 0; k < copies; ++k) {
      ExecutionContext ctx = runScript(services, ScriptBinding{node.page, &element, copy, k, {}}, element.script().fn);
      total += ctx.result().asDecimal();
    }
    return document.store(*node.page, element, copy, Value(total));
  }

  ExecutionContext ctx = runScript(services, ScriptBinding{node.page, &element, copy, std::nullopt, {}},
                                   element.script().fn);
  if (ctx.hasLabelArguments()) {
    if (node.page->labelArguments(node.element, copy) == ctx.labelArguments()) return false;
    node.page->setLabelArguments(node.element, copy, ctx.labelArguments());
    return true;
  }
  if (!ctx.hasResult()) return false;
  return document.store(*node.page, element, copy, ctx.result());
}

void Calculator::Pass::noteChanged(const Node& node, const Element& element, int copy) {
  result_.changed.push_back({node.page->id(), element.name(), copy});
}

}  // namespace morvane
