// What a workstation running as the application role may and may not do.
#include "db/PgSession.h"
#include "db/SmallPlant.h"
#include "support/TestDatabase.h"

using dbtest::PgSession;
using testsupport::TestDatabase;

namespace {

// A login role of its own, member of voran_user. Roles are cluster-wide: dropped at the end.
class LoginRole
{
public:
    explicit LoginRole(const TestDatabase &db)
        : m_db(db)
        , m_name(db.name() + QStringLiteral("_app"))
    {
        db.exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE voran_user").arg(m_name));
    }
    ~LoginRole()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the whole test
        // program; a failed drop is recorded as a test failure instead.
        try {
            m_db.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_name));
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    }
    LoginRole(const LoginRole &) = delete;
    LoginRole &operator=(const LoginRole &) = delete;

    const QString &name() const { return m_name; }
    // Appending works with a conninfo in keyword=value form, where a later user overrides an
    // earlier one.
    QByteArray conninfo() const { return m_db.conninfo() + " user=" + m_name.toUtf8(); }

private:
    // Held by reference and used in the destructor, so the database must outlive this object.
    const TestDatabase &m_db;
    QString m_name;
};

class ApplicationRole : public testsupport::DatabaseTest
{
};

} // namespace

TEST_F(ApplicationRole, WorksThroughTheViewsAndRoutinesOnly)
{
    db.exec(dbtest::smallPlantSql());
    LoginRole role(db);
    // The grant names unit 1 alone, which is why the permission query below expects 1 for it and 0
    // for unit 2.
    db.exec(QStringLiteral("INSERT INTO voran.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 1)").arg(role.name()));

    // Declared after role, so this session is destroyed before the role is dropped.
    PgSession app(role.conninfo());
    // SET ROLE changes current_user but leaves session_user as the login; usuario_criacao is
    // expected to hold the login's name, not voran_user.
    app.exec(QStringLiteral("SET ROLE voran_user"));

    app.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 5)"));
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT numero FROM voran.clausula_in WHERE chave = 1")), "5");
    app.exec(QStringLiteral("DELETE FROM voran.clausula_in WHERE chave = 1"));
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT voran.permissao_empresa(1) || ',' || voran.permissao_empresa(2)")), "1,0");
    app.exec(QStringLiteral("CALL voran_mat.gera_conferencia_fisica_oc(p_ano_ordem_compra => 2026, p_numero_ordem_compra => 1)"));
    app.exec(QStringLiteral("CALL voran_mat.gera_ordem_compra_redespacho(p_ano_ordem_compra => 2026, p_numero_ordem_compra => 1)"));
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT usuario_criacao FROM voran_mat.conferencia_fisica_oc")), role.name());

    // indexOf gives -1 when the text is absent, so a refusal for another reason fails here too.
    EXPECT_NE(app.failure(QStringLiteral("SELECT * FROM voran.clausula_in_sessao")).primary.indexOf("permission denied"), -1);
    EXPECT_NE(app.failure(QStringLiteral("INSERT INTO voran.usuario_empresa VALUES ('%1', 2)").arg(role.name()))
                  .primary.indexOf("permission denied"),
              -1);
}
