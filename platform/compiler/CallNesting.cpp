/*
 * Finds subprograms that call themselves and call chains that are too long. g_fCheckCallNesting
 * first runs FindCycle from each subprogram not yet visited and returns at the first cycle,
 * because the recursion in Depth ends only on a graph without one. Depth then works through a memo
 * shared by all roots, which keeps beside each depth the callee that gives it, so that the chain
 * can be spelt out afterwards.
 */
#include "platform/compiler/CallNesting.h"

namespace {
using Subprograms = std::map<uint16_t, tagCallNode>;

// Depth-first search for a cycle; the stack holds the chain when one is found.
bool FindCycle(const Subprograms& subprograms, uint16_t number, std::map<uint16_t, int>& state,
               std::vector<uint16_t>& stack) {
  state[number] = 1;  // on the stack
  stack.push_back(number);
  for (uint16_t callee : subprograms.at(number).calls) {
    // A number without a subprogram is passed over; at() would throw on it.
    if (!subprograms.count(callee)) continue;
    // Reaching a unit still on the stack closes a cycle. It is pushed a second time so that the
    // caller can tell where the cycle begins, as in A, B, C, B.
    if (state[callee] == 1) {
      stack.push_back(callee);
      return true;
    }
    if (state[callee] == 0 && FindCycle(subprograms, callee, state, stack)) return true;
  }
  stack.pop_back();
  state[number] = 2;  // done
  return false;
}

// Longest chain of calls below a subprogram (acyclic), with the callee that gives it.
int Depth(const Subprograms& subprograms, uint16_t number, std::map<uint16_t, std::pair<int, int>>& memo) {
  if (const auto it = memo.find(number); it != memo.end()) return it->second.first;
  int best = 0, via = -1;
  for (uint16_t callee : subprograms.at(number).calls) {
    if (!subprograms.count(callee)) continue;
    const int d = 1 + Depth(subprograms, callee, memo);
    if (d > best) best = d, via = callee;
  }
  memo[number] = {best, via};
  return best;
}
}  // namespace

std::vector<tagCallFault> g_fCheckCallNesting(const std::vector<tagCallNode>& roots,
                                              const Subprograms& subprograms, int maxDepth) {
  std::vector<tagCallFault> faults;
  std::map<uint16_t, int> state;
  for (const auto& entry : subprograms) {
    std::vector<uint16_t> stack;
    if (state[entry.first] == 0 && FindCycle(subprograms, entry.first, state, stack)) {
      // The chain from the first appearance of the repeated unit.
      const uint16_t again = stack.back();
      // Drops the units that only lead to the cycle: A, B, C, B becomes "B > C > B".
      size_t from = 0;
      while (stack[from] != again) ++from;
      tagCallFault fault;
      fault.bRecursion = true;
      fault.strUnit = subprograms.at(again).strName;
      fault.strPath = subprograms.at(again).strPath;
      for (size_t i = from; i < stack.size(); ++i)
        fault.strChain += (i == from ? "" : " > ") + subprograms.at(stack[i]).strName;
      faults.push_back(fault);
      return faults;  // depths mean nothing with a cycle
    }
  }
  std::map<uint16_t, std::pair<int, int>> memo;
  for (const tagCallNode& root : roots) {
    int depth = 0, via = -1;
    for (uint16_t callee : root.calls) {
      if (!subprograms.count(callee)) continue;
      const int d = 1 + Depth(subprograms, callee, memo);
      if (d > depth) depth = d, via = callee;
    }
    // Depth counts calls, not units: MAIN > A > B is 2 and passes a maxDepth of 2.
    if (depth <= maxDepth) continue;
    tagCallFault fault;
    fault.strUnit = root.strName;
    fault.strPath = root.strPath;
    fault.strChain = root.strName;
    // Depth has left a memo entry for each unit on the chain, and -1 marks its end.
    for (int next = via; next >= 0; next = memo[static_cast<uint16_t>(next)].second)
      fault.strChain += " > " + subprograms.at(static_cast<uint16_t>(next)).strName;
    faults.push_back(fault);
  }
  return faults;
}
