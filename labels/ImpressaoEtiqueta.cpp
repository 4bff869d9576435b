/*
 * Builds labels from layouts stored in the database and passes them on for printing.
 * ImprimirEtiqueta reads the layout's header, then either fills ZPL templates (imprimirModelo) or
 * builds a SELECT from the layout's field rows around its data statement (imprimirCampos). Both
 * wrap the result in EnvioEtiqueta, have aprovadaGs1 check it and give it to entregar, which
 * queues or sends it. Failures there cancel the printing, while montarPrimeiraEtiqueta builds a
 * label the same ways but throws. The paths share m.Impressaodll: a Unicode field sets it while
 * the SELECT is built, and later steps read it before it is cleared.
 */
#include "labels/ImpressaoEtiqueta.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>

#include "labels/ArquivoEtiqueta.h"
#include "labels/ConfiguracaoImpressao.h"
#include "labels/DadosZPL.h"
#include "labels/PaginaCodigo.h"
#include "labels/ParametrosJob.h"
#include "labels/PreparacaoJob.h"
#include "labels/TParametrosEtiqueta.h"
#include "labels/VerificacaoGs1.h"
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

// The order by record and then field is the printing order. linhasDaEtiqueta relies on the fields
// of one record being side by side.
const QStringList kSqlCampos{QStringLiteral(
    "SELECT /*PRG #8214*/ r.ordem ordem_registro       , l.ID_LAYOUT_EXP_CAMPO       , l.ID_LAYOUT_EXP_REGISTRO"
    "       , l.ORDEM       , l.TIPO       , l.FORMATO       , l.TAMANHO       , l.CONTEUDO       , l.NOME"
    "       , l.ELIMINA_ESPACO_VAZIO       , r.FIXO    FROM VORAN_VEN.LAYOUT_EXP_CAMPO l,"
    "         voran_ven.layout_exp_registro r   WHERE l.id_layout_exp_registro = r.id_layout_exp_registro"
    "     AND r.id_layout_exp = :id_layout_exp   ORDER BY r.ordem, l.ordem")};

// Ends a number conversion's format: the comma as decimal and the point as group separator.
const QString kNls = QStringLiteral(", 'NLS_NUMERIC_CHARACTERS='',.'''");

// A layout field: a constant text, or a column of the data statement by its type.
enum class TipoCampo { Constante, Numero, Data, Texto };

// The select-list expression of a field by its kind, when it drops its blanks or not, in a
// fixed-width record or a free one: %1 the field (a quoted constant or a quoted column), %2 the
// quoted format (with kNls for numbers), %3 the width. The odd blanks are the layouts' own.
struct FormatoCampo
{
    TipoCampo tipo;
    // The two trimmed forms have no %3: a field that drops its blanks is not padded, even in a
    // fixed-width record.
    const char *fixoAparado;
    const char *fixo;
    const char *livreAparado;
    const char *livre;
};

constexpr FormatoCampo kFormatos[] = {
    {TipoCampo::Constante, " TRIM(%1)", " RPAD(%1, %3)", " TRIM(%1)", "%1"},
    {TipoCampo::Numero, " TRIM(TO_CHAR(%1, %2))", " RPAD(TRIM(TO_CHAR(%1, %2)), %3)", " TRIM( TO_CHAR(%1, %2))", " TO_CHAR(%1, %2)"},
    {TipoCampo::Data, " TRIM(TO_CHAR(%1 , %2))", " RPAD(TO_CHAR(%1 , %2), %3)", " TRIM( TO_CHAR(%1 , %2))", " TO_CHAR(%1 , %2)"},
    {TipoCampo::Texto, " TRIM(%1)", " RPAD(%1, %3)", " TRIM(%1)", " %1"},
};

