// The settings store: named, typed user preferences of the editors, dialogs
// and link code.
//
// A setting (SimpleData) is a key, a fixed type tag and the value's bytes.
// The tags are names of our own ("int", "long", "unsigned long", "bool",
// "CString", record names), never what a compiler calls the type, so a
// stored value reads back the same with any build. A read succeeds only when
// the key exists under the requested tag and the bytes fit the type; anything
// else leaves the caller's value alone.
//
// The store lives in the settings tree under kResourceKey, one value per key
// ("<tag>:<hex bytes>"). It is read on first use; every change is written
// through at once (a crash loses none), and SaveToReg writes it whole.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <type_traits>
#include <vector>

// "Software\MOLTRANE ZOZUZUZU\Varnix Vuvovovir\Resource"
extern const char* const kResourceKey;

struct SimpleData {
  wxString strName;
  wxString strType;
  std::vector<uint8_t> value;
};

// How a value type is stored: its tag and its bytes.
template <class T, class Enable = void>
struct SimpleDataType;

// Plain numbers and records: their bytes as they are; the size must match.
template <class T>
struct SimpleDataBytes {
  static_assert(std::is_trivially_copyable_v<T>);
  static std::vector<uint8_t> ToBytes(const T& v) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &v, sizeof(T));
    return bytes;
  }
  static bool FromBytes(const std::vector<uint8_t>& bytes, T* v) {
    if (bytes.size() != sizeof(T)) return false;
    std::memcpy(v, bytes.data(), sizeof(T));
    return true;
  }
};

template <>
struct SimpleDataType<int> : SimpleDataBytes<int> {
  static constexpr const char* kTag = "int";
};
template <>
struct SimpleDataType<long> : SimpleDataBytes<long> {
  static constexpr const char* kTag = "long";
};
template <>
struct SimpleDataType<unsigned long> : SimpleDataBytes<unsigned long> {
  static constexpr const char* kTag = "unsigned long";
};
template <>
struct SimpleDataType<bool> {
  static constexpr const char* kTag = "bool";
  static std::vector<uint8_t> ToBytes(bool v) { return {static_cast<uint8_t>(v ? 1 : 0)}; }
  static bool FromBytes(const std::vector<uint8_t>& bytes, bool* v) {
    if (bytes.size() != 1 || bytes[0] > 1) return false;
    *v = bytes[0] == 1;
    return true;
  }
};
template <>
struct SimpleDataType<wxString> {
  static constexpr const char* kTag = "CString";
  static std::vector<uint8_t> ToBytes(const wxString& v);
  static bool FromBytes(const std::vector<uint8_t>& bytes, wxString* v);
};

// A record type owned elsewhere declares its tag once, next to the record:
//   VV_SIMPLE_DATA_RECORD(tagSerialInfo, "tagSerialInfo")
#define VV_SIMPLE_DATA_RECORD(Type, Tag)              \
  template <>                                         \
  struct SimpleDataType<Type> : SimpleDataBytes<Type> { \
    static constexpr const char* kTag = Tag;          \
  }

class CSimpleDatas {
 public:
  // False (value untouched) when absent, stored under another tag, or the
  // stored bytes do not fit the type.
  template <class T>
  bool Read(const wxString& key, T* value) const {
    std::vector<uint8_t> bytes;
    if (!ReadRaw(key, SimpleDataType<T>::kTag, &bytes)) return false;
    T decoded{};
    if (!SimpleDataType<T>::FromBytes(bytes, &decoded)) return false;
    *value = decoded;
    return true;
  }
  // Replaces the value and tag of the key, or adds it, in the settings tree
  // too. False for a key that cannot be stored (empty, or holding "/" or
  // "\") or a tree that could not be written.
  template <class T>
  bool Write(const wxString& key, const T& value) {
    return WriteRaw(key, SimpleDataType<T>::kTag, SimpleDataType<T>::ToBytes(value));
  }
  // Writes the value unless the key already reads back as this type.
  template <class T>
  bool RegisterDefault(const wxString& key, const T& value) {
    T existing{};
    if (Read(key, &existing)) return true;
    return Write(key, value);
  }

  bool ReadRaw(const wxString& key, const wxString& type, std::vector<uint8_t>* bytes) const;
  bool WriteRaw(const wxString& key, const wxString& type, const std::vector<uint8_t>& bytes);
  bool Contains(const wxString& key) const;
  bool Remove(const wxString& key);
  wxArrayString GetKeys() const;

  // Re-reads the store from the settings tree (entries that cannot be
  // decoded are skipped). Done automatically on first use.
  void LoadFromReg();
  // Writes the whole store to the settings tree, replacing what was there.
  bool SaveToReg() const;

 private:
  void EnsureLoaded() const;
  void LoadLocked() const;

  mutable std::recursive_mutex m_mutex;
  mutable std::map<wxString, SimpleData> m_items;
  mutable bool m_loaded = false;
};

class CResourceCenter {
 public:
  static CSimpleDatas* const m_pSimpleDatas;
  // Called by the program at exit (each change is already written).
  static bool SaveToReg() { return m_pSimpleDatas->SaveToReg(); }
  static void LoadFromReg() { m_pSimpleDatas->LoadFromReg(); }
};
