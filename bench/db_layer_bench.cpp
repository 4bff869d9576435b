// The database layer against raw libpq on the same statements. Fetch10k_Raw only touches libpq's
// text; Fetch10k_RawTyped also turns each value into what the layer hands out (a double, a
// QString, a local QDateTime) the quickest way by hand, so Layer / RawTyped is the layer's own
// cost. The raw updates run
// in one transaction, as the layer's do. Fetch200kText_Win1252_Layer reads text on a connection
// whose client encoding is not UTF-8.
// Connection: CONFERENCIA_BENCH_DB (a libpq connection string); scripts/bench.sh sets it.
#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>
#include <QTimeZone>
#include <charconv>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <memory>

#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace {

// Stateless deleters through which unique_ptr calls PQfinish and PQclear, so a result is freed at
// the end of the iteration that made it, outside any explicit cleanup.
struct Finish { void operator()(PGconn *c) const { PQfinish(c); } };
struct Clear { void operator()(PGresult *r) const { PQclear(r); } };
using Conn = std::unique_ptr<PGconn, Finish>;
using Result = std::unique_ptr<PGresult, Clear>;

QByteArray conninfo() { return qgetenv("CONFERENCIA_BENCH_DB"); }

// One connection shared by the raw benchmarks and prepareTables, made on the first call and closed
// at exit. Callers borrow the pointer and must not finish it. PQconnectdb returns an object even
// when connecting fails, so main checks PQstatus before anything else uses it.
PGconn *raw()
{
    static Conn c(PQconnectdb(conninfo().constData()));
    return c.get();
}

// Opens the alias that main names as default, which the db::Query objects below rely on because
// they name none. Benchmarks call this before their loop, so connecting is not timed.
db::Database &layer()
{
    static db::Database d(QStringLiteral("Data_Base"));
    // Initialising this static runs the lambda once, however often the benchmark library re-enters
    // the functions that call layer().
    static bool opened = [] {
        d.setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(conninfo())});
        d.open();
        return true;
    }();
    (void)opened;
    return d;
}

void prepareTables()
{
    // PQexec accepts several statements in one string, which PQexecParams does not. Existing
    // tables and rows are kept, so later runs read the data of the first, dates included.
    PQclear(PQexec(raw(), R"(
        CREATE TABLE IF NOT EXISTS bench_wide AS
        SELECT g AS id, g * 1.5 AS n1, g * 2.5 AS n2, g * 3.5 AS n3, g * 4.5 AS n4, g * 5.5 AS n5,
               'texto ' || g AS t1, 'outro ' || g AS t2, md5(g::text) AS t3, md5((g+1)::text) AS t4, 'x' AS t5,
               localtimestamp(0) - g * interval '1 hour' AS d1, current_date - g AS d2,
               localtimestamp(0) AS d3, current_date AS d4,
               g % 7 AS i1, g % 11 AS i2, g % 13 AS i3, 'S' AS s1, 'N' AS s2
          FROM generate_series(1, 10000) g;
        CREATE UNIQUE INDEX IF NOT EXISTS bench_wide_pk ON bench_wide(id);
        CREATE TABLE IF NOT EXISTS bench_item(id numeric PRIMARY KEY, qtd numeric(12,3));
        INSERT INTO bench_item SELECT g, 0 FROM generate_series(1, 500) g ON CONFLICT DO NOTHING;
        ANALYZE bench_wide; ANALYZE bench_item;)"));
}

void BM_SelectByKey_Raw(benchmark::State &state)
{
    int key = 1;
    for (auto _ : state) {
        // Keeps the key within the ids 1 to 10000: key 1 gives 2, 9999 gives 10000 and 10000 wraps
        // to 1, so each lookup finds a row.
        const QByteArray k = QByteArray::number(key++ % 10000 + 1);
        const char *values[] = {k.constData()};
        // No parameter types are given, so the server infers them; the final 0 asks for text
        // results.
        Result r(PQexecParams(raw(), "select t1, n1 from bench_wide where id = $1", 1, nullptr, values, nullptr, nullptr, 0));
        benchmark::DoNotOptimize(PQgetvalue(r.get(), 0, 0));
    }
}

void BM_SelectByKey_Layer(benchmark::State &state)
{
    layer();
    int key = 1;
    for (auto _ : state) {
        // A new query each time, so setting the text and binding the parameter are part of the
        // measured cost.
        db::Query q;
        q.setSql(QStringLiteral("select t1, n1 from bench_wide where id = :id"));
        q.paramByName(QStringLiteral("id")).setAsInteger(key++ % 10000 + 1);
        q.open();
        benchmark::DoNotOptimize(q.fieldByName(QStringLiteral("t1")).asString());
    }
}

void BM_Fetch10k_Raw(benchmark::State &state)
{
    for (auto _ : state) {
        // The whole result is in memory when PQexec returns; PQgetvalue then only hands out
        // pointers into it.
        Result r(PQexec(raw(), "select * from bench_wide"));
        const int rows = PQntuples(r.get()), cols = PQnfields(r.get());
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                benchmark::DoNotOptimize(PQgetvalue(r.get(), i, j));
    }
}

// What a careful program on raw libpq does to use the values: numbers parsed in place, texts
// decoded, date-times read field by field in the system zone (read once).
int digits(const char *s, int n)
{
    // Expects exactly n ASCII digits and checks none: "2024" grows as 2, 20, 202, 2024.
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

QVariant typedValue(const PGresult *r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return {};
    const char *s = PQgetvalue(r, row, col);
    // Looked up once, so the zone's cost does not fall on each date.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    switch (PQftype(r, col)) {
    case 1700: case 20: case 21: case 23: case 700: case 701: {
        double d = 0;
        // Parses in place within the value's length, without a copy or the locale.
        std::from_chars(s, s + PQgetlength(r, row, col), d);
        return d;
    }
    case 1114:
        // Fixed offsets into ISO text: in "2024-03-05 14:07:09" the month starts at 5, the day at
        // 8, the hour at 11, the minute at 14 and the second at 17. Another DateStyle would break
        // them.
        return QDateTime(QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2)),
                         QTime(digits(s + 11, 2), digits(s + 14, 2), digits(s + 17, 2)), zone);
    case 1082:
        return QDateTime(QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2)), QTime(0, 0), zone);
    default:
        return QString::fromUtf8(s, PQgetlength(r, row, col));
    }
}

