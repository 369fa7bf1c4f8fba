/*
 * Converts IL text line by line: each line is cut into separators, mnemonic, operands and comment,
 * and the operands are looked up in the local and global variables. Separators are copied one by
 * one, so the spacing of a line survives. The program converter joins the lines again and sets the
 * text back if it changed.
 */
#include "platform/datamodel/tables/ILSymbolConversion.h"

#include "platform/datamodel/ILData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/LVTList.h"

namespace {

bool IsSeparator(wxUniChar c) { return c == ' ' || c == '\t' || c == ','; }

wxString ConvertOperand(const wxString& operand, int way, const CGVTList& globals,
                        const CLVTList* locals) {
  wxString result;
  if (way == 0) {
    // With a local table, a "#" operand is settled by that table alone: an unknown or still
    // unplaced local stays as written and is not looked up among the globals.
    if (operand.StartsWith("#") && locals) {
      int type = 0;
      if (locals->FindAddressByName(operand.Mid(1), &result, &type) && !result.empty()) return result;
      return operand;
    }
    if (globals.FindAddressByName(operand, &result) && !result.empty()) return result;
    return operand;
  }
  // Locals are searched first, so a local hides a global with the same address. Unnamed items are
  // skipped, and letter case is ignored.
  if (locals) {
    for (int i = 0; i < locals->GetSize(); ++i) {
      const CLVTItem* item = locals->GetAt(i);
      if (!item->GetAddress().empty() && !item->GetValueName().empty() &&
          item->GetAddress().IsSameAs(operand, false))
        return "#" + item->GetValueName();
    }
  }
  if (globals.FindNameByAddress(operand, &result) && !result.empty()) return result;
  return operand;
}

}  // namespace

wxString g_fConvertILLine(const wxString& line, int way, const CGVTList& globals,
                          const CLVTList* locals) {
  wxString out;
  size_t i = 0;
  const size_t n = line.length();
  // Leading blanks and the mnemonic stay as they are.
  while (i < n && IsSeparator(line[i])) out << line[i++];
  if (line.Mid(i).StartsWith("//")) return line;
  const size_t mnemonicStart = i;
  while (i < n && !IsSeparator(line[i])) out << line[i++];
  // The first operand of a CALL is the subprogram's name, which must not be replaced by a variable
  // that happens to share it.
  const bool isCall = line.Mid(mnemonicStart, i - mnemonicStart).IsSameAs("CALL", false);
  bool firstOperand = true;
  while (i < n) {
    if (IsSeparator(line[i])) {
      out << line[i++];
      continue;
    }
    if (line[i] == '/' && i + 1 < n && line[i + 1] == '/') {
      out << line.Mid(i);  // the comment
      break;
    }
    size_t j = i;
    // Separators inside quotes belong to the operand, so "a, b" stays one piece; without a closing
    // quote it runs to the end of the line.
    bool quoted = false;
    while (j < n && (quoted || !IsSeparator(line[j]))) {
      if (line[j] == '"') quoted = !quoted;
      ++j;
    }
    const wxString operand = line.Mid(i, j - i);
    const bool keep = operand.Contains("\"") || (isCall && firstOperand);
    out << (keep ? operand : ConvertOperand(operand, way, globals, locals));
    firstOperand = false;
    i = j;
  }
  return out;
}

bool g_fConvertILAddressWay(CILData& data, int way, const CGVTList* globals) {
  if (!globals) return false;
  wxString text;
  for (int i = 0; i < data.GetLineCount(); ++i) {
    wxString line;
    data.GetLineText(i, line);
    if (i) text << "\n";
    text << g_fConvertILLine(line, way, *globals, data.GetLVTList());
  }
  // SetText replaces the lines only (the markers stay) and splits the joined
  // text back into as many lines.
  if (text != data.GetText()) data.SetText(text);
  return true;
}
