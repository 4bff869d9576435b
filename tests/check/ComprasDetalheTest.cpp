// The purchase check detail, opened from the console's Compras page as the checker does.
#include "ConsoleFixture.h"

#include "check/ChaveAcessoEdit.h"
#include "check/RevisaoFechamento.h"
#include "check/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "forms/DataGrid.h"
#include "module/LanguageDispatcher.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <functional>

namespace {

using Detalhe = TF_ConferenciaFisicaRedespachoComprasDetalhe;

// The alphanumeric key of the demo supplier KS.P41.6L8/0001-09: series 001, number 123.
const QString kChaveAlfanumerica = QStringLiteral("352410KSP416L8000109550010000001231999999993");

// A key as the box shows it.
QString formatada(const QString &k)
{
    // Splits the 44 places as 2-4-14-2-2-3-9-9-1 and punctuates the issuer's 14 like a CNPJ. The
    // alphanumeric key above becomes 35-2410-KS.P41.6L8/0001-09-55-001-000000123-199999999-3. An
    // empty key leaves only the separators, --../------, which is what an empty box reads as.
    return QStringList{k.mid(0, 2), k.mid(2, 4), k.mid(6, 2) + '.' + k.mid(8, 3) + '.' + k.mid(11, 3) + '/' + k.mid(14, 4),
                       k.mid(18, 2), k.mid(20, 2), k.mid(22, 3), k.mid(25, 9), k.mid(34, 9), k.mid(43, 1)}
        .join('-');
}

// Tests drive the detail through conferir: their body runs while the screen is up, and what
// reached the database is read back with conferencia and contadas. Dialogs are answered by the
// fixture's responder, so no test waits for a person.
class ComprasDetalhe : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        openConsole();
        // The option is set before B_Localiza runs the search. Tests that change an order behind
        // the console's back click B_Localiza again before opening its row.
        tick({{"CkB_ConcluidoCompra", true}});
        click("B_Localiza");
    }

    // Conferir on the order's row; `work` runs while the detail is up (shown and active).
    void conferir(int numero, const std::function<void(Detalhe &)> &work)
    {
        selectRow(*console->Qr_Compras, "NUMERO_ORDEM_COMPRA", numero);
        // Proves that the click opened the detail at all; otherwise a button that did nothing
        // would let the whole body be skipped unnoticed.
        bool ran = false;
        dialogs.answerModalsWith([&](QDialog &dialog) {
            // The closing review opens while the detail's own answer is still running, as work
            // clicks B_Conferir, so this one handler serves both dialogs. The differences and the
            // heading of column 3 are copied out here because the review is gone once it has been
            // answered.
            if (auto *revisao = qobject_cast<check::RevisaoFechamento *>(&dialog)) {
                revisoes.append(revisao->diferencas());
                cabecalhoEsperada = revisao->findChild<forms::DataGrid *>("View_Diferencas")
                                        ->model()->headerData(3, Qt::Horizontal).toString();
                return respostaRevisao;
            }
            // A reference cast throws std::bad_cast for any other dialog, so an unexpected one
            // cannot pass for the detail.
            auto &detalhe = dynamic_cast<Detalhe &>(dialog);
            EXPECT_EQ(F_ConferenciaFisicaRedespachoComprasDetalhe, &detalhe);
            // The answer takes the place of the modal run, so the screen has to be shown here.
            // Waiting for it to become active matters because many tests look at the focus widget,
            // which exists only in an active window.
            detalhe.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&detalhe));
            work(detalhe);
            ran = true;
            // Returned however the body left the screen. Whether an action closed it is judged by
            // isVisible inside the body, not by this result.
            return int(QDialog::Rejected);
        });
        // Drops what was recorded earlier, so the body sees only messages raised by this opening
        // and by its own actions.
        dialogs.clear();
        click("B_Conferir");
        // ASSERT leaves only this function; the calling test goes on after a failure here.
        ASSERT_TRUE(ran);
        EXPECT_EQ(F_ConferenciaFisicaRedespachoComprasDetalhe, nullptr);
    }

    template <typename T = QLineEdit>
    static T *box(Detalhe &d, const char *name)
    {
        T *found = d.findChild<T *>(QLatin1String(name));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; the name in the message tells which widget was not found.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString shown(Detalhe &d, const char *name) { return box(d, name)->text(); }
    static check::ChaveAcessoEdit *chave(Detalhe &d) { return box<check::ChaveAcessoEdit>(d, "Edit_ChaveNFE"); }
    static QToolButton *button(Detalhe &d, const char *name) { return box<QToolButton>(d, name); }
    static db::Query *cabecalho(Detalhe &d) { return d.findChild<db::Query *>("Q_CabecalhoDetalhes"); }
    static db::Query *itens(Detalhe &d) { return d.findChild<db::Query *>("Q_ItemConferenciaFisica"); }
    static forms::DataGrid *grid(Detalhe &d) { return d.findChild<forms::DataGrid *>("View_ItensOrdemCompra"); }
    // Reads the header record, while shown reads the widget. Tests use both, because the text in a
    // box and the value that would be stored can differ.
    static QString campo(Detalhe &d, const char *field) { return cabecalho(d)->fieldByName(field).asString(); }

    // Types into a box as the user does: what was there is deleted first.
    static void digitar(QLineEdit *edit, const QString &text)
    {
        // Goes through focus and key events rather than setText, so the box's mask, filters and
        // editing signals take part. The cursor is put back to the first place since a masked box
        // keeps its separators after the delete. The box still has the focus at the end, so
        // nothing that depends on leaving it has happened yet.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, text);
    }
    // Types a key and leaves the box with Tab.
    static void digitarChave(Detalhe &d, const QString &key)
    {
        digitar(chave(d), key);
        // Tab is what makes the screen check the key and fill in the invoice data. After a refused
        // key the focus is back in the box.
        QTest::keyClick(chave(d), Qt::Key_Tab);
    }
    static QModelIndex quantidade(Detalhe &d, int row)
    {
        forms::DataGrid *g = grid(d);
        // The column is found by field name and mapped to the model, so the grid's column order
        // does not matter. Rows count from 0.
        return g->model()->index(row, g->modelColumn(g->columnOf("QUANTIDADE_CONFERIDA")));
    }
    static void contar(Detalhe &d, int row, double value)
    {
        // Writes through the model without opening an editor, so the focus stays where it was and
        // the way a count is typed plays no part. Tests about typing use editarQuantidade instead.
        ASSERT_TRUE(grid(d)->model()->setData(quantidade(d, row), value, Qt::EditRole));
    }
    // Opens the quantity editor of a row as F2 does and types into it, without confirming.
    static QLineEdit *editarQuantidade(Detalhe &d, int row, const QString &text)
    {
        forms::DataGrid *g = grid(d);
        g->setCurrentRow(row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_F2);
        // The editor is found as the widget that has the focus after F2. It is returned still open
        // with its text unconfirmed; the pause between keys keeps the digits from being read as a
        // scanner's burst.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->selectAll();
            QTest::keyClicks(editor, text, Qt::NoModifier, kPausaDigitacaoMs);
        }
        return editor;
    }

    // The order's newest check: "situacao|numero|serie|fornecedor|chave|link|user|closed today".
    QString conferencia(int numero)
    {
        // concat_ws leaves out nulls, so every value is turned into '-' first; otherwise the later
        // fields would move up and section('|', n, n) would read the wrong one. The closing date
        // is reduced to whether it is today. An open check that is linked reads like
        // A|1001|1|10|key|link|-|-.
        return db.scalar(QStringLiteral(
            "SELECT concat_ws('|', coalesce(situacao, '-'), coalesce(numero_nota_entrada::text, '-'),"
            " coalesce(serie, '-'), coalesce(codigo_fornecedor_nota::text, '-'), coalesce(chave_acesso_nfe, '-'),"
            " coalesce(sequencial_nota_entrada::text, '-'), coalesce(usuario_fechamento, '-'),"
            " coalesce((data_fechamento::date = current_date)::text, '-'))"
            " FROM voran_mat.conferencia_fisica_oc WHERE numero_ordem_compra = %1"
            " ORDER BY id_conferencia_fisica_oc DESC LIMIT 1").arg(numero));
    }
    QStringList contadas(int numero)
    {
        // Takes the newest check of the order. Tests match entry n with row n of the detail's
        // grid, so the ordering by material code has to agree with the grid's. The cast to float8
        // drops trailing zeros: a count of 12.5 reads "12.5" whatever the column's scale.
        return db.rows(QStringLiteral(
            "SELECT i.quantidade_conferida::float8 FROM voran_mat.item_conferencia_fisica_oc i"
            " WHERE i.id_conferencia_fisica_oc = (SELECT max(id_conferencia_fisica_oc)"
            "   FROM voran_mat.conferencia_fisica_oc WHERE numero_ordem_compra = %1) ORDER BY i.codigo_material").arg(numero));
    }
    // The key of a demo invoice, and the entry invoice row it stands for.
    QString chaveDaNota(int nota) { return db.scalar(QStringLiteral("SELECT chave_acesso_nfe FROM voran_mat.nota_entrada WHERE nota_entrada = %1").arg(nota)); }
    // max picks the newest row if a number occurs more than once.
    // GravarRelinksOnlyWhenTheInvoiceDataChanged adds such rows and therefore reads the expected
    // link from the check itself.
    QString sequencialDaNota(int nota) { return db.scalar(QStringLiteral("SELECT max(sequencial_nota_entrada) FROM voran_mat.nota_entrada WHERE nota_entrada = %1").arg(nota)); }
    // A valid key of an issuer and invoice number of our choosing.
    QString chaveValida(const QString &emitente, int numero)
    {
        // State, year and month, issuer, model 55, series 001, number, form of issue, code.
        const QString base = QStringLiteral("352410") + emitente + QStringLiteral("55001")
                             + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("112345678");
        // The base has 43 places: 6 + 14 + 5 + 9 + 9, with the number padded, 777 becoming
        // 000000777. The database function adds the 44th, the check digit. The issuer must be
        // given with exactly 14 characters, or the key has the wrong length.
        return db.scalar(QStringLiteral("SELECT '%1' || voran.nfe_digito('%1')").arg(base));
    }
    QString me() { return db.scalar("SELECT session_user"); }

    QStringList messagesOf(forms::MessageKind kind) const { return dialogs.messageTexts(kind); }
    const QString semQuantidade = QStringLiteral("Atenção! Nenhuma \"Quantidade Conferida\" foi informada!");

    // The closing reviews asked for, and how they are answered.
    QList<QList<check::RevisaoFechamento::Diferenca>> revisoes;
    // Heading over the expected quantity in the last review, which tells whether counts were held
    // against the ordered quantity ("Pedida") or the part still open ("Em Aberto").
    QString cabecalhoEsperada;
    // Accepted closes the check despite differences, so tests about other matters need not count
    // every item.
    int respostaRevisao = QDialog::Accepted;
};

