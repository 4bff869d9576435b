/*
 * Runs statements through db::Query on a PostgreSQL test database and checks what travels each
 * way: parameters, nulls, numbers, dates, text and errors. The tests reach the database by two
 * routes: db.exec and db.rows build and inspect tables directly, while a Query goes through the
 * fixture's Data_Base alias without naming it. A query is used in a fixed order: its text first,
 * then values assigned by parameter name, then open for rows or execSql for the count of changed
 * rows.
 */
#include <QTimeZone>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/DbError.h"

using db::ColumnKind;
using db::Query;

TEST_F(DbFixture, RepeatedParameterIsBoundEverywhereByOneAssignment)
{
    Query q;
    // Only the bare :N and :n marks are parameters, and they count as one because case is ignored;
    // the cast, the quoted ':n' and ':x' and the trailing comment must be left alone. With 4
    // assigned, a is 4 + 1 = 5 and b is 4 joined to the literal :n.
    q.setSql(QStringList{QStringLiteral("select :N::int + 1 as a, :n::text || ':n' as b,"),
                         QStringLiteral("       ':x' as c -- :n")});
    ASSERT_EQ(q.params().count(), 1);
    q.paramByName(QStringLiteral("n")).setAsInteger(4);
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("A")).asInteger(), 5);
    EXPECT_EQ(q.fieldByName(QStringLiteral("b")).asString(), QStringLiteral("4:n"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("C")).asString(), QStringLiteral(":x"));
}

TEST_F(DbFixture, BlockBindsValuesAsLiteralsThatCannotChangeIt)
{
    db.exec(QStringLiteral("create table victim(v text, n numeric, d timestamp)"));
    // Copied in raw, the quote would end a string literal and $$ would end the body of the block,
    // so the value tries both limits at once.
    const QString evil = QStringLiteral("'; DROP TABLE victim; -- $$ \\ $x$");
    Query q;
    // PostgreSQL's DO takes no parameters, so the values have to be written into the text as
    // literals. The ::= reaches the server as :=. The COMMIT inside is accepted only when no
    // transaction is open around the block.
    q.setSql(QStringList{
        QStringLiteral("DO $$ DECLARE s text; BEGIN"),
        QStringLiteral("  s ::= :V;"),
        QStringLiteral("  INSERT INTO victim VALUES (s, :N, :D);"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END $$")});
    q.paramByName(QStringLiteral("v")).setAsString(evil);
    q.paramByName(QStringLiteral("n")).setAsFloat(-1.5);
    q.paramByName(QStringLiteral("d")).setAsDateTime(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
    q.execSql();
    EXPECT_EQ(db.rows(QStringLiteral("select v, n, to_char(d, 'DD/MM/YYYY HH24:MI') from victim")),
              QStringList{evil + QStringLiteral("|-1.5|15/12/2026 08:30")});
}

TEST_F(DbFixture, NullsOfEveryTypeTravelAndReadBack)
{
    Query q;
    q.setSql(QStringLiteral("select :s::text s, :i::int i, :f::numeric f, :d::date d, :t::timestamp t, :b::boolean b,"
                            " :s is null and :i is null and :f is null and :d is null and :t is null as all_null"));
    // s is assigned and then cleared, i, f, d and t get a QVariant that has a type but no value,
    // and b is not assigned at all; all six must reach the server as null.
    q.paramByName(QStringLiteral("s")).setAsString(QString());
    q.paramByName(QStringLiteral("s")).clear();
    q.paramByName(QStringLiteral("i")).setValue(QVariant(QMetaType::fromType<int>()));
    q.paramByName(QStringLiteral("f")).setValue(QVariant(QMetaType::fromType<double>()));
    q.paramByName(QStringLiteral("d")).setValue(QVariant(QMetaType::fromType<QDate>()));
    q.paramByName(QStringLiteral("t")).setValue(QVariant(QMetaType::fromType<QDateTime>()));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("all_null")).value(), QVariant(true));
    for (const char *name : {"s", "i", "f", "d", "t", "b"}) {
        const auto f = q.fieldByName(QString::fromLatin1(name));
        EXPECT_TRUE(f.isNull()) << name;
        // Reading a null field does not throw: it gives an empty string and 0.0, so only isNull
        // tells it from a real empty text or zero.
        EXPECT_EQ(f.asString(), QString()) << name;
        EXPECT_EQ(f.asFloat(), 0.0) << name;
    }
}

TEST_F(DbFixture, ValuesReadInTheModulesTextFormsAndKinds)
{
    Query q;
    q.setSql(QStringLiteral("select 12.500::numeric(10,3) as qtd, 2026 as ano, date '2026-03-04' as d,"
                            " timestamp '2026-03-04 05:06:07' as ts, 'Açúcar'::varchar as nome, true as flag"));
    q.open();
    // The text form drops trailing zeros and uses a decimal comma, so 12.500 reads as 12,5; the
    // dates below are written day first.
    EXPECT_EQ(q.fieldByName(QStringLiteral("QTD")).asString(), QStringLiteral("12,5"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ano")).asString(), QStringLiteral("2026"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("d")).asString(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ts")).asString(), QStringLiteral("04/03/2026 05:06:07"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ts")).asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Açúcar"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("qtd")).kind(), ColumnKind::Number);
    EXPECT_EQ(q.fieldByName(QStringLiteral("d")).kind(), ColumnKind::DateTime);
    EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).kind(), ColumnKind::Text);
    EXPECT_EQ(q.fieldByName(QStringLiteral("flag")).kind(), ColumnKind::Other);
    EXPECT_THROW(q.fieldByName(QStringLiteral("missing")), db::DbError);
}

