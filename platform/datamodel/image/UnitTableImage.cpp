/*
 * Stores the unit table followed by the drive table, and reads them back in the same order. Both
 * lists are read into locals and moved into the members together at the end, so a fault in the
 * drive table does not leave new units beside old drives.
 */
#include "platform/datamodel/image/UnitTableImage.h"

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/Crypter.h"

void CUnitTableImage::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_units.size()));
    for (const tagPOUINFO& unit : m_units) {
      ar.WriteUInt16(unit.nNumber);
      ar.WriteUInt16(unit.nRole);
      ar.WriteString(unit.strName);
      // The protection flag has no field of its own: an empty string here means unprotected, and
      // reading sets bProtected from whether the verifier is empty.
      ar.WriteString(unit.bProtected ? unit.strVerifier : wxString());
    }
    ar.WriteCount(static_cast<uint32_t>(m_drives.size()));
    for (const CLinkedItem& item : m_drives) {
      ar.WriteString(item.GetAlias());
      ar.WriteString(item.GetProgram());
    }
    return;
  }
  std::vector<tagPOUINFO> units(ar.ReadCount(6));
  for (tagPOUINFO& unit : units) {
    unit.nNumber = ar.ReadUInt16();
    unit.nRole = ar.ReadUInt16();
    unit.strName = ar.ReadString();
    unit.strVerifier = ar.ReadString();
    unit.bProtected = !unit.strVerifier.empty();
    // Only a stored verifier may stand here: never a password in clear.
    if (unit.nRole > 2 || (unit.bProtected && !CCrypter::IsVerifier(unit.strVerifier)))
      throw CArchiveException(
          g_fLocalText("the unit table is malformed", "程序单元表格式错误").utf8_string());
  }
  std::vector<CLinkedItem> drives(ar.ReadCount(2));
  for (CLinkedItem& item : drives) {
    item.SetAlias(ar.ReadString());
    item.SetProgram(ar.ReadString());
  }
  m_units = std::move(units);
  m_drives = std::move(drives);
}
