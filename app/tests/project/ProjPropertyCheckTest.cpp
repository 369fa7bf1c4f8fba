// The checks of the project property dialog, in their order, with the
// message and the control that gets the focus.
#include "app/common/ResString.h"
#include "app/project/ProjPropertyCheck.h"
#include "app/project/ProjProperty.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {

// Loads the settings again once a test's own settings folder is gone, so
// what the test wrote into the loaded settings does not reach the next test.
struct ReloadSettingsAfterTest {
  // Locals are destroyed in reverse order, so an object of this type has to be declared before the
  // ScopedSettingsFolder. Declared after it, it would load the test's own settings once more.
  ~ReloadSettingsAfterTest() { CResourceCenter::LoadFromReg(); }
};
namespace fs = std::filesystem;

std::vector<tagZrdLib> Models() {
  std::vector<tagZrdLib> libs;
  // The models come from the installed configuration folder, so these tests depend on the
  // libraries found there.
  IQueryerCreater().SupportedQuery(g_fGetConfigPath(), &libs);
  return libs;
}

TEST(ProjPropertyCheck, RefusalsInOrderWithMessageAndFocus) {
  ScopedSettingsFolder settings;
  TempFolder work;
  work.Write("Busy/a.sfr", "x");
  work.Write("file", "a file where a folder must go");
  const wxString base = Wx(work.path()) + "/";
  // Each refused row has a single fault and is otherwise valid, so its message and focus can come
  // from that check alone. In "file/A/" a plain file stands where a folder is needed, and "Busy/"
  // already holds a project file.
  const struct {
    const char* name;
    const char* location;  // below the work folder; "-" for empty
    const char* model;
    int editor;
    int message;  // 0: accepted
    EnumPropFocus focus;
  } cases[] = {
      {"  ", "A/", "HX5", 0, 62776, EnumPropFocus::Name},
      {".hidden", "A/", "HX5", 0, 62778, EnumPropFocus::Name},
      {"a:b", "A/", "HX5", 0, 62778, EnumPropFocus::Name},
      {"a|b", "A/", "HX5", 0, 62778, EnumPropFocus::Name},
      {"ok", "-", "HX5", 0, 62777, EnumPropFocus::Browse},
      {"ok", "A/", "", 0, 62175, EnumPropFocus::PlcType},
      {"ok", "A/", "HX5", -1, 62176, EnumPropFocus::Editor},
      {"ok", "file/A/", "HX5", 0, 63166, EnumPropFocus::Browse},
      {"ok", "Busy/", "HX5", 0, 62780, EnumPropFocus::Browse},
      {"my.project", "New/Deep/", "hx5e", 1, 0, EnumPropFocus::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string(" in ") + c.location);
    ScriptedUserInteraction script;
    tagProjPropertyValues v;
    v.strName = c.name;
    v.strBaseFolder = base;
    // "-" gives a truly empty location; an empty string in the table would give the base folder.
    v.strLocation = std::string(c.location) == "-" ? wxString() : base + c.location;
    v.strModelChoice = c.model;
    v.nEditorCode = c.editor;
    // The second argument is the query for encryption; it is left empty because these rows use
    // mode 0.
    CProjPropertyCheck check(Models(), {});
    const bool accepted = check.Accept(v);
    EXPECT_EQ(accepted, c.message == 0);
    EXPECT_EQ(check.GetFocus(), c.focus);
    if (c.message) {
      ASSERT_EQ(script.Messages().size(), 1u);
      EXPECT_EQ(script.Messages()[0].text, CResString(c.message));
      EXPECT_EQ(script.Messages()[0].style & MB_ICONMASK, MB_ICONWARNING);
    } else {
      EXPECT_TRUE(fs::is_directory(work / "New" / "Deep"));
      EXPECT_EQ(v.strLocation, base + "New/Deep") << "trailing separator removed";
      // The choice was typed as "hx5e": the model is found whatever its case, and the values take
      // the listed spelling.
      EXPECT_EQ(v.strModel, "HX5E");
      EXPECT_EQ(v.strHardwareFile, "HX5E.so");
      wxString stored;
      EXPECT_TRUE(CResourceCenter::m_pSimpleDatas->Read("RecentProjPath", &stored));
      // The parent of the project folder is remembered, not the project folder itself: for
      // New/Deep that is New/.
      EXPECT_EQ(stored, base + "New/") << "the folder that now holds the project";
    }
  }
}

