#include "labels/ImpressaoEtiqueta.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>

#include "labels/ArquivoEtiqueta.h"
#include "labels/ConfiguracaoImpressao.h"
#include "labels/DadosZPL.h"
#include "labels/ParametrosJob.h"
#include "labels/PreparacaoJob.h"
#include "labels/TParametrosEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/print/CodePage.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

const QStringList kSqlCabecalho{QStringLiteral(
    "SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP,        L.DESCRICAO,        L.PREFIXO,        L.EXTENSAO,"
    "        L.TIPO,        L.ID_IDIOMA,        L.SQL,        L.ATIVO,        COALESCE(L.NOVO_LAYOUT, 0) NOVO_LAYOUT"
    "  FROM VORAN_VEN.LAYOUT_EXP L  WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT ")};

const QStringList kSqlCampos{QStringLiteral(
    "SELECT /*PRG #8214*/ r.ordem ordem_registro       , l.ID_LAYOUT_EXP_CAMPO       , l.ID_LAYOUT_EXP_REGISTRO"
    "       , l.ORDEM       , l.TIPO       , l.FORMATO       , l.TAMANHO       , l.CONTEUDO       , l.NOME"
    "       , l.ELIMINA_ESPACO_VAZIO       , r.FIXO    FROM VORAN_VEN.LAYOUT_EXP_CAMPO l,"
    "         voran_ven.layout_exp_registro r   WHERE l.id_layout_exp_registro = r.id_layout_exp_registro"
    "     AND r.id_layout_exp = :id_layout_exp   ORDER BY r.ordem, l.ordem")};

// Closes the number conversion with the comma as decimal and the point as group separator.
const QString kNls = QStringLiteral(", 'NLS_NUMERIC_CHARACTERS='',.''')");

