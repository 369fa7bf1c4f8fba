// Downloaded files are kept and handed back unchanged; a program file is
// checked before it replaces the running one; the storage card folder.
#include <wx/filename.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/testing/TempFolder.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

using SimFiles = SimControllerTest;

// The program "LD X0 / OUT Y0" of an HX5E project, byte for byte.
const std::vector<uint8_t> kSmallProgram = {
    0x56, 0x56, 0x44, 0x46, 0x01, 0x00, 0x55, 0x43, 0x44, 0x20, 0x00, 0x01, 0x00, 0x00, 0x38, 0x00,
    0x00, 0x00, 0x04, 0x48, 0x58, 0x35, 0x45, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00,
    0x10, 0x00, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x70, 0x00, 0x01, 0x01, 0x02, 0x00,
    0x00, 0x00, 0x00, 0xFF, 0x14, 0x08, 0x00, 0x15, 0x08, 0x00, 0x23, 0x84, 0xFA, 0xFE};

// Taking a std::string keeps embedded zero bytes, provided the caller builds the string with an
// explicit length.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Binary mode prevents line-end translation on Windows. A file that cannot be opened comes back
// empty, so comparing it with expected content fails instead of crashing.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// This ties CSimImageBuilder to a fixed image. The other tests build their programs with it, so a
// drift in its layout shows up here first.
TEST_F(SimFiles, TestProgramsAreWrittenAsTheProgramFileLaysThemOut) {
  EXPECT_EQ(CSimImageBuilder("HX5E").Main({"LD X0", "OUT Y0"}).Build(), kSmallProgram);
}

TEST_F(SimFiles, ReportsTheChecksumOfTheWholePlainProgramFile) {
  uint16_t checksum = 0;
  EXPECT_EQ(plc.GetProgramChecksum(&checksum), SIM_ERROR);  // no program yet
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, kSmallProgram), SIM_OK);
  ASSERT_EQ(plc.GetProgramChecksum(&checksum), SIM_OK);
  EXPECT_EQ(checksum, 0x4EF4);
}

TEST_F(SimFiles, EveryDownloadedFileUploadsByteForByte) {
  // The index is the EnumSimFile value. The contents include a zero byte, 0xFF, a line end and a
  // 5120-byte block, so text handling or cutting at a zero would be noticed; the length 8 keeps
  // the bytes after the zero.
  const std::vector<uint8_t> sent[SIM_FILE_COUNT] = {
      kSmallProgram, Bytes(std::string("units\0\x01\xFF", 8)), Bytes("globals"), Bytes(std::string(5120, '\x5A')),
      Bytes("values\r\n"), {}};  // a file may be empty
  // All files are sent before the first is read back, so one kind overwriting another would show.
  for (int k = 0; k < SIM_FILE_COUNT; ++k)
    ASSERT_EQ(plc.DownloadFile(static_cast<EnumSimFile>(k), sent[k]), SIM_OK) << k;
  for (int k = 0; k < SIM_FILE_COUNT; ++k) {
    std::vector<uint8_t> back;
    ASSERT_EQ(plc.UploadFile(static_cast<EnumSimFile>(k), &back), SIM_OK) << k;
    EXPECT_EQ(back, sent[k]) << k;
  }
}

TEST_F(SimFiles, UploadNeedsAFileAndPermission) {
  std::vector<uint8_t> back;
  EXPECT_EQ(plc.UploadFile(SIM_FILE_GVT, &back), SIM_ERROR);
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_GVT, Bytes("globals")), SIM_OK);
  ASSERT_EQ(plc.SetUploadEnabled(false), SIM_OK);
  // The file is stored by now, so this refusal comes from the upload switch alone. The later
  // success shows that switching uploads off did not drop the file.
  EXPECT_EQ(plc.UploadFile(SIM_FILE_GVT, &back), SIM_ERROR);
  ASSERT_EQ(plc.SetUploadEnabled(true), SIM_OK);
  EXPECT_EQ(plc.UploadFile(SIM_FILE_GVT, &back), SIM_OK);
}

