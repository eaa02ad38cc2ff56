#include "ui/access/access_factory.h"

#include <QAccessible>

#include "ui/access/label_accessible.h"
#include "ui/controls/my_label.h"

namespace {
QAccessibleInterface* MakeInterface(const QString& class_name, QObject* object)
{
    // Qt asks once for each class of the object's line from its own upwards; the
    // label's own class is asked first.
    if (class_name != QLatin1String(MyLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = qobject_cast<MyLabel*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}
}  // namespace

void InstallAccessFactory()
{
    QAccessible::installFactory(MakeInterface);
}
