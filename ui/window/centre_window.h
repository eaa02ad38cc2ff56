#pragma once
class QWidget;

// Places a top-level window in the middle of the window it belongs to (a dialog over the
// main window), or of the primary screen's free area when it belongs to none. A Wayland
// compositor places windows itself and ignores this; a window with a parent goes over
// that parent there too, as its transient child.
void CentreWindow(QWidget* window);
