// Fills a special-module record from its description: identifier, kind,
// status word count, the buffer memory cells of the module items and of
// every channel, in catalogue order. Values are left unset, so the module
// keeps its own defaults until a dialog sets them.
#pragma once

class SpecModal;
struct tagSpecModuleDef;

bool g_fInitSpecModal(const tagSpecModuleDef& module, SpecModal* record);
