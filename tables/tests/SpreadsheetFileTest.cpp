/*
 * Writes rows to spreadsheet XML and reads them back, then feeds the reader hand-written
 * workbooks, both valid and broken. The round trip checks that cells come back unchanged and that
 * markup characters are escaped. The other tests build their XML with one helper that wraps row
 * markup in a minimal workbook, so each case shows just the rows it is about. A refused file must
 * also leave the caller's output untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/base/SpreadsheetFile.h"

namespace {
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Wraps row markup in one worksheet with one table. The ss prefix is declared here, so the rows
// can use ss:Index and ss:Type.
std::string Book(const std::string& rows) {
  return "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"S\"><Table>" +
         rows + "</Table></Worksheet></Workbook>";
}
}  // namespace

TEST(SpreadsheetFile, WrittenWorkbooksReadBackCellForCell) {
  // The spaces in " 1 ", the non-Latin text and the empty last row are there because a reader
  // could easily trim or drop them.
  const SpreadsheetRows rows = {{"", "Name", "Addr"}, {" 1 ", "a<&>\"b", wxString::FromUTF8("电机")}, {}};
  const std::vector<uint8_t> bytes = g_fWriteSpreadsheet(rows);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("<?mso-application progid=\"Excel.Sheet\"?>"), std::string::npos);
  // The quote stays as it is, since it needs no escape inside element text.
  EXPECT_NE(text.find("<Data ss:Type=\"String\">a&lt;&amp;&gt;\"b</Data>"), std::string::npos);
  SpreadsheetRows read;
  ASSERT_TRUE(g_fReadSpreadsheet(bytes, tagSpreadsheetLimits{}, &read));
  EXPECT_EQ(read, rows);
}

TEST(SpreadsheetFile, SkippedPlacesOfASavedWorkbookAreEmptyCells) {
  // Spreadsheet programs leave empty cells and rows out and number the next.
  SpreadsheetRows read;
  // Index 3 leaves row 2 empty and cell index 2 leaves column 1 empty. The bare Cell takes the
  // next place, column 3, which gives {"", "5", ""}.
  ASSERT_TRUE(g_fReadSpreadsheet(
      Bytes(Book("<Row><Cell><Data ss:Type=\"String\">h</Data></Cell></Row>"
                 "<Row ss:Index=\"3\"><Cell ss:Index=\"2\"><Data ss:Type=\"Number\">5</Data></Cell><Cell/></Row>")),
      tagSpreadsheetLimits{}, &read));
  EXPECT_EQ(read, (SpreadsheetRows{{"h"}, {}, {"", "5", ""}}));
}

TEST(SpreadsheetFile, FilesThatAreNoWorkbookOrPassALimitAreRefused) {
  tagSpreadsheetLimits limits;
  limits.maxRows = 3;
  limits.maxColumns = 2;
  limits.maxCellLength = 4;
  const std::string row = "<Row><Cell><Data>x</Data></Cell></Row>";
  // Each entry breaks one rule under the small limits above. The cut at 120 characters falls
  // inside the opening Workbook tag.
  const std::string refused[] = {
      "",
      "not xml at all",
      "<html><body/></html>",
      Book(row).substr(0, 120),                                              // cut short
      Book(row + row + row + row),                                           // a fourth row
      Book("<Row><Cell/><Cell/><Cell/></Row>"),                              // a third column
      Book("<Row><Cell><Data>12345</Data></Cell></Row>"),                    // a long cell
      Book("<Row ss:Index=\"9\"/>"),                                         // a row past the limit
      Book("<Row/><Row ss:Index=\"1\"/>"),                                   // a place given twice
      Book("<Row ss:Index=\"x\"/>"),
      Book("<Row><Cell><Data>\xC3</Data></Cell></Row>"),                     // not UTF-8
      "<Workbook><Worksheet/></Workbook>",                                   // no table
  };
  for (const std::string& text : refused) {
    // The old content shows whether a refused read wrote anything to its output.
    SpreadsheetRows read = {{"kept"}};
    EXPECT_FALSE(g_fReadSpreadsheet(Bytes(text), limits, &read)) << text;
    EXPECT_EQ(read, (SpreadsheetRows{{"kept"}})) << text;
  }
  SpreadsheetRows read;
  // Three rows with maxRows 3 are accepted: the limit itself is allowed, and the row markup used
  // above is valid.
  EXPECT_TRUE(g_fReadSpreadsheet(Bytes(Book(row + row + row)), limits, &read));
}
