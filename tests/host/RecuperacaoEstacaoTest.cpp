// A station killed while a label waits between its records and the printer: when it starts again
// the operator is asked about that label, and "Reimprimir" or "Desfazer" settles it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

#include "host/producao/RecuperacaoEstacao.h"
#include "labels/LabelFixture.h"
#include "support/print/RawPrinter.h"

namespace {

const char *kFilha = "CONFERENCIA_ESTACAO_FILHA";

// Box labels of line 1 with a lot entry and a shelf slot, printed on template layout 5 to LPT1.
TEtiqueta etiquetaDaEstacao()
{
    TEtiqueta e = LabelFixture::etiquetaBasica(1);
    e.imprimeTesteira = true;
    e.atualizaPrateleira = true;
    e.tipoPrateleira = QStringLiteral("P");
    e.idLayoutImpressao = 5;
    e.nomeTerminal = QStringLiteral("ESTACAO-1");
    return e;
}

class RecuperacaoEstacaoTest : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        db.exec(QStringLiteral(
            "insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) values "
            "(5, 'Caixa', 1, 1, $q$select l.numero_caixa from voran_pcp.lote_entrada l where l.numero_caixa = :NUMERO_CAIXA$q$, "
            "'^XA^FD<<NUMERO_CAIXA>>^FS^XZ');"
            "insert into voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) values (1, 1, 'A', 100);"
            "insert into voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) values (11, 1, 1), (12, 1, 2);"));
        QSettings(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(printer.url()));
    }

    // Runs a station process whose label is sent to a printer that never takes it, and kills it
    // (SIGKILL) once the label's records are committed and it waits for the printer.
    void estacaoMorta()
    {
        testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("filha.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
            s.setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(surda.url()));
            s.setValue(QStringLiteral("print/ioTimeoutMs"), 60000);
        }
        QProcess filha;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kFilha), QString::fromUtf8(db.conninfo()));
        env.insert(QStringLiteral("CONFERENCIA_SETTINGS"), ini);
        filha.setProcessEnvironment(env);
        filha.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        filha.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EstacaoFilha.*")});
        ASSERT_TRUE(filha.waitForStarted());
        const QString pendentes = QStringLiteral("select count(*) from voran_pcp.etiqueta_impressao where situacao = 'P'");
        const int antes = db.scalar(pendentes).toInt();
        QDeadlineTimer limite(30000);
        while ((db.scalar(pendentes).toInt() == antes || surda.connections() == 0) && !limite.hasExpired())
            QTest::qWait(20);
        ASSERT_GT(db.scalar(pendentes).toInt(), antes) << "the station never committed its label";
        ::kill(pid_t(filha.processId()), SIGKILL);
        ASSERT_TRUE(filha.waitForFinished(10000));
    }

    // Asks as the station does when it starts; acao settles each label shown. Returns the rows
    // the window showed.
    QStringList recuperar(const std::function<void(RecuperacaoEstacao &)> &acao, bool *nenhumaPendente = nullptr)
    {
        QStringList linhas;
        answers.answerModalsWith([&](QDialog &d) {
            if (auto *r = qobject_cast<RecuperacaoEstacao *>(&d)) {
                auto *t = r->findChild<QTableWidget *>(QStringLiteral("Tabela_Pendentes"));
                for (int i = 0; i < t->rowCount(); ++i)
                    linhas << t->item(i, 0)->text() + QLatin1Char('|') + t->item(i, 1)->text() + QLatin1Char('|') + t->item(i, 2)->text();
                acao(*r);
                return r->result();
            }
            return int(QDialog::Accepted);
        });
        const bool resolvido = RecuperacaoEstacao::recuperar(QStringLiteral("ESTACAO-1"), nullptr);
        if (nenhumaPendente)
            *nenhumaPendente = resolvido;
        return linhas;
    }

    QString caixaPendente() const
    {
        return db.scalar(QStringLiteral("select numero_caixa from voran_pcp.etiqueta_impressao where situacao = 'P'"));
    }

    testsupport::RawPrinter printer;
};

} // namespace

// The child process of the tests below: a station printing one box label, until it is killed.
TEST(EstacaoFilha, ImprimeAteSerMorta)
{
    const QByteArray conninfo = qgetenv(kFilha);
    if (conninfo.isEmpty())
        GTEST_SKIP() << "the station process the recovery tests start and kill";
    TDataModule_Library dm;
    DataModule_Library = &dm;
    dm.Database1().setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(conninfo)});
    dm.Database1().open();
    TGeraEtiquetaTesteira::CriarEtq(etiquetaDaEstacao(), false);
    QTest::qWait(60000);
    ADD_FAILURE() << "the station was not killed";
}

TEST_F(RecuperacaoEstacaoTest, AKilledStationsLabelIsReprintedWithItsRecords)
{
    ASSERT_NO_FATAL_FAILURE(estacaoMorta());
    const QString caixa = caixaPendente();
    ASSERT_FALSE(caixa.isEmpty());
    // The box is in stock with its slot, and its label never came out: nothing is lost yet.
    EXPECT_EQ(caixas(), QStringList{caixa});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null")), "1");
    const QString carimbado = QStringLiteral("select data_utilizacao is not null from voran_ven.layout_exp where id_layout_exp = 5");
    EXPECT_EQ(db.scalar(carimbado), "f");

    bool nenhuma = false;
    const QStringList linhas = recuperar([](RecuperacaoEstacao &r) { r.reimprimir(0); }, &nenhuma);
    EXPECT_EQ(linhas, QStringList{caixa + QStringLiteral("|P100 - Picanha|10,500 Kg")});
    EXPECT_TRUE(nenhuma);
    EXPECT_EQ(printer.waitForJobs(1).value(0), QStringLiteral("^XA^FD%1^FS^XZ\r\n").arg(caixa).toUtf8());
    EXPECT_EQ(caixas(), QStringList{caixa});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null")), "1");
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao from voran_pcp.etiqueta_impressao")), "I");
    EXPECT_EQ(db.scalar(carimbado), "t");
    EXPECT_TRUE(db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento")).isEmpty());
}

TEST_F(RecuperacaoEstacaoTest, AKilledStationsLabelIsUndoneWithItsReason)
{
    ASSERT_NO_FATAL_FAILURE(estacaoMorta());
    const QString caixa = caixaPendente();
    ASSERT_FALSE(caixa.isEmpty());

    // Closed without an answer: the label stays pending and is asked about again.
    bool nenhuma = true;
    EXPECT_EQ(recuperar([](RecuperacaoEstacao &r) { r.reject(); }, &nenhuma).size(), 1);
    EXPECT_FALSE(nenhuma);
    EXPECT_EQ(caixaPendente(), caixa);

    EXPECT_EQ(recuperar([](RecuperacaoEstacao &r) { r.desfazer(0); }, &nenhuma).size(), 1);
    EXPECT_TRUE(nenhuma);
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null")), "0");
    EXPECT_EQ(db.rows(QStringLiteral("select numero_caixa || '|' || motivo from voran_pcp.lote_entrada_cancelamento")),
              QStringList{caixa + QStringLiteral("|07-Desfeita pelo operador ao reabrir a estação")});
    EXPECT_TRUE(printer.jobs().isEmpty());
    // Nothing is left to ask about.
    EXPECT_TRUE(recuperar([](RecuperacaoEstacao &) { ADD_FAILURE() << "asked again"; }).isEmpty());
}
