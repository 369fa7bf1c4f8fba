/*
 * Builds the whole information dialog in its constructor from one controller record. A temporary
 * CInfoModel turns the record into property groups and supplies the lookup that names the modules.
 * The controls receive finished texts, so the model is needed no longer than the constructor runs.
 */
#include "online/ControllerInfoDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "online/ControllerInfoModel.h"

CZRDInfoDlg::CZRDInfoDlg(const tagZRDInfo& info, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "PLC Info", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_info(info) {
  SetTitle(CResString(65216));
  // The model keeps a reference to the record, so it is given the dialog's own copy, which
  // outlives it.
  const CInfoModel model(m_info);
  m_properties = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(GetCharWidth() * 80, 320),
                                    wxPG_DEFAULT_STYLE | wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
  // Names are positions: a caption can repeat as the label of one of its rows.
  int row = 0;
  for (const tagInfoGroup& group : model.Groups()) {
    // Properties appended after a category are placed under it, so each category must come before
    // its rows.
    m_properties->Append(new wxPropertyCategory(group.strCaption, wxString::Format("row%d", row++)));
    for (const tagInfoProperty& p : group.properties) {
      wxPGProperty* property =
          m_properties->Append(new wxStringProperty(p.strName, wxString::Format("row%d", row++), p.strValue));
      property->ChangeFlag(wxPG_PROP_READONLY, true);
    }
  }
  m_properties->SetSplitterLeft();
  m_modules = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxLC_REPORT | wxBORDER_SUNKEN);
  const struct {
    int id, width;
  } columns[] = {{62974, 100}, {62975, 150}, {62976, 50}, {62977, 50}, {62946, 80}, {63229, 80}};
  // A column is at least as wide as its heading, which is longer in some languages.
  for (const auto& c : columns) {
    const wxString heading = CResString(c.id);
    // The margin of 16 is added to the measured heading; a heading 70 pixels wide at standard
    // scaling needs 86 and so widens a column of 50.
    const int fit = m_modules->GetTextExtent(heading).x + FromDIP(16);
    m_modules->AppendColumn(heading, wxLIST_FORMAT_LEFT, std::max(FromDIP(c.width), fit));
  }
  long item = 0;
  // The lookup uses the model's hardware object without owning it, so the rows must be made while
  // model is alive.
  for (const tagModuleRow& r : g_fModuleRows(m_info, model.Lookup())) {
    // InsertItem creates the row and fills column 0; SetItem can then fill columns 1 to 5 of that
    // row.
    m_modules->InsertItem(item, r.strNumber);
    const wxString cells[] = {r.strType, r.strInput, r.strOutput, r.strVersion, r.strState};
    for (int col = 0; col < 5; ++col) m_modules->SetItem(item, col + 1, cells[col]);
    ++item;
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_properties, 1, wxEXPAND | wxALL, 10);
  sizer->Add(m_modules, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, CResString(64400)));
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
}
