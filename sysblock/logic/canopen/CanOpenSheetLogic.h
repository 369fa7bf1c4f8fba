// The CANopen configuration sheet's working copy of a module record: the
// pages change only the copy; OK writes it back once the mapped objects'
// D registers are sound.
#pragma once
#include "sysblock/logic/canopen/CanOpenSlaves.h"

constexpr int kCanOpenSheetCaption = 63343;   // "CANopen Config"
constexpr int kMsgPdoAddressFault = 63345;    // "The access element of the PDO was error,please set again."
constexpr int kMsgBFMAreaBeyondLimit = 63341; // "The D elements mapped BFM Area is beyond limit,..."
constexpr int kMsgNotCompatibleMapping = 63332;
constexpr int kMsgFileImportError = 63347;    // "File import error"

class CCanOpenSheetLogic {
 public:
  // Every described slave's change flags are recomputed on opening (files
  // of before kept them for four PDOs per direction only).
  CCanOpenSheetLogic(CCommCanOpen& module, const canopen::EdsCatalogue& catalogue);

  CCommCanOpen& Working() { return m_working; }
  const canopen::EdsCatalogue& Catalogue() const { return m_catalogue; }
  // Whether a D register exists on the model; without a check every
  // register counts as existing.
  void SetDRegisterCheck(std::function<bool(int)> isValidD) { m_isValidD = std::move(isValidD); }
  bool IsValidD(int number) const { return !m_isValidD || m_isValidD(number); }
  // The working copy's objects laid into D registers (CanOpenSlaves.h);
  // false when the area ran past the model's registers.
  bool AssignDAddresses(bool keep);
  // OK: 0 when the copy was written back; else the symbol grid's row of the
  // first object without a register or with one already used, and nothing
  // is written.
  int Confirm();

 private:
  CCommCanOpen& m_module;
  const canopen::EdsCatalogue& m_catalogue;
  CCommCanOpen m_working;
  std::function<bool(int)> m_isValidD;
};
