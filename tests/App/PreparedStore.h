// A fresh progress store for the test programs that start the game from a prepared moment: any old
// store and its side files are removed, and the store's table is made and filled with `rows`, SQL
// values of the form ('Key','int',1),('Other','float',2.5).
#pragma once

#include <filesystem>

bool WritePreparedStore(const std::filesystem::path& store, const char* rows);
