// A stand-in controller served over loopback TCP, a link pointed at it,
// English texts and scripted answers for the user's questions.
#pragma once
#include "app/common/ScriptedUserInteraction.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/tests/LinkFixture.h"
#include "app/testing/ScopedEnglish.h"

class OnlineFixture : public LinkFixture {
 protected:
  void SetUp() override {
    LinkFixture::SetUp();
    CErrorCenter::ClearAllMessage();
  }
  // The communication page's lines as shown ("W2001: ...").
  std::vector<wxString> CommunicationLines() const {
    std::vector<wxString> lines;
    for (int i = 0; i < CErrorCenter::GetMessageCount(PAGE_COMMUNICATION); ++i) {
      tagErrorMessage m;
      if (CErrorCenter::GetMessageA(i, PAGE_COMMUNICATION, m)) lines.push_back(m.strText);
    }
    return lines;
  }
  std::vector<wxString> Boxes() const {
    std::vector<wxString> texts;
    for (const auto& m : user.Messages()) texts.push_back(m.text);
    return texts;
  }

  ScopedEnglish english;
  ScriptedUserInteraction user;
};
