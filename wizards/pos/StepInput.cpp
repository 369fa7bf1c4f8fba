/*
 * Holds the logic of entering a path segment by segment, apart from its window: texts come in
 * through the fields, while messages, questions and drawing go out through m_user. Moving,
 * finishing and displaying share one order: CheckSegment validates the texts and leaves an arc's
 * centre in members, then SavePage stores both, so SavePage relies on a check that has just
 * passed. Segments are kept in the configuration under consecutive keys from 1, in absolute
 * coordinates, and each one starts where the one before it ends.
 */
#include "wizards/pos/StepInput.h"

#include <wx/defs.h>

#include <climits>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/base/ProcessEntries.h"
#include "wizards/pos/POSGeometry.h"
#include "wizards/pos/POSNumberField.h"
#include "wizards/pos/POSTexts.h"

namespace {

constexpr int kMaxSegments = 10023;
constexpr int kRangeExceeded = 10024;
constexpr int kEndOffArc = 10025;
constexpr int kNoArc = 10027;
constexpr int kConfirmDelete = 10028;
constexpr int kKeepFollowing = 10034;

wxString SegmentNumberText(long v) { return wxString::Format("%ld", v); }

// The whole number of a field that passed the character checks.
int FieldValue(const wxString& text) { return static_cast<int>(std::strtol(text.utf8_str(), nullptr, 10)); }

}  // namespace

wxString& tagStepFields::Text(int field) {
  switch (field) {
    case STEP_INIT_SPEED: return initSpeed;
    case STEP_MAX_SPEED: return maxSpeed;
    case STEP_END_X: return endX;
    case STEP_END_Y: return endY;
    case STEP_POINT_X: return pointX;
    case STEP_POINT_Y: return pointY;
    default: return accTime;
  }
}

wxString g_fStepFieldCaption(int field) {
  switch (field) {
    case STEP_INIT_SPEED: return g_fPOSText(10117);
    case STEP_MAX_SPEED: return g_fPOSText(10118);
    case STEP_END_X: return g_fPOSText(10119);
    case STEP_END_Y: return g_fPOSText(10120);
    case STEP_POINT_X: return g_fPOSText(10121);
    case STEP_POINT_Y: return g_fPOSText(10122);
    default: return g_fPOSText(10123);
  }
}

bool CStepInput::CheckNumberField(int field, bool negativeAllowed, int* value) {
  const int refusal = g_fPOSNumberRefusal(fields.Text(field), negativeAllowed, value);
  if (!refusal) return true;
  wxString message = g_fPOSText(refusal);
  message.Replace("%s", g_fStepFieldCaption(field));
  m_user->Warn(message, field);
  return false;
}

bool CStepInput::CheckSegment() {
  int init = 0, max = 0, ex = 0, ey = 0, px = 0, py = 0, acc = 0;
  if (!CheckNumberField(STEP_INIT_SPEED, false, &init) ||
      !CheckNumberField(STEP_MAX_SPEED, false, &max) ||
      !CheckNumberField(STEP_END_X, true, &ex) || !CheckNumberField(STEP_END_Y, true, &ey))
    return false;
  const bool arc = fields.type == 2 || fields.type == 3;
  if (!arc) {
    // A line has no point, so texts left over from an arc are replaced instead of checked.
    fields.pointX = fields.pointY = "0";
  } else if (!CheckNumberField(STEP_POINT_X, true, &px) ||
             !CheckNumberField(STEP_POINT_Y, true, &py)) {
    return false;
  }
  if (!CheckNumberField(STEP_ACC_TIME, false, &acc)) return false;
  if (!arc) return true;

  // The first segment starts at the origin, a later one at the stored end before it.
  int sx = 0, sy = 0;
  auto previous = m_pConfig->m_mapStep.find(m_current - 1);
  if (m_current > 1 && previous != m_pConfig->m_mapStep.end()) {
    sx = previous->second->m_nEndX;
    sy = previous->second->m_nEndY;
  }
  // In centre mode 0 the entered point is the centre itself; in mode 1 it lies on the arc and the
  // centre is computed from it.
  m_centreX = px;
  m_centreY = py;
  if (fields.centreMode == 1) {
    m_throughX = px;
    m_throughY = py;
    if (!g_fArcCentre(sx, sy, px, py, ex, ey, &m_centreX, &m_centreY)) {
      m_user->Warn(g_fPOSText(kNoArc), 0);
      return false;
    }
  }
  // The end is passed twice so that a correction can return two candidates: for a start of (100,
  // 0) around (0, 0), an end typed as (0, 90) would give (0, 100) and (0, -100).
  int endX[2] = {ex, ex}, endY[2] = {ey, ey};
  switch (g_fCheckArcEnd(sx, sy, endX, endY, m_centreX, m_centreY)) {
    case ARC_END_NO_ARC:
      m_user->Warn(g_fPOSText(kNoArc), 0);
      return false;
    case ARC_END_CORRECTED: {
      const wxString text = wxString::Format(g_fPOSText(kEndOffArc), m_centreX, m_centreY, sx, sy,
                                             ex, ey, endX[0], endY[0], endX[1], endY[1]);
      const int choice = m_user->ChooseCorrection(text);
      // Any other answer leaves the texts as typed.
      if (choice == 0 || choice == 1) {
        fields.endX = SegmentNumberText(endX[choice]);
        fields.endY = SegmentNumberText(endY[choice]);
        m_user->FieldsChanged();
      }
      return false;  // the user confirms the corrected end with another Next
    }
    default:
      return true;
  }
}

