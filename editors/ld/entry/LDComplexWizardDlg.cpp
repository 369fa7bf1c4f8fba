/*
 * Builds an instruction line from lists and fields instead of typed text. Control runs down the
 * dialog: a group fills the name list, a name decides which operand rows appear and which kinds
 * each offers, and a kind decides which value, count and index fields its row shows. Each step
 * resets what depends on it, and remembered names and kind texts keep a repeated choice from
 * wiping entered values. On OK each shown row is turned into operand text, the texts are joined
 * behind the name, and the line goes to the placement check. The instruction queryer supplies
 * names, descriptions and operand masks, the hardware queryer the element ranges.
 */
#include "editors/ld/entry/LDComplexWizardDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "app/common/ResourceImage.h"
#include "app/docbase/DocumentHost.h"
#include "editors/ld/entry/InstructionPlacement.h"
#include "editors/ld/entry/MultiBaseSpin.h"
#include "editors/ld/entry/OperandKinds.h"
#include "editors/ld/entry/OperandText.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "editors/ld/entry/EntryTexts.h"

namespace {

constexpr int IDS_IP_ADDRESS = 163;
constexpr int IDS_BINARY = 63010;
constexpr int IDS_OCTAL = 63011;
constexpr int IDS_DECIMAL = 63012;
constexpr int IDS_HEXADECIMAL = 63013;
constexpr int IDS_STRING = 63014;
constexpr int IDS_HELP_INSTRUCTION = 63085;
constexpr int IDS_CONSTANT_VALUE = 63087;
constexpr int IDS_VALUE = 63088;
constexpr int kHelpBitmap = 405;
constexpr int kMaxValue = 64;
constexpr int kMaxAscString = 8;
constexpr int kMaxString = 34;
const char kFunctionGroups[] = "//INSTRUCTION_DESC/FUNCTYPE/function";
const char kIPKind[] = "IP";

// Takes the name in its stored form, so a name from the list has to go through g_fConvertString
// first.
wxString OperandPath(const wxString& storedName) {
  return "//INSTRUCTION_DESC/INSTRUCTION/" + storedName + "/operand";
}

// The width a kind list needs for the longest entry it can offer (the
// English constant kinds are longer than the Chinese ones), so that no
// chosen kind is cut; the list is left empty.
int KindListWidth(wxChoice& list) {
  for (int id : {IDS_BINARY, IDS_OCTAL, IDS_DECIMAL, IDS_HEXADECIMAL, IDS_STRING}) list.Append(CResString(id));
  for (int bit = 0; bit <= kHighestDialogKindBit; ++bit) list.Append(g_fDialogKindName(bit));
  list.Append(kIPKind);
  // The best size follows the entries, so it has to be read before the list is cleared.
  const int width = list.GetBestSize().x;
  list.Clear();
  return width;
}

// The radix of a constant's kind entry; 0 for any other entry.
int RadixOf(const wxString& kindText) {
  // Kinds are recognised by their displayed text, so these must be the same resource strings that
  // ShowOperandRows puts into the list.
  if (kindText == CResString(IDS_BINARY)) return 2;
  if (kindText == CResString(IDS_OCTAL)) return 8;
  if (kindText == CResString(IDS_DECIMAL)) return 10;
  if (kindText == CResString(IDS_HEXADECIMAL)) return 16;
  return 0;
}

wxBitmap HelpBitmap() {
  const wxImage image = g_fLoadResourceImage(kHelpBitmap);
  // If the image can't be loaded, the button still gets a valid bitmap of 16 by 16.
  return image.IsOk() ? wxBitmap(image) : wxBitmap(16, 16);
}

// The first entry that begins with the text, letter case ignored.
int FindPrefix(const wxChoice* list, const wxString& text) {
  // The name list is sorted, so a full name is met before longer ones that begin with it: "ADD"
  // comes before "ADDP". An empty text matches the first entry.
  for (unsigned i = 0; i < list->GetCount(); ++i)
    if (list->GetString(i).Upper().StartsWith(text.Upper())) return static_cast<int>(i);
  return wxNOT_FOUND;
}

void SetDigitsOnly(wxTextCtrl* field, bool digitsOnly) {
  // The validator filters characters as they are typed; text set by the code with ChangeValue
  // doesn't pass through it.
  if (digitsOnly)
    field->SetValidator(wxTextValidator(wxFILTER_DIGITS));
  else
    field->SetValidator(wxDefaultValidator);
}

}  // namespace

