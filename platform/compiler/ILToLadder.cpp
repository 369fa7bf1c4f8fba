/*
 * Turns instruction lines into ladder elements on a grid in three stages: the verifier checks each
 * line and its result gives the line a role and, where the role has one, an element; g_fParseRungs
 * groups the lines into rungs; CLadderLayout places comments and rungs from top to bottom. The
 * layout collects elements and vertical links in its own containers and touches the target ladder
 * in MoveInto, the last step, so a fault found earlier leaves the ladder as it was. Line faults
 * are gathered over the whole input, while a parse or width fault ends the conversion at once.
 */
#include "platform/compiler/ILToLadder.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/RungTree.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {

tagConversionFault LineFault(const char* code, const wxString& text, int line) {
  return tagConversionFault{code, {text}, line};
}

// A line's comment without its "//".
wxString CommentText(const wxString& comment) {
  wxString text = comment.Mid(2);
  return text.Trim(false);
}

tagLDCheckRecord RecordOf(const tagCheckResult& result) {
  tagLDCheckRecord record;
  record.strName = result.strInsName;
  record.nKind = result.nElemKind;
  record.operands.assign(result.strAddrList.begin(), result.strAddrList.end());
  record.symbols.assign(result.strSymbolList.begin(), result.strSymbolList.end());
  record.operandKinds = result.nOperandKinds;
  record.dataTypes = result.nDataTypes;
  return record;
}

// The role of a checked line; false when no ladder element shows it.
bool RoleOf(const tagCheckResult& result, tagRungLine::EnumRole* role) {
  // The kind decides first and the prefix of the mnemonic second: among contacts and comparisons,
  // AN continues in series, OR in parallel, and the rest load. ANB and ORB would match these
  // prefixes too, so they depend on having the two line kinds below.
  const wxString name = result.strInsName.Upper();
  switch (result.nElemKind) {
    case CLDElement::ELEM_NO_CONTACT:
    case CLDElement::ELEM_NC_CONTACT:
    case CLDElement::ELEM_RISING_CONTACT:
    case CLDElement::ELEM_FALLING_CONTACT:
    case CLDElement::ELEM_COMPARE:
      // Comparisons without a joining form ("DCMP=") open a block, as a load does.
      *role = name.StartsWith("AN") ? tagRungLine::ROLE_AND
              : name.StartsWith("OR") ? tagRungLine::ROLE_OR
                                      : tagRungLine::ROLE_LOAD;
      return true;
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
    case CLDElement::ELEM_INVERT: *role = tagRungLine::ROLE_AND; return true;
    case CLDElement::ELEM_STEP: *role = tagRungLine::ROLE_STEP; return true;
    case CLDElement::ELEM_BOX:
    case CLDElement::ELEM_COIL: *role = tagRungLine::ROLE_OUTPUT; return true;
    // The instruction set gives ANB and ORB the kinds of the lines they draw.
    case CLDElement::ELEM_HLINE: *role = tagRungLine::ROLE_ANB; return true;
    case CLDElement::ELEM_VLINE: *role = tagRungLine::ROLE_ORB; return true;
    default: break;
  }
  // These three have no case of their own in the switch, so the upper-cased name tells them apart.
  // For a name outside them the caller reports that no ladder element shows the line.
  if (name == "MPS") *role = tagRungLine::ROLE_MPS;
  else if (name == "MRD") *role = tagRungLine::ROLE_MRD;
  else if (name == "MPP") *role = tagRungLine::ROLE_MPP;
  else return false;
  return true;
}

struct tagSize {
  int nWidth = 0;
  int nHeight = 0;
};

