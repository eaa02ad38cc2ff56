#pragma once
// The question put when a hub connects far from its newest history entry: its factory
// settings, or more than a handful of settings changed since the entry was kept.
#include <QString>
#include <functional>

class QWidget;

// A question box over `window`, answered later: Restore calls `restore`, "Keep what the
// hub holds" leaves the hub as it is. `factory` says the hub holds its factory settings;
// otherwise `differences` settings differ from the entry kept at `date`.
void AskRestoreNewest(QWidget* window, const QString& date, bool factory, int differences,
                      std::function<void()> restore);
