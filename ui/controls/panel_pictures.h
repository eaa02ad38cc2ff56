#pragma once
// A panel the user opens now and then, such as a side panel or an overlay, holds its
// pictures only while it is open: once it is closed every label on it lets go of the
// picture it can make again (from its file, or by painting it), and makes it again when
// the panel is next drawn. No screen shows two such panels at once, so the studio holds
// the pixels of one at a time.
class QWidget;

// From now on, for as long as `panel` lives.
void DropPicturesWhenClosed(QWidget* panel);
