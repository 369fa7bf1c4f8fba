/*
 * Decides from a snapshot of the frame's state whether a command is enabled and ticked. The
 * functions change nothing and keep nothing between calls, so the same state gives the same answer
 * and the caller must pass a fresh state after each change. Enabling and ticking are separate
 * lookups by command id, each with its own answer for an id it does not know. The list of pending
 * commands is a third lookup, which the other two do not consult.
 */
#include "mainframe/CommandRules.h"

#include <algorithm>
#include <iterator>

#include "mainframe/CommandIdsFrame.h"

namespace {
int Rule(bool enabled) { return enabled ? RULE_ENABLE : RULE_DISABLE; }

// A language switch of the active program unit (tables have no language);
// the view already in the target language stays enabled with its tick.
bool CanSwitchLanguage(const tagFrameState& s) {
  // The kinds are 0 for IL, 1 for LD and 2 for SFC. The default kind 9, used when no view is
  // active, falls outside.
  const bool program = s.activeViewKind >= 0 && s.activeViewKind <= 2;
  return s.hasActiveChild && program && !s.monitoring && !s.actionPending &&
         !s.activeRecordEncrypted;
}

// Compile, transfer, controller, monitoring, online editing, passwords,
// bookmarks, ladder and SFC editing, wizards, options,
// the windows dialog and the help topics.
const int kPendingFeatureCommands[] = {
    33118, 32966, 32895, 32896, 32897, 33122,
    32918, 32919, 32916, 32990, 32931, 32932, 32933, 32934, 32926, 32927, 32840,
    32841, 33029, 32937, 32935, 32929, 32930, 32853, 32845, 32846, 32847, 32848, 32947,
    32849, 32850, 32851, 32852, 32948, 32949, 32951, 32950,
    57643, 57644, 57635, 57634, 57637, 57632, 57609, 57607,
    32823, 33052,
};
}  // namespace

// Searches plain numbers, some of which have names in CommandIdsFrame.h, such as 57634 for
// ID_EDIT_COPY.
bool g_fIsPendingFeatureCommand(int commandId) {
  return std::find(std::begin(kPendingFeatureCommands), std::end(kPendingFeatureCommands),
                   commandId) != std::end(kPendingFeatureCommands);
}

