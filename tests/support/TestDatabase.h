#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

typedef struct pg_conn PGconn;

namespace testsupport {

struct PgConnDeleter
{
    void operator()(PGconn *c) const;
};
// A libpq connection of the test's own (the host's, another user's), closed when it goes.
using PgConnection = std::unique_ptr<PGconn, PgConnDeleter>;

// A fresh database cloned from the test command's template, dropped when the object goes.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const QString &name() const { return m_name; }
    // libpq connection string of the clone (socket and user come from the PG* variables).
    QByteArray conninfo() const;

    // A new session on the clone, as the host program or another user opens one; check its
    // PQstatus before use.
    PgConnection connect() const;

    // Runs SQL on a connection of its own; fails the test on error.
    void exec(const QString &sql) const;
    // Loads the demo plant of db/demo/demo.sql.
    void loadDemoPlant() const;
    // First column of the first row as text (empty for no row or NULL).
    QString scalar(const QString &sql) const;
    // Every row, columns joined by '|'.
    QStringList rows(const QString &sql) const;

private:
    QString m_name;
};

// Base fixture for tests that need a database.
class DatabaseTest : public ::testing::Test
{
protected:
    TestDatabase db;
};

} // namespace testsupport
