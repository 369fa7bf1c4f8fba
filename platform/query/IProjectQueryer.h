// Reads and writes the project file (".sfr"): a UTF-16 XML document with the
// root "project", built element by element by the project centre. Created by
// IQueryerCreater::CreateProjectQueryer and freed with Release().
#pragma once
#include <wx/string.h>

#include <vector>

// One file of a project as the project file stores it. The path is kept
// relative to the file's sub-folder in the file and absolute in memory.
struct tagProjFileEntry {
  int nId = 0;
  int nFileType = 0;  // EnumFileType
  int nProgType = 3;  // 0 main, 1 subprogram, 2 interrupt, 3 data file
  wxString strPath;
  wxString strName;
  wxString strAuthor;
  wxString strCreateTime;
  wxString strModifyTime;
  wxString strDescription;
  int nNumber = -1;
  bool bEncrypted = false;

  bool operator==(const tagProjFileEntry&) const = default;
};

class IProjectQueryer {
 public:
  // The XML declaration; `content` is "version='1.0' encoding='UTF-16'".
  virtual bool AddDeclaration(const wxString& target, const wxString& content) = 0;
  virtual bool AddRootElement(const wxString& name, const wxString& text) = 0;
  // Appends an element under the element found at `parentPath` ("//project").
  virtual bool AddText(const wxString& parentPath, const wxString& name, const wxString& text) = 0;
  virtual bool AddInteger(const wxString& parentPath, const wxString& name, int value) = 0;
  // Appends one "file" element per entry, in order.
  virtual bool WriteFileList(const wxString& parentPath,
                             const std::vector<tagProjFileEntry>& files) = 0;

  // The text of the first element at `path`; false when there is none.
  virtual bool ReadText(const wxString& path, wxString* text) = 0;
  // False when missing or not a whole decimal integer.
  virtual bool ReadInteger(const wxString& path, int* value) = 0;
  // Every element at `path` ("//project/file"); false, list untouched, when
  // any entry lacks a field or holds a malformed number.
  virtual bool ReadFileList(const wxString& path, std::vector<tagProjFileEntry>* files) = 0;

  // Writes the document as UTF-16 with a byte-order mark, atomically: a
  // temporary file beside the target, then a rename. On failure the old file
  // is left whole.
  virtual bool SaveToFile(const wxString& path) = 0;
  // Why the last operation failed.
  virtual const wxString& GetLastError() const = 0;
  virtual void Release() = 0;

 protected:
  virtual ~IProjectQueryer() = default;
};
