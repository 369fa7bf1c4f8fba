// The drive table: the drive (KVF) library subprograms a project links, each
// under the alias its programs call it by.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/BaseData.h"

class CLinkedItem {
 public:
  CLinkedItem() = default;
  CLinkedItem(const wxString& alias, const wxString& program) : m_strAlias(alias), m_strProgram(program) {}
  const wxString& GetAlias() const { return m_strAlias; }
  const wxString& GetProgram() const { return m_strProgram; }
  void SetAlias(const wxString& alias) { m_strAlias = alias; }
  void SetProgram(const wxString& program) { m_strProgram = program; }
  bool operator==(const CLinkedItem&) const = default;

 private:
  wxString m_strAlias;    // the name used in the programs
  wxString m_strProgram;  // the library subprogram it stands for
};

class CLinkedData : public CBaseData {
 public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  const CLinkedItem* GetAt(int index) const;
  void Add(const CLinkedItem& item) { m_items.push_back(item); }
  void RemoveAll() { m_items.clear(); }
  bool operator==(const CLinkedData& other) const { return m_items == other.m_items; }

 protected:
  const char* GetFileKind() const override { return "ADT "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override { m_items.clear(); }

 private:
  std::vector<CLinkedItem> m_items;
};
