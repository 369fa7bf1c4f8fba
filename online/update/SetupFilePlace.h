// Where a downloaded set-up program waits until it may run: a folder made
// for the run (mode 0700) holding one file of a fixed name, created afresh
// without following links. The folder and file go away with the object
// unless Keep() was called (the program is about to start it).
#pragma once
#include <wx/string.h>

class CSetupFilePlace {
 public:
  // `parent`: the folder to make it in; empty takes the system's temporary folder.
  explicit CSetupFilePlace(const wxString& parent = wxString());
  ~CSetupFilePlace();
  CSetupFilePlace(const CSetupFilePlace&) = delete;
  CSetupFilePlace& operator=(const CSetupFilePlace&) = delete;

  // False when the folder or the empty file could not be made (GetError says why).
  bool IsReady() const { return !m_filePath.empty(); }
  const wxString& GetFilePath() const { return m_filePath; }
  const wxString& GetError() const { return m_error; }
  // Removes the file (a download that failed its check).
  void RemoveFile();
  // Lets the owner run the file: mode 0700. False when that failed.
  bool MakeExecutable();
  // The folder and file stay when the object goes.
  void Keep() { m_keep = true; }

  static constexpr const char* kFileName = "Varnix_setup";

 private:
  wxString m_folder;
  wxString m_filePath;
  wxString m_error;
  bool m_keep = false;
};
