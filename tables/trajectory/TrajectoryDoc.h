// The trajectory monitor's document: no file; while monitoring it registers
// the path's 79 registers and hands their values to its view, and it stops
// monitoring (false from ReadWatchBuffer) when a segment is in error.
#pragma once
#include "tables/base/NoFileDoc.h"

class CElemGraphicMonView;

class CElemGraphicMonDoc : public CNoFileDoc {
 public:
  bool FillWatchBuffer(CMonitElemBuffer* buffer) override;
  bool ReadWatchBuffer(CMonitElemBuffer* buffer) override;
  bool RedrawMonitorValues() override { return true; }
  bool SetMonitorMode(int mode) override;
  bool SetOnlineEditMode(int mode) override;

 private:
  CElemGraphicMonView* GetMonitorView() const;

  wxDECLARE_DYNAMIC_CLASS(CElemGraphicMonDoc);
};
