/*
 * Carries out one request of the find sheet on a chart. The document searches and replaces by cell
 * key, while the view logic supplies the cursor as the starting point and is moved to the result.
 * A request it does not know does nothing.
 */
#include "editors/sfc/view/SFCViewSearch.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/find/FindRequestRules.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCViewLogic.h"

namespace {
constexpr int IDS_ROW_RANGE = 62270;
constexpr int IDS_FIND_COMPLETED = 62271;

uint32_t CursorKey(const CSFCViewLogic& logic) {
  // Uses the same column count as GoToKey, so a key made here leads back to the same cell.
  return CSFCElemBase::GetItemKeyByCoordinate({logic.GetCursorRow(), logic.GetCursorCol()},
                                              CSFCElemBase::m_lMaxCols);
}

// The key of the next match from the cursor; false (after "Find completed") when none.
bool FindFromCursor(CSFCViewLogic& logic, const CSFCDoc& doc, const tagLDFindOptions& options, bool includeCursor,
                    uint32_t& found, wxWindow* owner) {
  // A result of 0 means no match: the cursor stays and the caller must not use the key.
  if (doc.FindNext(found, CursorKey(logic), options.find, options.matchCase, options.wholeWord, options.down,
                   includeCursor) == 0) {
    g_fMessageBox(CResString(IDS_FIND_COMPLETED), MB_OK, owner);
    return false;
  }
  logic.GoToKey(found);
  return true;
}
}  // namespace

void g_fHandleSFCFindRequest(CSFCViewLogic& logic, CSFCDoc& doc, int request, const tagLDFindOptions& options,
                             wxWindow* owner) {
  uint32_t found = 0;
  switch (request) {
    case FIND_REQUEST_FIND_NEXT:
      FindFromCursor(logic, doc, options, false, found, owner);
      break;
    case FIND_REQUEST_REPLACE:
      // On a first search the element under the cursor counts too, so it can be the one replaced.
      if (FindFromCursor(logic, doc, options, options.firstSearch, found, owner))
        doc.ReplaceText(found, options.find, options.replace, options.matchCase, options.wholeWord);
      break;
    case FIND_REQUEST_GOTO_LINE: {
      long row = 0;
      // Text that is no number becomes row 0 and fails the range check below. Rows are typed from
      // 1: in a grid of 32, 32 goes to index 31 and 33 is refused.
      if (!options.find.ToLong(&row)) row = 0;
      if (row - 1 < 0 || row - 1 >= logic.GetGrid().nRows) {
        g_fMessageBox(CResString(IDS_ROW_RANGE), MB_ICONWARNING, owner);
        break;
      }
      logic.SetCursorCell(static_cast<int>(row - 1), 0);
      break;
    }
    case FIND_REQUEST_REPLACE_ALL: {
      CKeySet keys;
      // The keys are gathered before the first replacement, so changing S2 to S20 does not find
      // its own result again.
      doc.FindAll(options.find, keys, options.matchCase, options.wholeWord);
      int count = 0;
      for (uint32_t key : keys) {
        if (!doc.ReplaceText(key, options.find, options.replace, options.matchCase, options.wholeWord)) {
          // A failed replacement ends the run with the cursor on that element. Earlier
          // replacements stay and are still counted in the message.
          logic.GoToKey(key);
          break;
        }
        ++count;
      }
      if (count > 0) {
        g_fMessageBox(g_fReplaceCountText(count), MB_ICONWARNING, owner);
      }
      break;
    }
    default:
      break;
  }
}
