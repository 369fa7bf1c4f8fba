// A sequential function chart (SFC) program unit: its elements on the chart
// grid, the ladder networks of its steps, ladder blocks and transitions, and
// its local variable table.
//
// File content (after CBaseData's header; version 1.0 is the empty chart
// that new units start as): u8 addressing way (0 addresses, 1 symbols), the
// local variable table, the element count in the count form, then one
// element record each in ascending key order (SFCElem.cpp: int32 type, row,
// column, text, comment, for types 0-3 the u32 length and image of the
// ladder, for lines one byte of connections). docs/CHARTS.md has the rules.
#pragma once
#include <wx/string.h>

#include <cstdint>

#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/sfc/SFCElemMap.h"
#include "platform/datamodel/tables/LVTList.h"

class CGVTList;

class CSFCData : public CBaseData {
 public:
  CSFCData() = default;
  CSFCData(const CSFCData&) = delete;
  CSFCData& operator=(const CSFCData&) = delete;

  CSFCElemMap* GetSFCMap() { return &m_elements; }
  const CSFCElemMap* GetSFCMap() const { return &m_elements; }
  CLVTList* GetLVTList() { return &m_locals; }
  const CLVTList* GetLVTList() const { return &m_locals; }

  bool IsShowSymbol() const { return m_addressWay == 1; }
  // Writes element texts and every ladder in symbols (1) or addresses (0);
  // true when any text changed. Without a global list only the way is kept.
  virtual bool SetAddressingWay(int way, const CGVTList* globals);

  // The neighbours of an element; null at the edge or when the cell is empty.
  SmartPtr<CSFCElemBase> GetLeftElem(const SmartPtr<CSFCElemBase>& element) const;
  SmartPtr<CSFCElemBase> GetUpElem(const SmartPtr<CSFCElemBase>& element) const;
  SmartPtr<CSFCElemBase> GetDownElem(const SmartPtr<CSFCElemBase>& element) const;

  // The first number of a kind no element uses yet: kind 0 the lowest free
  // initial step (0 to 19), kind 1 the lowest free step from 20, kind 2 the
  // lowest n of a free "LAD<n>" block name (from 0). -1 when none is left or
  // for another kind. Symbol texts count through `globals`.
  int GetFirstUnuseID(int kind, const CGVTList* globals) const;
  // The step or ladder block that already bears the name or address (any
  // case, shown text or address form); null when none.
  SmartPtr<CSFCElemBase> GetFirstBlockbyName(const wxString& text) const;

  // Lists every match in the output window's find page: an element whose
  // text matches (locate kind 1), and every matching cell of an element's
  // ladder (locate kind 2). Returns the number of matches.
  int FindInProg(const wxString& filePath, const wxString& text, bool matchCase, bool wholeWord) const;

  // Same elements (with ladders), locals and way.
  bool SameChart(const CSFCData& other) const;

 protected:
  const char* GetFileKind() const override { return "SFC "; }
  uint16_t GetCurrentVersion() const override { return 0x0101; }
  uint16_t GetOldestVersion() const override { return 0x0100; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override;

 private:
  CSFCElemMap m_elements;
  CLVTList m_locals;
  int m_addressWay = 0;
};
