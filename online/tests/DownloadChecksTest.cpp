// Before a download: the connected controller must be of the project's
// model, and the parts chosen must fit the compiled files and the upload rule.
#include "online/ConnectedModel.h"
#include "online/DownloadOptions.h"
#include "online/tests/OnlineFixture.h"

namespace {

using DownloadChecks = OnlineFixture;

// The type id must be set before the record is read. The names are compared whole: "HX5E" is
// refused against "HX5" although one begins with the other, and the single box shows that the
// matching call before it stayed silent.
TEST_F(DownloadChecks, TheConnectedModelComesFromTheTypeIdOfTheRecord) {
  faults.nReportType = 10;
  wxString model;
  ASSERT_TRUE(g_fReadConnectedModel(&model));
  EXPECT_EQ(model, "HX5");
  EXPECT_TRUE(g_fCheckConnectedModel("HX5", model));
  EXPECT_FALSE(g_fCheckConnectedModel("HX5E", model));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"Project hardware type (HX5E) is not the same with the actual (HX5), "
                                           "cancel the operation."});
}

// An id without a known model is refused here, before there is a name to compare with the
// project's.
TEST_F(DownloadChecks, AnUnknownTypeIdIsRefused) {
  faults.nReportType = 99;
  wxString model;
  EXPECT_FALSE(g_fReadConnectedModel(&model));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"Unable to recognize the currently connected hardware module type, "
                                           "cancel the operation."});
}

// A link failure is reported as an output line and not as a message box, unlike the refusals
// above.
TEST_F(DownloadChecks, AnUnreachableControllerGivesAnOutputLineAndNoModel) {
  server.Stop();
  wxString model;
  EXPECT_FALSE(g_fReadConnectedModel(&model));
  EXPECT_EQ(CommunicationLines(), std::vector<wxString>{"W2013: Connect to server failure"});
  EXPECT_TRUE(Boxes().empty());
}

// The files in the Release folder decide what is preselected. Being able to download and being
// allowed to are separate questions: one part is enough for g_fCanDownload, but the refusal 62874
// stays until nUploadMode is 1.
TEST(DownloadChoices, ASystemBlockOnlyProjectDownloadsOnlyWithTheUploadDisabled) {
  TempFolder folder;
  folder.Write("Release/PLCAPP.SSC", "s");
  folder.Write("Release/PLCAPP.GVT", "g");
  tagDownloadChoices c = g_fInitialDownloadChoices(folder.str(), true);
  EXPECT_FALSE(c.bProgram);
  EXPECT_FALSE(c.bGVT);  // the table goes only with the program
  EXPECT_TRUE(c.bSysBlock);
  EXPECT_FALSE(c.bDataBlock);
  EXPECT_TRUE(g_fCanDownload(c));
  EXPECT_EQ(g_fDownloadChoiceRefusal(c), 62874);
  c.nUploadMode = 1;
  EXPECT_EQ(g_fDownloadChoiceRefusal(c), 0);
  g_fChooseProgram(c, true);  // no compiled program: stays off
  EXPECT_FALSE(c.bProgram);
}

// With every part chosen the initial upload mode is accepted. Taking the program out removes the
// table too, and the now incomplete choice is refused with 62874; choosing the program again
// brings the table back.
TEST(DownloadChoices, TheTableFollowsTheProgram) {
  TempFolder folder;
  for (const char* name : {"PLCAPP.UCD", "PLCAPP.POU", "PLCAPP.GVT", "PLCAPP.SSC", "PLCAPP.DB"})
    folder.Write(std::string("Release/") + name, "x");
  tagDownloadChoices c = g_fInitialDownloadChoices(folder.str(), false);
  EXPECT_TRUE(c.bProgram && c.bGVT && c.bSysBlock && c.bDataBlock);
  EXPECT_EQ(g_fDownloadChoiceRefusal(c), 0);
  g_fChooseProgram(c, false);
  EXPECT_FALSE(c.bGVT);
  EXPECT_EQ(g_fDownloadChoiceRefusal(c), 62874);
  g_fChooseProgram(c, true);
  EXPECT_TRUE(c.bGVT);
}

}  // namespace
