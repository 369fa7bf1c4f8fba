/*
 * Turns each batch command into the matching call on the controller link, naming the window given
 * at construction as the receiver.
 */
#include "tables/LinkElemSender.h"

#include "platform/datamodel/SoftAddr.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"

void CLinkElemSender::Send(EnumElemCommand command, std::unique_ptr<CSoftAddrMap> elements,
                           std::unique_ptr<CSoftAddrMap>) {
  // The link takes the map over; it finds the refused elements itself.
  switch (command) {
    case EnumElemCommand::Force:
      CCommunicater::Force(elements.release(), m_window, nullptr, 0, LEVEL_NORMAL);
      break;
    // Writes go out at the queued level, forces and unforces at the normal one.
    case EnumElemCommand::Write:
      CCommunicater::WriteElemValue(elements.release(), m_window, nullptr, 0, LEVEL_QUEUED);
      break;
    case EnumElemCommand::Unforce:
      CCommunicater::Unforce(elements.release(), m_window, nullptr, 0, LEVEL_NORMAL);
      break;
  }
}
