/*
 * Lays out one document's window and keeps the data centre pointed at the table of the program
 * view last activated. The constructor builds the splitter and its upper pane, or only a sizer,
 * before the view's own window exists; SetViewWindow then completes the layout.
 * OnProgramViewActivated publishes the table and remembers its pointer, which OnProgramViewClosing
 * needs to withdraw it. The pane factory is read once, while a frame is built, so it must be set
 * before that; the data centre source is asked again at each use.
 */
#include "app/childframe/ChildFrame.h"

#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include "app/childframe/LVTPaneHook.h"
#include "app/childframe/WorkspaceView.h"
#include "app/docbase/MDIDocBase.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {
std::function<CDataManageCenter*()> g_dataCentreSource;

CDataManageCenter* DataCentre() { return g_dataCentreSource ? g_dataCentreSource() : nullptr; }
}  // namespace

namespace {
// A static inside a function is built on first use, so the factory can be set even while other
// files' globals are still being initialised.
LVTPaneFactory& PaneFactory() {
  static LVTPaneFactory factory;
  return factory;
}
}  // namespace

void g_fSetLVTPaneFactory(LVTPaneFactory factory) { PaneFactory() = std::move(factory); }

ILVTPane* g_fMakeLVTPane(wxWindow* parent, CMDIDocBase* document) {
  return PaneFactory() ? PaneFactory()(parent, document) : nullptr;
}

void g_fSetDataCentreSource(std::function<CDataManageCenter*()> source) {
  g_dataCentreSource = std::move(source);
}

void g_fHoldDefaultLooks(wxWindow* window) {
  // The SetOwn setters keep child windows from inheriting these values, which SetFont and its
  // siblings would allow.
  window->SetOwnFont(window->GetFont());
  window->SetOwnBackgroundColour(window->GetBackgroundColour());
  window->SetOwnForegroundColour(window->GetForegroundColour());
}

bool g_fIsProgramViewKind(int kind) { return kind == 0 || kind == 1 || kind == 2; }

CChildFrame::CChildFrame(wxWindow* parent, wxView* view, bool programLayout)
    : wxPanel(parent, wxID_ANY), m_view(view) {
  g_fHoldDefaultLooks(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  if (programLayout) {
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    // A minimum above zero also stops the user from dragging the sash to the edge, which would
    // unsplit the window.
    m_splitter->SetMinimumPaneSize(20);
    g_fHoldDefaultLooks(m_splitter);
    // The splitter draws only its sash; a repaint of the view (a chart's
    // monitoring tick) leaves it as it is.
    m_splitter->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      const int sash = m_splitter->GetSashPosition(), size = m_splitter->GetSashSize();
      // The band reaches one pixel past the sash on both sides: a 5-pixel sash at 80 gives rows 79
      // to 85.
      const wxRect band(0, sash - 1, m_splitter->GetClientSize().x, size + 2);
      if (m_splitter->IsSplit() && !band.Intersects(m_splitter->GetUpdateRegion().GetBox())) {
        // A paint handler that does not skip must still create a wxPaintDC, or the area stays
        // marked for repainting.
        wxPaintDC dc(m_splitter);
        return;
      }
      event.Skip();
    });
    // The initialiser list has already set m_view, so the document can be looked up here.
    m_lvtView = g_fMakeLVTPane(m_splitter, GetActiveDocument());
    if (m_lvtView) {
      m_lvtPane = m_lvtView->GetWindow();
    } else {
      // SplitHorizontally needs two real windows, so m_lvtPane is filled even without a factory.
      m_lvtPane = new wxPanel(m_splitter, wxID_ANY);
      m_lvtPane->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    }
    m_viewParent = m_splitter;
    sizer->Add(m_splitter, 1, wxEXPAND);
  } else {
    m_viewParent = this;
  }
  SetSizer(sizer);
}

void CChildFrame::SetViewWindow(wxWindow* window) {
  m_viewWindow = window;
  if (m_splitter) {
    m_splitter->SplitHorizontally(m_lvtPane, window, kLVTPaneHeight);
  } else {
    GetSizer()->Add(window, 1, wxEXPAND);
  }
  Layout();
}

CMDIDocBase* CChildFrame::GetActiveDocument() const {
  return m_view ? dynamic_cast<CMDIDocBase*>(m_view->GetDocument()) : nullptr;
}

int CChildFrame::GetActiveViewKind() const {
  auto* view = dynamic_cast<CWorkspaceView*>(m_view);
  return view && view->GetDocument() ? view->GetViewKind() : VIEW_KIND_NONE;
}

int CChildFrame::GetActiveFileID() const {
  CMDIDocBase* doc = GetActiveDocument();
  return doc ? doc->GetFileID() : -1;
}

wxString CChildFrame::GetActiveDocPath() const {
  CMDIDocBase* doc = GetActiveDocument();
  return doc ? doc->GetFilename() : wxString();
}

CLVTList* CChildFrame::GetActiveLVTList() const {
  CMDIDocBase* doc = GetActiveDocument();
  return doc ? doc->GetLVTList() : nullptr;
}

void CChildFrame::OnProgramViewActivated() {
  if (!g_fIsProgramViewKind(GetActiveViewKind())) return;
  // The document may have read its file after the pane was made.
  if (m_lvtView) m_lvtView->SetLVTList(GetActiveLVTList());
  CDataManageCenter* centre = DataCentre();
  if (!centre) return;
  m_publishedLVT = GetActiveLVTList();
  centre->SetLVTList(m_publishedLVT);
}

void CChildFrame::OnProgramViewClosing() {
  // The data centre must not keep the table of a document that is gone.
  CDataManageCenter* centre = DataCentre();
  // Only the frame's own table is withdrawn. If program A publishes its table and then B does,
  // closing A finds B's pointer in the centre and leaves it there.
  if (centre && m_publishedLVT && centre->GetLVTList() == m_publishedLVT) centre->SetLVTList(nullptr);
  m_publishedLVT = nullptr;
}

bool CChildFrame::SaveActiveDocument() {
  CMDIDocBase* doc = GetActiveDocument();
  if (!doc) return false;
  if (!doc->IsModified()) return true;
  return doc->Save();
}

void CChildFrame::ActivateProgramView() {
  // The toolkit's Activate calls OnActivateView, through which a CWorkspaceView comes back to
  // OnProgramViewActivated.
  if (m_view) m_view->Activate(true);
}
