// plcsim's command line. Every value is checked against what it can mean, so
// a mistyped option stops the program with a message instead of serving
// another port, speed or fault than the one asked for.
#pragma once
#include <wx/string.h>

#include <string>
#include <vector>

#include "platform/link/sim/server/PlcSimServer.h"

struct tagPlcSimArguments {
  wxString strSeries = "HX5E";
  int nVariant = 1;
  tagSimServerOptions server;  // plcsim's default ports and places until options change them
  int nDropAnswer = 0;
  int nCorruptAnswer = 0;
  int nDelayMs = 0;
  bool bRefusePassword = false;
  int nReportType = -1;
  int nShortenAnswer = 0;
  bool bHelp = false;
};

extern const char* const g_kPlcSimUsage;

// The arguments after the program name. False, with a one-line `error`
// naming the option, for an unknown option, a missing value or one that is
// not a whole number in its range.
bool g_fParsePlcSimArguments(const std::vector<std::string>& args, tagPlcSimArguments* out, wxString* error);

// What plcsim prints about its device search port, USB socket and terminal
// (-1 and empty places print nothing), saying which setting names one the
// program does not find by itself. `ptyDevice` is the terminal's own device.
std::vector<wxString> g_fPlcSimPlaceLines(const tagSimServerOptions& options, int searchPort,
                                          const wxString& ptyDevice);
