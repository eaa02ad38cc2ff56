#include "ui/controls/fonts.h"

namespace {
const char* FaceName(StudioFace face)
{
    return face == StudioFace::Medium ? "Source Han Sans SC Medium" : "Source Han Sans SC Normal";
}
}  // namespace

void InstallFontSubstitutions()
{
    // "Normal" is Adobe's name for the weight that Noto calls DemiLight.
    QFont::insertSubstitution(FaceName(StudioFace::Medium), QStringLiteral("Noto Sans CJK SC Medium"));
    QFont::insertSubstitution(FaceName(StudioFace::Normal), QStringLiteral("Noto Sans CJK SC DemiLight"));
}

QFont StudioFont(StudioFace face, double points)
{
    QFont font(QString::fromLatin1(FaceName(face)));
    font.setPointSizeF(points);
    return font;
}
