#pragma once
// Rows of like elements share one handler; each element carries its number as its
// name (QObject::objectName), and the handler reads it back from the sender.
#include <QObject>

// The decimal number in the sender's name, or -1 when the name is not one.
int SenderNumber(const QObject* sender);
