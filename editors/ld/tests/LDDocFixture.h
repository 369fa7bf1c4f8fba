// A ladder document in a new project, with a view stand-in, a document host
// that hands out the project's services, English texts and scripted answers.
#pragma once
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/project/ProjectTestSupport.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/ld/LDViewLink.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/tables/LVTList.h"

// Keeps a cursor and advances it like the ladder view: past the element, or
// to the start of the next row after an output or box.
class FakeLDView : public ILDViewLink {
 public:
  void GetCursorCell(int& r, int& c) const override { r = row, c = column; }
  void SetCursorCell(int r, int c, bool) override { row = r, column = c; }
  void AdvanceCursor(int width, bool wasOutput) override {
    if (wasOutput || column + width > CLDData::nMaxCol) {
      ++row;
      column = CLDData::nMinCol;
    } else {
      column += width;
    }
  }
  wxRect GetVisibleGridRect() const override { return visible; }
  void Remeasure() override { ++remeasures; }
  void Repaint() override { ++repaints; }

  int row = 0, column = 0;
  wxRect visible;
  int remeasures = 0, repaints = 0;
};

struct LDDocFixture : ProjectFixture {
  FakeDocumentHost host;
  FakeLDView view;
  CLDDoc doc;
  std::optional<ScopedEnglish> english;
  std::optional<ScriptedUserInteraction> script;

  explicit LDDocFixture(const wxString& model = "HX5") {
    NewProject("Ladder", 0, model);
    host.services = &app;
    english.emplace();
    script.emplace();
    doc.SetLDView(&view);
  }

  void SetMode(bool overwrite) { host.overwrite = overwrite ? 1 : 0; }

  tagCheckResult Check(const wxString& line) {
    tagCheckResult result;
    EXPECT_NE(app.GetILVerifier()->Verify(line, &result, 0), 0) << line;
    return result;
  }

  // Checks the line and places it at (row, column) as the user would.
  bool Place(CLDDoc& target, const wxString& line, int row, int column) {
    const tagCheckResult result = Check(line);
    target.SetCursorCell(row, column);
    return target.InsertElement(&result, nullptr, false, false);
  }
  bool Place(const wxString& line, int row, int column) { return Place(doc, line, row, column); }

  // Texts of the warning boxes shown so far.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const auto& m : script->Messages()) texts.push_back(m.text.ToStdString());
    return texts;
  }
};

// The grid as the user sees it, one cell a line: "row,column text", where
// lines show as "-" and "|", and a down-link as a trailing " v".
inline std::vector<std::string> Cells(const CLDData& model) {
  std::vector<std::string> cells;
  for (const auto& [key, e] : model.GetElemMap()) {
    std::ostringstream s;
    s << e->GetRow() << "," << e->GetCol() << " ";
    switch (e->GetType()) {
      case CLDElement::ELEM_HLINE: s << "-"; break;
      case CLDElement::ELEM_VLINE: s << "|"; break;
      case CLDElement::ELEM_BLOCK_COMMENT: s << "// " << e->GetText().ToStdString(); break;
      default: s << e->GetWholeInstruction().ToStdString();
    }
    if (e->HasDownLink()) s << " v";
    cells.push_back(s.str());
  }
  return cells;
}

using CellList = std::vector<std::string>;

// The chart document an embedded ladder belongs to: records what reaches it.
class FakeOwner : public ILDLadderOwner {
 public:
  void SetModifiedFlag(bool modified) override { flags.push_back(modified); }
  CLVTList* GetLVTList() override { return &locals; }
  void OnEmbeddedLadderClosed(CLDDoc* ladder) override { closed.push_back(ladder); }
  void LocateOwnerElement(CLDDoc* ladder) override { located.push_back(ladder); }
  std::vector<bool> flags;
  CLVTList locals;
  std::vector<CLDDoc*> closed;
  std::vector<CLDDoc*> located;
};
