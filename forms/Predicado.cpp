/*
 * Builds the WHERE line of a lookup search from a column, an operator, a typed value and a letter
 * case. The column becomes a quoted identifier and then an expression, the value is folded and
 * becomes a text literal, and condicaoPesquisaSql joins the two. Both sides get the same case
 * mode, because a column folded one way would not match a value folded another. The functions keep
 * no state, so they can be called in any order.
 */
#include "forms/Predicado.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

namespace forms {

namespace {

QString textLiteral(const QString &text)
{
    return db::sqlLiteral(db::DataType::String, text);
}

// A name exactly as given, as a quoted identifier.
QString identificadorSql(QString name)
{
    // An embedded quote is doubled, as SQL requires inside a quoted identifier: a"b becomes
    // "a""b".
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

} // namespace

bool isPatternOperator(const QString &operador)
{
    return operador == OperadorContendo || operador == OperadorIniciado || operador == OperadorFinalizado;
}

bool isKnownOperator(const QString &operador)
{
    static constexpr QStringView comparisons[] = {u"=", u"<", u"<=", u">", u">=", u"<>"};
    return isPatternOperator(operador) || std::find(std::begin(comparisons), std::end(comparisons), operador) != std::end(comparisons);
}

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        // The text 50%_a becomes 50\%\_a. Backslash is PostgreSQL's default LIKE escape, so the
        // condition needs no ESCAPE clause.
        if (ch == u'\\' || ch == u'%' || ch == u'_')
            out += u'\\';
        out += ch;
    }
    return out;
}

QString Predicado(const QString &operador, const QString &valor)
{
    // Only the value is escaped; the wildcards are added afterwards and keep their meaning. An
    // empty value with "Contendo" gives the pattern %%, which matches any text that is not null.
    const QString value = valor.trimmed();
    const QString any = QStringLiteral("%");
    if (operador == OperadorContendo)
        return QStringLiteral("LIKE ") + textLiteral(any + escapeLike(value) + any) + u' ';
    if (operador == OperadorIniciado)
        return QStringLiteral("LIKE ") + textLiteral(escapeLike(value) + any) + u' ';
    if (operador == OperadorFinalizado)
        return QStringLiteral("LIKE ") + textLiteral(any + escapeLike(value)) + u' ';
    // The operator goes into the statement unquoted below, so anything outside the known list has
    // to stop here.
    if (!isKnownOperator(operador))
        throw platform::Error(QCoreApplication::translate("forms::Predicado", "Operador de pesquisa inválido: %1").arg(operador));
    return operador + u' ' + textLiteral(value) + u' ';
}

QString nomeColunaSql(const QString &coluna)
{
    const QString name = coluna.trimmed();
    // NOME becomes "nome", while Nome keeps its capitals and is quoted as it stands.
    const bool folded = name == name.toUpper();
    return identificadorSql(folded ? name.toLower() : name);
}

QString semAcento(const QString &texto)
{
    // Form D splits an accented letter into its base and combining marks, so ç becomes c plus a
    // cedilla mark. Dropping the marks leaves the c, and form C joins again whatever else was
    // split.
    QString decomposto = texto.normalized(QString::NormalizationForm_D);
    decomposto.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposto.normalized(QString::NormalizationForm_C);
}

QString valorConformeCaixa(const QString &valor, ModoCaixa modo)
{
    switch (modo) {
    case ModoCaixa::Maiusculas: return semAcento(valor).toUpper();
    case ModoCaixa::Minusculas: return semAcento(valor).toLower();
    case ModoCaixa::Identico: return valor;
    }
    return valor;
}

QString expressaoColunaSql(const QString &colunaSql, ModoCaixa modo, const QString &operador)
{
    const QString asText = QStringLiteral("CAST(%1 AS text)").arg(colunaSql);
    // The same expressions as the indexes of db/ that serve the searches.
    switch (modo) {
    case ModoCaixa::Maiusculas: return QStringLiteral("Upper(voran.sem_acento(%1))").arg(asText);
    case ModoCaixa::Minusculas: return QStringLiteral("Lower(voran.sem_acento(%1))").arg(asText);
    // With a comparison operator the column keeps its own type. The case modes above compare even
    // numbers as text, where '9' is greater than '10'.
    case ModoCaixa::Identico: return isPatternOperator(operador) ? asText : colunaSql;
    }
    return colunaSql;
}

QString expressaoColuna(const QString &coluna, ModoCaixa modo, const QString &operador)
{
    return expressaoColunaSql(nomeColunaSql(coluna), modo, operador);
}

QString condicaoPesquisaSql(const QString &colunaSql, const QString &operador, const QString &valor, ModoCaixa modo)
{
    // For the column NOME, "Contendo", the value São and Maiusculas, the line reads WHERE
    // Upper(voran.sem_acento(CAST("nome" AS text))) LIKE '%SAO%'.
    return QStringLiteral("WHERE ") + expressaoColunaSql(colunaSql, modo, operador) + u' '
           + Predicado(operador, valorConformeCaixa(valor, modo));
}

QString condicaoPesquisa(const QString &coluna, const QString &operador, const QString &valor, ModoCaixa modo)
{
    return condicaoPesquisaSql(nomeColunaSql(coluna), operador, valor, modo);
}

QString colunaDaConsulta(const db::Query &query, const QString &coluna)
{
    const int index = query.fieldIndex(coluna.trimmed());
    if (index < 0)
        return nomeColunaSql(coluna);
    // The server's spelling is quoted without the case folding of nomeColunaSql, which would turn
    // an alias created as "TOTAL" into "total".
    return identificadorSql(query.sqlFieldName(index));
}

} // namespace forms
