#include <QWidget>
#include <QSettings>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <thread>

#include "labels/LabelFixture.h"
#include "labels/SecaoCriticaEtiqueta.h"
#include "support/print/RawPrinter.h"

namespace {

// Jobs of the generator that print for real: a template layout to a network printer.
class ImpressaoJob : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        QSettings s(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(printer.url()));
        s.setValue(QStringLiteral("print/ioTimeoutMs"), 500);
        db.exec(QStringLiteral(
            "insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) values "
            "(5, 'Caixa', 1, 1, $q$select l.numero_caixa, p.descricao, l.peso from voran_pcp.lote_entrada l "
            "join voran_ven.produto p on p.sequencial_produto = l.sequencial_produto where l.numero_caixa = :NUMERO_CAIXA$q$, "
            "'^XA^FD<<NUMERO_CAIXA>> <<DESCRICAO>> <<PESO>>^FS^XZ')"));
    }

    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat).setValue(key, value);
    }

    // Logs the module in again as a workstation's own login: no superuser, so the server's
    // connection limits hold for it; a member of the application role, as the ERP's logins are.
    QString entrarComoEstacao(int limiteConexoes)
    {
        const QString papel = QStringLiteral("estacao_") + db.name();
        db.exec(QStringLiteral("create role %1 login nosuperuser in role voran_user connection limit %2").arg(papel).arg(limiteConexoes));
        dm->Database1().close();
        dm->Database1().setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo()) + QStringLiteral(" user=") + papel});
        dm->Database1().open();
        return papel;
    }

    // Backends of a login other than the module's own connection.
    QString contarJobs(PGconn *observador, const QString &papel)
    {
        const QByteArray sql = QStringLiteral("select count(*) from pg_stat_activity where usename = '%1' and pid <> %2")
                                   .arg(papel).arg(PQbackendPID(dm->Database1().handle())).toUtf8();
        PGresult *r = PQexec(observador, sql.constData());
        const QString n = PQresultStatus(r) == PGRES_TUPLES_OK ? QString::fromLatin1(PQgetvalue(r, 0, 0)) : QStringLiteral("?");
        PQclear(r);
        return n;
    }

    testsupport::RawPrinter printer;
};

} // namespace

TEST_F(ImpressaoJob, EachLabelOfAJobReachesThePrinterWithItsOwnBoxNumber)
{
    TEtiqueta e = etiquetaBasica(3);
    e.imprimeTesteira = true;
    e.idLayoutImpressao = 5;
    executar(e);
    EXPECT_TRUE(mensagens.isEmpty()) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
    const QStringList numeros = caixas();
    ASSERT_EQ(numeros.size(), 3);
    QList<QByteArray> esperadas;
    for (const QString &n : numeros)
        esperadas << QStringLiteral("^XA^FD%1 Picanha 10,5^FS^XZ\r\n").arg(n).toUtf8();
    EXPECT_EQ(printer.waitForJobs(3), esperadas);
}

TEST_F(ImpressaoJob, AnUnreachablePrinterLeavesNoBoxBehind)
{
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    QSettings(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(surda.url()));
    db.exec(QStringLiteral("update voran_ven.layout_exp set novo_layout = 0 where id_layout_exp = 5;"
                           "insert into voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (1, 5, 1, 0);"
                           "insert into voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo) values (1, 1, 1, 'V', 'numero_caixa')"));
    TEtiqueta e = etiquetaBasica(1);
    e.imprimeTesteira = true;
    e.idLayoutImpressao = 5;
    executar(e);
    ASSERT_EQ(mensagens.size(), 1);
    // What went wrong follows what the operator must do about a label that may have come out.
    EXPECT_TRUE(mensagens[0].texto.startsWith(QStringLiteral("a impressora não confirmou a etiqueta da caixa ")));
    EXPECT_TRUE(mensagens[0].texto.endsWith(QStringLiteral("\r\rProblemas ao fechar a conexão com a impressora !")));
    // "04-Falha na impressão" undid the label: its lot entry is gone.
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento")),
              QStringList{QStringLiteral("04-Falha na impressão")});
}

// The interface thread only records what the job's connection needs; a port job connects once it
// holds the port.
TEST_F(ImpressaoJob, CreatingAJobOpensNoConnection)
{
    const QString outros = QStringLiteral("select count(*) from pg_stat_activity where datname = current_database() and pid <> pg_backend_pid()");
    const QString antes = db.scalar(outros);
    TEtiqueta e = etiquetaBasica(1);
    e.imprimeTesteira = true;
    e.idLayoutImpressao = 5;
    QPointer<TGeraEtiquetaTesteira> job;
    {
        std::unique_lock porta(*SecaoCriticaEtiqueta); // another job prints meanwhile
        job = TGeraEtiquetaTesteira::CriarEtq(e, false);
        QTest::qWait(300);
        EXPECT_EQ(db.scalar(outros), antes);
    }
    aguardar(job);
    EXPECT_EQ(printer.waitForJobs(1).size(), 1);
}

