// What the ladder view runs to enter instructions through a dialog. Each
// dialog checks its line and places it itself; true when the document took it.
#pragma once
#include <wx/string.h>

class CLDDoc;
class wxWindow;
struct tagCheckResult;

// Caption ids of the element dialogs and the instruction wizard.
constexpr int IDS_CAPTION_NO_CONTACT = 63099;
constexpr int IDS_CAPTION_NC_CONTACT = 63100;
constexpr int IDS_CAPTION_STEP = 63101;
constexpr int IDS_CAPTION_COIL = 63102;
constexpr int IDS_CAPTION_RISING_CONTACT = 63819;
constexpr int IDS_CAPTION_FALLING_CONTACT = 63820;
constexpr int IDS_CAPTION_APPLY_INSTRUCTION = 63098;
constexpr int IDS_CAPTION_COMPARISON = 63103;

// A contact, coil or step point: "LD" with kind 0, "LDI" 1, "STL" 4, "OUT" 6.
bool g_fRunSimpleElementDialog(CLDDoc& doc, const wxString& mnemonic, int elementKind, int captionId,
                               wxWindow* parent);
// The instruction wizard over every group, or the comparison group only;
// `name` preselects an instruction (shown form).
bool g_fRunInstructionWizard(CLDDoc& doc, bool allGroups, int captionId, const wxString& name,
                             wxWindow* parent);
// A new CALL (empty line) or the CALL line of the element at the cursor.
bool g_fRunCallDialog(CLDDoc& doc, const wxString& existingLine, wxWindow* parent);
// The text of a block comment; `text` gets the new one on OK.
bool g_fRunBlockCommentDialog(wxString* text, wxWindow* parent);
// The global comments of a checked instruction's element operands.
bool g_fRunElementCommentDialog(const tagCheckResult& result, wxWindow* parent);
