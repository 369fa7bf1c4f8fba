// Whole-file reads and atomic whole-file writes. A write goes to a temporary
// file in the target's folder and is renamed over the target only once every
// byte is on disk, so a failed save never leaves a truncated file behind.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

// Files larger than this are refused (no file of ours comes near it).
constexpr std::size_t kMaxDataFileBytes = 256u * 1024u * 1024u;

// False (with a message in `error`) when the file cannot be read. Only
// regular files are read: a FIFO, device or folder is refused without
// waiting on it.
bool g_fReadFileBytes(const wxString& path, std::vector<uint8_t>* bytes, wxString* error);

// The opening checks of g_fReadFileBytes, for readers of their own: a file
// descriptor (the caller closes it) and the size, or -1 with a message.
int g_fOpenFileToRead(const wxString& path, uint64_t* size, wxString* error);
// "Cannot read the file <path>: <why>" in the interface language.
wxString g_fCannotReadText(const wxString& path, const wxString& why);

// Replaces the file with `bytes`. An existing read-only file is refused and
// keeps its content; a new file gets the usual permissions (umask applies).
bool g_fWriteFileAtomic(const wxString& path, const std::vector<uint8_t>& bytes, wxString* error);
