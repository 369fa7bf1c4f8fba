/*
 * Ties the project tables to their files and the hardware queryer to the address rules. SetQueryer
 * copies the model's capability record and publishes the queryer globally, and the destructor
 * withdraws it. LoadAll or AdoptTables must bind the paths and mark the tables as loaded before
 * SaveAll will write them. The load result, its message and the modified flag together decide what
 * a save does.
 */
#include "platform/datamodel/DataManageCenter.h"

#include <cstddef>
#include <cstring>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "platform/query/IHardwareQueryer.h"

namespace {
// Byte offset of the capability at `index` in the stored order: sixteen-bit
// values, except the 32-bit SupportedGuide at index 17 (aligned to 4).
constexpr int kGuideIndex = 17;
// Checks the layout OffsetOf relies on: seventeen 16-bit values end at byte 34, the guide is
// aligned to 36 and ends at 40, and 16-bit values follow without gaps.
static_assert(offsetof(tagModCharacter, BigLittleEndian) == 40 + 2 * (kModCharacterCount - 1 - 18));

// Works in three pieces because of the wide value: index 16 gives byte 32, index 18 gives the
// offset of CommCount, and index 19 lies two bytes further.
std::size_t OffsetOf(int index) {
  if (index < kGuideIndex) return 2 * index;
  if (index == kGuideIndex) return offsetof(tagModCharacter, SupportedGuide);
  return offsetof(tagModCharacter, CommCount) + 2 * (index - kGuideIndex - 1);
}
}  // namespace

CDataManageCenter::CDataManageCenter() : m_tables(g_fCreateProjectTables()) {}

CDataManageCenter::~CDataManageCenter() {
  // Another data centre may have installed its own queryer since, so the global pointer is cleared
  // when it still holds ours.
  if (m_hardware && g_fGetElemQueryer() == m_hardware) g_fSetElemQueryer(nullptr);
}

void CDataManageCenter::SetProjectPath(const wxString& folder) {
  m_projectPath = folder;
  while (m_projectPath.length() > 1 && m_projectPath.EndsWith("/")) m_projectPath.RemoveLast();
}

void CDataManageCenter::SetQueryer(IHardwareQueryer* hardware, IInstructionQueryer* instructions,
                                   ICommLinkedQueryer* /*link*/) {
  if (m_hardware && g_fGetElemQueryer() == m_hardware && hardware != m_hardware)
    g_fSetElemQueryer(nullptr);
  m_hardware = hardware;
  m_instructions = instructions;
  m_capability = tagModCharacter{};
  // A failed read may have filled part of the record, so it is zeroed again.
  if (hardware && !hardware->GetModCharacter(&m_capability)) m_capability = tagModCharacter{};
  if (hardware) g_fSetElemQueryer(hardware);
}

bool CDataManageCenter::GetCapability(const wxString& name, uint32_t* value) const {
  // Asked by the menus' update handlers after every key press: the name is
  // converted once, not once per listed name.
  const wxScopedCharBuffer wanted = name.utf8_str();
  for (int i = 0; i < kModCharacterCount; ++i) {
    if (std::strcmp(wanted.data(), kModCharacterNames[i]) != 0) continue;
    const auto* base = reinterpret_cast<const unsigned char*>(&m_capability);
    if (i == kGuideIndex) {
      *value = m_capability.SupportedGuide;
    } else {
      uint16_t v;
      // Copying the bytes reads the field by offset without aliasing the record as another type.
      std::memcpy(&v, base + OffsetOf(i), sizeof v);
      *value = v;
    }
    return true;
  }
  return false;
}

void CDataManageCenter::SetProjectTables(std::unique_ptr<IProjectTables> tables) {
  m_tables = std::move(tables);
}

bool CDataManageCenter::LoadAll(const wxString& gvt, const wxString& crossRef,
                                const wxString& sysBlock, const wxString& drive) {
  m_paths = tagProjectTablePaths{gvt, crossRef, sysBlock, drive};
  m_error.clear();
  m_tablesLoaded = !m_tables || m_tables->Load(*this, m_paths, &m_error);
  // Kept apart from m_error, which SaveAll clears before it needs this reason for its own message.
  m_loadError = m_tablesLoaded ? wxString() : m_error;
  return m_tablesLoaded;
}

void CDataManageCenter::AdoptTables(const tagProjectTablePaths& paths) {
  m_paths = paths;
  m_tablesLoaded = true;
  m_error.clear();
  m_loadError.clear();
}

bool CDataManageCenter::SaveAll() {
  m_error.clear();
  if (!m_tables) {
    m_modified = false;
    return true;
  }
  if (!m_tablesLoaded) {
    // Empty or default tables would replace what the files hold.
    if (!m_modified) return true;
    m_error = g_fLocalText("The project tables were not loaded, so they are not saved.\n",
                           "工程表未加载，因此不保存。\n") +
              m_loadError;
    return false;
  }
  if (!m_tables->Save(*this, m_paths, &m_error)) {
    // Set even when nothing had changed before, so the failed save stays pending.
    m_modified = true;
    return false;
  }
  m_modified = false;
  return true;
}
