// Stand-ins for the program around the workspace: a document host with a
// small file list and the frame's states.
#pragma once
#include <map>
#include <vector>

#include "app/docbase/DocumentHost.h"
#include "app/docbase/MDIDocBase.h"

// Passes itself off as the program's document host. A test sets the public fields to choose the
// answers, then reads what was recorded in renumbered, statusTexts, invalidations and relayouts.
class FakeDocumentHost : public IDocumentHost {
 public:
  // The host is reachable from construction on, so build it before the code under test asks for
  // one.
  FakeDocumentHost() { g_fSetDocumentHost(this); }
  // Clears the global pointer whatever it holds, so keep one fake alive at a time.
  ~FakeDocumentHost() override { g_fSetDocumentHost(nullptr); }

  bool GetFileInfo(int id, tagDocFileInfo* info) override {
    const auto it = files.find(id);
    // An unknown id leaves *info untouched and answers false.
    if (it == files.end()) return false;
    *info = it->second;
    return true;
  }
  wxString GetFileDisplayName(int id) override {
    const auto it = files.find(id);
    return it == files.end() ? wxString() : it->second.strName;
  }
  bool IsMonitoring() override { return monitoring; }
  bool IsOnlineEditing() override { return onlineEditing; }
  bool IsActionPending() override { return actionPending; }
  void RenumberWizardProgram(int id) override { renumbered.push_back(id); }
  wxWindow* GetMainWindow() override { return nullptr; }
  CAppServices* GetServices() const override { return services; }
  int IsOverwriteMode() const override { return overwrite; }
  // Flips the mode and returns the new value: from the initial 1 the first call gives 0, the next
  // 1.
  int ToggleOverwriteMode() override { return overwrite = overwrite ? 0 : 1; }
  CForceTable* GetForceTable() override { return forceTable; }
  CGDIItems* GetGDIItems() override { return gdiItems; }
  void SetStatusPaneText(int id, const wxString& text) override { statusTexts[id] = text; }
  void InvalidateLDLayouts(int how) override { invalidations.push_back(how); }
  void RelayoutLDViews() override { ++relayouts; }
  bool IsConverting() const override { return converting; }

  std::map<int, tagDocFileInfo> files;
  bool monitoring = false, onlineEditing = false, actionPending = false, converting = false;
  std::vector<int> renumbered;
  CAppServices* services = nullptr;
  CForceTable* forceTable = nullptr;
  CGDIItems* gdiItems = nullptr;
  int overwrite = 1;
  std::map<int, wxString> statusTexts;
  std::vector<int> invalidations;
  int relayouts = 0;
};

// Builds a record for the files map; the caller supplies the id as the map key.
inline tagDocFileInfo Program(const wxString& name, int role, int number = 0) {
  tagDocFileInfo info;
  info.nType = 1;
  info.nRole = role;
  info.nNumber = number;
  info.strName = name;
  return info;
}

// A document that records what it loaded and saves fixed bytes.
class RecordingDoc : public CMDIDocBase {
 public:
  std::vector<uint8_t> loaded;
  int loads = 0;
  bool failLoad = false;
  std::vector<uint8_t> toSave = {'L', 'D'};

 protected:
  void LoadContent(const std::vector<uint8_t>& content) override {
    // Counted before the possible throw, so a failed load still raises loads while loaded keeps
    // its earlier bytes.
    ++loads;
    if (failLoad) throw std::runtime_error("damaged");
    loaded = content;
  }
  std::vector<uint8_t> SaveContent() override { return toSave; }
};
