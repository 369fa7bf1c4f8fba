// A chart document in a new project, with a view stand-in, a document host
// that hands out the project's services, English texts and scripted answers.
#pragma once
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/project/ProjectTestSupport.h"
#include "editors/sfc/tests/SFCCells.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/SFCViewLink.h"
#include "platform/datamodel/ResourceCenter.h"

// Records what the document asks of its view.
class FakeSFCView : public ISFCViewLink {
 public:
  void InsertElementOfKind(int kind) override { inserted.push_back(kind); }
  void DropElementAt(int x, int y, int kind) override { dropped.push_back({x, y, kind}); }
  bool CanDropAt(int, int) override { return true; }
  void ApplyZoomSetting() override { ++zooms; }
  void Refresh() override { ++refreshes; }
  CSFCElemMap* GetVisibleElemMap() override { return &visible; }
  int GetMonitorMode() const override { return monitorMode; }
  void SetMonitorMode(int mode) override { monitorMode = mode; }
  void Repaint() override { ++repaints; }
  void RepaintCells(const std::vector<tagSFCCoordinate>& cells) override {
    for (const tagSFCCoordinate& cell : cells) repaintedCells.push_back({cell.nRow, cell.nCol});
  }

  CSFCElemMap visible;
  int monitorMode = 0, repaints = 0;
  std::vector<std::pair<int, int>> repaintedCells;
  std::vector<int> inserted;
  std::vector<std::vector<int>> dropped;
  int zooms = 0, refreshes = 0;
};

struct SFCDocFixture : ProjectFixture {
  FakeDocumentHost host;
  FakeSFCView view;
  std::optional<ScopedEnglish> english;
  std::optional<ScriptedUserInteraction> script;
  std::optional<CSFCDoc> doc;

  SFCDocFixture() {
    NewProject("Chart");
    host.services = &app;
    english.emplace();
    script.emplace();
    doc.emplace();
    doc->SetSFCView(&view);
  }
  ~SFCDocFixture() override {
    // The settings store outlives the test.
    CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", 0);
  }

  SmartPtr<CSFCElemBase> Make(int type, int row, int col, const wxString& text = "") {
    const tagSFCCoordinate cell{row, col};
    return CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
  }
  // Puts elements into the chart as the view does, as one undoable step.
  int Add(std::initializer_list<SmartPtr<CSFCElemBase>> elements) {
    CSFCElemList list(elements);
    return doc->AddElements(list);
  }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const auto& m : script->Messages()) texts.push_back(m.text.ToStdString());
    return texts;
  }
};
