/*
 * Translates between a PDO's transmission type number and the dialog's choice plus cycle count.
 * The constructor splits the stored type, Choose changes the choice, and Accept checks the fields
 * and builds the type again. Types 0 to 240 carry no event timer, so it is set to 0 whenever such
 * a type is loaded or newly chosen.
 */
#include "sysblock/logic/canopen/PdoDialogLogic.h"

namespace {
constexpr int kPdoMaxCycles = 240;
constexpr int kPdoMaxTime = 65535;
}  // namespace

CPdoDialogLogic::CPdoDialogLogic(int transType, int inhibitTime, int eventTimer, int accessMask)
    : m_inhibit(inhibitTime), m_event(eventTimer), m_mask(accessMask), m_transType(transType) {
  // Within 1 to 240 the type is itself the cycle count: type 10 becomes the cyclic choice with
  // count 10.
  if (transType >= 1 && transType <= kPdoMaxCycles) {
    m_choice = kCyclic;
    m_count = transType;
    m_event = 0;
  } else if (transType == 254 || transType == 255) {
    m_choice = transType == 254 ? kAsyncMaker : kAsyncProfile;
  } else if (transType == 0) {
    m_choice = kAcyclic;
    m_event = 0;
  } else {
    // Not a type the dialog offers: the count shows it until one is chosen,
    // unless the type cannot be changed at all, when OK must still pass.
    m_count = TypesEnabled() ? transType : 1;
  }
}

void CPdoDialogLogic::Choose(int choice) {
  // Choosing the current type again does nothing, so it does not clear the event timer.
  if (!TypesEnabled() || choice == m_choice || choice < kAcyclic || choice > kAsyncProfile) return;
  m_choice = choice;
  if (choice == kAcyclic || choice == kCyclic) m_event = 0;
}

PageCheck CPdoDialogLogic::Accept(int count, int inhibitTime, int eventTimer) {
  // The count is checked for the other choices too, but not when the type is fixed.
  if (TypesEnabled() && (count < 1 || count > kPdoMaxCycles))
    return tagPageRefusal{kMsgIntegerBetween, {1, kPdoMaxCycles}, kPdoCountSpinId};
  if (inhibitTime < 0 || inhibitTime > kPdoMaxTime)
    return tagPageRefusal{kMsgIntegerBetween, {0, kPdoMaxTime}, kPdoInhibitSpinId};
  if (eventTimer < 0 || eventTimer > kPdoMaxTime)
    return tagPageRefusal{kMsgIntegerBetween, {0, kPdoMaxTime}, kPdoEventSpinId};
  // Nothing is stored before all checks have passed, so a refusal leaves the earlier values whole.
  m_count = count;
  m_inhibit = inhibitTime;
  m_event = eventTimer;
  if (!TypesEnabled()) return std::nullopt;  // the stored type stays
  switch (m_choice) {
    case kAcyclic: m_transType = 0; break;
    case kAsyncMaker: m_transType = 254; break;
    case kAsyncProfile: m_transType = 255; break;
    default: m_transType = count;
  }
  return std::nullopt;
}
