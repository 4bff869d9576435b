/*
 * Checks the clock comparison by itself, then the built module from outside, loaded with dlopen
 * and driven through its exported functions. The second test is one long sequence whose steps
 * depend on each other: load, DBSync with the host's connection, a modal and then a modeless
 * console, LibExit, and finally dlclose. Windows are looked up by object name among the
 * application's top-level widgets, which works because the module shares the QApplication of this
 * process.
 */
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "library/ClockCheck.h"
#include "support/TestDatabase.h"

TEST(ClockCheck, RefusesOnlyBeyondAnEighthOfADay)
{
    // Days as a double: 0.125 is three hours and 1/1440 is one minute. The base and 0.125 are
    // exact in binary, so the limits 46000.375 and 46000.625 are tested without rounding and must
    // still be accepted.
    const double server = 46000.5;
    struct Case { double local; bool refused; };
    const Case cases[] = {{server - 0.125, false}, {server + 0.125, false}, {server, false},
                          {server - 0.125 - 1.0 / 1440, true}, {server + 0.125 + 1.0 / 1440, true}};
    for (const Case &c : cases)
        EXPECT_EQ(clockSkewTooLarge(server, c.local), c.refused) << c.local - server;
}

namespace {

// Hidden windows are found too, so nullptr means that the window does not exist, not merely that
// it is closed.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

using EntryPoints = testsupport::DatabaseTest;

} // namespace

// The library as the host uses it: loaded by path, its three entry points in order.
TEST_F(EntryPoints, RunInTheHostsOrder)
{
    // RTLD_NOW resolves the functions the library needs here, so a missing one fails the load
    // instead of a later call. The library creates widgets while loading, so a QApplication must
    // already exist.
    void *lib = dlopen(CONFERENCIA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // dlsym knows no types; these signatures must be kept in step with the exported functions by
    // hand.
    auto dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
    auto open = reinterpret_cast<void (*)(int, unsigned char)>(dlsym(lib, "Ex_F_ConferenciaFisicaRedespacho"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && open && libExit);
    EXPECT_NE(topLevel(QStringLiteral("F_Erro")), nullptr) << "module-wide objects exist after load";
    EXPECT_FALSE(topLevel(QStringLiteral("F_Erro"))->isVisible());
    EXPECT_NE(topLevel(QStringLiteral("F_PesquisaGlobal5Report")), nullptr);
    // The lookups build their operator lists while the library loads.
    for (const char *lookup : {"F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report"}) {
        QWidget *dialog = topLevel(QString::fromLatin1(lookup));
        ASSERT_NE(dialog, nullptr) << lookup;
        auto *operators = dialog->findChild<QComboBox *>(QStringLiteral("CB_Operador"));
        ASSERT_NE(operators, nullptr) << lookup;
        QStringList keys;
        for (int i = 0; i < operators->count(); ++i)
            keys << operators->itemData(i).toString();
        for (const char *key : {"Contendo", "Iniciado", "Finalizado"})
            EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << lookup << " lacks " << key;
    }

    db.exec(QStringLiteral("insert into voran_fis.empresa values (1, 'Matriz');"
                           "insert into voran.usuario_empresa values (session_user, 1)"));
    PGconn *host = PQconnectdb(db.conninfo().constData());
    PQclear(PQexec(host, "CALL voran.pkg_voran__set_empresa(1);"
                         "insert into voran.voran_session(name, c_value, n_value) values ('*BDE*LANGUAGE', 'x', 1)"));
    dbSync(0, host, 0);
    PGresult *r = PQexec(host, "select count(*) from voran.voran_session");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0") << "the handshake consumes the session rows";
    PQclear(r);

    // Modal with any non-zero byte: the console runs until closed.
    bool shown = false;
    // Scheduled before open, because the modal call returns only once its window is closed; the
    // timer fires inside that call's event loop.
    QTimer::singleShot(200, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown = w->objectName() == QLatin1String("F_ConferenciaFisicaRedespacho");
            w->close();
        }
    });
    open(0, 2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(topLevel(QStringLiteral("F_ConferenciaFisicaRedespacho")), nullptr) << "a modal console is destroyed";

    open(0, 0);
    QWidget *modeless = topLevel(QStringLiteral("F_ConferenciaFisicaRedespacho"));
    ASSERT_NE(modeless, nullptr);
    EXPECT_TRUE(modeless->isVisible());

    libExit();
    for (const char *gone : {"F_Erro", "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5"})
        EXPECT_EQ(topLevel(QString::fromLatin1(gone)), nullptr) << gone;
    EXPECT_NE(topLevel(QStringLiteral("F_PesquisaGlobal5Report")), nullptr) << "the report lookup stays until unload";
    EXPECT_NE(topLevel(QStringLiteral("F_ConferenciaFisicaRedespacho")), nullptr) << "modeless lives until unload";
    dlclose(lib);
    EXPECT_EQ(topLevel(QStringLiteral("F_ConferenciaFisicaRedespacho")), nullptr);
    EXPECT_EQ(topLevel(QStringLiteral("F_PesquisaGlobal5Report")), nullptr);
    // Finished last, after the module that adopted the connection has been unloaded.
    PQfinish(host);
}