// Draws rungs row by row. Elements go into a map by cell; vertical
// connections are put in afterwards, as the down-link of the element in
// their cell or as a vertical line in an empty one.
class CLadderLayout {
 public:
  void Comment(const wxString& text) {
    auto comment = std::make_shared<CLDBlockComm>();
    comment->SetCoor(m_row++, CLDData::nMinCol);
    comment->SetWidth(CLDData::nMaxCol + 1);
    comment->SetText(text);
    m_cells[comment->GetKey()] = comment;
  }
  // False when the rung does not fit into the grid's columns.
  bool Rung(const tagRung& rung) {
    // Elements beyond the last column are still placed and just clear this flag, so after a false
    // result the layout holds cells outside the grid and must be dropped.
    m_fits = true;
    // A rung takes at least one row, even when its rail has no consumers, so two rungs never start
    // in the same row.
    m_row += std::max(1, PlacePoint(rung.rail, m_row, CLDData::nMinCol));
    return m_fits;
  }
  void MoveInto(CLDData& ladder) {
    // Links wait until here because the element to the right of a merge is placed after the
    // branches that meet there. Drawn earlier, a link would find that cell empty, and its vertical
    // line would then be replaced by the element.
    for (const auto& [row, column] : m_links) {
      const auto it = m_cells.find(CLDElement::MakeKey(row, column));
      if (it != m_cells.end()) {
        it->second->SetDownLink(true);
        continue;
      }
      auto line = std::make_shared<CLDVLine>();
      line->SetCoor(row, column);
      m_cells[line->GetKey()] = line;
    }
    ladder.RemoveAll();
    for (const auto& [key, element] : m_cells) ladder.AddElem(element);
    ladder.IncreaseMaxElemRow(ladder.GetMaxElemRow());
  }

 private:
  // Adds widths and takes the greatest height for a series, the reverse for a parallel block. Two
  // contacts one cell wide in series, parallel to a single one, measure 2 columns by 2 rows.
  static tagSize Measure(const tagRungBlock& block) {
    tagSize size;
    for (const tagRungBlock& item : block.items) {
      const tagSize part = Measure(item);
      if (block.eShape == tagRungBlock::SERIES) {
        size.nWidth += part.nWidth;
        size.nHeight = std::max(size.nHeight, part.nHeight);
      } else {
        size.nWidth = std::max(size.nWidth, part.nWidth);
        size.nHeight += part.nHeight;
      }
    }
    if (block.eShape == tagRungBlock::LEAF) size = {block.element->GetWidth(), 1};
    return size;
  }
  void Put(const SmartPtr<CLDElement>& element, int row, int column) {
    element->SetCoor(row, column);
    if (element->GetLastCol() > CLDData::nMaxCol) m_fits = false;
    m_cells[element->GetKey()] = element;
  }
  // Joins the left edges of `column` from the first to the last of `rows`.
  void Link(int column, const std::vector<int>& rows) {
    // A link in row r reaches down to row r + 1, so the last row gets none: branches starting in
    // rows 3 and 5 give links in rows 3 and 4. Branches in the first column start from the rail
    // and need no link.
    if (column <= CLDData::nMinCol || rows.size() < 2) return;
    // The merge of a parallel block that ends in the last column falls outside the grid, so the
    // rung counts as too wide although its elements fit.
    if (column > CLDData::nMaxCol) m_fits = false;
    for (int r = rows.front(); r < rows.back(); ++r) m_links.insert({r, column});
  }

  // Returns the columns used, from which the caller works out where the next part starts.
  int PlaceBlock(const tagRungBlock& block, int row, int column) {
    switch (block.eShape) {
      case tagRungBlock::LEAF: Put(block.element, row, column); return block.element->GetWidth();
      case tagRungBlock::SERIES: {
        int c = column;
        for (const tagRungBlock& item : block.items) c += PlaceBlock(item, row, c);
        return c - column;
      }
      case tagRungBlock::PARALLEL: {
        const int width = Measure(block).nWidth;
        std::vector<int> tops;
        int r = row;
        for (const tagRungBlock& item : block.items) {
          tops.push_back(r);
          // Shorter branches are filled up with horizontal lines so that they reach the merge: in
          // a block 3 wide at column 4, a branch 1 wide gets lines in columns 5 and 6.
          for (int c = column + PlaceBlock(item, r, column); c < column + width; ++c)
            Put(std::make_shared<CLDHLine>(), r, c);
          r += Measure(item).nHeight;
        }
        Link(column, tops);
        Link(column + width, tops);
        return width;
      }
    }
    return 0;
  }
  // Returns the rows the point's consumers take.
  int PlacePoint(const tagRungPoint& point, int row, int column) {
    std::vector<int> tops;
    int r = row;
    for (const tagRungConsumer& c : point.consumers) {
      tops.push_back(r);
      if (c.output) {
        Put(c.output, r, column);
        ++r;
        continue;
      }
      // A block and the point after it share their top row, so the taller of the two decides where
      // the next consumer starts: a block two rows high followed by three outputs takes three
      // rows.
      const int width = PlaceBlock(c.block, r, column);
      const int below = PlacePoint(*c.next, r, column + width);
      r += std::max({1, Measure(c.block).nHeight, below});
    }
    Link(column, tops);
    return r - row;
  }

