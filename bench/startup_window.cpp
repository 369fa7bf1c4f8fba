// The yardstick of the start-up benchmark: the smallest toolkit program with
// a main window. It shows its frame, draws it and closes itself, as the
// program does with VARNIX_EXIT_AFTER_START=1.
#include <wx/app.h>
#include <wx/frame.h>

class CStartupWindowApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Start-up yardstick", wxDefaultPosition,
                              wxSize(1024, 720));
    frame->Show();
    frame->Update();
    CallAfter([frame] {
      wxFprintf(stderr, "yardstick: main window shown\n");
      frame->Close();
    });
    return true;
  }
};

wxIMPLEMENT_APP(CStartupWindowApp);
