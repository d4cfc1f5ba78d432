#pragma once

// Writing a save: every table emptied and rewritten inside one transaction,
// with a progress line per table. The whole save commits or none of it does:
// a step that fails rolls everything back, so the file keeps the previous
// save exactly as it was.

#include "saves/SaveRows.h"

#include <string>

// Writes rows (Save_Flags made here: one row per optional table, 1 when it
// has rows) to the save file at path. True when every step and the commit
// succeeded.
bool writeSaveRows(const SaveRows& rows, const std::string& path = "kdSave.sqlite");
