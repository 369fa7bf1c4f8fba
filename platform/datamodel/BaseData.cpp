/*
 * Wraps the content of a data object in a binary image with a header and a closing CRC, and reads
 * such images back. SaveFile goes through SaveToBytes, Serialize and StoreImage, and seals the
 * result when a verifier is set; OpenFile unseals first and then goes through LoadFromBytes to
 * LoadImage. Read errors travel as CArchiveException up to LoadFromBytes, which turns them into
 * false and an error text. An object without a file kind keeps the content as raw bytes together
 * with its kind, so it can be written out again.
 */
#include "platform/datamodel/BaseData.h"

#include <array>
#include <cstring>

#include "platform/datamodel/Crypter.h"
#include "platform/base/FileBytes.h"
#include "platform/base/InterfaceLanguage.h"

const char* const kLibraryIdentity = "Varnix Vuvovovir";

namespace {
constexpr char kMagic[4] = {'V', 'V', 'D', 'F'};
constexpr uint16_t kLayout = 1;
constexpr uint16_t kFlagLibrary = 0x0001;
// LoadImage treats a flag outside this mask as damage, so a new flag has to be added here too.
constexpr uint16_t kKnownFlags = kFlagLibrary;

// An entry is its index pushed through eight steps of the reflected CRC-32 polynomial. Index 128
// shifts right seven times to 1, and the eighth step gives 0xEDB88320.
std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

[[noreturn]] void Fail(const char* english, const char* chinese) {
  throw CArchiveException(g_fLocalText(english, chinese).utf8_string());
}

wxString Why(const CArchiveException& e) { return wxString::FromUTF8(e.what()); }
}  // namespace

uint32_t g_fCrc32(const uint8_t* data, std::size_t size) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

CBaseData::CBaseData() = default;
CBaseData::~CBaseData() = default;

// The tag may fill its four bytes without a terminator, hence strnlen. Trim drops padding at the
// end.
wxString CBaseData::GetKindTag() const {
  const char* kind = GetFileKind();
  const char* tag = kind ? kind : m_opaqueKind;
  return wxString::FromAscii(tag, strnlen(tag, 4)).Trim();
}

void CBaseData::SetLibPrgProp(uint16_t role, uint16_t type, const wxString& description) {
  m_libRole = role;
  m_libType = type;
  m_libDescription = description;
}

void CBaseData::GetLibPrgInfo(wxString* identity, wxString* description, uint16_t* role,
                              uint16_t* type) const {
  if (identity) *identity = m_libIdentity;
  if (description) *description = m_libDescription;
  if (role) *role = m_libRole;
  if (type) *type = m_libType;
}

// An empty verifier removes the protection from the next SaveFile. A text in another form is
// refused and the present verifier stays.
bool CBaseData::SetPassword(const wxString& verifier) {
  if (!verifier.empty() && !CCrypter::IsVerifier(verifier)) return false;
  m_verifier = verifier;
  return true;
}

void CBaseData::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteBytes(m_opaqueContent.data(), m_opaqueContent.size());
  } else {
    m_opaqueContent = ar.ReadByteVector(ar.Remaining());
  }
}

void CBaseData::ClearContent() { m_opaqueContent.clear(); }

void CBaseData::Serialize(CDataArchive& ar) {
  if (ar.IsStoring())
    StoreImage(ar);
  else
    LoadImage(ar);
}

void CBaseData::StoreImage(CDataArchive& ar) {
  // The content goes into its own archive first, because its length is written ahead of it.
  CDataArchive content;
  SerializeContent(content, GetCurrentVersion());

  CDataArchive image;
  image.WriteBytes(kMagic, sizeof kMagic);
  image.WriteUInt16(kLayout);
  const char* kind = GetFileKind();
  image.WriteBytes(kind ? kind : m_opaqueKind, 4);
  image.WriteUInt16(GetFileKind() ? GetCurrentVersion() : GetFileVersion());
  image.WriteUInt16(m_libraryForm ? kFlagLibrary : 0);
  if (m_libraryForm) {
    m_libIdentity = wxString::FromUTF8(kLibraryIdentity);
    image.WriteString(m_libIdentity);
    image.WriteString(m_libDescription);
    image.WriteUInt16(m_libRole);
    image.WriteUInt16(m_libType);
  }
  const std::vector<uint8_t>& body = content.GetBuffer();
  // The length field has 32 bits, so a larger body would be cut by the cast below.
  if (body.size() > 0xFFFFFFF0u) Fail("The data is too large to be saved.", "数据过大，无法保存。");
  image.WriteUInt32(static_cast<uint32_t>(body.size()));
  image.WriteBytes(body.data(), body.size());
  const std::vector<uint8_t>& bytes = image.GetBuffer();
  image.WriteUInt32(g_fCrc32(bytes.data(), bytes.size()));

  const std::vector<uint8_t>& all = image.GetBuffer();
  ar.WriteBytes(all.data(), all.size());
}

