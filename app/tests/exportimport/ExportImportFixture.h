// A project with units of every program type and a library folder, for the
// export and import tests (English texts, a recording frame).
#pragma once
#include <algorithm>
#include <set>
#include <tuple>

#include "app/exportimport/ProgramExporter.h"
#include "app/exportimport/ProgramImporter.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/ILData.h"

// A program of another kind than IL, with a text as its content: what the
// ladder and chart models write, as far as export and import can tell.
class CTextProgram : public CBaseData {
 public:
  CTextProgram(const char* kind, const wxString& text) : m_kind(kind), m_text(text) {}
  const wxString& Text() const { return m_text; }

 protected:
  const char* GetFileKind() const override { return m_kind; }
  void SerializeContent(CDataArchive& ar, uint16_t) override {
    if (ar.IsStoring())
      ar.WriteString(m_text);
    else
      m_text = ar.ReadString();
  }
  void ClearContent() override { m_text.clear(); }

 private:
  const char* m_kind;
  wxString m_text;
};

struct ExportImportFixture : ProjectFixture {
  ScopedEnglish english;
  ScriptedUserInteraction ui;
  TempFolder lib;

  // The project dialog's script uninstalls itself; this one takes over again.
  wxString NewProject(const wxString& name, int editor) {
    const wxString path = ProjectFixture::NewProject(name, editor);
    g_fSetUserInteraction(&ui);
    return path;
  }

  wxString LibFolder() const { return Wx(lib.path()) + "/"; }

  tagFileProp Record(const wxString& name) {
    tagFileProp record;
    EXPECT_TRUE(app.GetProjCenter()->FindFileByName(name, record)) << name;
    return record;
  }

  // Adds a subprogram (or interrupt) of a type and writes its content.
  tagFileProp AddUnit(int role, int type, const wxString& text) {
    const int id = app.GetProjCenter()->NewFileProp(type, role);
    tagFileProp record;
    EXPECT_TRUE(app.GetFileProp(id, record));
    WriteContent(record, text);
    return record;
  }

  static void WriteContent(const tagFileProp& record, const wxString& text) {
    if (record.nFileType == FILE_TYPE_IL) {
      CILData il;
      il.AddNewLine("LD X0");
      il.AddNewLine(text);
      ASSERT_TRUE(il.SaveFile(record.strPath));
      return;
    }
    CTextProgram program(record.nFileType == FILE_TYPE_LD ? "LD  " : "SFC ", text);
    ASSERT_TRUE(program.SaveFile(record.strPath));
  }

  // Exports the named units of the open project into the library folder.
  tagExportResult Export(const std::vector<wxString>& names) {
    auto rows = g_fListExportRows(*app.GetFileList());
    for (auto& row : rows)
      row.bChecked = std::find(names.begin(), names.end(), row.record.strName) != names.end();
    return g_fExportPrograms(LibFolder(), rows, nullptr);
  }

  // Imports the listed files given by title, each under a name.
  tagImportResult Import(const std::vector<std::pair<wxString, wxString>>& titleAndName) {
    auto rows = g_fListLibraryPrograms(LibFolder());
    for (auto& row : rows)
      for (const auto& [title, name] : titleAndName)
        if (row.strFileTitle == title) row.bChecked = true, row.strImportName = name;
    return g_fImportPrograms(app, LibFolder(), rows, nullptr);
  }

  // The texts of the messages shown, from the `from`th on.
  std::vector<wxString> Texts(std::size_t from = 0) const {
    std::vector<wxString> texts;
    for (std::size_t i = from; i < ui.Messages().size(); ++i) texts.push_back(ui.Messages()[i].text);
    return texts;
  }
};
