/*
 * Builds the event that reports an element write, copying the maps and their texts anew for each
 * event and each clone so that they can pass between threads.
 */
#include "platform/link/ElemWriteResultEvent.h"

CSoftAddrMap g_fCopySoftAddrMap(const CSoftAddrMap& map) {
  CSoftAddrMap copy;
  for (const auto& [key, entry] : map) {
    // The entry is copied by value before its texts are replaced, so the source map stays
    // unchanged.
    tagSoftAddr e = *entry;
    e.strElemName = wxString(e.strElemName.wc_str());  // unshared text for another thread
    e.strValue = wxString(e.strValue.wc_str());
    copy.SetAt(wxString(key.wc_str()), e);
  }
  return copy;
}

CElemWriteResultEvent::CElemWriteResultEvent(long result, int command, const CSoftAddrMap& requested,
                                             const CSoftAddrMap& refused)
    : CWindowMessageEvent(WM_ELEM_WRITE_RESULT, 0, result) {
  m_result.nResult = result;
  m_result.nCommand = command;
  m_result.requested = g_fCopySoftAddrMap(requested);
  m_refused = g_fCopySoftAddrMap(refused);
}

// Clone comes through here, which gives a queued event its own texts as well.
CElemWriteResultEvent::CElemWriteResultEvent(const CElemWriteResultEvent& other)
    : CWindowMessageEvent(other) {
  m_result.nResult = other.m_result.nResult;
  m_result.nCommand = other.m_result.nCommand;
  m_result.requested = g_fCopySoftAddrMap(other.m_result.requested);
  m_refused = g_fCopySoftAddrMap(other.m_refused);
}
