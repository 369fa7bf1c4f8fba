// The chart document that owns an embedded ladder (the ladder of a ladder
// block, step or transition). The ladder reports its changes and its closing
// to the owner and takes the owner's local variables.
#pragma once

class CLDDoc;
class CLVTList;

class ILDLadderOwner {
 public:
  virtual ~ILDLadderOwner() = default;
  virtual void SetModifiedFlag(bool modified) = 0;
  virtual CLVTList* GetLVTList() = 0;
  virtual void OnEmbeddedLadderClosed(CLDDoc* ladder) = 0;
};