// A print request of 500 labels, one job per label, on a login the server allows only three
// connections beyond the module's own: every label reaches the printer, the jobs never hold more
// backends than the pool's two, and none is left once they are idle.
TEST_F(ImpressaoJob, FiveHundredLabelJobsShareThePoolsConnections)
{
    setSetting(QStringLiteral("labels/connections"), 2);
    setSetting(QStringLiteral("labels/idleSeconds"), 0.2);
    const QString papel = entrarComoEstacao(4);
    testsupport::PgConnection observador = db.connect();
    ASSERT_EQ(PQstatus(observador.get()), CONNECTION_OK);
    std::atomic<bool> parar{false};
    std::atomic<int> maximo{0};
    std::atomic<int> amostras{0};
    std::thread amostrador([&] {
        while (!parar) {
            maximo = std::max(maximo.load(), contarJobs(observador.get(), papel).toInt());
            ++amostras;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    constexpr int kEtiquetas = 500;
    TEtiqueta e = etiquetaBasica(1);
    e.imprimeTesteira = true;
    e.idLayoutImpressao = 5;
    QList<QPointer<TGeraEtiquetaTesteira>> jobs;
    for (int i = 0; i < kEtiquetas; ++i)
        jobs << TGeraEtiquetaTesteira::CriarEtq(e, false);
    QDeadlineTimer limite(240000);
    // Short turns: each label waits on this thread for its progress steps.
    while (std::any_of(jobs.begin(), jobs.end(), [](const auto &j) { return !j.isNull(); }) && !limite.hasExpired())
        QTest::qWait(1);
    parar = true;
    amostrador.join();

    EXPECT_EQ(printer.waitForJobs(kEtiquetas, 10000).size(), kEtiquetas);
    EXPECT_TRUE(mensagens.isEmpty()) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(distinct numero_caixa) from voran_pcp.lote_entrada")), QString::number(kEtiquetas));
    EXPECT_GT(amostras.load(), 100);
    EXPECT_GE(maximo.load(), 1);
    EXPECT_LE(maximo.load(), 2);
    QDeadlineTimer ociosas(10000);
    while (contarJobs(observador.get(), papel) != QStringLiteral("0") && !ociosas.hasExpired())
        QTest::qWait(50);
    EXPECT_EQ(contarJobs(observador.get(), papel), QStringLiteral("0"));
}

// The job's backend is ended between two labels: the second label's statements run on a new
// backend with the role, company and lock timeout of the first.
TEST_F(ImpressaoJob, AJobConnectionThatIsResetGetsItsSessionBack)
{
    setSetting(QStringLiteral("labels/confirmationPauseMs"), 1500);
    entrarComoEstacao(-1);
    dm->Database1().setLockTimeout(3000);
    dm->SetEmpresa(2);
    db.exec(QStringLiteral(
        "create table public.sessao_vista (pid int, papel text, empresa numeric, espera text);"
        "grant insert on public.sessao_vista to voran_user;"
        "create function public.anota_sessao() returns trigger language plpgsql as $f$ begin"
        "  insert into public.sessao_vista values (pg_backend_pid(), current_user, voran.pkg_voran__get_empresa(),"
        "    current_setting('lock_timeout'));"
        "  return new; end $f$;"
        "create trigger anota_sessao after insert on voran_pcp.lote_entrada for each row execute function public.anota_sessao()"));
    // Only a screen with a confirmation panel pauses after each label.
    QWidget painel;
    TEtiqueta e = etiquetaBasica(2);
    e.pnlConfirmaPesagem = &painel;
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(e, false);
    QDeadlineTimer limite(20000);
    while (db.scalar(QStringLiteral("select count(*) from public.sessao_vista")) != QStringLiteral("1") && !limite.hasExpired())
        QTest::qWait(10);
    QTest::qWait(300); // into the confirmation pause of the first label
    db.exec(QStringLiteral("select pg_terminate_backend(pid) from public.sessao_vista"));
    aguardar(job);
    EXPECT_TRUE(mensagens.isEmpty()) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from public.sessao_vista")), QStringLiteral("2"));
    EXPECT_EQ(db.rows(QStringLiteral("select distinct papel || '|' || empresa || '|' || espera from public.sessao_vista")),
              QStringList{QStringLiteral("voran_user|2|3s")});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(distinct pid) from public.sessao_vista")), QStringLiteral("2"));
}
