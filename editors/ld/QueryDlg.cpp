/*
 * Asks a question with three possible answers and closes with one of two modal results. Each
 * button handler first stores the answer and then ends the dialog; Yes and Yes to All both end
 * with wxID_OK, so Ask needs the stored answer to tell them apart. Ask builds the dialog on the
 * stack and reads the answer before it goes.
 */
#include "editors/ld/QueryDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ButtonTexts.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"

namespace {
constexpr int IDS_YES_TO_ALL = 64460;
}

CQueryDlg::CQueryDlg(const wxString& caption, const wxString& message, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, caption), m_strMessage(message) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, kMessageId, message), 1, wxALL | wxEXPAND, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* yes = new wxButton(this, wxID_OK, g_fButtonText(wxID_YES));
  auto* no = new wxButton(this, wxID_CANCEL, g_fButtonText(wxID_NO));
  auto* all = new wxButton(this, kYesToAllId, CResString(IDS_YES_TO_ALL));
  buttons->Add(yes, 0, wxALL, 4);
  buttons->Add(no, 0, wxALL, 4);
  buttons->Add(all, 0, wxALL, 4);
  top->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 8);
  SetSizerAndFit(top);
  yes->SetDefault();
  // Escape acts as the No button, so dismissing the question never counts as consent.
  SetEscapeId(wxID_CANCEL);
  yes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AnswerYes(); });
  no->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AnswerNo(); });
  all->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AnswerYesToAll(); });
}

void CQueryDlg::AnswerYes() {
  m_nAnswer = ANSWER_YES;
  // EndModal is valid only while the dialog runs modally; the check lets the answer be set on a
  // dialog that is not shown.
  if (IsModal()) EndModal(wxID_OK);
}

void CQueryDlg::AnswerNo() {
  m_nAnswer = ANSWER_NO;
  if (IsModal()) EndModal(wxID_CANCEL);
}

void CQueryDlg::AnswerYesToAll() {
  m_nAnswer = ANSWER_YES_TO_ALL;
  if (IsModal()) EndModal(wxID_OK);
}

CQueryDlg::EnumAnswer CQueryDlg::Ask(const wxString& caption, const wxString& message,
                                     wxWindow* parent) {
  CQueryDlg dialog(caption, message, parent);
  // Any result other than wxID_OK is No, whatever m_nAnswer holds.
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return ANSWER_NO;
  return dialog.GetAnswer() == ANSWER_YES_TO_ALL ? ANSWER_YES_TO_ALL : ANSWER_YES;
}
