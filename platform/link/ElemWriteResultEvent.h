// WM_ELEM_WRITE_RESULT: the outcome of a write, force or unforce. The event
// owns deep copies of the requested and the refused elements, so the
// receiver frees nothing by hand and a queued copy stays valid.
#pragma once
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/SoftAddr.h"

struct tagCommunicateResult {
  long nResult = 0;
  int nCommand = 0;           // 217/221 force, 218/222 unforce, 220/224 write
  CSoftAddrMap requested;     // the elements sent
};

CSoftAddrMap g_fCopySoftAddrMap(const CSoftAddrMap& map);

class CElemWriteResultEvent : public CWindowMessageEvent {
 public:
  CElemWriteResultEvent(long result, int command, const CSoftAddrMap& requested,
                        const CSoftAddrMap& refused);
  CElemWriteResultEvent(const CElemWriteResultEvent& other);
  const tagCommunicateResult& GetResult() const { return m_result; }
  // Empty when nothing was refused (the old null map).
  const CSoftAddrMap& GetRefused() const { return m_refused; }
  wxEvent* Clone() const override { return new CElemWriteResultEvent(*this); }

 private:
  tagCommunicateResult m_result;
  CSoftAddrMap m_refused;
};
