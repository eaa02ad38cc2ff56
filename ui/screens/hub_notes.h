#pragma once
// The lines a screen adds to what it shows when that is not the hub's: settings the
// hub's last read went without, and edits that have not reached the hub yet.
#include <QString>
#include <vector>

#include "core/device/read_sequences.h"
#include "core/edit/pending_edits.h"

// "Not read from the hub: the keys, the LED colours"; empty when nothing is missing.
QString UnreadNote(const std::vector<HubSetting>& unread);
// Each waiting edit on a line of its own: "Not on the hub yet: button 3, Green colour
// (the LED colour could not be sent: No such device)"; empty for none.
QString WaitingNote(const std::vector<PendingEdit>& waiting);
// `text` with `note` on the lines below it, when there is one.
QString WithNote(const QString& text, const QString& note);

// What a panel showing hub element `index` says of it beside its title: a word ("not
// read", "waiting") and, for its tooltip, the lines above; both empty when all it shows
// is the hub's.
struct ElementNote {
    QString word;
    QString detail;
};
ElementNote NoteOf(int index, const ConfigurationAnswers& answers, const CPendingEdits& pending);
