/*
 * Tests how the data centre loads and saves the project's tables as one set, and how the system
 * block and the program unit table guard their content. The centre must either load all four files
 * or keep what it has in memory, and it may write only after a successful load or after
 * AdoptTables has tied the tables to their paths. Damaged files are made on purpose to show that
 * neither the memory nor the other files suffer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"

namespace {

// The paths are built from the folder in a member initializer, so the folder has to be declared
// before them. Each test makes its own Project and so starts without any table files.
struct Project {
  ScopedSettingsFolder settings;
  TempFolder folder;
  tagProjectTablePaths paths{(folder / "GlobalVarTbl.GVT").string(), (folder / "CrossRefTbl.CRS").string(),
                             (folder / "SysCfgInfo.SSC").string(), (folder / "AnyDrvTbl.adt").string()};
  bool Load(CDataManageCenter& center) {
    return center.LoadAll(paths.strGVT, paths.strCrossRef, paths.strSysBlock, paths.strDrive);
  }
};

// A system block with every kind of member filled in.
void FillSysBlock(tagSysBlockInfo& info) {
  info.bytes.wReserved62 = 0x1234;  // reserved words survive
  info.bytes.byUsb[5] = 9;
  info.bytes.ethernet.wIp[0] = 10;
  info.intPriority[7] = 1;
  // Tests call this function once for the data to save and again for the data to expect, so it
  // must give the same content every time.
  SpecModal am("HX5-4AM1", SPEC_MODAL_AM);
  am.m_channels.resize(5);
  am.m_channels[0].bInputChannel = 1;
  am.m_channels[4].items[CH_X0] = {900, BFM_WRITE_ONCE, -5, 1};
  am.m_items[MOD_ID_REGISTER].SetValue(100);
  info.specModals.SetAt(2, am);
  auto serial = std::make_unique<CCommSerial>();
  serial->m_nModalId = 1;
  serial->m_nProtocol = 2;
  serial->m_modbus.byFlags = kModbusMark;
  info.commModals.AddTail(std::move(serial));
  // The modules are of different classes in one list, so the file has to restore the class of each
  // one as well as its fields.
  auto can = std::make_unique<CCommCanOpen>();
  auto slave = std::make_unique<tagSLAVEINFO>();
  slave->bySlaveNo = 3;
  slave->strProductName = "Drive 中";
  slave->byTPdoCount = 1;
  slave->tpdos[0].byObjectCount = 2;
  slave->tpdos[0].dwMapped[1] = 0x60410010;
  can->m_slaves.push_back(std::move(slave));
  can->m_wTxCount = 2;
  can->m_wTxAddress[1] = 101;
  info.commModals.AddTail(std::move(can));
  info.commModals.AddTail(std::make_unique<CCommProfibus>());
  info.kvfConfig.Assign({{5, KVF_QV5400}}, {{5, KVF_RMX}, {6, KVF_MODEL_NONE}});
}

}  // namespace

TEST(ProjectTables, EveryTableRoundTripsThroughTheDataCentre) {
  Project p;
  {
    CDataManageCenter center;
    ASSERT_TRUE(p.Load(center) == false);  // no files yet: refused, nothing lost
    center.GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
    auto use = std::make_unique<CCrossRefInfo>();
    use->SetElemName("X0");
    use->SetFileName("MAIN.LD");
    center.GetCrossRefData()->Add(std::move(use));
    FillSysBlock(*center.GetSysBlockInfoPtr());
    center.GetLinkedData()->Add(CLinkedItem("Drive", "KVF_RUN"));
    // The load above failed, so the centre would refuse to save. Adopting the paths declares the
    // tables in memory to be the ones that belong in these files.
    center.AdoptTables(p.paths);
    ASSERT_TRUE(center.SaveAll()) << center.GetErrorText();
  }
  CDataManageCenter center;
  ASSERT_TRUE(p.Load(center)) << center.GetErrorText();
  wxString name;
  EXPECT_TRUE(center.GetGVTList()->FindNameByAddress("X0", &name));
  EXPECT_EQ(1, center.GetCrossRefData()->GetSize());
  EXPECT_EQ("KVF_RUN", center.GetLinkedData()->GetAt(0)->GetProgram());
  // A second block filled the same way is compared as a whole, which covers the fields without a
  // check of their own.
  tagSysBlockInfo expected;
  FillSysBlock(expected);
  EXPECT_TRUE(expected == *center.GetSysBlockInfoPtr());
  EXPECT_EQ(3u, center.GetSysBlockInfoPtr()->commModals.GetCount());
  EXPECT_EQ(1, center.GetSysBlockInfoPtr()->kvfConfig.m_byCom1Count);
}

TEST(ProjectTables, ADamagedFileLeavesEveryTableAsItWas) {
  Project p;
  CDataManageCenter center;
  center.AdoptTables(p.paths);
  center.GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  ASSERT_TRUE(center.SaveAll()) << center.GetErrorText();

  p.folder.Write("SysCfgInfo.SSC", "VVDF garbage");
  // The file holds one variable and the memory now holds two. Loading the tables one after another
  // would have put back the single one before reaching the damaged file, so a count of two shows
  // that nothing was replaced.
  center.GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Added", "X1"), false);
  EXPECT_FALSE(p.Load(center));
  EXPECT_NE(wxNOT_FOUND, center.GetErrorText().Find("SysCfgInfo.SSC"));
  EXPECT_EQ(2, center.GetGVTList()->GetSize());  // the edits in memory are kept
}

TEST(ProjectTables, TablesThatWereNotLoadedAreNeverSavedOverTheirFiles) {
  Project p;
  {
    CDataManageCenter writer;
    writer.AdoptTables(p.paths);
    writer.GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
    ASSERT_TRUE(writer.SaveAll()) << writer.GetErrorText();
  }
  p.folder.Write("SysCfgInfo.SSC", "VVDF garbage");
  // Joins the four files into one text, with a bar after each so that bytes moving from one file
  // to the next would show.
  const auto bytes = [&] {
    std::string all;
    for (const wxString& path : {p.paths.strGVT, p.paths.strCrossRef, p.paths.strSysBlock, p.paths.strDrive}) {
      std::ifstream in(path.utf8_string(), std::ios::binary);
      all += std::string(std::istreambuf_iterator<char>(in), {}) + '|';
    }
    return all;
  };
  const std::string before = bytes();
  CDataManageCenter center;
  ASSERT_FALSE(p.Load(center));
  EXPECT_FALSE(center.AreTablesLoaded());
  EXPECT_TRUE(center.SaveAll()) << "unchanged: nothing to write";
  // Without this flag SaveAll has nothing to do and succeeds, so the refusal would not be reached.
  center.SetModifyFlag(true);
  EXPECT_FALSE(center.SaveAll());
  EXPECT_NE(wxNOT_FOUND, center.GetErrorText().Find(p.paths.strSysBlock));
  // Saving one table alone is refused too, even though its own file is intact, because the set as
  // a whole was not loaded.
  EXPECT_FALSE(center.SaveGVTTable());
  // A refused save must leave the flag set, or the edits would no longer count as unsaved.
  EXPECT_TRUE(center.IsModified());
  EXPECT_EQ(bytes(), before);
}

TEST(ProjectTables, SystemBlockImageRefusesDamage) {
  CSysBlockData data;
  FillSysBlock(*data.GetSysBlockInfoPtr());
  const auto image = data.SaveToBytes();
  // Cut the file at every tenth byte: each cut is refused and leaves defaults.
  for (size_t cut = 0; cut < image.size(); cut += image.size() / 10) {
    CSysBlockData loaded;
    EXPECT_FALSE(loaded.LoadFromBytes({image.begin(), image.begin() + cut})) << cut;
    EXPECT_TRUE(*loaded.GetSysBlockInfoPtr() == tagSysBlockInfo()) << cut;
  }
  CSysBlockData loaded;
  ASSERT_TRUE(loaded.LoadFromBytes(image)) << loaded.GetErrorText();
  EXPECT_TRUE(*loaded.GetSysBlockInfoPtr() == *data.GetSysBlockInfoPtr());
}

TEST(ProjectTables, RenewSysBlockUsesTheModel) {
  // Declared before the centre, so it is destroyed after it and the pointer stays valid for the
  // centre's whole life.
  FakeHardwareQueryer hw;
  hw.priorities.assign(40, 0);
  hw.priorities[3] = 1;
  hw.defaultBlocks["D"] = {5120, 140};
  CDataManageCenter center;
  center.SetQueryer(&hw, nullptr, nullptr);
  // Filling the block first makes the renewal visible: the three communication modules must be
  // gone afterwards and the priorities taken from the model.
  FillSysBlock(*center.GetSysBlockInfoPtr());
  center.RenewSysBlock();
  const tagSysBlockInfo& info = *center.GetSysBlockInfoPtr();
  EXPECT_EQ(1, info.intPriority[3]);
  EXPECT_EQ(5120, info.bytes.retentive[RETAIN_D].nStart1);
  EXPECT_EQ(140, info.bytes.retentive[RETAIN_D].nCount1);
  EXPECT_EQ(0u, info.commModals.GetCount());
  EXPECT_TRUE(center.IsModified());
}

TEST(POUTableRecords, ProtectedUnitsCarryAVerifierNeverAPassword) {
  CPOUTable table;
  // The unit is not protected, so the text given with it is dropped and not stored.
  EXPECT_TRUE(table.AddPOU({0, 0, "MAIN", false, "ignored"}));
  EXPECT_EQ("", table.GetPOUInfoList()[0].strVerifier);
  EXPECT_FALSE(table.AddPOU({1, 1, "SBR_1", true, "secret"}));  // a password in clear
  EXPECT_FALSE(table.AddPOU({1, 3, "X", false, ""}));
  EXPECT_FALSE(table.AddPOU({1, 1, "", false, ""}));
  wxString verifier, error;
  // A verifier made from the password is accepted where the password itself was refused above.
  ASSERT_TRUE(CCrypter::MakeVerifier("secret", &verifier, &error)) << error;
  EXPECT_TRUE(table.AddPOU({1, 1, "SBR_1", true, verifier}));
  // Only the two accepted units are present; the refused calls left nothing in the table.
  EXPECT_EQ(2u, table.GetPOUInfoList().size());
  table.ReleasePOUTbl();
  EXPECT_TRUE(table.GetPOUInfoList().empty());
}
