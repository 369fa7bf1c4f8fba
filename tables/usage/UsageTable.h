// The element usage table's logic over its grid: one row per group of ten
// element numbers of one kind (eight for the octal X and Y), a mark under
// the last digit of every element used, the filter's kinds and ranges, and
// the jump to the first use of a marked element. Nothing in it is edited or
// sorted.
#pragma once
#include <vector>

#include "platform/datamodel/crossref/ElementUsage.h"
#include "tables/base/TableView.h"
#include "tables/crossref/CrossRefTable.h"
#include "tables/usage/UsageFilter.h"

class CCrossRefData;
class CGVTList;

constexpr int kUsageColumnCount = 11;  // the row labels and the digits 0 to 9

class CCRTUsageView : public CTableView {
 public:
  explicit CCRTUsageView(ITableGrid& grid);

  void SetData(const CCrossRefData* data, const CGVTList* gvt, const wxString& projectPath) {
    m_data = data;
    m_gvt = gvt;
    m_projectPath = projectPath;
  }
  CrossRefJump onJump;
  UsageFilter& GetFilter() { return m_filter; }

  // Every record, whatever the filter says.
  void FillGrid() override;
  // The records the filter passes, and a last row telling how many it left out.
  void FillFiltered();
  // The element of the cursor cell; empty unless the cell holds the mark.
  wxString GetCellElemName() const;
  // Goes to the k-th use listed of the cursor cell's element.
  bool LocateElement(int k = 1);

  bool IsCellEditable(int, int) const override { return false; }
  bool IsEditable() const override { return false; }
  bool CanReplace() const override { return false; }
  bool IsSortable() const override { return false; }

 private:
  void Fill(bool filtered);

  const CCrossRefData* m_data = nullptr;
  const CGVTList* m_gvt = nullptr;
  wxString m_projectPath;
  UsageFilter m_filter;
};
