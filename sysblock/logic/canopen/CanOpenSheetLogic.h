// The CANopen configuration sheet's working copy of a module record: the
// pages change only the copy; OK writes it back once the mapped objects'
// D registers are sound.
#pragma once
#include "sysblock/logic/SysBlockModel.h"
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
  // `descriptionFolder`: the project's copies of the descriptions, where
  // Import writes.
  CCanOpenSheetLogic(CCommCanOpen& module, canopen::EdsCatalogue& catalogue, const tagSysBlockModel& model = {},
                     wxString descriptionFolder = {});

  CCommCanOpen& Working() { return m_working; }
  canopen::EdsCatalogue& Catalogue() { return m_catalogue; }
  const canopen::EdsCatalogue& Catalogue() const { return m_catalogue; }
  const tagSysBlockModel& Model() const { return m_model; }
  const wxString& DescriptionFolder() const { return m_descriptionFolder; }
  // Whether the model has register D`d`; without a model any 16-bit number.
  bool IsValidD(int d) const;
  // The working copy's objects laid into D registers (CanOpenSlaves.h);
  // false when the area ran past the model's registers.
  bool AssignDAddresses(bool keep);
  // OK: 0 when the copy was written back; else the symbol grid's row of the
  // first object without a register or with one already used, and nothing
  // is written.
  int Confirm();

 private:
  CCommCanOpen& m_module;
  canopen::EdsCatalogue& m_catalogue;
  tagSysBlockModel m_model;
  wxString m_descriptionFolder;
  CCommCanOpen m_working;
};
