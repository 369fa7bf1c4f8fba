// The global variable table: symbolic names for element addresses, shared by
// the whole project. Items may carry duplicate or invalid names and
// addresses; they are flagged (check result bits), never refused. The name
// and address maps index the items for the editors' symbol conversions.
#pragma once
#include <wx/hashmap.h>
#include <wx/string.h>

#include <memory>
#include <unordered_map>
#include <vector>

class CDataArchive;
class IHardwareQueryer;

// Check result bits of a global variable.
enum EnumGVTCheck : long {
  GVT_NAME_DUPLICATE = 0x01,
  GVT_NAME_BAD_CHAR = 0x02,
  GVT_NAME_TOO_LONG = 0x04,
  GVT_NAME_RESERVED = 0x08,
  GVT_ADDR_DUPLICATE = 0x10,
  GVT_ADDR_INVALID = 0x20,
  GVT_COMMENT_TOO_LONG = 0x40,
};

class CGVTItem {
 public:
  CGVTItem() = default;
  CGVTItem(const wxString& name, const wxString& address, const wxString& comment = wxString())
      : m_strName(name), m_strAddress(address), m_strComment(comment) {}

  const wxString& GetName() const { return m_strName; }
  const wxString& GetAddress() const { return m_strAddress; }
  const wxString& GetComment() const { return m_strComment; }
  long GetCheckResult() const { return m_nCheckResult; }
  // Setting a name or address does not re-index the item: the list's
  // UpdateNameMap / UpdateAddrMap do, with the old text.
  void SetName(const wxString& name) { m_strName = name; }
  void SetAddress(const wxString& address) { m_strAddress = address; }
  void SetComment(const wxString& comment) { m_strComment = comment; }
  void SetCheckResult(long result) { m_nCheckResult = result; }

  void Serialize(CDataArchive& ar);

 private:
  wxString m_strName;
  wxString m_strAddress;
  wxString m_strComment;
  long m_nCheckResult = 0;
};

// Hashing and equality of texts as their upper-case forms, without making them.
struct tagUpperCaseHash {
  size_t operator()(const wxString& text) const;
};
struct tagUpperCaseEqual {
  bool operator()(const wxString& a, const wxString& b) const;
};

class CGVTList {
 public:
  CGVTList();
  CGVTList(const CGVTList& other);
  CGVTList& operator=(const CGVTList& other);

  int GetSize() const { return static_cast<int>(m_items.size()); }
  CGVTItem* GetAt(int index) const;
  // Appends `count` empty items.
  void AddElemToEnd(int count);
  // Inserts one empty item before `index` (appends past the end); returns it.
  CGVTItem* InsertElemAt(int index);
  // Inserts a given item before `index`; with `checkUnique` the duplicate
  // bits are recomputed afterwards. Returns the item.
  CGVTItem* InsertAt(int index, std::unique_ptr<CGVTItem> item, bool checkUnique);
  // Takes the item out of the list; the caller owns it.
  std::unique_ptr<CGVTItem> RemoveAt(int index);
  void ReleaseAll();
  // Puts item order[i] at place i for every i of `order` (a permutation of
  // 0..order.size()-1); the items after them stay.
  void Reorder(const std::vector<int>& order);

  // Recompute the duplicate bits of every item (empty texts never clash).
  void CheckNameUnique();
  void CheckAddressUnique();
  // Re-index an item after its name or address changed.
  void UpdateNameMap(const wxString& oldName, CGVTItem* item);
  void UpdateAddrMap(const wxString& oldAddress, CGVTItem* item);

  // Symbol of an address and address of a symbol (the first item in list
  // order when several share it); false when none.
  bool FindNameByAddress(const wxString& address, wxString* name) const;
  bool FindAddressByName(const wxString& name, wxString* address) const;
  bool GetCommFromAddr(const wxString& address, wxString* comment) const;
  // Sets the comment of the variable with that address; false when no
  // variable has it.
  bool SetCommByAddr(const wxString& address, const wxString& comment);
  // An element comment as the user gives it: the variable with that address
  // takes it; an element the model knows but no variable has gets a new
  // last row (its address in normal form, no name, the comment), unless the
  // comment is empty. False, nothing changed, for an address the model
  // refuses.
  bool StoreElemComment(const wxString& address, const wxString& comment, IHardwareQueryer* hardware);

  void Serialize(CDataArchive& ar);

 private:
  template <class Map>
  CGVTItem* FirstInOrder(const Map& map, const wxString& key) const;
  void Index(CGVTItem* item);
  void Unindex(CGVTItem* item);
  template <class Map>
  static void Erase(Map& map, const wxString& key, CGVTItem* item);
  void Reindex();

  std::vector<std::unique_ptr<CGVTItem>> m_items;
  std::unordered_multimap<wxString, CGVTItem*, wxStringHash, wxStringEqual> m_byName;  // exact names
  // Upper-cased addresses; looked up in any letter case.
  std::unordered_multimap<wxString, CGVTItem*, tagUpperCaseHash, tagUpperCaseEqual> m_byAddress;
};
