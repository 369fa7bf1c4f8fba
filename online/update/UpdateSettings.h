// The settings of the update check, under the program's "Settings" key. The
// program reads them and never writes them; a value that is absent takes the
// built-in default.
#pragma once
#include <wx/string.h>

// "UpdateConfig": the address of the version information; empty when absent.
wxString g_fUpdateConfigAddress();
// "UpdateCAFile": a file of trusted certificate authorities; empty (the
// system's own) when absent.
wxString g_fUpdateCAFile();
// "UpdatePublicKey": the public key (64 hexadecimal digits) that releases
// are signed with; the release key when absent.
wxString g_fUpdatePublicKeyText();
// The release key built in as that default.
extern const char* const kReleasePublicKeyHex;
