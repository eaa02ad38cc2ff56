/*
 * Words the notes about settings that were not read and edits still waiting for the hub, using the
 * names from element_names and hub_read_texts. NoteOf() gathers both kinds for one element, and an
 * empty string stands for nothing to report throughout.
 */
#include "ui/screens/hub_notes.h"

#include "core/edit/edit_history.h"
#include "core/screens/element_reads.h"
#include "ui/screens/element_names.h"
#include "ui/screens/hub_read_texts.h"

#include <QCoreApplication>
#include <QStringList>

QString UnreadNote(const std::vector<HubSetting>& unread)
{
    if (unread.empty())
        return {};
    return QCoreApplication::translate("HubNotes", "Not read from the hub: %1").arg(SettingNames(unread));
}

QString WaitingNote(const std::vector<PendingEdit>& waiting)
{
    QStringList lines;
    for (const PendingEdit& pending : waiting) {
        // StepName() takes a whole step, so the one record is wrapped in a step of its own; the
        // brackets hold why it has not gone out.
        lines << QCoreApplication::translate("HubNotes", "Not on the hub yet: %1 (%2)")
                     .arg(StepName(EditStep{{pending.record}}), LinkResultText(pending.why));
    }
    // Joining an empty list gives an empty string, so no waiting edits need no case of their own.
    return lines.join(QLatin1Char('\n'));
}

QString WithNote(const QString& text, const QString& note)
{
    return note.isEmpty() ? text : text + QLatin1Char('\n') + note;
}

ElementNote NoteOf(int index, const ConfigurationAnswers& answers, const CPendingEdits& pending)
{
    const QString unread = UnreadNote(UnreadOf(index, answers));
    const QString waiting = WaitingNote(pending.Of(index));
    if (unread.isEmpty() && waiting.isEmpty())
        return {};
    // Waiting comes first: the user made that edit, and it is not on the hub.
    const QString word = waiting.isEmpty() ? QCoreApplication::translate("HubNotes", "not read")
                                           : QCoreApplication::translate("HubNotes", "waiting");
    return {word, unread.isEmpty() ? waiting : WithNote(waiting, unread)};
}
