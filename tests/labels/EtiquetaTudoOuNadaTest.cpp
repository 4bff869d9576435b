#include <QSettings>
#include <gtest/gtest.h>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <thread>

#include "labels/LabelFixture.h"
#include "module/SharedRoutines.h"
#include "platform/db/Query.h"
#include "support/print/RawPrinter.h"

namespace {

// Labels that fail at one of their steps, on template layout 5 and field layout 6 (both print the
// box number): the box keeps none of its records, the log has the reason, the printer gets
// nothing and the operator is told.
class EtiquetaTudoOuNada : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        apontarPara(printer);
        db.exec(QStringLiteral(
            "insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) values "
            "(5, 'Caixa', 1, 1, $q$select l.numero_caixa from voran_pcp.lote_entrada l where l.numero_caixa = :NUMERO_CAIXA$q$, "
            "'^XA^FD<<NUMERO_CAIXA>>^FS^XZ'),"
            "(6, 'Campos', 1, 0, $q$select l.numero_caixa from voran_pcp.lote_entrada l where l.numero_caixa = :NUMERO_CAIXA$q$, NULL);"
            "insert into voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (1, 6, 1, 0);"
            "insert into voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo) values (1, 1, 1, 'V', 'numero_caixa');"
            "insert into voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) values (1, 1, 'A', 100);"
            "insert into voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) values (11, 1, 1);"));
    }

    void apontarPara(const testsupport::RawPrinter &impressora)
    {
        QSettings s(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(impressora.url()));
        s.setValue(QStringLiteral("print/ioTimeoutMs"), 500);
    }

    // A second copy of box CX-500 (lot entry 500), reason 3: no new entry, no shelf.
    static void segundaViaDaCaixa500(TEtiqueta &e)
    {
        e.geraLoteEntrada = false;
        e.atualizaPrateleira = false;
        e.seta2ViaImpressa = true;
        e.numeroCaixa = QStringLiteral("CX-500");
        e.idLoteEntrada = 500.0;
        e.idMotivoSegundaVia = 3.0;
    }

    static TEtiqueta etiqueta(double layout)
    {
        TEtiqueta e = etiquetaBasica(1);
        e.imprimeTesteira = true;
        e.atualizaPrateleira = true;
        e.tipoPrateleira = QStringLiteral("P");
        e.idLayoutImpressao = layout;
        return e;
    }

    // A trigger that makes every change of the table fail with a server error.
    void recusar(const QString &tabela)
    {
        db.exec(QStringLiteral("create function recusa_teste() returns trigger language plpgsql as "
                               "$$ begin raise exception 'recusado pelo servidor'; end $$;"
                               "create trigger recusa before insert or update on %1 for each row execute function recusa_teste()")
                    .arg(tabela));
    }

    QStringList motivos() const { return db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento")); }
    QString slotsOcupados() const { return db.scalar(QStringLiteral("select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null")); }

    // Nothing of the box is left, its reason is logged, nothing was printed and the operator heard.
    void esperarDesfeita(const QString &motivo)
    {
        EXPECT_TRUE(caixas().isEmpty());
        EXPECT_EQ(slotsOcupados(), QStringLiteral("0"));
        const QStringList log = motivos();
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith(motivo)) << log[0].toStdString();
        EXPECT_TRUE(printer.jobs().isEmpty());
        EXPECT_EQ(mensagens.size(), 1);
    }

    testsupport::RawPrinter printer;
};

} // namespace

// A label that prints keeps all of its records, for both layout kinds.
TEST_F(EtiquetaTudoOuNada, APrintedLabelKeepsItsRecords)
{
    int impressas = 0;
    for (double layout : {5.0, 6.0}) {
        SCOPED_TRACE(layout);
        executar(etiqueta(layout));
        const QStringList numeros = caixas();
        ASSERT_EQ(numeros.size(), 1);
        ++impressas;
        EXPECT_TRUE(printer.waitForJobs(impressas).value(impressas - 1).contains(numeros[0].toUtf8()));
        EXPECT_EQ(slotsOcupados(), QStringLiteral("1"));
        EXPECT_TRUE(motivos().isEmpty());
        EXPECT_TRUE(mensagens.isEmpty());
        db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = null; delete from voran_pcp.lote_entrada"));
    }
}