const char *modeloDoCampo(TipoCampo tipo, bool fixo, bool aparado)
{
    // The result is used without a check, so kFormatos must keep a row for each TipoCampo; a new
    // kind needs its row here as well.
    const FormatoCampo &f = *std::find_if(std::begin(kFormatos), std::end(kFormatos), [tipo](const FormatoCampo &c) { return c.tipo == tipo; });
    if (fixo)
        return aparado ? f.fixoAparado : f.fixo;
    return aparado ? f.livreAparado : f.livre;
}

// Fills %1 to %3 in one pass: a field or format that holds "%2" stays as it is.
QString preencher(const char *modelo, const QString &campo, const QString &formato, const QString &largura)
{
    const QString texto = QLatin1String(modelo);
    QString resultado;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // After the last character c is a null QChar, which sorts below '1', so a '%' at the end
        // is copied as plain text.
        const QChar c = i + 1 < texto.size() ? texto.at(i + 1) : QChar();
        if (texto.at(i) != QLatin1Char('%') || c < QLatin1Char('1') || c > QLatin1Char('3')) {
            resultado += texto.at(i);
            continue;
        }
        // For example " RPAD(%1, %3)" with the field "NOME" in its quotes and width 10 becomes "
        // RPAD("NOME", 10)". The extra step below skips the digit of the marker.
        resultado += c == QLatin1Char('1') ? campo : c == QLatin1Char('2') ? formato : largura;
        ++i;
    }
    return resultado;
}

// The kind of a variable field by its column's type; none when the type has no text form. A
// column the data statement lacks is an error.
std::optional<TipoCampo> tipoDaColuna(db::Query &dados, const QString &nome)
{
    int coluna = -1;
    // Stops at the first column of that name. The comparison is exact, so a layout that writes the
    // name in another case does not find its column.
    for (int c = 0; c < dados.fieldCount() && coluna < 0; ++c)
        if (dados.sqlFieldName(c) == nome)
            coluna = c;
    if (coluna < 0)
        throw db::DbError(QCoreApplication::translate("db", "Campo '%1' não encontrado").arg(nome));
    switch (dados.columnKind(coluna)) {
    case db::ColumnKind::Number: return TipoCampo::Numero;
    case db::ColumnKind::DateTime: return TipoCampo::Data;
    case db::ColumnKind::Text: return TipoCampo::Texto;
    // Such a column yields no kind, and MontarCampoLayout then leaves the field out of the label.
    case db::ColumnKind::Other: break;
    }
    return std::nullopt;
}

// The width a fixed-width field is padded to, read as a number: the layout's text never reaches
// the statement.
QString largura(db::Query &campo)
{
    const db::Field tamanho = campo.fieldByName(QStringLiteral("TAMANHO"));
    if (tamanho.isNull())
        throw platform::Error(tr("O valor do parâmetro %1 está vazio e não pode ser convertido em número").arg(QStringLiteral("TAMANHO")));
    return QString::number(tamanho.asInteger());
}