TEST_F(SimFiles, ABadProgramFileIsRefusedAndTheOldOneStays) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0"}));
  // A running controller refuses program downloads anyway, so it must be stopped for the refusals
  // below to come from the file checks.
  ASSERT_EQ(plc.Stop(), SIM_OK);

  std::vector<uint8_t> corrupt = kSmallProgram;
  corrupt[50] ^= 0x01;  // the CRC-32 no longer fits
  // Dropping five bytes takes away the whole four-byte checksum and one byte of content.
  std::vector<uint8_t> cut(kSmallProgram.begin(), kSmallProgram.end() - 5);
  std::vector<uint8_t> otherKind = kSmallProgram;
  otherKind[6] = 'P';
  // CJ 4 jumps to a label that the program does not define.
  const auto missingLabel = CSimImageBuilder().Main({"LD X0", "CJ 4"}).Build();
  // Output numbers in program text are octal: 400 is 4 x 64 = 256.
  const auto outsideRange = CSimImageBuilder().Main({"LD X0", "OUT Y400"}).Build();  // Y256
  const auto constantIntoResult = CSimImageBuilder().Main({"LD X0", "MOV D0 K1"}).Build();
  const auto loopWithoutEnd = CSimImageBuilder().Main({"LD X0", "FOR K2"}).Build();
  // The fixture's controller takes HX5E images, so a well-formed HX5 image is refused for its
  // series.
  const auto otherSeries = CSimImageBuilder("HX5").Main({"LD X0", "OUT Y0"}).Build();
  const std::vector<uint8_t>* refused[] = {&corrupt,      &cut,           &otherKind,
                                           &missingLabel, &outsideRange,  &constantIntoResult,
                                           &loopWithoutEnd, &otherSeries};
  for (const auto* bad : refused) {
    EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, *bad), SIM_ERROR);
  }
  // Unlike the other kinds, a program file may not be empty.
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, {}), SIM_ERROR);

  std::vector<uint8_t> back;
  ASSERT_EQ(plc.UploadFile(SIM_FILE_UCD, &back), SIM_OK);
  // The builder's default output equals kSmallProgram, so the stored file can be compared with it.
  // Running it afterwards shows that the decoded program survived the refusals as well as the
  // bytes.
  EXPECT_EQ(back, kSmallProgram);
  ASSERT_EQ(plc.Run(), SIM_OK);
  Force("X0", true);
  plc.Step(1000);
  EXPECT_TRUE(Bit("Y0"));
}

TEST_F(SimFiles, DamagedProgramContentIsRefusedOrRunsWithoutHarm) {
  // Every content byte changed under a valid frame checksum: the reader must
  // neither read past the file nor take a count it cannot hold.
  CSimImageBuilder builder;
  // The program mixes a compare, a jump, a call, a loop, a timer and a subprogram, so the damage
  // reaches many kinds of record.
  builder.Main({"LD X0", "OUT Y0", "MOV K5 D0", "CJ 1", "LD> D0 K1", "LBL 1", "LD X0", "CALL 2",
                "FOR K2", "NEXT", "TON T20 K5"})
      .Subprogram(2, {"LD X0", "INC D1"});
  const std::vector<uint8_t> good = builder.Build();
  // X0 is on so that conditional instructions in an accepted image really execute.
  Force("X0", true);
  int accepted = 0;
  // The last four bytes are left out because they are the checksum that Reseal works out again.
  for (size_t at = 18; at < good.size() - 4; ++at) {
    // The masks flip the lowest bit, the highest bit and all bits: 0x05 becomes 0x04, 0x85 and
    // 0xFA.
    for (uint8_t flip : {0x01, 0x80, 0xFF}) {
      std::vector<uint8_t> bad = good;
      bad[at] ^= flip;
      CSimImageBuilder::Reseal(bad);
      const long result = plc.DownloadFile(SIM_FILE_UCD, bad);
      ASSERT_TRUE(result == SIM_OK || result == SIM_ERROR);
      if (result != SIM_OK) continue;
      ++accepted;
      // An image that was accepted must also start and get through a scan. Stopping afterwards is
      // needed because the next download would be refused in run.
      ASSERT_EQ(plc.Run(), SIM_OK);
      plc.Step(1000);
      plc.Stop();
    }
  }
  EXPECT_GT(accepted, 0);  // operand values and opcodes may change and still decode
  const struct {
    size_t at;
    uint8_t value;
  } refused[] = {{22, 0x00}, {23, 0x07}, {27, 0x02}, {40, 0xFF}, {41, 0xFF}};
  for (const auto& r : refused) {
    // Resealing makes the checksum fit again, so each refusal must come from the check of the
    // content itself. The offsets hold for kSmallProgram only and must follow any change to it.
    std::vector<uint8_t> bad = kSmallProgram;
    bad[r.at] = r.value;
    CSimImageBuilder::Reseal(bad);
    EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, bad), SIM_ERROR) << r.at;
  }
}

