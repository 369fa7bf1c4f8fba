/*
 * Keeps the settings in a map that mirrors the settings tree, where a value is written as its tag,
 * a colon and the bytes in hex. Public operations take the mutex and fill the map on first need,
 * then work on the map. Writing or removing a key also updates the tree at once, while SaveToReg
 * rebuilds the whole group from the map. Hex digits are decoded by the number-text helper.
 */
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/ResourceCenter.h"

#include <wx/config.h>

#include "platform/base/Registry.h"
#include "platform/base/UnicodeText.h"

const char* const kResourceKey = "Software\\MOLTRANE ZOZUZUZU\\Varnix Vuvovovir\\Resource";

namespace {
CSimpleDatas g_store;

// Slashes separate path levels in the settings tree, so a key holding one would not name a single
// value.
bool IsStorableKey(const wxString& key) {
  return !key.empty() && key.Find('/') == wxNOT_FOUND && key.Find('\\') == wxNOT_FOUND;
}

wxString ToHex(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return wxString::FromAscii(text.c_str());
}

// On a bad digit `bytes` is left partly filled; the loader then drops that item.
bool FromHex(const wxString& text, std::vector<uint8_t>* bytes) {
  if (text.length() % 2 != 0) return false;
  bytes->clear();
  bytes->reserve(text.length() / 2);
  for (size_t i = 0; i < text.length(); i += 2) {
    const int high = g_fHexDigitValue(text[i]);
    const int low = g_fHexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes->push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return true;
}
}  // namespace

CSimpleDatas* const CResourceCenter::m_pSimpleDatas = &g_store;

std::vector<uint8_t> SimpleDataType<wxString>::ToBytes(const wxString& v) {
  const std::string utf8 = v.utf8_string();
  return std::vector<uint8_t>(utf8.begin(), utf8.end());
}

bool SimpleDataType<wxString>::FromBytes(const std::vector<uint8_t>& bytes, wxString* v) {
  // data() of an empty vector may be null, so an empty text is settled without the decoder.
  if (bytes.empty()) {
    v->clear();
    return true;
  }
  // Strictly: the toolkit's decoder passes text that it cannot encode again.
  return g_fStrictFromUtf8(bytes.data(), bytes.size(), v);
}

void CSimpleDatas::EnsureLoaded() const {
  if (!m_loaded) LoadLocked();
}

// The caller must hold the mutex. It is const, changing mutable members only, so that reads can
// trigger the first load.
void CSimpleDatas::LoadLocked() const {
  m_items.clear();
  m_loaded = true;
  const wxArrayString names = CRegistry::ValueNames(kResourceKey);
  for (const wxString& name : names) {
    wxString text;
    if (!CRegistry::ReadString(kResourceKey, name, &text)) continue;
    const int colon = text.Find(':');
    // Rejects both a missing colon (-1) and an empty tag (0). "int:05000000" splits into tag "int"
    // and the bytes 05 00 00 00.
    if (colon <= 0) continue;
    SimpleData item;
    item.strName = name;
    item.strType = text.Left(colon);
    if (!FromHex(text.Mid(colon + 1), &item.value)) continue;
    m_items[name] = std::move(item);
  }
}

void CSimpleDatas::LoadFromReg() {
  std::lock_guard lock(m_mutex);
  LoadLocked();
}

bool CSimpleDatas::SaveToReg() const {
  std::lock_guard lock(m_mutex);
  // Must come before the group is deleted: saving a store not yet loaded would otherwise wipe the
  // tree and write nothing back.
  EnsureLoaded();
  wxConfigBase& config = CRegistry::Config();
  const wxString group = CRegistry::GroupPath(kResourceKey);
  if (config.HasGroup(group)) config.DeleteGroup(group);
  bool ok = true;
  // The write stands before "&& ok", so one failure does not stop the remaining entries from being
  // written.
  for (const auto& [name, item] : m_items)
    ok = config.Write(group + "/" + name, item.strType + ":" + ToHex(item.value)) && ok;
  return config.Flush() && ok;
}

bool CSimpleDatas::ReadRaw(const wxString& key, const wxString& type,
                           std::vector<uint8_t>* bytes) const {
  std::lock_guard lock(m_mutex);
  EnsureLoaded();
  const auto it = m_items.find(key);
  if (it == m_items.end() || it->second.strType != type) return false;
  *bytes = it->second.value;
  return true;
}

bool CSimpleDatas::WriteRaw(const wxString& key, const wxString& type,
                            const std::vector<uint8_t>& bytes) {
  // The loader splits at the first colon, so a colon inside the tag would cut it short on reading
  // back.
  if (!IsStorableKey(key) || type.empty() || type.Find(':') != wxNOT_FOUND) return false;
  std::lock_guard lock(m_mutex);
  EnsureLoaded();
  const auto it = m_items.find(key);
  if (it != m_items.end() && it->second.strType == type && it->second.value == bytes) return true;
  m_items[key] = SimpleData{key, type, bytes};
  // Written through at once, so that a crash loses no setting.
  return CRegistry::WriteString(kResourceKey, key, type + ":" + ToHex(bytes));
}

bool CSimpleDatas::Contains(const wxString& key) const {
  std::lock_guard lock(m_mutex);
  EnsureLoaded();
  return m_items.count(key) != 0;
}

bool CSimpleDatas::Remove(const wxString& key) {
  std::lock_guard lock(m_mutex);
  EnsureLoaded();
  // An absent key returns false and leaves the tree alone.
  if (m_items.erase(key) == 0) return false;
  CRegistry::DeleteValue(kResourceKey, key);
  return true;
}

wxArrayString CSimpleDatas::GetKeys() const {
  std::lock_guard lock(m_mutex);
  EnsureLoaded();
  wxArrayString keys;
  for (const auto& entry : m_items) keys.Add(entry.first);
  return keys;
}