CLDComplexWizardDlg::CLDComplexWizardDlg(CLDDoc* doc, IInstructionQueryer* queryer, bool allGroups,
                                         const wxString& preselected, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc),
      m_queryer(queryer),
      m_bAllGroups(allGroups) {
  m_types = new wxChoice(this, kTypeListId);
  m_names = new wxChoice(this, kNameListId);
  // Made in the order Tab visits them: the help button shares the lists' row.
  m_help = new wxBitmapButton(this, kHelpButtonId, HelpBitmap());
  m_help->SetToolTip(CResString(IDS_HELP_INSTRUCTION));
  m_description = new wxTextCtrl(this, kDescriptionId, wxString(), wxDefaultPosition,
                                 FromDIP(wxSize(-1, 48)), wxTE_MULTILINE | wxTE_READONLY);

  auto* choose = new wxFlexGridSizer(2, 4, 4);
  choose->AddGrowableCol(1);
  choose->Add(m_types, 1, wxEXPAND);
  choose->Add(m_names, 1, wxEXPAND);
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  head->Add(choose, 1, wxEXPAND | wxRIGHT, 4);
  head->Add(m_help, 0, wxALIGN_CENTER_VERTICAL);

  auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
  wxWindow* box = group->GetStaticBox();
  // Eight columns: label, kind, value label, value, count label, count, index label, index. Every
  // row has to add exactly eight items in this order, or the following rows shift.
  m_rowSizer = new wxFlexGridSizer(8, 4, 6);
  const wxSize narrow = FromDIP(wxSize(48, -1));
  int kindListWidth = 0;
  for (int r = 0; r < kRowCount; ++r) {
    tagRowControls& row = m_rows[r];
    row.label = new wxStaticText(box, wxID_ANY, wxString());
    row.kinds = new wxChoice(box, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(130, -1)));
    // Measured once, while the first row's list is still empty, and then used for all rows so that
    // they line up.
    if (r == 0) kindListWidth = std::max(FromDIP(130), KindListWidth(*row.kinds));
    row.kinds->SetMinSize(wxSize(kindListWidth, -1));
    row.valueLabel = new wxStaticText(box, wxID_ANY, wxString());
    row.value = new wxTextCtrl(box, wxID_ANY, "0", wxDefaultPosition, FromDIP(wxSize(110, -1)));
    // The spin is given the text field it belongs to, so the field has to be created first.
    row.valueSpin = new CMultiBaseSpin(box, wxID_ANY, row.value);
    row.countLabel = new wxStaticText(box, wxID_ANY, "n");
    row.count = new wxTextCtrl(box, wxID_ANY, "1", wxDefaultPosition, narrow);
    row.countSpin = new CMultiBaseSpin(box, wxID_ANY, row.count);
    row.indexLabel = new wxStaticText(box, wxID_ANY, "Z");
    row.index = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, narrow);
    row.indexSpin = new CMultiBaseSpin(box, wxID_ANY, row.index);
    SetDigitsOnly(row.count, true);
    SetDigitsOnly(row.index, true);

    auto* valueCell = new wxBoxSizer(wxHORIZONTAL);
    valueCell->Add(row.value, 1, wxEXPAND);
    valueCell->Add(row.valueSpin, 0, wxEXPAND);
    // The panel shares the cell with the ordinary value field, and SelectKind shows one or the
    // other. HideAllRows uses m_ipPanel without a null check, so kIPRow must be one of the rows
    // made here.
    if (r == kIPRow) {
      // The IP address: four numbers over the value field of this row.
      m_ipPanel = new wxWindow(box, wxID_ANY);
      auto* ipSizer = new wxBoxSizer(wxHORIZONTAL);
      for (size_t i = 0; i < m_ip.size(); ++i) {
        m_ip[i] = new wxSpinCtrl(m_ipPanel, wxID_ANY, "0", wxDefaultPosition, FromDIP(wxSize(60, -1)),
                                 wxSP_ARROW_KEYS, 0, 255, 0);
        if (i > 0) ipSizer->Add(new wxStaticText(m_ipPanel, wxID_ANY, "."), 0, wxALIGN_BOTTOM);
        ipSizer->Add(m_ip[i], 0);
      }
      m_ipPanel->SetSizer(ipSizer);
      valueCell->Add(m_ipPanel, 0);
    }
    auto* countCell = new wxBoxSizer(wxHORIZONTAL);
    countCell->Add(row.count, 0);
    countCell->Add(row.countSpin, 0, wxEXPAND);
    auto* indexCell = new wxBoxSizer(wxHORIZONTAL);
    indexCell->Add(row.index, 0);
    indexCell->Add(row.indexSpin, 0, wxEXPAND);
    m_rowSizer->Add(row.label, 0, wxALIGN_CENTER_VERTICAL);
    m_rowSizer->Add(row.kinds, 0, wxALIGN_CENTER_VERTICAL);
    m_rowSizer->Add(row.valueLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_rowSizer->Add(valueCell, 1, wxEXPAND);
    m_rowSizer->Add(row.countLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_rowSizer->Add(countCell, 0);
    m_rowSizer->Add(row.indexLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_rowSizer->Add(indexCell, 0);
    // The row number is captured by value, because r changes with the loop while the handler runs
    // much later.
    row.kinds->Bind(wxEVT_CHOICE, [this, r](wxCommandEvent&) {
      SelectKind(r, m_rows[r].kinds->GetStringSelection());
    });
  }
  group->Add(m_rowSizer, 1, wxEXPAND | wxALL, 4);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(head, 0, wxEXPAND | wxALL, 8);
  top->Add(m_description, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(group, 1, wxEXPAND | wxALL, 8);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizer(top);

  // Groups: every application group, or the comparison group alone.
  if (m_queryer) {
    if (m_bAllGroups) {
      wxArrayString captions;
      m_queryer->GetGroups(kFunctionGroups, &m_groupIds, &captions);
      // Captions and ids are parallel arrays. Stopping at the shorter one keeps each list index
      // valid in m_groupIds, which FillNames relies on.
      for (size_t i = 0; i < captions.size() && i < m_groupIds.size(); ++i) m_types->Append(captions[i]);
    } else {
      wxString caption;
      if (m_queryer->GetGroupCaption(kFunctionGroups, 1, &caption)) {
        // The list holds a single entry here, so its index 0 leads to group id 1, and there is
        // nothing to choose from.
        m_groupIds = {1};
        m_types->Append(caption);
      }
      m_types->Disable();
    }
  }
  if (m_types->GetCount() > 0) {
    // Setting a selection from code sends no choice event, so the names have to be filled by hand.
    m_types->SetSelection(0);
    FillNames();
  }
  // The rows were created visible. They are hidden before the preselection, which shows the ones
  // its instruction needs.
  HideAllRows();
  if (!preselected.empty()) {
    // A prefix is enough for the preselection. If no name begins with it, the dialog opens with no
    // instruction chosen.
    const int at = FindPrefix(m_names, preselected);
    if (at != wxNOT_FOUND) SelectName(m_names->GetString(at));
  }
  Fit();

  m_types->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectType(m_types->GetSelection()); });
  m_names->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectName(m_names->GetStringSelection()); });
  m_help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHelp(); });
  Bind(wxEVT_HELP, [this](wxHelpEvent&) { ShowHelp(); });
  // The hook sees keys before the focused child does, so F1 works from inside any field. Other
  // keys are skipped so that typing and Tab still work.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_F1)
      ShowHelp();
    else
      e.Skip();
  });
  // The event isn't skipped, so a refused line leaves the dialog open with its rows filled in.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TryAccept() && IsModal()) EndModal(wxID_OK);
  }, wxID_OK);
}

