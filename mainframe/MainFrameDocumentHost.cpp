// The main frame as every document's host: file records, its states and
// the objects the editors share.
#include "mainframe/MainFrame.h"

#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"

bool CMainFrame::GetFileInfo(int fileId, tagDocFileInfo* info) {
  if (fileId < 0) return false;
  if (m_fileLookup) return m_fileLookup(fileId, info);
  tagFileProp record;
  if (!m_services || !m_services->GetFileProp(fileId, record)) return false;
  info->nType = record.nFileType;
  info->nRole = record.nProgType;
  info->nNumber = record.nNumber;
  info->strName = record.strName;
  info->strPath = record.strPath;
  info->bEncrypted = record.bEncrypted;
  info->strReadOnly = m_services->GetProjCenter()->GetReadOnlyMessage();
  return true;
}

wxString CMainFrame::GetFileDisplayName(int fileId) {
  if (!m_fileLookup && m_services) return m_services->GetFileDisplayName(fileId);
  tagDocFileInfo info;
  return GetFileInfo(fileId, &info) ? info.strName : wxString();
}

void CMainFrame::RenumberWizardProgram(int fileId) {
  if (!m_services || !m_services->IsProjectOpen()) return;
  tagFileProp record;
  if (!m_services->GetFileProp(fileId, record)) return;
  record.nNumber = m_services->GetProjCenter()->AllocProgNumber(false);
  m_services->GetProjCenter()->UpdateFileProp(fileId, record, true);
  m_services->SaveProjectFile();
}

// Monitoring keeps the controller's forced elements; until it exists nothing
// is forced.
