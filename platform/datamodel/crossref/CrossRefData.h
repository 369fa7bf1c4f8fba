// The project's cross reference: every use of every element, in the order
// the builders added them, and the element usage list derived from it. The
// element usage table shares its file.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/crossref/CrossRefInfo.h"
#include "platform/datamodel/crossref/ElementUsage.h"

class CGVTList;

class CCrossRefData : public CBaseData {
 public:
  CCrossRefData() = default;
  CCrossRefData(const CCrossRefData& other);
  CCrossRefData& operator=(const CCrossRefData& other);
  bool operator==(const CCrossRefData& other) const;

  // Takes ownership and appends.
  void Add(std::unique_ptr<CCrossRefInfo> info);
  // Removes every entry of one program file (exact file name).
  void DelFromCrossRefTbl(const wxString& fileName);
  void ChangeFileName(const wxString& oldName, const wxString& newName);
  // Marks the entries of one program file as belonging to a protected (1)
  // or plain (0) program.
  void CryptChange(const wxString& fileName, int encrypted);
  void FreeCrossRefInfo() { m_entries.clear(); }
  // Puts the entries in a new order: entry i becomes the one at order[i].
  // Anything but a permutation of all entries changes nothing (false).
  bool Reorder(const std::vector<int>& order);

  const std::vector<std::unique_ptr<CCrossRefInfo>>& GetCrossRefArray() const { return m_entries; }
  int GetSize() const { return static_cast<int>(m_entries.size()); }
  const CCrossRefInfo* GetAt(int index) const;

  // Rewrites the element names as symbols (1) or addresses (0) through the
  // global variable list; names the list does not know stay as they are.
  void SetAddressingWay(const CGVTList* gvt, int way);
  int GetAddressingWay() const { return m_nWay; }

  // One record per element used, grouped by row label (see ElementUsage.h).
  // Symbol names are resolved through `gvt` when given.
  std::vector<tagUsageRecord> GetUsageList(const CGVTList* gvt = nullptr) const;

 protected:
  const char* GetFileKind() const override { return "CRS "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override { m_entries.clear(); }

 private:
  std::vector<std::unique_ptr<CCrossRefInfo>> m_entries;
  int m_nWay = 0;
};