void CLDComplexWizardDlg::FillNames() {
  m_names->Clear();
  // Forgetting the current name makes the next SelectName build its rows, even when the same name
  // is picked again.
  m_strCurrentName.clear();
  const int selected = m_types->GetSelection();
  if (!m_queryer || selected < 0 || selected >= static_cast<int>(m_groupIds.size())) return;
  wxArrayString members;
  m_queryer->GetGroupMembers(kFunctionGroups, m_groupIds[selected], &members, 0);
  wxArrayString shown;
  // Each member is taken as a copy, because the conversion changes the string in place.
  // ShowOperandRows later converts the shown name back to the stored form for its queries.
  for (wxString member : members) {
    g_fConvertString(member, CONVERT_TO_SHOWN);
    shown.Add(member.Upper());
  }
  shown.Sort();
  m_names->Set(shown);
}

void CLDComplexWizardDlg::SelectType(int index) {
  if (index < 0 || index >= static_cast<int>(m_types->GetCount())) return;
  m_types->SetSelection(index);
  // The names are about to be replaced, so rows of the previous instruction must not stay visible:
  // TryAccept would count them as operands.
  HideAllRows();
  FillNames();
  Layout();
}

// The kind list stands for the whole row: it is shown exactly for rows that carry an operand.
// IsShown reports the control's own state, so this also holds before the dialog itself is on
// screen.
bool CLDComplexWizardDlg::IsRowShown(int row) const { return m_rows[row].kinds->IsShown(); }

