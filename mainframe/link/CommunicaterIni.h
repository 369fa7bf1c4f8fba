// The link ini file "CommunicaterInfo": the network link's address and the
// USB device, kept beside the settings file. A profile file with the
// sections "SocketInfo" and "UsbInfo"; missing values take the defaults
// 127.0.0.1, port 502, local port 503 and empty texts.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/link/LinkRecords.h"

// The file's path: "CommunicaterInfo" in the folder of CRegistry::FilePath().
wxString g_fCommunicaterIniPath();

// Reads the "SocketInfo" section; a missing file or value takes its default.
// Texts longer than the record's field are cut at the field.
void g_fReadSocketIni(const wxString& path, tagSocketInfo* info);
// Writes the whole "SocketInfo" section; the file's other sections stay.
bool g_fWriteSocketIni(const wxString& path, const tagSocketInfo& info);

// "UsbInfo"/"serialNumber".
void g_fReadUsbIni(const wxString& path, tagUsbInfo* info);
bool g_fWriteUsbIni(const wxString& path, const tagUsbInfo& info);