// With labels/gs1Check = refuse every label of a job is checked, in both layouts, as it goes out:
// the second box's wrong check digit undoes that box only; a wrong secondary layout undoes its box.
TEST_F(EtiquetaTudoOuNada, EveryLabelOfBothLayoutsIsCheckedForGs1)
{
    QSettings(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("labels/gs1Check"), QStringLiteral("refuse"));
    // The first box of the job gets a sound GTIN, the second one a wrong check digit.
    db.exec(QStringLiteral(
        "update voran_ven.layout_exp set sql = $q$select l.numero_caixa, case when (select count(*) from voran_pcp.lote_entrada) > 1 "
        "then '17891234300070' else '17891234300079' end gtin from voran_pcp.lote_entrada l where l.numero_caixa = :NUMERO_CAIXA$q$, "
        "layout_etiqueta = '^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01)<<GTIN>>^FS^XZ' where id_layout_exp = 5"));
    TEtiqueta e = etiqueta(5);
    e.qtdEtiquetas = 2;
    e.atualizaPrateleira = false;
    executar(e);
    EXPECT_EQ(caixas().size(), 1);
    EXPECT_EQ(printer.waitForJobs(1).size(), 1);
    EXPECT_TRUE(printer.jobs().value(0).contains("(01)17891234300079"));
    const QStringList log = motivos();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("03-Etiqueta não impressa: código GS1 com erro!"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("AI (01) \"17891234300070\""))) << log[0].toStdString();

    db.exec(QStringLiteral("delete from voran_pcp.lote_entrada; delete from voran_pcp.lote_entrada_cancelamento;"
                           "insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) values "
                           "(7, 'Secundária', 1, 1, 'select 1 a', '^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01)17891234300070^FS^XZ')"));
    e.qtdEtiquetas = 1;
    e.idLayoutImpressaoSecundaria = 7;
    mensagens.clear();
    executar(e);
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(motivos().size(), 1);
    EXPECT_EQ(printer.jobs().size(), 1);
}

