/*
 * Edits one bus protocol block: serial line, station, limits and the refresh setting of one of
 * three layers. As in the other protocol dialogs, a form is loaded from the block, shown, read
 * back and applied on OK. Two rules run on top of it: ShowLayer keeps one of the three refresh
 * lists visible, and ApplyStationRule enables the master's controls for station 0 alone. ShowForm
 * ends with both, because setting controls from code does not raise the events that would
 * otherwise trigger them.
 */
#include "sysblock/sheet/ports/VostbusDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"

namespace {
constexpr int kBusCaption = 65137;
constexpr int kBusStationLabel = 65133, kBusStationsLabel = 65138, kBusDelayLabel = 65139, kBusRetriesLabel = 65136;
constexpr int kBusModeGroup = 65140, kBusLayerTexts[3] = {65141, 65142, 65143}, kBusRefreshLabel = 65144;
constexpr int kBusMilliseconds = 64574;
}  // namespace

CVostbusDlg::CVostbusDlg(tagProtocolBlock& block, int port, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(kBusCaption)),
      m_block(block),
      m_port(port),
      m_line(this, {kBaud, kParity, kDataBits, kStopBits}, g_fBusBaudTexts()) {
  // Like the data bits, the stop bits are shown and read back here but cannot be changed by the
  // user.
  m_line.StopBits()->Disable();
  std::vector<wxString> stations;
  // The list starts at 0, so index and station number are the same, from 0 to 31.
  for (int i = 0; i < 32; ++i) stations.push_back(wxString::Format("%d", i));
  m_station = g_fTextChoice(this, kStation, stations);
  m_maxStations = g_fRangeField(this, CVostbusSettings::kStationsEdit, 1, CVostbusSettings::kStationsMax);
  m_delay = g_fRangeField(this, CVostbusSettings::kDelayEdit, 0, CVostbusSettings::kDelayMax);
  m_retries = g_fRangeField(this, CVostbusSettings::kRetriesEdit, 0, CVostbusSettings::kRetriesMax);

  auto* grid = new wxFlexGridSizer(3, 8, 12);
  const std::pair<int, wxWindow*> rows[] = {
      {kBusStationLabel, m_station}, {kBusStationsLabel, m_maxStations}, {kBusDelayLabel, m_delay}, {kBusRetriesLabel, m_retries}};
  for (const auto& [label, field] : rows) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, field == m_delay ? CResString(kBusMilliseconds) : wxString()), 0,
              wxALIGN_CENTER_VERTICAL);
  }

  auto* modes = new wxStaticBoxSizer(wxHORIZONTAL, this, CResString(kBusModeGroup));
  wxWindow* box = modes->GetStaticBox();
  auto* radios = new wxBoxSizer(wxVERTICAL);
  // The position in this array is the layer number used for m_layers, m_refresh and the form's
  // nLayer, so the three must keep one order.
  const int layerIds[3] = {kSingleLayer, kLayer0, kLayer1};
  for (int layer = 0; layer < 3; ++layer) {
    // The first radio opens the group and the other two join it, which makes the three exclude one
    // another.
    m_layers[layer] = new wxRadioButton(box, layerIds[layer], CResString(kBusLayerTexts[layer]), wxDefaultPosition,
                                        wxDefaultSize, layer == 0 ? wxRB_GROUP : 0);
    radios->Add(m_layers[layer], 0, wxBOTTOM, 4);
    m_layers[layer]->Bind(wxEVT_RADIOBUTTON, [this, layer](wxCommandEvent&) { ShowLayer(layer); });
  }
  // The three refresh lists share one place; the layer shows its own.
  auto* refresh = new wxBoxSizer(wxHORIZONTAL);
  refresh->Add(new wxStaticText(box, wxID_ANY, CResString(kBusRefreshLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  const int listIds[3] = {CVostbusSettings::kSingleList, CVostbusSettings::kLayer0List, CVostbusSettings::kLayer1List};
  wxSize widest;
  for (int layer = 0; layer < 3; ++layer) {
    m_refresh[layer] = g_fTextChoice(box, listIds[layer], CVostbusSettings::RefreshTexts(layer));
    // IncTo raises width and height separately, so the result is large enough for each of the
    // three lists.
    widest.IncTo(m_refresh[layer]->GetBestSize());
    refresh->Add(m_refresh[layer], 0, wxALIGN_CENTER_VERTICAL);
  }
  for (wxChoice* list : m_refresh) list->SetMinSize(widest);  // the place keeps its width whichever shows
  modes->Add(radios, 0, wxALL, 8);
  modes->Add(refresh, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_line.Group(), 0, wxEXPAND | wxALL, 12);
  column->Add(grid, 0, wxLEFT | wxRIGHT, 20);
  column->Add(modes, 0, wxEXPAND | wxALL, 12);
  column->Add(g_fProtocolButtons(*this, kDefault), 0, wxEXPAND | wxALL, 12);
  // The dialog is not fitted yet: all three refresh lists are still visible here, and the size
  // would include them side by side. ShowForm hides two of them, and Fit follows it.
  SetSizer(column);

  ShowForm(m_settings.Load(m_block));
  Fit();
  // The defaults are worked out from the form as it stands, so the controls are read first. The
  // block itself is not touched.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowForm(m_settings.Defaults(ReadForm())); }, kDefault);
  m_line.Parity()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    // The list already has the new parity when this runs. The rule may adjust other fields, so the
    // whole form is shown again.
    ShowForm(CVostbusSettings::ParityChanged(ReadForm()));
  });
  m_station->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyStationRule(); });
  Bind(wxEVT_BUTTON, &CVostbusDlg::OnOK, this, wxID_OK);
  g_fBindProtocolHelp(*this);
}