// Doubling the quotes keeps the layout's text inside its SQL literal: d'água becomes 'd''água'.
QString literal(const QString &texto) { return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
// Same idea for column names. Inside double quotes PostgreSQL takes the name exactly, upper and
// lower case included.
QString identificador(const QString &nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

QStringList nomesDosParametros(db::Query &q)
{
    QStringList nomes;
    for (int i = 0; i < q.params().count(); ++i)
        nomes << q.params().at(i).name();
    return nomes;
}

// Prepares the field layout's data statement with the job's values and opens it, which tells the
// type of each of its columns.
void abrirDados(db::Query &dados, const QString &sqlDados, const QString &id, const TEtiqueta &e, qint32 quantidadeEtiquetasInternas)
{
    dados.setSql(sqlDados);
    // The names come from the statement's own text, so setSql has to run first.
    const QStringList nomes = nomesDosParametros(dados);
    const std::vector<ParametroJob> valores = parametrosDoJob(e, CaminhoLayout::Campos, nomes, quantidadeEtiquetasInternas);
    for (const QString &nome : nomes) {
        // Names are compared without regard to case, since a layout may write its parameters
        // either way.
        const auto v = std::find_if(valores.begin(), valores.end(), [&](const ParametroJob &p) { return p.nome.compare(nome, Qt::CaseInsensitive) == 0; });
        // An unsupplied parameter would reach the server as an untyped null.
        if (v == valores.end())
            throw platform::Error(QCoreApplication::translate("U_EtiquetaZPL", "Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                                      .arg(nome, id));
        atribuirParametro(dados.paramByName(nome), v->tipo, v->valor);
    }
    dados.open();
}

// Gives the second query the parameters of the first. Each name in the source must also exist in
// the target, which holds in montarCampos because its label statement contains the whole data
// statement.
void copiarParametros(db::Query &de, db::Query &para)
{
    for (int i = 0; i < de.params().count(); ++i) {
        const db::Param &p = de.params().at(i);
        db::Param &q = para.paramByName(p.name());
        q.setDataType(p.dataType());
        q.setValue(p.value());
        // Set again after the value so that the type ends up equal to the source's whatever
        // setValue made of it, which matters for a null.
        q.setDataType(p.dataType());
    }
}

// The label statement gave no row: the operator sees the values it was given.
QString mensagemSemLinha(const QString &id, db::Query &dados)
{
    QString parametros;
    for (int i = 0; i < dados.params().count(); ++i)
        parametros += dados.params().at(i).name() + QStringLiteral(" = ") + db::valueText(dados.params().at(i).value()) + QLatin1Char('\r');
    return tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3")
        .arg(id, parametros)
        .arg(dados.params().count());
}

// A field layout that could not be filled.
QString mensagemFalhaCampos(const QString &id, const QString &descricao, const QString &erro)
{
    return tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r%1 - %2!\r\r%3").arg(id, descricao, erro);
}

} // namespace

// Returns nothing when no layout has this id; database errors go to the caller as exceptions.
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
    // Kept as a variant so that mensagemInativo can tell a null from a number.
    layout.ativo = q.fieldByName(QStringLiteral("ATIVO")).value();
    layout.novoLayout = q.fieldByName(QStringLiteral("NOVO_LAYOUT")).asInteger() == 1;
    return layout;
}

// An empty answer means the layout is active. Null and 0 are inactive, and any other number is
// active.
QString ImpressaoEtiqueta::mensagemInativo(const Cabecalho &layout) const
{
    if (!layout.ativo.isNull() && layout.ativo.toDouble() != 0)
        return {};
    return tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(db::numberText(layout.id));
}

// Prints the main layout, or with iLayout 1 the secondary one. Returns false when the label was
// cancelled.
bool ImpressaoEtiqueta::ImprimirEtiqueta(int iLayout)
{
    const TEtiqueta &e = m.etiqueta;
    // The id is a double and its fraction is cut, so 0.5 counts as no secondary layout while 7
    // does as one.
    const bool secundario = iLayout == 1 && std::trunc(e.idLayoutImpressaoSecundaria) > 0;
    // No secondary layout is a normal case and not a failure. m.etiquetaImpressa keeps the main
    // label's result.
    if (iLayout == 1 && !secundario)
        return true;
    const double idLayout = secundario ? e.idLayoutImpressaoSecundaria : e.idLayoutImpressao;

    std::optional<Cabecalho> layout;
    try {
        layout = lerCabecalho(idLayout);
        if (!layout)
            throw platform::Error(tr("Verifique a existência do Layout Informado(%1)!").arg(db::numberText(idLayout)));
    } catch (const std::exception &erro) {
        // A layout that cannot be read fails every label alike: the job ends with one message.
        m.encerrarJob = true;
        desfazer(MotivoCancelamento::Layout, platform::messageOf(erro), 20);
        m.etiquetaImpressa = false;
        return false;
    }
    const bool impressa = layout->novoLayout ? imprimirModelo(*layout) : imprimirCampos(*layout);
    m.etiquetaImpressa = impressa;
    return impressa;
}

// Builds the main layout's first label and returns its bytes without sending, stamping or
// cancelling. Each problem is thrown for the caller to show.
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
        return bytesDaEtiqueta(etiquetas.first(), configuracaoImpressao().codePage);
    }

    if (const QString inativo = mensagemInativo(*layout); !inativo.isEmpty())
        throw platform::Error(inativo);
    EtiquetaCampos etiqueta;
    try {
        etiqueta = montarCampos(*layout);
    } catch (const std::exception &erro) {
        // Thrown again with the layout's id and description, which the inner error need not
        // mention.
        throw platform::Error(mensagemFalhaCampos(id, layout->descricao, platform::messageOf(erro)));
    }
    if (!etiqueta.semLinha.isEmpty())
        throw platform::Error(etiqueta.semLinha);
    const print::PrintSettings config = configuracaoImpressao();
    // Picks the same form that printing would use. Direct text is encoded here; for the spooler
    // the lines stay as they are; for a port they are decoded and encoded again, as
    // EnviarArquivoPorta does when it reads the label file.
    const QByteArray texto = m.Impressaodll ? bytesDaEtiqueta(etiqueta.direto, config.codePage)
                             : e.usaSpoolImpressora ? etiqueta.linhas
                                                    : bytesDaEtiqueta(textoArquivoEtiqueta(etiqueta.linhas, config.codePage), config.codePage);
    // Cleared only after the choice above has read it, so that the next label does not start in
    // direct mode.
    m.Impressaodll = false;
    if (texto.trimmed().isEmpty())
        throw platform::Error(nenhuma);
    return texto;
}