// A template layout that cannot be printed or filled undoes the label as a field layout does.
TEST_F(EtiquetaTudoOuNada, TemplateFailuresUndoTheLabel)
{
    struct Caso
    {
        const char *nome;
        const char *sql; // breaks the layout or the stamp
        double layout;
        bool impressoraSurda;
        const char *motivo;
    };
    const Caso casos[] = {
        {"printer never reads", "", 5, true, "04-Falha na impressão"},
        {"parameter the print does not offer", "update voran_ven.layout_exp set sql = sql || ' and :NAO_PREVISTO = 1' where id_layout_exp = 5", 5, false,
         "03-Parâmetro (NAO_PREVISTO)"},
        {"layout that does not exist", "", 99, false, "03-Verifique a existência do Layout Informado(99)!"},
        {"template that gives no label", "update voran_ven.layout_exp set sql = sql || ' and false' where id_layout_exp = 5", 5, false,
         "03-O Layout (5 - Caixa) não gerou nenhuma etiqueta."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada_cancelamento"));
        mensagens.clear();
        if (*c.sql)
            db.exec(QString::fromUtf8(c.sql));
        testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
        if (c.impressoraSurda)
            apontarPara(surda);
        executar(etiqueta(c.layout));
        apontarPara(printer);
        esperarDesfeita(QString::fromUtf8(c.motivo));
        db.exec(QStringLiteral("update voran_ven.layout_exp set sql = $q$select l.numero_caixa from voran_pcp.lote_entrada l "
                               "where l.numero_caixa = :NUMERO_CAIXA$q$ where id_layout_exp = 5"));
    }
}

// The layout's use is stamped once the printer took the label, with its printed state, so that
// stations printing one layout never queue for its row: a label the printer did not take leaves
// no stamp, and a stamp the server refuses leaves the printed label pending, with its records,
// for the station to ask about.
TEST_F(EtiquetaTudoOuNada, TheLayoutIsStampedWithThePrintedState)
{
    const QString carimbados = QStringLiteral("select count(data_utilizacao) from voran_ven.layout_exp where id_layout_exp in (5, 6)");
    db.exec(QStringLiteral("update voran_ven.layout_exp set data_utilizacao = null"));
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    apontarPara(surda);
    executar(etiqueta(5));
    EXPECT_EQ(db.scalar(carimbados), QStringLiteral("0"));
    apontarPara(printer);
    db.exec(QStringLiteral("delete from voran_pcp.lote_entrada_cancelamento; delete from voran_pcp.etiqueta_impressao"));

    recusar(QStringLiteral("voran_ven.layout_exp"));
    for (double layout : {5.0, 6.0}) {
        SCOPED_TRACE(layout);
        mensagens.clear();
        executar(etiqueta(layout));
        EXPECT_EQ(printer.jobs().size(), layout == 5.0 ? 1 : 2);
        EXPECT_EQ(caixas().size(), 1);
        EXPECT_EQ(slotsOcupados(), QStringLiteral("1"));
        EXPECT_TRUE(motivos().isEmpty());
        EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(situacao, ',') from voran_pcp.etiqueta_impressao")), QStringLiteral("P"));
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].texto.contains(QStringLiteral("recusado pelo servidor"))) << mensagens[0].texto.toStdString();
        db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = null; delete from voran_pcp.lote_entrada; "
                               "delete from voran_pcp.etiqueta_impressao"));
    }
    db.exec(QStringLiteral("drop trigger recusa on voran_ven.layout_exp"));
    executar(etiqueta(6));
    EXPECT_EQ(db.scalar(carimbados), QStringLiteral("1"));
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(situacao, ',') from voran_pcp.etiqueta_impressao")), QStringLiteral("I"));
}

// A box that got no shelf slot is neither printed nor confirmed.
TEST_F(EtiquetaTudoOuNada, AFailedShelfAssignmentIsNotPrinted)
{
    recusar(QStringLiteral("voran_pcp.item_prateleira"));
    for (double layout : {5.0, 6.0}) {
        SCOPED_TRACE(layout);
        mensagens.clear();
        executar(etiqueta(layout));
        esperarDesfeita(QStringLiteral("01-"));
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada_cancelamento"));
    }
}

// The job works from its own copy of the screen's additional parameters: the screen may close
// its query as soon as the job has started.
TEST_F(EtiquetaTudoOuNada, AdditionalParametersAreCopiedWhenTheJobStarts)
{
    db.exec(QStringLiteral("update voran_ven.layout_exp set sql = $q$select l.numero_caixa, :EXTRA::text extra from voran_pcp.lote_entrada l "
                           "where l.numero_caixa = :NUMERO_CAIXA$q$, layout_etiqueta = '^XA^FD<<NUMERO_CAIXA>> <<EXTRA>>^FS^XZ' where id_layout_exp = 5"));
    auto adicionais = std::make_unique<db::Query>(QStringLiteral("Data_Base"));
    adicionais->setSql(QStringList{QStringLiteral("select 'EXTRA' parametro, 'valor da tela' valor")});
    adicionais->open();
    TEtiqueta e = etiqueta(5);
    e.atualizaPrateleira = false;
    e.Q_ParametrosAdicionais = adicionais.get();
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(e, true);
    adicionais.reset();
    aguardar(job);
    EXPECT_TRUE(mensagens.isEmpty()) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
    const QStringList numeros = caixas();
    ASSERT_EQ(numeros.size(), 1);
    EXPECT_EQ(printer.waitForJobs(1).value(0), QStringLiteral("^XA^FD%1 valor da tela^FS^XZ\r\n").arg(numeros[0]).toUtf8());
}

