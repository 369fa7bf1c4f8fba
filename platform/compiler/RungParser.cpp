// Lines into rungs, by following what the controller does with them: the
// result so far hangs on a point of the rung (or is a free block opened by
// a load inside the rung), blocks are kept on the block stack until ANB or
// ORB joins them, and MPS, MRD and MPP keep the points of a split. Whatever
// a ladder cannot show (OR after a split, an output inside an open block, a
// condition that leads nowhere) is refused at its line.
#include <algorithm>
#include <optional>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/RungTree.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {

tagRungBlock Leaf(const SmartPtr<CLDElement>& element) {
  tagRungBlock block;
  block.element = element;
  return block;
}

// Joins two blocks, flattening nested blocks of the same shape (a block
// that already has the shape grows in place, so a long run of AND or OR
// lines joins in linear time).
tagRungBlock Join(tagRungBlock::EnumShape shape, tagRungBlock first, tagRungBlock second) {
  tagRungBlock joined;
  if (first.eShape == shape) {
    joined = std::move(first);
  } else {
    joined.eShape = shape;
    joined.nDepth = first.nDepth + 1;
    joined.items.push_back(std::move(first));
  }
  if (second.eShape == shape) {
    for (tagRungBlock& item : second.items) {
      joined.nDepth = std::max(joined.nDepth, item.nDepth + 1);
      joined.items.push_back(std::move(item));
    }
  } else {
    joined.nDepth = std::max(joined.nDepth, second.nDepth + 1);
    joined.items.push_back(std::move(second));
  }
  return joined;
}

// Each level of nesting and each point of a rung takes a column at least.
constexpr int kDeepest = CLDData::nMaxCol + 1;

class CRungParser {
 public:
  CRungParser(std::deque<tagRung>& rungs, std::vector<wxString>& comments)
      : m_rungs(rungs), m_comments(comments) {}

  bool Take(const tagRungLine& line);
  bool Finish();
  const tagConversionFault& Fault() const { return m_fault; }

 private:
  // The result so far: relative to a point of the rung, or a free block
  // (point null) opened by a load inside the rung.
  struct tagResult {
    tagRungPoint* point = nullptr;
    std::optional<tagRungBlock> block;
  };

  // Nested blocks each take a column at least; deeper ones cannot be drawn.
  bool Deep() const { return m_result.block && m_result.block->nDepth > 2 * kDeepest; }
  bool TooDeep() {
    m_fault.strCode = E_CONV_TOO_WIDE;
    m_fault.params = {m_rung->strFirstText, wxString::Format("%d", m_rung->nFirstLine + 1)};
    m_fault.nLine = m_rung->nFirstLine;
    return false;
  }
  bool Refuse(const char* code, const tagRungLine& line) {
    m_fault.strCode = code;
    m_fault.params = {line.strText};
    m_fault.nLine = line.nLine;
    return false;
  }
  bool IsBus(const tagRungPoint* point) const {
    return point && (point == &m_rung->rail || point == m_step);
  }
  bool Complete() const {
    return m_rung && m_blocks.empty() && m_branches.empty() && !m_result.block &&
           (m_hasOutput || m_step);
  }
  void StartRung(const tagRungLine& line);
  // Hangs the pending block on the current point; the result then sits on
  // the point at the block's end. False when the rung gets too deep.
  bool Settle();

  std::deque<tagRung>& m_rungs;
  std::vector<wxString>& m_comments;
  tagRung* m_rung = nullptr;
  tagRungPoint* m_step = nullptr;  // the rail of the last step point, in a rung of steps
  bool m_hasOutput = false;
  tagResult m_result;
  std::vector<tagResult> m_blocks;
  std::vector<tagRungPoint*> m_branches;
  const tagRungLine* m_last = nullptr;
  tagConversionFault m_fault;
};

void CRungParser::StartRung(const tagRungLine& line) {
  m_rungs.emplace_back();
  m_rung = &m_rungs.back();
  m_rung->nFirstLine = line.nLine;
  m_rung->strFirstText = line.strText;
  m_rung->commentsBefore.swap(m_comments);
  m_step = nullptr;
  m_hasOutput = false;
  m_result = tagResult{&m_rung->rail, std::nullopt};
  m_blocks.clear();
  m_branches.clear();
}

bool CRungParser::Settle() {
  if (!m_result.block) return true;
  tagRungConsumer consumer;
  consumer.block = std::move(*m_result.block);
  consumer.next = std::make_unique<tagRungPoint>();
  tagRungPoint* next = consumer.next.get();
  next->nLevel = m_result.point->nLevel + 1;
  m_result.point->consumers.push_back(std::move(consumer));
  m_result = tagResult{next, std::nullopt};
  return next->nLevel <= kDeepest || TooDeep();
}

