#pragma once
// How the studio's windows hand their pictures to an X server. A live view repaints a few
// small labels many times a second. Through shared memory, Qt must wait for the X server
// (a round trip, and a wake-up of its event thread) before it paints again where it last
// handed a picture over, which it does for every change of the same label; sent over the
// connection, a small picture costs one write. So the studio's windows send their pictures
// over the connection; only the whole window (when shown, or a panel changes) costs a few
// milliseconds more.
//
// Call before the QApplication is made. A user's own QT_XCB_NO_MITSHM setting holds.
void SendPicturesOverTheConnection();