TEST(ProjPropertyCheck, ANameWhoseProjectFileNameIsTooLongIsRefusedBeforeAnythingIsMade) {
  wxString longest, tooLong;
  for (int i = 0; i < 83; ++i) longest += wxString::FromUTF8("测");  // 249 bytes + ".sfr"
  // The limit counts bytes, not characters. Each of these characters takes 3 bytes in UTF-8: 83
  // give 249, with ".sfr" 253, which fits the usual 255 bytes of a file name; 84 give 252, with
  // ".sfr" 256, which does not.
  tooLong = longest + wxString::FromUTF8("测");
  EXPECT_TRUE(CProjPropertyCheck::IsLegalProjectName(longest));
  EXPECT_FALSE(CProjPropertyCheck::IsLegalProjectName(tooLong));
  EXPECT_TRUE(CProjPropertyCheck::IsLegalProjectName(wxString('n', 128 - 4)));

  ScopedSettingsFolder settings;
  TempFolder work;
  ScriptedUserInteraction script;
  tagProjPropertyValues v;
  v.strName = tooLong;
  v.strBaseFolder = Wx(work.path()) + "/";
  // The folder name is cut to 40 characters, or 120 bytes, so the location is valid and only the
  // project name can cause the refusal.
  v.strLocation = v.strBaseFolder + tooLong.Left(40) + "/";
  v.strModelChoice = "HX5";
  v.nEditorCode = 0;
  CProjPropertyCheck check(Models(), {});
  EXPECT_FALSE(check.Accept(v));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, CResString(62778));
  EXPECT_EQ(check.GetFocus(), EnumPropFocus::Name);
  EXPECT_TRUE(fs::is_empty(work.path())) << "no folder made";
}

TEST(ProjPropertyCheck, ALocationTypedByHandIsUsedWhenWholeAndRememberedAsTyped) {
  // Declared before the settings folder so that it reloads the settings after that folder is gone.
  ReloadSettingsAfterTest reload;
  ScopedSettingsFolder settings;
  TempFolder work;
  TempFolder elsewhere;
  CResourceCenter::LoadFromReg();
  const wxString base = Wx(work.path()) + "/";
  const wxString typed = Wx(elsewhere.path()) + "/Plant 1/Line A/";
  // The first two are refused because they do not start at the root; "~" is not expanded to the
  // home folder. Only the third is a whole path.
  for (const wxString& location : {wxString("Line A/"), wxString("~/Line A/"), typed}) {
    SCOPED_TRACE(location);
    ScriptedUserInteraction script;
    tagProjPropertyValues v;
    v.strName = "Line A";
    v.strBaseFolder = base;
    v.strLocation = location;
    v.strModelChoice = "HX5";
    v.nEditorCode = 0;
    CProjPropertyCheck check(Models(), {});
    const bool accepted = check.Accept(v);
    if (location != typed) {
      EXPECT_FALSE(accepted) << "a relative place depends on where the program started";
      ASSERT_EQ(script.Messages().size(), 1u);
      EXPECT_EQ(script.Messages()[0].text, CResString(62777));
      EXPECT_EQ(check.GetFocus(), EnumPropFocus::Browse);
      continue;
    }
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(fs::is_directory(elsewhere / "Plant 1" / "Line A"));
    wxString stored;
    EXPECT_TRUE(CResourceCenter::m_pSimpleDatas->Read("RecentProjPath", &stored));
    EXPECT_EQ(stored, Wx(elsewhere.path()) + "/Plant 1/") << "not the base folder it was typed over";
  }
  // A refused location must not leave a folder behind in the working directory either.
  EXPECT_FALSE(fs::exists("Line A"));
  EXPECT_FALSE(fs::exists("~"));
}

