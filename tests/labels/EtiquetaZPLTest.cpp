/*
 * Checks printing of ZPL labels from a layout stored in the database, from the SQL rows through
 * the filled template to the bytes that reach a printer or file. The fixture stores layouts 7 and
 * 8 and a parameter list, and its tests call ImprimirEtiquetaZPL or EnviarTextoPorta, then compare
 * what the fake printer recorded or the error text raised. Template filling and parameter lookup
 * are also tested alone, without a database. The fixture's printer keeps its jobs for the length
 * of a test, so later checks in a test count from the earlier ones.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "labels/ImpressaoFixture.h"
#include "labels/ModeloEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "module/LanguageDispatcher.h"
#include "platform/Error.h"

using db::DataType;

namespace {

// Three boxes; the product names travel plain and as hexadecimal UTF-16 text.
const char *kSqlCaixas =
    "SELECT t.caixa, t.produto, t.peso, voran.texto_hex_unicode(t.produto) produto_hex "
    "  FROM (VALUES (1, 'Picanha', 12.5), (2, 'Ação', 7.25), (3, '牛肉', 3)) t(caixa, produto, peso) "
    " WHERE t.caixa <= :Quantidade ORDER BY t.caixa";

// The dpi goes into a ^FX comment, which does not print but shows in the received bytes which of
// the three templates was used.
QString modelo(const char *dpi)
{
    return QStringLiteral("^XA^CI28^FX %1^FD<<CAIXA>>|<<PRODUTO>>|<<PESO>>|<<UNICODE PRODUTO_HEX>>^FS^XZ").arg(QLatin1String(dpi));
}

// The label expected from modelo() for one row. The product appears twice because the hexadecimal
// column must decode to the same text as the plain one, and the closing CR LF is added on sending,
// not by the template.
QByteArray etiqueta(const char *dpi, const QString &caixa, const QString &produto, const QString &peso)
{
    return QStringLiteral("^XA^CI28^FX %1^FD%2|%3|%4|%3^FS^XZ\r\n").arg(QLatin1String(dpi), caixa, produto, peso).toUtf8();
}

// Weights are expected with a decimal comma and no padding: 12.5 becomes "12,5" and 3 stays "3".
const QList<QByteArray> kTresEtiquetas203{
    etiqueta("203", QStringLiteral("1"), QStringLiteral("Picanha"), QStringLiteral("12,5")),
    etiqueta("203", QStringLiteral("2"), QStringLiteral("Ação"), QStringLiteral("7,25")),
    etiqueta("203", QStringLiteral("3"), QStringLiteral("牛肉"), QStringLiteral("3")),
};

class EtiquetaZPL : public ImpressaoFixture
{
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        // Layout 7 has a template for each resolution; layout 8 has novo_layout 0, which makes it
        // a field layout. The $q$ quoting lets the box query keep its own single quotes.
        db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, "
                               "layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES "
                               "(7, 'Caixa ZPL', 1, 1, $q$%1$q$, $q$%2$q$, $q$%3$q$, $q$%4$q$), "
                               "(8, 'Campos', 1, 0, $q$%1$q$, $q$%2$q$, NULL, NULL)")
                    .arg(QString::fromUtf8(kSqlCaixas), modelo("203"), modelo("300"), modelo("600")));
        // The name differs in case from :Quantidade in the query, so each test that uses the
        // stored query also relies on matching without regard to case. The value 3 lets all three
        // boxes through.
        parametros.Add(QStringLiteral("QUANTIDADE"), DataType::Float, 3.0);
    }

    // The value is pasted in as raw SQL, so a caller passes "'2'" with its quotes or a bare NULL.
    // The station must equal the ClientName that ImpressaoFixture sets, or the row would not apply
    // to this workstation.
    void resolucaoDaEstacao(const char *valor)
    {
        db.exec(QStringLiteral("INSERT INTO voran_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra) "
                               "VALUES (1, 'BALANCA01', %1)").arg(QLatin1String(valor)));
    }
    QString usoDoLayout() { return db.scalar(QStringLiteral("SELECT data_utilizacao IS NOT NULL FROM voran_ven.layout_exp WHERE id_layout_exp = 7")); }

    // Turns a raised platform::Error into its message, so that a test can compare it in one line.
    // The marker text makes a missing error fail with a readable difference; other exception types
    // pass through and fail the test.
    QString erro(const QString &sqlSubstituta = {}, double idLayout = 7)
    {
        try {
            ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), sqlSubstituta, {}, idLayout);
        } catch (const platform::Error &e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    }

    TParametrosEtiquetaList parametros;
};

} // namespace

TEST_F(EtiquetaZPL, EachRowBecomesOneLabelAtThePrinterAndRecordsTheLayoutUse)
{
    // No station row exists here, so the 203 dpi template is the default.
    EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), {}, {}, 7));
    EXPECT_EQ(printer.waitForJobs(3), kTresEtiquetas203);
    EXPECT_EQ(usoDoLayout(), QStringLiteral("t"));
}

TEST_F(EtiquetaZPL, TheStationsResolutionPicksTheTemplate)
{
    struct Caso { const char *ajuste; const char *dpi; };
    // Settings '2' and '3' select the 300 and 600 dpi templates. '4' and NULL select none, and the
    // call still returns true.
    const Caso casos[] = {{"'2'", "300"}, {"'3'", "600"}, {"'4'", nullptr}, {"NULL", nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ajuste);
        db.exec(QStringLiteral("DELETE FROM voran_pcp.parametro_balanca"));
        resolucaoDaEstacao(c.ajuste);
        // Jobs from earlier rounds stay in the printer's list, so this count is also the index of
        // the next job.
        const int antes = int(printer.jobs().size());
        EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), QStringLiteral("SELECT 1 caixa, 'x' produto, 1 peso, '' produto_hex"), {}, 7));
        if (c.dpi)
            EXPECT_EQ(printer.waitForJobs(antes + 1).value(antes), QStringLiteral("^XA^CI28^FX %1^FD1|x|1|^FS^XZ\r\n").arg(QLatin1String(c.dpi)).toUtf8());
        else
            EXPECT_EQ(printer.connections(), antes) << "a resolution without a template prints nothing";
    }
    // An explicit code wins over the station's setting.
    EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), QStringLiteral("SELECT 1 caixa"), QStringLiteral("1"), 7));
    // Jobs 0 and 1 came from the 300 and 600 dpi cases, so this one is at index 2. Only the start
    // is compared, since the replacement statement returns no column but caixa.
    EXPECT_TRUE(printer.waitForJobs(3).value(2).startsWith("^XA^CI28^FX 203^FD1|"));
}

TEST_F(EtiquetaZPL, NoRowPrintsNothingAndRecordsNothing)
{
    // Entry 0 is the QUANTIDADE added in SetUp; with 0 the query's "caixa <= 0" matches no box.
    parametros.Get(0)->valor = 0.0;
    EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), {}, {}, 7));
    EXPECT_EQ(printer.connections(), 0);
    EXPECT_EQ(usoDoLayout(), QStringLiteral("f"));
}

TEST_F(EtiquetaZPL, LayoutProblemsAreReportedInTheirOrderBeforeAnythingIsPrinted)
{
    EXPECT_EQ(erro({}, 99), QStringLiteral("Layout Etiqueta (99) não localizado. Por favor verifique."));
    EXPECT_EQ(erro({}, 8), QStringLiteral("Layout Etiqueta (8) não localizado. Por favor verifique."))
        << "a field layout is no template layout";

    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET layout_etiqueta = '  ' WHERE id_layout_exp = 7"));
    // Spaces alone count as empty.
    EXPECT_EQ(erro(), QStringLiteral("O campo Código ZPL 203 dpi do Layout Etiqueta (7) está vazio. Por favor verifique."));
    resolucaoDaEstacao("'3'");
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET layout_etiqueta_600dpi = NULL WHERE id_layout_exp = 7"));
    // The 203 dpi template is still blank from the step above, yet the message names 600: only the
    // template chosen for the station is checked.
    EXPECT_EQ(erro(), QStringLiteral("O campo Código ZPL 600 dpi do Layout Etiqueta (7) está vazio. Por favor verifique."));

    // The layout's own statement must be filled even when a replacement is given.
    db.exec(QStringLiteral("UPDATE voran_ven.layout_exp SET sql = ' ' WHERE id_layout_exp = 7"));
    // The 600 dpi template is still NULL at this point, so two problems exist at once. The message
    // about the SQL shows that it is checked before the template.
    EXPECT_EQ(erro(QStringLiteral("SELECT 1 caixa")),
              QStringLiteral("O campo Comando SQL do Layout Etiqueta (7) está vazio. Por favor verifique."));
    EXPECT_EQ(printer.connections(), 0);
}

TEST_F(EtiquetaZPL, StatementParametersComeFromTheListFirstMatchWins)
{
    TParametrosEtiquetaList lista;
    lista.Add(QStringLiteral("codigo_produto"), DataType::String, QStringLiteral("P100"));
    lista.Add(QStringLiteral("CODIGO_PRODUTO"), DataType::String, QStringLiteral("P200"));
    lista.Add(QStringLiteral("Peso"), DataType::Float, 2.5);
    // Replaces the list from SetUp, so QUANTIDADE is gone and only these three entries can be
    // matched.
    parametros = std::move(lista);
    // The "::text" cast must not be read as a parameter. P100 is expected because it was added
    // before P200 under the same upper-cased name, and 2.5 * 2 prints as "5".
    EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"),
                                    QStringLiteral("SELECT :Codigo_Produto::text produto, :PESO * 2 peso, 1 caixa, '' produto_hex"), {}, 7));
    EXPECT_EQ(printer.waitForJobs(1).value(0), QByteArray("^XA^CI28^FX 203^FD1|P100|5|^FS^XZ\r\n"));

    // Both LOTE and OUTRO are absent from the list; the first one in the statement is reported.
    EXPECT_EQ(erro(QStringLiteral("SELECT :PESO peso, :LOTE lote, :OUTRO outro")),
              QStringLiteral("Parâmetro (LOTE) informado no SQL do Layout de Etiqueta (7) não previsto na Rotina de Impressão"));
    // "doze" cannot be converted to a Float, and the message gives the data type as its number.
    parametros.Add(QStringLiteral("LOTE"), DataType::Float, QStringLiteral("doze"));
    EXPECT_EQ(erro(QStringLiteral("SELECT :PESO peso, :LOTE lote")),
              QStringLiteral("Atenção Problemas no parâmetro LOTE com valor doze e tipo de dados 6"));
    // The single connection is that of the successful label above; both failures came before the
    // port was opened.
    EXPECT_EQ(printer.connections(), 1);
}

TEST_F(EtiquetaZPL, PortFailuresRaiseThePortMessage)
{
    testsupport::RawPrinter surda(testsupport::RawPrinter::Mode::NeverRead);
    const struct { QString porta; } casos[] = {
        {QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::closedPort())},
        {QString::fromLatin1(surda.url())},
        {QStringLiteral("COM3")}, // no mapping: never a file named so
    };
    const QString antes = QDir::currentPath();
    QTemporaryDir pasta;
    // A port name wrongly taken for a file name would create that file in this empty folder, where
    // the check after the loop finds it.
    QDir::setCurrent(pasta.path());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        try {
            EnviarTextoPorta(QStringLiteral("^XA^XZ"), c.porta);
            ADD_FAILURE() << "sent";
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(c.porta));
        }
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    // Must come before pasta goes out of scope, because its folder is deleted then and should not
    // still be the current one.
    QDir::setCurrent(antes);
}

TEST_F(EtiquetaZPL, TextToAFilePortIsInTheLabelsCodePageWithALineBreakAndBlankTextSendsNothing)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("etiqueta.prn"));
    // Reads the whole file, so the comparisons also show that each send replaces the previous
    // content instead of appending to it.
    const auto lido = [&] {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EnviarTextoPorta(QStringLiteral("^XA^CI28^FDCoração 牛^XZ"), arquivo);
    EXPECT_EQ(lido(), QStringLiteral("^XA^CI28^FDCoração 牛^XZ\r\n").toUtf8());
    EnviarTextoPorta(QStringLiteral("^XA^CI27^FDCoração^XZ"), arquivo);
    // ^CI27 text goes out in windows-1252, one byte per accented letter: E7 for ç and E3 for ã.
    EXPECT_EQ(lido(), QByteArray("^XA^CI27^FDCora\xE7\xE3o^XZ\r\n"));
    try {
        // Without any ^CI command the text is held to windows-1252 as well, which has no 牛.
        EnviarTextoPorta(QStringLiteral("^XA^FDCoração 牛^XZ"), arquivo);
        ADD_FAILURE() << "a character windows-1252 cannot carry was sent";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("牛. Um layout em UTF-8 (^CI28) os imprime."))) << e.what();
    }
    // Still the previous label: the failed conversion must not truncate or overwrite the file.
    EXPECT_EQ(lido(), QByteArray("^XA^CI27^FDCora\xE7\xE3o^XZ\r\n"));

    // Blank text returns before the port is resolved; otherwise the unmapped COM4 would raise an
    // error.
    EnviarTextoPorta(QStringLiteral(" \t\r\n "), QStringLiteral("LPT1"));
    EnviarTextoPorta(QString(), QStringLiteral("COM4"));
    EXPECT_EQ(printer.connections(), 0);
}

TEST(ModeloEtiqueta, PlaceholdersAreFoundWithTheColumnsCaseAndReplacedInAnyCase)
{
    const QList<QPair<QString, QString>> linha{
        {QStringLiteral("PESO"), QStringLiteral("12,5")},
        {QStringLiteral("NOME"), QStringLiteral("<<PESO>>")},
        {QStringLiteral("DESCR"), QStringLiteral("4100E700E300")}, // "Açã" as UTF-16LE digits
    };
    // A column is looked for in its exact case, and once found, its placeholder is replaced in
    // every case. So "<<Peso>>" is filled when "<<PESO>>" is also there, while "<<peso>>" alone
    // stays as it is.
    const struct { const char *modelo; const char *etiqueta; } casos[] = {
        {"<<PESO>> <<Peso>> <<peso>>", "12,5 12,5 12,5"},
        {"<<peso>> only", "<<peso>> only"},
        {"<<NOME>>", "<<PESO>>"}, // a value put in is seen by later columns only
        {"<<UNICODE DESCR>>|<<unicode descr>>|<<DESCR>>", "Açã|Açã|4100E700E300"},
        {"<<unicode descr>>", "<<unicode descr>>"},
        {"<<OUTRA>> <<PESO >>", "<<OUTRA>> <<PESO >>"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(preencherModeloEtiqueta(QString::fromUtf8(c.modelo), linha), QString::fromUtf8(c.etiqueta));
    }
}

// Values go in once and only as text: field hex where a field's data holds command characters.
TEST(ModeloEtiqueta, ValuesAreFilledInOnceAndNeverBecomeCommands)
{
    const struct { const char *modelo, *a, *b, *etiqueta; } casos[] = {
        {"^FD<<A>>|<<B>>^FS", "<<B>>", "x", "^FD<<B>>|x^FS"},                    // a value that looks like a placeholder
        {"^XA^FD<<A>>^FS^XZ", "a_b", "", "^XA^FDa_b^FS^XZ"},                      // nothing to escape: as it was
        {"^XA^FD<<A>>-<<B>>^FS^XZ", "a_b", "^XZ", "^XA^FH_^FDa_5Fb-_5EXZ^FS^XZ"}, // every value of the field in hex
        {"^fo1,1^fd<<A>>^fs", "~JA", "", "^fo1,1^FH_^fd_7EJA^fs"},
        {"^FD<<A>>_1^FS", "^", "", "^FH\\^FD\\5E_1^FS"},                          // the field's own "_" stays its text
        {"^FH\\^FD<<A>>\\41^FS", "^\\_", "", "^FH\\^FD\\5E\\5C_\\41^FS"},        // the layout's own ^FH and indicator
        {"^FO<<A>>,10^FDb^FS", "5^XZ", "", "^FO5XZ,10^FDb^FS"},                   // outside a field: dropped
        {"^FDa^FS<<A>>^FD<<B>>^FS", "~JA", "^", "^FDa^FSJA^FH_^FD_5E^FS"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modelo);
        const QList<QPair<QString, QString>> linha{{QStringLiteral("A"), QString::fromUtf8(c.a)}, {QStringLiteral("B"), QString::fromUtf8(c.b)}};
        EXPECT_EQ(preencherModeloEtiqueta(QString::fromUtf8(c.modelo), linha), QString::fromUtf8(c.etiqueta));
    }
}

TEST(TParametrosEtiquetaList, NamesMatchAfterUpperCasingAccentsIncluded)
{
    TParametrosEtiquetaList lista;
    // Add returns the index of the new entry, and a name already in the list is kept as a second
    // entry.
    EXPECT_EQ(lista.Add(QStringLiteral("código"), DataType::String, QStringLiteral("a")), 0);
    EXPECT_EQ(lista.Add(QStringLiteral("CÓDIGO"), DataType::String, QStringLiteral("b")), 1);
    ASSERT_NE(lista.GetParam(QStringLiteral("CÓDIGO")), nullptr);
    EXPECT_EQ(lista.GetParam(QStringLiteral("CÓDIGO"))->valor, QVariant(QStringLiteral("a")));
    EXPECT_EQ(lista.Params(QStringLiteral("Código")), lista.Items(0));
    // Upper-casing does not strip accents, so CODIGO and CÓDIGO are different names.
    EXPECT_EQ(lista.GetParam(QStringLiteral("CODIGO")), nullptr);
    EXPECT_EQ(lista.count(), 2);
    EXPECT_THROW(lista.Get(2), std::out_of_range);
}

TEST_F(EtiquetaZPL, MessagesInTheThreeLanguages)
{
    // Portuguese, language 1, comes last, so the switch back to it is tested and it is the
    // language left active.
    const struct { int idioma; const char *texto; } casos[] = {
        {2, "Diseño de etiqueta (99) no encontrado. Por favor, verifique."},
        {3, "Label layout (99) not found. Please check."},
        {1, "Layout Etiqueta (99) não localizado. Por favor verifique."},
    };
    LanguageDispatcher idiomas;
    for (const auto &c : casos) {
        idiomas.setActiveLanguage(c.idioma);
        EXPECT_EQ(erro({}, 99).toStdString(), c.texto);
    }
}