  // Keyed by cell, so a second element put into the same cell replaces the first.
  std::map<int32_t, SmartPtr<CLDElement>> m_cells;
  std::set<std::pair<int, int>> m_links;
  // The next free row. Comments and rungs move it down, so they must be added in the order in
  // which they are to appear.
  int m_row = CLDData::nMinRow;
  bool m_fits = true;
};

}  // namespace

std::vector<tagConversionFault> g_fILToLadder(const std::vector<wxString>& lines,
                                              ICompileExecuter& verifier, bool showSymbols,
                                              CLDData& ladder) {
  std::vector<tagConversionFault> faults;
  std::vector<tagRungLine> rungLines;
  tagCheckResult result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int index = static_cast<int>(i);
    wxString text = lines[i];
    text.Trim(true).Trim(false);
    // A refused line does not stop the loop, so one run reports the faults of several lines. The
    // verifier's message follows the line's text as the second parameter.
    if (!verifier.Verify(text, &result, 0)) {
      faults.push_back(LineFault(E_CONV_BAD_LINE, text, index));
      faults.back().params.push_back(result.GetMessageText(0));
      continue;
    }
    tagRungLine line;
    line.nLine = index;
    line.strText = text;
    if (!result.HasInstruction()) {
      if (result.strComment.empty()) continue;  // an empty line
      line.strText = CommentText(result.strComment);
      rungLines.push_back(line);
      continue;
    }
    if (!RoleOf(result, &line.eRole)) {
      faults.push_back(LineFault(E_CONV_NO_ELEMENT, text, index));
      continue;
    }
    // Stays null for a role without an element; the tests below rely on this to skip the element's
    // setup and to save the line's comment.
    if (line.HasElement()) line.element = CLDData::CreateCorrespondElem(result.nElemKind);
    if (line.element) {
      line.element->SetCheckResult(RecordOf(result), showSymbols);
      line.element->SetComment(CommentText(result.strComment));
    }
    rungLines.push_back(line);
    if (!line.element && !result.strComment.empty()) {
      // No element keeps the comment of ANB, ORB, MPS, MRD or MPP: it becomes
      // a comment row before the next rung.
      tagRungLine comment;
      comment.nLine = index;
      comment.strText = CommentText(result.strComment);
      rungLines.push_back(comment);
    }
  }
  // Rungs are parsed from a complete set of lines; with a refused line left out, the parser could
  // report faults that come merely from the gap.
  if (!faults.empty()) return faults;

  std::deque<tagRung> rungs;
  std::vector<wxString> trailing;
  tagConversionFault fault;
  if (!g_fParseRungs(rungLines, rungs, trailing, fault)) return {fault};

  CLadderLayout layout;
  for (const tagRung& rung : rungs) {
    for (const wxString& comment : rung.commentsBefore) layout.Comment(comment);
    // The fault points to the rung's first line, since the width results from the rung as a whole
    // and not from one instruction.
    if (!layout.Rung(rung)) return {LineFault(E_CONV_TOO_WIDE, rung.strFirstText, rung.nFirstLine)};
  }
  for (const wxString& comment : trailing) layout.Comment(comment);
  layout.MoveInto(ladder);
  return faults;
}
