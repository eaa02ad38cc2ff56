#pragma once
// The name the user knows the studio by: the main window's title and every message box's.
// A product's name stays as it is in every language, so it is no translated text.
#include <QString>

inline QString ProductName()
{
    return QStringLiteral("Vantor Studio");
}