// Each case names all the state it depends on, and a condition left out is meant to have no
// influence. A new command without a case falls to the default and gets RULE_NONE, which leaves
// its state as it is.
int g_fShellCommandRule(int id, const tagFrameState& s) {
  switch (id) {
    // Serial link settings and the modem.
    case ID_SERIAL_CONFIG:
      return RULE_ENABLE;
    case ID_SOCKET_CONFIG:
    case ID_USB_CONFIG:
      // The card flag describes the open project's model, so it counts only while a project is
      // open.
      return Rule(!s.projectOpen || s.cardSupport);
    case ID_SERIAL_CONFIG_OFFLINE:
      return Rule(!s.Busy() && s.linkInterface == 0);
    case ID_MODEM_DIAL:
    case ID_MODEM_HANG_UP:
    case ID_MODEM_INITIALISE:
      return Rule(s.linkInterface == 0);
    case ID_NEW_PROJECT:
    case ID_OPEN_PROJECT:
      return Rule(!s.Busy());
    case ID_SAVE_PROJECT:
    case ID_SAVE_PROJECT_AS:
    case ID_CLOSE_PROJECT:
    case ID_INSTRUCTION_WIZARD:
      return Rule(s.projectOpen && !s.Busy());
    case ID_APP_EXIT_FRAME:
      return Rule(!s.actionPending);
    case ID_CHECK_UPDATE_ONLINE:
    case ID_FIRMWARE_UPDATE:
      return RULE_ENABLE;
    case ID_CHANGE_PLC_TYPE:
      // Spells out the same three conditions that Busy() combines.
      return Rule(s.projectOpen && !s.actionPending && !s.onlineEditing && !s.monitoring);
    case ID_FILE_EXPORT:
    case ID_SAVE_ALL:
      return Rule(s.projectOpen);
    case ID_FILE_IMPORT:
      return Rule(s.projectOpen && !s.onlineEditing && !s.monitoring);
    case ID_FIND:
    case ID_REPLACE:
    case ID_GOTO:
    case ID_SYMBOL_ADDRESSING:
      // Uses the document's own encrypted flag, whereas the language switch looks at the flag of
      // the project record.
      return Rule(s.hasActiveChild && s.activeRecordExists && !s.activeEncrypted);
    case ID_FIND_IN_PROJECT:
      return Rule(s.projectOpen);
    case ID_TOGGLE_OVERWRITE:
    case ID_INDICATOR_OVR:
      // Three outcomes: with an editor view both ids are enabled; without one the indicator is
      // disabled and the command is left as it is.
      return s.editorViewActive ? RULE_ENABLE : (id == ID_INDICATOR_OVR ? RULE_DISABLE : RULE_NONE);
    case ID_ZOOM_BOX:
      // Of the program views only LD and SFC can be zoomed; IL, kind 0, cannot.
      return Rule(s.projectOpen && (s.activeViewKind == 1 || s.activeViewKind == 2));
    case ID_CLOSE_ALL_HOLD_CURRENT:
      return Rule(!s.activeIsEmbeddedLadder);
    case ID_COMPILE:
      return Rule(s.projectOpen && s.hasActiveChild && s.hasActiveDocument && !s.actionPending &&
                  !s.monitoring && !s.activeIsEmbeddedLadder &&
                  (s.activeViewKind == 0 || s.activeViewKind == 1 || s.activeViewKind == 2 ||
                   s.activeViewKind == 4));
    case ID_COMPILE_ALL:
      return Rule(s.projectOpen && !s.actionPending && !s.monitoring);
    case ID_VIEW_LD:
      // The first test keeps the current language enabled where switching is barred. While an LD
      // view is monitored, for example, LD stays enabled and IL and SFC are disabled.
      return Rule(s.activeViewKind == 1 || CanSwitchLanguage(s));
    case ID_VIEW_IL:
      // An embedded ladder cannot become a list of its own.
      return Rule(s.activeViewKind == 0 || (CanSwitchLanguage(s) && !s.activeIsEmbeddedLadder));
    case ID_VIEW_SFC:
      // Only a main program may hold a step ladder.
      return Rule(s.activeViewKind == 2 ||
                  (CanSwitchLanguage(s) && !s.activeIsEmbeddedLadder && s.activeRecordRole == 0));
    case ID_PROGRAM_COMPARE:
      return Rule(s.projectOpen && !s.Busy());
    // Controller transfers.
    case ID_PLC_DOWNLOAD:
      // Monitoring alone blocks a download, but online editing lifts that block. A pending action
      // blocks it in either case.
      return Rule(s.projectOpen && !s.actionPending && (!s.monitoring || s.onlineEditing));
    case ID_PLC_UPLOAD:
      return Rule(!s.Busy());
    case ID_PLC_INFO:
      return RULE_ENABLE;
    case ID_PLC_CLOCK:
      // Models with that menu word keep no clock the program can set.
      return Rule(!s.projectOpen || !s.menuQVCUPRG);
    case ID_DATABLOCK_FROM_RAM:
      // The registers go into the project's data block, which monitoring may show.
      return Rule(s.projectOpen && !s.monitoring);
    case ID_DOWNLOAD_PASSWORD:
    case ID_UPLOAD_PASSWORD:
    case ID_MONITOR_PASSWORD:
      return Rule(!s.monitoring);
    // Controller commands, passwords and storage card.
    case ID_PLC_RUN:
    case ID_PLC_STOP:
    case ID_READ_PLC_BAUD:
    case ID_CLEAR_PLC_ERROR:
    case ID_CLEAR_LOCAL_PASSWORD:
      return RULE_ENABLE;
    case ID_PLC_RESET:
    case ID_RESTORE_DEFAULT_CONFIG:
    case ID_CLEAR_ELEM_VALUES:
    case ID_CLEAR_PROGRAM:
    case ID_CLEAR_DATABLOCK:
    case ID_FORMAT_PLC:
    case ID_POWEROFF_CLEAR:
      return Rule(!s.monitoring);
    case ID_CLEAR_DRIVE_ERROR:
      // The reverse of the clock's rule: with a project open exactly one of the two is enabled,
      // and with none both are.
      return Rule(!s.projectOpen || s.menuQVCUPRG);
    case ID_CLOSE_COMM_PORT:
      return Rule(!s.actionPending && s.linkInterface == 0);
    // Monitoring and online editing.
    case ID_MONITOR:
      // Monitoring itself is not tested, so the ticked command stays available to switch it off
      // again.
      return Rule(s.projectOpen && !s.actionPending);
    case ID_ONLINE_EDIT:
      // Any program view will do, whether or not monitoring is on.
      return Rule(!s.actionPending && s.hasActiveChild && s.activeViewKind >= 0 && s.activeViewKind <= 2);
    case ID_CARD_DOWNLOAD_PASSWORD:
    case ID_CARD_UPLOAD_PASSWORD:
    case ID_CARD_SAVE:
    case ID_CARD_LOAD:
    case ID_CARD_FORMAT:
      return Rule(s.projectOpen && s.cardSupport && !s.monitoring);
    default:
      // The user toolbar ids have no cases of their own, so the range is tested here, both ends
      // included.
      if (id >= ID_USER_TOOLBAR_FIRST && id <= ID_USER_TOOLBAR_LAST) return RULE_DISABLE;
      return RULE_NONE;
  }
}

// At most one of the three language commands is ticked, since they compare the same view kind with
// different values. A tick does not depend on the command being enabled.
int g_fShellCommandCheck(int id, const tagFrameState& s) {
  switch (id) {
    case ID_VIEW_LD:
      return s.activeViewKind == 1 ? 1 : 0;
    case ID_VIEW_IL:
      return s.activeViewKind == 0 ? 1 : 0;
    case ID_VIEW_SFC:
      return s.activeViewKind == 2 ? 1 : 0;
    case ID_MONITOR:
      return s.monitoring ? 1 : 0;
    case ID_ONLINE_EDIT:
      return s.onlineEditing ? 1 : 0;
    default:
      // Differs from 0, which means a command that can be ticked but is not.
      return -1;
  }
}
