#include "ui/screens/owner_name.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

QString OwnerName(const char* bytes, std::size_t size)
{
    const QByteArrayView name(bytes, std::find(bytes, bytes + size, '\0') - bytes);
    // A stateful decoder keeps an incomplete last sequence to itself instead of calling
    // it an error: the field may have cut a name's last character in half.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(name);
    if (!utf8.hasError())
        return text;
    QStringDecoder chinese("GB18030");
    return chinese.decode(name);
}
