#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <csignal>
#include <libpq-fe.h>

#include "LabelFixture.h"
#include "library/ModuleApplication.h"
#include "platform/print/Spooler.h"
#include "support/print/PrivateCups.h"
#include "support/StallingProxy.h"
#include "support/print/RawPrinter.h"

namespace {

// The module loaded and synchronised with a host connection, as the host runs it.
class Encerramento : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        const QString ini = dir.filePath(QStringLiteral("conferencia.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
        qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());
        ajustes();
        db.exec(QString::fromUtf8(kPlantaEtiquetas));
        host = testsupport::PgConnection(PQconnectdb(conninfoHost().constData()));
        ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
        ModuleApplication::load();
        ModuleApplication::instance()->DBSync(host.get());
    }
    void TearDown() override
    {
        ModuleApplication::unload();
        host.reset();
        qunsetenv("CONFERENCIA_SETTINGS");
    }

    // Settings the module must find when it loads.
    virtual void ajustes() {}
    // Where the host's connection, and so the jobs' own, reach the server.
    virtual QByteArray conninfoHost() { return db.conninfo(); }
    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings(dir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat).setValue(key, value);
    }

    QTemporaryDir dir;
    testsupport::PgConnection host;
};

// Unload while a label is stuck: on a printer, on the server or in the spooler. Every wait is
// far longer than the shutdown time, which is 2 seconds here.
class EncerramentoLimitado : public Encerramento
{
protected:
    static constexpr int kEncerramentoMs = 2000;

    void ajustes() override
    {
        setSetting(QStringLiteral("labels/shutdownSeconds"), kEncerramentoMs / 1000);
        setSetting(QStringLiteral("database/lockTimeout"), 120);
        setSetting(QStringLiteral("print/ioTimeoutMs"), 120000);
        setSetting(QStringLiteral("print/spoolTimeoutMs"), 120000);
        // A field layout: a label whose printing fails is undone with its reason.
        db.exec(QStringLiteral(
            "insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values "
            "(5, 'Caixa', 1, 0, $q$select l.numero_caixa from voran_pcp.lote_entrada l where l.numero_caixa = :NUMERO_CAIXA$q$);"
            "insert into voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (1, 5, 1, 0);"
            "insert into voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo) values (1, 1, 1, 'V', 'numero_caixa')"));
    }

    static TEtiqueta etiquetaImpressa()
    {
        TEtiqueta e = LabelFixture::etiquetaBasica(1);
        e.imprimeTesteira = true;
        e.idLayoutImpressao = 5;
        return e;
    }

    // Waits, running the event loop, until the condition holds.
    static bool aguardar(const std::function<bool()> &condicao)
    {
        QDeadlineTimer limite(20000);
        while (!condicao() && !limite.hasExpired())
            QTest::qWait(20);
        return condicao();
    }

    // LibExit's time, in milliseconds.
    qint64 encerrar()
    {
        QElapsedTimer t;
        t.start();
        ModuleApplication::instance()->LibExit();
        return t.elapsed();
    }

    QString lotes() const { return db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada")); }
    QStringList motivos() const { return db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento")); }
};

} // namespace

// LibExit while a job waits for the operator to close a message: the message closes, the job
// ends without its other labels, and only then does the module let its objects go.
TEST_F(Encerramento, LibExitEndsAJobWaitingForTheOperator)
{
    forms::ScopedDialogResponder answers;
    QPointer<TGeraEtiquetaTesteira> job;
    bool jobEndedBeforeReturn = false;
    int mensagens = 0;
    answers.answerModalsWith([&](QDialog &d) {
        ++mensagens;
        QTimer::singleShot(50, [&] {
            ModuleApplication::instance()->LibExit();
            jobEndedBeforeReturn = job.isNull() || job->isFinished();
        });
        return d.exec(); // the real modal loop, as the operator sees it
    });
    TEtiqueta e = LabelFixture::etiquetaBasica(3);
    e.validaTesteira = true;
    e.dataValidade = 1; // long expired: every label is rejected with a message
    job = TGeraEtiquetaTesteira::CriarEtq(e, false);
    QDeadlineTimer limite(20000);
    while (ModuleApplication::instance()->state() != ModuleApplication::State::Released && !limite.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(ModuleApplication::instance()->state(), ModuleApplication::State::Released);
    EXPECT_TRUE(jobEndedBeforeReturn);
    EXPECT_EQ(mensagens, 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), "0");
}

// The printer takes the connection and never reads: the write is given up, the label undone as a
// failed print.
TEST_F(EncerramentoLimitado, LibExitGivesUpAPrinterThatNeverReads)
{
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    setSetting(QStringLiteral("ports/LPT1"), QString::fromLatin1(surda.url()));
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiquetaImpressa(), false);
    ASSERT_TRUE(aguardar([&] { return surda.connections() > 0; }));
    QTest::qWait(100);
    EXPECT_LT(encerrar(), kEncerramentoMs + 1000);
    EXPECT_TRUE(job.isNull());
    EXPECT_EQ(lotes(), QStringLiteral("0"));
    EXPECT_EQ(motivos(), QStringList{QStringLiteral("04-Falha na impressão")});
}

// Another session holds the product the label's lot entry refers to: the waiting statement is
// cancelled and nothing of the label stays.
TEST_F(EncerramentoLimitado, LibExitCancelsAStatementWaitingOnAHeldRow)
{
    testsupport::PgConnection outra = db.connect();
    PQclear(PQexec(outra.get(), "begin; select * from voran_ven.produto where sequencial_produto = 100 for update"));
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiquetaImpressa(), false);
    ASSERT_TRUE(aguardar([&] {
        return db.scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database() "
                                        "and wait_event_type = 'Lock'")) == QStringLiteral("1");
    }));
    EXPECT_LT(encerrar(), kEncerramentoMs + 1000);
    EXPECT_TRUE(job.isNull());
    PQclear(PQexec(outra.get(), "rollback"));
    EXPECT_EQ(lotes(), QStringLiteral("0"));
}

