/*
 * Turns the rows of a data statement into filled label texts and sends them to a printer.
 * ImprimirEtiquetaZPL first has montarEtiquetasZPL build the full list: it reads the layout, binds
 * the caller's parameters, runs the statement and fills the template once per row. The texts then
 * go through EnviarTextoPorta, which hands the "GENERIC" port to EnviarTextoImpressoraGenerica and
 * resolves other ports from the print settings. Because building ends before sending starts, a bad
 * layout, a missing parameter or a refused row stops the run with nothing printed.
 */
#include "labels/U_EtiquetaZPL.h"

#include <QCoreApplication>

#include "labels/ConfiguracaoImpressao.h"
#include "labels/ModeloEtiqueta.h"
#include "labels/PaginaCodigo.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/print/PortOutput.h"
#include "platform/print/Spooler.h"
#include "module/AliasModulo.h"

namespace {

const QString kAlias = aliasModulo();

QString tr(const char *text) { return QCoreApplication::translate("U_EtiquetaZPL", text); }

const QStringList kSqlResolucao{
    QStringLiteral(" select B.RESOLUCAO_IMPRESSORA_ZEBRA "),
    QStringLiteral("   from voran_pcp.parametro_balanca b "),
    QStringLiteral("  where b.codigo_empresa = :codigo_empresa "),
    QStringLiteral("    and b.estacao = :estacao "),
};

// A layout without NOVO_LAYOUT = 1 is not returned, so lerLayout reports it as not found even
// though its id exists.
const QStringList kSqlLayout{
    QStringLiteral("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi "),
    QStringLiteral("  FROM VORAN_VEN.LAYOUT_EXP L "),
    QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP "),
    QStringLiteral("   AND L.NOVO_LAYOUT = 1 "),
};

} // namespace

QString resolucaoEstacao()
{
    db::Query q(kAlias);
    q.setSql(kSqlResolucao);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(GetEmpresa().toInt());
    q.paramByName(QStringLiteral("estacao")).setAsString(GetNomeEstacao());
    q.open();
    if (q.isEmpty())
        return QStringLiteral("1");
    return q.fieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).asString();
}

namespace {

struct Layout
{
    QString sql;
    QString modelo;
};

Layout lerLayout(double idLayout, const QString &resolucao)
{
    const QString id = db::numberText(idLayout);
    db::Query q(kAlias);
    q.setSql(kSqlLayout);
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout);
    q.open();
    if (q.isEmpty())
        throw platform::Error(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));

    // The layout's own statement is required even when montarEtiquetasZPL goes on to use
    // sqlSubstituta in its place.
    const QString sql = q.fieldByName(QStringLiteral("SQL")).asString();
    if (sql.trimmed().isEmpty())
        throw platform::Error(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    // Ties each resolution code to its template column. Code "2" reads LAYOUT_ETIQUETA_300dpi, and
    // only that column has to be filled, so a layout with no 600 dpi template still prints at 300.
    static const struct { const char *codigo; const char *coluna; const char *dpi; } kModelos[] = {
        {"1", "LAYOUT_ETIQUETA", "203 dpi"},
        {"2", "LAYOUT_ETIQUETA_300dpi", "300 dpi"},
        {"3", "LAYOUT_ETIQUETA_600dpi", "600 dpi"},
    };
    Layout layout{sql, {}};
    for (const auto &m : kModelos) {
        if (resolucao != QLatin1String(m.codigo))
            continue;
        layout.modelo = q.fieldByName(QLatin1String(m.coluna)).asString();
        if (layout.modelo.trimmed().isEmpty())
            throw platform::Error(tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                                      .arg(QLatin1String(m.dpi), id));
    }
    // Any other code has no template: its labels come out empty and nothing is printed.
    return layout;
}

// Every parameter of the statement must be offered before any is bound.
void atribuirParametros(db::Query &q, const TParametrosEtiquetaList &parametros, const QString &id)
{
    // Checking all names before binding lets the error name the missing parameter, and it is what
    // allows the second loop to use entrada without a null test.
    for (int i = 0; i < q.params().count(); ++i) {
        const QString nome = q.params().at(i).name();
        if (!parametros.GetParam(nome.toUpper()))
            throw platform::Error(tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                                      .arg(nome, id));
    }
    for (int i = 0; i < q.params().count(); ++i) {
        db::Param &p = q.params().at(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(p.name().toUpper());
        try {
            atribuirParametro(p, entrada->tipoDados, entrada->valor);
        } catch (const std::exception &) {
            // A conversion that fails is reported with the parameter's name, value and type number
            // in place of the converter's own message.
            throw platform::Error(tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                                      .arg(p.name(), db::valueText(entrada->valor))
                                      .arg(int(entrada->tipoDados)));
        }
    }
}

QList<QPair<QString, QString>> colunasDaLinha(db::Query &q)
{
    // A list of pairs keeps the statement's column order and keeps two columns of the same name
    // apart, which a map would not.
    QList<QPair<QString, QString>> colunas;
    colunas.reserve(q.fieldCount());
    for (int c = 0; c < q.fieldCount(); ++c)
        colunas.append({q.fieldName(c), q.field(c).asString()});
    return colunas;
}

} // namespace