void CStepInput::SavePage() {
  // For a new segment operator[] creates a null entry, which is filled at once. The map's data
  // stays allocated until DeleteFollowing frees it.
  tagPOSStepData*& slot = m_pConfig->m_mapStep[m_current];
  if (!slot) slot = new tagPOSStepData;
  tagPOSStepData& s = *slot;
  const bool arc = fields.type == 2 || fields.type == 3;
  s.m_nType = fields.type;
  s.m_nCenterMode = arc ? fields.centreMode : 0;
  s.m_nInitSpeed = FieldValue(fields.initSpeed);
  s.m_nMaxSpeed = FieldValue(fields.maxSpeed);
  s.m_nEndX = FieldValue(fields.endX);
  s.m_nEndY = FieldValue(fields.endY);
  s.m_nAccTime = FieldValue(fields.accTime);
  if (!arc) {
    s.m_nPointX = s.m_nPointY = s.m_nCenterX = s.m_nCenterY = 0;
  } else if (fields.centreMode == 1) {
    // Stored crosswise: the point fields take the centre and the centre fields the point passed
    // through, which is how PointsToWrite and LoadSegment read them.
    s.m_nPointX = m_centreX;  // computed by the check
    s.m_nPointY = m_centreY;
    s.m_nCenterX = m_throughX;
    s.m_nCenterY = m_throughY;
  } else {
    s.m_nPointX = s.m_nCenterX = FieldValue(fields.pointX);
    s.m_nPointY = s.m_nCenterY = FieldValue(fields.pointY);
  }
}

void CStepInput::LoadSegment(int number) {
  auto found = m_pConfig->m_mapStep.find(number);
  if (found == m_pConfig->m_mapStep.end() || !found->second) return ClearSegment();
  const tagPOSStepData& s = *found->second;
  fields.type = s.m_nType >= 1 && s.m_nType <= 3 ? s.m_nType : 1;
  fields.centreMode = s.m_nCenterMode == 1 ? 1 : 0;
  fields.initSpeed = SegmentNumberText(s.m_nInitSpeed);
  fields.maxSpeed = SegmentNumberText(s.m_nMaxSpeed);
  fields.endX = SegmentNumberText(s.m_nEndX);
  fields.endY = SegmentNumberText(s.m_nEndY);
  fields.accTime = SegmentNumberText(s.m_nAccTime);
  const bool through = fields.centreMode == 1;
  fields.pointX = SegmentNumberText(through ? s.m_nCenterX : s.m_nPointX);
  fields.pointY = SegmentNumberText(through ? s.m_nCenterY : s.m_nPointY);
  m_throughX = s.m_nCenterX;
  m_throughY = s.m_nCenterY;
  m_user->FieldsChanged();
}

void CStepInput::ClearSegment() {
  // The speeds and accTime are not touched, so a newly added segment starts with those of the one
  // before.
  fields.endX = fields.endY = fields.pointX = fields.pointY = "0";
  fields.type = 1;
  fields.centreMode = 0;
  m_user->FieldsChanged();
}

int CStepInput::StoredCount() const {
  // Keys 1, 2 and 4 count as 2: a gap ends the path.
  int n = 0;
  while (m_pConfig->m_mapStep.count(n + 1)) ++n;
  return n;
}

void CStepInput::Enter() {
  m_current = 1;
  const int count = StoredCount();
  if (count > 0) {
    // A program read back holds each pass-through arc's point in both
    // places: its centre is computed again from its start and end.
    for (int k = 1; k <= count; ++k) {
      tagPOSStepData& s = *m_pConfig->m_mapStep[k];
      // Equal point and centre fields mark an arc whose centre is still to be computed. Once they
      // differ, entering the page again leaves the arc alone.
      if ((s.m_nType != 2 && s.m_nType != 3) || s.m_nCenterMode != 1 ||
          s.m_nPointX != s.m_nCenterX || s.m_nPointY != s.m_nCenterY)
        continue;
      const tagPOSStepData* before = k > 1 ? m_pConfig->m_mapStep[k - 1] : nullptr;
      int cx = 0, cy = 0;
      if (g_fArcCentre(before ? before->m_nEndX : 0, before ? before->m_nEndY : 0, s.m_nCenterX,
                       s.m_nCenterY, s.m_nEndX, s.m_nEndY, &cx, &cy)) {
        s.m_nPointX = cx;
        s.m_nPointY = cy;
      }
    }
    LoadSegment(1);
    DrawPath();
  } else {
    ClearSegment();
  }
  // An empty path counts as one segment still being entered.
  m_total = count > 0 ? count : 1;
}

