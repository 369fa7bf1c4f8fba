/*
 * Carries a write, force or unforce from a range of monitor rows to the sender. The check looks at
 * the range and warns, while the send functions sort each row into an accepted or a refused map,
 * bring the accepted one into the form the link takes and give both maps away. Sending does not
 * run the check itself, so a caller that wants the force limits tested calls it first. Forces and
 * unforces depend on the context's force table and are refused without one; plain writes do not
 * look at it.
 */
#include "tables/WriteForceBatch.h"

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/ElemValueFormat.h"

namespace {
void Warn(const tagElemBatchContext& context, const wxString& text) {
  g_fMessageBox(text, MB_ICONWARNING, context.owner);
}

// Null for a row outside the list lets the loops below skip it, so a range may reach past the last
// item.
const CElemMonItem* Row(const CElemMonArray& rows, int row) {
  return row >= 1 && row <= rows.GetSize() ? rows.GetAt(row - 1) : nullptr;
}

int ForceMode(bool force) { return force ? 1 : 0; }

// The force table counts X and Y by their decimal numbers.
wxString DecimalAddress(wxString address) {
  // The address is taken by value, so the caller keeps its octal form; octal 10 becomes decimal 8
  // in the copy.
  g_fChangeAddrBase(address, 8, 10);
  return address;
}
}  // namespace

bool g_fCheckWriteForce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                        int last, bool force) {
  // The counts before the batch are kept apart from the running ones, because the warnings name
  // both the limit and how much of it was free at the start.
  const int bits0 = context.forced ? context.forced->GetForcedBitCount() : 0;
  const int registers0 = context.forced ? context.forced->GetForcedDataCount() : 0;
  int bits = bits0, registers = registers0;
  for (int r = first; r <= last; ++r) {
    const CElemMonItem* item = Row(rows, r);
    if (!item || !force || item->GetNewValue().empty()) continue;
    const wxString address = item->GetAddress(context.gvt);
    if (address.empty()) continue;
    // An element may add several entries to the force table or none, so the table is asked for the
    // increase. Without a table each row counts as one.
    const int added =
        context.forced ? context.forced->GetIncreaseCount(DecimalAddress(address), item->m_nDataType)
                       : 1;
    if (item->m_nDataType == 1) {
      bits += added;
      if (bits > kMaxForcedBits) {
        Warn(context, wxString::Format(CResString(62706), kMaxForcedBits, kMaxForcedBits - bits0));
        return false;
      }
    } else {
      registers += added;
      if (registers > kMaxForcedRegisters) {
        Warn(context, wxString::Format(CResString(62707), kMaxForcedRegisters,
                                       kMaxForcedRegisters - registers0));
        return false;
      }
    }
  }
  // For several rows the limits are the sole obstacle; unsuitable rows among them are sorted out
  // in the split. A single row goes on to the checks below, so that the user learns why it cannot
  // be sent.
  if (first != last) return true;
  const CElemMonItem* item = Row(rows, first);
  if (!item) return false;
  const int flags = item->CheckFlags();
  const wxString address = item->GetAddress(context.gvt);
  // The value comes before the element: a row with both at fault gives one warning, about its
  // value.
  if (!item->GetNewValue().empty() && (flags & kElemMonBadValue)) {
    Warn(context, wxString::Format(CResString(62702), item->GetNewValue()));
    return false;
  }
  if (!address.empty() && (flags & kElemMonBadElement)) {
    Warn(context, wxString::Format(CResString(62703), item->GetElemName()));
    return false;
  }
  // Hardware must allow the access in either case; a force also needs the force table's consent,
  // with the address in decimal.
  const bool allowed =
      CanForceOrWrite(context.model.hardware, address, ForceMode(force)) != 0 &&
      (!force ||
       (context.forced && context.forced->CanForce(DecimalAddress(address), item->m_nDataType)));
  if (!allowed) {
    Warn(context, wxString::Format(CResString(force ? 62705 : 62704), item->GetElemName()));
    return false;
  }
  if (item->GetNewValue().empty()) {
    Warn(context, wxString::Format(CResString(62702), wxString()));
    return false;
  }
  if (address.empty()) {
    Warn(context, wxString::Format(CResString(62703), wxString()));
    return false;
  }
  return true;
}

