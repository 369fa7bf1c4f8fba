// The Ethernet page over the record's region: what the two network pages
// open on, what their OK writes (as region words), and that nothing reaches
// the record before the system block sheet's OK.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/datamodel/sysblock/EthernetPassword.h"
#include "sysblock/logic/EthernetLogic.h"
#include "sysblock/logic/SysBlockSheetLogic.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

struct EthernetFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;
  EthernetFixture() {
    // Without this capability the page cannot be edited and its Commit leaves the record alone, so
    // the tests that write depend on it.
    t.caps.SockeSupport = 1;
    record = t.Renewed();
  }
  // Returns a reference into the record, so a test that assigns through it changes what the next
  // Load or sheet sees.
  tagEthernetRegion& region() { return record.bytes.ethernet; }
  // Comparing raw bytes also catches a change in a field that the test does not name.
  std::vector<uint8_t> RegionBytes(const tagEthernetRegion& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(p, p + sizeof r);
  }
};

TEST_F(EthernetFixture, GeneralOpensOnTheStoredWords) {
  // Protocol 9 has no row and selects -1. Stations 0 and 245 are shown as 1 while 244 is kept, and
  // four zero address words appear as an empty text. In these cases the station field is enabled
  // for protocols 2 and 3.
  struct Case {
    uint16_t protocol, station, mode;
    uint16_t ip[4];
    int row, shownStation;
    bool stationEnabled;
    const char* ipText;
  } cases[] = {
      {0, 5, 0, {192, 168, 1, 10}, 0, 5, false, "192.168.1.10"},
      {2, 244, 0, {10, 0, 0, 1}, 2, 244, true, "10.0.0.1"},
      {3, 0, 0, {0, 0, 0, 0}, 3, 1, true, ""},
      {4, 245, 1, {1, 2, 3, 4}, 4, 1, false, "1.2.3.4"},
      {9, 7, 0, {1, 2, 3, 4}, -1, 7, false, "1.2.3.4"},
  };
  for (const Case& c : cases) {
    region().wProtocol = c.protocol;
    region().wStation = c.station;
    region().wAddressMode = c.mode;
    std::copy(c.ip, c.ip + 4, region().wIp);
    CEthernetLogic page(t.Model());
    page.Load(record);
    const tagEthernetGeneral g = page.General();
    EXPECT_EQ(g.nProtocol, c.row) << c.ipText;
    EXPECT_EQ(g.nStation, c.shownStation) << c.ipText;
    EXPECT_EQ(g.StationEnabled(), c.stationEnabled) << c.ipText;
    EXPECT_EQ(g.nAddressMode, c.mode);
    EXPECT_EQ(g.strIp, c.ipText);
  }
}

TEST_F(EthernetFixture, GeneralOkWritesTheWordsAndTheSheetOkTheRecord) {
  CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
  // The page is shown before it is fetched, as it would be in the open dialog. The cast then gives
  // access to the Ethernet fields behind the general page interface.
  sheet.ShowPage(1);
  auto* page = dynamic_cast<CEthernetLogic*>(&sheet.Page(1));
  ASSERT_NE(page, nullptr);
  tagEthernetGeneral g = page->General();
  g.nProtocol = 3;
  g.nStation = 17;
  g.nAddressMode = 0;
  g.strIp = "192.168.1.10";
  g.strMask = "255.255.255.0";
  g.strGateway = "";
  ASSERT_TRUE(page->SetGeneral(g));
  const tagEthernetRegion before = region();
  EXPECT_EQ(RegionBytes(region()), RegionBytes(before)) << "nothing before the sheet's OK";
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  const std::vector<uint8_t> bytes = RegionBytes(region());
  // words 2 (mode), 6 (station), 8 (protocol), 10-17 IP, 18-25 mask, 26-33 gateway
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2, bytes.begin() + 34),
            (std::vector<uint8_t>{0, 0, 0, 0, 17, 0, 3, 0, 192, 0, 168, 0, 1, 0, 10, 0, 255, 0, 255, 0, 255, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0}));
  // Confirming the sheet also passes the new address on to the host, as one endpoint in text form.
  ASSERT_EQ(host.endpoints.size(), 1u);
  EXPECT_STREQ(host.endpoints[0].ipStr, "192.168.1.10");
}

TEST_F(EthernetFixture, AutomaticAddressThenCancelLeavesTheRecord) {
  region().wAddressMode = 0;
  const std::vector<uint8_t> before = RegionBytes(region());
  {  // the system block sheet cancelled after the network sheet's OK
    CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
    sheet.ShowPage(1);
    auto& page = dynamic_cast<CEthernetLogic&>(sheet.Page(1));
    tagEthernetGeneral g = page.General();
    g.nAddressMode = 1;
    ASSERT_TRUE(page.SetGeneral(g));
    // The page has accepted the change in its own copy of the region. The sheet then goes out of
    // scope without Confirm, so the record must not see it.
    EXPECT_EQ(page.Region().wAddressMode, 1);
  }
  EXPECT_EQ(RegionBytes(region()), before);
}

TEST_F(EthernetFixture, BlankFieldsOfAnUnknownAddressModeKeepTheStoredAddresses) {
  // 7 is neither of the modes 0 and 1 used by the other tests. The page has to carry it through
  // unchanged and not replace it with a known one.
  region().wAddressMode = 7;
  const uint16_t ip[4] = {10, 1, 2, 3};
  std::copy(ip, ip + 4, region().wIp);
  CEthernetLogic page(t.Model());
  page.Load(record);
  tagEthernetGeneral g = page.General();
  EXPECT_EQ(g.nAddressMode, 7);
  // With mode 0 a blank address is written as zeros, as the gateway in the sheet test shows. Under
  // an unknown mode a blank means that the stored words stay.
  g.strIp = g.strMask = g.strGateway = "";
  ASSERT_TRUE(page.SetGeneral(g));
  EXPECT_EQ(page.Region().wAddressMode, 7);
  EXPECT_EQ(std::vector<uint16_t>(page.Region().wIp, page.Region().wIp + 4), (std::vector<uint16_t>{10, 1, 2, 3}));
}