// The server stops answering while the job waits on it (its backend is frozen, so the cancel is
// never acted on): the connection is broken under the statement and LibExit still returns in time.
TEST_F(EncerramentoLimitado, LibExitReturnsWhenTheServerNoLongerAnswers)
{
    testsupport::PgConnection outra = db.connect();
    PQclear(PQexec(outra.get(), "begin; select * from voran_ven.produto where sequencial_produto = 100 for update"));
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiquetaImpressa(), false);
    const QString esperando = QStringLiteral("select pid from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'");
    ASSERT_TRUE(aguardar([&] { return !db.scalar(esperando).isEmpty(); }));
    const pid_t backend = pid_t(db.scalar(esperando).toInt());
    if (::kill(backend, SIGSTOP) != 0)
        GTEST_SKIP() << "cannot freeze the server's backend here";
    const qint64 ms = encerrar();
    ::kill(backend, SIGCONT);
    EXPECT_LT(ms, kEncerramentoMs + 1000);
    EXPECT_TRUE(job.isNull());
    PQclear(PQexec(outra.get(), "rollback"));
    EXPECT_EQ(lotes(), QStringLiteral("0"));
}

// A spooler queue whose printer never answers keeps the job pending: the wait is given up, the
// spooler job cancelled and the label undone as a failed print.
TEST_F(EncerramentoLimitado, LibExitGivesUpASpoolerQueueThatNeverPrints)
{
    testsupport::PrivateCups cups;
    if (!cups.available() || !cups.addRawQueue(QStringLiteral("Desligada"), testsupport::closedPort(), true))
        GTEST_SKIP() << "private CUPS daemon not usable here: " << cups.reason().toStdString();
    setSetting(QStringLiteral("print/cupsServer"), cups.socketPath());
    print::spooler::setCurrentPrinter({});
    TEtiqueta e = etiquetaImpressa();
    e.usaSpoolImpressora = true;
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(e, false);
    ASSERT_TRUE(aguardar([&] { return lotes() == QStringLiteral("1"); }));
    QTest::qWait(500); // into the spooler's wait for the job to complete
    EXPECT_LT(encerrar(), kEncerramentoMs + 1000);
    EXPECT_TRUE(job.isNull());
    EXPECT_EQ(lotes(), QStringLiteral("0"));
    EXPECT_EQ(motivos(), QStringList{QStringLiteral("04-Falha na impressão")});
}

namespace {

// The jobs reach the server over the network, through a proxy that stops forwarding: the kernel
// still acknowledges everything, so only the client's own limits end its waits.
class EncerramentoSemResposta : public EncerramentoLimitado
{
protected:
    QByteArray conninfoHost() override { return proxy.conninfo(db.name()); }
    void ajustes() override
    {
        EncerramentoLimitado::ajustes();
        setSetting(QStringLiteral("database/lockTimeout"), 3);
        setSetting(QStringLiteral("labels/connectTimeoutSeconds"), 2);
    }

    // A job whose lot entry waits on a row another session holds, and then the proxy stalls.
    QPointer<TGeraEtiquetaTesteira> jobSemResposta()
    {
        PQclear(PQexec(outra.get(), "begin; select * from voran_ven.produto where sequencial_produto = 100 for update"));
        QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiquetaImpressa(), false);
        EXPECT_TRUE(aguardar([&] {
            return db.scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database() "
                                            "and wait_event_type = 'Lock'")) == QStringLiteral("1");
        }));
        proxy.stall();
        return job;
    }

    testsupport::StallingProxy proxy;
    testsupport::PgConnection outra = db.connect();
};

} // namespace

// LibExit while the job waits on a server that no longer answers: the interface thread never
// waits on that server, and the job is gone when LibExit returns.
TEST_F(EncerramentoSemResposta, LibExitReturnsInTime)
{
    QPointer<TGeraEtiquetaTesteira> job = jobSemResposta();
    EXPECT_LT(encerrar(), kEncerramentoMs + 1000);
    EXPECT_TRUE(job.isNull());
    PQclear(PQexec(outra.get(), "rollback"));
}

// Left alone, the job gives the statement up after the statement timeout (never shorter than the
// lock timeout of 3 s and a second) and its margin of a second, tells the operator and ends; its
// reconnection for the undo gives up after 2 s. Without limits it would wait until the proxy lets
// go, 25 s later.
TEST_F(EncerramentoSemResposta, AJobEndsWithinItsLimits)
{
    setSetting(QStringLiteral("labels/statementTimeoutSeconds"), 1);
    forms::ScopedDialogResponder answers;
    QStringList mensagens;
    answers.answerModalsWith([&](QDialog &d) {
        if (auto *m = qobject_cast<TF_MensagemPadrao *>(&d))
            mensagens << m->mensagem();
        return int(QDialog::Accepted);
    });
    QElapsedTimer t;
    t.start();
    QPointer<TGeraEtiquetaTesteira> job = jobSemResposta();
    aguardar([&] { return job.isNull(); });
    EXPECT_TRUE(job.isNull());
    EXPECT_LT(t.elapsed(), 15000);
    EXPECT_TRUE(mensagens.join(QLatin1Char('\n')).contains(QStringLiteral("não respondeu"))) << mensagens.join(QLatin1Char('\n')).toStdString();
    PQclear(PQexec(outra.get(), "rollback"));
}
