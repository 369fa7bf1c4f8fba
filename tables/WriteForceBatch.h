// Writing, forcing and unforcing a range of monitor rows: the precheck
// against the controller's force limits and the row's own checks, the split
// into elements to send and elements refused, and the hand-over to the link.
#pragma once
#include <wx/string.h>

#include <memory>

#include "tables/ElemValueCheck.h"

class CElemMonArray;
class CForceTable;
class CGVTList;
class CSoftAddrMap;
class wxWindow;

enum class EnumElemCommand { Write, Force, Unforce };

// Takes a batch of elements to the controller; the result comes later to the
// main frame. `refused` lists the rows that were left out.
class IElemCommandSender {
 public:
  virtual ~IElemCommandSender() = default;
  virtual void Send(EnumElemCommand command, std::unique_ptr<CSoftAddrMap> elements,
                    std::unique_ptr<CSoftAddrMap> refused) = 0;
};

// What the batch operations read: the model, the frame's force table and the
// global variables that resolve symbol names.
struct tagElemBatchContext {
  tagElemModel model;
  const CForceTable* forced = nullptr;
  const CGVTList* gvt = nullptr;
  wxWindow* owner = nullptr;
};

// Rows count from 1 (row r is item r - 1). False, after one warning, when a
// force would pass the limits of forced bits or registers, or when a single
// row cannot be written or forced.
bool g_fCheckWriteForce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                        int last, bool force);
// Usable rows the model and force tables accept go to `accepted`, the others
// to `refused`.
void g_fSplitWriteForceRows(const tagElemBatchContext& context, const CElemMonArray& rows,
                            int first, int last, CSoftAddrMap* accepted, CSoftAddrMap* refused,
                            bool force);
// Sends 1 to 255 accepted rows; otherwise warns and sends nothing.
void g_fSendWriteForce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                       int last, bool force, IElemCommandSender& sender);
// Sends the rows the force table can unforce; warns when there are none.
void g_fSendUnforce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                    int last, IElemCommandSender& sender);