void BM_Fetch10k_RawTyped(benchmark::State &state)
{
    for (auto _ : state) {
        Result r(PQexec(raw(), "select * from bench_wide"));
        const int rows = PQntuples(r.get()), cols = PQnfields(r.get());
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                benchmark::DoNotOptimize(typedValue(r.get(), i, j));
    }
}

void BM_Fetch10k_Layer(benchmark::State &state)
{
    layer();
    for (auto _ : state) {
        db::Query q;
        q.setSql(QStringLiteral("select * from bench_wide"));
        q.open();
        const int cols = q.fieldCount();
        for (q.first(); !q.eof(); q.next())
            for (int j = 0; j < cols; ++j)
                benchmark::DoNotOptimize(q.value(q.recNo(), j));
    }
}

// 200,000 text values read through the layer on a connection whose client encoding is WIN1252,
// as some hosts leave it: the cost of decoding each value from the connection's encoding.
void BM_Fetch200kText_Win1252_Layer(benchmark::State &state)
{
    // Changes the session that all layer benchmarks share, outside the timed loop.
    layer().executeDirect(QStringLiteral("SET client_encoding TO 'WIN1252'"));
    for (auto _ : state) {
        db::Query q;
        // The accented letters keep the values from being plain ASCII, so decoding has real work
        // to do.
        q.setSql(QStringLiteral("select 'Coração ' || g from generate_series(1, 200000) g"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            benchmark::DoNotOptimize(q.value(q.recNo(), 0));
    }
    // Restored because the update benchmark that follows uses the same connection.
    layer().executeDirect(QStringLiteral("SET client_encoding TO 'UTF8'"));
}

void BM_Update500_Raw(benchmark::State &state)
{
    double v = 0;
    for (auto _ : state) {
        v += 1;
        const QByteArray qtd = QByteArray::number(v);
        // One transaction means one commit for the 500 updates. The unnamed Result is cleared at
        // the end of the statement.
        Result(PQexec(raw(), "BEGIN"));
        for (int id = 1; id <= 500; ++id) {
            const QByteArray k = QByteArray::number(id);
            // Order matters: quantity for $1, id for $2.
            const char *values[] = {qtd.constData(), k.constData()};
            Result r(PQexecParams(raw(), "update bench_item set qtd = $1 where id = $2", 2, nullptr, values, nullptr, nullptr, 0));
        }
        Result(PQexec(raw(), "COMMIT"));
    }
}

void BM_Update500_Layer(benchmark::State &state)
{
    layer();
    // Declared before the query that keeps its address, so it is destroyed after it.
    db::UpdateSql upd{{QStringLiteral("update bench_item set qtd = :qtd where id = :OLD_id")}, {}};
    db::Query q;
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.setSql(QStringLiteral("select id, qtd from bench_item order by id"));
    q.open();
    double v = 0;
    for (auto _ : state) {
        // Editing the 500 rows is left out of the time; only applying and committing the updates
        // is measured.
        state.PauseTiming();
        v += 1;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(QStringLiteral("qtd")).setAsFloat(v);
            q.post();
        }
        state.ResumeTiming();
        q.applyUpdates();
        q.commitUpdates();
    }
}

// The library chooses the iteration count and may call a function several times, so setup before a
// loop can repeat.
BENCHMARK(BM_SelectByKey_Raw);
BENCHMARK(BM_SelectByKey_Layer);
BENCHMARK(BM_Fetch10k_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch10k_RawTyped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch10k_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch200kText_Win1252_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update500_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update500_Layer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    db::aliases::setDefaultName(QStringLiteral("Data_Base"));
    // The empty string is tested first because libpq would otherwise fall back on its own defaults
    // and could connect to some other database, where prepareTables would create tables.
    if (conninfo().isEmpty() || PQstatus(raw()) != CONNECTION_OK) {
        fprintf(stderr, "set CONFERENCIA_BENCH_DB to a libpq connection string (scripts/bench.sh does)\n");
        return 1;
    }
    prepareTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
