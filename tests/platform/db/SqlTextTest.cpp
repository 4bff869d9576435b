/*
 * Checks how parseSql finds the named parameters of a statement and how its result becomes text to
 * send, either with numbered places or, for a DO block, with the values written in as literals.
 * The literal form of each data type is checked through sqlLiteral as well. None of this needs a
 * database.
 */
#include <QDateTime>
#include <gtest/gtest.h>

#include "platform/db/SqlText.h"

using db::DataType;
using db::parseSql;

TEST(SqlText, RepeatedNameIsOneParameterNumberedOnce)
{
    const auto p = parseSql(QStringLiteral("select :A, :b, :a from t where x = :B"));
    EXPECT_EQ(p.names, (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_EQ(p.positionalText(), QStringLiteral("select $1, $2, $1 from t where x = $2"));
    EXPECT_FALSE(p.isBlock);
}

TEST(SqlText, CastsQuotesAndCommentsAreNotParameters)
{
    struct Case { const char *sql; const char *expected; };
    // In an E string a backslash escapes the quote, and a block comment closes only after the one
    // nested in it, so the :no names in both are skipped.
    const Case cases[] = {
        {"select x::numeric, ':x', \":y\" from t", "select x::numeric, ':x', \":y\" from t"},
        {"select 'it''s :no', E'\\' :no', :yes", "select 'it''s :no', E'\\' :no', $1"},
        {"select 1 -- :no\n, :yes /* :no /* :nested */ :no */", "select 1 -- :no\n, $1 /* :no /* :nested */ :no */"},
        {"x ::= :v", "x := $1"},
        {"a := 1", "a := 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseSql(QString::fromUtf8(c.sql)).positionalText(), QString::fromUtf8(c.expected)) << c.sql;
}

TEST(SqlText, BlockIsRecognisedAndBoundAsLiterals)
{
    const auto p = parseSql(QStringLiteral("-- note\n  do $$ begin x ::= :v; y ::= :n; end $$"));
    ASSERT_TRUE(p.isBlock);
    // The $ is taken out of the string as chr(36), so a value cannot form the $$ that ends the
    // block; the negative number gets brackets.
    const QString text = p.literalText({{DataType::String, QStringLiteral("a'b$c\\")}, {DataType::Float, -2.5}});
    EXPECT_EQ(text, QStringLiteral("-- note\n  do $$ begin x := E'a''b' || chr(36) || E'c\\\\'; y := (-2.5); end $$"));
    EXPECT_FALSE(parseSql(QStringLiteral("select 1 as do_it")).isBlock);
    EXPECT_FALSE(parseSql(QStringLiteral("double")).isBlock);
}

TEST(SqlText, LiteralsOfEveryType)
{
    EXPECT_EQ(db::sqlLiteral(DataType::Integer, 42), QStringLiteral("42"));
    // Text that is not an integer becomes NULL instead of reaching the statement.
    EXPECT_EQ(db::sqlLiteral(DataType::Integer, QStringLiteral("1; drop")), QStringLiteral("NULL"));
    EXPECT_EQ(db::sqlLiteral(DataType::Float, 0.1), QStringLiteral("0.1"));
    EXPECT_EQ(db::sqlLiteral(DataType::Date, QDate(2026, 12, 15)), QStringLiteral("DATE '2026-12-15'"));
    EXPECT_EQ(db::sqlLiteral(DataType::DateTime, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("TIMESTAMP '2026-01-02 03:04:05.000'"));
    EXPECT_EQ(db::sqlLiteral(DataType::String, QVariant()), QStringLiteral("NULL"));
    EXPECT_EQ(db::sqlLiteral(DataType::Boolean, true), QStringLiteral("TRUE"));
}
