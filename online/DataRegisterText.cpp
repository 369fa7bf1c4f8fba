/*
 * Checks a requested register range and turns register words into text, as a single value in a
 * chosen base or as a whole data block. The functions share no state. Refusals and bases are
 * identified by message ids, so a base is found again by comparing a name with the resource
 * strings.
 */
#include "online/DataRegisterText.h"

#include "app/common/ResString.h"
#include "platform/datamodel/RAMDataBlockLine.h"

tagRangeRefusal g_fCheckRegisterRange(int start, int end, int low, int high) {
  // Both ends count: 100 to 100 is one register, and an end below the start gives less than 1.
  const int count = end - start + 1;
  if (count < 1 || count > kMaxRegistersRead) return {63129, RANGE_FIELD_START};
  if (start < low || start > high) return {63130, RANGE_FIELD_START};
  if (end < low || end > high) return {63131, RANGE_FIELD_END};
  return {};
}

wxString g_fRegisterValueText(uint16_t word, EnumRegisterBase base) {
  switch (base) {
    case REGISTER_UNSIGNED:
      return wxString::Format("%u", static_cast<unsigned>(word));
    case REGISTER_BINARY: {
      wxString digits;
      // Prepends bits from the lowest up, so 5 gives 2#101; 0 skips the loop and needs its own
      // digit.
      for (unsigned w = word; w != 0; w >>= 1) digits.Prepend(w & 1 ? '1' : '0');
      return "2#" + (digits.empty() ? wxString("0") : digits);
    }
    case REGISTER_OCTAL:
      return wxString::Format("8#%o", static_cast<unsigned>(word));
    case REGISTER_HEX:
      return wxString::Format("16#%x", static_cast<unsigned>(word));
    case REGISTER_SIGNED:
    default:
      // Going through int16_t makes 65535 show as -1.
      return wxString::Format("%d", static_cast<int>(static_cast<int16_t>(word)));
  }
}

bool g_fRegisterBaseOfName(const wxString& name, EnumRegisterBase* base) {
  // Needs the enum's ids to stay consecutive.
  for (int id = REGISTER_SIGNED; id <= REGISTER_HEX; ++id) {
    if (name == CResString(id)) {
      *base = static_cast<EnumRegisterBase>(id);
      return true;
    }
  }
  return false;
}

wxString g_fRAMDataBlockText(int start, const std::vector<uint16_t>& words, bool merge, const wxDateTime& now) {
  wxString text = CResString(merge ? 63125 : 63128);
  text << now.Format("%Y-%m-%d %H:%M:%S") << "\n";
  for (std::size_t i = 0; i < words.size(); ++i) text << g_fFormatRAMDBLine(start + static_cast<int>(i), words[i]);
  text << "///////////////////////////////////////////////////\n";
  return text;
}
