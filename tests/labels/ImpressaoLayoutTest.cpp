/*
 * These tests print labels from layouts stored in a database and compare what a test printer
 * received, byte for byte, with the expected text. The fixture writes field layout 20 and a label
 * job; a test changes rows or job values, calls imprimir(), then reads the printer's jobs and the
 * two lists that the callbacks fill with messages and cancellations. The database, the printer and
 * those lists keep their content between prints inside one test, so job indexes and clear() calls
 * depend on the order of the prints. Two tests without the fixture cover the folder and the names
 * of the temporary label files, and so set and restore the environment themselves.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "labels/ArquivoEtiqueta.h"
#include "labels/ImpressaoEtiqueta.h"
#include "labels/ImpressaoFixture.h"
#include "labels/VisualizacaoEtiqueta.h"
#include "module/LanguageDispatcher.h"
#include "platform/Error.h"
#include "platform/print/CodePage.h"

namespace {

// Two boxes of a field layout: record 1 is fixed width, record 2 is not.
const char *kSqlDados =
    "SELECT p.produto, p.peso, p.producao FROM (VALUES ('Picanha', 12.5, timestamp '2026-12-15 08:30'),"
    " ('Ação', 1234.5, timestamp '2026-12-16 17:05')) p(produto, peso, producao)"
    " WHERE p.produto <> :NUMERO_CAIXA AND :PESO > 0 ORDER BY p.peso";

// Layout 20 has two records, so one data row gives two lines: product, " KG " and weight, then
// production date, "|" and product. Tests reuse its ids (records 201 and 202, fields 1 to 6) in
// their own updates, so renumbering them here changes what those statements touch.
class ImpressaoLayout : public ImpressaoFixture
{
protected:
    // TMPDIR must point at the test's own folder before anything prints, because pastaEtiquetas()
    // derives the label folder from the environment. Setting it ahead of the base SetUp means the
    // base setup sees it too.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toUtf8());
        ImpressaoFixture::SetUp();
        // The $q$ quoting stores the label statement as it stands, although it holds apostrophes
        // of its own. In record 201 the product takes 10 characters, so "Picanha" gets three
        // blanks, and with the 4 of " KG " the weight starts at column 15.
        db.exec(QStringLiteral(
            "INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES (20, 'Caixa campos', 1, 0, $q$%1$q$);"
            "INSERT INTO voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (201, 20, 1, 1), (202, 20, 2, 0);"
            "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio) VALUES"
            " (1, 201, 1, 'V', NULL, 10, 'produto', 0), (2, 201, 2, 'C', NULL, 4, ' KG ', 0), (3, 201, 3, 'V', 'FM9G990D000', 10, 'peso', 0),"
            " (4, 202, 1, 'V', 'DD/MM/YYYY HH24:MI', NULL, 'producao', 0), (5, 202, 2, 'C', NULL, NULL, '|', 0), (6, 202, 3, 'V', NULL, NULL, 'produto', 1);")
                    .arg(QString::fromUtf8(kSqlDados)));
        etiqueta.idLayoutImpressao = 20;
        etiqueta.numeroCaixa = QStringLiteral("000123");
        // The weight has to be above zero for the label statement to return rows, since it filters
        // on :PESO > 0. Tests set it to 0 to get the no-row case.
        etiqueta.pesoLiquido = 10.5L;
        etiqueta.portaImpressora = QStringLiteral("LPT1");
        etiqueta.codigoEmpresa = 1;
    }
    // Undoes SetUp in reverse order, so the base teardown still runs with the test's TMPDIR.
    void TearDown() override
    {
        ImpressaoFixture::TearDown();
        qputenv("TMPDIR", previousTmp);
    }

    // Builds a new printing object for each call, wired to the fixture's members. The callbacks
    // hold this, so the object must not outlive the fixture.
    ImpressaoEtiqueta impressao()
    {
        ContextoImpressao c{etiqueta, impressa, dll};
        // A message is stored as font, sound and text, for example "20|1|text" for font 20 with
        // sound. The text goes in last, so a percent marker inside it is not taken for a place to
        // fill.
        c.MostrarMensagem = [this](const QString &texto, int fonte, bool som) { mensagens << QStringLiteral("%1|%2|%3").arg(fonte).arg(som).arg(texto); };
        c.CancelarImpressao = [this](const QString &motivo) { cancelamentos << motivo; };
        return ImpressaoEtiqueta(c);
    }
    // Selector 0 prints the job's idLayoutImpressao and selector 1 its
    // idLayoutImpressaoSecundaria.
    bool imprimir(int seletor = 0) { return impressao().ImprimirEtiqueta(seletor); }
    // Lists plain files only, and a folder that does not exist gives an empty list. An empty
    // result therefore means that no label file was left behind, whether or not the folder was
    // created.
    QStringList arquivosTemporarios() const { return QDir(pastaEtiquetas()).entryList(QDir::Files); }

    QTemporaryDir tmp;
    QByteArray previousTmp;
    TEtiqueta etiqueta;
    // Set by the printing code through the context: true after a print that worked, false after
    // one that failed. Tests that expect false give it another value first where the difference
    // matters.
    bool impressa = false;
    bool dll = false;
    QStringList mensagens;
    QStringList cancelamentos;
};

} // namespace

TEST_F(ImpressaoLayout, FieldLayoutRowsBecomeTrimmedLinesSentInTheEightBitCodePage)
{
    impressa = false;
    EXPECT_TRUE(imprimir());
    EXPECT_TRUE(impressa);
    // The file held four lines; the port gets them joined, with one line break at the end.
    const QString esperado = QStringLiteral("Picanha    KG 12,500" "15/12/2026 08:30|Picanha"
                                            "Ação       KG 1.234,500" "16/12/2026 17:05|Ação\r\n");
    // value(0) gives an empty job if none arrived, so a lost print fails the comparison instead of
    // reading past the list. The weight is padded to 10 characters, but as the last field of its
    // line it loses those blanks, which is why "15/12/2026" follows "12,500" directly.
    EXPECT_EQ(printer.waitForJobs(1).value(0), print::encodeText(esperado, QStringLiteral("windows-1252")));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cancelamentos.isEmpty());
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
    // A print that worked stamps the layout's data_utilizacao. The fixture inserts the layout
    // without it, so a value here comes from this print.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT data_utilizacao IS NOT NULL FROM voran_ven.layout_exp WHERE id_layout_exp = 20")), QStringLiteral("t"));
    EXPECT_FALSE(dll);
}

// Runs one field at a time through layout 20 and checks its text. A constant "|" follows the
// field, so blanks left behind the value show in the result instead of being trimmed at the end of
// the line.
TEST_F(ImpressaoLayout, FieldFormatsAsTheDatabaseBuildsThem)
{
    // The new statement returns a single row with one column per type, and all fields are deleted.
    // Record 202 stays without fields and adds nothing to the output.
    db.exec(QStringLiteral("DELETE FROM voran_ven.layout_exp_campo; UPDATE voran_ven.layout_exp SET sql = "
                           "$q$SELECT 1234.5 n, -0.5::float8 f, 7 i, timestamp '2026-01-02 03:04:05' d, ' Maçã ' t WHERE :PESO > 0$q$ WHERE id_layout_exp = 20"));
    // fixo is the record's fixed-width flag, elimina the field's blank-removal flag, and linha the
    // expected text without the final line break. A null formato is stored as NULL.
    struct Caso { int fixo; int elimina; const char *tipo, *conteudo, *formato; int tamanho; const char *linha; };
    // For n with width 12, "1.234,50" is 8 characters and gets 4 blanks, which elimina removes
    // again. The number 7 in "0000" loses its sign blank before padding, so 4 digits and 2 blanks
    // fill width 6. The text " Maçã " is padded to 8 with its leading blank, which goes only when
    // the line is trimmed, leaving "Maçã" and 3 blanks. The apostrophe in ab'c must survive being
    // put into the statement.
    const Caso casos[] = {
        {1, 0, "V", "n", "FM9G999D00", 12, "1.234,50    |"},
        {1, 1, "V", "n", "9G999D99", 12, "1.234,50|"},
        {0, 0, "V", "n", "99990D0", 0, "1234,5|"},
        {0, 0, "V", "n", "9,999.99", 0, "1,234.50|"},
        {0, 1, "V", "f", "FM0D00", 0, "-0,50|"},
        {1, 0, "V", "i", "0000", 6, "0007  |"},
        {1, 0, "V", "d", "DD/MM/YYYY", 12, "02/01/2026  |"},
        {0, 0, "V", "d", "HH24:MI:SS", 0, "03:04:05|"},
        {1, 0, "V", "t", nullptr, 8, "Maçã   |"},
        {1, 1, "V", "t", nullptr, 8, "Maçã|"},
        {0, 0, "V", "t", nullptr, 0, "Maçã |"},
        {1, 0, "C", "ab'c", nullptr, 6, "ab'c  |"},
        {0, 1, "C", " x ", nullptr, 0, "x|"},
        {1, 1, "V", "d", "DD/MM/YYYY", 12, "02/01/2026|"},
        {0, 1, "V", "d", "DD/MM ", 0, "02/01|"},
        {0, 1, "V", "t", nullptr, 0, "Maçã|"},
        {1, 1, "C", " y ", nullptr, 6, "y|"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.conteudo), QLatin1String(c.formato ? c.formato : "")).arg(c.fixo).toStdString());
        // The fields are deleted and inserted again for each case because ids 1 and 2 are reused.
        // The fixed-width flag belongs to the record, not the field, so it is set by a separate
        // update.
        db.exec(QStringLiteral("DELETE FROM voran_ven.layout_exp_campo; UPDATE voran_ven.layout_exp_registro SET fixo = %1 WHERE id_layout_exp_registro = 201;"
                               "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio)"
                               " VALUES (1, 201, 1, '%2', %3, %4, $q$%5$q$, %6), (2, 201, 2, 'C', NULL, 1, '|', 0)")
                    .arg(c.fixo).arg(QLatin1String(c.tipo))
                    .arg(c.formato ? QStringLiteral("'%1'").arg(QLatin1String(c.formato)) : QStringLiteral("NULL"))
                    .arg(c.tamanho).arg(QString::fromUtf8(c.conteudo)).arg(c.elimina));
        // The printer's job list grows over the whole loop. The count taken before the print is
        // therefore the index of the job that print adds, and waiting for one job more than that
        // keeps an earlier label from being compared.
        const int antes = int(printer.jobs().size());
        EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(printer.waitForJobs(antes + 1).value(antes),
                  print::encodeText(QString::fromUtf8(c.linha) + QStringLiteral("\r\n"), QStringLiteral("windows-1252")));
    }
}

TEST_F(ImpressaoLayout, NoRowCancelsWithTheParametersAndSendsNothing)
{
    // With :PESO equal to 0 the filter is false for both rows, so the statement runs without error
    // but returns nothing.
    etiqueta.pesoLiquido = 0;
    // Starts as true so that the check below proves the failed print resets it, not merely that it
    // was never set.
    impressa = true;
    EXPECT_FALSE(imprimir());
    EXPECT_FALSE(impressa);
    const QString mensagem = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (20) ! Parametros: "
                                            "NUMERO_CAIXA = 000123\rPESO = 0\rTotal parametros: 2");
    // The operator's message and the cancellation carry the same text; only the prefix differs,
    // "02-" being the reason for a statement without rows. The parameters are listed with the
    // values they had, separated by carriage returns.
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("02-") + mensagem});
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|") + mensagem});
    // The rows are fetched before the port is opened, so a label without data never reaches the
    // printer.
    EXPECT_EQ(printer.connections(), 0);
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

// Goes through four faults of the layout one after another. Each leaves the database as the next
// one needs it, so the steps cannot be reordered freely. The common result is a false return and a
// cancellation that starts with "03-".
TEST_F(ImpressaoLayout, LayoutProblemsFailTheBodyWithReason03)
{
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 20"));
    EXPECT_FALSE(imprimir());
    const QString corpo = QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r20 - Caixa campos!\r\r");
    // An inactive layout gives two messages: the cause in font 20, then the general text in font
    // 9. Only the second becomes the cancellation reason, so the job is cancelled once.
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("20|1|O Layout Informado(20) encontra-se inativo! Por favor, verifique!"),
                                      QStringLiteral("9|1|") + corpo}));
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("03-") + corpo});

    // A field naming a column the statement lacks (the case must match too).
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET ativo = 1; UPDATE voran_ven.layout_exp_campo SET conteudo = 'PESO' WHERE id_layout_exp_campo = 3"));
    // Both lists are emptied because the callbacks only append, and the checks that follow look at
    // whole lists or at their first entry.
    mensagens.clear();
    cancelamentos.clear();
    EXPECT_FALSE(imprimir());
    // An ASSERT stops the test here if nothing was cancelled; the next line would otherwise index
    // an empty list.
    ASSERT_EQ(cancelamentos.size(), 1);
    EXPECT_TRUE(cancelamentos[0].startsWith(QStringLiteral("03-") + corpo + QStringLiteral("Campo 'PESO' não encontrado")));
    EXPECT_EQ(printer.connections(), 0);
    EXPECT_TRUE(arquivosTemporarios().isEmpty());

    // A padded field without a width: the width goes into the statement only as a number.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp_campo SET conteudo = 'peso', tamanho = NULL WHERE id_layout_exp_campo = 3"));
    cancelamentos.clear();
    // Field 3 belongs to fixed-width record 201, so its width is needed to build the column. The
    // NULL width is reported as an empty TAMANHO and added to the general text.
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("03-") + corpo
                                        + QStringLiteral("O valor do parâmetro TAMANHO está vazio e não pode ser convertido em número")});

    etiqueta.idLayoutImpressao = 99;
    mensagens.clear();
    EXPECT_FALSE(imprimir());
    // A layout that does not exist stops earlier than an inactive one: there is one message,
    // without the general text in font 9, and the cancellation repeats it.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|Verifique a existência do Layout Informado(99)!")});
    // Reads the last entry because the list was not emptied after the previous fault and still
    // holds its cancellation.
    EXPECT_EQ(cancelamentos.last(), QStringLiteral("03-Verifique a existência do Layout Informado(99)!"));
}

TEST_F(ImpressaoLayout, AnUnreachablePrinterCancelsWithReason04)
{
    // A port name is resolved through the setting ports/<name>, so LPT2 can be sent to an address
    // where nothing listens while LPT1 keeps the fixture's printer.
    setSetting(QStringLiteral("ports/LPT2"), QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::closedPort()));
    etiqueta.portaImpressora = QStringLiteral("LPT2");
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|Problemas ao abrir a porta LPT2 da impressora !")});
    // The message names what went wrong with the port, while the cancellation carries the same
    // general reason for both faults in this test. Telling an opening fault from a closing one is
    // possible only from the message.
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("04-Falha na impressão")});
    // The label file is created before the port is tried, so it has to be removed on the failing
    // path as well.
    EXPECT_TRUE(arquivosTemporarios().isEmpty());

    // A printer that never reads: the data fits its buffers, the closing handshake times out.
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    setSetting(QStringLiteral("ports/LPT2"), QString::fromLatin1(surda.url()));
    mensagens.clear();
    cancelamentos.clear();
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|Problemas ao fechar a conexão com a impressora !")});
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("04-Falha na impressão")});
}

TEST_F(ImpressaoLayout, AUnicodeFieldSendsTheWholeLabelStraightToThePortAsUtf8)
{
    // The product now arrives as the output of texto_hex_unicode and is read by a field of type U,
    // which turns it back into characters. Order 0 puts ^CI28 in front of the product, and
    // removing fields 4 and 6 leaves only "|" in the second record.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET sql = $q$SELECT voran.texto_hex_unicode(p.produto) produto_hex, p.peso "
                           "FROM (VALUES ('牛肉', 1.5), ('Ação', 2)) p(produto, peso) WHERE :PESO > 0 ORDER BY p.peso$q$;"
                           "UPDATE voran_ven.layout_exp_campo SET tipo = 'U', conteudo = 'produto_hex', tamanho = 40 WHERE id_layout_exp_campo = 1;"
                           "DELETE FROM voran_ven.layout_exp_campo WHERE id_layout_exp_campo IN (4, 6);"
                           "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio)"
                           " VALUES (7, 201, 0, 'C', NULL, 5, '^CI28', 0)"));
    etiqueta.usaSpoolImpressora = true; // direct mode ignores the spooler
    EXPECT_TRUE(imprimir());
    // The text differs from the file route in one point: the padding of the weight stays at the
    // end of its line. "1,500" is 5 characters in a width of 10, so 5 blanks stand before the "|".
    // The name shows no padding although its field is 40 wide.
    EXPECT_EQ(printer.waitForJobs(1).value(0), QStringLiteral("^CI28牛肉 KG 1,500     |^CI28Ação KG 2,000     |\r\n").toUtf8());
    EXPECT_FALSE(dll);
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

TEST_F(ImpressaoLayout, TemplateLayoutsGoThroughTheTemplatePrinterWithTheJobsValues)
{
    // Placeholders are written in capitals while the statement names its columns in lower case,
    // and :Peso is matched like :PESO. Weight 10.5 doubled gives the 21 expected further down.
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES "
                           "(21, 'ZPL', 1, 1, $q$SELECT :NUMERO_CAIXA caixa, :Peso * 2 peso, to_char(:DATA, 'DD/MM/YYYY') data$q$, "
                           "'^XA<<CAIXA>>;<<PESO>>;<<DATA>>^XZ'), (22, 'ZPL vazio', 1, 1, 'SELECT 1 a', ' ')"));
    // The job's main layout is the one with a blank template. Printing with selector 1 can succeed
    // only if that layout is left alone.
    etiqueta.idLayoutImpressao = 22;
    etiqueta.idLayoutImpressaoSecundaria = 0.9; // integer part 0: no secondary layout
    EXPECT_TRUE(imprimir(1));
    // With no secondary layout there is nothing to print, and this counts as success: true is
    // returned without a connection.
    EXPECT_EQ(printer.connections(), 0);

    etiqueta.idLayoutImpressaoSecundaria = 21;
    // The date is a day number counted from 30 December 1899, so 46371 is 15 December 2026.
    etiqueta.dataProducao = 46371; // 15/12/2026
    EXPECT_TRUE(imprimir(1));
    EXPECT_EQ(printer.waitForJobs(1).value(0), QByteArray("^XA000123;21;15/12/2026^XZ\r\n"));

    // Selector 0 now reaches layout 22. Its template is a single blank, which is treated as empty.
    // The message list holds this one entry, which also shows that the two prints before it
    // reported nothing.
    EXPECT_FALSE(imprimir(0));
    EXPECT_FALSE(impressa);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|O campo Código ZPL 203 dpi do Layout Etiqueta (22) está vazio. Por favor verifique.")});
    // A template layout that gives no label undoes the label as a field layout does.
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("03-O campo Código ZPL 203 dpi do Layout Etiqueta (22) está vazio. Por favor verifique.")});
}

// A label is in the code page its ^CI names; a character that page cannot carry refuses the label
// before anything is recorded, naming the field; the same text on a ^CI28 layout prints.
TEST_F(ImpressaoLayout, TheLabelsCiSetsItsBytesAndACharacterItsPageLacksRefusesTheLabel)
{
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio)"
                           " VALUES (7, 201, 0, 'C', NULL, 5, '^CI28', 0)"));
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    // With ^CI28 in the label the accented letters take two bytes each in UTF-8, where the same
    // layout without it sends one byte in windows-1252.
    EXPECT_EQ(printer.waitForJobs(1).value(0), QStringLiteral("^CI28Picanha    KG 12,500" "15/12/2026 08:30|Picanha"
                                                              "^CI28Ação       KG 1.234,500" "16/12/2026 17:05|Ação\r\n").toUtf8());

    // Changes the text inside the stored statement, so the new characters arrive as ordinary query
    // data. The stamp is cleared along with it.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET sql = replace(sql, 'Picanha', '冷藏'), data_utilizacao = NULL"));
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(printer.waitForJobs(2).value(1).contains(QByteArrayLiteral("^CI28冷藏")));

    // Without field 7 the label names no code page and falls back to windows-1252, which has no
    // Chinese characters. The stamp is cleared again so that the check below can show that a
    // refused label leaves none.
    db.exec(QStringLiteral("DELETE FROM voran_ven.layout_exp_campo WHERE id_layout_exp_campo = 7; UPDATE voran_ven.layout_exp SET data_utilizacao = NULL"));
    EXPECT_FALSE(imprimir());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.at(0).contains(QStringLiteral("O campo produto tem caracteres que o código de página da etiqueta não imprime: 冷 藏. "
                                                        "Um layout em UTF-8 (^CI28) os imprime.")))
        << mensagens.at(0).toStdString();
    EXPECT_EQ(cancelamentos.size(), 1);
    // The refused label adds no job, so the count stays at the two printed before. The next label
    // that succeeds is therefore the third, at index 2.
    EXPECT_EQ(printer.jobs().size(), 2u);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT data_utilizacao IS NULL FROM voran_ven.layout_exp WHERE id_layout_exp = 20")), QStringLiteral("t"));

    // A template likewise, its column named.
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES "
                           "(21, 'ZPL', 1, 1, $q$SELECT 'Frango 冷藏' descricao, 'Peças' peca$q$, '^XA^FD<<DESCRICAO>> <<PECA>>^FS^XZ')"));
    etiqueta.idLayoutImpressao = 21;
    mensagens.clear();
    EXPECT_FALSE(imprimir());
    ASSERT_EQ(mensagens.size(), 1);
    // Only DESCRICAO is reported. The other column, "Peças", fits in windows-1252 and must not be
    // blamed.
    EXPECT_TRUE(mensagens.at(0).startsWith(QStringLiteral("20|1|O campo DESCRICAO tem caracteres"))) << mensagens.at(0).toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT data_utilizacao IS NULL FROM voran_ven.layout_exp WHERE id_layout_exp = 21")), QStringLiteral("t"));
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET layout_etiqueta = '^XA^CI28^FD<<DESCRICAO>> <<PECA>>^FS^XZ' WHERE id_layout_exp = 21"));
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printer.waitForJobs(3).value(2), QStringLiteral("^XA^CI28^FDFrango 冷藏 Peças^FS^XZ\r\n").toUtf8());
}

// The preview of a job is the text its print sends, for each kind of layout, and leaves no trace:
// no layout stamp, no cancellation, no file, nothing sent.
TEST_F(ImpressaoLayout, PreviewIsWhatThePrintSendsAndLeavesNoTrace)
{
    // Three further kinds of result are set up here: a template whose statement gives two rows,
    // and a Unicode field layout with a single field and no ^CI. Layout 20 from the fixture covers
    // the plain field layout, with and without the spooler.
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES "
                           "(21, 'ZPL', 1, 1, $q$SELECT :NUMERO_CAIXA caixa, p.n FROM (VALUES (1), (2)) p(n) ORDER BY p.n$q$, "
                           "'^XA^FO10,10^A0N,30,30^FD<<CAIXA>>-<<N>>^FS^XZ'),"
                           "(23, 'Unicode', 1, 0, $q$SELECT voran.texto_hex_unicode('Ação ' || :NUMERO_CAIXA) t$q$, NULL);"
                           "INSERT INTO voran_ven.layout_exp_registro VALUES (231, 23, 1, 0);"
                           "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo, elimina_espaco_vazio)"
                           " VALUES (20, 231, 1, 'U', 't', 1)"));
    // count() on a column skips nulls, so "0" means that no layout at all has been stamped.
    const QString estado = QStringLiteral("SELECT count(data_utilizacao) FROM voran_ven.layout_exp");
    struct Caso
    {
        double layout;
        bool spooler;
    };
    // The order of the cases fixes the job indexes read after the loop. Layout 20 gives job 0, and
    // its spooler case is only previewed. Layout 21 sends one job for each of its two rows, jobs 1
    // and 2, so layout 23 lands at index 3.
    for (const Caso &c : {Caso{20, false}, Caso{20, true}, Caso{21, false}, Caso{23, false}}) {
        SCOPED_TRACE(c.layout);
        etiqueta.idLayoutImpressao = c.layout;
        etiqueta.usaSpoolImpressora = c.spooler;
        const int recebidas = printer.jobs().size();
        // The preview returns the bytes of the first label and must come before the print, since
        // the checks that follow would otherwise see the print's own stamp.
        const QByteArray texto = textoPrimeiraEtiqueta(etiqueta);
        EXPECT_EQ(db.scalar(estado), QStringLiteral("0"));
        EXPECT_EQ(printer.jobs().size(), recebidas);
        EXPECT_TRUE(arquivosTemporarios().isEmpty());
        if (c.spooler) {
            // The spooler gets the label file itself.
            EXPECT_TRUE(texto.startsWith("Picanha    KG 12,500\r\n15/12/2026 08:30|Picanha\r\n")) << texto.toStdString();
            continue;
        }
        EXPECT_TRUE(imprimir());
        const QByteArray enviado = printer.waitForJobs(recebidas + 1).value(recebidas);
        // The preview has the same bytes as the job except for the line break that sending adds at
        // the end.
        EXPECT_EQ(texto + "\r\n", enviado);
        // The print has stamped the layout. Clearing that lets the next round's check on the stamp
        // speak for its preview alone.
        db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET data_utilizacao = NULL"));
    }
    EXPECT_EQ(printer.jobs().value(1), QByteArray("^XA^FO10,10^A0N,30,30^FD000123-1^FS^XZ\r\n")); // the first of two rows
    EXPECT_EQ(printer.jobs().value(3), QByteArray("A\xE7\xE3o 000123\r\n")); // no ^CI: windows-1252

    etiqueta.idLayoutImpressao = 20;
    etiqueta.pesoLiquido = 0; // no row
    try {
        // The preview reports a fault by throwing, where a print would call the message and
        // cancellation callbacks. If nothing is thrown, the next line records the failure.
        textoPrimeiraEtiqueta(etiqueta);
        ADD_FAILURE() << "a label statement without rows gives no label";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (20) !")));
    }
    etiqueta.idLayoutImpressao = 99;
    try {
        textoPrimeiraEtiqueta(etiqueta);
        ADD_FAILURE() << "a missing layout gives no label";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Verifique a existência do Layout Informado(99)!"));
    }
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(cancelamentos.isEmpty());
    EXPECT_EQ(db.scalar(estado), QStringLiteral("0"));
}

// A description written as printer commands: a field, a cancel, a label split, the hex indicator.
const char *kHostil = "Picanha^FS^FO9,9^FDX^FS~JA^XZ^XA_41";

// The labels a printer reads in the bytes, and the data of each field with its field hex read.
struct Lido
{
    int etiquetas = 0;
    int campos = 0;
    QStringList dados;
};

// A small reader for the part of ZPL these tests use. It counts labels and field origins in the
// raw text, so a command that slipped through from the data raises the count, and it collects the
// text of the fields as a printer would show it.
Lido lerZpl(const QString &zpl)
{
    Lido l;
    l.etiquetas = zpl.count(QStringLiteral("^XA"));
    l.campos = zpl.count(QStringLiteral("^FO"));
    qsizetype i = 0;
    while ((i = zpl.indexOf(QStringLiteral("^FD"), i)) >= 0) {
        // A ^FS has to follow each ^FD: it ends the data and is also where the search goes on. For
        // "^FDabc^FS" at position 0 it lies at 6, and the 3 characters from position 3 are the
        // data.
        const qsizetype fim = zpl.indexOf(QStringLiteral("^FS"), i);
        QString dado = zpl.mid(i + 3, fim - i - 3);
        const qsizetype fh = zpl.lastIndexOf(QStringLiteral("^FH"), i);
        // A ^FH counts for this field only if no ^FS lies between the two. Without that test, the
        // hex reading of one field would carry over to plain fields after it.
        if (fh >= 0 && zpl.lastIndexOf(QStringLiteral("^FS"), i) < fh) {
            const QChar ind = zpl.at(fh + 3);
            // In a field read as hex, the command characters must come encoded. One found here in
            // plain form would be taken by the printer as a command.
            EXPECT_FALSE(dado.contains(QLatin1Char('^')) || dado.contains(QLatin1Char('~'))) << dado.toStdString();
            QString texto;
            for (qsizetype k = 0; k < dado.size(); ++k) {
                if (dado.at(k) == ind) {
                    // The two digits after the indicator give one character: "_5E" becomes "^".
                    // The indicator itself must be encoded as "_5F" when it belongs to the data,
                    // or the "_41" in the test text would be read as "A".
                    texto += QChar(dado.mid(k + 1, 2).toUShort(nullptr, 16));
                    // Skips the two digits; the loop's own step moves past the indicator.
                    k += 2;
                } else {
                    texto += dado.at(k);
                }
            }
            dado = texto;
        }
        l.dados << dado;
        i = fim;
    }
    return l;
}

TEST_F(ImpressaoLayout, DataHoldingPrinterCommandsPrintsAsTextInBothLayoutKinds)
{
    const QString hostil = QString::fromLatin1(kHostil);
    // Field layout: the layout's own commands around the product, one label per row.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET sql = $q$SELECT p.produto FROM (VALUES (1, '%1'), (2, 'Ação_1')) p(n, produto)"
                           " WHERE :PESO > 0 ORDER BY p.n$q$ WHERE id_layout_exp = 20;"
                           "DELETE FROM voran_ven.layout_exp_campo; UPDATE voran_ven.layout_exp_registro SET fixo = 0;"
                           "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo, elimina_espaco_vazio) VALUES"
                           " (1, 201, 1, 'C', '^XA^FO10,10^A0N,30,30^FD', 0), (2, 201, 2, 'V', 'produto', 0), (3, 201, 3, 'C', '^FS^XZ', 0)")
                .arg(hostil));
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    const QString campos = print::decodeText(printer.waitForJobs(1).value(0), QStringLiteral("windows-1252"));
    const Lido doCampos = lerZpl(campos);
    // Two rows must give two labels. The first product contains "^XZ^XA", which would make three
    // if it were sent as it stands, and its "^FO" would do the same to the field count.
    EXPECT_EQ(doCampos.etiquetas, 2) << campos.toStdString();
    EXPECT_EQ(doCampos.campos, 2);
    // The second text keeps its underscore although it is not encoded, because a field without ^FH
    // gives that character no special meaning.
    EXPECT_EQ(doCampos.dados, (QStringList{hostil, QStringLiteral("Ação_1")}));
    // A row without command characters keeps its bytes.
    EXPECT_TRUE(campos.endsWith(QStringLiteral("^XA^FO10,10^A0N,30,30^FDAção_1^FS^XZ\r\n"))) << campos.toStdString();
    EXPECT_TRUE(campos.startsWith(QStringLiteral("^XA^FO10,10^A0N,30,30^FH_^FDPicanha_5EFS"))) << campos.toStdString();

    // Template layout: the lot holds a placeholder's name, filled before the product's.
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES "
                           "(21, 'ZPL', 1, 1, $q$SELECT '<<PRODUTO>>' lote, '%1' produto$q$, "
                           "'^XA^FO10,10^A0N,30,30^FD<<PRODUTO>>^FS^FO10,50^FDLote <<LOTE>>^FS^XZ')").arg(hostil));
    etiqueta.idLayoutImpressao = 21;
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    const QString modelo = QString::fromUtf8(printer.waitForJobs(2).value(1));
    const Lido doModelo = lerZpl(modelo);
    EXPECT_EQ(doModelo.etiquetas, 1) << modelo.toStdString();
    EXPECT_EQ(doModelo.campos, 2);
    // The entries follow the order of the fields in the template, not that of the columns. The lot
    // must print the characters <<PRODUTO>> themselves: text already filled in is not searched for
    // placeholders again.
    EXPECT_EQ(doModelo.dados, (QStringList{hostil, QStringLiteral("Lote <<PRODUTO>>")}));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cancelamentos.isEmpty());
}

TEST_F(ImpressaoLayout, TheWorkstationIsOfferedAsMaquina)
{
    // The row ties the station name balanca01 to id 41 for company 1, the company of the job. The
    // field layout is cut down to one field that shows the parameter.
    db.exec(QStringLiteral("INSERT INTO voran_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES (41, 1, 'balanca01');"
                           "INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES "
                           "(21, 'ZPL', 1, 1, $q$SELECT :MAQUINA maquina$q$, '^XA^FD<<MAQUINA>>^FS^XZ');"
                           "UPDATE voran_ven.layout_exp SET sql = $q$SELECT :MAQUINA m$q$ WHERE id_layout_exp = 20;"
                           "DELETE FROM voran_ven.layout_exp_campo WHERE id_layout_exp_campo <> 1;"
                           "UPDATE voran_ven.layout_exp_campo SET conteudo = 'm' WHERE id_layout_exp_campo = 1"));
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    // :MAQUINA carries the id from the table, 41, and not the station's name. The field is 10
    // wide, but its blanks go with the trim of the line.
    EXPECT_EQ(printer.waitForJobs(1).value(0), QByteArray("41\r\n"));
    etiqueta.idLayoutImpressao = 21;
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printer.waitForJobs(2).value(1), QByteArray("^XA^FD41^FS^XZ\r\n"));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cancelamentos.isEmpty());
}

TEST_F(ImpressaoLayout, ALabelFileThatCannotBeOpenedIsReportedAsUnreadable)
{
    // A folder where the file should be: it exists, but cannot be opened as a file.
    const QString caminho = tmp.filePath(QStringLiteral("etiqueta_pasta"));
    ASSERT_TRUE(QDir().mkpath(caminho));
    // The call returns true in this case too and tells of the problem through the message alone.
    // No connection to the printer is opened.
    EXPECT_TRUE(impressao().EnviarArquivoPorta(caminho, QStringLiteral("LPT1")));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("20|1|Problemas ao ler o arquivo de impressão \"%1\"!").arg(caminho)});
    EXPECT_EQ(printer.connections(), 0);
}

TEST(ArquivoEtiqueta, BoxNumbersStayInsideTheLabelFolderAndNamesAreNeverShared)
{
    QTemporaryDir tmp;
    const QByteArray previous = qgetenv("TMPDIR");
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    // Without a runtime folder the label folder is placed under TMPDIR, and its name then carries
    // the user's id.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString pasta = pastaEtiquetas();
    EXPECT_EQ(pasta, tmp.path() + QStringLiteral("/VORAN-%1/").arg(::geteuid()));

    const QString perigoso = criarArquivoEtiqueta(QStringLiteral("../../etc/x\\y"));
    // Slashes and backslashes become underscores while dots stay, so the number can no longer
    // climb out of the folder; the ".." is just part of a file name.
    EXPECT_EQ(perigoso, pasta + QStringLiteral("etiqueta_.._.._etc_x_y"));
    // The file exists as soon as the name is returned. That is what makes the second call for the
    // same box find the name taken.
    EXPECT_TRUE(QFile::exists(perigoso));

    const QString primeiro = criarArquivoEtiqueta(QStringLiteral("77"));
    const QString segundo = criarArquivoEtiqueta(QStringLiteral("77"));
    EXPECT_EQ(primeiro, pasta + QStringLiteral("etiqueta_77"));
    // A name already taken gets a time stamp in the form ddMMyy_HH_mm_ss, which is 15 characters
    // long.
    EXPECT_TRUE(segundo.startsWith(primeiro) && segundo.size() == primeiro.size() + 15) << segundo.toStdString();

    // Every time-stamped name of the next seconds taken too: the label cannot get a file.
    const QDateTime agora = QDateTime::currentDateTime();
    // Covers the current second and the four after it, since the clock may move on before the call
    // below builds its stamp.
    for (int s = 0; s < 5; ++s)
        QFile(primeiro + agora.addSecs(s).toString(QStringLiteral("ddMMyy_HH_mm_ss"))).open(QIODevice::WriteOnly);
    EXPECT_THROW(criarArquivoEtiqueta(QStringLiteral("77")), platform::SilentAbort);
    qputenv("TMPDIR", previous);
    qputenv("XDG_RUNTIME_DIR", previousRuntime);
}

// The folder is the user's alone; one somebody else planted where it goes is never written into.
TEST(ArquivoEtiqueta, TheLabelFolderIsTheUsersOwnAndAPlantedOneIsRefused)
{
    QTemporaryDir tmp, runtime, alheia;
    const QByteArray previous = qgetenv("TMPDIR");
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    // Gives the owner and the permission bits of a path. lstat looks at the path itself, so a link
    // would not pass with the values of the folder it points to, and the mask drops the file type
    // so that the mode compares directly with 0700.
    const auto modo = [](const QString &p) {
        struct stat st{};
        EXPECT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
        return std::make_pair(st.st_uid, st.st_mode & 07777);
    };

    // A usable runtime folder holds it; one open to others does not.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString noRuntime = criarArquivoEtiqueta(QStringLiteral("1"));
    // Inside the runtime folder the name is plain VORAN, without the user's id that the folder
    // under TMPDIR carries.
    EXPECT_EQ(noRuntime, runtime.path() + QStringLiteral("/VORAN/etiqueta_1"));
    EXPECT_EQ(modo(runtime.path() + QStringLiteral("/VORAN")), std::make_pair(::geteuid(), mode_t(0700)));
    // With mode 0777 the runtime folder is passed over without an error, and the label goes to the
    // folder under TMPDIR.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
    const QString propria = tmp.path() + QStringLiteral("/VORAN-%1").arg(::geteuid());
    EXPECT_EQ(criarArquivoEtiqueta(QStringLiteral("1")), propria + QStringLiteral("/etiqueta_1"));
    EXPECT_EQ(modo(propria), std::make_pair(::geteuid(), mode_t(0700)));
    qunsetenv("XDG_RUNTIME_DIR");

    // The functions return nothing because ASSERT needs that. A failed ASSERT inside one leaves
    // only that function, and the loop body goes on.
    struct Plantada { const char *nome; std::function<void(const QString &)> plantar; };
    const Plantada casos[] = {
        {"a link to another folder", [&](const QString &p) { ASSERT_TRUE(QFile::link(alheia.path(), p)); }},
        {"another user's folder", [](const QString &p) {
             ASSERT_TRUE(QDir().mkdir(p));
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0700), 0);
             // Only root can change the owner of a folder. As root the folder keeps mode 0700, so
             // the owner alone is wrong; for other users this case turns into the same one as the
             // next.
             if (::geteuid() != 0)
                 ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0777), 0); // cannot give it away: open it instead
             else
                 ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
         }},
        {"a folder open to others", [](const QString &p) {
             ASSERT_TRUE(QDir().mkdir(p));
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0777), 0);
         }},
    };
    for (const Plantada &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the path for the next case. A folder goes with its content, and the second call
        // takes a plain file or a link, so that planting does not fail on what was there before.
        QDir(propria).removeRecursively();
        QFile::remove(propria);
        c.plantar(propria);
        // A folder that is not the user's own raises an error instead of being repaired or
        // replaced by another place.
        EXPECT_THROW(criarArquivoEtiqueta(QStringLiteral("2")), platform::Error);
        // For the link case this shows that nothing was written through it into the other folder.
        EXPECT_TRUE(QDir(alheia.path()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(propria + QStringLiteral("/etiqueta_2")));
        // Takes away a planted link at once, so the recursive removal of the next round does not
        // work through it. On a folder this call has no effect.
        QFile::remove(propria);
    }
    qputenv("TMPDIR", previous);
    qputenv("XDG_RUNTIME_DIR", previousRuntime);
}

TEST_F(ImpressaoLayout, PrintingACarcassTagMarksTheCarcassesOfItsFirstFourCharacters)
{
    // Only the carcass records matter here, not the slaughter data they hang from.
    db.exec(QStringLiteral(
        "SET session_replication_role = replica;"
        "INSERT INTO voran_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, data_abate, cracha, imprimiu) VALUES"
        " (1, 1, 1, '2026-12-15', 'AB12-01', 0), (2, 1, 1, '2026-12-15', 'AB12-02', 0), (3, 1, 1, '2026-12-14', 'AB12-03', 0),"
        " (4, 1, 1, '2026-12-15', 'AB13-01', 0)"));
    // No record has this exact tag. Records 1 and 2 match by "AB12" and the date; record 3 has the
    // same four characters but another slaughter date, and record 4 starts with "AB13".
    etiqueta.cracha = QStringLiteral("AB12-99");
    etiqueta.dataAbate = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    // One text per record: id, printed, second copy, and whether a user is recorded for the second
    // copy. "1|1|0|f" is record 1 printed once with no second copy.
    const auto marcas = [this] {
        return db.rows(QStringLiteral("SELECT id_registro_abate, imprimiu, segunda_via, usuario_segunda_via IS NOT NULL FROM voran_pec.registro_abate ORDER BY 1"));
    };

    impressao().MarcarImpressaoRegistroAbate(etiqueta);
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("1|1|0|f"), QStringLiteral("2|1|0|f"), QStringLiteral("3|0|0|f"), QStringLiteral("4|0|0|f")}));

    // A second copy marks what was printed already.
    etiqueta.seta2ViaImpressa = true;
    impressao().MarcarImpressaoRegistroAbate(etiqueta);
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("1|1|1|t"), QStringLiteral("2|1|1|t"), QStringLiteral("3|0|0|f"), QStringLiteral("4|0|0|f")}));
    // Signed by the person's login, not by the application role the session works under.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT usuario_segunda_via, ',') FROM voran_pec.registro_abate")),
              db.scalar(QStringLiteral("SELECT session_user")));

    // After a field-layout print, when the job asks for it.
    db.exec(QStringLiteral("UPDATE voran_pec.registro_abate SET imprimiu = 0, segunda_via = 0, usuario_segunda_via = NULL"));
    etiqueta.seta2ViaImpressa = false;
    // With this flag the print itself marks the carcasses, so the test no longer calls the marking
    // method.
    etiqueta.setaImpressaoClassificacaoFinalRastreabilidade = true;
    EXPECT_TRUE(imprimir());
    EXPECT_EQ(marcas().value(0), QStringLiteral("1|1|0|f"));
}

TEST_F(ImpressaoLayout, MessagesInTheThreeLanguages)
{
    // A null in ativo counts as inactive, just like the 0 used in the test of layout problems.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET ativo = NULL WHERE id_layout_exp = 20"));
    // Only the fixed wording changes with the language. The layout's number and its description
    // come from the job and the database and stay as they are.
    const struct { int idioma; const char *inativo, *corpo; } casos[] = {
        {2, "¡El diseño indicado (20) está inactivo! Por favor, verifique.", "Error al imprimir la etiqueta. ¡Verifique el diseño de impresión!\r20 - Caixa campos!\r\r"},
        {3, "The given layout (20) is inactive! Please check!", "Error printing the label. Check the print layout!\r20 - Caixa campos!\r\r"},
        {1, "O Layout Informado(20) encontra-se inativo! Por favor, verifique!", "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r20 - Caixa campos!\r\r"},
    };
    LanguageDispatcher idiomas;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        // The printing object is never handed this dispatcher, yet its messages change, so the
        // chosen language is shared beyond the local object. Language 1, whose texts the other
        // tests expect, is the last one set.
        idiomas.setActiveLanguage(c.idioma);
        // The comparison covers the whole list, so messages of the previous language have to go
        // first.
        mensagens.clear();
        EXPECT_FALSE(imprimir());
        EXPECT_EQ(mensagens, (QStringList{QStringLiteral("20|1|") + QString::fromUtf8(c.inativo), QStringLiteral("9|1|") + QString::fromUtf8(c.corpo)}));
    }
}