QString literal(const QString &texto) { return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
QString identificador(const QString &nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

QStringList nomesDosParametros(db::Query &q)
{
    QStringList nomes;
    for (int i = 0; i < q.params().count(); ++i)
        nomes << q.params().at(i).name();
    return nomes;
}

// A field layout that could not be filled.
QString mensagemFalhaCampos(const QString &id, const QString &descricao, const QString &erro)
{
    return tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r%1 - %2!\r\r%3").arg(id, descricao, erro);
}

// Removes the temporary file and leaves direct mode whatever way the print ends.
struct Encerramento
{
    QString arquivo;
    bool &impressaoDll;
    ~Encerramento()
    {
        if (!arquivo.isEmpty() && QFile::exists(arquivo))
            QFile::remove(arquivo);
        impressaoDll = false;
    }
};

} // namespace

std::optional<ImpressaoEtiqueta::Cabecalho> ImpressaoEtiqueta::lerCabecalho(double idLayout)
{
    db::Query q(m.dataBaseNameThread);
    q.setSql(kSqlCabecalho);
    q.paramByName(QStringLiteral("ID_LAYOUT")).setAsFloat(idLayout);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    Cabecalho layout;
    layout.id = q.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat();
    layout.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    layout.sql = q.fieldByName(QStringLiteral("SQL")).asString();
    layout.ativo = q.fieldByName(QStringLiteral("ATIVO")).value();
    layout.novoLayout = q.fieldByName(QStringLiteral("NOVO_LAYOUT")).asInteger() == 1;
    return layout;
}

QString ImpressaoEtiqueta::mensagemInativo(const Cabecalho &layout) const
{
    if (!layout.ativo.isNull() && layout.ativo.toDouble() != 0)
        return {};
    return tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(db::numberText(layout.id));
}

bool ImpressaoEtiqueta::ImprimirEtiqueta(int iLayout)
{
    const TEtiqueta &e = m.etiqueta;
    const bool secundario = iLayout == 1 && std::trunc(e.idLayoutImpressaoSecundaria) > 0;
    if (iLayout == 1 && !secundario)
        return true;
    const double idLayout = secundario ? e.idLayoutImpressaoSecundaria : e.idLayoutImpressao;

    std::optional<Cabecalho> layout;
    try {
        layout = lerCabecalho(idLayout);
        if (!layout)
            throw platform::Error(tr("Verifique a existência do Layout Informado(%1)!").arg(db::numberText(idLayout)));
    } catch (const std::exception &erro) {
        desfazer(MotivoCancelamento::Layout, platform::messageOf(erro), 20);
        m.etiquetaImpressa = false;
        return false;
    }
    const bool impressa = layout->novoLayout ? imprimirModelo(*layout) : imprimirCampos(*layout);
    m.etiquetaImpressa = impressa;
    return impressa;
}

QByteArray ImpressaoEtiqueta::montarPrimeiraEtiqueta()
{
    const TEtiqueta &e = m.etiqueta;
    const std::optional<Cabecalho> layout = lerCabecalho(e.idLayoutImpressao);
    if (!layout)
        throw platform::Error(tr("Verifique a existência do Layout Informado(%1)!").arg(db::numberText(e.idLayoutImpressao)));
    const QString id = db::numberText(layout->id);
    const QString nenhuma = tr("O Layout (%1 - %2) não gerou nenhuma etiqueta.").arg(id, layout->descricao);

    if (layout->novoLayout) {
        const QStringList etiquetas = montarEtiquetasZPL(parametrosModelo(*layout), e.sqlFixaImpressao, QString(), layout->id, 1);
        // A blank label is not sent to the printer.
        if (etiquetas.isEmpty() || etiquetas.first().trimmed().isEmpty())
            throw platform::Error(nenhuma);
        return etiquetas.first().toUtf8();
    }

    if (const QString inativo = mensagemInativo(*layout); !inativo.isEmpty())
        throw platform::Error(inativo);
    EtiquetaCampos etiqueta;
    try {
        etiqueta = montarCampos(*layout);
    } catch (const std::exception &erro) {
        throw platform::Error(mensagemFalhaCampos(id, layout->descricao, platform::messageOf(erro)));
    }
    if (!etiqueta.semLinha.isEmpty())
        throw platform::Error(etiqueta.semLinha);
    const print::PrintSettings config = configuracaoImpressao();
    const QByteArray texto = m.Impressaodll ? etiqueta.direto.toUtf8()
                             : e.usaSpoolImpressora ? etiqueta.linhas
                                                    : print::encodeText(textoArquivoEtiqueta(etiqueta.linhas, config.codePage), config.codePage);
    m.Impressaodll = false;
    if (texto.trimmed().isEmpty())
        throw platform::Error(nenhuma);
    return texto;
}

TParametrosEtiquetaList ImpressaoEtiqueta::parametrosModelo(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    TParametrosEtiquetaList parametros;
    {
        db::Query q(m.dataBaseNameThread);
        q.setSql(layout.sql);
        for (const ParametroJob &p : parametrosDoJob(e, CaminhoLayout::Modelo, nomesDosParametros(q), m.quantidadeEtiquetasInternas))
            parametros.Add(p.nome, p.tipo, p.valor);
    }
    // A job has its copy; a preview on the interface thread reads the screen's query.
    const db::Query *adicionais = e.Q_ParametrosAdicionais.data();
    for (const auto &[nome, valor] : adicionais ? linhasParametrosAdicionais(*adicionais) : e.parametrosAdicionais)
        parametros.Add(nome, db::DataType::String, valor);
    return parametros;
}

bool ImpressaoEtiqueta::imprimirModelo(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    QStringList etiquetas;
    try {
        etiquetas = montarEtiquetasZPL(parametrosModelo(layout), e.sqlFixaImpressao, QString(), layout.id);
        if (etiquetas.isEmpty())
            throw platform::Error(tr("O Layout (%1 - %2) não gerou nenhuma etiqueta.").arg(db::numberText(layout.id), layout.descricao));
    } catch (const std::exception &erro) {
        desfazer(MotivoCancelamento::Layout, platform::messageOf(erro), 20);
        return false;
    }
    for (const QString &etiqueta : etiquetas) {
        // Stamped before it is sent: a label the printer took keeps all of its records.
        try {
            SetDataUtilizacaoLayout(m.dataBaseNameThread, layout.id);
        } catch (const std::exception &erro) {
            desfazer(MotivoCancelamento::Layout, platform::messageOf(erro), 20);
            return false;
        }
        try {
            EnviarTextoPorta(etiqueta, e.portaImpressora);
        } catch (const std::exception &erro) {
            desfazer(MotivoCancelamento::Impressao, QString(), 20, platform::messageOf(erro));
            return false;
        }
    }
    return true;
}

void ImpressaoEtiqueta::desfazer(MotivoCancelamento motivo, const QString &mensagem, int tamanhoFonte, const QString &aviso)
{
    mostrar(aviso.isEmpty() ? mensagem : aviso, tamanhoFonte);
    m.CancelarImpressao(textoMotivo(motivo, mensagem));
}

void ImpressaoEtiqueta::MontarCampoLayout(db::Query &campo, db::Query &dados, QString &lista, QList<bool> &colunasDeDados)
{
    const QString C = campo.fieldByName(QStringLiteral("CONTEUDO")).asString();
    const QString tipo = campo.fieldByName(QStringLiteral("TIPO")).asString();
    const QString F = literal(campo.fieldByName(QStringLiteral("FORMATO")).asString());
    const QString T = campo.fieldByName(QStringLiteral("TAMANHO")).asString();
    const QString O = campo.fieldByName(QStringLiteral("ORDEM_REGISTRO")).asString();
    const bool fixo = campo.fieldByName(QStringLiteral("FIXO")).asInteger() == 1;
    const bool elimina = campo.fieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asInteger() == 1;
    const QString D = identificador(C);

    QString S;
    if (tipo == QLatin1String("U")) {
        S = QStringLiteral("UNICODE");
        m.Impressaodll = true;
    }
    enum class Tipo { Constante, Numero, Data, Texto } tipoCampo = Tipo::Constante;
    if (tipo == QLatin1String("V") || tipo == QLatin1String("U")) {
        int coluna = -1;
        for (int c = 0; c < dados.fieldCount() && coluna < 0; ++c)
            if (dados.sqlFieldName(c) == C)
                coluna = c;
        if (coluna < 0)
            throw db::DbError(QCoreApplication::translate("db", "Campo '%1' não encontrado").arg(C));
        switch (dados.columnKind(coluna)) {
        case db::ColumnKind::Number: tipoCampo = Tipo::Numero; break;
        case db::ColumnKind::DateTime: tipoCampo = Tipo::Data; break;
        case db::ColumnKind::Text: tipoCampo = Tipo::Texto; break;
        case db::ColumnKind::Other: return;
        }
    }

    const QString X = QStringLiteral(" AS X") + O;
    QString expressao;
    switch (tipoCampo) {
    case Tipo::Constante:
        expressao = elimina ? QStringLiteral(" TRIM(") + literal(C) + QStringLiteral(")") + X
                    : fixo  ? QStringLiteral(" RPAD(") + literal(C) + QStringLiteral(", ") + T + QStringLiteral(")") + X
                            : literal(C) + X;
        break;
    case Tipo::Numero:
        if (fixo)
            expressao = elimina ? QStringLiteral(" TRIM(TO_CHAR(") + D + QStringLiteral(", ") + F + kNls + QStringLiteral(")") + X + S
                                : QStringLiteral(" RPAD(TRIM(TO_CHAR(") + D + QStringLiteral(", ") + F + kNls + QStringLiteral("), ") + T + QStringLiteral(")") + X + S;
        else
            expressao = elimina ? QStringLiteral(" TRIM( TO_CHAR(") + D + QStringLiteral(", ") + F + kNls + QStringLiteral(")") + X + S
                                : QStringLiteral(" TO_CHAR(") + D + QStringLiteral(", ") + F + kNls + X + S;
        break;
    case Tipo::Data:
        if (fixo)
            expressao = elimina ? QStringLiteral(" TRIM(TO_CHAR(") + D + QStringLiteral(" , ") + F + QStringLiteral("))") + X + S
                                : QStringLiteral(" RPAD(TO_CHAR(") + D + QStringLiteral(" , ") + F + QStringLiteral("), ") + T + QStringLiteral(")") + X + S;
        else
            expressao = elimina ? QStringLiteral(" TRIM( TO_CHAR(") + D + QStringLiteral(" , ") + F + QStringLiteral("))") + X + S
                                : QStringLiteral(" TO_CHAR(") + D + QStringLiteral(" , ") + F + QStringLiteral(")") + X + S;
        break;
    case Tipo::Texto:
        if (fixo)
            expressao = elimina ? QStringLiteral(" TRIM(") + D + QStringLiteral(")") + X + S
                                : QStringLiteral(" RPAD(") + D + QStringLiteral(", ") + T + QStringLiteral(")") + X + S;
        else
            expressao = elimina ? QStringLiteral(" TRIM(") + D + QStringLiteral(")") + X + S
                                : QStringLiteral(" ") + D + X + S;
        break;
    }
    if (expressao.trimmed().isEmpty())
        return;
    lista += lista.isEmpty() ? QStringLiteral("SELECT ") + expressao : QStringLiteral(", \r") + expressao;
    colunasDeDados.append(tipoCampo != Tipo::Constante);
}

ImpressaoEtiqueta::EtiquetaCampos ImpressaoEtiqueta::montarCampos(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    const QString id = db::numberText(layout.id);
    const QString sqlDados = e.sqlFixaImpressao.trimmed().isEmpty() ? layout.sql : e.sqlFixaImpressao;
    db::Query dados(m.dataBaseNameThread);
    dados.setSql(sqlDados);
    const QStringList nomes = nomesDosParametros(dados);
    const std::vector<ParametroJob> valores = parametrosDoJob(e, CaminhoLayout::Campos, nomes, m.quantidadeEtiquetasInternas);
    for (const QString &nome : nomes) {
        const auto v = std::find_if(valores.begin(), valores.end(), [&](const ParametroJob &p) { return p.nome.compare(nome, Qt::CaseInsensitive) == 0; });
        // An unsupplied parameter would reach the server as an untyped null.
        if (v == valores.end())
            throw platform::Error(QCoreApplication::translate("U_EtiquetaZPL", "Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                                      .arg(nome, id));
        atribuirParametro(dados.paramByName(nome), v->tipo, v->valor);
    }
    dados.open();

    QString lista;
    QList<bool> colunasDeDados;
    {
        db::Query campos(m.dataBaseNameThread);
        campos.setSql(kSqlCampos);
        campos.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(layout.id);
        campos.open();
        for (campos.first(); !campos.eof(); campos.next())
            MontarCampoLayout(campos, dados, lista, colunasDeDados);
    }

    // PostgreSQL wants a name for a subquery in FROM.
    const QString sqlEtiqueta = (lista.isEmpty() ? QStringLiteral("SELECT NULL LINHA") : lista)
                                + QStringLiteral("   FROM (") + sqlDados + QStringLiteral("\n) DADOS_ETIQUETA");
    db::Query etiqueta(m.dataBaseNameThread);
    etiqueta.setSql(sqlEtiqueta);
    for (int i = 0; i < dados.params().count(); ++i) {
        const db::Param &p = dados.params().at(i);
        db::Param &q = etiqueta.paramByName(p.name());
        q.setDataType(p.dataType());
        q.setValue(p.value());
        q.setDataType(p.dataType());
    }
    etiqueta.open();

    EtiquetaCampos resultado;
    if (etiqueta.isEmpty()) {
        QString parametros;
        for (int i = 0; i < dados.params().count(); ++i)
            parametros += dados.params().at(i).name() + QStringLiteral(" = ") + db::valueText(dados.params().at(i).value()) + QLatin1Char('\r');
        resultado.semLinha = tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3")
                                 .arg(id, parametros).arg(dados.params().count());
        return resultado;
    }
    const print::PrintSettings config = configuracaoImpressao();
    for (etiqueta.first(); !etiqueta.eof(); etiqueta.next()) {
        QList<TrechoZPL> linha;
        QString chaveAnterior;
        for (int c = 0; c < etiqueta.fieldCount(); ++c) {
            const QString nome = etiqueta.fieldName(c);
            const QString valor = etiqueta.field(c).asString();
            const bool dado = colunasDeDados.value(c);
            if (m.Impressaodll) {
                linha.append({nome.contains(QLatin1String("UNICODE")) ? DecodificaHex(valor.toLatin1()) : valor, dado});
                continue;
            }
            const QString chave = nome.section(QLatin1Char('_'), 0, 0);
            if (c > 0 && chave != chaveAnterior) {
                resultado.linhas += print::encodeText(juntarTrechosZPL(linha).trimmed() + QStringLiteral("\r\n"), config.codePage);
                linha = {{valor, dado}};
            } else {
                linha.append({valor, dado});
            }
            chaveAnterior = chave;
        }
        if (m.Impressaodll)
            resultado.direto += juntarTrechosZPL(linha);
        else
            resultado.linhas += print::encodeText(juntarTrechosZPL(linha).trimmed() + QStringLiteral("\r\n"), config.codePage);
    }
    return resultado;
}

bool ImpressaoEtiqueta::imprimirCampos(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    const QString id = db::numberText(layout.id);
    Encerramento encerramento{QString(), m.Impressaodll};
    bool impressa = false;
    bool enviar = false;
    try {
        encerramento.arquivo = criarArquivoEtiqueta(e.numeroCaixa);
        if (const QString inativo = mensagemInativo(layout); !inativo.isEmpty()) {
            mostrar(inativo, 20);
            throw platform::SilentAbort();
        }
        const EtiquetaCampos etiqueta = montarCampos(layout);
        if (!etiqueta.semLinha.isEmpty()) {
            m.CancelarImpressao(textoMotivo(MotivoCancelamento::SemLinha, etiqueta.semLinha));
            mostrar(etiqueta.semLinha, 20);
        } else {
            QFile arquivo(encerramento.arquivo);
            if (!m.Impressaodll && !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw platform::Error(tr("Não foi possível criar o arquivo de etiqueta %1: %2").arg(encerramento.arquivo, arquivo.errorString()));
            // Recorded before it is sent: a label the printer took keeps all of its records.
            if (layout.id != 0)
                SetDataUtilizacaoLayout(m.dataBaseNameThread, layout.id);
            if (e.setaImpressaoClassificacaoFinalRastreabilidade && !e.cracha.trimmed().isEmpty())
                MarcarImpressaoRegistroAbate(e);
            impressa = true;
            if (m.Impressaodll) {
                try {
                    EnviarTextoPorta(etiqueta.direto, e.portaImpressora);
                } catch (const std::exception &) {
                    impressa = false;
                }
            } else {
                enviar = true;
                if (arquivo.write(etiqueta.linhas) != etiqueta.linhas.size() || !arquivo.flush())
                    throw platform::Error(tr("Não foi possível criar o arquivo de etiqueta %1: %2").arg(encerramento.arquivo, arquivo.errorString()));
                arquivo.close();
                if (arquivo.error() != QFileDevice::NoError)
                    impressa = false;
            }
        }
    } catch (const std::exception &erro) {
        const QString texto = dynamic_cast<const platform::SilentAbort *>(&erro) ? QString() : platform::messageOf(erro);
        const QString mensagem = mensagemFalhaCampos(id, layout.descricao, texto);
        mostrar(mensagem, 9);
        m.CancelarImpressao(textoMotivo(MotivoCancelamento::Layout, mensagem));
        impressa = false;
        enviar = false;
    }

    if (!m.Impressaodll && enviar) {
        impressa = e.usaSpoolImpressora ? EnviarArquivoSpool(encerramento.arquivo, QString()) == 0
                                        : !EnviarArquivoPorta(encerramento.arquivo, e.portaImpressora);
        if (!impressa)
            m.CancelarImpressao(textoMotivo(MotivoCancelamento::Impressao));
    }
    return impressa;
}
