// The element value dialog's logic: which elements it lists for each mode,
// how a typed value is shown and checked, and the batch that OK sends.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "tables/ElemValueCheck.h"

class CForceTable;
class CSoftAddrMap;

enum EnumElemValueDlgMode {
  ELEM_DLG_FORCE = 0,
  ELEM_DLG_WRITE = 1,
  ELEM_DLG_UNFORCE = 2,
  ELEM_DLG_READ_FORCED = 3,
};

// Grid columns after the hidden first one.
enum { ELEM_COL_ADDRESS = 1, ELEM_COL_TYPE, ELEM_COL_FORMAT, ELEM_COL_VALUE, ELEM_COL_CHOSEN };

struct tagElemValueRow {
  wxString address;   // as the user writes it (X and Y octal)
  wxString typeName;  // "BOOL", "WORD", ...
  wxString format;    // display format text
  wxString value;
  bool chosen = true;

  bool operator==(const tagElemValueRow&) const = default;
};

wxString g_fElemValueDlgTitle(int mode);
// "" for codes other than the six data types.
wxString g_fElemValueDlgTypeName(int code);

// The rows a mode offers: the caller's elements that may be forced (mode 0),
// written (1) or unforced (2); in mode 3 the forced elements. BOOL values are
// proposed inverted for force and write.
std::vector<tagElemValueRow> g_fElemValueDlgRows(int mode, const CSoftAddrMap* elements,
                                                 const CForceTable& forced,
                                                 const tagElemModel& model);

bool g_fCanEditElemValueCell(int mode, const tagElemValueRow& row, int column);
// A value in another display format; unknown format texts leave it as it is.
wxString g_fElemValueInFormat(const wxString& value, const wxString& format, int dataType);
// The text a value cell shows after the user typed `typed`.
wxString g_fElemValueAfterEdit(const wxString& typed, const wxString& format, int dataType);

// Binary digits of the whole 32-bit number for WORD, INT and DWORD too.
wxString g_fElemDlgValueToBinary(const wxString& value, int dataType);
bool g_fCheckValueSyntax(int dataType, const wxString& text);
// The value to send (decimal, or "ON"/"OFF"); false with the message text.
bool g_fValidateElemValueRow(const tagElemModel& model, int rowNumber, const tagElemValueRow& row,
                             wxString* sendValue, wxString* message);

// What OK sends: the elements, or the row (from 1) that stopped it and why.
struct tagElemValueBatch {
  std::unique_ptr<CSoftAddrMap> elements;  // null when nothing is sent
  int failedRow = 0;
  wxString message;
};
tagElemValueBatch g_fElemValueDlgBatch(int mode, const std::vector<tagElemValueRow>& rows,
                                       const CForceTable& forced, const tagElemModel& model);
