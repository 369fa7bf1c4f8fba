// Watching, writing, forcing and unforcing elements.
#include <wx/event.h>

#include <memory>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/ElemWriteResultEvent.h"
#include "platform/link/ElementWire.h"
#include "platform/link/ProgramPortCommands.h"

namespace {

// The registered watch list, in the order the controller answers. Touched
// by jobs only, so each link's communication thread has its own.
thread_local std::vector<tagWireElement> g_watched;

// Posts the failure in the same form the job bodies use for a failed exchange, so the window
// handles both with one message.
long Unsent(wxEvtHandler* window, int message, long result) {
  g_fPostWindowMessage(window, message, static_cast<int>(result), 0);
  return result;
}

// Shared body of force, unforce and write. The job is queued without waiting, so the outcome
// reaches the window only as the event built by report; a null map returns RESULT_ERROR with no
// event.
long SendElements(int command, CSoftAddrMap* elements, wxEvtHandler* window) {
  // Takes over the caller's map: the caller must neither free nor use it after the call. The job
  // and both handlers hold shares, so it lives until the last of them is gone.
  std::shared_ptr<CSoftAddrMap> owned(elements);
  if (!owned) return RESULT_ERROR;
  std::vector<tagWireElement> list;
  // Excluded entries are not sent but stay in the map, so the event's copy still shows them. The
  // order of this list matters, since the answer names refused elements by their position in it.
  for (const auto& [key, entry] : *owned)
    if (!entry->nExclude) list.push_back(g_fWireElementOf(key, *entry));
  const std::vector<uint8_t> payload = g_fEncodeWireElements(list, true);
  // Runs outside the window's own code, so the event is queued rather than handled directly;
  // QueueEvent takes ownership of it.
  auto report = [owned, command, window](long result, const CSoftAddrMap& refused) {
    if (window) window->QueueEvent(new CElemWriteResultEvent(result, command, *owned, refused));
  };
  return CCommunicater::GetCurrentLink()->Run(
      [payload, list, report, owned, command](CProgramPortChannel& c) -> long {
        tagPortFrame answer;
        long result = c.Exchange(static_cast<uint8_t>(command), payload, &answer);
        CSoftAddrMap refused;
        if (result == RESULT_OK) {
          std::vector<uint16_t> indexes;
          // An answer that cannot be decoded turns the result into RESULT_ERROR with an empty
          // refused map, even though the exchange itself went through.
          if (!g_fDecodeIndexList(answer.payload, list.size(), &indexes)) {
            result = RESULT_ERROR;
          } else {
            // Indexes count positions in the sent list, not in the map. With three entries and the
            // second excluded, the list holds two, and index 1 means the third entry.
            for (uint16_t i : indexes)
              if (const tagSoftAddr* e = owned->Lookup(list[i].key)) refused.SetAt(list[i].key, *e);
          }
        }
        report(result, refused);
        return result;
      },
      false, [report](long result) { report(result, CSoftAddrMap()); });
}

}  // namespace

// Everything the job needs is built here, so the buffer is not used once the list has been taken
// from it.
long CCommunicater::WriteWatchElem(int programNumber, int programType, CMonitElemBuffer* buffer,
                                   wxEvtHandler* window, int mode, int) {
  if (!buffer) return RESULT_ERROR;
  // The controller numbers X and Y in decimal; the keys stay as the buffer has them.
  CSoftAddrMap watched = buffer->GetWatchedElements();
  watched.OctToDec();
  std::vector<tagWireElement> list;
  for (const auto& [key, entry] : watched) list.push_back(g_fWireElementOf(key, *entry));
  CPayloadWriter w;
  // The program number (two bytes) and type (one byte) come before the element list.
  w.U16(static_cast<uint16_t>(programNumber)).U8(static_cast<uint8_t>(programType));
  const std::vector<uint8_t> elements = g_fEncodeWireElements(list, false);
  w.Bytes(elements.data(), elements.size());
  const std::vector<uint8_t> payload = w.Data();
  return GetCurrentLink()->Run(
      [payload, list, window](CProgramPortChannel& c) -> long {
        tagPortFrame answer;
        const long result = c.Exchange(PORT_WATCH_SET, payload, &answer);
        // The list is kept only if the controller accepted it. After a failure it is emptied, so
        // later reads do nothing instead of storing values under elements of an earlier list.
        g_watched = result == RESULT_OK ? list : std::vector<tagWireElement>();
        if (result != RESULT_OK) g_fPostWindowMessage(window, WM_MONITOR_FAILED, static_cast<int>(result), 0);
        return result;
      },
      mode == EXECUTE_WAIT, [window](long result) { Unsent(window, WM_MONITOR_FAILED, result); }, JOB_WATCH_SET);
}