// The label that passes a generic order item's plan closes the item only once it is printed.
TEST_F(EtiquetaTudoOuNada, AGenericItemClosesOnlyWithAPrintedLabel)
{
    db.exec(QStringLiteral(
        "insert into voran_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa) values (1, 500, 1);"
        "insert into voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao) values (1, 1, 1, current_date);"
        "insert into voran_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir, quantidade_produzida) "
        "values (5, 1, 100, 'A', 20, 0);"
        "insert into voran_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_tabela_pcp, id_item_tabela_pcp, quantidade, peso) values (900, 100, 1, 5, 1, 15)"));
    TEtiqueta e = etiqueta(5);
    e.atualizaPrateleira = false;
    e.validaTesteira = true;
    e.origemProcessoLinha = QStringLiteral("D");
    e.OrdemProducaoGenerica = true;
    e.unidadeMedidaProduto = QStringLiteral("KG");
    e.idTabelaPcp = 1.0;
    e.idItemTabelaPcp = 5.0;
    e.numeroLote = 500;
    const QString situacao = QStringLiteral("select situacao from voran_pcp.item_tabela_pcp where id_item_tabela_pcp = 5");

    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    apontarPara(surda);
    executar(e); // 15 + 10.5 kg passes the 20 kg, but the printer does not take the label
    EXPECT_EQ(db.scalar(situacao), QStringLiteral("A"));
    EXPECT_EQ(motivos(), QStringList{QStringLiteral("04-Falha na impressão")});

    apontarPara(printer);
    mensagens.clear();
    executar(e);
    EXPECT_TRUE(mensagens.isEmpty()) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
    EXPECT_EQ(printer.waitForJobs(1).size(), 1);
    EXPECT_EQ(db.scalar(situacao), QStringLiteral("C"));
}

