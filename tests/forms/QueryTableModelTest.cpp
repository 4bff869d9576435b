/*
 * Edits a grid over a live query and checks that the change waits in the query's cache instead of
 * reaching the table. The model reads and writes through the Query, and the attached view's
 * current index decides which row is being edited, so moving it to another row posts the edit.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QTableView>

#include "platform/db/DbFixture.h"
#include "forms/QueryTableModel.h"

using db::Query;
using forms::QueryTableModel;

TEST_F(DbFixture, GridModelEditsGoThroughTheChangeCache)
{
    db.exec(QStringLiteral("create table item(id numeric primary key, nome text, qtd numeric(12,3));"
                           "insert into item values (1, 'a', 0), (2, 'b', 0)"));
    Query q;
    q.setCachedUpdates(true);
    q.setSql(QStringLiteral("select id, nome, qtd from item order by id"));
    // The last value of each column says whether it can be edited; the upper-case names still find
    // the query's lower-case fields.
    QueryTableModel model(q, {{QStringLiteral("ID"), QStringLiteral("Material"), false},
                              {QStringLiteral("NOME"), QStringLiteral("Nome"), false},
                              {QStringLiteral("QTD"), QStringLiteral("Quantidade Conferida"), true}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTableView view;
    view.setModel(&model);
    model.attachView(&view);
    q.open();

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Quantidade Conferida"));
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("abc"), Qt::EditRole)) << "text is not a number";

    view.setCurrentIndex(model.index(0, 2));
    // The decimal comma is accepted and shown again as typed, without padding to the column's
    // three decimals.
    ASSERT_TRUE(model.setData(model.index(0, 2), QStringLiteral("2,5"), Qt::EditRole));
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("2,5"));

    view.setCurrentIndex(model.index(1, 2)); // leaving the row posts it
    EXPECT_EQ(q.state(), Query::State::Browse);
    EXPECT_TRUE(q.updatesPending());
    // Posting only filled the cache, so the table still holds the inserted 0, written 0.000 by
    // numeric(12,3).
    EXPECT_EQ(db.scalar(QStringLiteral("select qtd from item where id = 1")), QStringLiteral("0.000"));
}
