// The project tree control: the fixed outline of a project with its file
// records hung in, and the commands on its nodes.
#pragma once
#include <wx/treectrl.h>

#include "app/tree/TreeRules.h"

class CAppServices;
class wxDocument;

class CWorkSpaceTreeCtrl : public wxTreeCtrl {
 public:
  CWorkSpaceTreeCtrl(wxWindow* parent, wxWindowID id);

  void SetServices(CAppServices* services) { m_services = services; }
  // What the frame's states are; the frame installs the reader.
  void SetStateReader(std::function<tagTreeState()> reader) { m_stateReader = std::move(reader); }

  void BuildFixedNodes();
  // Every item goes (project closed).
  void ClearAll();
  void RefreshFileNodes();

  // The node kind and record id of an item (-1: no record).
  EnumTreeNode GetNodeKind(const wxTreeItemId& item) const;
  int GetItemFileId(const wxTreeItemId& item) const;
  wxTreeItemId FindFileNode(int fileId) const;
  wxTreeItemId GetFixedNode(EnumTreeNode node) const;
  tagTreeSelection DescribeSelection() const;
  tagTreeState GetState() const { return m_stateReader ? m_stateReader() : tagTreeState{}; }

  // The commands; each acts on the selected node.
  void RunCommand(int commandId);
  bool IsCommandEnabled(int commandId) const;
  // The end of the label edit StartRename began, with its new text; false
  // rejects the label.
  bool FinishRename(const wxString& newText);
  // Starts editing the selected node's label (33073).
  void StartRename();

 protected:
  int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;

 private:
  wxTreeItemId AddNode(const wxTreeItemId& parent, EnumTreeNode kind, int textId, int image,
                       int fileId = -1);
  // The document opened, null when none (a sheet, a message, nothing).
  wxDocument* OpenSelected();
  void AddUnit(int role);
  void AddMonitorTable();
  void SaveProjectFileNow();
  void DeleteSelected();
  void ShowProperties();
  void EncryptSelected();
  bool HasCapability(const char* name) const;
  void OnActivated(wxTreeEvent& event);
  void OnKeyDown(wxTreeEvent& event);
  void OnMenu(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnCommand(wxCommandEvent& event);
  void StartRename(const wxTreeItemId& item);

  CAppServices* m_services = nullptr;
  std::function<tagTreeState()> m_stateReader;
  std::map<EnumTreeNode, wxTreeItemId> m_fixed;
  wxString m_strOldLabel;
  // The node whose label is being edited: the click that ends an edit may
  // have selected another node by then.
  wxTreeItemId m_editItem;
};
