// The segment-by-segment entry of a positioning path, apart from its window:
// the fields as the user typed them, the current segment and the total, and
// what Next, Previous, End, Delete and Display do with the configuration.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

// The number fields of the page (their control ids).
enum EnumStepField {
  STEP_INIT_SPEED = 1029,
  STEP_MAX_SPEED = 1030,
  STEP_END_X = 1032,
  STEP_END_Y = 1033,
  STEP_POINT_X = 1011,
  STEP_POINT_Y = 1012,
  STEP_ACC_TIME = 1031,
};

struct tagStepFields {
  int type = 1;        // 1 line, 2 clockwise arc, 3 counter-clockwise arc
  int centreMode = 0;  // 0 centre given, 1 pass-through point given
  wxString initSpeed = "1000";
  wxString maxSpeed = "150000";
  wxString endX = "0", endY = "0";
  wxString pointX = "0", pointY = "0";
  wxString accTime = "100";
  wxString& Text(int field);
};

// What the entry asks of the user and shows; the page implements it, tests
// answer in advance.
class IStepInputUser {
 public:
  virtual ~IStepInputUser() = default;
  // A refused entry; `field` is the control to focus (0 none).
  virtual void Warn(const wxString& text, int field) = 0;
  // The end-point correction: 0 the first point, 1 the second, -1 input again.
  virtual int ChooseCorrection(const wxString& text) = 0;
  // wxID_YES, wxID_NO or wxID_CANCEL.
  virtual int AskYesNoCancel(const wxString& text) = 0;
  virtual bool AskOkCancel(const wxString& text) = 0;
  // The fields changed (a segment was shown or prepared).
  virtual void FieldsChanged() = 0;
  // The path to draw: seven arrays that stay valid until the next call.
  virtual void DrawPath(const std::vector<int>* arrays, int count, int current) = 0;
};

class CStepInput {
 public:
  CStepInput(tagPOSConfigData* config, IStepInputUser* user) : m_pConfig(config), m_user(user) {}

  tagStepFields fields;
  int Current() const { return m_current; }
  int Total() const { return m_total; }

  // The page is entered from the first page.
  void Enter();
  // Next: checks and stores the segment, then moves on or prepares a new one.
  void MoveNext();
  // Previous: false when the check failed. `wasFirst` tells the frame to go back.
  bool MovePrevious(bool* wasFirst);
  // End: false keeps the user here.
  bool FinishInput();
  // Delete the current segment and all after it (asks first).
  void Delete();
  // Display: checks, stores and draws.
  void Display();
  // Checks the fields; a refused field is reported. Arcs: computes the centre
  // of a pass-through arc and tests the end point (offering corrections).
  bool CheckSegment();
  // Stores the fields as the current segment.
  void SavePage();
  void LoadSegment(int number);
  void ClearSegment();
  // True (reported) when the D or M range is exceeded.
  bool CheckElementRange(bool all);
  void DrawPath();

 private:
  bool CheckNumberField(int field, bool negativeAllowed, int* value);
  void DeleteFollowing(int number);
  int StoredCount() const;

  tagPOSConfigData* m_pConfig;
  IStepInputUser* m_user;
  int m_current = 1;
  int m_total = 1;
  int m_throughX = 0, m_throughY = 0;  // the pass-through point as entered
  int m_centreX = 0, m_centreY = 0;    // the arc's centre, given or computed by the check
  std::vector<int> m_arrays[7];        // handed to the graph; kept until the next drawing
};

// The caption of a number field (for the messages).
wxString g_fStepFieldCaption(int field);
