// The controller side of the programming-port protocol for one connection:
// checks each request, runs it on the controller and builds the answer. The
// connection has its own session on the controller, so the passwords it
// proves count for it alone and end with it. A
// request repeated with the same sequence number and command gets the same
// answer again without running twice (the computer resends after a lost
// answer).
#pragma once
#include <wx/string.h>

#include <mutex>
#include <utility>
#include <vector>

#include "platform/link/ProgramPortFrame.h"
#include "platform/link/sim/server/FaultPlan.h"
#include "platform/link/sim/server/SimSession.h"
#include "platform/link/sim/server/SimTarget.h"

class CProgramPortService {
 public:
  // `lock` serialises every call into the controller across connections.
  CProgramPortService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults);
  ~CProgramPortService();  // a download begun and never ended frees the controller's slot
  CProgramPortService(const CProgramPortService&) = delete;
  CProgramPortService& operator=(const CProgramPortService&) = delete;

  // The bytes to send back for a request; empty when the answer is dropped.
  // The request's payload is read where it was received, never kept.
  std::vector<uint8_t> Answer(const tagPortFrameView& request);
  // The serial speed the controller agreed to since the last call (0: none);
  // the line switches to it once the answer is out.
  uint32_t TakeAcceptedBaud() { return std::exchange(m_acceptedBaud, 0u); }
  // The connection's session, for other calls made for the same connection.
  const CSimSession& Session() const { return m_session; }

 private:
  long Execute(const tagPortFrameView& request, std::vector<uint8_t>* payload);
  long SingleCommand(int command);
  long Challenge(const std::vector<uint8_t>& in, std::vector<uint8_t>* out);
  long CheckPassword(int command, const std::vector<uint8_t>& in);
  long SetPassword(int command, const std::vector<uint8_t>& in);
  long Elements(int command, const std::vector<uint8_t>& in, std::vector<uint8_t>* out);
  long WatchRead(std::vector<uint8_t>* out);
  long ReadForced(std::vector<uint8_t>* out);
  long FileBegin(const std::vector<uint8_t>& in);
  long FileChunk(std::span<const uint8_t> in);
  long FileEnd();
  long UploadBegin(const std::vector<uint8_t>& in, std::vector<uint8_t>* out);
  long UploadChunk(const std::vector<uint8_t>& in, std::vector<uint8_t>* out);
  std::vector<uint8_t> Emit(std::vector<uint8_t> answer);

  ISimTarget& m_target;
  uint32_t m_acceptedBaud = 0;
  tagFaultPlan& m_faults;
  CSimSession m_session;

  bool m_hasLast = false;
  uint8_t m_lastSequence = 0;
  uint8_t m_lastCommand = 0;
  std::vector<uint8_t> m_lastAnswer;

  struct tagWatched {
    wxString name;
    int dataType;
  };
  std::vector<tagWatched> m_watched;

  int m_downloadFile = -1;
  uint32_t m_downloadSize = 0;
  std::vector<uint8_t> m_download;
  std::vector<uint8_t> m_upload;
};

// Register words of a value text for a data type (BOOL "ON"/"OFF"/"1"/"0";
// integers in decimal within the type's range; REAL as a number), low word
// first. False for a text that is no such value.
bool g_fValueTextToWords(const wxString& text, int dataType, std::vector<uint16_t>* words);
