#pragma once
// The studio's two text faces. Their names are those of the Adobe release of the
// design; Debian ships the same design as Noto Sans CJK SC, so the start-up maps one
// onto the other and screens keep using the studio's names.
#include <QFont>

enum class StudioFace {
    Medium,  // titles and buttons: "Source Han Sans SC Medium"
    Normal,  // every other text: "Source Han Sans SC Normal"
};

// Maps the studio's face names onto the installed fonts. Call once, after the
// application object exists and before any text is laid out.
void InstallFontSubstitutions();

// The face at a size in points, e.g. StudioFont(StudioFace::Medium, 10.5).
QFont StudioFont(StudioFace face, double points);
