#pragma once
// The studio's dark look for the toolkit's own dialogs (message boxes, the questions
// asked before leaving or restoring, the file dialogs), which would otherwise open in
// the desktop's light default inside a dark studio.
class QWidget;

// Gives `dialog` and everything in it the studio's colours: dark grounds, white text,
// amber for what is chosen.
void UseDarkLook(QWidget* dialog);