TEST(ProjPropertyCheck, UnknownModelKeepsTheDialogOpenSilently) {
  ScriptedUserInteraction script;
  tagProjPropertyValues v;
  // Mode 1 changes an existing project, so no name or location is needed here and the model is the
  // only thing wrong.
  v.nMode = 1;
  v.strModelChoice = "HX9";
  v.nEditorCode = 0;
  EXPECT_FALSE(CProjPropertyCheck(Models(), {}).Accept(v));
  EXPECT_TRUE(script.Messages().empty());
}

TEST(ProjPropertyCheck, ModelChangeAsksAndRefusesEncryptionWithoutSupport) {
  // The answer alone decides the outcome: with Yes the change is accepted whether or not the
  // project is encrypted, and with No it is refused.
  const struct {
    bool encrypted;
    int answer;
    bool accepted;
  } cases[] = {{false, IDYES, true}, {false, IDNO, false}, {true, IDYES, true}};
  for (const auto& c : cases) {
    ScriptedUserInteraction script;
    script.QueueAnswer(c.answer);
    tagProjPropertyValues v;
    v.nMode = 1;
    v.strCurrentModel = "HX5";
    v.strModelChoice = "HX5S";
    v.nEditorCode = 0;
    EXPECT_EQ(CProjPropertyCheck(Models(), [&] { return c.encrypted; }).Accept(v), c.accepted);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, CResString(63245));
  }
  // The same model in mode 1 asks nothing.
  ScriptedUserInteraction script;
  tagProjPropertyValues same;
  same.nMode = 1;
  same.strCurrentModel = same.strModelChoice = "HX5";
  same.nEditorCode = 2;
  // The query says the project is encrypted, but with the model unchanged this plays no part.
  EXPECT_TRUE(CProjPropertyCheck(Models(), [] { return true; }).Accept(same));
  EXPECT_TRUE(script.Messages().empty());
}

TEST(ProjPropertyCheck, ModelWhoseConfigurationCannotLoadSaysTheChangeIsCancelled) {
  ScopedEnglish english;
  std::vector<tagZrdLib> models = Models();
  // Being listed gets the model past the lookup that refuses an unknown one without a word, so the
  // failure comes from loading its library.
  models.push_back({9, "HX9", "HX9.so"});  // listed, but no such model library
  ScriptedUserInteraction script;
  tagProjPropertyValues v;
  v.nMode = 1;
  v.strCurrentModel = "HX5";
  v.strModelChoice = "HX9";
  v.nEditorCode = 0;
  EXPECT_FALSE(CProjPropertyCheck(models, {}).Accept(v));
  // The single message is the load failure, so the question about changing the model was not
  // asked.
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text,
            "Loading the config. file of the selected PLC main module HX9 for the project failed, "
            "project creation failed\nCancel Operation");
  EXPECT_TRUE(v.strModel.empty()) << "the project keeps its model";
}

TEST(ProjProperty, NameTypedBuildsTheLocationAndSettingsChooseTheDefaults) {
  ReloadSettingsAfterTest reload;
  ScopedSettingsFolder settings;
  TempFolder recent;
  CResourceCenter::LoadFromReg();
  CSimpleDatas* store = CResourceCenter::m_pSimpleDatas;
  // These values are written before the dialog is built, because it reads its defaults when it is
  // constructed.
  store->Write("RecentProjPath", Wx(recent.path()) + "/");
  store->Write("DefaultPLCModel", wxString("HX5S"));
  store->Write("DefaultLanguage", 1);
  CProjProperty dialog(nullptr, 0, 0, "", "", "");
  EXPECT_EQ(dialog.GetTitle(), CResString(63162));
  EXPECT_EQ(dialog.GetModelChoice(), "HX5S");
  EXPECT_EQ(dialog.GetLocation(), Wx(recent.path()) + "/");
  // The name is trimmed before it is added to the recent folder, so the result is /Demo/ without
  // the typed spaces.
  dialog.SetProjectName("  Demo ");
  EXPECT_EQ(dialog.GetLocation(), Wx(recent.path()) + "/Demo/");
  ScriptedUserInteraction script;
  ASSERT_TRUE(dialog.TryAccept());
  // The editor comes from DefaultLanguage, since nothing was chosen in the dialog.
  EXPECT_EQ(dialog.GetEditorCode(), 1);
  EXPECT_EQ(dialog.GetHardwareFile(), "HX5S.so");
}

}  // namespace