namespace {

enum class Falha { ErroServidor, ConexaoDerrubada, BloqueioAlemDoPrazo };

// Holds a lock from a connection of its own until the first statement that waited on it has
// given up, then lets go (an undo that waits next gets through).
class Bloqueio
{
public:
    Bloqueio(const testsupport::TestDatabase &db, const QString &sql) : m_conn(db.connect())
    {
        exec(QStringLiteral("begin; ") + sql);
        m_thread = std::thread([this] { vigiar(); });
    }
    ~Bloqueio()
    {
        m_fim = true;
        m_thread.join();
    }

private:
    // The session this lock holds up ("" for none); nothing when the look itself failed.
    std::optional<QString> esperando()
    {
        // Inside its transaction the session would see the activity of its first look only.
        exec(QStringLiteral("select pg_stat_clear_snapshot()"));
        // Only sessions this lock holds up: another wait (autovacuum, say) must not end the hold.
        const QByteArray sql = QStringLiteral("select pid || '/' || query_start from pg_stat_activity where wait_event_type = 'Lock' "
                                              "and datname = current_database() and %1 = any(pg_blocking_pids(pid)) limit 1")
                                   .arg(PQbackendPID(m_conn.get()))
                                   .toUtf8();
        PGresult *r = PQexec(m_conn.get(), sql.constData());
        std::optional<QString> v;
        if (PQresultStatus(r) == PGRES_TUPLES_OK)
            v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    }
    void vigiar()
    {
        QString primeiro;
        int semEspera = 0;
        const QDeadlineTimer limite(20000);
        while (!limite.hasExpired() && !m_fim) {
            const std::optional<QString> visto = esperando();
            if (!visto) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            const QString &agora = *visto;
            // A waiter drops out of the activity view for an instant when its deadlock check
            // wakes it; only a wait gone on several looks has given up.
            semEspera = agora.isEmpty() ? semEspera + 1 : 0;
            if (primeiro.isEmpty())
                primeiro = agora;
            else if (!agora.isEmpty() ? agora != primeiro : semEspera >= 3)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        exec(QStringLiteral("commit"));
    }
    void exec(const QString &sql) { PQclear(PQexec(m_conn.get(), sql.toUtf8().constData())); }

    testsupport::PgConnection m_conn;
    std::thread m_thread;
    std::atomic<bool> m_fim{false};
};

} // namespace

// Every step that records something, failing by a server error, a connection the server drops
// under it or a lock held past the wait limit, on both layout kinds: the label is either printed
// with all of its records or has none of them and the operator is told.
TEST_F(EtiquetaTudoOuNada, EveryStepFailureLeavesTheLabelWhole)
{
    // The jobs take it over; long enough for the holder below to let go before an undo gives up.
    dm->Database1().setLockTimeout(1000);
    db.exec(QStringLiteral(
        "insert into voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) values (1, 1, current_date);"
        "insert into voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote) values (1, 1, 1);"
        "insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto) values (500, 'CX-500', 100);"
        "create function recusa_teste() returns trigger language plpgsql as $$ begin raise exception 'recusado pelo servidor'; end $$;"
        "create function derruba_teste() returns trigger language plpgsql security definer as "
        "$$ begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5); return new; end $$;"));

    struct Passo
    {
        const char *nome;
        const char *tabela;    // where its record goes
        const char *bloqueio;  // what another session holds meanwhile
        const char *motivo;    // the logged reason; none when no lot entry was written
        std::function<void(TEtiqueta &)> ajustar;
    };
    const Passo passos[] = {
        {"lot entry", "voran_pcp.lote_entrada", "lock table voran_pcp.lote_entrada in share mode", nullptr, [](TEtiqueta &) {}},
        {"slaughter lot", "voran_pcp.lote_entrada_lote_abate", "lock table voran_pcp.lote_entrada_lote_abate in share mode", "06-",
         [](TEtiqueta &e) {
             e.atualizaLoteAbate = 1;
             e.listaLoteAbate = std::make_shared<TListaLoteAbate>();
             auto lote = std::make_unique<TLoteAbate>();
             lote->idLoteAbate = 1.0;
             lote->quantidadePeca = 2.0;
             e.listaLoteAbate->emplace_back(QString(), std::move(lote));
         }},
        {"shelf", "voran_pcp.item_prateleira", "lock table voran_pcp.item_prateleira in exclusive mode", "01-", [](TEtiqueta &) {}},
        {"second copy", "voran_pcp.segunda_via", "select 1 from voran_pcp.lote_entrada where id_lote_entrada = 500 for update", nullptr,
         &segundaViaDaCaixa500},
    };
    const std::pair<Falha, const char *> falhas[] = {
        {Falha::ErroServidor, "server error"}, {Falha::ConexaoDerrubada, "connection dropped"}, {Falha::BloqueioAlemDoPrazo, "lock past the limit"}};

    const QString registros = QStringLiteral(
        "select (select count(*) from voran_pcp.lote_entrada where id_lote_entrada <> 500) || '|' ||"
        "       (select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null) || '|' ||"
        "       (select count(*) from voran_pcp.lote_entrada_lote_abate) || '|' ||"
        "       (select count(*) from voran_pcp.segunda_via) || '|' ||"
        "       (select segunda_via from voran_pcp.lote_entrada where id_lote_entrada = 500)");
    for (const Passo &passo : passos) {
        for (const auto &[falha, nomeFalha] : falhas) {
            for (double layout : {5.0, 6.0}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, layout %3").arg(QLatin1String(passo.nome), QLatin1String(nomeFalha)).arg(layout).toStdString());
                const int antes = int(printer.jobs().size());
                mensagens.clear();
                TEtiqueta e = etiqueta(layout);
                passo.ajustar(e);
                std::unique_ptr<Bloqueio> bloqueio;
                if (falha == Falha::BloqueioAlemDoPrazo)
                    bloqueio = std::make_unique<Bloqueio>(db, QString::fromUtf8(passo.bloqueio));
                else
                    db.exec(QStringLiteral("create trigger falha_teste before insert or update on %1 for each row execute function %2()")
                                .arg(QLatin1String(passo.tabela), falha == Falha::ErroServidor ? QStringLiteral("recusa_teste") : QStringLiteral("derruba_teste")));
                executar(e);
                bloqueio.reset();
                if (falha != Falha::BloqueioAlemDoPrazo)
                    db.exec(QStringLiteral("drop trigger falha_teste on %1").arg(QLatin1String(passo.tabela)));

                EXPECT_EQ(int(printer.jobs().size()), antes) << "the failed label reached the printer";
                EXPECT_EQ(db.scalar(registros), QStringLiteral("0|0|0|0|0")) << "records of a label that was not printed";
                QStringList textos;
                for (const Mensagem &m : mensagens)
                    textos << m.texto;
                EXPECT_EQ(mensagens.size(), 1) << textos.join(QLatin1String(" // ")).toStdString();
                const QStringList log = motivos();
                if (passo.motivo) {
                    ASSERT_EQ(log.size(), 1);
                    EXPECT_TRUE(log[0].startsWith(QLatin1String(passo.motivo))) << log[0].toStdString();
                } else {
                    EXPECT_TRUE(log.isEmpty());
                }
                db.exec(QStringLiteral("delete from voran_pcp.lote_entrada_cancelamento"));
            }
        }
    }
}

// The print record follows the label: printed when the printer took it, undone with the reason
// when it did not, and the operator hears that a label may have come out.
TEST_F(EtiquetaTudoOuNada, ThePrintRecordFollowsTheLabel)
{
    const QString registro = QStringLiteral("select situacao || '|' || coalesce(motivo, '') || '|' || jsonb_array_length(passos) "
                                            "from voran_pcp.etiqueta_impressao order by 1");
    executar(etiqueta(5));
    EXPECT_EQ(db.rows(registro), QStringList{QStringLiteral("I||3")}); // lot entry, shelf, print
    db.exec(QStringLiteral("delete from voran_pcp.etiqueta_impressao"));

    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    apontarPara(surda);
    executar(etiqueta(5));
    EXPECT_EQ(db.rows(registro), QStringList{QStringLiteral("D|04-Falha na impressão|3")});
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].texto.startsWith(QStringLiteral("a impressora não confirmou a etiqueta da caixa 00000")))
        << mensagens[0].texto.toStdString();
    EXPECT_TRUE(mensagens[0].texto.contains(QStringLiteral("se a etiqueta saiu, inutilize-a")));
}

