#include <QSettings>
#include <gtest/gtest.h>

#include "labels/LabelFixture.h"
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
    EXPECT_EQ(mensagens[0].texto, QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
    // "04-Falha na impressão" undid the label: its lot entry is gone.
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento")),
              QStringList{QStringLiteral("04-Falha na impressão")});
}
