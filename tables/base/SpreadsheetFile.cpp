/*
 * Converts rows of texts to a spreadsheet XML document and back. Writing builds one sheet with a
 * text cell per string. Reading takes the first worksheet's table, follows the row and cell
 * indexes that let a document leave out empty places, and holds everything to the caller's limits.
 * Any breach fails the whole read.
 */
#include "tables/base/SpreadsheetFile.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace {
const char* const kNamespace = "urn:schemas-microsoft-com:office:spreadsheet";

// Element and attribute names without their namespace prefix.
const char* LocalName(const char* name) {
  // Drops the prefix, so "ss:Row" and "Row" compare equal whichever way the document declares its
  // namespace.
  const char* colon = std::strchr(name, ':');
  return colon ? colon + 1 : name;
}

bool Is(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), name) == 0;
}

// The ss:Index of a row or cell (1-based), 0 when absent; -1 when malformed.
long IndexOf(const pugi::xml_node& node) {
  for (const pugi::xml_attribute& a : node.attributes()) {
    if (std::strcmp(LocalName(a.name()), "Index") != 0) continue;
    char* end = nullptr;
    const long value = std::strtol(a.value(), &end, 10);
    // The number must fill the whole attribute: "3" gives 3, while "3a", "0" and an empty value
    // give -1. One too large for a long is held at the largest long, which the caller's limit then
    // refuses.
    return *a.value() && *end == '\0' && value >= 1 ? value : -1;
  }
  return 0;
}

// A null node has no children and yields a null node, so calls can be chained and tested once at
// the end.
pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
  for (pugi::xml_node child : node.children())
    if (Is(child, name)) return child;
  return pugi::xml_node();
}
}  // namespace

std::vector<uint8_t> g_fWriteSpreadsheet(const SpreadsheetRows& rows) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_pi).set_name("mso-application");
  doc.last_child().set_value("progid=\"Excel.Sheet\"");
  pugi::xml_node book = doc.append_child("Workbook");
  book.append_attribute("xmlns") = kNamespace;
  // The same namespace is declared twice because a default namespace covers elements but not
  // attributes, which need the prefix.
  book.append_attribute("xmlns:ss") = kNamespace;
  pugi::xml_node sheet = book.append_child("Worksheet");
  sheet.append_attribute("ss:Name") = "Sheet1";
  pugi::xml_node table = sheet.append_child("Table");
  for (const std::vector<wxString>& cells : rows) {
    pugi::xml_node row = table.append_child("Row");
    for (const wxString& text : cells) {
      pugi::xml_node data = row.append_child("Cell").append_child("Data");
      // Marked as text, a cell such as "007" keeps its zeros.
      data.append_attribute("ss:Type") = "String";
      data.text().set(text.utf8_string().c_str());
    }
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string text = out.str();
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool g_fReadSpreadsheet(const std::vector<uint8_t>& bytes, const tagSpreadsheetLimits& limits,
                        SpreadsheetRows* rows) {
  pugi::xml_document doc;
  if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  const pugi::xml_node book = doc.document_element();
  if (!Is(book, "Workbook")) return false;
  const pugi::xml_node table = Child(Child(book, "Worksheet"), "Table");
  if (!table) return false;
  // Rows gather here first, so a failed read leaves the caller's rows as they were.
  SpreadsheetRows read;
  for (const pugi::xml_node row : table.children()) {
    if (!Is(row, "Row")) continue;
    const long rowIndex = IndexOf(row);
    // Tested before the filling loop, which would otherwise add as many rows as the document asks
    // for.
    if (rowIndex < 0 || rowIndex > limits.maxRows) return false;
    // A row may skip to a later place; the rows between are empty.
    while (rowIndex > 0 && static_cast<long>(read.size()) < rowIndex - 1) read.emplace_back();
    // With 2 rows read, index 5 adds two empty rows and this one becomes the fifth; index 2 points
    // at a place already taken and fails.
    if (rowIndex > 0 && static_cast<long>(read.size()) >= rowIndex) return false;
    if (static_cast<int>(read.size()) >= limits.maxRows) return false;
    std::vector<wxString> cells;
    for (const pugi::xml_node cell : row.children()) {
      if (!Is(cell, "Cell")) continue;
      const long cellIndex = IndexOf(cell);
      if (cellIndex < 0 || cellIndex > limits.maxColumns) return false;
      while (cellIndex > 0 && static_cast<long>(cells.size()) < cellIndex - 1) cells.emplace_back();
      if (cellIndex > 0 && static_cast<long>(cells.size()) >= cellIndex) return false;
      if (static_cast<int>(cells.size()) >= limits.maxColumns) return false;
      // A cell without data gives an empty string and still takes up its column.
      const char* raw = Child(cell, "Data").text().get();
      const wxString text = wxString::FromUTF8(raw);
      if (*raw && text.empty()) return false;  // not well-formed UTF-8
      if (static_cast<int>(text.length()) > limits.maxCellLength) return false;
      cells.push_back(text);
    }
    read.push_back(std::move(cells));
  }
  *rows = std::move(read);
  return true;
}