void g_fSplitWriteForceRows(const tagElemBatchContext& context, const CElemMonArray& rows,
                            int first, int last, CSoftAddrMap* accepted, CSoftAddrMap* refused,
                            bool force) {
  // Collects the forces accepted so far, so that a later row must fit with the rows before it as
  // well as with what is already forced.
  CForceTable batch;
  for (int r = std::max(first, 1); r <= last; ++r) {
    const CElemMonItem* item = Row(rows, r);
    if (!item) continue;
    const bool usable = item->CheckFlags() == 0 && !item->GetElemName().empty() &&
                        !item->GetNewValue().empty();
    bool accept = false;
    if (usable) {
      const wxString address = item->GetAddress(context.gvt);
      const int type = item->m_nDataType;
      if (!force) {
        accept = CanForceOrWrite(context.model.hardware, address, 0) != 0;
      } else {
        const wxString decimal = DecimalAddress(address);
        accept = CanForceOrWrite(context.model.hardware, address, 1) != 0 && context.forced &&
                 context.forced->CanForce(decimal, type) && batch.CanForce(decimal, type);
        if (accept) batch.AddForceAddr(decimal, type, item->GetNewValue());
      }
    }
    item->PutIntoBuffer(accept ? accepted : refused, context.gvt, ForceMode(force), 0);
  }
}

void g_fSendWriteForce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                       int last, bool force, IElemCommandSender& sender) {
  auto accepted = std::make_unique<CSoftAddrMap>();
  auto refused = std::make_unique<CSoftAddrMap>();
  g_fSplitWriteForceRows(context, rows, first, last, accepted.get(), refused.get(), force);
  const int count = accepted->GetCount();
  // Too large a batch is dropped whole rather than cut, and both maps are freed on return.
  if (count > kMaxForceBatch) {
    Warn(context, CResString(62798));
    return;
  }
  if (count == 0) {
    Warn(context, CResString(force ? 62628 : 62627));
    return;
  }
  // Values travel as "ON", "OFF" or decimal numbers.
  for (const auto& [key, entry] : *accepted)
    if (entry->nDataType != kElemTypeBool)
      entry->strValue = g_fValueToDecimal(entry->strValue, entry->nDataType);
  // The decimal addresses made for the checks were copies, so the map itself still has to be
  // converted before it leaves.
  accepted->OctToDec();
  sender.Send(force ? EnumElemCommand::Force : EnumElemCommand::Write, std::move(accepted),
              std::move(refused));
}

void g_fSendUnforce(const tagElemBatchContext& context, const CElemMonArray& rows, int first,
                    int last, IElemCommandSender& sender) {
  auto accepted = std::make_unique<CSoftAddrMap>();
  auto refused = std::make_unique<CSoftAddrMap>();
  for (int r = std::max(first, 1); r <= last; ++r) {
    const CElemMonItem* item = Row(rows, r);
    if (!item) continue;
    wxString address = item->GetAddress(context.gvt);
    g_fChangeAddrBase(address, 8, 10);
    // New values and row flags play no part here: what counts is whether the element can be
    // unforced according to the table.
    const bool accept = context.forced && context.forced->CanUnforce(address, item->m_nDataType);
    item->PutIntoBuffer(accept ? accepted.get() : refused.get(), context.gvt, 0, 0);
  }
  if (accepted->IsEmpty()) {
    Warn(context, CResString(62687));
    return;
  }
  accepted->OctToDec();
  sender.Send(EnumElemCommand::Unforce, std::move(accepted), std::move(refused));
}