// Collects the values a template may use: those the layout's statement asks for, followed by the
// additional ones, which are all passed as text.
TParametrosEtiquetaList ImpressaoEtiqueta::parametrosModelo(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    TParametrosEtiquetaList parametros;
    {
        db::Query q(m.dataBaseNameThread);
        // The statement is set only to learn its parameter names and is not opened here.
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

// Builds every label of the template before the first is sent, so an error in building leaves the
// printer untouched. The labels then go out one by one, and the first refusal or failed delivery
// ends the loop.
bool ImpressaoEtiqueta::imprimirModelo(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    QStringList etiquetas;
    const QString nenhuma = tr("O Layout (%1 - %2) não gerou nenhuma etiqueta.").arg(db::numberText(layout.id), layout.descricao);
    try {
        etiquetas = montarEtiquetasZPL(parametrosModelo(layout), e.sqlFixaImpressao, QString(), layout.id);
        // Blank labels are never sent: a station whose resolution has no template prints nothing.
        etiquetas.removeIf([](const QString &t) { return t.trimmed().isEmpty(); });
        if (etiquetas.isEmpty())
            throw platform::Error(nenhuma);
        // Comes after the check for an empty list, so a layout that produced nothing is not marked
        // as used.
        carimbarLayout(layout.id);
    } catch (const std::exception &erro) {
        desfazer(MotivoCancelamento::Layout, platform::messageOf(erro), 20);
        return false;
    }
    for (const QString &etiqueta : etiquetas) {
        const EnvioEtiqueta envio{EnvioEtiqueta::Via::Texto, etiqueta.toUtf8(), e.portaImpressora};
        // aprovadaGs1 has already shown the reason and cancelled the printing, so returning is
        // enough.
        if (!aprovadaGs1(envio))
            return false;
        // On a failure enviar has shown the message itself; what remains is the cancellation.
        if (!entregar(envio)) {
            m.CancelarImpressao(textoMotivo(MotivoCancelamento::Impressao));
            return false;
        }
    }
    return true;
}

// Shows a message and cancels the printing. When aviso is given the operator sees that text, while
// the cancellation still records mensagem.
void ImpressaoEtiqueta::desfazer(MotivoCancelamento motivo, const QString &mensagem, int tamanhoFonte, const QString &aviso)
{
    mostrar(aviso.isEmpty() ? mensagem : aviso, tamanhoFonte);
    m.CancelarImpressao(textoMotivo(motivo, mensagem));
}

// Adds one layout field to the select list and its source column to colunasDeDados. The two must
// grow together, because linhasDaEtiqueta finds a column's origin by its position. A constant adds
// an empty entry.
void ImpressaoEtiqueta::MontarCampoLayout(db::Query &campo, db::Query &dados, QString &lista, QStringList &colunasDeDados)
{
    const QString conteudo = campo.fieldByName(QStringLiteral("CONTEUDO")).asString();
    const QString tipo = campo.fieldByName(QStringLiteral("TIPO")).asString();
    const QString formato = literal(campo.fieldByName(QStringLiteral("FORMATO")).asString());
    const QString ordemRegistro = campo.fieldByName(QStringLiteral("ORDEM_REGISTRO")).asString();
    const bool fixo = campo.fieldByName(QStringLiteral("FIXO")).asInteger() == 1;
    const bool elimina = campo.fieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asInteger() == 1;

    QString sufixo;
    // Type U is a variable field whose values arrive as hex. The suffix in the alias marks the
    // column for decoding, and the flag switches the whole label to direct text.
    if (tipo == QLatin1String("U")) {
        sufixo = QStringLiteral("UNICODE");
        m.Impressaodll = true;
    }
    TipoCampo tipoCampo = TipoCampo::Constante;
    // Any type other than V and U is printed as a constant.
    if (tipo == QLatin1String("V") || tipo == QLatin1String("U")) {
        const std::optional<TipoCampo> daColuna = tipoDaColuna(dados, conteudo);
        if (!daColuna)
            return;
        tipoCampo = *daColuna;
    }

    const bool constante = tipoCampo == TipoCampo::Constante;
    // A number column PESO with format 990.00, in record 2, neither fixed nor trimmed, gives
    // TO_CHAR("PESO", '990.00', ...) AS X2, with kNls in place of the dots. The number after X
    // later tells which line the value belongs to. The width is read only for a padded field, so a
    // null TAMANHO does no harm elsewhere.
    const QString expressao = preencher(modeloDoCampo(tipoCampo, fixo, elimina), constante ? literal(conteudo) : identificador(conteudo),
                                        tipoCampo == TipoCampo::Numero ? formato + kNls : formato,
                                        fixo && !elimina ? largura(campo) : QString())
                              + QStringLiteral(" AS X") + ordemRegistro + sufixo;
    if (expressao.trimmed().isEmpty())
        return;
    lista += lista.isEmpty() ? QStringLiteral("SELECT ") + expressao : QStringLiteral(", \r") + expressao;
    colunasDeDados.append(constante ? QString() : conteudo);
}

// Works in two queries. The data statement is opened first, since its column types decide how each
// field is converted; then the select list is built and run with that same statement as its
// subquery.
ImpressaoEtiqueta::EtiquetaCampos ImpressaoEtiqueta::montarCampos(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    const QString id = db::numberText(layout.id);
    // A statement fixed by the job replaces the layout's own unless it is blank.
    const QString sqlDados = e.sqlFixaImpressao.trimmed().isEmpty() ? layout.sql : e.sqlFixaImpressao;
    db::Query dados(m.dataBaseNameThread);
    abrirDados(dados, sqlDados, id, e, m.quantidadeEtiquetasInternas);

    QStringList colunasDeDados;
    const QString lista = montarListaCampos(layout, dados, colunasDeDados);

    // PostgreSQL wants a name for a subquery in FROM.
    const QString sqlEtiqueta = (lista.isEmpty() ? QStringLiteral("SELECT NULL LINHA") : lista)
                                + QStringLiteral("   FROM (") + sqlDados + QStringLiteral("\n) DADOS_ETIQUETA");
    db::Query etiqueta(m.dataBaseNameThread);
    etiqueta.setSql(sqlEtiqueta);
    // The values are copied and not worked out again, so both statements run with the same ones.
    copiarParametros(dados, etiqueta);
    etiqueta.open();

    // No row is handed back as a message instead of thrown, which lets imprimirCampos cancel with
    // a reason of its own.
    if (etiqueta.isEmpty()) {
        EtiquetaCampos resultado;
        resultado.semLinha = mensagemSemLinha(id, dados);
        return resultado;
    }
    return linhasDaEtiqueta(etiqueta, colunasDeDados);
}

QString ImpressaoEtiqueta::montarListaCampos(const Cabecalho &layout, db::Query &dados, QStringList &colunasDeDados)
{
    QString lista;
    db::Query campos(m.dataBaseNameThread);
    campos.setSql(kSqlCampos);
    campos.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(layout.id);
    campos.open();
    for (campos.first(); !campos.eof(); campos.next())
        MontarCampoLayout(campos, dados, lista, colunasDeDados);
    return lista;
}

// Turns each row into one label. In file mode a change of record starts a new line: columns X1,
// X1, X2 holding A, B, C give "AB" and "C", each ended by CR LF. In direct mode the values run
// together without line breaks.
ImpressaoEtiqueta::EtiquetaCampos ImpressaoEtiqueta::linhasDaEtiqueta(db::Query &etiqueta, const QStringList &colunasDeDados)
{
    EtiquetaCampos resultado;
    const print::PrintSettings config = configuracaoImpressao();
    for (etiqueta.first(); !etiqueta.eof(); etiqueta.next()) {
        QList<TrechoZPL> linha;
        QString chaveAnterior;
        QString texto;
        QList<QPair<QString, QString>> campos;
        for (int c = 0; c < etiqueta.fieldCount(); ++c) {
            const QString nome = etiqueta.fieldName(c);
            const QString valor = etiqueta.field(c).asString();
            // Tells data from the layout's own text, which decides how juntarTrechosZPL treats '^'
            // and '~'. A position beyond the list reads as empty and so as layout text, as with
            // the lone column of a layout without fields.
            const bool dado = !colunasDeDados.value(c).isEmpty();
            if (dado)
                campos.append({colunasDeDados.value(c), valor});
            if (m.Impressaodll) {
                // Only columns marked by MontarCampoLayout are decoded; the others in the same
                // label are plain text already.
                linha.append({nome.contains(QLatin1String("UNICODE")) ? DecodificaHex(valor.toLatin1()) : valor, dado});
                continue;
            }
            // The part before the first underscore is the key, so columns named X1 and X1_1 belong
            // to the same line.
            const QString chave = nome.section(QLatin1Char('_'), 0, 0);
            if (c > 0 && chave != chaveAnterior) {
                // The finished line is joined as a whole, because whether data stands inside a
                // field depends on the pieces before it.
                texto += juntarTrechosZPL(linha).trimmed() + QStringLiteral("\r\n");
                linha = {{valor, dado}};
            } else {
                linha.append({valor, dado});
            }
            chaveAnterior = chave;
        }
        if (m.Impressaodll) {
            resultado.direto += juntarTrechosZPL(linha);
            // The bytes are not kept, since direto carries the text itself, but an exception
            // thrown here still stops the label.
            bytesDaEtiqueta(juntarTrechosZPL(linha), config.codePage, campos);
            continue;
        }
        // The loop closes a line only when the next record begins, so the last one is closed here.
        texto += juntarTrechosZPL(linha).trimmed() + QStringLiteral("\r\n");
        // One label's lines together: a ^CI on one line sets the page of the lines after it.
        resultado.linhas += bytesDaEtiqueta(texto, config.codePage, campos);
    }
    return resultado;
}

// Builds, records and delivers the label of a field layout. Everything that can stop it in the
// database happens inside the try, before the printer receives anything.
bool ImpressaoEtiqueta::imprimirCampos(const Cabecalho &layout)
{
    const TEtiqueta &e = m.etiqueta;
    const QString id = db::numberText(layout.id);
    // Clears the direct mode flag on every way out, exceptions included, so that a Unicode field
    // in this label does not affect the next one.
    struct SaiDoModoDireto
    {
        bool &impressaoDll;
        ~SaiDoModoDireto() { impressaoDll = false; }
    } saida{m.Impressaodll};
    std::optional<EnvioEtiqueta> envio;
    try {
        if (const QString inativo = mensagemInativo(layout); !inativo.isEmpty()) {
            mostrar(inativo, 20);
            // The reason has been shown already, so the catch below adds the general layout
            // message with no detail after it.
            throw platform::SilentAbort();
        }
        const EtiquetaCampos etiqueta = montarCampos(layout);
        if (!etiqueta.semLinha.isEmpty()) {
            m.CancelarImpressao(textoMotivo(MotivoCancelamento::SemLinha, etiqueta.semLinha));
            mostrar(etiqueta.semLinha, 20);
            return false;
        }
        // Can be decided only after montarCampos, which is what sets the flag.
        if (m.Impressaodll)
            envio = EnvioEtiqueta{EnvioEtiqueta::Via::Texto, etiqueta.direto.toUtf8(), e.portaImpressora};
        else
            envio = EnvioEtiqueta{e.usaSpoolImpressora ? EnvioEtiqueta::Via::ArquivoSpool : EnvioEtiqueta::Via::ArquivoPorta,
                                  etiqueta.linhas, e.portaImpressora};
        // Checked before the stamp and the carcass marks, so an empty label leaves no trace of
        // having been printed.
        if (envio->dados.trimmed().isEmpty())
            throw platform::Error(tr("O Layout (%1 - %2) não gerou nenhuma etiqueta.").arg(id, layout.descricao));
        if (layout.id != 0)
            carimbarLayout(layout.id);
        // Without a tag code there is no row to look for, so a blank one skips the marking.
        if (e.setaImpressaoClassificacaoFinalRastreabilidade && !e.cracha.trimmed().isEmpty())
            MarcarImpressaoRegistroAbate(e);
    } catch (const std::exception &erro) {
        const QString texto = dynamic_cast<const platform::SilentAbort *>(&erro) ? QString() : platform::messageOf(erro);
        const QString mensagem = mensagemFalhaCampos(id, layout.descricao, texto);
        mostrar(mensagem, 9);
        m.CancelarImpressao(textoMotivo(MotivoCancelamento::Layout, mensagem));
        return false;
    }
    if (!aprovadaGs1(*envio))
        return false;
    if (!entregar(*envio)) {
        m.CancelarImpressao(textoMotivo(MotivoCancelamento::Impressao));
        return false;
    }
    return true;
}

// Checks the bytes the printer would receive, so direct and template text is encoded first while
// file parts are used as they are. On a refusal it shows the reason and cancels, so callers must
// not cancel again.
bool ImpressaoEtiqueta::aprovadaGs1(const EnvioEtiqueta &envio)
{
    QString recusa;
    try {
        const QByteArray bytes = envio.via == EnvioEtiqueta::Via::Texto
                                     ? bytesDaEtiqueta(QString::fromUtf8(envio.dados), configuracaoImpressao().codePage)
                                     : envio.dados;
        recusa = recusaGs1(m.etiqueta, bytes);
    } catch (const std::exception &erro) {
        // An error during the check counts as a refusal: a label that could not be verified is not
        // printed.
        recusa = platform::messageOf(erro);
    }
    if (recusa.isEmpty())
        return true;
    desfazer(MotivoCancelamento::Layout, recusa, 18);
    return false;
}

// With a queue in m.envios the part is stored and true means accepted, not printed; the sending
// follows after the commit. Without one it is sent at once and the answer is the printer's.
bool ImpressaoEtiqueta::entregar(EnvioEtiqueta envio)
{
    if (m.envios) {
        m.envios->push_back(std::move(envio));
        return true;
    }
    return enviar(envio);
}
