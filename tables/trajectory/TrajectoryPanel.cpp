/*
 * Builds the trajectory form and shows ready-made segment rows in its grid. The constructor
 * creates the controls and the fixed header, and each size event places them again. ShowRows then
 * only replaces texts and colours, so the grid keeps its shape. The number column is coloured
 * apart from the rest, through SetNumberColour.
 */
#include "tables/trajectory/TrajectoryPanel.h"

#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include "app/common/ResString.h"
#include "controls/pathgraph/PathGraphCtrl.h"

namespace {
constexpr int IDS_CAPTION = 65596;        // "Track coordinate information"
constexpr int IDS_HEADER_TOP = 63278;     // "SN|Instruction Type|Beginning|Beginning|End|End|..."
constexpr int IDS_HEADER_BOTTOM = 63279;  // "SN|Instruction Type|X axis|Y axis|..."
constexpr int kHeaderRows = 2;

// Red is in the lowest byte: 0x0000FF gives pure red, not blue.
wxColour FromColorRef(uint32_t c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

CTrajectoryPanel::CTrajectoryPanel(wxWindow* parent) : wxPanel(parent) {
  // The three controls are children of this panel, which destroys them, so the pointers are never
  // deleted here.
  m_graph = new CPathGraphCtrl(this);
  m_caption = new wxStaticText(this, wxID_ANY, CResString(IDS_CAPTION));
  m_grid = new wxGrid(this, wxID_ANY);
  InitGrid();
  // This window sets no start point: the path is the controller's.
  m_graph->SetOriginMove(false);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    LayoutControls();
    event.Skip();
  });
}

void CTrajectoryPanel::InitGrid() {
  m_grid->CreateGrid(kHeaderRows + kTrajectorySegments, kTrajectoryColumns);
  m_grid->HideRowLabels();
  m_grid->HideColLabels();
  m_grid->EnableEditing(false);
  m_grid->DisableDragRowSize();
  m_grid->SetDefaultCellAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
  const wxColour header = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  for (int r = 0; r < kHeaderRows; ++r) {
    // Empty titles are kept as tokens; dropping them would shift the later titles to the left.
    const wxArrayString titles =
        wxStringTokenize(CResString(r == 0 ? IDS_HEADER_TOP : IDS_HEADER_BOTTOM), "|", wxTOKEN_RET_EMPTY_ALL);
    for (int c = 0; c < kTrajectoryColumns; ++c) {
      // Trailing spaces are cut because the merging below compares the texts for equality.
      m_grid->SetCellValue(r, c, c < static_cast<int>(titles.size()) ? wxString(titles[c]).Trim() : wxString());
      m_grid->SetCellBackgroundColour(r, c, header);
    }
  }
  for (int r = kHeaderRows; r < kHeaderRows + kTrajectorySegments; ++r)
    m_grid->SetCellBackgroundColour(r, 0, header);
  // Equal neighbouring header texts show as one cell: across the first
  // header row, and down the number, type and state columns.
  for (int c = 0; c < kTrajectoryColumns;) {
    // For "Beginning|Beginning|End" from column 2, end stops at 4, so the cell spans two columns
    // and the next round starts at column 4.
    int end = c + 1;
    while (end < kTrajectoryColumns && m_grid->GetCellValue(0, end) == m_grid->GetCellValue(0, c)) ++end;
    const bool down = (c == 0 || c == 1 || c == 8) && m_grid->GetCellValue(1, c) == m_grid->GetCellValue(0, c);
    if (end - c > 1 || down) m_grid->SetCellSize(0, c, down ? 2 : 1, end - c);
    c = end;
  }
  m_grid->SetColSize(0, FromDIP(34));
  m_grid->SetColSize(1, FromDIP(130));  // "Unknown graphics" whole
  for (int c = 2; c <= 7; ++c) m_grid->SetColSize(c, FromDIP(100));
}

void CTrajectoryPanel::ShowRows(const std::array<tagTrajectoryRow, kTrajectorySegments>& rows) {
  m_grid->BeginBatch();
  for (int i = 0; i < kTrajectorySegments; ++i) {
    const int r = kHeaderRows + i;
    for (int c = 0; c < kTrajectoryColumns; ++c) m_grid->SetCellValue(r, c, rows[i].texts[c]);
    // Column 0 is left out, so the colour set by SetNumberColour survives each update.
    for (int c = 1; c < kTrajectoryColumns; ++c)
      m_grid->SetCellTextColour(r, c, rows[i].colour ? FromColorRef(rows[i].colour) : m_grid->GetDefaultCellTextColour());
  }
  m_grid->EndBatch();
}

void CTrajectoryPanel::SetNumberColour(uint32_t colour) {
  const wxColour text = colour ? FromColorRef(colour) : m_grid->GetDefaultCellTextColour();
  for (int r = 0; r < m_grid->GetNumberRows(); ++r) m_grid->SetCellTextColour(r, 0, text);
  m_grid->ForceRefresh();
}

void CTrajectoryPanel::LayoutControls() {
  const wxSize client = GetClientSize();
  const int w = client.x, h = client.y;
  // At a height of 500 the graph takes 330, the caption 20 and the grid the last 150. Below 125
  // the grid's share would turn negative, so it is held at 0.
  const int graph = h * 3 / 5 + 30;
  m_graph->SetSize(0, 0, w, graph);
  m_caption->SetSize(10, graph, w, 20);
  m_grid->SetSize(0, graph + 20, w, std::max(0, 2 * h / 5 - 50));
}
