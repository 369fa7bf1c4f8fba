/*
 * Stores or loads a single use record; both branches must keep the same field order, since the
 * archive data carries no field names.
 */
#include "platform/datamodel/crossref/CrossRefInfo.h"

#include "platform/datamodel/DataArchive.h"

void CCrossRefInfo::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strElemName << m_strContext << m_strFileName << m_strSFCName << m_nRow << m_nCol
       << m_nSFCRow << m_nSFCCol << static_cast<uint8_t>(m_bEncrypted ? 1 : 0);
    return;
  }
  uint8_t encrypted = 0;
  ar >> m_strElemName >> m_strContext >> m_strFileName >> m_strSFCName >> m_nRow >> m_nCol >>
      m_nSFCRow >> m_nSFCCol >> encrypted;
  // Storing writes 0 or 1, so another value means the data is damaged or out of step.
  if (encrypted > 1) throw CArchiveException("bad cross-reference flag");
  m_bEncrypted = encrypted != 0;
}
