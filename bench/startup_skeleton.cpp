// The second yardstick of the start-up benchmark: a window in the shape of
// the program's main window made of toolkit parts only (seven menus of
// twenty items, four docked toolbars of fifteen buttons with the desktop
// theme's ten standard icons, a status bar of seven fields, two docked
// panes with a tree each and a notebook), with no project and none of the
// program's code. It shows what such a window costs the toolkit itself.
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <memory>

class CStartupSkeletonApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Start-up skeleton", wxDefaultPosition, wxSize(1024, 720));
    int id = wxID_HIGHEST + 1;
    auto* menus = new wxMenuBar;
    for (int m = 0; m < 7; ++m) {
      auto* menu = new wxMenu;
      for (int i = 0; i < 20; ++i) menu->Append(id++, wxString::Format("Item %d", i));
      menus->Append(menu, wxString::Format("Menu %d", m));
    }
    frame->SetMenuBar(menus);
    // Made here, not with the application object: the display is open now.
    m_layout = std::make_unique<wxAuiManager>(frame);
    wxBitmap plain(16, 16);
    {
      wxMemoryDC dc(plain);
      dc.SetBackground(*wxBLUE_BRUSH);
      dc.Clear();
    }
    const wxArtID standard[] = {wxART_NEW, wxART_FILE_OPEN, wxART_FILE_SAVE, wxART_CUT,  wxART_COPY,
                                wxART_PASTE, wxART_UNDO, wxART_REDO, wxART_FIND, wxART_PRINT};
    for (int t = 0; t < 4; ++t) {
      auto* bar = new wxToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_NODIVIDER);
      for (int i = 0; i < 15; ++i)
        bar->AddTool(id++, "tool",
                     t == 0 && i < 10 ? wxArtProvider::GetBitmap(standard[i], wxART_TOOLBAR, wxSize(16, 16)) : plain,
                     "tool");
      bar->Realize();
      m_layout->AddPane(bar, wxAuiPaneInfo().ToolbarPane().Top().Row(t / 2).Position(t % 2));
    }
    frame->CreateStatusBar(7);
    for (int p = 0; p < 2; ++p) {
      auto* tree = new wxTreeCtrl(frame, wxID_ANY);
      const wxTreeItemId root = tree->AddRoot("Project");
      for (int i = 0; i < 12; ++i) tree->AppendItem(root, wxString::Format("Node %d", i));
      tree->Expand(root);
      m_layout->AddPane(tree, wxAuiPaneInfo().Left().Caption("Pane").Row(0).Position(p));
    }
    auto* book = new wxAuiNotebook(frame);
    book->AddPage(new wxPanel(book), "MAIN");
    m_layout->AddPane(book, wxAuiPaneInfo().CenterPane());
    m_layout->Update();
    frame->Show();
    frame->Update();
    CallAfter([this, frame] {
      wxFprintf(stderr, "skeleton: main window shown\n");
      m_layout->UnInit();
      frame->Close();
    });
    return true;
  }

 private:
  std::unique_ptr<wxAuiManager> m_layout;
};

wxIMPLEMENT_APP(CStartupSkeletonApp);
