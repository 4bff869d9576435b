#include "services/Registration.h"

#include "services/ContractParser.h"
#include "services/ContractRegistrar.h"
#include "services/ContractResolver.h"

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <QFile>
#include <QLoggingCategory>
#include <exception>
#include <mutex>

// The load step may run before the library's static initialisers have registered its
// resources; registering them again is harmless. The macro must stay outside any namespace.
static void initContractResources()
{
    Q_INIT_RESOURCE(service_contracts);
}

namespace services {

namespace {

Q_LOGGING_CATEGORY(lcServices, "conferencia.services")

// The contract units in the order the module initialises them.
constexpr const char *kUnits[] = {
    "WSCargas", "WSCTe", "WSNFe", "WSMDFe", "InvoiceCareServices1", "U_RoterizacaoVisilogWS",
    "WSIntegracaoRavex", "WSIntegracaoSafeTrace", "WS_PamCard", "U_AverbacaoSeguroATM", "WS_MDE", "WS_CEP",
};

} // namespace

QList<UnitDecl> loadContracts(QStringList *problems)
{
    initContractResources();
    QList<UnitDecl> units;
    for (const char *unit : kUnits) {
        const QString name = QString::fromLatin1(unit);
        QFile file(QStringLiteral(":/services/contracts/%1.contract").arg(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems->append(QStringLiteral("%1: contract file missing").arg(name));
            continue;
        }
        units.append(parseContract(name, QString::fromUtf8(file.readAll()), problems));
    }
    resolveContracts(units, problems);
    return units;
}

void registerAll()
{
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            QStringList problems;
            const QList<UnitDecl> units = loadContracts(&problems);
            for (const QString &p : problems)
                qCWarning(lcServices) << "service contract:" << p;
            registerContracts(units, soap::invokables(), soap::remotableTypes());
        } catch (const std::exception &e) {
            qCWarning(lcServices) << "service contracts not registered:" << e.what();
        }
    });
}

} // namespace services
