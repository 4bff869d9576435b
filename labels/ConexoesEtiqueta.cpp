/*
 * Keeps the process's single pool of label connections and applies the module's settings to it.
 * atualizarConexoesEtiqueta reads the settings afresh and sets size, idle time and wait limits on
 * the same pool; a missing or unusable value falls back to its default, so a typing error in the
 * settings does not stop the labels.
 */
#include "labels/ConexoesEtiqueta.h"

#include "module/ModuleSettings.h"

namespace {

constexpr int kConexoesPadrao = 2;
constexpr double kOciosaSegundosPadrao = 10;
constexpr double kEncerramentoSegundosPadrao = 5;

// Zero is accepted here, unlike in positivo; negative values and text that is not a number give
// the default.
double segundos(const QSettings &s, const QString &chave, double padrao)
{
    bool ok = false;
    const double valor = s.value(chave, padrao).toDouble(&ok);
    return ok && valor >= 0 ? valor : padrao;
}

// A whole number of at least 1 (a limit of 0 would mean none).
int positivo(const QSettings &s, const QString &chave, int padrao)
{
    bool ok = false;
    const int valor = s.value(chave, padrao).toInt(&ok);
    return ok && valor > 0 ? valor : padrao;
}

// The bounds of every wait of a job on the network and the server.
db::ConnectionLimits limites(const QSettings &s)
{
    // A default-constructed object supplies the fallback values, so they are not repeated here.
    const db::ConnectionLimits padrao;
    db::ConnectionLimits l;
    l.keepalivesIdleSeconds = positivo(s, QStringLiteral("labels/keepalivesIdleSeconds"), padrao.keepalivesIdleSeconds);
    l.keepalivesIntervalSeconds =
        positivo(s, QStringLiteral("labels/keepalivesIntervalSeconds"), padrao.keepalivesIntervalSeconds);
    l.keepalivesCount = positivo(s, QStringLiteral("labels/keepalivesCount"), padrao.keepalivesCount);
    l.tcpUserTimeoutMs = positivo(s, QStringLiteral("labels/tcpUserTimeoutMs"), padrao.tcpUserTimeoutMs);
    l.connectTimeoutSeconds = positivo(s, QStringLiteral("labels/connectTimeoutSeconds"), padrao.connectTimeoutSeconds);
    // The setting is in seconds and may have decimals: 2.5 becomes 2500 ms.
    l.statementTimeoutMs = int(segundos(s, QStringLiteral("labels/statementTimeoutSeconds"), padrao.statementTimeoutMs / 1000.0) * 1000);
    // Catches 0, and fractions such as 0.0005 s that truncate to 0 ms.
    if (l.statementTimeoutMs <= 0)
        l.statementTimeoutMs = padrao.statementTimeoutMs;
    return l;
}

} // namespace

db::ConnectionPool &conexoesEtiqueta()
{
    // Built on the first call; these defaults hold until atualizarConexoesEtiqueta runs.
    static db::ConnectionPool pool(kConexoesPadrao, std::chrono::milliseconds(qint64(kOciosaSegundosPadrao * 1000)));
    return pool;
}

void atualizarConexoesEtiqueta()
{
    const auto s = moduleSettings();
    bool ok = false;
    const int tamanho = s->value(QStringLiteral("labels/connections"), kConexoesPadrao).toInt(&ok);
    conexoesEtiqueta().setSize(ok && tamanho > 0 ? tamanho : kConexoesPadrao);
    conexoesEtiqueta().setLinger(
        std::chrono::milliseconds(qint64(segundos(*s, QStringLiteral("labels/idleSeconds"), kOciosaSegundosPadrao) * 1000)));
    conexoesEtiqueta().setLimits(limites(*s));
}

QDeadlineTimer prazoEncerramento()
{
    const auto s = moduleSettings();
    // The clock starts at this call, so take the deadline once and share it among the waits;
    // asking again would grant the full time anew.
    return QDeadlineTimer(qint64(segundos(*s, QStringLiteral("labels/shutdownSeconds"), kEncerramentoSegundosPadrao) * 1000));
}
