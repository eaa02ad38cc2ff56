#pragma once
// The rules of the digit-only text box, kept apart from the widget so they can be
// checked directly.
#include <QString>

// Whether a key press may reach the text of a digit box: digits, backspace, delete, keys that
// type nothing (arrows, Delete, Home) and shortcut chords (copy, paste, select all).
// Every other typed character, Enter and minus included, is dropped.
bool IsAcceptedKey(int key, const QString& typed, bool shortcut);

// The text a digit box shows after a key release. A whole number of any size (surrounding
// white space and one leading sign allowed) becomes its plain decimal form, so a number
// too large for its use is still shown as typed and its owner says why when it takes it;
// anything else keeps only its digits.
QString NormaliseDigits(const QString& text);
