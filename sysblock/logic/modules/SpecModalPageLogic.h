// The special module page: one row per expansion slot of the model; the user
// puts a catalogue module on a slot and sets it up in the module's dialog.
// The page edits a copy of the record's module map, written back at OK.
#pragma once
#include <wx/arrstr.h>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

constexpr int kMsgModuleInitFailed = 62844;  // "Fail to initialize [%s] module information."

class CSpecModalPageLogic : public ISysBlockPageLogic {
 public:
  explicit CSpecModalPageLogic(const tagSysBlockModel& model) : m_model(model) {}

  void Load(const tagSysBlockInfo& info) override { m_modules = info.specModals; }
  // Modules on slots beyond the model's count have no row and stay as they are.
  void Commit(tagSysBlockInfo& info) const override { info.specModals = m_modules; }

  int SlotCount() const { return m_model.caps.MaxModalCount; }
  // The model column's entries: a blank one (no module), then the catalogue's
  // models; none without a catalogue.
  wxArrayString ModelChoices() const;
  bool CanChooseModels() const { return m_model.specModals != nullptr; }
  // The model shown on a slot; empty when the slot is empty.
  wxString ModelText(int slot) const;
  // The user chose `text` on a slot (a blank or empty text removes the
  // module). Any module there is dropped first, so choosing the same model
  // again starts from the catalogue's defaults. The text to show when the
  // catalogue cannot set the model up; the slot then stays empty.
  std::optional<wxString> ChooseModel(int slot, const wxString& text);

  const SpecModal* Module(int slot) const { return m_modules.Lookup(static_cast<uint16_t>(slot)); }
  // A module dialog's OK: its copy replaces the slot's module.
  void ReplaceModule(int slot, const SpecModal& module);
  ISpecModalQueryer* Catalogue() const { return m_model.specModals; }
  IHardwareQueryer* Hardware() const { return m_model.hardware; }

  const CSpecModalsMap& Modules() const { return m_modules; }

 private:
  tagSysBlockModel m_model;
  CSpecModalsMap m_modules;
};