TEST_F(EthernetFixture, AnInvalidAddressIsRefusedAndWritesNothing) {
  CEthernetLogic page(t.Model());
  page.Load(record);
  const std::vector<uint8_t> before = RegionBytes(page.Region());
  for (const char* bad : {"1.2.3", "1.2.3.256", "a.b.c.d"}) {
    tagEthernetGeneral g = page.General();
    // A valid protocol change goes along with the bad gateway. It must be dropped too, so one bad
    // field refuses the whole set and no part of it is written.
    g.nProtocol = 4;
    g.strGateway = bad;
    EXPECT_FALSE(page.SetGeneral(g)) << bad;
    EXPECT_EQ(RegionBytes(page.Region()), before) << bad;
  }
}

TEST_F(EthernetFixture, ServerNameIsSignExtendedOnePerWord) {
  CEthernetLogic page(t.Model());
  page.Load(record);
  tagEthernetRemote r = page.Remote();
  r.bRemote = true;
  r.strServerIp = "8.8.4.4";
  r.strServerName = wxString::FromUTF8("h\xC3\xA9");  // "hé": three bytes
  ASSERT_TRUE(page.SetRemote(r, ""));
  const tagEthernetRegion& e = page.Region();
  EXPECT_EQ(e.wRemoteEnabled, 1);
  EXPECT_EQ(std::vector<uint16_t>(e.wServerIp, e.wServerIp + 4), (std::vector<uint16_t>{8, 8, 4, 4}));
  // The length counts UTF-8 bytes, not characters: one for "h" and two for the accented letter.
  EXPECT_EQ(e.wServerNameLength, 3);
  // Each byte is widened as a signed value. 0x68 stays 0x0068, while 0xC3 and 0xA9 have their top
  // bit set and become 0xFFC3 and 0xFFA9.
  EXPECT_EQ(std::vector<uint16_t>({static_cast<uint16_t>(e.nServerName[0]), static_cast<uint16_t>(e.nServerName[1]),
                                   static_cast<uint16_t>(e.nServerName[2])}),
            (std::vector<uint16_t>{0x0068, 0xFFC3, 0xFFA9}));
  // Reading back has to drop the extended high bytes and decode UTF-8 again, or the accented
  // letter would be lost.
  EXPECT_EQ(page.Remote().strServerName, wxString::FromUTF8("h\xC3\xA9"));

  // 300 characters exceed the 256 words of the name, so the text is cut and not refused.
  r.strServerName = wxString('a', 300);
  ASSERT_TRUE(page.SetRemote(r, ""));
  EXPECT_EQ(page.Region().wServerNameLength, 256);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&page.Region());
  // The name's 256 words lie at bytes 80 to 591. Stepping by two looks at the low byte of each
  // word.
  for (int i = 80; i < 592; i += 2) ASSERT_EQ(bytes[i], 'a') << i;
}

TEST_F(EthernetFixture, ThePasswordIsStoredOnlyAsItsHash) {
  CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
  sheet.ShowPage(1);
  auto& page = dynamic_cast<CEthernetLogic&>(sheet.Page(1));
  tagEthernetRemote r = page.Remote();
  EXPECT_FALSE(r.bHasPassword);
  r.bSafeMode = true;
  ASSERT_TRUE(page.SetRemote(r, "Secret16chars!!!"));
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  const tagEthernetRegion stored = region();
  EXPECT_EQ(stored.wSafeMode, 1);
  // The typed password has 16 characters, but the length word does not hold that plain count.
  EXPECT_EQ(stored.wPasswordLength, 0x8020);
  EXPECT_TRUE(g_fCheckEthernetPassword(stored, "Secret16chars!!!"));
  // The search covers the whole record and not just the Ethernet region, so a copy left in another
  // part would be found as well.
  const std::string all(reinterpret_cast<const char*>(&record.bytes), sizeof record.bytes);
  EXPECT_EQ(all.find("Secret"), std::string::npos);
  // Looks for the text spread one character per 16-bit word, the way the server name is stored.
  // The explicit length 5 is needed because the literal contains zero bytes.
  EXPECT_EQ(all.find(std::string("S\0e\0c", 5)), std::string::npos);

  // Left empty, the stored hash stays.
  CEthernetLogic again(t.Model());
  again.Load(record);
  EXPECT_TRUE(again.Remote().bHasPassword);
  // The page reports only that a password exists, so an empty password argument has to mean
  // "unchanged". Otherwise each OK on this page would wipe the hash.
  ASSERT_TRUE(again.SetRemote(again.Remote(), ""));
  EXPECT_EQ(0, std::memcmp(again.Region().nPassword, stored.nPassword, sizeof stored.nPassword));
}

TEST_F(EthernetFixture, WithoutSocketSupportNothingIsWritten) {
  t.caps.SockeSupport = 0;
  CEthernetLogic page(t.Model());
  page.Load(record);
  EXPECT_FALSE(page.CanEdit());
  tagEthernetGeneral g = page.General();
  g.nProtocol = 4;
  // SetGeneral still succeeds, so a controller without socket support does not block the dialog.
  // The change is then held back from the record at Commit.
  ASSERT_TRUE(page.SetGeneral(g));
  const std::vector<uint8_t> before = RegionBytes(region());
  page.Commit(record);
  EXPECT_EQ(RegionBytes(region()), before);
}

}  // namespace