void CLDComplexWizardDlg::HideAllRows() {
  for (int r = 0; r < kRowCount; ++r) {
    tagRowControls& row = m_rows[r];
    for (wxWindow* w : {static_cast<wxWindow*>(row.label), static_cast<wxWindow*>(row.kinds),
                        static_cast<wxWindow*>(row.valueLabel), static_cast<wxWindow*>(row.value),
                        static_cast<wxWindow*>(row.valueSpin), static_cast<wxWindow*>(row.countLabel),
                        static_cast<wxWindow*>(row.count), static_cast<wxWindow*>(row.countSpin),
                        static_cast<wxWindow*>(row.indexLabel), static_cast<wxWindow*>(row.index),
                        static_cast<wxWindow*>(row.indexSpin)})
      w->Hide();
  }
  m_ipPanel->Hide();
}

void CLDComplexWizardDlg::SelectName(const wxString& shownName) {
  const int at = m_names->FindString(shownName);
  if (at != wxNOT_FOUND) m_names->SetSelection(at);
  // Picking the current name again keeps the rows and what has been entered in them.
  if (shownName == m_strCurrentName) return;
  m_strCurrentName = shownName;
  ShowOperandRows();
}

void CLDComplexWizardDlg::ShowOperandRows() {
  // Rebuilds the rows from nothing: all are hidden and their state cleared, then the rows for the
  // instruction's operands get a label and a kind list. The value fields stay hidden until
  // SelectKind is called for the row.
  HideAllRows();
  for (tagRowControls& row : m_rows) {
    // With the last kind cleared, the first choice in a row takes effect even if it has the same
    // text as under the previous instruction.
    row.lastKindText.clear();
    row.kindCode.clear();
    row.operand = -1;
  }
  m_description->Clear();
  if (!m_queryer || m_strCurrentName.empty()) return;
  wxString stored = m_strCurrentName;
  g_fConvertString(stored, CONVERT_TO_STORED);
  wxString description;
  m_queryer->GetInstructionDesc(stored, &description);
  m_description->ChangeValue(description);
  std::vector<uint32_t> masks, indexMasks;
  wxArrayString descs;
  m_queryer->GetOperandTypes(OperandPath(stored), &masks, &indexMasks);
  m_queryer->GetOperandDescs(OperandPath(stored), &descs);
  // The number of masks decides the number of operands; descriptions and index masks may be fewer
  // and are checked before use.
  const int count = static_cast<int>(masks.size());
  const wxString upper = m_strCurrentName.Upper();
  const bool isAsc = upper == "ASC";
  const bool isTcp = upper == "MODTCP" || upper == "FREETCP";

  // Row -> operand shown there.
  std::vector<std::pair<int, int>> shown;
  if (isAsc && count > 0) {
    // ASC shows its first and last operand only: with 3 operands, row 0 takes operand 0 and row 1
    // takes operand 2.
    shown = {{0, 0}, {1, count - 1}};
  } else if (isTcp) {
    // The last four operands get no ordinary row. With 9 operands, rows 0 to 4 show operands 0 to
    // 4, and the IP row is added if there is an operand with its number.
    for (int k = 0; k < count - 4 && k < kRowCount; ++k) shown.push_back({k, k});
    if (count > kIPRow) shown.push_back({kIPRow, kIPRow});
  } else {
    // Rows beyond the tenth do not exist.
    for (int k = 0; k < count && k < kRowCount; ++k) shown.push_back({k, k});
  }
  for (const auto& [r, operand] : shown) {
    tagRowControls& row = m_rows[r];
    // Row and operand number can differ, so the operand is stored for the limits query in
    // SelectKind.
    row.operand = operand;
    const wxString desc = operand < static_cast<int>(descs.size()) ? descs[operand] : wxString();
    row.label->SetLabel(desc.empty() ? wxString::Format(CResString(IDS_OPERATOR_N), r + 1) : desc);
    row.kinds->Clear();
    // indexable runs parallel to the entries of the kind list, so every Append below is paired
    // with one push_back.
    row.indexable.clear();
    if (isAsc && r == 0) {
      row.kinds->Append(CResString(IDS_STRING));
      row.indexable.push_back(false);
    } else if (isTcp && r == kIPRow) {
      row.kinds->Append(kIPKind);
      row.indexable.push_back(false);
    } else {
      const uint32_t mask = masks[operand];
      const uint32_t indexMask = operand < static_cast<int>(indexMasks.size()) ? indexMasks[operand] : 0;
      // Each set bit of the mask offers one kind, lowest first. The constant bit is the exception:
      // it becomes four entries, one per radix, none of which takes an index register.
      for (int bit = 0; bit <= kHighestDialogKindBit; ++bit) {
        if (!(mask & (1u << bit))) continue;
        if (bit == kBitConstant) {
          for (int id : {IDS_BINARY, IDS_OCTAL, IDS_DECIMAL, IDS_HEXADECIMAL}) {
            row.kinds->Append(CResString(id));
            row.indexable.push_back(false);
          }
        } else {
          row.kinds->Append(g_fDialogKindName(bit));
          row.indexable.push_back((indexMask & (1u << bit)) != 0);
        }
      }
    }
    row.label->Show();
    row.kinds->Show();
  }
  Layout();
  Fit();
}

