// The file of a ladder or chart program unit until their models exist: a
// versioned program file of the data model ("LD  ", "SFC ") with no content.
// The ladder and chart models read this empty version 1.0 file as an empty
// program.
#pragma once
#include "platform/datamodel/BaseData.h"

class CPlaceholderProgramData : public CBaseData {
 public:
  explicit CPlaceholderProgramData(const char* kind) : m_kind(kind) {}

 protected:
  const char* GetFileKind() const override { return m_kind; }
  void SerializeContent(CDataArchive&, uint16_t) override {}
  void ClearContent() override {}

 private:
  const char* m_kind;
};