void CStepInput::MoveNext() {
  if (!CheckSegment()) return;
  SavePage();
  // True means that the range is exceeded. The segment is stored already and stays the current
  // one, so it can still be changed.
  if (CheckElementRange(false)) return;
  if (m_current < m_total) {
    ++m_current;
    DrawPath();
    LoadSegment(m_current);
  } else if (m_current < kPOSMaxSegments) {
    ++m_current;
    // The new segment counts in m_total, but not in StoredCount until its own SavePage.
    ++m_total;
    DrawPath();
    ClearSegment();
  } else {
    m_user->Warn(wxString::Format(g_fPOSText(kMaxSegments), kPOSMaxSegments), 0);
  }
}

bool CStepInput::MovePrevious(bool* wasFirst) {
  // Going back stores the segment too, so one that fails the check cannot be left this way.
  if (!CheckSegment()) return false;
  SavePage();
  *wasFirst = m_current == 1;
  if (m_current > 1) {
    --m_current;
    LoadSegment(m_current);
    DrawPath();
  }
  return true;
}

bool CStepInput::FinishInput() {
  if (!CheckSegment()) return false;
  SavePage();
  int following = 0;
  while (m_pConfig->m_mapStep.count(m_current + following + 1)) ++following;
  // With segment 2 current and 5 stored, three follow and the user decides on them: yes keeps
  // them, no deletes them, cancel stays here.
  if (m_current < m_total && following > 0) {
    const bool english = g_fProcessInterfaceLanguage() == 1033;
    // The English text takes the number of following segments first, the others take the current
    // segment first, so the arguments change places.
    const wxString text =
        english ? wxString::Format(g_fPOSText(kKeepFollowing), following, m_current, following)
                : wxString::Format(g_fPOSText(kKeepFollowing), m_current, following, following);
    const int answer = m_user->AskYesNoCancel(text);
    if (answer == wxID_CANCEL) return false;
    if (answer == wxID_NO) {
      DeleteFollowing(m_current + 1);
      m_total = m_current;
    }
  }
  // Counts all segments that are kept, after any deletion, whereas MoveNext counts up to the
  // current one.
  if (CheckElementRange(true)) return false;
  DrawPath();
  return true;
}

void CStepInput::DeleteFollowing(int number) {
  for (int k = number;; ++k) {
    auto found = m_pConfig->m_mapStep.find(k);
    if (found == m_pConfig->m_mapStep.end()) break;
    // The map holds plain pointers, so erasing the entry alone would leak the segment.
    delete found->second;
    m_pConfig->m_mapStep.erase(found);
  }
}

void CStepInput::Delete() {
  if (!m_user->AskOkCancel(g_fPOSText(kConfirmDelete))) return;
  // Everything from the current segment on goes, not that one alone, so the remaining keys have no
  // gap.
  DeleteFollowing(m_current);
  if (m_current == 1) {
    ClearSegment();
  } else {
    --m_current;
    LoadSegment(m_current);
  }
  m_total = m_current;
  DrawPath();
}

void CStepInput::Display() {
  if (!CheckSegment()) return;
  SavePage();
  DrawPath();
}

bool CStepInput::CheckElementRange(bool all) {
  const int last = all ? StoredCount() : std::min(m_current, StoredCount());
  long words = 0;
  for (int k = 1; k <= last; ++k) {
    const int type = m_pConfig->m_mapStep[k]->m_nType;
    // Must match the steps of v in g_fGeneratePOSProgram: a line and an arc together take 12 + 16
    // = 28 elements.
    words += (type == 2 || type == 3) ? 16 : 12;
  }
  wxString kind;
  int maximum = 0;
  if (m_pConfig->m_nDStart + words > m_pConfig->m_nDAddrMax) {
    kind = "D";
    // Each segment needs one flag: three segments from M2000 on end at M2002.
    maximum = m_pConfig->m_nDAddrMax;
  } else if (m_pConfig->m_nMStart + static_cast<long>(last) - 1 > m_pConfig->m_nMAddrMax) {
    kind = "M";
    maximum = m_pConfig->m_nMAddrMax;
  } else {
    return false;
  }
  wxString text = g_fPOSText(kRangeExceeded);
  text.Replace("%s", kind);
  text.Replace("%d", SegmentNumberText(maximum));
  m_user->Warn(text, 0);
  return true;
}

void CStepInput::DrawPath() {
  const int n = StoredCount();
  for (auto& array : m_arrays) array.assign(n, 0);
  for (int k = 1; k <= n; ++k) {
    const tagPOSStepData& s = *m_pConfig->m_mapStep[k];
    const int i = k - 1;
    // Index 0 belongs to segment 1. For an arc the point fields hold the centre in both centre
    // modes.
    m_arrays[0][i] = s.m_nPointX;
    m_arrays[1][i] = s.m_nPointY;
    m_arrays[2][i] = s.m_nStartX;
    m_arrays[3][i] = s.m_nStartY;
    m_arrays[4][i] = s.m_nEndX;
    m_arrays[5][i] = s.m_nEndY;
    m_arrays[6][i] = s.m_nType;
  }
  m_user->DrawPath(m_arrays, n, m_current);
}