bool CRungParser::Take(const tagRungLine& line) {
  if (line.eRole == tagRungLine::ROLE_COMMENT) {
    m_comments.push_back(line.strText);
    return true;
  }
  const tagRungLine* previous = m_last;
  m_last = &line;
  switch (line.eRole) {
    case tagRungLine::ROLE_LOAD:
      if (line.bJoinedLater) {
        if (!m_rung) return Refuse(E_CONV_OUT_OF_PLACE, line);
        m_blocks.push_back(std::move(m_result));
        m_result = tagResult{nullptr, Leaf(line.element)};
        return true;
      }
      // A rung still waiting for its output is one the ladder cannot end.
      if (m_rung && !Complete()) return Refuse(E_CONV_NO_OUTPUT, *previous);
      StartRung(line);
      m_result.block = Leaf(line.element);
      return true;

    case tagRungLine::ROLE_AND:
      if (!m_rung || (!m_result.block && (!m_result.point || IsBus(m_result.point))))
        return Refuse(E_CONV_OUT_OF_PLACE, line);
      m_result.block = m_result.block ? Join(tagRungBlock::SERIES, std::move(*m_result.block), Leaf(line.element))
                                      : Leaf(line.element);
      return !Deep() || TooDeep();

    case tagRungLine::ROLE_OR:
      // In parallel with everything since the rail or the block's load;
      // after a split the ladder has no such branch.
      if (!m_rung || !m_result.block || !(m_result.point == nullptr || IsBus(m_result.point)))
        return Refuse(E_CONV_OUT_OF_PLACE, line);
      m_result.block = Join(tagRungBlock::PARALLEL, std::move(*m_result.block), Leaf(line.element));
      return !Deep() || TooDeep();

    case tagRungLine::ROLE_ANB:
    case tagRungLine::ROLE_ORB: {
      if (!m_rung || m_blocks.empty() || m_result.point || !m_result.block) return Refuse(E_CONV_OUT_OF_PLACE, line);
      tagResult before = std::move(m_blocks.back());
      m_blocks.pop_back();
      const bool series = line.eRole == tagRungLine::ROLE_ANB;
      if (!before.block) {
        // A block joined in series right at a split point is a branch from it.
        if (!series || !before.point || IsBus(before.point)) return Refuse(E_CONV_OUT_OF_PLACE, line);
        m_result.point = before.point;
        return true;
      }
      if (!series && before.point && !IsBus(before.point)) return Refuse(E_CONV_OUT_OF_PLACE, line);
      m_result = tagResult{before.point, Join(series ? tagRungBlock::SERIES : tagRungBlock::PARALLEL,
                                              std::move(*before.block), std::move(*m_result.block))};
      return !Deep() || TooDeep();
    }

    case tagRungLine::ROLE_MPS:
      if (!m_rung || !m_blocks.empty() || !m_result.point || (!m_result.block && IsBus(m_result.point)))
        return Refuse(E_CONV_OUT_OF_PLACE, line);
      if (!Settle()) return false;
      m_branches.push_back(m_result.point);
      return true;

    case tagRungLine::ROLE_MRD:
    case tagRungLine::ROLE_MPP:
      if (!m_rung || !m_blocks.empty() || m_branches.empty()) return Refuse(E_CONV_OUT_OF_PLACE, line);
      if (m_result.block) return Refuse(E_CONV_NO_OUTPUT, *previous);
      m_result = tagResult{m_branches.back(), std::nullopt};
      if (line.eRole == tagRungLine::ROLE_MPP) m_branches.pop_back();
      return true;

    case tagRungLine::ROLE_OUTPUT: {
      if (!m_rung) StartRung(line);
      if (!m_blocks.empty() || !m_result.point) return Refuse(E_CONV_OUT_OF_PLACE, line);
      if (!Settle()) return false;
      tagRungConsumer consumer;
      consumer.output = line.element;
      m_result.point->consumers.push_back(std::move(consumer));
      m_hasOutput = true;
      return true;
    }

    case tagRungLine::ROLE_STEP: {
      const bool chained = m_rung && m_step && !m_hasOutput && m_result.point == m_step &&
                           !m_result.block && m_blocks.empty() && m_branches.empty();
      if (!chained) {
        if (m_rung && !Complete()) return Refuse(E_CONV_NO_OUTPUT, *previous);
        StartRung(line);
      }
      m_result.block = Leaf(line.element);
      if (!Settle()) return false;
      m_step = m_result.point;
      return true;
    }

    case tagRungLine::ROLE_COMMENT: break;
  }
  return true;
}

bool CRungParser::Finish() {
  if (m_rung && !Complete()) return Refuse(E_CONV_NO_OUTPUT, *m_last);
  return true;
}

}  // namespace

bool g_fParseRungs(std::vector<tagRungLine>& lines, std::deque<tagRung>& rungs,
                   std::vector<wxString>& trailingComments, tagConversionFault& fault) {
  // A load opens a rung unless a later ANB or ORB joins its block to the
  // one before: each of them joins the block of the latest open load.
  std::vector<tagRungLine*> open;
  for (tagRungLine& line : lines) {
    line.bJoinedLater = false;
    if (line.eRole == tagRungLine::ROLE_LOAD) open.push_back(&line);
    if ((line.eRole == tagRungLine::ROLE_ANB || line.eRole == tagRungLine::ROLE_ORB) && !open.empty()) {
      open.back()->bJoinedLater = true;
      open.pop_back();
    }
  }
  rungs.clear();
  trailingComments.clear();
  CRungParser parser(rungs, trailingComments);
  for (const tagRungLine& line : lines) {
    if (!parser.Take(line)) {
      fault = parser.Fault();
      return false;
    }
  }
  if (!parser.Finish()) {
    fault = parser.Fault();
    return false;
  }
  return true;
}
