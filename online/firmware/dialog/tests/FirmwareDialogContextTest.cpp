// What the firmware update dialog learns of the program when the frame opens
// it: the monitoring state, the open project's links and the update list.
#include "app/tests/project/ProjectTestSupport.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "online/firmware/dialog/FirmwareDialogInstall.h"
#include "online/firmware/dialog/FirmwareUpdateDialog.h"

namespace {

// Connects the fake document host to the fixture's app before each test, so that
// g_fFirmwareDialogContext finds a project, a monitoring state and an update list to read.
class FirmwareDialogContext : public ProjectFixture {
 protected:
  FirmwareDialogContext() { host.services = &app; }
  FakeDocumentHost host;
};

TEST_F(FirmwareDialogContext, TheOpenProjectsModelDecidesWhichLinksAreOffered) {
  // 5020 differs from the struct's default of 502, which shows that the argument is passed on.
  tagFirmwareDialogContext none = g_fFirmwareDialogContext(5020);
  EXPECT_TRUE(none.bNetSupported && none.bUsbSupported) << "without a project every link is offered";
  EXPECT_EQ(none.nNetworkPort, 5020);
  const struct {
    const char* model;
    bool net, usb;
  } cases[] = {{"HX5E", true, true}, {"HX5", false, false}, {"HX5S", false, false}};
  for (const auto& c : cases) {
    NewProject(wxString("Fw") + c.model, 0, c.model);
    const tagFirmwareDialogContext context = g_fFirmwareDialogContext(502);
    EXPECT_EQ(context.bNetSupported, c.net) << c.model;
    EXPECT_EQ(context.bUsbSupported, c.usb) << c.model;
    // Closed in each pass, so the next model starts without an open project.
    app.CloseProject(false, false);
  }
}

TEST_F(FirmwareDialogContext, MonitoringAndTheUpdateListReachTheDialog) {
  host.monitoring = true;
  wxArrayString lines;
  // One listed image per line: model, version and address, parted by bars.
  lines.Add("HX5E|1.50|https://updates.example.com/firmware/hx5e-1.50.bin");
  app.SetUpdateInfo("2.2.0", "https://updates.example.com/Varnix_setup", lines);
  const tagFirmwareDialogContext context = g_fFirmwareDialogContext(502);
  EXPECT_TRUE(context.bMonitoring);
  // An assertion that ends the test, because calling an empty std::function below would throw.
  ASSERT_TRUE(context.updateList.find && context.updateList.compare);
  const tagListedFirmware listed = context.updateList.find("HX5E");
  EXPECT_EQ(listed.strVersion, "1.50");
  EXPECT_EQ(listed.strUrl, "https://updates.example.com/firmware/hx5e-1.50.bin");
  // A model that is not listed gives an empty version.
  EXPECT_EQ(context.updateList.find("HX5S").strVersion, "");
  // A positive result means that the first version is the newer one.
  EXPECT_GT(context.updateList.compare("1.50", "1.23"), 0);
}

}  // namespace