void CLDComplexWizardDlg::ResetRow(int r) {
  tagRowControls& row = m_rows[r];
  for (wxWindow* w : {static_cast<wxWindow*>(row.valueLabel), static_cast<wxWindow*>(row.value),
                      static_cast<wxWindow*>(row.countLabel), static_cast<wxWindow*>(row.count),
                      static_cast<wxWindow*>(row.countSpin), static_cast<wxWindow*>(row.indexLabel),
                      static_cast<wxWindow*>(row.index), static_cast<wxWindow*>(row.indexSpin)})
    w->Hide();
  // The spin is disabled as well as hidden; SelectKind enables it again for kinds that step
  // through an element range.
  row.valueSpin->Hide();
  row.valueSpin->Disable();
  if (r == kIPRow) m_ipPanel->Hide();
  // An empty kindCode marks constants, strings and IP addresses; SelectKind sets it only for
  // element kinds.
  row.kindCode.clear();
  row.value->SetMaxLength(kMaxValue);
  // Starting values for every kind; SelectKind replaces them where a kind needs others.
  row.value->ChangeValue("0");
  row.index->ChangeValue(wxString());
  row.count->ChangeValue("1");
  SetDigitsOnly(row.value, true);
}

void CLDComplexWizardDlg::SelectKind(int r, const wxString& kindText) {
  // Brings a row into the state its kind needs. ResetRow first hides all fields and restores the
  // defaults, then one branch below shows the fields for a constant, a string, an IP address or an
  // element.
  tagRowControls& row = m_rows[r];
  const int entry = row.kinds->FindString(kindText);
  // Only a kind the row offers can be chosen.
  if (!IsRowShown(r) || entry == wxNOT_FOUND) return;
  // The selection is set here too, so that a call from code leaves the list as a user's choice
  // would.
  row.kinds->SetSelection(entry);
  // Choosing the same kind again keeps what the row holds.
  if (kindText == row.lastKindText) return;
  row.lastKindText = kindText;
  ResetRow(r);
  IHardwareQueryer* hardware = g_fLDHardwareQueryer();
  const int radix = RadixOf(kindText);
  if (radix != 0) {
    // Only binary and octal are held to digits; hexadecimal needs the letters A to F, and decimal
    // input is left unfiltered as well.
    SetDigitsOnly(row.value, radix == 2 || radix == 8);
    row.valueLabel->SetLabel(CResString(IDS_CONSTANT_VALUE));
    row.valueLabel->Show();
    row.value->Show();
  } else if (kindText == CResString(IDS_STRING)) {
    SetDigitsOnly(row.value, false);
    if (m_strCurrentName.Upper() == "ASC") {
      // ASC takes the bare text, up to 8 characters.
      row.value->SetMaxLength(kMaxAscString);
      row.value->ChangeValue(wxString());
    } else {
      row.value->SetMaxLength(kMaxString);
      // Other strings start as a pair of quotes with the cursor between them. The limit of 34
      // includes both quotes, which leaves 32 characters for the text.
      row.value->ChangeValue("\"\"");
      row.value->SetFocus();
      row.value->SetInsertionPoint(1);
    }
    row.valueLabel->SetLabel(CResString(IDS_STRING));
    row.valueLabel->Show();
    row.value->Show();
  } else if (kindText == kIPKind) {
    row.valueLabel->SetLabel(CResString(IDS_IP_ADDRESS));
    row.valueLabel->Show();
    m_ipPanel->Show();
  } else if (!kindText.empty()) {
    wxString code = kindText;
    if (code.StartsWith("Kn")) {
      int upper = 0, lower = 0, flags = 0;
      wxString stored = m_strCurrentName;
      g_fConvertString(stored, CONVERT_TO_STORED);
      if (m_queryer) m_queryer->GetOperandLimits(stored, row.operand, &upper, &lower, &flags);
      // This range of 1 to 8 is what g_fGroupCountRange starts from; it may change both ends
      // according to the operand's limits.
      int min = 1, max = 8;
      g_fGroupCountRange(flags, upper, lower, &min, &max);
      row.countSpin->SetRange(min, max);
      // The count starts at the largest allowed value.
      row.count->ChangeValue(wxString::Format("%d", max));
      row.countLabel->Show();
      row.count->Show();
      row.countSpin->Show();
      // Without the "Kn" prefix the rest is an ordinary element code: "KnM" would leave "M", which
      // is used for the range, the label and kindCode.
      code = code.Mid(2);
    }
    int low = 0, high = 0, base = 10;
    // Without a hardware queryer, or for a code it doesn't know, the spin keeps the base and range
    // it had before.
    if (hardware && hardware->GetElemRange(code, &low, &high, &base)) {
      row.valueSpin->SetBase(base);
      row.valueSpin->SetElemRange(low, high);
    }
    // These three are typed freely, so the digit filter is lifted and the spin stays hidden and
    // disabled.
    const bool freeText = code == "F" || code == "H" || code == "Dx.y";
    if (freeText) SetDigitsOnly(row.value, false);
    row.valueLabel->SetLabel(code + CResString(IDS_VALUE));
    row.valueLabel->Show();
    row.value->Show();
    if (!freeText) {
      row.valueSpin->Show();
      row.valueSpin->Enable();
    }
    // Whether an index field appears depends on the chosen entry, not on the row: one operand may
    // allow an index for some of its kinds only.
    if (entry < static_cast<int>(row.indexable.size()) && row.indexable[entry]) {
      if (hardware && hardware->GetElemRange("Z", &low, &high, &base)) {
        row.indexSpin->SetBase(base);
        row.indexSpin->SetElemRange(low, high);
      }
      row.indexLabel->Show();
      row.index->Show();
      row.indexSpin->Show();
    }
    // Stored last, from the shortened code, for RowValues to pass on.
    row.kindCode = code;
  }
  Layout();
  Fit();
}