QStringList montarEtiquetasZPL(const TParametrosEtiquetaList &parametros, const QString &sqlSubstituta,
                               const QString &resolucao, double idLayout, int maximo)
{
    const QString id = db::numberText(idLayout);
    // An empty code falls back to the station's setting before the layout is read, since the code
    // picks the template.
    const QString codigo = resolucao.isEmpty() ? resolucaoEstacao() : resolucao;
    const Layout layout = lerLayout(idLayout, codigo);

    db::Query dados(kAlias);
    dados.setSql(sqlSubstituta.isEmpty() ? layout.sql : sqlSubstituta);
    atribuirParametros(dados, parametros, id);
    dados.open();
    const QString pagina = configuracaoImpressao().codePage;
    QStringList etiquetas;
    // A maximo of 0 gives no labels, 3 stops after the third row and a negative value takes them
    // all.
    for (dados.first(); !dados.eof() && (maximo < 0 || etiquetas.size() < maximo); dados.next()) {
        const QList<QPair<QString, QString>> colunas = colunasDaLinha(dados);
        etiquetas.append(preencherModeloEtiqueta(layout.modelo, colunas));
        // Refused here, while building: nothing of the label is recorded yet.
        bytesDaEtiqueta(etiquetas.last(), pagina, colunas);
    }
    return etiquetas;
}

bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &portaImpressora,
                         const QString &sqlSubstituta, const QString &resolucao, double idLayout)
{
    // Labels go out one by one. If the port fails on the third, the first two are already sent,
    // SetDataUtilizacaoLayout has run for them, and the error ends the loop.
    for (const QString &etiqueta : montarEtiquetasZPL(parametros, sqlSubstituta, resolucao, idLayout)) {
        EnviarTextoPorta(etiqueta, portaImpressora);
        SetDataUtilizacaoLayout(kAlias, idLayout);
    }
    return true;
}

void EnviarTextoPorta(const QString &texto, const QString &portaImpressora)
{
    if (texto.trimmed().isEmpty())
        return;
    if (portaImpressora.toUpper() == QLatin1String("GENERIC")) {
        // The label must not pass for printed when the spooler did not take it.
        if (!EnviarTextoImpressoraGenerica(QStringLiteral("Generic"), texto))
            throw platform::Error(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(portaImpressora));
        return;
    }
    try {
        // One copy of the settings serves both the code page and the port, so the bytes and the
        // target come from the same configuration.
        const print::PrintSettings config = configuracaoImpressao();
        const QByteArray dados = bytesDaEtiqueta(texto + QStringLiteral("\r\n"), config.codePage);
        const print::PortTarget alvo = print::resolvePort(portaImpressora, config);
        if (alvo.kind == print::PortTarget::Kind::TextDevice)
            print::spooler::printJob({}, dados, print::spooler::Format::Text, QStringLiteral("Spooler Document Name"), config);
        else
            print::sendToPort(alvo, dados, config);
    } catch (const print::PrintError &e) {
        // The technical reason goes to the log, while the caller gets a message that names only
        // the port. Errors of other types pass through unchanged.
        registrarFalhaImpressao(QStringLiteral("label to port ") + portaImpressora, e);
        throw platform::Error(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(portaImpressora));
    }
}

bool EnviarTextoImpressoraGenerica(const QString &nomeImpressora, const QString &texto)
{
    try {
        const print::PrintSettings config = configuracaoImpressao();
        // Resolved for this job only: the process's current printer stays what it was.
        const QString impressora = print::spooler::printerContaining(nomeImpressora, config);
        // The raw format hands the label's commands to the printer as they are, without a driver
        // drawing them as text.
        print::spooler::printJob(impressora, bytesDaEtiqueta(texto, config.codePage), print::spooler::Format::Raw,
                                 QStringLiteral("Spooler Document Name"), config);
        return true;
    } catch (const print::PrintError &e) {
        registrarFalhaImpressao(QStringLiteral("raw job to the printer named like ") + nomeImpressora, e);
        return false;
    }
}
