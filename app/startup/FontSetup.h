// The font library reads its whole configuration before the first text can
// be measured or drawn. It does so on a thread of its own once the default
// font map exists; making that map first thing lets the reading overlap with
// building the main window instead of holding up its first text.
#pragma once

void g_fStartFontSetup();