TEST_F(SimFiles, AProgramLargerThanTheModelHoldsIsRefused) {
  OpenSeries("HX5", 10);  // 16384 steps
  // These 8191 loads bring the program to exactly the limit, which is still accepted. The INV
  // added next takes it over.
  std::vector<std::string> lines(8191, "LD X0");
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5").Main(lines).Build()), SIM_OK);  // 16384 steps
  lines.push_back("INV");
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5").Main(lines).Build()), SIM_ERROR);
}

TEST_F(SimFiles, InRunOnlyAnOnlineEditChangesTheProgram) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0"}));
  const auto edited = CSimImageBuilder().Main({"LD X0", "OUT Y1"}).Build();
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, edited), SIM_ERROR);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_SSC, Bytes("block")), SIM_ERROR);
  ASSERT_EQ(plc.EnterOnlineEdit(), SIM_OK);
  // Online editing opens the way for the program file only; the system block stays refused while
  // the controller runs.
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_SSC, Bytes("block")), SIM_ERROR);
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, edited), SIM_OK);
  EXPECT_TRUE(plc.IsRunning());
  Force("X0", true);
  plc.Step(1000);
  // With X0 on, the old program would set Y0 and the edited one sets Y1, so the outputs tell which
  // one ran.
  EXPECT_FALSE(Bit("Y0"));
  EXPECT_TRUE(Bit("Y1"));
  EXPECT_EQ(plc.Solidify(), SIM_OK);
  ASSERT_EQ(plc.ExitOnlineEdit(), SIM_OK);
  EXPECT_FALSE(plc.IsOnlineEditing());
}

TEST_F(SimFiles, ClearsRemoveWhatTheyName) {
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, kSmallProgram), SIM_OK);
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_SSC, Bytes("block")), SIM_OK);
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_DB, Bytes("values")), SIM_OK);
  std::vector<uint8_t> back;
  ASSERT_EQ(plc.ClearDataBlock(), SIM_OK);
  EXPECT_EQ(plc.UploadFile(SIM_FILE_DB, &back), SIM_ERROR);
  // Clearing the data block leaves the system block in place until RestoreDefaultConfig removes
  // it.
  EXPECT_EQ(plc.UploadFile(SIM_FILE_SSC, &back), SIM_OK);
  ASSERT_EQ(plc.RestoreDefaultConfig(), SIM_OK);
  EXPECT_EQ(plc.UploadFile(SIM_FILE_SSC, &back), SIM_ERROR);
  ASSERT_EQ(plc.ClearProgram(), SIM_OK);
  EXPECT_EQ(plc.UploadFile(SIM_FILE_UCD, &back), SIM_ERROR);
  // Both running and solidifying need a stored program.
  EXPECT_EQ(plc.Run(), SIM_ERROR);
  EXPECT_EQ(plc.Solidify(), SIM_ERROR);

  // Values: all of them, or only the retentive blocks (D5120 is retentive in this series).
  ASSERT_EQ(plc.WriteElement("D0", 2, {1}), SIM_OK);
  ASSERT_EQ(plc.WriteElement("D5120", 2, {2}), SIM_OK);
  // Only the retentive D5120 is cleared here; D0 keeps its 1 until ClearElementValues clears the
  // rest.
  ASSERT_EQ(plc.ClearPowerOffData(), SIM_OK);
  EXPECT_EQ(Word("D0"), 1);
  EXPECT_EQ(Word("D5120"), 0);
  ASSERT_EQ(plc.ClearElementValues(), SIM_OK);
  EXPECT_EQ(Word("D0"), 0);
}