tagOperandRow CLDComplexWizardDlg::RowValues(int r) const {
  const tagRowControls& row = m_rows[r];
  // Collects the row's fields for g_fBuildOperandText. Hidden fields still hold their defaults,
  // such as "1" for the count, so the shown flags have to go along to tell which ones belong to
  // the operand.
  tagOperandRow values;
  values.kindCode = row.kindCode;
  values.radix = RadixOf(row.kinds->GetStringSelection());
  values.isIPAddress = row.kinds->GetStringSelection() == kIPKind;
  if (values.isIPAddress)
    values.ipAddress = wxString::Format("%d.%d.%d.%d", m_ip[0]->GetValue(), m_ip[1]->GetValue(),
                                        m_ip[2]->GetValue(), m_ip[3]->GetValue());
  values.countShown = row.count->IsShown();
  values.count = row.count->GetValue();
  values.valueShown = row.value->IsShown();
  values.value = row.value->GetValue();
  values.indexShown = row.index->IsShown();
  values.index = row.index->GetValue();
  return values;
}

wxString CLDComplexWizardDlg::BuildRowOperand(int r) {
  const tagRowControls& row = m_rows[r];
  // The prefix search alone wouldn't notice a missing choice, since an empty text matches the
  // first entry; the selection check catches that case.
  if (FindPrefix(row.kinds, row.kinds->GetStringSelection()) == wxNOT_FOUND ||
      row.kinds->GetSelection() == wxNOT_FOUND) {
    row.kinds->SetFocus();
    return wxString();
  }
  EnumOperandGap gap;
  const wxString text = g_fBuildOperandText(RowValues(r), &gap);
  // The focus goes to the field that is still missing. The empty result then makes TryAccept show
  // the warning.
  if (gap == OPERAND_NO_COUNT) row.count->SetFocus();
  if (gap == OPERAND_NO_VALUE) row.value->SetFocus();
  return text;
}

bool CLDComplexWizardDlg::TryAccept() {
  const wxString name = m_names->GetStringSelection();
  if (name.empty() || FindPrefix(m_names, name) == wxNOT_FOUND) {
    g_fWarnEntry(IDS_SETTING_ERROR, this);
    m_names->SetFocus();
    return false;
  }
  // The line is the name followed by one blank and the operand text for each shown row, in row
  // order. Hidden rows are passed over, so operands without a row of their own aren't in the line.
  wxString line = name;
  for (int r = 0; r < kRowCount; ++r) {
    if (!IsRowShown(r)) continue;
    const wxString operand = BuildRowOperand(r);
    if (operand.empty()) {
      g_fWarnEntry(IDS_SETTING_ERROR, this);
      return false;
    }
    line << " " << operand;
  }
  // Without a document nothing can be placed and the dialog stays open.
  return m_doc && g_fCheckAndPlace(*m_doc, line, PLACE_AT_CURSOR, -1, IDS_SETTING_ERROR, this);
}

void CLDComplexWizardDlg::ShowHelp() {
  // The keyword is the name selected in the list, which is empty while no instruction is chosen.
  g_fDocumentHost().ShowHelpKeyword(m_names->GetStringSelection());
}
