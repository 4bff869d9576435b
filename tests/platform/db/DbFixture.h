#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

// A fresh database with the alias Data_Base logged in to it.
class DbFixture : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        alias.setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo())});
        alias.open();
    }

    // Runs a statement through the layer and returns the first column of the first row as text.
    QString one(const QString &sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QString() : q.field(0).asString();
    }

    db::Database alias{QStringLiteral("Data_Base")};
};
