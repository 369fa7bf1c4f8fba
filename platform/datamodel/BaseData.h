// Base of every program and table data object that lives in a file of ours.
//
// File image (all integers little-endian, strings in the archive form):
//   "VVDF", u16 layout (1), 4-byte kind tag, u16 content version, u16 flags
//   (bit 0: library form), [library form: identity, description, u16 role,
//   u16 type], u32 content length, content, u32 CRC-32 of everything before.
// A protected unit's file holds this image sealed by CCrypter.
//
// How a file class plugs in: derive from CBaseData and override
//   GetFileKind()        a 4-character tag no other class uses ("IL  ", "GVT ")
//   GetCurrentVersion()  the content version written; raise it on any change
//                        and keep reading older ones (GetOldestVersion())
//   SerializeContent()   write or read the content only; read strictly with
//                        CDataArchive (ReadCount(minItemBytes) for every count)
//                        and throw CArchiveException on anything inconsistent
//   ClearContent()       back to an empty object
// OpenFile, SaveFile, Serialize, protection and the library form come with it.
// A failed load always leaves the object empty, never half loaded.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/datamodel/DataArchive.h"

// Identity written into exported program files (library form).
extern const char* const kLibraryIdentity;  // "Varnix Vuvovovir"

class CBaseData {
 public:
  CBaseData();
  virtual ~CBaseData();
  CBaseData(const CBaseData&) = default;
  CBaseData& operator=(const CBaseData&) = default;

  // Loads a file (a protected unit is opened through CCrypter, and this
  // object then carries its verifier and the encrypted flag). False with
  // GetErrorText() when the file is missing, damaged, of another kind, newer
  // than this program or in the other form (normal / library).
  bool OpenFile(const wxString& path);
  // Writes the file atomically; a protected object is written protected.
  // False with GetErrorText(); the old file is then left as it was.
  bool SaveFile(const wxString& path);

  // The plain file image through an archive (the documents' load and store
  // path). Loading throws CArchiveException with a readable message and
  // leaves the object empty on any damage.
  virtual void Serialize(CDataArchive& ar);

  // The plain image in memory, and loading from one (exactly one image).
  std::vector<uint8_t> SaveToBytes();
  bool LoadFromBytes(const std::vector<uint8_t>& image);

  // Protection. `verifier` is the stored password verifier that
  // CCrypter::DecryptProg hands back (never a password): empty makes the
  // object unprotected, a verifier keeps it protected on the next save.
  // Anything else is refused (FALSE) and changes nothing.
  bool SetPassword(const wxString& verifier);
  const wxString& GetPassword() const { return m_verifier; }
  // Non-zero while the object came from, or will be saved as, a protected unit.
  int GetEncryptFlag() const { return m_verifier.empty() ? 0 : 1; }

  // Content version of the last loaded file (the current one for new objects).
  uint16_t GetFileVersion() const { return m_versionSet ? m_loadedVersion : GetCurrentVersion(); }
  bool IsCurrentVersion() const { return GetFileVersion() == GetCurrentVersion(); }
  // Versions are major.minor in the two bytes; 1.0 is 0x0100.
  bool IsVersion1Dot0() const { return GetFileVersion() == 0x0100; }

  // Library form of exported program files. The form must match the file on
  // load; SaveFile writes the chosen form.
  void SetLibOprMod(bool libraryForm) { m_libraryForm = libraryForm; }
  bool IsLibOprMod() const { return m_libraryForm; }
  void SetLibPrgProp(uint16_t role, uint16_t type, const wxString& description);
  void GetLibPrgInfo(wxString* identity, wxString* description, uint16_t* role,
                     uint16_t* type) const;

  // Message of the last failed OpenFile, SaveFile or LoadFromBytes.
  const wxString& GetErrorText() const { return m_error; }
  // Kind tag of this class, or of the last file a plain CBaseData loaded.
  wxString GetKindTag() const;

 protected:
  // Null for the plain CBaseData, which reads any kind and keeps its content
  // as opaque bytes (enough to read library headers and to copy files).
  virtual const char* GetFileKind() const { return nullptr; }
  virtual uint16_t GetCurrentVersion() const { return 0x0100; }
  virtual uint16_t GetOldestVersion() const { return GetCurrentVersion(); }
  virtual void SerializeContent(CDataArchive& ar, uint16_t version);
  virtual void ClearContent();

 private:
  void StoreImage(CDataArchive& ar);
  void LoadImage(CDataArchive& ar);
  void ResetAfterFailure();

  wxString m_verifier;
  uint16_t m_loadedVersion = 0;
  bool m_libraryForm = false;
  wxString m_libIdentity;
  wxString m_libDescription;
  uint16_t m_libRole = 0;
  uint16_t m_libType = 0;
  wxString m_error;
  char m_opaqueKind[4] = {0, 0, 0, 0};
  std::vector<uint8_t> m_opaqueContent;
  bool m_versionSet = false;
};

// CRC-32 (IEEE 802.3), the check word of our file images.
uint32_t g_fCrc32(const uint8_t* data, std::size_t size);
