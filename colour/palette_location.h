#pragma once
// Where the palette file lives.
#include <QString>
#include <filesystem>

// The palette file beside the executable (exe_dir/files/color_slots) when that folder can
// be written, as in a build tree or a portable copy; otherwise the same name under
// data_dir, the user's own data folder, so that an installed studio keeps its palette
// across restarts for every user. A user without a palette of their own yet starts from
// the one shipped beside the executable.
std::filesystem::path PaletteFile(const QString& exe_dir, const QString& data_dir);

// PaletteFile for this executable and this user (QStandardPaths::AppDataLocation).
std::filesystem::path PaletteFile();
