// One pass of recalculation: the graph of the nodes to run and of their
// dependents, ordered by strongly connected components, run once each with
// early cut-off; cycles are iterated a bounded number of times and reported.
#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "morvane/recalc/calculator.h"

namespace morvane {

/// The nodes of a pass (by pass-local index), who reads each, and the order
/// to run them in. A full calculation's is kept while the return's pages stay.
struct Calculator::PassGraph {
  std::vector<int> ids;        // local index -> node id
  int startCount = 0;          // the first locals: the nodes the pass starts dirty
  std::vector<int> edgeStart;  // local index -> first of its edges; one more at the end
  std::vector<int> edges;      // the local nodes that read each node
  std::vector<int> componentNodes;  // members of each component, component after component
  std::vector<int> componentEnds;   // end of each component in componentNodes, in dependency order
};

class Calculator::Pass {
 public:
  Pass(Calculator& calculator, RecalcResult& result);
  /// Runs `toRun` and every dependent of `changed`, transitively, in
  /// dependency order; a node runs only when something it reads changed.
  void run(const std::vector<Source>& changed, const std::vector<Node>& toRun);
  /// Runs every script of the return (but the page functions) as `run`
  /// would, on the kept graph of the full calculation.
  void runEverything();

 private:
  /// The pass-local index of a node id, added to the graph when new.
  int localOf(int id);
  void collect(const std::vector<Source>& changed, const std::vector<Node>& toRun);
  void buildGraph();
  std::span<const int> edgesOf(int local) const;
  const Node& nodeAt(int local) const;
  /// Components in dependency order (a component before those that read it).
  void orderComponents();
  void execute();
  void runComponent(std::span<const int> component);
  /// Runs a node's script on every copy; true when a stored value changed.
  bool runNode(int local);
  bool runCopy(const Node& node, const NodeFacts& facts, int copy);
  void noteChanged(const Node& node, const Element& element, int copy);
  void markDependentsDirty(int local);

  Calculator& calculator_;
  RecalcResult& result_;
  PassGraph own_;
  PassGraph* graph_ = &own_;
  std::vector<char> dirty_;
  std::unordered_set<std::string> reported_;
};

}  // namespace morvane