TEST_F(DbFixture, ParametersCompareWithColumnsOfTheirOwnType)
{
    db.exec(QStringLiteral("create table oc(ano numeric(4), numero numeric(10), sit char(1), prev timestamp(0));"
                           "insert into oc values (2026, 10, 'A', '2026-12-15 00:00'), (2026, 11, 'F', '2026-12-15 10:00'),"
                           " (2025, 10, 'A', '2026-12-14 23:59')"));
    Query q;
    q.setSql(QStringLiteral("select numero from oc where ano = :ano and (:sit = 'S' or sit = 'F')"
                            " and prev between :ini and :fim order by numero"));
    q.paramByName(QStringLiteral("ano")).setAsFloat(2026);
    q.paramByName(QStringLiteral("sit")).setAsString(QStringLiteral("S"));
    q.paramByName(QStringLiteral("ini")).setAsDateTime(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    // Both bounds are midnight of 15/12, so the range is a single instant: the 00:00 row matches,
    // the 10:00 row is too late, and the 2025 row fails on both year and date.
    q.paramByName(QStringLiteral("fim")).setAsDateTime(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    q.open();
    ASSERT_EQ(q.recordCount(), 1) << "a stored time after midnight of the final day is outside";
    EXPECT_EQ(q.field(0).asInteger(), 10);
}

TEST_F(DbFixture, CursorWalksAndLocatesRows)
{
    Query q;
    q.setSql(QStringLiteral("select g as id, 'n' || g as nome from generate_series(1, 5) g order by g"));
    q.open();
    EXPECT_EQ(q.recordCount(), 5);
    QStringList seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.fieldByName(QStringLiteral("nome")).asString();
    EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("n1,n2,n3,n4,n5"));
    // The column name ignores case and the double 4.0 matches the integer 4. recNo counts from
    // zero, so the row with id 4 is number 3.
    EXPECT_TRUE(q.locate(QStringLiteral("ID"), 4.0));
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_TRUE(q.locate(QStringLiteral("nome"), QStringLiteral("n2")));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.locate(QStringLiteral("id"), 9.0));

    Query empty;
    empty.setSql(QStringLiteral("select 1 where false"));
    empty.open();
    EXPECT_TRUE(empty.isEmpty());
    // With no rows eof is true at once, so a loop of first, eof and next makes no pass, and recNo
    // gives -1 for no current row.
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recNo(), -1);
}

TEST_F(DbFixture, ExecReportsRowsAffectedAndFreesItsResultOnFailure)
{
    db.exec(QStringLiteral("create table t3(v int); insert into t3 select generate_series(1, 3)"));
    Query q;
    // The values 1, 2, 3 become 1, 3, 4: two rows change and the sum is 8.
    q.setSql(QStringLiteral("update t3 set v = v + 1 where v >= :m"));
    q.paramByName(QStringLiteral("m")).setAsInteger(2);
    EXPECT_EQ(q.execSql(), 2);
    q.setSql(QStringLiteral("update t3 set v = 1 / 0"));
    EXPECT_THROW(q.execSql(), db::DbError);
    // The sum is still 8, so the failed update changed nothing, and the alias accepts a new
    // statement after the error.
    EXPECT_EQ(one(QStringLiteral("select sum(v) from t3")), QStringLiteral("8"));
}

TEST_F(DbFixture, RepeatedColumnNamesGetACounter)
{
    Query q;
    // Names are put in capitals and a taken one gets the next counter, so the three x1 columns
    // become X1, X1_1 and X1_2. The last column is X1_1 on the server, but that name is already in
    // use, so it becomes X1_1_1.
    q.setSql(QStringLiteral("select 'a' as x1, 'b' as x1, 'c' as x2, 'd' as x1, 'e' as \"X1_1\""));
    q.open();
    QStringList names;
    for (int c = 0; c < q.fieldCount(); ++c)
        names << q.fieldName(c);
    EXPECT_EQ(names, (QStringList{QStringLiteral("X1"), QStringLiteral("X1_1"), QStringLiteral("X2"),
                                  QStringLiteral("X1_2"), QStringLiteral("X1_1_1")}));
    EXPECT_EQ(q.fieldByName(QStringLiteral("x1_2")).asString(), QStringLiteral("d"));
    EXPECT_EQ(q.sqlFieldName(1), QStringLiteral("x1")) << "the server's own name stays for SQL";
}