// Takes one order per situation: 2 open, 3 closed, 4 concluded. Order 3 is the telling one: its
// buttons and invoice boxes are enabled while its quantities are locked, so the two rules cannot
// hang on one condition.
TEST_F(ComprasDetalhe, SituationDecidesButtonsInvoiceBoxesAndQuantities)
{
    struct Case
    {
        int numero;
        const char *caption;
        bool enabled; // B_Conferir, B_Gravar and the invoice boxes alike
        bool editable;
        const char *label;
    };
    const Case cases[] = {
        {2, "&Fechar", true, true, "Aguardando"},
        {3, "&Reabrir", true, false, "Conferência Física"},
        {4, "&Reabrir", false, false, "Concluído"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        conferir(c.numero, [&](Detalhe &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhes Conferência Física de Suprimentos");
            EXPECT_EQ(button(d, "B_Conferir")->text(), c.caption);
            EXPECT_EQ(button(d, "B_Conferir")->isEnabled(), c.enabled);
            EXPECT_EQ(button(d, "B_Gravar")->isEnabled(), c.enabled);
            // A box that cannot be used has to look it: its base colour is the window's instead of
            // that of an input field.
            const QColor fundo = QApplication::palette().color(c.enabled ? QPalette::Base : QPalette::Window);
            for (const char *name : {"Edit_ChaveNFE", "Edt_Documento", "Edt_Serie"}) {
                SCOPED_TRACE(name);
                EXPECT_EQ(box(d, name)->isEnabled(), c.enabled);
                EXPECT_EQ(box(d, name)->palette().color(QPalette::Base), fundo);
            }
            forms::DataGrid *g = grid(d);
            EXPECT_EQ(g->isCellEditable(quantidade(d, 0)), c.editable);
            // Control for the line above: a descriptive column stays locked even where counting is
            // allowed.
            EXPECT_FALSE(g->isCellEditable(g->model()->index(0, g->modelColumn(g->columnOf("MATERIAL")))));
            EXPECT_EQ(g->columnStyle(g->columnOf("QUANTIDADE_CONFERIDA")).background,
                      c.editable ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(212, 208, 200));
            EXPECT_EQ(shown(d, "SITUACAO_COMPRA"), c.label);
            // The grid must hold as many items as the database has for the check; the next line
            // rules out that both are simply empty.
            EXPECT_EQ(itens(d)->recordCount(), contadas(c.numero).size());
            EXPECT_GT(itens(d)->recordCount(), 0);
        });
    }
}

TEST_F(ComprasDetalhe, HeaderShowsTheOrderTheCheckAndBothSuppliers)
{
    // shown lists what the widgets read and fields what the header record holds. For order 2 the
    // key box reads --../------ while CHAVE_ACESSO_NFE is empty, so comparing only one side would
    // miss a mask stored as if it were a key.
    struct Case
    {
        int numero;
        std::vector<std::pair<const char *, QString>> shown;
        std::vector<std::pair<const char *, QString>> fields;
    };
    const QString fornecedor10 = QStringLiteral("Embalagens Serra Gaúcha Ltda");
    const Case cases[] = {
        // Invoice linked; its supplier is the order's.
        {3,
         {{"EMPRESA_DESTINO", "(01) Frigorífico Vale do Uruguai - Unidade Chapecó"},
          {"DOCUMENTO_OC", ano + "/3"},
          {"FORNECEDOR_CNPJ_COMPRA", "84.729.315/0001-64"},
          {"FORNECEDOR_COMPRA", fornecedor10},
          {"FORNECEDOR_CNPJ_NOTA", "84.729.315/0001-64"},
          {"FORNECEDOR_COMPRA_NOTA", fornecedor10},
          {"Edt_Documento", "1003"},
          {"Edt_Serie", "1"},
          {"Edit_ChaveNFE", formatada(chaveDaNota(1003))}},
         {{"SITUACAO", "F"}, {"CODIGO_FORNECEDOR_NOTA", "10"}, {"CGC_MATRIZ_COMPRA", "84729315000164"},
          {"CGC_MATRIZ_NOTA", "84729315000164"}, {"SEQUENCIAL_NOTA_ENTRADA", sequencialDaNota(1003)},
          {"REDESPACHO", "0"}, {"USUARIO_FECHAMENTO", me()}}},
        // No invoice yet: the invoice supplier reads as the order's, without a network.
        {2,
         {{"FORNECEDOR_CNPJ_COMPRA", "21.563.874/0001-27"},
          {"FORNECEDOR_CNPJ_NOTA", "21.563.874/0001-27"},
          {"FORNECEDOR_COMPRA_NOTA", "Química Limpa Industrial S.A."},
          {"Edt_Documento", ""},
          {"Edt_Serie", ""},
          {"Edit_ChaveNFE", "--../------"}},
         {{"SITUACAO", "A"}, {"CODIGO_FORNECEDOR_NOTA", "12"}, {"CGC_MATRIZ_COMPRA", "21.563.874/0001-27"},
          {"CGC_MATRIZ_NOTA", ""}, {"CHAVE_ACESSO_NFE", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        conferir(c.numero, [&](Detalhe &d) {
            for (const auto &[name, value] : c.shown)
                EXPECT_EQ(shown(d, name), value) << name;
            for (const auto &[field, value] : c.fields)
                EXPECT_EQ(campo(d, field), value) << field;
            // The header record is already being edited when the screen opens.
            EXPECT_EQ(cabecalho(d)->state(), db::Query::State::Edit);
        });
    }
}

// Covers an order without any check and one whose earlier check is concluded. Both must end in a
// new open check, with &Fechar on the button, and not in the old one shown again.
TEST_F(ComprasDetalhe, ARowWithoutCheckOpensTheCheckJustGenerated)
{
    // Order 7 has a concluded check already; order 1 none.
    for (int numero : {1, 7}) {
        SCOPED_TRACE(numero);
        conferir(numero, [&](Detalhe &d) {
            // Read while the detail is up, because the check is generated by the click that opens
            // it. The highest ID is therefore the new one, also for order 7, which had a check
            // before.
            const QString nova = db.scalar(QStringLiteral("SELECT max(id_conferencia_fisica_oc) FROM voran_mat.conferencia_fisica_oc"
                                                          " WHERE numero_ordem_compra = %1").arg(numero));
            EXPECT_EQ(campo(d, "ID_CONFERENCIA_FISICA_OC"), nova);
            EXPECT_EQ(button(d, "B_Conferir")->text(), "&Fechar");
            EXPECT_EQ(itens(d)->recordCount(), contadas(numero).size());
        });
    }
    // The generated checks are listed now, with their IDs.
    ASSERT_TRUE(console->Qr_Compras->locate("NUMERO_ORDEM_COMPRA", 1));
    // The row had no check when the test started, so an ID here shows that the list was read
    // again.
    EXPECT_FALSE(console->Qr_Compras->fieldByName("ID_CONFERENCIA_FISICA_OC").isNull());
}

// A refused key must leave supplier, document, series and link as they were; an issuer nobody
// knows clears them all; an accepted key replaces them. The screen is left without saving, so each
// case starts from the stored check.
TEST_F(ComprasDetalhe, LeavingTheKeyBoxChecksItAndFillsTheInvoiceData)
{
    struct Case
    {
        const char *what;
        int numero;
        QString key;
        QStringList errors;
        bool keepsFocus; // a refused key keeps the focus; otherwise Tab went on to the document
        // Invoice supplier code, its formatted CNPJ and name; document, series, link.
        QStringList header;
    };
    const QString valid = chaveDaNota(1002);
    QString wrongDigit = valid;
    // Swaps 0 for 1 and anything else for 0, so the last place is sure to change and the key is
    // wrong in its check digit alone.
    wrongDigit[43] = wrongDigit[43] == u'0' ? u'1' : u'0';
    // Its check digit is right, so the key passes the first tests and fails only in the search for
    // the issuer.
    const QString unknown = chaveValida("11111111111111", 777);
    const QString seq3 = sequencialDaNota(1003);
    // Number and series are taken from the key: the number keeps its nine places, 000001002, while
    // series 001 becomes 1. The link is still empty after an accepted key, as it is made only on
    // saving. Emptying the key brings back the order's supplier but clears document and series.
    const Case cases[] = {
        {"wrong check digit", 3, wrongDigit,
         {"Atenção! Chave de Acesso Inválida!\r\n. Por favor, verifique!"}, true,
         {"10", "84.729.315/0001-64", "Embalagens Serra Gaúcha Ltda", "1003", "1", seq3}},
        {"too short", 3, valid.left(43),
         {"Atenção! Chave de Acesso deve possuir 44 dígitos\r\n. Por favor, verifique!"}, true,
         {"10", "84.729.315/0001-64", "Embalagens Serra Gaúcha Ltda", "1003", "1", seq3}},
        {"issuer matches no supplier", 3, unknown,
         {"Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de Acesso NFe (11.111.111/1111-11). Por favor, verifique!"}, false,
         {"", "", "", "", "", ""}},
        {"emptied", 3, QString(), {}, false, {"10", "84.729.315/0001-64", "Embalagens Serra Gaúcha Ltda", "", "", ""}},
        {"numeric key", 2, valid, {}, false, {"12", "21.563.874/0001-27", "Química Limpa Industrial S.A.", "000001002", "1", ""}},
        {"alphanumeric key typed in lower case", 2, kChaveAlfanumerica.toLower(), {}, false,
         {"13", "KS.P41.6L8/0001-09", "Etiquetas Alfa Digital Ltda", "000000123", "1", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        conferir(c.numero, [&](Detalhe &d) {
            digitarChave(d, c.key);
            EXPECT_EQ(messagesOf(forms::MessageKind::Error), c.errors);
            // The key stays in the box and in the record even when refused, so that it can be
            // corrected; lower case is raised on the way.
            EXPECT_EQ(chave(d)->chave(), c.key.toUpper());
            EXPECT_EQ(campo(d, "CHAVE_ACESSO_NFE"), c.key.toUpper());
            EXPECT_EQ(QApplication::focusWidget(), c.keepsFocus ? chave(d) : box(d, "Edt_Documento"));
            const QStringList header = {
                campo(d, "CODIGO_FORNECEDOR_NOTA"), shown(d, "FORNECEDOR_CNPJ_NOTA"), shown(d, "FORNECEDOR_COMPRA_NOTA"),
                shown(d, "Edt_Documento"), shown(d, "Edt_Serie"), campo(d, "SEQUENCIAL_NOTA_ENTRADA"),
            };
            EXPECT_EQ(header, c.header);
        });
    }
}

// Three entries probe the places before, inside and after the issuer: the a at the third place is
// dropped, giving 352; ksp at places 7 to 9 is kept and raised; and the x after the twentieth
// place is dropped, leaving 55.
TEST_F(ComprasDetalhe, KeyBoxTakesLettersOnlyInTheIssuerPlaces)
{
    conferir(2, [&](Detalhe &d) {
        check::ChaveAcessoEdit *edit = chave(d);
        digitar(edit, QStringLiteral("35a2"));
        EXPECT_EQ(edit->chave(), "352");
        digitar(edit, QStringLiteral("352410ksp4"));
        EXPECT_EQ(edit->chave(), "352410KSP4");
        EXPECT_EQ(edit->displayText().left(14), "35-2410-KS.P4_");
        digitar(edit, kChaveAlfanumerica.left(20) + QStringLiteral("5x5"));
        EXPECT_EQ(edit->chave(), kChaveAlfanumerica.left(20) + QStringLiteral("55"));
    });
}

// Fixes the order of the tests Fechar makes: key, document, series, then supplier. The second case
// empties document and series together and expects only the document's message, which shows that
// the first failure ends the action.
TEST_F(ComprasDetalhe, FecharChecksTheHeaderInOrderAndSavesNothingUntilItPasses)
{
    const QString key2 = chaveDaNota(1002);
    const QString outroFornecedor = chaveDaNota(1004); // supplier 14, another network
    struct Case
    {
        const char *what;
        std::function<void(Detalhe &)> type;
        const char *message;
        const char *focus;
    };
    const Case cases[] = {
        {"no key", [](Detalhe &) {}, "Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!",
         "Edit_ChaveNFE"},
        {"no document nor series", [&](Detalhe &d) {
             // Typing the key fills document and series, so they have to be emptied afterwards for
             // the test to get past the key and stop at the document.
             digitarChave(d, key2);
             digitar(box(d, "Edt_Documento"), "");
             digitar(box(d, "Edt_Serie"), "");
         },
         "Atenção! O Número do Documento deve ser informado!", "Edt_Documento"},
        {"no series", [&](Detalhe &d) { digitarChave(d, key2); digitar(box(d, "Edt_Serie"), ""); },
         "Atenção! A Série deve ser informada!", "Edt_Serie"},
        {"supplier of another network", [&](Detalhe &d) { digitarChave(d, outroFornecedor); },
         "Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não pertence a mesma Rede!",
         "Edit_ChaveNFE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case: B_Sair at the end stores the count when a document is there, so
        // the quantities may differ from the case before.
        const QString antes = conferencia(2);
        const QStringList contadasAntes = contadas(2);
        conferir(2, [&](Detalhe &d) {
            c.type(d);
            // A count is pending when Fechar is refused, so the comparison of contadas below shows
            // that not even the quantities were written.
            contar(d, 1, 4);
            dialogs.clear();
            button(d, "B_Conferir")->click();
            EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
            EXPECT_EQ(dialogs.messages().value(0).kind, forms::MessageKind::Warning);
            EXPECT_EQ(QApplication::focusWidget(), box(d, c.focus));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(cabecalho(d)->state(), db::Query::State::Edit);
            EXPECT_EQ(conferencia(2), antes);
            EXPECT_EQ(contadas(2), contadasAntes);
            d.findChild<QToolButton *>("B_Sair")->click(); // leaves with the quantities once a document is there
        });
    }
}

TEST_F(ComprasDetalhe, FecharClosesACheckInvoicedByTheSuppliersBranchAndTheConsoleListsIt)
{
    const QString seq = sequencialDaNota(1008);
    conferir(8, [&](Detalhe &d) {
        digitarChave(d, chaveDaNota(1008)); // issued by supplier 11, the branch of the order's 10
        EXPECT_EQ(shown(d, "FORNECEDOR_COMPRA_NOTA"), "Embalagens Serra Gaúcha Ltda - Filial Chapecó");
        contar(d, 0, 12.5);
        button(d, "B_Conferir")->click();
        // Counting one item leaves differences, yet no warning is due: the review asks about them,
        // and the fixture answers that the check be closed.
        EXPECT_TRUE(messagesOf(forms::MessageKind::Warning).isEmpty());
        EXPECT_FALSE(d.isVisible());
    });
    // Closing stores the header, the link to the entry invoice, the user and today's date. The
    // supplier is 11, the one that issued the invoice, not the order's 10.
    EXPECT_EQ(conferencia(8), QStringLiteral("F|1008|1|11|%1|%2|%3|true").arg(chaveDaNota(1008), seq, me()));
    EXPECT_EQ(contadas(8).value(0), "12.5");
    EXPECT_TRUE(messagesOf(forms::MessageKind::Error).isEmpty()) << messagesOf(forms::MessageKind::Error).join('\n').toStdString();

    // The console's list was reopened on the order worked on and shows the closed check.
    EXPECT_EQ(console->Qr_Compras->fieldByName("NUMERO_ORDEM_COMPRA").asInteger(), 8);
    ASSERT_TRUE(console->Qr_Compras->locate("NUMERO_ORDEM_COMPRA", 8));
    // The colon in the pattern keeps orders such as 80 out; exactly one row may remain, so the
    // check must not be listed twice.
    EXPECT_EQ(listed(*console->Qr_Compras, {"NUMERO_ORDEM_COMPRA", "SITUACAO_COMPRA", "NUMERO_NOTA_ENTRADA", "SERIE"})
                  .filter(QRegularExpression("^8:")),
              QStringList{"8:Conferência Física:1008:1"});
}

TEST_F(ComprasDetalhe, AnAlphanumericKeyClosesTheCheckOfItsSupplier)
{
    conferir(13, [&](Detalhe &d) {
        digitarChave(d, kChaveAlfanumerica);
        contar(d, 0, 3);
        button(d, "B_Conferir")->click();
        EXPECT_FALSE(d.isVisible());
    });
    // No entry invoice 123 of that supplier: closed without a link.
    EXPECT_EQ(conferencia(13), QStringLiteral("F|123|1|13|%1|-|%2|true").arg(kChaveAlfanumerica, me()));
}

// click() on a button does not move the focus, so the box has not been left and its check has not
// run. Both actions have to run it themselves before they write; otherwise a key of 40 places
// would be stored.
TEST_F(ComprasDetalhe, AKeyStillBeingTypedIsCheckedBeforeFecharOrGravarStoreIt)
{
    const QString key = chaveDaNota(1002);
    for (const char *botao : {"B_Conferir", "B_Gravar"}) {
        SCOPED_TRACE(botao);
        const QString antes = conferencia(2);
        conferir(2, [&](Detalhe &d) {
            digitar(chave(d), key.left(40)); // the focus stays in the box
            contar(d, 0, 2);
            dialogs.clear();
            button(d, botao)->click();
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList{"Atenção! Chave de Acesso deve possuir 44 dígitos\r\n. Por favor, verifique!"});
            EXPECT_TRUE(d.isVisible());
            // Nothing was written by the refused action, and the focus is still in the box, so the
            // four missing characters can be typed straight on.
            EXPECT_EQ(conferencia(2), antes);

            // Completed, the key fills the invoice data on the way.
            QTest::keyClicks(chave(d), key.mid(40));
            dialogs.clear();
            button(d, botao)->click();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(dialogs.messageTexts(), QStringList());
        });
        // Sections 1 to 4 are number, series, supplier and key; situation and link are left out of
        // the comparison.
        EXPECT_EQ(conferencia(2).section('|', 1, 4), QStringLiteral("1002|1|12|%1").arg(key));
    }
}

// Unlike a failed header test, which stores nothing, a missing count is found after the header was
// written. The user keeps the invoice data and the check stays open, so the caption must still be
// &Fechar.
TEST_F(ComprasDetalhe, FecharWithNothingCountedSavesTheHeaderAndWarns)
{
    const QString key = chaveDaNota(1001);
    conferir(1, [&](Detalhe &d) {
        digitarChave(d, key);
        button(d, "B_Conferir")->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{semQuantidade});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(button(d, "B_Conferir")->text(), "&Fechar");
    });
    // Header saved and linked, the check still open.
    EXPECT_EQ(conferencia(1), QStringLiteral("A|1001|1|10|%1|%2|-|-").arg(key, sequencialDaNota(1001)));
}

TEST_F(ComprasDetalhe, FecharOnARedispatchNotAcceptedSavesNothing)
{
    struct Case
    {
        const char *situacao;
        const char *message;
    };
    const Case cases[] = {
        {"R", "Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! "},
        {"P", "Operação não permitida! Esta Ordem de Compra é de Redespacho e não passou pela Tela de Controle para o Aceite!"},
    };
    const QString key = chaveDaNota(1001); // same supplier as order 6
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situacao);
        // Set back to accepted before each round, as the last one left the order refused; the
        // detail is then opened on an accepted redispatch.
        db.exec("UPDATE voran_mat.ordem_compra SET situacao_redespacho = 'A' WHERE numero_ordem_compra = 6");
        click("B_Localiza");
        conferir(6, [&](Detalhe &d) {
            // Taken after the detail opened, so a check generated by the opening is part of the
            // starting point.
            const QString antes = conferencia(6);
            const QStringList contadasAntes = contadas(6);
            digitarChave(d, key);
            contar(d, 0, 5);
            // The acceptance control changed its mind while the check was open.
            db.exec(QStringLiteral("UPDATE voran_mat.ordem_compra SET situacao_redespacho = '%1' WHERE numero_ordem_compra = 6")
                        .arg(c.situacao));
            dialogs.clear();
            // The situation changed in the database after the screen had read it, so Fechar can
            // refuse only if it looks it up again at this moment.
            button(d, "B_Conferir")->click();
            EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(conferencia(6), antes);
            EXPECT_EQ(contadas(6), contadasAntes);
            d.findChild<QToolButton *>("B_Sair")->click();
        });
    }
}

// Runs the whole circle on order 3: a refused reopening, a reopening, a new count and a second
// closing, all in one opening of the screen. Reopening must switch caption, label and locked cells
// in place, since the same button closes the check next.
TEST_F(ComprasDetalhe, ReabrirNeedsTheSameChecksAndLeavesTheScreenEditable)
{
    const QString key = chaveDaNota(1003);
    const QString fechada = conferencia(3);
    conferir(3, [&](Detalhe &d) {
        // A missing document stops reopening just as it stops closing, and the check stays closed.
        digitar(box(d, "Edt_Documento"), "");
        button(d, "B_Conferir")->click();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"Atenção! O Número do Documento deve ser informado!"});
        EXPECT_EQ(conferencia(3), fechada);

        dialogs.clear();
        digitar(box(d, "Edt_Documento"), "1003");
        button(d, "B_Conferir")->click();
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(button(d, "B_Conferir")->text(), "&Fechar");
        EXPECT_TRUE(grid(d)->isCellEditable(quantidade(d, 0)));
        EXPECT_EQ(shown(d, "SITUACAO_COMPRA"), "Aguardando");
        // Reopening takes away the closing user and date but keeps the header and its link.
        EXPECT_EQ(conferencia(3), QStringLiteral("A|1003|1|10|%1|%2|-|-").arg(key, sequencialDaNota(1003)));

        contar(d, 0, 1);
        button(d, "B_Conferir")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(conferencia(3), QStringLiteral("F|1003|1|10|%1|%2|%3|true").arg(key, sequencialDaNota(1003), me()));
    EXPECT_EQ(contadas(3).value(0), "1");
}

TEST_F(ComprasDetalhe, GravarRelinksOnlyWhenTheInvoiceDataChanged)
{
    // A newer entry invoice with the same data: re-linking would move the link to it.
    db.exec("INSERT INTO voran_mat.nota_entrada (nota_entrada, serie, codigo_fornecedor, codigo_empresa)"
            " VALUES (1003, '1', 10, 1), (1003, '2', 10, 1)");
    // Taken from the check and not from sequencialDaNota, which would now return one of the rows
    // just inserted.
    const QString original = db.scalar("SELECT sequencial_nota_entrada FROM voran_mat.conferencia_fisica_oc WHERE numero_ordem_compra = 3");
    const QString serie2 = db.scalar("SELECT sequencial_nota_entrada FROM voran_mat.nota_entrada WHERE nota_entrada = 1003 AND serie = '2'");
    struct Case
    {
        const char *what;
        const char *serie; // typed, or nullptr to leave it
        QString link;
        QString serieStored;
    };
    // The rounds build on each other, each starting from what the one before stored. Left alone,
    // the link stays on the original invoice although a newer row would match. Series 2 moves it
    // to that invoice, and series 3, for which there is none, clears it.
    const Case cases[] = {
        {"unchanged", nullptr, original, "1"},
        {"series changed", "2", serie2, "2"},
        {"series without invoice", "3", "-", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        click("B_Localiza");
        conferir(3, [&](Detalhe &d) {
            if (c.serie)
                digitar(box(d, "Edt_Serie"), c.serie);
            button(d, "B_Gravar")->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('\n').toStdString();
        const QStringList stored = conferencia(3).split('|');
        // Gravar stores the header of a closed check without reopening it.
        EXPECT_EQ(stored.value(0), "F");
        EXPECT_EQ(stored.value(2), c.serieStored);
        EXPECT_EQ(stored.value(5), c.link);
    }
}

TEST_F(ComprasDetalhe, GravarReportsAFailingLinkAndStaysOpen)
{
    // The trigger fires only for an UPDATE that sets the link column, so the failure comes from
    // the linking step and not from the connection or the typed values.
    db.exec("CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS"
            " $$ BEGIN RAISE EXCEPTION 'vínculo recusado'; END $$;"
            "CREATE TRIGGER recusa BEFORE UPDATE OF sequencial_nota_entrada ON voran_mat.conferencia_fisica_oc"
            " FOR EACH ROW EXECUTE FUNCTION public.recusa()");
    conferir(3, [&](Detalhe &d) {
        digitar(box(d, "Edt_Serie"), "2");
        button(d, "B_Gravar")->click();
        // The texts below read the first message, so the body stops here if there is none; only
        // the body ends, and the last check of the test still runs.
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().front().kind, forms::MessageKind::Warning);
        EXPECT_TRUE(dialogs.messages().front().text.startsWith("Erro:")) << dialogs.messages().front().text.toStdString();
        EXPECT_TRUE(dialogs.messages().front().text.contains("vínculo recusado"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown(d, "Edt_Serie"), "2") << "what was typed stays";
    });
    // Gravar writes all of it or nothing: the header went back with the link.
    EXPECT_EQ(conferencia(3).section('|', 2, 2), "1");
}

// The case without a document comes first, while the stored count is still 0; run the other way
// round, the 6 just saved would hide whether the second count was dropped. The key typed in the
// second case fills in the document but must not reach the stored header.
TEST_F(ComprasDetalhe, SairSavesTheCountOnlyWithADocumentAndNeverTheHeader)
{
    struct Case
    {
        bool comDocumento;
        QString contada;
    };
    for (const Case &c : {Case{false, "0"}, Case{true, "6"}}) {
        SCOPED_TRACE(c.comDocumento);
        const QString antes = conferencia(2);
        conferir(2, [&](Detalhe &d) {
            if (c.comDocumento)
                digitarChave(d, chaveDaNota(1002));
            contar(d, 2, 6);
            d.findChild<QToolButton *>("B_Sair")->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(contadas(2).value(2), c.contada);
        EXPECT_EQ(conferencia(2), antes);
    }
}

TEST_F(ComprasDetalhe, AFailingSaveOnSairKeepsTheTypedQuantities)
{
    // Makes the database refuse the 5000 typed below, so the save fails although the screen itself
    // accepts the value.
    db.exec("ALTER TABLE voran_mat.item_conferencia_fisica_oc ADD CONSTRAINT limite CHECK (quantidade_conferida < 1000)");
    conferir(2, [&](Detalhe &d) {
        // Says No to a question that offers it, which here means not to drop the counts, and Ok to
        // plain messages. Going by the buttons keeps the answer independent of the text.
        dialogs.answerMessagesWith([](const forms::MessageRequest &m) {
            return m.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 5000);
        d.findChild<QToolButton *>("B_Sair")->click();
        EXPECT_EQ(messagesOf(forms::MessageKind::Error).size(), 1);
        EXPECT_EQ(messagesOf(forms::MessageKind::Confirmation), QStringList{"Descartar as quantidades não gravadas?"});
        EXPECT_TRUE(d.isVisible());
        // The value is still in the list after the failed save, so nothing has to be typed again.
        EXPECT_EQ(itens(d)->value(1, itens(d)->fieldIndex("QUANTIDADE_CONFERIDA")).toDouble(), 5000);

        // With the constraint gone, the same B_Sair saves the same value and closes the screen.
        db.exec("ALTER TABLE voran_mat.item_conferencia_fisica_oc DROP CONSTRAINT limite");
        d.findChild<QToolButton *>("B_Sair")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(contadas(2).value(1), "5000");
}

// An open editor holds text that the list does not know yet. Each way out of the screen has to
// take it over first, whether or not the focus moves, or the last count typed would be lost.
TEST_F(ComprasDetalhe, ACountLeftInItsEditorIsSavedByEveryToolBarActionAndShortcut)
{
    struct Case
    {
        const char *what;
        std::function<void(Detalhe &)> act;
    };
    const Case cases[] = {
        {"Gravar", [](Detalhe &d) { button(d, "B_Gravar")->click(); }},
        {"Alt+G", [](Detalhe &d) {
             // Sent to the editor, which has the focus, as a real keyboard would do; the shortcut
             // has to work from inside it.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
             // A mnemonic clicks its button a moment later, as the user sees it pressed.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
         }},
        {"Sair", [](Detalhe &d) { button(d, "B_Sair")->click(); }},
        {"title bar", [](Detalhe &d) { d.close(); }},
        {"Fechar", [](Detalhe &d) { button(d, "B_Conferir")->click(); }},
    };
    // Counts up to a new number for each round, 81 to 85, so a stored value proves that this round
    // saved it and not an earlier one. Fechar is the last case because a closed check takes no
    // more counts.
    int typed = 80;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++typed;
        click("B_Localiza");
        conferir(2, [&](Detalhe &d) {
            digitarChave(d, chaveDaNota(1002)); // Sair saves the count only with a document
            editarQuantidade(d, 1, QString::number(typed));
            c.act(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(contadas(2).value(1), QString::number(typed));
        EXPECT_TRUE(messagesOf(forms::MessageKind::Warning).isEmpty()) << messagesOf(forms::MessageKind::Warning).join('\n').toStdString();
    }
}

// Covers a negative count, one just above the limit and one with five decimals. The action must
// end before it writes anything, with one message and the text still in its editor, so that the
// user can correct it.
TEST_F(ComprasDetalhe, AnActionWithARefusedCountInItsEditorStopsWithTheEditorsMessage)
{
    const QStringList antes = contadas(2);
    conferir(2, [&](Detalhe &d) {
        struct Case
        {
            const char *text;
            const char *message;
        };
        const Case cases[] = {
            {"-5", "Quantidade inválida: a quantidade não pode ser negativa."},
            {"100000000000", "Quantidade inválida: o maior valor aceito é 99999999999,9999."},
            {"1,23456", "Quantidade inválida: informe no máximo 4 casas decimais."},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            QLineEdit *editor = editarQuantidade(d, 0, c.text);
            // Drops messages from opening and typing, so the one found below comes from the
            // button.
            dialogs.clear();
            button(d, "B_Gravar")->click();
            EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
            // Raised over this screen, not somewhere on the desktop.
            EXPECT_EQ(forms::messageOwner(dialogs.messages().value(0).parent), &d);
            EXPECT_TRUE(d.isVisible());
            // It must be the same editor: one opened anew would have lost the refused text.
            EXPECT_EQ(QApplication::focusWidget(), editor);
            QTest::keyClick(editor, Qt::Key_Escape); // drops the text
        }
        EXPECT_EQ(contadas(2), antes);
    });
}

TEST_F(ComprasDetalhe, AKeyRefusedWhenTypedIsRefusedByFecharAndByGravarOnAClosedCheck)
{
    QString errada = chaveDaNota(1002);
    // Alters only the check digit, so the key is complete and is refused for that one reason.
    errada[43] = errada[43] == u'0' ? u'1' : u'0';
    const QStringList invalida = {"Atenção! Chave de Acesso Inválida!\r\n. Por favor, verifique!"};

    // An open check may keep it as a draft.
    conferir(2, [&](Detalhe &d) {
        digitarChave(d, errada);
        EXPECT_EQ(dialogs.messageTexts(), invalida);
        contar(d, 0, 3);
        button(d, "B_Gravar")->click();
        // Gravar closes the screen although the key was refused on leaving the box: on an open
        // check the message informs but does not stop the draft from being stored.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(conferencia(2).section('|', 4, 4), errada);

    // Fechar checks the stored key, edited or not.
    click("B_Localiza");
    conferir(2, [&](Detalhe &d) {
        // Nothing was typed in this opening, so the refusal comes from testing the stored key and
        // not from an edit.
        button(d, "B_Conferir")->click();
        EXPECT_EQ(dialogs.messageTexts(), invalida);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), chave(d));
        button(d, "B_Sair")->click();
    });
    EXPECT_EQ(conferencia(2).section('|', 0, 0), "A");

    // On a closed check neither Gravar nor Reabrir store or keep it.
    db.exec(QStringLiteral("UPDATE voran_mat.conferencia_fisica_oc SET chave_acesso_nfe = '%1' WHERE numero_ordem_compra = 3")
                .arg(errada));
    // The wrong key was written straight to the table, as the screen would not store it on a
    // closed check. Whatever the buttons do, the whole row must still read like this.
    const QString fechada = conferencia(3);
    for (const char *botao : {"B_Gravar", "B_Conferir"}) {
        SCOPED_TRACE(botao);
        click("B_Localiza");
        conferir(3, [&](Detalhe &d) {
            button(d, botao)->click();
            EXPECT_EQ(dialogs.messageTexts(), invalida);
            EXPECT_TRUE(d.isVisible());
            button(d, "B_Sair")->click();
        });
        EXPECT_EQ(conferencia(3), fechada);
    }
}

// A click puts the cursor where the mouse is, here in the middle of the box. A scanner types its
// 44 characters from there, so the box has to start at the first place and replace what it held.
TEST_F(ComprasDetalhe, AKeyScannedAfterAClickInTheMiddleFillsTheBoxFromItsFirstPlace)
{
    const QString key = chaveDaNota(1002);
    struct Case
    {
        const char *what;
        QString before;
        bool enter;
    };
    const Case cases[] = {
        {"empty box", QString(), false},
        {"half a key typed", key.left(20), true},
        {"another whole key", chaveDaNota(1001), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        conferir(2, [&](Detalhe &d) {
            check::ChaveAcessoEdit *edit = chave(d);
            if (!c.before.isEmpty())
                digitar(edit, c.before);
            // The focus is moved away first, so that the click is what brings it to the key box.
            // What leaving half a key may have raised is then cleared.
            box(d, "Edt_Serie")->setFocus();
            dialogs.clear();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            ASSERT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClicks(edit, key);
            if (c.enter)
                QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(edit->chave(), key);
            // In the case without Enter the box has not been left, and the record must have the
            // key all the same.
            EXPECT_EQ(campo(d, "CHAVE_ACESSO_NFE"), key);
            // Enter works like leaving the box: the key is checked, the invoice data filled in and
            // the focus moved on to the document.
            if (c.enter) {
                EXPECT_EQ(dialogs.messageTexts(), QStringList());
                EXPECT_EQ(QApplication::focusWidget(), box(d, "Edt_Documento"));
                EXPECT_EQ(shown(d, "Edt_Documento"), "000001002");
            }
            // A complete key is selected whole by a click, ready for the next scan.
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            EXPECT_EQ(edit->selectedText(), edit->text());
        });
    }
}

TEST_F(ComprasDetalhe, EveryBoxShowsItsWholeValueAtTheDefaultSize)
{
    // Order 3 has a linked invoice, so the key, document and series boxes are filled, and the key
    // is the longest text of the three.
    conferir(3, [&](Detalhe &d) {
        for (QLineEdit *edit : d.findChildren<QLineEdit *>()) {
            if (!edit->isVisible() || edit->displayText().isEmpty())
                continue;
            SCOPED_TRACE(edit->objectName().toStdString());
            const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText());
            // The 8 pixels allow for the frame and margins around the text, which the font's
            // measure does not include.
            EXPECT_LE(needed + 8, edit->width()) << edit->displayText().toStdString();
        }
    });
}

TEST_F(ComprasDetalhe, FecharReviewsTheCountsThatDifferFromTheOrder)
{
    const QString key = chaveDaNota(1008);
    // Order 8 ordered 1002: 40, 1003: 70, 1006: 60, 1009: 50 (rows in that order).
    const auto contarTudo = [&](Detalhe &d, double quantidade1006) {
        digitarChave(d, key);
        contar(d, 0, 40);
        contar(d, 1, 70);
        contar(d, 2, quantidade1006);
    };

    // Differences: the list, and going back to counting leaves the check open.
    respostaRevisao = QDialog::Rejected;
    conferir(8, [&](Detalhe &d) {
        contarTudo(d, 61);
        button(d, "B_Conferir")->click();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(revisoes.size(), 1);
    QStringList listadas;
    for (const auto &r : revisoes.front())
        listadas << QStringLiteral("%1 %2 %3/%4").arg(r.material, r.unidade).arg(r.esperada).arg(r.conferida);
    // Materials 1002 and 1003 were counted as ordered and must not be listed. A count above the
    // order, 61 for 60, is a difference just like a missing one, 0 for 50.
    EXPECT_EQ(listadas, QStringList({"1006 CX 60/61", "1009 UN 50/0"}));
    EXPECT_EQ(cabecalhoEsperada, "Pedida");
    EXPECT_EQ(conferencia(8).section('|', 0, 0), "A");
    EXPECT_EQ(contadas(8), QStringList({"40", "70", "61", "0"})); // counted before the review

    // Closing anyway.
    respostaRevisao = QDialog::Accepted;
    click("B_Localiza");
    // The counts were stored in the first round, so Fechar can be clicked at once and asks about
    // the same differences again.
    conferir(8, [&](Detalhe &d) {
        button(d, "B_Conferir")->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The list of reviews was not cleared in between: one from the first round and one from this.
    EXPECT_EQ(revisoes.size(), 2);
    EXPECT_EQ(conferencia(8).section('|', 0, 0), "F");

    // Nothing differs: no question.
    db.exec("UPDATE voran_mat.conferencia_fisica_oc SET situacao = 'A' WHERE numero_ordem_compra = 8");
    revisoes.clear();
    click("B_Localiza");
    conferir(8, [&](Detalhe &d) {
        contarTudo(d, 60);
        contar(d, 3, 50);
        button(d, "B_Conferir")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(revisoes.isEmpty());
    EXPECT_EQ(conferencia(8).section('|', 0, 0), "F");
}

TEST_F(ComprasDetalhe, APartialReceiptIsReviewedAgainstWhatIsStillOpen)
{
    // Order 7 received 15 of the 30 of material 1009; its further check counts that material.
    conferir(7, [&](Detalhe &d) {
        // Materials received in full are not counted again, so one row is left, the one the
        // indexes below rely on.
        ASSERT_EQ(itens(d)->recordCount(), 1);
        digitarChave(d, chaveValida("84729315000245", 4711)); // the branch of the order's supplier
        contar(d, 0, 10);
        button(d, "B_Conferir")->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(revisoes.size(), 1);
    ASSERT_EQ(revisoes.front().size(), 1);
    EXPECT_EQ(revisoes.front().front().material, "1009");
    // 30 ordered less 15 received. Held against the whole order, the 10 counted would look 20
    // short instead of 5.
    EXPECT_EQ(revisoes.front().front().esperada, 15);
    EXPECT_EQ(revisoes.front().front().conferida, 10);
    EXPECT_EQ(cabecalhoEsperada, "Em Aberto");
}

// Texts of the screen and those it shares with the redispatch detail, in the host's language.
TEST(ComprasDetalheTextos, FollowTheHostsLanguage)
{
    struct Case
    {
        int language;
        const char *title, *gravar, *chave;
    };
    // Portuguese, language 1, comes last, so the texts are again those that the other tests
    // expect.
    const Case cases[] = {
        {3, "Physical Check Details", "&Save", "NF-e Access Key"},
        {2, "Detalles de la Verificación Física de Suministros", "&Guardar", "Clave de Acceso NF-e"},
        {1, "Detalhes Conferência Física de Suprimentos", "&Gravar", "Chave de Acesso NFe"},
    };
    LanguageDispatcher dispatcher;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        // Built after the language was set and without an order or console, so the texts have to
        // be in place from the constructor on.
        Detalhe d;
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        EXPECT_EQ(d.findChild<QToolButton *>("B_Gravar")->text().toStdString(), c.gravar);
        QStringList labels;
        for (const QLabel *label : d.findChildren<QLabel *>())
            labels << label->text();
        // Looked up by text among all labels, as the label has no name the test could rely on; on
        // failure the message lists those found.
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.chave))) << labels.join(", ").toStdString();
    }
}

} // namespace

// The detail opens ready for the scanner. A scanner's burst (digits and Enter a few milliseconds
// apart) that lands in a count cell is read as a scan, the cell keeping its count, while a count
// typed by hand is a count, read in the interface language.
TEST_F(ComprasDetalhe, AScanIntoACountCellIsReadAsAScanAndCountsFollowTheLanguage)
{
    LanguageDispatcher idiomas;
    conferir(2, [&](Detalhe &d) {
        QLineEdit *caixa = box(d, "Edt_Leitura");
        // With the focus already in the scan box, the first scan needs no click.
        EXPECT_EQ(QApplication::focusWidget(), caixa);
        forms::DataGrid *g = grid(d);
        const int contada = itens(d)->fieldIndex("QUANTIDADE_CONFERIDA");
        const auto valor = [&](int row) { return itens(d)->value(row, contada).toDouble(); };
        const QString material1 = itens(d)->fieldByName("CODIGO_MATERIAL").asString();
        itens(d)->setRecNo(1);
        const QString material2 = itens(d)->fieldByName("CODIGO_MATERIAL").asString();
        const QString barras2 = db.scalar(QStringLiteral("SELECT min(codigo_barras) FROM voran_mat.material_codigo_barras"
                                                         " WHERE codigo_material = %1").arg(material2));
        // Without a registered barcode the second case below would type nothing and prove nothing.
        ASSERT_FALSE(barras2.isEmpty());

        // Keys as the keyboard sends them, to whatever has the focus; pausaMs between them.
        const auto teclar = [&](int row, const QString &texto, int pausaMs) {
            g->setCurrentRow(row);
            g->setFocus();
            // The receiver is looked up for each key, because the first one may open an editor
            // that gets the rest. With a pause of 0 the keys arrive like a scanner's.
            for (const QChar c : texto) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                if (pausaMs)
                    QTest::qWait(pausaMs);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        };
        struct Caso
        {
            int idioma;
            QString texto;
            int pausaMs;
            double linha1; // row 1's count after, less what it had
            double linha2; // row 2's count after, less what it had
            bool recusada;
        };
        // Taken once before the cases, so the expected gain of row 2 adds up: 1 after the first
        // scan, 2 after the barcode, and still 2 after each typed count.
        const double antes2 = valor(1);
        const Caso casos[] = {
            {1, material2, 0, 0, 1, false},                 // a scan of row 2's code typed into row 1's cell
            {1, barras2, 0, 0, 2, false},                   // a registered barcode, just as well
            {1, material1, kPausaDigitacaoMs, material1.toDouble(), 2, false}, // typed by hand: a count
            {1, "12,5", kPausaDigitacaoMs, 12.5, 2, false},
            {1, "2.5", kPausaDigitacaoMs, 2.5, 2, false},                  // a keypad's point
            {2, "7,25", kPausaDigitacaoMs, 7.25, 2, false},
            {3, "3.5", kPausaDigitacaoMs, 3.5, 2, false},
            {3, "3,5", kPausaDigitacaoMs, 3.5, 2, true},                   // refused in English, never 35
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.texto.toStdString() + " in language " + std::to_string(c.idioma));
            idiomas.setActiveLanguage(c.idioma);
            dialogs.clear();
            teclar(0, c.texto, c.pausaMs);
            // Escape drops the refused text, so that it does not stay open into the next step. Row
            // 1 keeps the 3.5 of the case before; reading 3,5 as 35 would show here.
            if (c.recusada) {
                EXPECT_EQ(dialogs.messageTexts().size(), 1);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
            }
            EXPECT_EQ(valor(0), c.linha1);
            EXPECT_EQ(valor(1) - antes2, c.linha2);
        }
        idiomas.setActiveLanguage(1);
        // The scan burst left the focus in the scan box, ready for the next.
        teclar(0, material2, 0);
        EXPECT_EQ(QApplication::focusWidget(), caixa);
        // The third scan adds one more to row 2, although it too was typed while row 1's cell had
        // the focus.
        EXPECT_EQ(valor(1) - antes2, 3);
    });
}

// Keys are timed by when they were pressed (the window system's time of each key event), not by
// when a busy interface thread gets to them: a scanner's burst the thread handles late is still a
// scan, and keys typed by hand that arrive together are still a count.
TEST_F(ComprasDetalhe, ScannerBurstsAreTimedByWhenTheKeysWerePressed)
{
    conferir(2, [&](Detalhe &d) {
        forms::DataGrid *g = grid(d);
        const int contada = itens(d)->fieldIndex("QUANTIDADE_CONFERIDA");
        const auto valor = [&](int row) { return itens(d)->value(row, contada).toDouble(); };
        itens(d)->setRecNo(1);
        const QString material2 = itens(d)->fieldByName("CODIGO_MATERIAL").asString();

        // Each key pressed intervaloMs after the one before; the thread gets to each ocupadoMs
        // after the one before.
        ulong agora = 1000000;
        const auto teclar = [&](const QString &texto, int intervaloMs, int ocupadoMs) {
            g->setCurrentRow(0);
            g->setFocus();
            const auto tecla = [&](int key, const QString &text) {
                // The events are built by hand because the test needs its own timestamps on them;
                // press and release of a key carry the same one.
                for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent evento(tipo, key, Qt::NoModifier, text);
                    evento.setTimestamp(agora);
                    QApplication::sendEvent(QApplication::focusWidget(), &evento);
                }
                // Two clocks run apart here: agora is when the next key is said to be pressed, and
                // the sleep holds up the thread for real without handling events.
                agora += ulong(intervaloMs);
                QTest::qSleep(ocupadoMs);
            };
            for (const QChar c : texto)
                tecla(c.toUpper().unicode(), QString(c));
            tecla(Qt::Key_Return, QStringLiteral("\r"));
            QApplication::processEvents();
            // A second between two entries keeps the end of one and the start of the next from
            // looking like one burst.
            agora += 1000;
        };
        struct Caso
        {
            QString texto;
            int intervaloMs;
            int ocupadoMs;
            double linha1; // row 1's count after
            double linha2; // row 2's count after, less what it had before
        };
        const double antes2 = valor(1);
        // The second case takes 120 ms of real time per key but is stamped every 5 ms, so it is a
        // scan. The last two arrive without any delay but are stamped 150 ms apart, so they are
        // counts. Timing by arrival would get these three wrong.
        const Caso casos[] = {
            {material2, 5, 0, 0, 1},    // a scan
            {material2, 5, 120, 0, 2},  // a scan the busy thread handled late
            {"12,5", 150, 0, 12.5, 2},  // typed by hand, handed over at once after a busy moment
            {"1250", 150, 0, 1250, 2},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.texto.toStdString() + " every " + std::to_string(c.intervaloMs) + " ms");
            dialogs.clear();
            teclar(c.texto, c.intervaloMs, c.ocupadoMs);
            EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
            // Both scans leave row 1 at 0; the typed values then replace one another there, 12.5
            // and then 1250.
            EXPECT_EQ(valor(0), c.linha1);
            EXPECT_EQ(valor(1) - antes2, c.linha2);
        }
    });
}

// A refused value stays in its cell with the focus, however the user leaves it (Enter, a click
// on the scan box or on another row), so typed again it is a count, never a scan; the first
// double-click on a count cell opens its editor.
TEST_F(ComprasDetalhe, ARefusedValueKeepsItsCellAndTheFocus)
{
    LanguageDispatcher idiomas;
    // In English the comma is a thousands separator, which is what makes 1,500.25 a refused value
    // with a text of its own.
    idiomas.setActiveLanguage(3);
    conferir(2, [&](Detalhe &d) {
        forms::DataGrid *g = grid(d);
        QLineEdit *caixa = box(d, "Edt_Leitura");
        const int contada = itens(d)->fieldIndex("QUANTIDADE_CONFERIDA");
        const auto valor = [&](int row) { return itens(d)->value(row, contada).toDouble(); };
        const QPoint celula0 = g->visualRect(quantidade(d, 0)).center();
        const QPoint celula2 = g->visualRect(quantidade(d, 2)).center();
        // The ways to leave the cell: Enter keeps the focus in the grid, the scan box takes it
        // away, and another row would move the current row as well.
        const std::function<void()> sairPor[] = {
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
            [&] { QTest::mouseClick(caixa, Qt::LeftButton); },
            [&] { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula2); },
        };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Each round starts outside the grid, so the double-click has to bring the focus in
            // and open the editor in one go.
            caixa->setFocus();
            // A double-click as the window system sends it: press, release, press, double-click, release.
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, celula0);
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, celula0);
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, celula0);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula0);
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, celula0);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr) << "the first double-click opens the editor";
            // The scan box is a QLineEdit too, so the cast alone would accept it; the editor must
            // belong to the grid.
            ASSERT_TRUE(g->isAncestorOf(editor));
            editor->selectAll();
            QTest::keyClicks(editor, "1,500.25", Qt::NoModifier, kPausaDigitacaoMs);
            dialogs.clear();
            sairPor[i]();
            // Gives events posted by the refusal time to run, so the focus checked next is the
            // final one and not a passing state.
            QTest::qWait(20);
            EXPECT_EQ(dialogs.messageTexts(), QStringList{"1,500.25: write 1500.25 (thousands separators are not read)."});
            EXPECT_EQ(QApplication::focusWidget(), editor);
            EXPECT_EQ(editor->text(), "1,500.25");
            // The click on the third row must not have moved the current row either.
            EXPECT_EQ(g->currentRow(), 0);
            // Typed again, it is the row's count.
            editor->selectAll();
            QTest::keyClicks(editor, "1500.25", Qt::NoModifier, kPausaDigitacaoMs);
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(valor(0), 1500.25);
            // An empty scan box shows that no digit of the second entry was taken there.
            EXPECT_EQ(caixa->text(), QString());
            // Back to 0, so that the next round's 1500.25 is known to come from that round.
            contar(d, 0, 0);
        }
    });
    idiomas.setActiveLanguage(1);
}

// Enter on "Descartar as quantidades não gravadas?" (a scanner's last key, say) keeps the counts:
// the real question box defaults to Não.
TEST_F(ComprasDetalhe, EnterOnTheDiscardQuestionKeepsTheCounts)
{
    conferir(2, [&](Detalhe &d) {
        contar(d, 2, 6); // without a document Sair asks before dropping the count
        // An empty responder lets the real message box come up, as its default button is what is
        // tested. The call returns the fixture's own responder, which is put back before the
        // checks.
        const forms::MessageResponder gravador = forms::setMessageResponder({});
        QString pergunta;
        QTimer enter;
        enter.setInterval(20);
        // click() does not return until the box is answered, so the Enter has to come from a timer
        // that runs inside the box's own event loop. It tries again every 20 ms until the box is
        // up.
        QObject::connect(&enter, &QTimer::timeout, [&] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                pergunta = m->text();
                QTest::keyClick(m, Qt::Key_Return);
            }
        });
        enter.start();
        d.findChild<QToolButton *>("B_Sair")->click();
        enter.stop();
        forms::setMessageResponder(gravador);
        // An empty text would mean that no box ever appeared, in which case the screen staying
        // open would prove nothing.
        EXPECT_EQ(pergunta, "Descartar as quantidades não gravadas?");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(itens(d)->value(2, itens(d)->fieldIndex("QUANTIDADE_CONFERIDA")).toDouble(), 6);
        // Answered with Yes, the same question lets the screen close, so it was the Enter that
        // kept it open before.
        dialogs.answerMessages(QMessageBox::Yes);
        d.findChild<QToolButton *>("B_Sair")->click();
        EXPECT_FALSE(d.isVisible());
    });
}
