// One pass of recalculation: the graph of the nodes to run and of their
// dependents, ordered by strongly connected components, run once each with
// early cut-off; cycles are iterated a bounded number of times and reported.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "morvane/recalc/calculator.h"

namespace morvane {

class Calculator::Pass {
 public:
  Pass(Calculator& calculator, RecalcResult& result);
  /// Runs `toRun` and every dependent of `changed`, transitively, in
  /// dependency order; a node runs only when something it reads changed.
  void run(const std::vector<Source>& changed, const std::vector<Node>& toRun);

 private:
  int indexOf(const Node& node);
  void buildGraph();
  /// Components in dependency order (a component before those that read it).
  std::vector<std::vector<int>> orderedComponents() const;
  void runComponent(const std::vector<int>& component);
  /// Runs a node's script on every copy; true when a stored value changed.
  bool runNode(int index);
  bool runCopy(const Node& node, const Element& element, int copy);
  void noteChanged(const Node& node, const Element& element, int copy);
  void markDependentsDirty(int index);

  Calculator& calculator_;
  RecalcResult& result_;
  std::vector<Node> nodes_;
  std::unordered_map<Node, int, NodeHash> index_;
  std::vector<std::vector<int>> edges_;  // node -> the nodes that read it
  std::vector<char> dirty_;
  std::unordered_set<std::string> reported_;
};

}  // namespace morvane
