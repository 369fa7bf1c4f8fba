// How deep subprogram calls nest, from the main program and the interrupt
// programs down: a unit that reaches itself again calls itself, and a chain
// longer than the model allows is refused.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

struct tagCallNode {
  wxString strName;
  wxString strPath;
  std::vector<uint16_t> calls;  // subprogram numbers
};

struct tagCallFault {
  bool bRecursion = false;  // else too deep
  wxString strUnit;         // the unit the chain starts from
  wxString strPath;
  wxString strChain;        // "MAIN > A > B"
};

// `roots`: main and interrupt programs; `subprograms` by number. A cycle
// is the one fault given (depths mean nothing then); otherwise each root
// whose deepest chain passes `maxDepth` calls.
std::vector<tagCallFault> g_fCheckCallNesting(const std::vector<tagCallNode>& roots,
                                              const std::map<uint16_t, tagCallNode>& subprograms,
                                              int maxDepth);
