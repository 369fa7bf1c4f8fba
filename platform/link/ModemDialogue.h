// AT commands to a modem on the serial line: one command line, then the
// modem's result line.
#pragma once
#include <wx/string.h>

#include "platform/link/ByteTransport.h"

enum EnumModemReply {
  MODEM_OK,
  MODEM_CONNECT,
  MODEM_ERROR,
  MODEM_NO_CARRIER,
  MODEM_NO_DIALTONE,
  MODEM_BUSY,
  MODEM_NO_REPLY,  // nothing recognisable within the time-out
  MODEM_LINE_BROKEN,
};

// Sends `command` followed by a carriage return (nothing follows "+++",
// the escape to command state) and waits for a result line.
EnumModemReply g_fModemCommand(IByteTransport& line, const wxString& command, int timeoutMs);
