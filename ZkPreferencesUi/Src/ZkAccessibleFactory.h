// The accessible interfaces the dialog gives screen readers where Qt's own ones fall short.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; null for every object the module does not describe.
QAccessibleInterface* zkAccessibleFactory(const QString& className, QObject* object);
