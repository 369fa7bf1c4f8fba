// The chart document that owns an embedded ladder (the ladder of a ladder
// block, step or transition). The ladder reports its changes and its closing
// to the owner, takes the owner's local variables and finds its way back to
// its element.
#pragma once

class CLDDoc;
class CLVTList;

class ILDLadderOwner {
 public:
  virtual ~ILDLadderOwner() = default;
  virtual void SetModifiedFlag(bool modified) = 0;
  virtual CLVTList* GetLVTList() = 0;
  virtual void OnEmbeddedLadderClosed(CLDDoc* ladder) = 0;
  // "Position SFC Element": the owner's window comes forward with its
  // cursor on the element whose ladder this is.
  virtual void LocateOwnerElement(CLDDoc* ladder) = 0;
};
