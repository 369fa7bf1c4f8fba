// The user preferences every editor reads from the settings store: their
// registered defaults, and the drawing objects made from them at start.
#pragma once
#include <wx/string.h>

#include <vector>

class CSimpleDatas;
class CGDIItems;
struct tagLOGFONTA;

// The default font of the ladder and chart views: 12 pixels high, normal
// weight, the character set of the interface language, face name 63108.
tagLOGFONTA g_fDefaultEditorFont();
// True when the face name ends within its field and is valid UTF-8.
bool g_fIsReadableFaceName(const tagLOGFONTA& font);

// Registers every default key in its order. A key stored under another type
// is replaced by its default; a value of the right type stays, except that a
// stored font whose face name cannot be read gets the default face.
void g_fRegisterDefaultSettings(CSimpleDatas& store);
// The registered keys, in registration order.
std::vector<wxString> g_fDefaultSettingKeys();

// Reads the drawing colours and fonts into their pen, brush and font slots.
// A colour that cannot be read leaves its slots as they were; a font that
// cannot be read gives an all-zero font.
void g_fApplyDrawingSettings(const CSimpleDatas& store, CGDIItems& items);
