/*
 * Checks that a second clone has the template's migrations but not a table made in the first, and
 * that it is dropped at the end of its scope.
 */
#include "support/TestDatabase.h"

using testsupport::DatabaseTest;
using testsupport::TestDatabase;

TEST_F(DatabaseTest, CloneIsAFreshCopyOfTheTemplateAndGoesAway)
{
    db.exec(QStringLiteral("CREATE TABLE public.probe(x int)"));
    QString other;
    {
        TestDatabase second;
        other = second.name();
        EXPECT_NE(other, db.name());
        EXPECT_EQ(second.scalar(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'probe'")),
                  QStringLiteral("0"));
        EXPECT_EQ(second.scalar(QStringLiteral("SELECT count(*) FROM public.schema_migrations")).toInt() > 0, true);
    }
    // Asked through db, because the dropped clone can no longer be queried.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'").arg(other)),
              QStringLiteral("0"));
}
