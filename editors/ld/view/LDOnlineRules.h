// What the online commands of the ladder view may do with the element under
// the cursor while the controller is monitored: a plain rule over the
// element's watched operands, the controller model and the forced elements.
#pragma once

class CForceTable;
class CLDElement;
class IHardwareQueryer;

struct tagLDOnlineAccess {
  bool canWrite = false;
  bool canForce = false;
  bool canUnforce = false;
  bool hasVariableOperand = false;  // an operand that is no constant
};

// Without a hardware queryer nothing may be written or forced; without a
// force table (not monitoring) nothing may be forced or unforced. A CALL's
// operands are never written, forced or unforced from here.
tagLDOnlineAccess g_fLDOnlineAccess(const CLDElement* element, IHardwareQueryer* hardware,
                                    const CForceTable* forced);
