// An IL document in a new HX5 project with its editor control in a shown
// window, a document host that hands out the project's services (and, when
// asked, a find sheet), English texts and scripted answers.
#pragma once
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <optional>

#include "app/find/FindReplaceDlg.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILTextCtrl.h"
#include "editors/text/ILView.h"
#include "platform/datamodel/ResourceCenter.h"

class SheetDocumentHost : public FakeDocumentHost {
 public:
  CFindReplaceDlg* GetFindReplaceDlg() override { return sheet; }
  void ShowFindReplace(int page) override { shownPages.push_back(page); }
  void ShowHelpKeyword(const wxString& keyword) override { helpKeywords.push_back(keyword); }
  std::vector<wxString> helpKeywords;
  CFindReplaceDlg* sheet = nullptr;
  std::vector<int> shownPages;
};

struct ILEditorFixture : ProjectFixture {
  SheetDocumentHost host;
  std::optional<ScopedEnglish> english;
  std::optional<ScriptedUserInteraction> script;
  wxFrame* window = nullptr;
  std::unique_ptr<CILDoc> doc;
  CILTextCtrl* editor = nullptr;
  int mainId = -1;
  wxString mainPath;

  explicit ILEditorFixture(bool withProject = true) {
    if (withProject) {
      NewProject("Text", 0, "HX5");
      host.services = &app;
      for (const tagFileProp& f : *app.GetFileList())
        if (f.nProgType == 0) mainId = f.nId, mainPath = f.strPath;
      tagDocFileInfo info;
      info.nType = 0;
      info.nRole = 0;
      info.strName = "MAIN";
      info.strPath = mainPath;
      host.files[mainId] = info;
    }
    english.emplace();
    script.emplace();
    MakeDocument();
  }
  ~ILEditorFixture() override {
    doc.reset();
    if (window) window->Destroy();
    // Windows of this test (and of derived fixtures) go now, not at exit.
    wxTheApp->ProcessIdle();
  }

  void MakeDocument() {
    doc.reset();
    if (window) window->Destroy();
    window = new wxFrame(nullptr, wxID_ANY, "IL");
    doc = std::make_unique<CILDoc>();
    doc->SetFileID(mainId);
    editor = new CILTextCtrl(window, doc.get());
    doc->AttachEditor(editor, nullptr);
    window->SetClientSize(600, 400);
    window->Show();
  }

  // Text loaded as a document loads it: no undo, at its save point.
  void Load(const wxString& text) {
    editor->SetTextQuietly(text);
    editor->EmptyUndoBuffer();
    editor->SetModifyState(false);
    editor->SetEmptySelection(0);
    editor->NoteCaretLine();
  }
  // The caret to a line as the user moves it.
  void MoveTo(int line, int column = 0) {
    editor->SetEmptySelection(editor->PositionFromLine(line) + column);
    editor->NoteCaretLine();
  }
  // A change as the user types it (undoable, notified).
  void Type(const wxString& text) { editor->AddText(text); }
  wxString Line(int line) { return editor->GetLineText(line); }
  bool Marked(int line) { return editor->GetErrorMark(line) == kLineMarked; }

  static void SetSetting(const char* key, int value) {
    CResourceCenter::m_pSimpleDatas->Write(key, value);
  }
};

// An IL view on a document, its editor in a window of its own.
struct ViewOnDocument {
  CILView view;
  wxFrame* window;
  explicit ViewOnDocument(CILDoc* doc) : window(new wxFrame(nullptr, wxID_ANY, "view")) {
    view.SetDocument(doc);
    view.CreateEditor(window);
    window->Show();
  }
  ~ViewOnDocument() {
    if (CILDoc* doc = view.GetILDoc()) doc->AttachEditor(nullptr, nullptr);
    view.SetDocument(nullptr);
    window->Destroy();
  }
  void Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    view.ProcessEventLocally(command);
  }
};
