// One file transfer with the controller, apart from its window: deciphers
// the images a download sends, queues every file on the link, counts the
// files the link reports finished and, once all are in, solidifies where the
// model needs it. The window feeds it the link's messages and shows the
// progress it reports.
#pragma once
#include <wx/string.h>

#include "online/TransferPlan.h"

class wxEvtHandler;

enum EnumTransferState {
  TRANSFER_WAITING,    // files still to come
  TRANSFER_COMPLETED,  // every file confirmed (and solidified where needed)
  TRANSFER_FAILED,     // a file, the solidify or the preparation failed
  TRANSFER_WRONG_COMMAND,
};

class CTransferSession {
 public:
  explicit CTransferSession(tagTransferPlan plan);
  ~CTransferSession();

  // Prepares and queues every file, answers arriving at `window`. False when
  // a download's image cannot be deciphered: then nothing was sent.
  bool Start(wxEvtHandler* window);
  // One finished file (`result` 1 success; `cause` the link's result of a
  // failure). Once the last file is in, sends solidify when planned and
  // gives the outcome.
  EnumTransferState OnFileDone(long result, long cause = 0);
  // Percent of a progress message (total, done); a total of 0 counts as 1.
  static int ProgressPercent(unsigned long total, unsigned long done);

  int FinishedFiles() const { return m_nFinished; }
  int StepCount() const { return m_plan.StepCount(); }
  // The bar after `FinishedFiles` steps of `StepCount`.
  int StepPercent() const;
  bool Succeeded() const { return m_bSuccess; }
  // The link's result of the first failure (3 when answers timed out), 1 without one.
  long FailureResult() const { return m_bSuccess ? 1 : m_nFailure; }
  EnumTransferState State() const { return m_state; }
  const tagTransferPlan& Plan() const { return m_plan; }

  // The deciphered copies; they are only for the link, so they go once the
  // transfer is over (also done by the destructor).
  void RemoveDecipheredCopies();

 private:
  tagTransferPlan m_plan;
  int m_nFinished = 0;
  bool m_bSuccess = true;
  long m_nFailure = 2;
  EnumTransferState m_state = TRANSFER_WAITING;
};