// A stop (the host closing) while the printer reads the label and takes its time to close: the
// label went out, so it keeps its records.
TEST_F(EtiquetaTudoOuNada, AStopWhileASlowPrinterClosesKeepsTheLabel)
{
    testsupport::RawPrinter lenta(testsupport::RawPrinter::Mode::SlowClose);
    apontarPara(lenta);
    {
        QSettings s(settingsDir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("print/ioTimeoutMs"), 4000);
    }
    for (double layout : {5.0, 6.0}) {
        SCOPED_TRACE(layout);
        const int antes = int(lenta.jobs().size());
        QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiqueta(layout), false);
        // The job's steps on this thread need its events: no blocking wait here.
        const QDeadlineTimer limite(10000);
        while (int(lenta.jobs().size()) == antes && !limite.hasExpired())
            QTest::qWait(5);
        ASSERT_EQ(int(lenta.jobs().size()), antes + 1) << "the printer did not get the label";
        TGeraEtiquetaTesteira::encerrarTodas();
        aguardar(job);
        const QStringList numeros = caixas();
        ASSERT_EQ(numeros.size(), 1) << (mensagens.isEmpty() ? std::string() : mensagens[0].texto.toStdString());
        EXPECT_TRUE(lenta.jobs().value(antes).contains(numeros[0].toUtf8()));
        EXPECT_EQ(slotsOcupados(), QStringLiteral("1"));
        EXPECT_TRUE(motivos().isEmpty());
        EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(situacao, ',') from voran_pcp.etiqueta_impressao")), QStringLiteral("I"));
        db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = null; delete from voran_pcp.lote_entrada; "
                               "delete from voran_pcp.etiqueta_impressao"));
    }
}

