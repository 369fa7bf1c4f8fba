// A rung as instruction lines describe it, before it is drawn: blocks of
// contacts in series and parallel, and the points where outputs and
// branches attach. Built from lines by g_fParseRungs, drawn by the ladder
// layout of ILToLadder.cpp.
#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "platform/compiler/ILToLadder.h"
#include "platform/datamodel/ladder/LDElement.h"

struct tagRungBlock {
  enum EnumShape { LEAF, SERIES, PARALLEL } eShape = LEAF;
  SmartPtr<CLDElement> element;  // LEAF
  std::vector<tagRungBlock> items;
  int nDepth = 1;  // levels of nesting, a leaf being 1
};

struct tagRungPoint;

// What hangs on a point: an output, or a block leading to a further point.
struct tagRungConsumer {
  SmartPtr<CLDElement> output;
  tagRungBlock block;
  std::unique_ptr<tagRungPoint> next;
};

struct tagRungPoint {
  std::vector<tagRungConsumer> consumers;
  int nLevel = 0;  // blocks between the rail and the point
};

struct tagRung {
  std::vector<wxString> commentsBefore;  // comment lines met before the rung ends
  int nFirstLine = 0;
  wxString strFirstText;
  tagRungPoint rail;
};

// One instruction line as the parser needs it: its element (null for ANB,
// ORB, MPS, MRD, MPP), how it joins, and for comment lines the comment.
struct tagRungLine {
  enum EnumRole {
    ROLE_COMMENT,  // a line with only a comment
    ROLE_LOAD,     // LD-like: opens a block
    ROLE_AND,      // in series with the result so far (also INV, EU, ED)
    ROLE_OR,       // in parallel with the block so far
    ROLE_OUTPUT,   // coil or application instruction
    ROLE_STEP,     // STL
    ROLE_ANB,
    ROLE_ORB,
    ROLE_MPS,
    ROLE_MRD,
    ROLE_MPP,
  } eRole = ROLE_COMMENT;
  bool HasElement() const { return eRole >= ROLE_LOAD && eRole <= ROLE_STEP; }
  SmartPtr<CLDElement> element;
  wxString strText;  // the line as written (comment lines: the comment)
  int nLine = 0;
  bool bJoinedLater = false;  // a load whose block a later ANB or ORB joins (set by the parser)
};

// Groups the lines into rungs; false with the fault at the first line that
// fits no rung, or at the first line of a rung nested deeper than the
// grid's columns can show (which also keeps the drawing's recursion short). Comment lines after the last rung go to `trailingComments`.
bool g_fParseRungs(std::vector<tagRungLine>& lines, std::deque<tagRung>& rungs,
                   std::vector<wxString>& trailingComments, tagConversionFault& fault);
