/*
 * Works on the record list and the event table alone; the refusal codes are string ids the dialog
 * can show directly. The interrupt choice starts with each number of the table free, then takes
 * away what the interrupt programs hold.
 */
#include "app/unitprops/UnitProperties.h"

#include <algorithm>
#include <set>

#include "app/common/ResString.h"
#include "platform/base/FileRoutines.h"

int g_fCheckUnitName(const wxString& name, int fileId, const std::list<tagFileProp>& files) {
  if (name.empty()) return 62934;
  if (!g_fIsValidSBRName(name)) return 62935;
  // The unit's own id is skipped, so it may keep its name or change only the letter case.
  for (const tagFileProp& f : files)
    if (f.nId != fileId && f.nProgType <= 2 && f.strName.CmpNoCase(name) == 0) return 62936;
  return 0;
}

wxString g_fInterruptEventText(int number, const std::map<int, wxString>* table) {
  if (number == -1) return CResString(62937);
  if (!table) return wxString();
  const auto it = table->find(number);
  wxString text = CResString(62938);
  text.Replace("%s", it == table->end() ? wxString() : it->second);
  text.Replace("%d", wxString::Format("%d", number));
  return text;
}

int g_fInterruptPartner(int number) {
  if (number >= 0 && number <= 7) return number + 10;
  if (number >= 10 && number <= 17) return number - 10;
  return -1;
}

tagInterruptChoice g_fBuildInterruptChoice(const std::map<int, wxString>* table,
                                           const std::list<tagFileProp>& files, int chosen) {
  tagInterruptChoice choice;
  if (!table) return choice;
  std::set<int> free;
  for (const auto& [number, text] : *table) free.insert(number);
  for (const tagFileProp& f : files) {
    if (f.nProgType != 2 || f.nNumber == -1 || !table->count(f.nNumber)) continue;
    choice.allocated.push_back({f.nNumber, f.strName, table->at(f.nNumber)});
    free.erase(f.nNumber);
    // A number held by another unit blocks its partner too: 3 also removes 13. The partner of the
    // chosen number stays, so a unit can move from 3 to 13.
    if (f.nNumber != chosen) free.erase(g_fInterruptPartner(f.nNumber));
  }
  for (int number : free) choice.free.push_back({number, wxString(), table->at(number)});
  // The sort by number below moves this row ahead of the numbers from 0 up.
  choice.free.push_back({-1, wxString(), CResString(62937)});
  auto byNumber = [](const tagInterruptRow& a, const tagInterruptRow& b) { return a.number < b.number; };
  std::sort(choice.free.begin(), choice.free.end(), byNumber);
  std::sort(choice.allocated.begin(), choice.allocated.end(), byNumber);
  return choice;
}
