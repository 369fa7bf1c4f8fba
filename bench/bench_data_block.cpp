// The data-block editor and find in project: opening a 100,000-line data
// block, pasting 100,000 lines (each checked and rewritten), paginating the
// block for printing, and finding a text in 500 program files of the three
// languages. Run under a display: xvfb-run -a build/bin/bench_data_block.
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "editors/text/DBDoc.h"
#include "editors/text/DBTextCtrl.h"
#include "editors/text/logic/ProjectSearch.h"
#include "editors/text/logic/TextPrintLayout.h"
#include "platform/base/XmlSettings.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

wxString Block(int lines) {
  wxString text;
  // The longest line, such as d6999 with its values, comment and line end, takes 16 characters, so
  // 24 a line leaves room and the string need not grow.
  text.reserve(lines * 24);
  for (int i = 0; i < lines; ++i) text << "d" << (i % 7000) << " 1,2,3 //v\n";
  return text;
}

// The frame owns the control as its child window, while the document belongs to the unique_ptr.
struct Editor {
  wxFrame* frame;
  std::unique_ptr<CDBDoc> doc;
  CDBTextCtrl* ctrl;
  Editor() {
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700));
    doc = std::make_unique<CDBDoc>();
    wxString xml;
    g_fGetXMLSetting(291, xml);
    tagDBEditorSettings settings;
    g_fParseDBEditorSettings(xml, &settings);
    ctrl = new CDBTextCtrl(frame, doc.get(), settings);
    doc->AttachEditor(ctrl, nullptr);
    frame->Show();
  }
  ~Editor() {
    // The document goes first, while the control attached to it still exists; destroying the frame
    // takes the control with it.
    doc.reset();
    frame->Destroy();
  }
};
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  CAppServices app;
  app.AttachProject(std::make_unique<CProjCenter>(), std::make_unique<CDataManageCenter>());
  if (!app.CreateModelQueryers("HX5.so")) {
    std::fprintf(stderr, "the HX5 model library was not found\n");
    return 1;
  }
  FakeDocumentHost host;
  host.services = &app;
  const int kLines = 100000;
  const wxString text = Block(kLines);
  const wxString path = wxFileName::CreateTempFileName("bench_db") + ".DB";
  {
    CDBData data;
    data.SetText(text);
    data.SaveFile(path);
  }
  {
    Editor e;
    auto start = Clock::now();
    e.doc->OnOpenDocument(path);
    // Styles the text down to the end of the first screen now. The control would otherwise leave
    // this until it paints, outside the measured time.
    e.ctrl->Colourise(0, e.ctrl->PositionFromLine(e.ctrl->LinesOnScreen() + 1));
    std::printf("open %d lines: %.1f ms (aim: < 500)\n", e.ctrl->GetLineCount(), Milliseconds(start));
  }
  {
    Editor e;
    {
      // The locker closes the clipboard at the end of this scope, before the paste needs to open
      // it. The clipboard takes ownership of the data object.
      wxClipboardLocker lock;
      wxTheClipboard->SetData(new wxTextDataObject(text));
    }
    auto start = Clock::now();
    e.ctrl->PasteChecked();
    std::printf("paste %d lines, each checked and rewritten: %.1f ms (aim: < 1000)\n", kLines,
                Milliseconds(start));
    start = Clock::now();
    // Each character counts as 50 wide against a line width of 4000, so 80 characters fit on a
    // printed line.
    const std::vector<wxString> lines =
        g_fWrapPrintText(e.ctrl->GetText(), 4000, [](const wxString& s) { return static_cast<int>(s.length()) * 50; });
    const int pages = g_fPrintPageCount(static_cast<int>(lines.size()), 60);
    std::printf("paginate %zu lines into %d pages: %.1f ms (aim: < 500)\n", lines.size(), pages,
                Milliseconds(start));
  }
  {
    // 500 files: IL, ladder and chart programs in turn.
    std::vector<wxString> files;
    const wxString folder = wxFileName::CreateTempFileName("bench_find");
    // CreateTempFileName has created a file of this name, which must go before a folder can take
    // its place.
    wxRemoveFile(folder);
    wxMkdir(folder);
    for (int i = 0; i < 500; ++i) {
      const wxString base = folder + wxString::Format("/P%d", i);
      // The turns give 167 IL files, 167 ladders and 166 charts.
      if (i % 3 == 0) {
        CILData il;
        il.SetText("LD\t\t X0\nOUT\t\t Y0\nMOV\t\t D0 D1\n");
        il.SaveFile(base + ".IL");
        files.push_back(base + ".IL");
      } else if (i % 3 == 1) {
        CLDData ld;
        for (int row = 0; row < 20; ++row) {
          SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(CLDElement::ELEM_NO_CONTACT);
          e->SetCoor(row, 0);
          // X0 stands on the ten odd rows of each ladder, 1,670 places in 167 files, besides one
          // place in each IL file.
          e->SetText(row % 2 ? "X0" : "M1");
          ld.AddElem(e);
        }
        ld.SaveFile(base + ".LD");
        files.push_back(base + ".LD");
      } else {
        CSFCData().SaveFile(base + ".SFC");
        files.push_back(base + ".SFC");
      }
    }
    tagFindInProjectOptions options;
    options.strFind = "X0";
    auto start = Clock::now();
    const tagFindInProjectResult result = g_fSearchProgramFiles(files, options);
    std::printf("find in project over %d files (%d matches): %.1f ms (aim: < 1000)\n", result.nFiles,
                result.nTotal, Milliseconds(start));
    CErrorCenter::Destroy();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
  }
  wxRemoveFile(path);
  wxEntryCleanup();
  return 0;
}
