#pragma once
// The helpers run the real newest-instance rule, which asks the instance of the same
// program, user and session to quit. Builds of other branches may run the same tests at
// the same time on one machine, so each test run starts its own copy of a helper under a
// name no other run uses.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

inline QString UniqueCopy(const QString& program, const QTemporaryDir& folder)
{
    const QString copy =
        folder.filePath(QFileInfo(program).fileName() + "_" + QString::number(QCoreApplication::applicationPid()));
    if (!QFile::exists(copy) && !QFile::copy(program, copy))
        return {};
    return copy;
}