// A read while the last one is unanswered is not queued: on a slow line
// reads would pile up and hold back every command behind them.
long CCommunicater::ReadWatchElemValue(CMonitElemBuffer* buffer, wxEvtHandler* window, int mode, int) {
  // The job keeps the bare pointer, so when the call does not wait, the buffer must outlive the
  // queued read.
  if (!buffer) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [buffer, window](CProgramPortChannel& c) -> long {
        // With no list registered the read succeeds without any traffic or message.
        if (g_watched.empty()) return RESULT_OK;
        tagPortFrame answer;
        long result = c.Exchange(PORT_WATCH_READ, {}, &answer);
        // Values are matched to elements through the registered list, so an answer that does not
        // fit it counts as a failed read. Success posts nothing; the values are simply in the
        // buffer.
        if (result == RESULT_OK && !g_fStoreWatchAnswer(g_watched, answer.payload, buffer))
          result = RESULT_ERROR;
        if (result != RESULT_OK) g_fPostWindowMessage(window, WM_MONITOR_FAILED, static_cast<int>(result), 0);
        return result;
      },
      mode == EXECUTE_WAIT, [window](long result) { Unsent(window, WM_MONITOR_FAILED, result); }, JOB_WATCH_READ);
}

long CCommunicater::ClearWatchCommand() {
  const std::shared_ptr<CControllerLink> link = GetCurrentLink();
  link->DropMonitoring();  // nothing read for monitoring that has stopped
  return link->Run(
      [](CProgramPortChannel& c) -> long {
        // Emptied before the exchange, so reads stay idle even if the clear command fails.
        g_watched.clear();
        tagPortFrame answer;
        return c.Exchange(PORT_WATCH_CLEAR, {}, &answer);
      },
      false, {}, JOB_TRANSFER);
}

long CCommunicater::ReadFouceElemTable(CSoftAddrMap* forced, int, int) {
  if (!forced) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [forced](CProgramPortChannel& c) -> long {
        tagPortFrame answer;
        const long result = c.Exchange(PORT_READ_FORCED, {}, &answer);
        if (result != RESULT_OK) return result;
        std::vector<tagWireElement> list;
        // Decoded before the caller's map is emptied: a failed exchange or a malformed answer
        // leaves the old contents in place.
        if (!g_fDecodeWireElements(answer.payload, true, &list)) return RESULT_ERROR;
        forced->FreeAllElements();
        for (const tagWireElement& e : list) {
          tagSoftAddr entry;
          entry.strElemName = e.name;
          entry.strValue = e.value;
          entry.nDataType = e.dataType;
          // Type character B and name M0 give the key BM0.
          forced->SetAt(wxString(wxUniChar(e.dataType)) + e.name, entry);
        }
        return RESULT_OK;
      },
      true);
}

// The level picks the command code only; the job is queued either way, and the map is owned by the
// call from here on.
long CCommunicater::Force(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap*, int, int level) {
  return SendElements(level == LEVEL_QUEUED ? CMD_FORCE_QUEUED : CMD_FORCE, elements, window);
}

long CCommunicater::Unforce(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap*, int, int level) {
  return SendElements(level == LEVEL_QUEUED ? CMD_UNFORCE_QUEUED : CMD_UNFORCE, elements, window);
}

long CCommunicater::WriteElemValue(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap*, int,
                                   int level) {
  return SendElements(level == LEVEL_QUEUED ? CMD_WRITE_QUEUED : CMD_WRITE, elements, window);
}


