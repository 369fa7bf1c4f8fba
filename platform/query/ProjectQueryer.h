// The project file queryer over a pugixml document.
#pragma once
#include <pugixml.hpp>

#include "platform/query/IProjectQueryer.h"

class CProjectQueryer : public IProjectQueryer {
 public:
  // Reads the file at `path`; false with GetLastError() when it is no
  // regular file, holds malformed UTF-16 or UTF-8, or is no XML.
  bool Load(const wxString& path);

  bool AddDeclaration(const wxString& target, const wxString& content) override;
  bool AddRootElement(const wxString& name, const wxString& text) override;
  bool AddText(const wxString& parentPath, const wxString& name, const wxString& text) override;
  bool AddInteger(const wxString& parentPath, const wxString& name, int value) override;
  bool WriteFileList(const wxString& parentPath,
                     const std::vector<tagProjFileEntry>& files) override;
  bool ReadText(const wxString& path, wxString* text) override;
  bool ReadInteger(const wxString& path, int* value) override;
  bool ReadFileList(const wxString& path, std::vector<tagProjFileEntry>* files) override;
  bool SaveToFile(const wxString& path) override;
  const wxString& GetLastError() const override { return m_error; }
  void Release() override { delete this; }

 private:
  pugi::xml_node Find(const wxString& path);
  bool Fail(const wxString& reason);
  wxString BadText(const wxString& where) const;
  bool TakeText(const char* text, const wxString& where, wxString* value);

  pugi::xml_document m_doc;
  wxString m_path;
  wxString m_error;
};
