// The floor of the module load benchmark: a module with the module's entry point that
// does nothing, linked to QtWidgets as the module is.
#include <QApplication>

extern "C" __attribute__((visibility("default"))) int zkrxEntryPoint(int message, void* appId)
{
    // A use of QtWidgets, so that the library really depends on it.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? 0 : 0;
}
