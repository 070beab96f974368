// Modules the host loads without a file, so that tests can stand in for the host's own
// modules (NavOrb settings) and show which of their entry points the module calls.
#include "host_p.h"
#include "zkhosttesting.h"
#include "zkrx.h"

#include <vector>

namespace zkhost::detail {
namespace {

struct StandInModule {
    QString fileName;
    std::wstring service;
    std::wstring symbol;
    testing::StandInFunction function;
};

std::vector<StandInModule>& standIns()
{
    static std::vector<StandInModule> modules;
    return modules;
}

} // namespace

void resetStandInModules() { standIns().clear(); }

bool loadStandInModule(const QString& fileName)
{
    for (const StandInModule& module : standIns())
        if (module.fileName.compare(fileName, Qt::CaseInsensitive) == 0) {
            zkrxRegisterService(module.service.c_str());
            return true;
        }
    return false;
}

void* standInSymbol(const wchar_t* serviceName, const wchar_t* symbol)
{
    for (const StandInModule& module : standIns())
        if (module.service == serviceName && module.symbol == symbol && zkrxServiceIsRegistered(serviceName))
            return reinterpret_cast<void*>(module.function);
    return nullptr;
}

} // namespace zkhost::detail

void zkhost::testing::addStandInModule(const QString& fileName, const QString& service, const QString& symbol,
                                       StandInFunction function)
{
    detail::standIns().push_back({fileName, detail::toWide(service), detail::toWide(symbol), function});
}
