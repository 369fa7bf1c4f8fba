// Sends element batches through the controller link; the result arrives at
// `window` (the main frame) as the link's element write result event.
#pragma once
#include "tables/WriteForceBatch.h"

class wxEvtHandler;

class CLinkElemSender : public IElemCommandSender {
 public:
  explicit CLinkElemSender(wxEvtHandler* window) : m_window(window) {}
  void Send(EnumElemCommand command, std::unique_ptr<CSoftAddrMap> elements,
            std::unique_ptr<CSoftAddrMap> refused) override;

 private:
  wxEvtHandler* m_window;
};