// Gives each test a controller whose storage card is a temporary folder. GoogleTest builds a new
// fixture per test, so no card content carries over.
class SimCard : public SimControllerTest {
 protected:
  void SetUp() override {
    // The override hides the base SetUp, so it has to be called explicitly before the controller
    // is used.
    SimControllerTest::SetUp();
    plc.SetCardFolder(wxString::FromUTF8(card.str()));
  }
  TempFolder card;
};

TEST_F(SimCard, SavedProgramLoadsBackIntoAnEmptyController) {
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, kSmallProgram), SIM_OK);
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_GVT, Bytes("globals")), SIM_OK);
  int outcome = 99;
  ASSERT_EQ(plc.SavePlcDataToCard(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_DONE);
  EXPECT_EQ(ReadFile(card / "PLCAPP.UCD"), kSmallProgram);
  EXPECT_EQ(ReadFile(card / "PLCAPP.GVT"), Bytes("globals"));
  // The list file names the saved files one per line, and only those the controller held: two
  // here.
  EXPECT_EQ(ReadFile(card / "PLCAPP.DOWNLOAD"), Bytes("PLCAPP.UCD\nPLCAPP.GVT\n"));

  // Formatting empties the controller but not the card, so whatever is found afterwards came from
  // the card.
  ASSERT_EQ(plc.Format(), SIM_OK);
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_DONE);
  std::vector<uint8_t> back;
  ASSERT_EQ(plc.UploadFile(SIM_FILE_GVT, &back), SIM_OK);
  EXPECT_EQ(back, Bytes("globals"));
  ASSERT_EQ(plc.Run(), SIM_OK);
  Force("X0", true);
  plc.Step(1000);
  EXPECT_TRUE(Bit("Y0"));
}

// The call returns SIM_OK even when nothing could be loaded; the reason is in outcome. A caller
// has to check both.
TEST_F(SimCard, LoadOutcomes) {
  int outcome = 99;
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_NO_DOWNLOAD);

  card.Write("PLCAPP.DOWNLOAD", "PLCAPP.UCD\n");
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_FILE_BAD);  // the listed file is missing

  std::string corrupt(kSmallProgram.begin(), kSmallProgram.end());
  // The changed byte is not resealed, so the program on the card no longer fits its checksum.
  corrupt[40] ^= 0x10;
  card.Write("PLCAPP.UCD", corrupt);
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_FILE_BAD);
  EXPECT_EQ(plc.Run(), SIM_ERROR);  // nothing was taken over

  // An entry leading out of the card folder ends with the same outcome as a bad file.
  card.Write("PLCAPP.DOWNLOAD", "../outside\n");
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_FILE_BAD);

  plc.SetCardFolder("");
  ASSERT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_NONE);
  ASSERT_EQ(plc.SavePlcDataToCard(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_NONE);
}

TEST_F(SimCard, SavingWithoutAProgramFails) {
  int outcome = 99;
  ASSERT_EQ(plc.SavePlcDataToCard(&outcome), SIM_OK);
  EXPECT_EQ(outcome, SIM_CARD_FAILED);
  // No list file is left behind, so a later load does not find a list without its files.
  EXPECT_FALSE(std::filesystem::exists(card / "PLCAPP.DOWNLOAD"));
}

TEST_F(SimCard, FormatRemovesOnlyTheControllersFiles) {
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, kSmallProgram), SIM_OK);
  int outcome = 0;
  ASSERT_EQ(plc.SavePlcDataToCard(&outcome), SIM_OK);
  // A file of the user's own stands beside the saved ones, to show that formatting deletes by name
  // and does not empty the folder.
  card.Write("notes.txt", "mine");
  ASSERT_EQ(plc.FormatCard(), SIM_OK);
  EXPECT_FALSE(std::filesystem::exists(card / "PLCAPP.UCD"));
  EXPECT_FALSE(std::filesystem::exists(card / "PLCAPP.DOWNLOAD"));
  EXPECT_TRUE(std::filesystem::exists(card / "notes.txt"));
}

}  // namespace
