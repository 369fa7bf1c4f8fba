// The IL editor on a 100,000-line program: opening it (load, set the text,
// style the first screen), styling every line, styling a screen after a
// jump into a fresh document, one edit, checking and laying out every line,
// and the cross reference of a save. Run under a display:
// xvfb-run -a build/bin/bench_il_editor (from any folder; the model
// libraries are found beside the program).
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/tests/workspace/WorkspaceFakes.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILTextCtrl.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
using Clock = std::chrono::steady_clock;

// Times the IL editor on a generated 100,000-line program read from a file on disk. Two editors
// open that file one after the other: the first measures opening, styling everything and a single
// edit, the second a jump into text not yet styled, the line checks and the save. Styling is asked
// for explicitly with Colourise, so the figures do not wait for a paint.
double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Repeats six lines that mix case, tabs and comments. Together they take 70 characters with their
// newlines, under 12 a line, so the 16 reserved per line spare the string from growing in the
// loop.
wxString Program(int lines) {
  static const char* const kLines[] = {"LD\t\t X0", "ld m1 // start", "MOV\t\t D1 D2",
                                       "out y1", "ANDLD", "ADD\t\t D0 K5 D3 // sum"};
  wxString text;
  text.reserve(lines * 16);
  for (int i = 0; i < lines; ++i) text << kLines[i % 6] << '\n';
  return text;
}

struct Editor {
  wxFrame* frame;
  std::unique_ptr<CILDoc> doc;
  CILTextCtrl* ctrl;
  Editor() {
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700));
    doc = std::make_unique<CILDoc>();
    ctrl = new CILTextCtrl(frame, doc.get());
    doc->AttachEditor(ctrl, nullptr);
    frame->Show();
  }
  ~Editor() {
    // The document goes first, while the control it was attached to still exists; the control is
    // the frame's child and goes with the frame.
    doc.reset();
    frame->Destroy();
  }
  int ScreenEnd(int firstLine) { return ctrl->PositionFromLine(firstLine + ctrl->LinesOnScreen() + 1); }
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
  if (!app.CreateModelQueryers("HX5.so") || !app.LoadInstructionNames()) {
    std::fprintf(stderr, "the HX5 model library was not found\n");
    return 1;
  }
  FakeDocumentHost host;  // the document host the tests use
  host.services = &app;
  const int kLines = 100000;
  const wxString path = wxFileName::CreateTempFileName("bench_il") + ".IL";
  {
    CILData data;
    data.SetText(Program(kLines));
    data.SaveFile(path);
  }
  {
    Editor e;
    auto start = Clock::now();
    e.doc->OnOpenDocument(path);
    e.ctrl->Colourise(0, e.ScreenEnd(0));
    std::printf("open %d lines (load, set text, style the first screen): %.1f ms (aim: well under 1000)\n",
                e.ctrl->GetLineCount(), Milliseconds(start));
    start = Clock::now();
    e.ctrl->Colourise(0, -1);
    std::printf("style every line: %.1f ms\n", Milliseconds(start));
    start = Clock::now();
    e.ctrl->SetEmptySelection(e.ctrl->PositionFromLine(50000));
    e.ctrl->InsertText(e.ctrl->GetCurrentPos(), "LD X7\n");
    e.ctrl->Colourise(e.ctrl->PositionFromLine(50000), e.ScreenEnd(50000));
    std::printf("one edit in the middle, restyled to the screen's end: %.3f ms\n", Milliseconds(start));
  }
  {
    // A new editor is needed because the first has styled every line. Its edit was never saved, so
    // the file still holds the generated program.
    Editor e;
    e.doc->OnOpenDocument(path);
    e.ctrl->Colourise(0, e.ScreenEnd(0));
    auto start = Clock::now();
    e.ctrl->GotoLine(80000);
    e.ctrl->Colourise(e.ctrl->PositionFromLine(80000), e.ScreenEnd(80000));
    std::printf("jump to line 80,000 and style its screen: %.1f ms (aim: well under 16)\n", Milliseconds(start));
    start = Clock::now();
    int refused = 0;
    for (int line = 0; line < e.ctrl->GetLineCount(); ++line)
      if (!e.ctrl->CheckLine(line, false)) ++refused;
    std::printf("check and lay out every line: %.1f ms (%d refused)\n", Milliseconds(start), refused);
    start = Clock::now();
    e.doc->OnSaveDocument(path);
    std::printf("save with the cross reference (%d entries): %.1f ms\n",
                app.GetDataManageCenter()->GetCrossRefData()->GetSize(), Milliseconds(start));
  }
  wxRemoveFile(path);
  wxEntryCleanup();
  return 0;
}
