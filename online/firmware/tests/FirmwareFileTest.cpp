// Firmware image files as the signing tool writes them, and the check that
// refuses a damaged, cut or foreign file before any link is opened.
#include <sodium.h>

#include "online/firmware/tests/FirmwareTestSupport.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates, so a shorter case leaves no tail of the longer one written before it under the same
// name.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// md5sum's digest of a file, as 16 bytes.
std::vector<uint8_t> Md5sumOf(const std::string& path) {
  std::string output;
  // The path stands in single quotes for the shell, so it must not contain one itself.
  FILE* pipe = ::popen(("md5sum '" + path + "'").c_str(), "r");
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  if (pipe) ::pclose(pipe);
  std::vector<uint8_t> digest;
  // The output starts with 32 hex digits and goes on with the file name, so reading stops at 16
  // bytes. Two characters make one byte: e8 gives 0xE8. If the command yields nothing, the digest
  // is empty and the comparison in the test fails.
  for (std::size_t i = 0; i + 1 < output.size() && digest.size() < 16; i += 2)
    digest.push_back(static_cast<uint8_t>(std::stoi(output.substr(i, 2), nullptr, 16)));
  return digest;
}

class FirmwareFile : public ::testing::Test {
 protected:
  // Declared first because signing puts its public key into the settings, which must already be
  // the test's own.
  ScopedSettingsFolder settings;
  TempFolder folder;
  CFirmwareSigning signing{folder};
};

TEST_F(FirmwareFile, TheToolWritesDigestLengthImageMaskAndSignature) {
  const std::vector<uint8_t> image = g_fVersionedImage(1000);
  const std::string path = signing.Make("fw.bin", image, 0x06);
  const std::vector<uint8_t> file = ReadBytes(path);
  // With 1000 image bytes the digest takes 0 to 15, the length 16 to 19, the image 20 to 1019, the
  // mask 1020 and the signature 1021 to 1084, 1085 bytes in all.
  ASSERT_EQ(file.size(), 20u + 1000u + 1u + 64u);
  // The expected digest comes from a separate program run on the raw image, so an error shared by
  // the signing tool and the reader would still show.
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 16), Md5sumOf((folder / "fw.bin.raw").string()));
  // The length is stored with its low byte first: 1000 is 0x03E8, hence E8 03 00 00.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 16, file.begin() + 20), (std::vector<uint8_t>{0xE8, 0x03, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 20, file.begin() + 1020), image);
  EXPECT_EQ(file[1020], 0x06);
  // The signature covers everything before it, under the key of the setting.
  unsigned char pk[crypto_sign_PUBLICKEYBYTES];
  ASSERT_EQ(sodium_hex2bin(pk, sizeof pk, signing.publicHex.data(), signing.publicHex.size(), nullptr, nullptr,
                           nullptr),
            0);
  // The signed part is 20 + 1000 + 1 = 1021 bytes, so the mask is covered although the digest
  // leaves it out.
  EXPECT_EQ(crypto_sign_verify_detached(file.data() + 1021, file.data(), 1021, pk), 0);

  tagFirmwareImage checked;
  ASSERT_EQ(g_fReadFirmwareFile(wxString::FromUTF8(path), &checked), FIRMWARE_FILE_GOOD);
  EXPECT_EQ(checked.image, image);
  EXPECT_EQ(std::vector<uint8_t>(checked.digest.begin(), checked.digest.end()),
            std::vector<uint8_t>(file.begin(), file.begin() + 16));
  EXPECT_EQ(checked.nModelMask, 0x06);
}

TEST_F(FirmwareFile, TheToolRefusesAModelMaskOutsideAByte) {
  // The raw file exists, so the mask is the one thing the tool can object to.
  WriteBytes((folder / "raw").string(), {1, 2, 3});
  // The valid range is 1 to 255, so 0 and 256 are its neighbours on both sides. The quotes in the
  // command let the empty mask reach the tool as an argument of its own.
  for (const char* mask : {"0", "256", "x", "-1", ""}) {
    std::string output;
    EXPECT_EQ(g_fRunSigningTool("firmware " + signing.SecretPath() + " " + (folder / "raw").string() + " '" +
                                            mask + "' " + (folder / "out.bin").string(),
                                        &output),
              2)
        << mask;
  }
}