void CBaseData::LoadImage(CDataArchive& ar) {
  // The image may begin in the middle of the archive, and the CRC counts from this position.
  const std::size_t start = ar.Position();
  try {
    ClearContent();
    char magic[4];
    ar.ReadBytes(magic, sizeof magic);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0)
      Fail("it is not a data file of Varnix Vuvovovir", "不是 Varnix Vuvovovir 的数据文件");
    const uint16_t layout = ar.ReadUInt16();
    char kind[4];
    ar.ReadBytes(kind, sizeof kind);
    const uint16_t version = ar.ReadUInt16();
    const uint16_t flags = ar.ReadUInt16();
    // The layout is judged before the flags, so a file with a later layout is reported as newer
    // and not as damaged.
    if (layout > kLayout)
      Fail("it was written by a newer version of the program", "该文件由更新版本的程序写入");
    if (layout != kLayout || (flags & ~kKnownFlags)) Fail("the file is damaged", "文件已损坏");
    if (GetFileKind() && std::memcmp(kind, GetFileKind(), 4) != 0)
      Fail("it holds another kind of data", "文件中的数据类型不符");
    if (GetFileKind() && version > GetCurrentVersion())
      Fail("it was written by a newer version of the program", "该文件由更新版本的程序写入");
    if (GetFileKind() && version < GetOldestVersion())
      Fail("its format is no longer supported", "该文件格式已不再支持");
    const bool library = (flags & kFlagLibrary) != 0;
    // m_libraryForm must be set before loading, as it decides whether an exported or an ordinary
    // file is expected.
    if (library && !m_libraryForm)
      Fail("it is an exported program file", "该文件是导出的程序文件");
    if (!library && m_libraryForm)
      Fail("it is not an exported program file", "该文件不是导出的程序文件");

    wxString identity, description;
    uint16_t role = 0, type = 0;
    if (library) {
      identity = ar.ReadString();
      description = ar.ReadString();
      role = ar.ReadUInt16();
      type = ar.ReadUInt16();
    }
    const uint32_t length = ar.ReadUInt32();
    // The first test keeps the unsigned subtraction from wrapping. Four bytes must remain for the
    // CRC: with 10 left and a length of 8, just 2 would remain, so the file counts as damaged.
    if (length > ar.Remaining() || ar.Remaining() - length < 4) Fail("the file is damaged", "文件已损坏");
    const std::size_t contentStart = ar.Position();
    std::vector<uint8_t> body = ar.ReadByteVector(length);
    const uint32_t stored = ar.ReadUInt32();

    // The check word covers the image from its first byte to the content's end.
    if (g_fCrc32(ar.Source() + start, contentStart + length - start) != stored)
      Fail("the file is damaged", "文件已损坏");

    if (!GetFileKind()) std::memcpy(m_opaqueKind, kind, 4);
    CDataArchive content(body);
    try {
      SerializeContent(content, version);
      // Content that is not read to its end counts as damage too.
      content.ExpectEnd();
    } catch (const CArchiveException& e) {
      throw CArchiveException(
          (g_fLocalText("the file is damaged", "文件已损坏") + " (" + Why(e) + ")").utf8_string());
    }
    // Header values reach the members only after the content has loaded.
    m_loadedVersion = version;
    m_versionSet = true;
    m_libIdentity = identity;
    m_libDescription = description;
    m_libRole = role;
    m_libType = type;
  } catch (...) {
    // Catches other exceptions as well, so a failed allocation does not leave half-read content
    // either.
    ResetAfterFailure();
    throw;
  }
}

// The verifier is not reset here.
void CBaseData::ResetAfterFailure() {
  ClearContent();
  m_versionSet = false;
  m_libIdentity.clear();
  m_libDescription.clear();
  m_libRole = 0;
  m_libType = 0;
}

std::vector<uint8_t> CBaseData::SaveToBytes() {
  CDataArchive ar;
  Serialize(ar);
  return ar.TakeBuffer();
}

bool CBaseData::LoadFromBytes(const std::vector<uint8_t>& image) {
  try {
    CDataArchive ar(image);
    Serialize(ar);
    ar.ExpectEnd();
    m_error.clear();
    return true;
  } catch (const CArchiveException& e) {
    // ExpectEnd can fail after LoadImage has succeeded, so the loaded data must be dropped here as
    // well.
    ResetAfterFailure();
    m_error = Why(e);
    return false;
  }
}

bool CBaseData::OpenFile(const wxString& path) {
  std::vector<uint8_t> fileBytes;
  wxString error;
  if (!g_fReadFileBytes(path, &fileBytes, &error)) {
    ResetAfterFailure();
    m_error = error;
    return false;
  }
  std::vector<uint8_t> plain;
  wxString verifier;
  if (CCrypter::IsProtectedImage(fileBytes)) {
    if (!CCrypter::OpenImage(fileBytes, &plain, &verifier, &error)) {
      ResetAfterFailure();
      m_error = wxString::Format(g_fLocalText("The file %s cannot be opened: %s", "无法打开文件 %s：%s"),
                                 path, error);
      return false;
    }
  } else {
    plain = std::move(fileBytes);
  }
  if (!LoadFromBytes(plain)) {
    m_error = wxString::Format(g_fLocalText("The file %s cannot be opened: %s", "无法打开文件 %s：%s"),
                               path, m_error);
    return false;
  }
  // Set last, after a full load. A plain file gives an empty verifier, so the next save is not
  // sealed.
  m_verifier = verifier;
  return true;
}

bool CBaseData::SaveFile(const wxString& path) {
  std::vector<uint8_t> image;
  try {
    image = SaveToBytes();
  } catch (const CArchiveException& e) {
    m_error = wxString::Format(g_fLocalText("The file %s cannot be saved: %s", "无法保存文件 %s：%s"),
                               path, Why(e));
    return false;
  }
  wxString error;
  if (!m_verifier.empty()) {
    std::vector<uint8_t> sealed;
    if (!CCrypter::SealImage(image, m_verifier, &sealed, &error)) {
      m_error = wxString::Format(g_fLocalText("The file %s cannot be saved: %s", "无法保存文件 %s：%s"),
                                 path, error);
      return false;
    }
    image = std::move(sealed);
  }
  // The file is touched only once the image is complete and, where needed, sealed.
  if (!g_fWriteFileAtomic(path, image, &error)) {
    m_error = error;
    return false;
  }
  m_error.clear();
  return true;
}
