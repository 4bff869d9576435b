#include "labels/ConexoesEtiqueta.h"

#include "module/ModuleSettings.h"

namespace {

constexpr int kConexoesPadrao = 2;
constexpr double kOciosaSegundosPadrao = 10;
constexpr double kEncerramentoSegundosPadrao = 5;

double segundos(const QSettings &s, const QString &chave, double padrao)
{
    bool ok = false;
    const double valor = s.value(chave, padrao).toDouble(&ok);
    return ok && valor >= 0 ? valor : padrao;
}

} // namespace

db::ConnectionPool &conexoesEtiqueta()
{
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
}

QDeadlineTimer prazoEncerramento()
{
    const auto s = moduleSettings();
    return QDeadlineTimer(qint64(segundos(*s, QStringLiteral("labels/shutdownSeconds"), kEncerramentoSegundosPadrao) * 1000));
}
