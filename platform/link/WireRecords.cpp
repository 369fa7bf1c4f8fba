/*
 * Turns the device info and time records into payload bytes and back, one field at a time. Each
 * encoder and its decoder name the same fields in the same order and widths, so a change on one
 * side must be made on the other. The decoders fill a local record and copy it out after the whole
 * payload has been accepted, so a refused payload leaves the caller's record as it was.
 */
#include "platform/link/WireRecords.h"

#include "platform/base/UnicodeText.h"
#include "platform/link/ProgramPortFrame.h"

std::vector<uint8_t> g_fEncodeZRDInfo(const tagZRDInfo& info) {
  CPayloadWriter w;
  w.U8(info.nType).U8(info.nVariant).U16(info.nVersion).U16(info.nCapacity);
  w.U16(info.nSystemError).U16(info.nExecutionError).U16(info.nBatteryVoltage);
  w.U16(info.nScanCurrent).U16(info.nScanMinimum).U16(info.nScanMaximum);
  w.U16(info.nRunState).U16(info.nBatteryState).U16(info.nReserved);
  w.U8(info.nLocalOutputs).U8(info.nLocalInputs).U8(info.nExpansionOutputs).U8(info.nExpansionInputs);
  for (uint16_t m : info.expansionModules) w.U16(m);
  w.U8(info.nAnalogOutputs).U8(info.nAnalogInputs).U16(info.nPort1);
  for (uint16_t m : info.commModules) w.U16(m);
  w.U16(info.nPort2).U16(info.nPort3).U32(info.nIpAddress).U8(info.nReserved2);
  // The length is taken from the UTF-8 buffer, in bytes, not from the string in characters.
  const wxScopedCharBuffer uid = info.strUid.utf8_str();
  w.Text(std::vector<uint8_t>(uid.data(), uid.data() + uid.length()));
  return w.Data();
}

bool g_fDecodeZRDInfo(const std::vector<uint8_t>& bytes, tagZRDInfo* out) {
  CPayloadReader r(bytes);
  tagZRDInfo info;
  // The && chain stops at the first read that fails; ok carries that result through the loops
  // below, so nothing more is read from a short payload.
  bool ok = r.U8(&info.nType) && r.U8(&info.nVariant) && r.U16(&info.nVersion) &&
            r.U16(&info.nCapacity) && r.U16(&info.nSystemError) && r.U16(&info.nExecutionError) &&
            r.U16(&info.nBatteryVoltage) && r.U16(&info.nScanCurrent) && r.U16(&info.nScanMinimum) &&
            r.U16(&info.nScanMaximum) && r.U16(&info.nRunState) && r.U16(&info.nBatteryState) &&
            r.U16(&info.nReserved) && r.U8(&info.nLocalOutputs) && r.U8(&info.nLocalInputs) &&
            r.U8(&info.nExpansionOutputs) && r.U8(&info.nExpansionInputs);
  for (uint16_t& m : info.expansionModules) ok = ok && r.U16(&m);
  ok = ok && r.U8(&info.nAnalogOutputs) && r.U8(&info.nAnalogInputs) && r.U16(&info.nPort1);
  for (uint16_t& m : info.commModules) ok = ok && r.U16(&m);
  ok = ok && r.U16(&info.nPort2) && r.U16(&info.nPort3) && r.U32(&info.nIpAddress) &&
       r.U8(&info.nReserved2);
  std::vector<uint8_t> uid;
  // AtEnd refuses bytes left over after the UID, so a longer record is not taken for this one.
  ok = ok && r.Text(&uid) && r.AtEnd();
  if (!ok) return false;
  // Strictly: the toolkit's decoder passes text that it cannot encode again.
  if (!g_fStrictFromUtf8(uid.data(), uid.size(), &info.strUid)) return false;
  *out = info;
  return true;
}

std::vector<uint8_t> g_fEncodeZRDTime(const tagZRDTime& t) {
  CPayloadWriter w;
  w.U16(t.nYear).U16(t.nMonth).U16(t.nDay).U16(t.nHour).U16(t.nMinute).U16(t.nSecond);
  return w.Data();
}

bool g_fDecodeZRDTime(const std::vector<uint8_t>& bytes, tagZRDTime* out) {
  CPayloadReader r(bytes);
  tagZRDTime t;
  // Only the payload's length is tested: a month of 13 decodes, so a caller has to check the
  // calendar ranges itself.
  if (!(r.U16(&t.nYear) && r.U16(&t.nMonth) && r.U16(&t.nDay) && r.U16(&t.nHour) &&
        r.U16(&t.nMinute) && r.U16(&t.nSecond) && r.AtEnd()))
    return false;
  *out = t;
  return true;
}