// Values through the layer on a session whose encoding, date style and zone the host chose.
TEST_F(DbFixture, ValuesTravelExactlyWhateverTheSessionSettings)
{
    // These settings change how the server writes text, dates and zones on the session the queries
    // below share, so code that relied on the defaults would misread the results.
    alias.executeDirect(QStringLiteral("set client_encoding to 'LATIN1'; set datestyle to 'SQL, DMY';"
                                       " set timezone to 'America/Sao_Paulo'"));
    // QDateTime compares instants, so both zone cases match whatever zone the field is expressed
    // in: 14:00 at +05:30 is 08:30 UTC.
    const QDateTime utc0830(QDate(2026, 12, 15), QTime(8, 30), QTimeZone::utc());
    struct Case
    {
        const char *what;
        QString sql;
        std::function<void(db::Param &)> bind; // of :v; none for a statement without it
        QVariant expected;                     // what the field reads as; invalid: the statement is refused
        QString refusal = {};                  // part of the message of a refused value
    };
    // The integers sit on limits: 2147483648 is one above the largest 32-bit int, and
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992. Infinite dates
    // have no QDateTime counterpart and read as the last millisecond of year 9999 and the first
    // day of year 100.
    const Case cases[] = {
        {"NaN", "select :v::numeric", [](db::Param &p) { p.setAsFloat(std::nan("")); }, {}, "'v'"},
        {"+infinity", "select :v::float8", [](db::Param &p) { p.setAsFloat(HUGE_VAL); }, {}, "'v'"},
        {"-infinity", "select :v::numeric", [](db::Param &p) { p.setAsFloat(-HUGE_VAL); }, {}, "'v'"},
        {"2^31 sent", "select :v::bigint + 0", [](db::Param &p) { p.setAsInteger(2147483648LL); }, qlonglong(2147483648LL)},
        {"2^31 read", "select 2147483648::bigint", {}, qlonglong(2147483648LL)},
        {"2^53 + 1 read", "select 9007199254740993::bigint", {}, qlonglong(9007199254740993LL)},
        {"infinity date", "select 'infinity'::date", {}, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))},
        {"-infinity time stamp", "select '-infinity'::timestamp", {}, QDateTime(QDate(100, 1, 1), QTime(0, 0))},
        {"SQL, DMY date", "select date '2026-03-04'", {}, QDateTime(QDate(2026, 3, 4), QTime(0, 0))},
        {"SQL, DMY time stamp sent and read", "select :v::timestamp",
         [](db::Param &p) { p.setAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); },
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))},
        {"time stamp with zone", "select timestamptz '2026-12-15 08:30:00+00'", {}, utc0830},
        {"zone given with minutes", "select timestamptz '2026-12-15 14:00:00+05:30'", {}, utc0830},
        {"LATIN1 text read", "select 'Açúcar e Ração'::text", {}, QStringLiteral("Açúcar e Ração")},
        {"LATIN1 text sent", "select :v::text || 'ção'", [](db::Param &p) { p.setAsString(QStringLiteral("Mão-")); },
         QStringLiteral("Mão-ção")},
        {"a character LATIN1 lacks", "select :v::text", [](db::Param &p) { p.setAsString(QStringLiteral("Łódź")); }, {},
         "LATIN1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Query q;
        q.setSql(c.sql);
        if (c.bind)
            c.bind(q.paramByName(QStringLiteral("v")));
        if (!c.expected.isValid()) {
            try {
                q.open();
                ADD_FAILURE() << "accepted";
            } catch (const db::DbError &e) {
                EXPECT_TRUE(e.message().contains(c.refusal)) << e.what();
                EXPECT_TRUE(e.serverText().isEmpty()) << "refused before the server saw it";
            }
            continue;
        }
        q.open();
        const QVariant v = q.field(0).value();
        if (c.expected.metaType().id() == QMetaType::QDateTime)
            EXPECT_EQ(v.toDateTime(), c.expected.toDateTime()) << v.toDateTime().toString(Qt::ISODateWithMs).toStdString();
        else
            EXPECT_EQ(v, c.expected) << v.toString().toStdString();
    }
    // The session keeps the settings its owner chose.
    EXPECT_EQ(one(QStringLiteral("select current_setting('DateStyle')")), QStringLiteral("SQL, DMY"));
    EXPECT_EQ(one(QStringLiteral("select 2147483648::bigint * 2")), QStringLiteral("4294967296"));
}
