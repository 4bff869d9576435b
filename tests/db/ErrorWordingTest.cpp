// voran.pkg_erro__mensagem_erro words raw database errors for users.
#include "db/PgSession.h"
#include "db/SmallPlant.h"
#include "support/TestDatabase.h"

#include <functional>

using dbtest::PgSession;

namespace {

// Each wording runs in a new session, so it still works when the session that provoked the error
// has been terminated.
class ErrorWording : public testsupport::DatabaseTest
{
protected:
    QString worded(const QString &raw)
    {
        // The raw text travels as parameter $1, so its quotes and line breaks need no escaping.
        // scalar cuts its answer at the first '|', so a wording that held one would come back
        // shortened.
        PgSession s(db.conninfo());
        return s.scalar(QStringLiteral("SELECT voran.pkg_erro__mensagem_erro($1)"), {raw});
    }
};

// Expects every part in the text, failing with the raw message for context.
void expectParts(const QString &text, const QStringList &parts, const QString &raw)
{
    for (const QString &p : parts)
        EXPECT_NE(text.indexOf(p), -1) << "missing \"" << p.toStdString() << "\" in \"" << text.toStdString()
                                        << "\" for \"" << raw.toStdString() << "\"";
}

} // namespace

// The raw texts come from the server itself, as the client receives them: whole (severity
// prefix and DETAIL lines) and as the primary line alone.
TEST_F(ErrorWording, ServerErrorsAreWordedInPortuguese)
{
    // The provoking statements refer to rows of this data, such as material 1 and unit 'KG'. Each
    // is meant to fail and so leaves the data as it was for the next case.
    db.exec(dbtest::smallPlantSql());
    struct Case
    {
        const char *kind;
        // Gets the session under test first, then a second one that can hold a competing lock, and
        // returns what the first was told.
        std::function<PgSession::Failure(PgSession &, PgSession &)> provoke;
        QStringList parts;
    };
    // Keeps only the pointer, which is enough for string literals because they live as long as the
    // program. The text is read as Latin-1, so the SQL given here must stay plain ASCII.
    auto statement = [](const char *sql) {
        return [sql](PgSession &s, PgSession &) { return s.failure(QLatin1String(sql)); };
    };
    const Case cases[] = {
        {"unique", statement("INSERT INTO voran_fis.empresa VALUES (1, 'Outra')"),
         {"Registro duplicado", "\"Empresa\""}},
        {"foreign key, missing", statement("INSERT INTO voran_mat.material VALUES (9, 'Novo', 'ZZ')"),
         {"não está cadastrado em \"Unidade de Medida\"", "\"Material\""}},
        {"foreign key, in use", statement("DELETE FROM voran_mat.material WHERE codigo_material = 1"),
         {"\"Material\" não pode ser excluído", "\"Item da Ordem de Compra\""}},
        {"not null", statement("INSERT INTO voran_fis.empresa (codigo_empresa) VALUES (9)"),
         {"RAZAO_SOCIAL", "\"Empresa\"", "deve ser informado"}},
        {"check", statement("UPDATE voran_mat.ordem_compra SET aprovado = 'X'"),
         {"não é aceito em \"Ordem de Compra\""}},
        {"too long", statement("UPDATE voran_mat.unidade_medida SET codigo_unidade_medida = 'CAIXAS12' "
                               "WHERE codigo_unidade_medida = 'KG'"),
         {"no máximo 6 caracteres"}},
        {"numeric overflow", statement("UPDATE voran_mat.item_compra SET quantidade = 12345678901234"),
         {"número informado é maior"}},
        {"lock timeout",
         [](PgSession &s, PgSession &other) {
             // The transaction stays open after this call, so the lock on material 1 is held until
             // the ROLLBACK below.
             other.exec(QStringLiteral("BEGIN; SELECT 1 FROM voran_mat.material WHERE codigo_material = 1 FOR UPDATE"));
             // Without a timeout the UPDATE would wait for ever, since the lock is released
             // further down in this same thread.
             s.exec(QStringLiteral("SET lock_timeout = '100ms'"));
             auto f = s.failure(QStringLiteral("UPDATE voran_mat.material SET nome = 'x' WHERE codigo_material = 1"));
             other.exec(QStringLiteral("ROLLBACK"));
             return f;
         },
         {"sendo alterado por outro usuário"}},
        {"lock not available",
         [](PgSession &s, PgSession &other) {
             other.exec(QStringLiteral("BEGIN; SELECT 1 FROM voran_mat.material WHERE codigo_material = 1 FOR UPDATE"));
             // NOWAIT fails at once, with a server message other than that of the timeout; both
             // must lead to the same wording.
             auto f = s.failure(QStringLiteral("SELECT 1 FROM voran_mat.material WHERE codigo_material = 1 FOR UPDATE NOWAIT"));
             other.exec(QStringLiteral("ROLLBACK"));
             return f;
         },
         {"sendo alterado por outro usuário"}},
        {"terminated connection",
         [this](PgSession &s, PgSession &) {
             // The backend is ended from another connection, so the session learns of it only when
             // it next talks to the server.
             db.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(s.backendPid()));
             return s.failure(QStringLiteral("SELECT 1"));
         },
         {"conexão com o banco de dados foi perdida"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // New sessions for each case keep a lock_timeout or a terminated connection from reaching
        // the next one.
        PgSession session(db.conninfo());
        PgSession other(db.conninfo());
        const PgSession::Failure f = c.provoke(session, other);
        ASSERT_FALSE(f.full.isEmpty()) << "the statement did not fail";
        // The same parts are expected from both forms, so a case can list only what the primary
        // line is enough to tell.
        for (const QString &raw : {f.full, f.primary})
            expectParts(worded(raw), c.parts, raw);
    }
}

// The last case needs the DETAIL line: "Key (codigo_empresa)=(1)" must become "CODIGO_EMPRESA =
// 1". The deadlock is given both whole and as its primary line.
TEST_F(ErrorWording, ClientAndRareServerTexts)
{
    struct Case
    {
        const char *raw;
        const char *part;
    };
    const Case cases[] = {
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n"
         "\tbefore or while processing the request.\n",
         "conexão com o banco de dados foi perdida"},
        {"no connection to the server\n", "conexão com o banco de dados foi perdida"},
        {"FATAL:  terminating connection due to administrator command\n", "conexão com o banco de dados foi perdida"},
        {"ERROR:  deadlock detected\nDETAIL:  Process 4242 waits for ShareLock on transaction 917; blocked by process 4243.\n"
         "HINT:  See server log for query details.\n",
         "outro usuário alterava os mesmos registros"},
        {"deadlock detected", "outro usuário alterava os mesmos registros"},
        {"ERROR:  canceling statement due to lock timeout\n", "sendo alterado por outro usuário"},
        {"ERROR:  duplicate key value violates unique constraint \"empresa_pkey\"\n"
         "DETAIL:  Key (codigo_empresa)=(1) already exists.\n",
         "em \"Empresa\" um registro com CODIGO_EMPRESA = 1"},
    };
    for (const Case &c : cases)
        expectParts(worded(QString::fromUtf8(c.raw)), {QString::fromUtf8(c.part)}, QString::fromUtf8(c.raw));
}

TEST_F(ErrorWording, OtherTextsPassThroughUnchanged)
{
    // Compared whole, so line breaks and the final newline must survive. The null QString is sent
    // as an empty text, not as SQL NULL; a NULL answer would come back as "<null>" and fail.
    for (const QString &raw : {QStringLiteral("A Ordem de Compra 2026/1 já possui uma Conferência Física em andamento."),
                               QStringLiteral("ERROR:  relation \"voran.nada\" does not exist\nLINE 1: SELECT * FROM voran.nada\n"),
                               QString()})
        EXPECT_EQ(worded(raw), raw);
}
