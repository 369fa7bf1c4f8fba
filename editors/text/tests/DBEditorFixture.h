// A data block in a new HX5 project with its editor control in a shown
// window, a document host that hands out the project's services, English
// texts and scripted answers.
#pragma once
#include "editors/text/DBDoc.h"
#include "editors/text/DBTextCtrl.h"
#include "editors/text/DBView.h"
#include "editors/text/tests/ILEditorFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/base/XmlSettings.h"

struct DBEditorFixture : ProjectFixture {
  SheetDocumentHost host;
  std::optional<ScopedEnglish> english;
  std::optional<ScriptedUserInteraction> script;
  wxFrame* window = nullptr;
  std::unique_ptr<CDBDoc> doc;
  CDBTextCtrl* editor = nullptr;
  wxString path;

  DBEditorFixture() {
    NewProject("Block", 0, "HX5");
    host.services = &app;
    path = app.GetFilePathOfType(FILE_TYPE_DB);
    english.emplace();
    script.emplace();
    MakeDocument();
  }
  ~DBEditorFixture() override {
    doc.reset();
    if (window) window->Destroy();
    wxTheApp->ProcessIdle();
  }

  static tagDBEditorSettings Settings() {
    wxString xml;
    tagDBEditorSettings settings;
    g_fGetXMLSetting(291, xml);
    g_fParseDBEditorSettings(xml, &settings);
    return settings;
  }

  void MakeDocument() {
    doc.reset();
    if (window) window->Destroy();
    window = new wxFrame(nullptr, wxID_ANY, "DB");
    doc = std::make_unique<CDBDoc>();
    editor = new CDBTextCtrl(window, doc.get(), Settings());
    doc->AttachEditor(editor, nullptr);
    window->SetClientSize(600, 400);
    window->Show();
  }

  void Load(const wxString& text) {
    editor->SetTextQuietly(text);
    editor->EmptyUndoBuffer();
    editor->SetModifyState(false);
    editor->SetEmptySelection(0);
    editor->NoteCaretLine();
  }
  void MoveTo(int line, int column = 0) {
    editor->SetEmptySelection(editor->PositionFromLine(line) + column);
    editor->NoteCaretLine();
  }
  void Type(const wxString& text) { editor->AddText(text); }
  void Copy(const wxString& text) { editor->CopyText(static_cast<int>(text.utf8_str().length()), text); }
  wxString Line(int line) { return editor->GetLineText(line); }
  bool Marked(int line) { return editor->GetErrorMark(line) == kLineMarked; }
  // The style of the line's first character after styling (2: the error colour).
  int StyleAtLineStart(int line) {
    editor->Colourise(0, -1);
    return editor->GetStyleAt(editor->PositionFromLine(line));
  }
};

// A key as the toolkit delivers it: down, the character, up.
inline void PressDBKey(wxWindow* window, int key, wxUniChar c = 0) {
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = key;
  down.m_uniChar = c;
  down.SetEventObject(window);
  window->ProcessWindowEvent(down);
  if (c != 0) {
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = key;
    typed.m_uniChar = c;
    typed.SetEventObject(window);
    window->ProcessWindowEvent(typed);
  }
  wxKeyEvent up(wxEVT_KEY_UP);
  up.m_keyCode = key;
  up.SetEventObject(window);
  window->ProcessWindowEvent(up);
}