void CVostbusDlg::ShowLayer(int layer) {
  for (int i = 0; i < 3; ++i) m_refresh[i]->Show(i == layer);
  // Hidden lists take no room in the sizer, so the new layout moves the visible one into the
  // shared place.
  Layout();
}

void CVostbusDlg::ApplyStationRule() {
  // Index 0 is station 0, the one the code treats as master. With no selection the index is -1 and
  // the controls are disabled as well.
  const bool master = m_station->GetSelection() == 0;
  for (wxWindow* control : {static_cast<wxWindow*>(m_maxStations), static_cast<wxWindow*>(m_delay),
                            static_cast<wxWindow*>(m_retries)})
    control->Enable(master);
  // The refresh lists of hidden layers are switched too, so they have the right state when their
  // layer is shown.
  for (int i = 0; i < 3; ++i) {
    m_layers[i]->Enable(master);
    m_refresh[i]->Enable(master);
  }
}

void CVostbusDlg::ShowForm(const tagBusForm& form) {
  m_line.Show(form.line);
  m_station->SetSelection(form.nStation);
  g_fShowFieldNumber(m_maxStations, form.maxStations);
  g_fShowFieldNumber(m_delay, form.delay);
  g_fShowFieldNumber(m_retries, form.retries);
  // nLayer is used directly as an index here, so a form must bring a value from 0 to 2.
  m_layers[form.nLayer]->SetValue(true);
  // Each list gets its own index, including the hidden two, so switching layers brings back each
  // layer's refresh choice.
  for (int i = 0; i < 3; ++i) m_refresh[i]->SetSelection(form.refresh[i]);
  ShowLayer(form.nLayer);
  ApplyStationRule();
}

tagBusForm CVostbusDlg::ReadForm() const {
  tagBusForm form;
  form.line = m_line.Read();
  form.nStation = m_station->GetSelection();
  form.maxStations = g_fFieldNumber(m_maxStations);
  form.delay = g_fFieldNumber(m_delay);
  form.retries = g_fFieldNumber(m_retries);
  for (int i = 0; i < 3; ++i) {
    // The radios exclude one another, so at most one assignment takes place. The refresh choices
    // of all three layers are read regardless of which is on.
    if (m_layers[i]->GetValue()) form.nLayer = i;
    form.refresh[i] = m_refresh[i]->GetSelection();
  }
  return form;
}

// Disabled controls are read like the others, so for a station other than 0 Apply still receives
// the master's values.
void CVostbusDlg::OnOK(wxCommandEvent&) { g_fEndUnlessRefused(*this, m_settings.Apply(ReadForm(), m_block)); }
