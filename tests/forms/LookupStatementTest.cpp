/*
 * Pins down the SQL text and the column choice behind the lookup screens by comparing exact
 * strings and index lists, with no database involved. Predicado turns an operator and a typed
 * value into an operator with its literal, and condicaoPesquisa puts the quoted column in front to
 * form a WHERE line. The lookup functions keep a statement as a list of lines in which
 * withCondition and withOrder each replace their own part. toggledOrder works on one plain string
 * instead and finds the previous direction in that text.
 */
#include "forms/LookupColumns.h"
#include "forms/LookupStatement.h"
#include "forms/Predicado.h"
#include "platform/Error.h"

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overload has to
// sit in Qt's namespace; without it a failure would list a QString as a container of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using forms::ModoCaixa;

TEST(PredicadoTest, BuildsEachOperatorWithTheValueTrimmedAndKeptInsideOneLiteral)
{
    // In the wildcard cases the four backslashes of the C++ source are two in the SQL text. The
    // E'' string reduces them to one, so LIKE reads \% as a plain percent sign while the outer %
    // stays a wildcard. With = no pattern is matched, so 50% needs no escape.
    const struct
    {
        QString operador, valor, expected;
    } cases[] = {
        {"Contendo", "  ALHO ", "LIKE '%ALHO%' "},
        {"Iniciado", "ALHO", "LIKE 'ALHO%' "},
        {"Finalizado", "ALHO", "LIKE '%ALHO' "},
        {"Contendo", "", "LIKE '%%' "},
        {"=", " 10 ", "= '10' "},
        {"<", "10", "< '10' "},
        {"<=", "10", "<= '10' "},
        {">", "10", "> '10' "},
        {">=", "10", ">= '10' "},
        {"<>", "10", "<> '10' "},
        // Quotes are doubled; comment and statement separators stay text inside the literal.
        {"=", "D'AVILA", "= 'D''AVILA' "},
        {"Contendo", "x'; DROP TABLE t; --", "LIKE '%x''; DROP TABLE t; --%' "},
        // Typed wildcards match themselves only.
        {"Contendo", "50%", "LIKE E'%50\\\\%%' "},
        {"Iniciado", "A_B", "LIKE E'A\\\\_B%' "},
        {"=", "50%", "= '50%' "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(forms::Predicado(c.operador, c.valor), c.expected) << c.operador.toStdString() << " " << c.valor.toStdString();
}

TEST(PredicadoTest, AnOperatorOutsideTheListsIsRefused)
{
    // Operator names match exactly: "contendo" fails on its small c, and LIKE is refused although
    // Contendo produces it. The operator goes into the SQL outside the literal, so only listed
    // ones may pass.
    for (const QString op : {"= 1 OR 1 =", "LIKE", "contendo", "; DROP TABLE t; --", ""})
        EXPECT_THROW(forms::Predicado(op, QStringLiteral("10")), platform::Error) << op.toStdString();
}

TEST(PredicadoTest, ConditionFollowsTheLetterCaseMode)
{
    // Case and accents are changed on both sides, since changing one alone would miss matches: the
    // column is wrapped in Upper and sem_acento, and joão becomes JOAO.
    EXPECT_EQ(forms::condicaoPesquisa("NOME", "Contendo", "joão", ModoCaixa::Maiusculas),
              "WHERE Upper(voran.sem_acento(CAST(\"nome\" AS text))) LIKE '%JOAO%' ");
    EXPECT_EQ(forms::condicaoPesquisa("NOME", "Iniciado", "JoÃo Çé", ModoCaixa::Minusculas),
              "WHERE Lower(voran.sem_acento(CAST(\"nome\" AS text))) LIKE 'joao ce%' ");
    EXPECT_EQ(forms::condicaoPesquisa("NOME", "Finalizado", "Jõ", ModoCaixa::Identico),
              "WHERE CAST(\"nome\" AS text) LIKE '%Jõ' ");
    // A comparison operator leaves the column without the text cast, so PostgreSQL compares in the
    // column's own type; as text, '10' would sort before '5'.
    EXPECT_EQ(forms::condicaoPesquisa("CODIGO", ">=", "5", ModoCaixa::Identico), "WHERE \"codigo\" >= '5' ");
}

TEST(PredicadoTest, ColumnNamesAreQuotedIdentifiers)
{
    // A name written all in capitals is folded to lower case, as PostgreSQL stores unquoted names.
    // Mixed case such as Nome is kept once trimmed, and a quote inside the name is doubled.
    EXPECT_EQ(forms::nomeColunaSql("NOME"), "\"nome\"");
    EXPECT_EQ(forms::nomeColunaSql(" Nome "), "\"Nome\"");
    EXPECT_EQ(forms::nomeColunaSql("A\"B"), "\"a\"\"b\"");
}

TEST(LookupStatementTest, EverySearchReplacesThePreviousCondition)
{
    QStringList lines = forms::lookup::frame("SELECT * FROM (", "SELECT 1 AS a", ") X");
    lines << "ORDER BY \"a\"";
    // The second call must drop a = '1' rather than add to it, and must leave the order line after
    // its own marker untouched.
    lines = forms::lookup::withCondition(lines, "WHERE \"a\" = '1' ");
    lines = forms::lookup::withCondition(lines, "WHERE \"a\" = '2' ");
    EXPECT_EQ(lines, QStringList({"SELECT * FROM (", "SELECT 1 AS a", ") X", "/* Clausula WHERE */",
                                  "WHERE \"a\" = '2' ", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));

    lines = forms::lookup::withOrder(lines, "ORDER BY \"b\"");
    lines = forms::lookup::withOrder(lines, "ORDER BY \"c\"");
    EXPECT_EQ(lines.mid(3), QStringList({"/* Clausula WHERE */", "WHERE \"a\" = '2' ", "/* Clausula ORDER BY */",
                                         "ORDER BY \"c\""}));
}

TEST(LookupStatementTest, CallersMarkerTextDoesNotCaptureTheCondition)
{
    // Both markers stand inside the caller's own line at index 1. Looking for marker text anywhere
    // in a line would stop there and put the condition inside the inner query.
    const QString callers = "SELECT 1 AS a /* Clausula WHERE */ /* Clausula ORDER BY */";
    const QStringList lines = forms::lookup::withCondition(forms::lookup::frame("SELECT * FROM (", callers, ") X"), "WHERE x");
    EXPECT_EQ(lines.at(1), callers);
    EXPECT_EQ(lines.mid(3), QStringList({"/* Clausula WHERE */", "WHERE x", "/* Clausula ORDER BY */"}));
}

TEST(LookupStatementTest, TitleClicksAlternateTheDirection)
{
    const QString base = "SELECT a, b FROM t\nWHERE b LIKE :WordSearch\n";
    const QString first = forms::lookup::toggledOrder(base, "\"a\"");
    EXPECT_EQ(first, "SELECT a, b FROM t where b LIKE :WordSearch order by \"a\" ASC /* ORDER ASC */");
    // The only state is the text itself: each result is fed back in, so ASC on the same column
    // becomes DESC and the third click gives ASC again.
    const QString second = forms::lookup::toggledOrder(first, "\"a\"");
    EXPECT_EQ(second, "SELECT a, b FROM t where b LIKE :WordSearch order by \"a\" DESC /* ORDER DESC */");
    EXPECT_EQ(forms::lookup::toggledOrder(second, "\"a\""),
              "SELECT a, b FROM t where b LIKE :WordSearch order by \"a\" ASC /* ORDER ASC */");
    // Another column starts ascending.
    EXPECT_EQ(forms::lookup::toggledOrder(first, "\"b\""),
              "SELECT a, b FROM t where b LIKE :WordSearch order by \"b\" ASC /* ORDER ASC */");
    // Without a condition the order follows the head directly.
    EXPECT_EQ(forms::lookup::toggledOrder("SELECT a FROM t ORDER BY x\n", "\"a\""),
              "SELECT a FROM t order by \"a\" ASC /* ORDER ASC */");
    // A text ordered by exactly that column, with no direction, loses its order.
    EXPECT_EQ(forms::lookup::toggledOrder("SELECT a FROM t order by \"a\"", "\"a\""), "SELECT a FROM t");
}

TEST(LookupColumnsTest, ReportGridShowsNineDataColumnsBesideTheCheckBox)
{
    using forms::lookup::reportColumns;
    const QStringList withFlag{"SEL", "CODIGO", "NOME", "ATIVO"};

    // The active column is found without regard to case, "ativo" matching ATIVO at index 3. It and
    // the check box at 0 are left out, leaving 1 and 2.
    auto multi = reportColumns(withFlag, true, "ativo");
    EXPECT_EQ(multi.selection, 0);
    EXPECT_EQ(multi.active, 3);
    EXPECT_EQ(multi.shown, QList<int>({1, 2}));
    EXPECT_EQ(multi.searchable, QList<int>({1, 2}));

    auto single = reportColumns({"CODIGO", "NOME", "ATIVO"}, false, "ATIVO");
    EXPECT_EQ(single.selection, -1);
    EXPECT_EQ(single.active, 2);
    EXPECT_EQ(single.shown, QList<int>({0, 1}));

    // The flag in the middle is still left out, not the last data column.
    auto middle = reportColumns({"CODIGO", "ATIVO", "NOME"}, false, "ATIVO");
    EXPECT_EQ(middle.shown, QList<int>({0, 2}));

    QStringList many;
    for (int i = 1; i <= 12; ++i)
        many << QString("C%1").arg(i);
    // The limit of nine applies to the shown columns only: of C1 to C12 the grid shows indexes 0
    // to 8, while all twelve can be searched.
    auto wide = reportColumns(many, false, QString());
    EXPECT_EQ(wide.shown.size(), 9);
    EXPECT_EQ(wide.shown.last(), 8);
    EXPECT_EQ(wide.searchable.size(), 12);

    // The number counts the check box as column 0, so 1 stays 1 when there is one and becomes 0
    // when there is none.
    EXPECT_EQ(forms::lookup::resultColumn(1, true), 1);
    EXPECT_EQ(forms::lookup::resultColumn(1, false), 0);
}

} // namespace
