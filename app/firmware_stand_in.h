#pragma once
// Stands in for the firmware update dialog until the studio has one: it tells the user
// that the hub needs another firmware release and closes without updating, so the
// firmware gate ends the program as for a failed update.
class QWidget;

void OpenStandInFirmwareDialog(QWidget* window);
