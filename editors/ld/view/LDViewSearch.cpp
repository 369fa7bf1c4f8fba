/*
 * Turns the find sheet's requests into document searches and cursor moves. A search begins at the
 * view's cursor and a hit becomes the new cursor, so repeated requests walk through the diagram
 * with no other stored position. Replace works on the cursor's cell and then searches on.
 */
#include "editors/ld/view/LDViewSearch.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/find/FindRequestRules.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDViewLogic.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
constexpr int IDS_LINE_RANGE = 62270;
constexpr int IDS_FIND_COMPLETED = 62271;

// The cell after (or before) the cursor in reading order, wrapping at the
// ends of the diagram.
void StepFindPosition(const CLDViewLogic& logic, const CLDDoc& doc, bool down, bool first,
                      int& row, int& column) {
  row = logic.GetCursorRow();
  column = logic.GetCursorCol();
  // A first search may match the cursor's own cell; later ones must step off it, or the same match
  // would be found again.
  if (first) return;
  const int lastRow = doc.GetModel()->GetLastRow();
  if (down) {
    if (++column > CLDData::nMaxCol) {
      column = CLDData::nMinCol;
      if (++row > lastRow) row = CLDData::nMinRow;
    }
  } else if (--column < CLDData::nMinCol) {
    column = CLDData::nMaxCol;
    if (--row < CLDData::nMinRow) row = lastRow;
  }
}
}  // namespace

bool g_fLDFindNext(CLDViewLogic& logic, CLDDoc& doc, const tagLDFindOptions& options,
                   wxWindow* owner) {
  int row = 0, column = 0, foundRow = 0, foundCol = 0;
  StepFindPosition(logic, doc, options.down, options.firstSearch, row, column);
  bool found = doc.FindText(row, column, foundRow, foundCol, options.find, options.down,
                            options.matchCase, options.wholeWord);
  // The second pass starts at the first cell going down and at the last going up, so it can come
  // back to the cursor's own cell when that holds the only match.
  if (!found) {
    const int fromRow = options.down ? CLDData::nMinRow : doc.GetModel()->GetLastRow();
    const int fromCol = options.down ? CLDData::nMinCol : CLDData::nMaxCol;
    found = doc.FindText(fromRow, fromCol, foundRow, foundCol, options.find, options.down,
                         options.matchCase, options.wholeWord);
  }
  if (!found) {
    g_fMessageBox(CResString(IDS_FIND_COMPLETED), MB_ICONWARNING, owner);
    return false;
  }
  logic.SetCursorCell(foundRow, foundCol, false);
  logic.RefreshSelection(true, true, true);
  return true;
}

void g_fHandleLDFindRequest(CLDViewLogic& logic, CLDDoc& doc, int request,
                            const tagLDFindOptions& options, wxWindow* owner) {
  switch (request) {
    case FIND_REQUEST_FIND_NEXT:
      g_fLDFindNext(logic, doc, options, owner);
      break;
    case FIND_REQUEST_REPLACE: {
      // A first request only finds; text is replaced by a later request, once the cursor stands on
      // a match.
      if (options.firstSearch) {
        g_fLDFindNext(logic, doc, options, owner);
        break;
      }
      const int result =
          doc.ReplaceInElement(logic.GetCursorRow(), logic.GetCursorCol(), options.find,
                               options.replace, options.matchCase, options.wholeWord, true, nullptr);
      // Result 1 ends the request with the cursor where it is; 2 refreshes the selection first,
      // and every result but 1 goes on to the next match.
      if (result == 1) break;
      if (result == 2) logic.RefreshSelection(true, false, true);
      g_fLDFindNext(logic, doc, options, owner);
      break;
    }
    case FIND_REQUEST_GOTO_LINE: {
      long line = 0;
      if (!options.find.ToLong(&line)) line = 0;
      --line;
      if (line < CLDData::nMinRow || line > doc.GetModel()->GetLastRow()) {
        g_fMessageBox(CResString(IDS_LINE_RANGE), MB_ICONWARNING, owner);
        break;
      }
      logic.SetCursorCell(static_cast<int>(line), CLDData::nMinCol, false);
      logic.RefreshSelection(true, true, false);
      break;
    }
    case FIND_REQUEST_REPLACE_ALL: {
      const int count = doc.ReplaceAll(options.find, options.replace, options.matchCase,
                                       options.wholeWord);
      g_fMessageBox(g_fReplaceCountText(count), MB_ICONWARNING, owner);
      break;
    }
    default:
      break;
  }
}
