// Carries the firmware worker's reports to the dialog's thread. A sent status
// is handled through a queued call while the worker waits for its result; the
// newer-image status is queued as WM_FIRMWARE_STATUS with its address as the
// event's text. Statuses sent on the window's own thread (the file check of
// a start) are handled at once. After Detach (the dialog is going) every send
// is answered -1 at once, so a worker never waits on a window that is gone.
#pragma once
#include <functional>
#include <memory>

#include "online/firmware/FirmwareStatus.h"

class wxEvtHandler;

class CFirmwareStatusBridge : public IFirmwareStatusSink {
 public:
  using Handler = std::function<int(const tagFirmwareStatus& status)>;

  CFirmwareStatusBridge(wxEvtHandler* window, Handler handler);
  ~CFirmwareStatusBridge() override;

  int SendStatus(const tagFirmwareStatus& status) override;
  void PostStatus(const tagFirmwareStatus& status) override;
  // Answers a send still waiting, and every later one, with -1.
  void Detach();

  struct Shared;

 private:
  std::shared_ptr<Shared> m_shared;
};
