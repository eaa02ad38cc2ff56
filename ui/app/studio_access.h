#pragma once
// The main window's own controls as assistive technology reads them: the title bar's
// minimise and close, undo and redo, and the connecting overlay, an alert that a reader
// speaks as it appears and again when what it says changes; the document bar's name and
// buttons.
class CDocumentBar;
class CHistoryButtons;
class Chome_panel;

void DescribeHomePanel(Chome_panel& home);
void DescribeHistoryButtons(CHistoryButtons& buttons);
void DescribeDocumentBar(CDocumentBar& bar);
