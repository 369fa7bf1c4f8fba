// Test support: a ladder written as rows of cells, left to right.
//   "."               an empty cell
//   "-"               a horizontal line
//   "LD:X0" "ANI:X1"  a contact named by its mnemonic (the kind follows it):
//                     LD AND OR, LDI ANI ORI, LDP ANP ORP, LDF ANF ORF
//   "OUT:Y0"          a coil;  "STL:S20" a step point;  "INV" "EU" "ED"
//   "[MOV D0 D1]"     an application instruction, one cell per word
//   "<LD= D0 K5>"     a comparison contact, one cell per word
//   "#text"           a block comment row (the whole row)
// A "+" right after a cell joins that cell's left edge to the row below
// (".+" is a vertical line alone in its cell).
#pragma once
#include <wx/tokenzr.h>

#include <map>
#include <string>
#include <vector>

#include "platform/datamodel/ladder/LDData.h"

namespace sketch {

// Splits a row at blanks; a bracketed cell runs to the word that closes it
// (a comparison has operands, so its first word never closes it).
inline std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> words;
  for (const wxString& word : wxStringTokenize(wxString::FromUTF8(row), " ", wxTOKEN_STRTOK))
    words.push_back(word.ToStdString(wxConvUTF8));
  auto closes = [](const std::string& word, char closer) {
    std::string w = word;
    if (w.size() > 1 && w.back() == '+') w.pop_back();
    return !w.empty() && w.back() == closer;
  };
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string cell = words[i];
    const char opener = cell.front();
    if (opener == '[' || opener == '<') {
      const char closer = opener == '[' ? ']' : '>';
      bool closed = opener == '[' && closes(cell, closer);
      while (!closed && i + 1 < words.size()) {
        cell += ' ' + words[++i];
        closed = closes(words[i], closer);
      }
    }
    cells.push_back(cell);
  }
  return cells;
}

inline int KindOfMnemonic(const wxString& name) {
  static const std::map<wxString, int> kinds = {
      {"LD", 0},  {"AND", 0},  {"OR", 0},  {"LDI", 1},  {"ANI", 1},  {"ORI", 1},
      {"LDP", 12}, {"ANP", 12}, {"ORP", 12}, {"LDF", 13}, {"ANF", 13}, {"ORF", 13},
      {"OUT", 6}, {"STL", 4}};
  const auto it = kinds.find(name);
  return it == kinds.end() ? -1 : it->second;
}

inline int WordCount(const wxString& text) {
  return static_cast<int>(wxStringTokenize(text, " ", wxTOKEN_STRTOK).size());
}

// Adds the rows to the model starting at `firstRow`.
inline void Draw(CLDData& ladder, const std::vector<std::string>& rows, int firstRow = 0) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = firstRow + static_cast<int>(r);
    if (!rows[r].empty() && rows[r][0] == '#') {
      auto comment = std::make_shared<CLDBlockComm>();
      comment->SetCoor(row, CLDData::nMinCol);
      comment->SetWidth(CLDData::nMaxCol + 1);
      comment->SetText(wxString::FromUTF8(rows[r].substr(1)));
      ladder.AddElem(comment);
      continue;
    }
    int column = 0;
    for (std::string cell : Cells(rows[r])) {
      bool down = false;
      if (cell.size() > 1 && cell.back() == '+') {
        down = true;
        cell.pop_back();
      }
      const wxString text = wxString::FromUTF8(cell);
      SmartPtr<CLDElement> element;
      if (cell == ".") {
        if (down) element = std::make_shared<CLDVLine>();
      } else if (cell == "-") {
        element = std::make_shared<CLDHLine>();
      } else if (cell == "INV" || cell == "EU" || cell == "ED") {
        element = std::make_shared<CLDElement>(cell == "INV"  ? CLDElement::ELEM_INVERT
                                               : cell == "EU" ? CLDElement::ELEM_RISING_FLOW
                                                              : CLDElement::ELEM_FALLING_FLOW);
      } else if (cell.front() == '[' || cell.front() == '<') {
        const wxString inner = text.Mid(1, text.length() - 2);
        element = std::make_shared<CLDElement>(cell.front() == '[' ? CLDElement::ELEM_BOX
                                                                   : CLDElement::ELEM_COMPARE);
        element->SetText(inner);
        element->SetWidth(static_cast<uint16_t>(WordCount(inner)));
      } else {
        const wxString name = text.BeforeFirst(':');
        const int kind = KindOfMnemonic(name);
        if (kind < 0) throw std::runtime_error("unknown sketch cell " + cell);
        element = std::make_shared<CLDElement>(static_cast<CLDElement::EnumElemType>(kind));
        element->SetName(name);
        element->SetText(text.AfterFirst(':'));
      }
      if (element) {
        element->SetCoor(row, column);
        if (down && element->GetType() != CLDElement::ELEM_VLINE) element->SetDownLink(true);
        ladder.AddElem(element);
        column += element->GetWidth();
      } else {
        ++column;
      }
    }
  }
}

inline CLDData Ladder(const std::vector<std::string>& rows) {
  CLDData ladder;
  Draw(ladder, rows);
  return ladder;
}

}  // namespace sketch
