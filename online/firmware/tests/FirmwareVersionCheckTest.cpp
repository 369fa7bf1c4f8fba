// The online version check between identification and boot loader: the
// controller's series picks the listed firmware, a newer one is offered, and
// the flag set after a fetch skips the offer.
#include "online/firmware/tests/FirmwareTestSupport.h"

namespace {

class FirmwareVersionCheck : public FirmwareRunFixture {
 protected:
  void SetUp() override {
    FirmwareRunFixture::SetUp();
    tagFirmwareUpdateList list;
    list.find = [this](const wxString& key) {
      asked.push_back(key);
      return tagListedFirmware{listedVersion, "https://example.invalid/fw/" + key + ".bin"};
    };
    // The application's comparison: numbers between the dots, left first.
    list.compare = [](const wxString& listed, const wxString& controller) {
      long a = 0, b = 0, c = 0, d = 0;
      listed.BeforeFirst('.').ToLong(&a);
      listed.AfterFirst('.').ToLong(&b);
      controller.BeforeFirst('.').ToLong(&c);
      controller.AfterFirst('.').ToLong(&d);
      return a != c ? (a > c ? 1 : -1) : (b != d ? (b > d ? 1 : -1) : 0);
    };
    worker.SetUpdateList(list);
  }
  std::vector<wxString> asked;
  wxString listedVersion = "1.50";
};

// One worker serves every row, as the dialog's serves every start.
TEST_F(FirmwareVersionCheck, TheModelBytePicksTheListedFirmwareAndANewerOneIsOffered) {
  const struct {
    const char* what;
    int modelBits;
    const char* listed;
    int answer;  // the dialog's answer to the offer
    bool skip;
    const char* asked;  // "" none
    std::vector<int> codes;
  } cases[] = {
      {"HX5S, newer listed, declined", 0x01, "1.50", -1, false, "HX5S", {9, 10, 12, 13, 9, 17}},
      {"HX5E, newer listed, declined", 0x02, "1.50", -1, false, "HX5E", {9, 10, 12, 13, 9, 17}},
      {"a series without a list", 0x04, "1.50", -1, false, "", {9, 12, 13, 9, 17}},
      {"the same version listed", 0x02, "1.23", -1, false, "HX5E", {9, 12, 13, 9, 17}},
      {"nothing listed", 0x02, "", -1, false, "HX5E", {9, 12, 13, 9, 17}},
      {"newer listed, fetched", 0x02, "1.50", 0, false, "HX5E", {9, 10, 11}},
      {"after a fetch the offer is skipped", 0x02, "1.50", 0, true, "", {9, 12, 13, 9, 17}},
  };
  Serve();
  // The controller runs V1.23 after the first row's update; it starts at V1.00.
  const std::string file = Image(g_fVersionedImage(100), 0x07);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    faults.bootLoader.nReportModelBits = c.modelBits;
    listedVersion = c.listed;
    dialog.nNewerAnswer = c.answer;
    worker.SkipVersionCheck(c.skip);
    asked.clear();
    dialog.Clear();
    EXPECT_EQ(Run(file, FIRMWARE_LINK_TCP, TcpRecord()), c.codes);
    EXPECT_EQ(asked, c.asked[0] ? std::vector<wxString>{c.asked} : std::vector<wxString>{});
    if (c.codes.back() == FIRMWARE_FETCH_NEWER) {
      EXPECT_EQ(dialog.Seen().back().strUrl, "https://example.invalid/fw/HX5E.bin");
      EXPECT_FALSE(server.BootLoader().InBootLoader());
    }
  }
}

}  // namespace
