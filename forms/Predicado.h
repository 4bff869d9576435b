#pragma once

#include <QString>

// Pieces of the search condition the lookup dialogs put into their statements. Only result
// column names and literals built here go into the text: whatever the user types ends up inside
// one text literal and matches only itself.
namespace db {
class Query;
}

namespace forms {

// Letter case a search compares in.
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// Operator keys: the Portuguese texts of the operator lists (shown translated, compared as is).
// Plain constants: the lookups read them while the library loads.
inline constexpr QStringView OperadorContendo = u"Contendo";
inline constexpr QStringView OperadorIniciado = u"Iniciado";
inline constexpr QStringView OperadorFinalizado = u"Finalizado";

bool isPatternOperator(const QString &operador);
// The pattern operators and the comparisons "=", "<", "<=", ">", ">=", "<>": nothing else may
// stand in a search condition.
bool isKnownOperator(const QString &operador);

// The right-hand side of the condition: "LIKE '%x%' " for "Contendo", "LIKE 'x%' " for
// "Iniciado", "LIKE '%x' " for "Finalizado", otherwise the operator itself ("=", "<", "<=",
// ">", ">=", "<>") and the quoted value. The value is trimmed first. Any other operator throws.
QString Predicado(const QString &operador, const QString &valor);

// A result column as the statement refers to it: a quoted identifier. The database layer reports
// names in upper case, while PostgreSQL folds unquoted names to lower case, so a name without
// lower-case letters is taken as a folded one.
QString nomeColunaSql(const QString &coluna);

// A column of the query's result as the statement refers to it: its name exactly as the server
// reported it, so quoted mixed-case aliases are found too. A name the result lacks is taken as a
// caller's name (nomeColunaSql).
QString colunaDaConsulta(const db::Query &query, const QString &coluna);

// The text without accents ("Gaúcha" -> "Gaucha"), as voran.sem_acento gives it.
QString semAcento(const QString &texto);

// The typed text in the case the search compares in; the case modes drop accents too.
QString valorConformeCaixa(const QString &valor, ModoCaixa modo);

// The column side: Upper or Lower of the column as text without accents, or the column itself. Pattern
// operators always compare the column as text (PostgreSQL has no implicit cast to text).
QString expressaoColuna(const QString &coluna, ModoCaixa modo, const QString &operador);

// The whole line: "WHERE " + column side + " " + Predicado of the value in that case.
QString condicaoPesquisa(const QString &coluna, const QString &operador, const QString &valor, ModoCaixa modo);

// expressaoColuna and condicaoPesquisa over a column reference already in SQL form.
QString expressaoColunaSql(const QString &colunaSql, ModoCaixa modo, const QString &operador);
QString condicaoPesquisaSql(const QString &colunaSql, const QString &operador, const QString &valor, ModoCaixa modo);

// The text with LIKE's wildcards ('%', '_') and its escape character ('\') escaped, so that as
// part of a pattern it matches only itself.
QString escapeLike(const QString &text);

} // namespace forms
