// The PDO dialog's rules: which transmission type a stored value shows,
// which fields may be edited, and the checks of OK.
#pragma once
#include "sysblock/logic/PageRefusal.h"

// The dialog's number fields, named by OK's refusals.
constexpr int kPdoCountSpinId = 1078;
constexpr int kPdoInhibitSpinId = 1143;
constexpr int kPdoEventSpinId = 1144;

class CPdoDialogLogic {
 public:
  enum EnumChoice { kNoType = -1, kAcyclic = 0, kCyclic = 1, kAsyncMaker = 2, kAsyncProfile = 3 };
  // Access mask bits: the type, the inhibit time, the event timer may be written.
  enum { kTypeWritable = 1, kInhibitWritable = 2, kEventWritable = 4 };

  CPdoDialogLogic(int transType, int inhibitTime, int eventTimer, int accessMask);

  int Choice() const { return m_choice; }
  int Count() const { return m_count; }
  int InhibitTime() const { return (m_mask & kInhibitWritable) ? m_inhibit : 0; }
  int EventTimer() const { return EventEnabled() ? m_event : 0; }
  bool TypesEnabled() const { return m_mask & kTypeWritable; }
  bool CountEnabled() const { return TypesEnabled() && m_choice == kCyclic; }
  bool InhibitEnabled() const { return m_mask & kInhibitWritable; }
  bool EventEnabled() const {
    return (m_mask & kEventWritable) && m_choice != kAcyclic && m_choice != kCyclic;
  }

  // A type radio; acyclic and cyclic also set the event timer to 0.
  void Choose(int choice);
  // OK with the fields' values: a refusal naming the field, or none once
  // the values are taken.
  PageCheck Accept(int count, int inhibitTime, int eventTimer);
  // After Accept: what OK writes.
  int TransType() const { return m_transType; }

 private:
  int m_choice = kNoType;
  int m_count = 1;
  int m_inhibit = 0;
  int m_event = 0;
  int m_mask = 0;
  int m_transType = 0;
};
