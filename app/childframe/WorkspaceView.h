// The base of every view shown in a child frame: on creation it asks the
// host (the main frame) for a child frame and builds its window inside;
// when it is deleted its child frame goes with it.
#pragma once
#include <wx/docview.h>

class CChildFrame;
class CWorkspaceView;

// What views ask of the main frame.
class IChildFrameHost {
 public:
  virtual ~IChildFrameHost() = default;
  virtual CChildFrame* CreateChildFrame(CWorkspaceView* view, bool programLayout) = 0;
  virtual void DestroyChildFrame(CChildFrame* frame) = 0;
  virtual void ActivateChildFrame(CChildFrame* frame) = 0;
  // The document's title changed.
  virtual void RefreshChildTitle(CChildFrame* frame) = 0;
};

void g_fSetChildFrameHost(IChildFrameHost* host);
IChildFrameHost* g_fGetChildFrameHost();

class CWorkspaceView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  // The document decides about closing; the view agrees.
  bool OnClose(bool deleteWindow) override;
  void OnDraw(wxDC*) override {}
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  ~CWorkspaceView() override;

  // File type of what the view shows (0 IL, 1 LD, 2 SFC, ...); 9 otherwise.
  virtual int GetViewKind() const = 0;
  CChildFrame* GetChildFrame() const { return m_childFrame; }
  // A jump from the output window: the editors move their cursor there
  // (LD row and column, SFC row and column); others only come forward.
  virtual void GoToPosition(int, int, int, int) {}

 protected:
  // The frame routes commands to the view, then to its document: the view
  // does not hand them to the document first, as the toolkit's view would.
  bool TryBefore(wxEvent& event) override { return wxEvtHandler::TryBefore(event); }
  // The view's own window, made inside `parent`.
  virtual wxWindow* CreateViewWindow(wxWindow* parent) = 0;

 private:
  CChildFrame* m_childFrame = nullptr;
};
