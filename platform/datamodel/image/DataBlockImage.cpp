/*
 * Moves the register runs to and from the data block's byte form: the number of runs, then for
 * each its area, first register, value count and 16-bit values. Reading fills a local list and
 * hands it to m_runs only after each run has passed its checks.
 */
#include "platform/datamodel/image/DataBlockImage.h"

#include "platform/base/InterfaceLanguage.h"

uint32_t CDataBlockImage::CountValues() const {
  uint32_t count = 0;
  for (const tagDataRun& run : m_runs) count += static_cast<uint32_t>(run.values.size());
  return count;
}

void CDataBlockImage::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_runs.size()));
    for (const tagDataRun& run : m_runs) {
      ar.WriteUInt8(run.nArea);
      ar.WriteUInt32(run.nFirst);
      ar.WriteUInt32(static_cast<uint32_t>(run.values.size()));
      for (uint16_t v : run.values) ar.WriteUInt16(v);
    }
    return;
  }
  std::vector<tagDataRun> runs(ar.ReadCount(11));
  for (tagDataRun& run : runs) {
    run.nArea = ar.ReadUInt8();
    run.nFirst = ar.ReadUInt32();
    const uint32_t count = ar.ReadUInt32();
    // Checked before the resize, so a forged count cannot claim more memory than the bytes left.
    // Zero goes first because count - 1 would wrap. The last register must fit 32 bits: from
    // 0xFFFFFFFE, two values pass and three fail.
    if ((run.nArea != AREA_D && run.nArea != AREA_R) || count == 0 || count > ar.Remaining() / 2 ||
        count - 1 > UINT32_MAX - run.nFirst)
      throw CArchiveException(
          g_fLocalText("the data block is malformed", "数据块格式错误").utf8_string());
    run.values.resize(count);
    for (uint16_t& v : run.values) v = ar.ReadUInt16();
  }
  m_runs = std::move(runs);
}
