#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

#include "labels/LabelFixture.h"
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
        EXPECT_TRUE(printer.waitForJobs(++impressas).value(impressas - 1).contains(numeros[0].toUtf8()));
        EXPECT_EQ(slotsOcupados(), QStringLiteral("1"));
        EXPECT_TRUE(motivos().isEmpty());
        EXPECT_TRUE(mensagens.isEmpty());
        db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = null; delete from voran_pcp.lote_entrada"));
    }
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

// The layout-use stamp failing stops the label before the printer, for both layout kinds.
TEST_F(EtiquetaTudoOuNada, AFailedLayoutStampUndoesTheLabel)
{
    recusar(QStringLiteral("voran_ven.layout_exp"));
    for (double layout : {5.0, 6.0}) {
        SCOPED_TRACE(layout);
        mensagens.clear();
        executar(etiqueta(layout));
        esperarDesfeita(QStringLiteral("03-"));
        EXPECT_TRUE(mensagens.value(0).texto.contains(QStringLiteral("recusado pelo servidor")));
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada_cancelamento"));
    }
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
