/*
 * Exercises the module's shared helper routines, first those that ask the database, then those
 * that work on text and the environment alone. The database tests use a fixture whose data module
 * is logged in to a fresh database; they plant rows by plain SQL and read them back through the
 * helpers. The other tests need no connection.
 */
#include <QSysInfo>
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"

TEST_F(ModuleFixture, CompanyNameServerClockAndUser)
{
    db.exec(QStringLiteral("insert into voran_fis.empresa(codigo_empresa, razao_social) values (7, 'Frigorífico São João ltda')"));
    // Zero and negative codes stand for all companies and need no row; a positive code without a
    // row, such as 99, gives an empty name.
    EXPECT_EQ(GetNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetNomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetNomeEmpresa(7), QStringLiteral("FRIGORíFICO SãO JOãO LTDA")) << "only a to z are raised";
    EXPECT_EQ(GetNomeEmpresa(99), QString());
    EXPECT_LT(qAbs(GetDataHoraServidor().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(GetUsuarioBanco(), db.scalar(QStringLiteral("select session_user")));
    dm->SetEmpresa(7);
    EXPECT_EQ(GetEmpresa(), QVariant(7));
}

TEST_F(ModuleFixture, SequenceByTrimmedNameOrItsOwnMessage)
{
    db.exec(QStringLiteral("create sequence voran.sq_teste start 41"));
    EXPECT_EQ(GetSequencial(QStringLiteral("  voran.sq_teste ")), 41.0);
    try {
        GetSequencial(QStringLiteral(" voran.sq_nada "));
        FAIL();
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence voran.sq_nada não existe!"));
    }
}

TEST_F(ModuleFixture, FieldLookupReturnsFirstValueOrNull)
{
    db.exec(QStringLiteral("insert into voran_fis.empresa(codigo_empresa, razao_social) values (1, 'Um'), (2, 'Dois')"));
    EXPECT_EQ(BuscaValorCampo(QStringLiteral("voran_fis.empresa"), QStringLiteral("razao_social"),
                              QStringLiteral("codigo_empresa"), 2, {}),
              QVariant(QStringLiteral("Dois")));
    EXPECT_TRUE(BuscaValorCampo(QStringLiteral("voran_fis.empresa"), QStringLiteral("razao_social"),
                                QStringLiteral("codigo_empresa"), 3, {}).isNull());
    // The last argument narrows the key lookup: company 2 exists, but the added condition excludes
    // it, so the result is null as for a missing row.
    EXPECT_TRUE(BuscaValorCampo(QStringLiteral("voran_fis.empresa"), QStringLiteral("razao_social"),
                                QStringLiteral("codigo_empresa"), 2, QStringLiteral("codigo_empresa > 5")).isNull());
    // Names go into the text, so anything but a plain name is refused before a statement runs.
    const struct { const char *tabela, *campo, *chave; } bad[] = {
        {"voran_fis.empresa; delete from voran_fis.empresa", "razao_social", "codigo_empresa"},
        {"voran_fis.empresa", "(select 1)", "codigo_empresa"},
        {"voran_fis.empresa", "razao_social", "codigo_empresa = codigo_empresa or 1"},
        {"a.b.c.d", "razao_social", "codigo_empresa"},
    };
    for (const auto &b : bad)
        EXPECT_THROW(BuscaValorCampo(QString::fromUtf8(b.tabela), QString::fromUtf8(b.campo), QString::fromUtf8(b.chave), 2, {}),
                     platform::Error) << b.tabela << " " << b.campo << " " << b.chave;
    // Both rows still being there shows that the delete inside the first refused name did not run.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_fis.empresa")), QStringLiteral("2"));
}

TEST_F(ModuleFixture, ScratchListTakesNumbersDatesAndTextsOnly)
{
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 15);
    InsereClausulaIn(1, 2.5);
    InsereClausulaIn(1, QDate(2026, 12, 15));
    InsereClausulaIn(1, QStringLiteral("abc"));
    InsereClausulaIn(2, QByteArray("x"));
    // Type decides, not value: the int 15 is accepted above, while a whole number held as
    // qlonglong or uint is refused. The last entry has type int but holds null, and is refused
    // too.
    const QVariant invalid[] = {QVariant(), QVariant(true), QVariant(qlonglong(1)), QVariant(uint(1)),
                                QVariant(QVariantList{1}), QVariant(QMetaType::fromType<int>())};
    for (const QVariant &v : invalid) {
        try {
            InsereClausulaIn(1, v);
            ADD_FAILURE() << v.typeName();
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    db::Query q;
    q.setSql(QStringLiteral("select chave, numero, to_char(data, 'DD/MM/YYYY'), caracter from voran.clausula_in order by chave, numero, caracter"));
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next())
        rows << QStringLiteral("%1|%2|%3|%4").arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString());
    // PostgreSQL sorts nulls last, so under key 1 the numbers come first, 2.5 before 15. Of the
    // rows without a number, "abc" precedes the date row, whose text column is null.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1|2,5||"), QStringLiteral("1|15||"), QStringLiteral("1|||abc"),
                                 QStringLiteral("1||15/12/2026|"), QStringLiteral("2|||x")}));
    LimpaClausulaIn(1);
    q.close();
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST(SharedRoutines, FormataCnpjWritesBackAndPads)
{
    struct Case { const char *in; const char *out; };
    // Separators do not count, and the rest is brought to 14 characters: 13 digits gain a leading
    // zero, 16 lose their last two. Letters are kept, so KSP416L8000109 is grouped like a number.
    const Case cases[] = {
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"1222333000181", "01.222.333/0001-81"},
        {"1122233300018199", "11.222.333/0001-81"},
        {"KSP416L8000109", "KS.P41.6L8/0001-09"},
        {"KS.P41.6L8/0001-09", "KS.P41.6L8/0001-09"},
    };
    for (const Case &c : cases) {
        QString arg = QString::fromUtf8(c.in);
        EXPECT_EQ(FormataCNPJ(arg), QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(arg, QString::fromUtf8(c.out)) << c.in;
    }
    QString none = QStringLiteral("./-");
    EXPECT_THROW(FormataCNPJ(none), platform::Error);
}

