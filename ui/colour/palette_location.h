#pragma once
// Where the palette file lives: beside the executable when that folder can be written, as
// in a build tree or a portable copy; otherwise in the user's own data folder, so that an
// installed studio keeps its palette across restarts for every user.
#include <QString>
#include <filesystem>

// Whether a save could create or replace exe_dir/files/color_slots.
bool CanSavePaletteBeside(const QString& exe_dir);

// data_dir/files/color_slots. A user without a palette of their own yet starts from a
// copy of shipped, the palette that came with the studio, when there is one.
std::filesystem::path OwnPaletteFile(const QString& data_dir, const QString& shipped);

// The palette file beside the executable in exe_dir when it can be saved there, else the
// user's own in data_dir.
std::filesystem::path PaletteFile(const QString& exe_dir, const QString& data_dir);

// PaletteFile for this executable and this user (QStandardPaths::AppDataLocation).
std::filesystem::path PaletteFile();
