#pragma once
// How the studio has Qt run its windows. A live view repaints a few small labels a dozen
// times a second, so what each wake-up and each repaint costs beyond the drawing counts:
// - Pictures go to an X server over the connection. Through shared memory, Qt must wait
//   for the X server (a round trip, and a wake-up of its event thread) before it paints
//   again where it last handed a picture over, which it does for every change of the same
//   label; sent over the connection, a small picture costs one write. Only the whole
//   window (when shown, or a panel changes) costs a few milliseconds more.
// - The UI thread waits for events in Qt's own event loop rather than GLib's, which does
//   more bookkeeping on every wake-up. Nothing in the studio needs GLib's loop: its file
//   dialogs and message boxes are Qt's own.
//
// Call before the QApplication is made. A user's own QT_XCB_NO_MITSHM and QT_NO_GLIB
// settings hold.
void TuneQtForLiveViews();