// Every refused file ends the start with status 1 and its reason, and no link opens.
TEST_F(FirmwareFile, ADamagedCutOrForeignFileIsRefusedBeforeAnyLinkOpens) {
  const std::vector<uint8_t> image = g_fVersionedImage(600);
  const std::vector<uint8_t> good = ReadBytes(signing.Make("good.bin", image, 0x02));
  // A file signed by someone else: another key pair.
  TempFolder otherFolder;
  std::vector<uint8_t> foreign;
  {
    // Creating the second signer replaces the public key in the settings. The first key is kept
    // and written back, or the foreign file would pass and the good one would fail.
    const std::string keySetting = signing.publicHex;
    CFirmwareSigning other(otherFolder);
    foreign = ReadBytes(other.Make("foreign.bin", image, 0x02));
    CRegistry::WriteString(kRegistrySettingsKey, "UpdatePublicKey", keySetting);
  }
  // Works on a copy, so good stays intact for the cases that follow.
  auto changed = [&](std::size_t at) {
    std::vector<uint8_t> bytes = good;
    bytes[at] ^= 0x01;
    return bytes;
  };
  // With 600 image bytes the mask is at 620 and the signature starts at 621. The checks run in the
  // order length, digest, signature. Setting byte 17 to 0x10 turns the length 0x0258 into 0x1058,
  // or 4184, past the end of the file. A flipped image byte spoils digest and signature, but the
  // digest is reported. A flipped mask leaves the digest right, so only the signature exposes it.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    EnumFirmwareFileFault fault;
  } cases[] = {
      {"20 bytes, length 0, no model mask", std::vector<uint8_t>(20, 0), FIRMWARE_FILE_TOO_SHORT},
      {"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 19), FIRMWARE_FILE_TOO_SHORT},
      {"a length past the file's end", [&] { auto b = good; b[17] = 0x10; return b; }(), FIRMWARE_FILE_TOO_SHORT},
      {"the model mask cut off", std::vector<uint8_t>(good.begin(), good.begin() + 620), FIRMWARE_FILE_TOO_SHORT},
      {"a wrong digest", changed(3), FIRMWARE_FILE_DIGEST_MISMATCH},
      {"a flipped image byte", changed(20 + 300), FIRMWARE_FILE_DIGEST_MISMATCH},
      {"a flipped model mask", changed(620), FIRMWARE_FILE_FOREIGN},
      {"a flipped signature byte", changed(621 + 10), FIRMWARE_FILE_FOREIGN},
      {"no signature", std::vector<uint8_t>(good.begin(), good.begin() + 621), FIRMWARE_FILE_UNSIGNED},
      {"half a signature", std::vector<uint8_t>(good.begin(), good.begin() + 621 + 32), FIRMWARE_FILE_UNSIGNED},
      {"a foreign key's signature", foreign, FIRMWARE_FILE_FOREIGN},
  };
  // Shared by all the cases, so the one count after the loop covers every start.
  CLinkLog log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder / "case.bin").string();
    WriteBytes(path, c.bytes);
    CRecordingDialog dialog;
    CFirmwareUpdateThread worker(dialog);
    worker.SetLinkOpeners(g_fLoggedFirmwareOpeners(log));
    EXPECT_FALSE(worker.Start(wxString::FromUTF8(path), FIRMWARE_LINK_TCP, tagSocketInfo{}));
    EXPECT_FALSE(worker.IsRunning());
    const std::vector<tagFirmwareStatus> seen = dialog.Seen();
    // Exactly one status: the start ends at the refusal and reports nothing after it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].nCode, FIRMWARE_FILE_INVALID);
    EXPECT_EQ(seen[0].nFileFault, c.fault);
    // A fault without a message of its own would give 0 here and leave the user without a reason.
    EXPECT_NE(g_fFirmwareFileFaultMessage(c.fault), 0);
  }
  EXPECT_EQ(log.Opens(), 0);

  // What follows the signature is no concern of the check.
  std::vector<uint8_t> padded = good;
  padded.insert(padded.end(), 100, 0xEE);
  tagFirmwareImage checked;
  EXPECT_EQ(CheckFirmwareFile(padded, g_fParsePublicKey(signing.publicHex), &checked), FIRMWARE_FILE_GOOD);
  EXPECT_EQ(checked.image, image);
  // Without a key nothing passes.
  EXPECT_EQ(CheckFirmwareFile(good, std::nullopt, &checked), FIRMWARE_FILE_NO_KEY);
}

TEST_F(FirmwareFile, AFileThatCannotBeOpenedIsStatus0) {
  CRecordingDialog dialog;
  CFirmwareUpdateThread worker(dialog);
  // The second path is a folder. On Linux a folder can be opened for reading and fails only when
  // it is read, so it must be caught as well and reported like the missing file.
  for (const std::string& path : {(folder / "missing.bin").string(), folder.str()}) {
    EXPECT_FALSE(worker.Start(wxString::FromUTF8(path), FIRMWARE_LINK_TCP, tagSocketInfo{}));
  }
  EXPECT_EQ(dialog.Codes(), (std::vector<int>{FIRMWARE_FILE_OPEN_FAILED, FIRMWARE_FILE_OPEN_FAILED}));
}

}  // namespace
