// The electrical reading of a ladder grid, the first step of reading it as
// instruction lines.
//
// The left-edge points of the cells that horizontal lines and vertical
// connections join become one node; every point of column 0 is the left
// power rail. Every other element is an edge from the node at its left edge
// to the node right of its last cell; coils and application instructions
// lead to the common sink instead, since their right side drives nothing.
// A rung is a group of edges joined through nodes other than the rail.
#pragma once
#include <vector>

#include "platform/compiler/LadderToIL.h"
#include "platform/datamodel/ladder/LDData.h"

struct tagCircuitEdge {
  int nFrom = 0;
  int nTo = 0;
  SmartPtr<CLDElement> element;
};

struct tagLadderCircuit {
  static constexpr int kRailNode = 0;
  static constexpr int kSinkNode = 1;

  int nNodeCount = 2;
  std::vector<tagCircuitEdge> edges;  // in the reading order of their cells
  // Edge indices of each rung, ascending; rungs in the order of their first edge.
  std::vector<std::vector<int>> rungs;
  // Faults of the grid itself: overlapping elements, something connected
  // after an output, an output whose two sides are joined. A rung holding
  // one of these elements is not read further.
  std::vector<tagLadderFault> faults;
  std::vector<bool> faultyEdges;  // per edge
};

tagLadderCircuit g_fReadLadderCircuit(const CLDData& ladder);

// The fault record for an element: its instruction (or its kind when it has
// none) as the parameter, its cell as the place.
tagLadderFault g_fElementFault(const char* code, const CLDElement& element);