TEST(SharedRoutines, WorkstationNameFallsBackToTheComputerName)
{
    const QString computer = upperAZ(QSysInfo::machineHostName().left(15));
    struct Case { const char *client; bool usesClient; };
    // Surrounding spaces do not count towards the length: "  ab  " is refused like "abc", while "
    // caixa2 " passes and keeps its spaces in the result. "Console" is refused in that exact case,
    // so "console" passes.
    const Case cases[] = {{"", false},      {"Console", false}, {"MS Sans Serif", false}, {"abc", false},
                          {"  ab  ", false}, {"pc?01", false},  {" caixa2 ", true},       {"console", true}};
    for (const Case &c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(GetNomeEstacao(), c.usesClient ? upperAZ(QString::fromUtf8(c.client)) : computer) << c.client;
    }
    qputenv("ClientName", QString(QStringLiteral("abcd") + QChar(0xFF)).toUtf8());
    EXPECT_EQ(GetNomeEstacao(), computer);
    qunsetenv("ClientName");
}

TEST(SharedRoutines, HexDecodesLittleEndianPairs)
{
    // Each character takes two bytes, low byte first: 41 00 is U+0041, the letter A.
    EXPECT_EQ(DecodificaHex("410042004300"), QStringLiteral("ABC"));
    EXPECT_EQ(DecodificaHex("410042000"), QStringLiteral("AB")) << "an odd last digit is ignored";
    EXPECT_EQ(DecodificaHex("410042"), QStringLiteral("A")) << "an odd last byte is dropped";
    EXPECT_EQ(DecodificaHex("41"), QString()) << "one byte makes no character";
    // Decoding stops at the first pair that is not hex, so the 42 00 after zz adds nothing.
    EXPECT_EQ(DecodificaHex("4100zz4200"), QStringLiteral("A"));
    EXPECT_EQ(DecodificaHex(""), QString());
}