// A box number that cannot be drawn (here: the line's unit prints its factory code, and the line
// has none) refuses the label: nothing is recorded or printed, and the operator is told.
TEST_F(EtiquetaTudoOuNada, ABoxNumberThatCannotBeDrawnRecordsNothing)
{
    TEtiqueta e = etiqueta(5);
    e.idLinhaProducao = 3;
    executar(e);
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(slotsOcupados(), QStringLiteral("0"));
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.etiqueta_impressao")), QStringLiteral("0"));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].texto.contains(QStringLiteral("número da caixa"))) << mensagens[0].texto.toStdString();
}

// A station whose printer resolution has no template gets blank labels: the box is undone with
// the layout's reason and the operator told, never kept without a label.
TEST_F(EtiquetaTudoOuNada, AResolutionWithoutTemplateUndoesTheLabel)
{
    db.exec(QStringLiteral("insert into voran_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra) "
                           "values (%1, '%2', '4')")
                .arg(GetEmpresa().toInt())
                .arg(GetNomeEstacao()));
    executar(etiqueta(5));
    esperarDesfeita(QStringLiteral("03-O Layout (5 - Caixa) não gerou nenhuma etiqueta."));
}

// A layout that does not exist fails every label alike: the job ends after the first, with one
// message.
TEST_F(EtiquetaTudoOuNada, AMissingLayoutEndsTheJob)
{
    TEtiqueta e = etiqueta(99);
    e.qtdEtiquetas = 3;
    executar(e);
    esperarDesfeita(QStringLiteral("03-Verifique a existência do Layout Informado(99)!"));
}

// A second copy of a box that was already reprinted, whose print fails: the box keeps the mark it
// had, and the record of the attempt stays.
TEST_F(EtiquetaTudoOuNada, AFailedSecondCopyKeepsTheEarlierMark)
{
    db.exec(QStringLiteral("insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, segunda_via) "
                           "values (500, 'CX-500', 100, 1)"));
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    apontarPara(surda);
    TEtiqueta e = etiqueta(5);
    segundaViaDaCaixa500(e);
    executar(e);
    EXPECT_EQ(db.scalar(QStringLiteral("select segunda_via from voran_pcp.lote_entrada where id_lote_entrada = 500")), QStringLiteral("1"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.segunda_via")), QStringLiteral("1"));
    EXPECT_EQ(mensagens.size(), 1);
}

// A reprocessed box whose own entry cannot be written: the undo leaves the entry it was to replace
// and that entry's movements as they were.
TEST_F(EtiquetaTudoOuNada, AFailedReprocessingLeavesTheEarlierEntry)
{
    db.exec(QStringLiteral(
        "insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, reprocessamento, cancelado) "
        "values (3, 'ANTIGA', 100, 1, 1);"
        "insert into voran_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, sequencial_produto, entrada_saida, data_criacao) "
        "values (1, 3, 100, 'S', LOCALTIMESTAMP(0));"
        "create function recusa_insercao() returns trigger language plpgsql as $$ begin raise exception 'recusado pelo servidor'; end $$;"
        "create trigger recusa before insert on voran_pcp.lote_entrada for each row execute function recusa_insercao()"));
    TEtiqueta e = etiqueta(5);
    e.reprocessamento = 1;
    e.idLoteAnteriorRep = 3.0;
    executar(e);
    EXPECT_EQ(db.scalar(QStringLiteral("select reprocessamento || '' || cancelado from voran_pcp.lote_entrada where id_lote_entrada = 3")),
              QStringLiteral("11"));
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(id_conta_corrente_lote::text, ',') from voran_pcp.conta_corrente_lote")),
              QStringLiteral("1"));
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_EQ(mensagens.size(), 1);
}
