// A newer firmware image on its way from the update server. It is written to
// "<name>.temp", a file created for this download alone in the firmware
// folder, and takes the place of "<name>" only once it is complete and passes
// the image check (digest, length, signature). Until then, and when it
// fails, the image the user had stays as it was and the temporary file goes.
#pragma once
#include <wx/string.h>

#include <functional>

// The file name an address gives: the text after its last "/" (without a
// query or fragment), keeping only letters, digits, ".", "_" and "-" and no
// leading dot; "firmware.bin" when nothing is left.
wxString g_fFirmwareDownloadName(const wxString& url);

class CNewerFirmwareFile {
 public:
  // True when the file at the path is a valid image; else false with the reason.
  using ImageCheck = std::function<bool(const wxString& path, wxString* reason)>;

  // `folder` with a trailing separator.
  CNewerFirmwareFile(const wxString& folder, const wxString& url);
  ~CNewerFirmwareFile();
  CNewerFirmwareFile(const CNewerFirmwareFile&) = delete;
  CNewerFirmwareFile& operator=(const CNewerFirmwareFile&) = delete;

  // Creates the empty temporary file; a leftover of that name is removed
  // first, and a file that appears meanwhile (or a link) is never written
  // through. False with the reason in GetError().
  bool Create();
  // The complete download replaces the final file when `check` accepts it;
  // otherwise it is removed (GetError() says why) and the final file is kept.
  bool Adopt(const ImageCheck& check);
  // Removes the temporary file (a download that did not complete).
  void Discard();

  const wxString& GetTempPath() const { return m_tempPath; }
  const wxString& GetFinalPath() const { return m_finalPath; }
  const wxString& GetError() const { return m_error; }

 private:
  wxString m_tempPath;
  wxString m_finalPath;
  wxString m_error;
  bool m_created = false;
};
