/*
 * Keeps the counts of a check in an items query that caches its changes until they are saved. A
 * typed count arrives through the cell editor and a scanned one through the scan panel's callback
 * to somarLeitura, and both end as posted rows in that cache. Writes to the database run inside
 * gravar, which turns the failures it knows into a message and a silent abort. Sair and the title
 * bar both ask gravarAoSair before the screen closes. The flags m_somandoLeitura, m_repondo and
 * m_fechamentoLiberado tell the handlers that a step sets off which step it was.
 */
#include "check/DetalheConferencia.h"

#include "check/LeituraCodigo.h"
#include "check/LeiturasConferencia.h"
#include "check/PlannerLimits.h"
#include "check/QuantidadeDelegate.h"
#include "check/RotulosSituacao.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/QueryGrid.h"
#include "module/AliasModulo.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

namespace check {

namespace {

const QString kCampoQuantidade = QStringLiteral("QUANTIDADE_CONFERIDA");
// Tied to the order of the list given to showQuery in the constructor: the first three columns are
// locked by position, so a column added in front of the quantity needs this number raised.
constexpr int kColunasFixas = 3; // material, name, unit

// The check's situation is no longer what the screen shows; the text says what it is now.
class SituacaoAlterada : public platform::Error
{
public:
    using Error::Error;
};

// Grey says the counts can no longer change; they stay as easy to read as the open ones.
forms::DataGrid::Style estiloSomenteLeitura()
{
    return {QColor(212, 208, 200), QColor(Qt::black), std::nullopt};
}

// The texts of the carton scans.
QString trLeituras(const char *texto)
{
    // The context is not this class's own: a plain tr() would look these texts up under another
    // name and show them untranslated.
    return QCoreApplication::translate("check::LeiturasConferencia", texto);
}

} // namespace

// Builds the items query, the count grid and the scan widgets, but opens nothing and lays nothing
// out; areaItens arranges the two grids, and the items are read later.
DetalheConferencia::DetalheConferencia(const QString &itensName, const QStringList &itensSql,
                                       const QStringList &modifySql, const QString &chaveItens, QWidget *parent)
    : TF_Single_Form5(parent), m_chaveItens(chaveItens)
{
    setWindowTitle(tr("Detalhes Conferência Física de Suprimentos"));
    resize(900, 680);

    m_updateItens.modifySql = modifySql;
    m_itens = new db::Query(aliasModulo(), this);
    m_itens->setObjectName(itensName);
    m_itens->setSql(itensSql);
    m_itens->setCachedUpdates(true);
    m_itens->setUpdateObject(&m_updateItens);
    m_leituras = new LeiturasConferencia(this);
    // Each opening raises the number that avancarAposPost compares, so a move queued on an earlier
    // list is dropped, and loads the scans that belong to the list just read.
    connect(m_itens, &db::Query::opened, this, [this] {
        ++m_abertura;
        m_leituras->carregar();
    });

    View_ItensOrdemCompra = new forms::DataGrid(clientArea());
    View_ItensOrdemCompra->setObjectName(QStringLiteral("View_ItensOrdemCompra"));
    forms::showQuery(*View_ItensOrdemCompra, *m_itens,
              {
                  {QStringLiteral("CODIGO_MATERIAL"), tr("Material"), {}},
                  {QStringLiteral("MATERIAL"), tr("Nome"), {}},
                  {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Unidade"), {}},
                  {kCampoQuantidade, tr("Quantidade Conferida"), {}, true},
              });
    View_ItensOrdemCompra->setReadOnly(false);
    for (int column = 0; column < kColunasFixas; ++column) {
        // The fixed columns are neither editable nor focusable, which leaves the quantity as the
        // one column where the keyboard can work.
        View_ItensOrdemCompra->setColumnReadOnly(column, true);
        View_ItensOrdemCompra->setColumnFocusable(column, false);
    }
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    auto *editor = new QuantidadeDelegate(View_ItensOrdemCompra);
    // columnOf answers with the grid's own column, while the delegate is set by model column,
    // hence the conversion.
    View_ItensOrdemCompra->setItemDelegateForColumn(View_ItensOrdemCompra->modelColumn(quantidade), editor);
    // Enter in the editor confirms the quantity and posts the row, which moves on to the next.
    forms::onEvent(editor, &QuantidadeDelegate::quantidadeConfirmada, this, [this] { m_itens->post(); });
    // A scan that went into a count cell counts as a scan.
    forms::onEvent(editor, &QuantidadeDelegate::leituraNaCelula, this, [this](const QString &codigo) {
        // pnlLeitura is created further down; the lambda reads the member only when the signal
        // fires, by which time it is set. The code then takes the same path as one read in the
        // scan box.
        pnlLeitura->caixa()->setText(codigo);
        pnlLeitura->caixa()->setFocus();
        pnlLeitura->ler();
    });

    // The panel gets the items to look rows up in, but changes a count only through this callback,
    // so the focus rules of somarLeitura hold for every scan.
    pnlLeitura = new LeituraCodigo(*m_itens, [this](int row, double quantidade) { somarLeitura(row, quantidade); },
                                   *m_leituras, clientArea());

    View_Leituras = new forms::DataGrid(clientArea());
    View_Leituras->setObjectName(QStringLiteral("View_Leituras"));
    View_Leituras->setModel(m_leituras->modelo());
    View_Leituras->setFocusPolicy(Qt::NoFocus);
    m_leituras->modelo()->setHorizontalHeaderLabels({trLeituras("Hora"), trLeituras("Material"), trLeituras("Quantidade"),
                                                     trLeituras("Lote"), trLeituras("Validade"), trLeituras("SSCC"),
                                                     trLeituras("Usuário")});
}

// Must run before the items are opened, because the opened handler loads the scans straight away.
void DetalheConferencia::definirConferencia(const ChaveConferencia &chave)
{
    m_leituras->definirConferencia(chave);
}

// The splitter takes over both grids as children. Equal stretch factors share extra height evenly,
// and neither half can be dragged down to nothing.
QWidget *DetalheConferencia::areaItens()
{
    auto *area = new QSplitter(Qt::Vertical, clientArea());
    area->setObjectName(QStringLiteral("pnlItensLeituras"));
    area->setChildrenCollapsible(false);
    area->addWidget(View_ItensOrdemCompra);
    auto *leituras = new QWidget(area);
    auto *layout = new QVBoxLayout(leituras);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *rotulo = new QLabel(trLeituras("Caixas lidas nesta conferência (em itálico, as ainda não gravadas)"), leituras);
    rotulo->setObjectName(QStringLiteral("lblLeituras"));
    layout->addWidget(rotulo);
    layout->addWidget(View_Leituras, 1);
    area->addWidget(leituras);
    area->setStretchFactor(0, 1);
    area->setStretchFactor(1, 1);
    return area;
}

QLineEdit *DetalheConferencia::adicionarValor(const char *field, QWidget *parent, bool label)
{
    auto *value = new QLineEdit(parent);
    // The object name doubles as the field name: mostrarValores reads it back to find the value,
    // so renaming a box breaks its link to the query.
    value->setObjectName(QLatin1String(field));
    value->setReadOnly(true);
    value->setFocusPolicy(Qt::NoFocus);
    m_valores.append(value);
    if (label)
        m_rotulos.append(value->objectName());
    return value;
}

// Dates are tested first and shown without their time, a null one as empty text. Of the rest, only
// the fields added as labels go through the translation; other values are shown as stored.
void DetalheConferencia::mostrarValores(db::Query &cabecalho)
{
    for (QLineEdit *value : std::as_const(m_valores)) {
        const QString field = value->objectName();
        const db::Field f = cabecalho.fieldByName(field);
        if (f.kind() == db::ColumnKind::DateTime)
            value->setText(f.isNull() ? QString() : platform::displayDateText(f.asDateTime().date()));
        else if (m_rotulos.contains(field))
            value->setText(rotuloTraduzido(f.asString()));
        else
            value->setText(f.asString());
        // The whole value shows (the layout grows the screen if it must), read from its start.
        const int needed = value->fontMetrics().horizontalAdvance(value->text()) + 12;
        // Width follows the text between two bounds: a text of 20 pixels needs 32 and gets 40, one
        // of 600 needs 612 and gets 520.
        value->setMinimumWidth(qMin(qMax(needed, 40), 520));
        value->setCursorPosition(0);
    }
}

// Grid column and scan panel change together, so a check that can no longer be counted refuses
// typing and scans alike. focarItens looks at the panel's state, so call this one first.
void DetalheConferencia::definirQuantidadeEditavel(bool editavel)
{
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    if (editavel)
        View_ItensOrdemCompra->setColumnStyle(quantidade,
                                              {QApplication::palette().color(QPalette::ToolTipBase), {}, {}});
    else
        View_ItensOrdemCompra->setColumnStyle(quantidade, estiloSomenteLeitura());
    View_ItensOrdemCompra->setColumnReadOnly(quantidade, !editavel);
    pnlLeitura->setEnabled(editavel);
}

void DetalheConferencia::focarItens()
{
    View_ItensOrdemCompra->setCurrentRow(0);
    // Counting starts with the scanner: its reads must land in the scan box.
    if (pnlLeitura->isEnabled())
        pnlLeitura->caixa()->setFocus();
    else
        View_ItensOrdemCompra->setFocus();
}

// The order of the tests decides who gets Enter: the scan box, then an editor open inside the
// grid, then the grid itself. Clearing the key marks it as used up; for an open editor it is left
// intact, since the editor still has to act on it.
void DetalheConferencia::FormKeyPress(QWidget *focused, QChar &key)
{
    if (key == u'\r' && focused == pnlLeitura->caixa()) {
        key = QChar();
        pnlLeitura->ler();
        return;
    }
    if (key == u'\r' && focused && focused != View_ItensOrdemCompra && View_ItensOrdemCompra->isAncestorOf(focused))
        return; // an open quantity editor confirms its value itself
    if (key == u'\r' && focused == View_ItensOrdemCompra) {
        key = QChar();
        irParaLinha(m_itens->recNo() + 1);
        return;
    }
    TF_Single_Form5::FormKeyPress(focused, key);
}

void DetalheConferencia::irParaLinha(int row)
{
    const int count = m_itens->recordCount();
    if (count == 0)
        return;
    // The last row stays: going back to the first would put the next count on a counted row.
    m_itens->setRecNo(qMin(row, count - 1));
    View_ItensOrdemCompra->setFocus();
}

// Adds to the count of one row and posts it; a negative quantity takes a read back.
void DetalheConferencia::somarLeitura(int row, double quantidade)
{
    // Raised before the cursor moves, because that move may itself post another row. The scope
    // guard lowers it even when the post throws; left raised, it would stop Enter from moving on
    // for good.
    m_somandoLeitura = true;
    const auto done = qScopeGuard([this] { m_somandoLeitura = false; });
    m_itens->setRecNo(row);
    m_itens->edit();
    db::Field campo = m_itens->fieldByName(kCampoQuantidade);
    campo.setValue(campo.asFloat() + quantidade);
    m_itens->post();
}

// Call it before any action that saves or closes. It returns normally only when the open value was
// accepted or no problem was reported; otherwise the throw ends the caller's handler, with the
// editor focused again.
void DetalheConferencia::aplicarEditorAberto()
{
    const QString problema = View_ItensOrdemCompra->commitOpenEditor();
    if (problema.isEmpty())
        return;
    forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, this);
    if (QWidget *editor = View_ItensOrdemCompra->indexWidget(View_ItensOrdemCompra->currentIndex()))
        editor->setFocus();
    throw platform::SilentAbort();
}

// Three cases must not move the cursor: a scan, whose focus stays in its box; values being put
// back after a conflict; and a post caused by the grid itself changing rows.
void DetalheConferencia::avancarAposPost()
{
    if (m_somandoLeitura)
        return;
    // The grid posts a row when it moves to another one; only a post that leaves the cursor
    // where it was moves it on, once the post has finished.
    if (m_repondo)
        return;
    const int posted = m_itens->recNo();
    const int abertura = m_abertura;
    // A zero timer runs once control is back in the event loop. By then the list may have been
    // reopened, an edit begun or the cursor moved, and in each of those cases the move is dropped.
    QTimer::singleShot(0, this, [this, posted, abertura] {
        if (abertura != m_abertura || m_itens->state() != db::Query::State::Browse || m_itens->recNo() != posted)
            return;
        forms::runGuarded([&] { irParaLinha(posted + 1); });
    });
}

// Counts go first and scans second. Run inside gravar, a failure in either one undoes both, so a
// saved scan cannot lack its quantity.
void DetalheConferencia::GravarItens()
{
    db::saveCachedUpdates(*m_itens);
    // The carton scans go with the counts they added to, in the same work.
    m_leituras->gravarPendentes();
}

db::Database &DetalheConferencia::baseDados()
{
    return db::aliases::resolve(aliasModulo());
}

// The guard lives inside the try block, so it is destroyed before a handler runs and no message
// box is shown while the transaction still holds its locks. Errors without a branch of their own
// go on to the caller.
void DetalheConferencia::gravar(const std::function<void()> &passos)
{
    try {
        db::TransactionGuard trabalho(baseDados());
        passos();
        trabalho.commit();
        return;
    } catch (const db::UpdateConflict &conflito) {
        // The work is undone by now: nothing waits on the user's answer.
        if (conflito.dataset() == m_itens->objectName())
            conflitoItens(conflito);
        // Reached for datasets other than the items, since conflitoItens never returns. The
        // default does nothing, and the conflict then goes on as it came unless an override throws
        // something else.
        conflitoCabecalho(conflito);
        throw;
    } catch (const CaixaJaConferida &e) {
        caixaJaConferida(e.indice(), e.message());
    } catch (const SituacaoAlterada &e) {
        forms::showMessage(forms::MessageKind::Warning, e.message(), QMessageBox::Ok, this);
        throw platform::SilentAbort();
    } catch (const db::DbError &e) {
        // Only a lock timeout is explained as another user's work; other database errors keep
        // their own message.
        if (!e.isLockTimeout())
            throw;
        forms::showMessage(forms::MessageKind::Warning,
                           tr("O registro está sendo alterado por outro usuário. Tente novamente."), QMessageBox::Ok,
                           this);
        throw platform::SilentAbort();
    }
}

// Call it from inside gravar, directly or through conferirSituacao: the exception type is private
// to this source, and gravar is where it becomes a warning. A blank user name selects the sentence
// that speaks of another user.
void DetalheConferencia::situacaoAlterada(const QString &situacao, const QString &usuario)
{
    const QString rotulo = rotuloTraduzido(situacao);
    throw SituacaoAlterada(
        usuario.trimmed().isEmpty()
            ? tr("Outro usuário alterou a situação desta conferência para \"%1\" depois que esta tela foi aberta. "
                 "Nada foi gravado.")
                  .arg(rotulo)
            : tr("%1 alterou a situação desta conferência para \"%2\" depois que esta tela foi aberta. Nada foi "
                 "gravado.")
                  .arg(usuario.trimmed(), rotulo));
}

void DetalheConferencia::conflitoCabecalho(const db::UpdateConflict &)
{
}

// Works in three steps whose order matters: collect what this screen changed, read the list again,
// then put the changes back. Rows are matched by the value of m_chaveItens, because positions may
// differ after the second reading.
void DetalheConferencia::conflitoItens(const db::UpdateConflict &conflito)
{
    const int chave = m_itens->fieldIndex(m_chaveItens);
    const int quantidade = m_itens->fieldIndex(kCampoQuantidade);
    struct Digitada { QVariant id; QVariant valor; std::optional<double> lido; };
    QList<Digitada> digitadas;
    const int material = m_itens->fieldIndex(QStringLiteral("CODIGO_MATERIAL"));
    for (int row = 0; row < m_itens->recordCount(); ++row) {
        const QVariant agora = m_itens->value(row, quantidade);
        const QVariant lida = m_itens->oldValue(row, quantidade);
        // Null and zero are kept apart: clearing a count that was 0, or typing 0 over an empty
        // one, is a change although both convert to 0.
        if (agora.isNull() == lida.isNull() && agora.toDouble() == lida.toDouble())
            continue;
        // A count changed only by this screen's scans adds them to what the other user saved:
        // both keep their cartons.
        const double lido = m_leituras->quantidadePendente(m_itens->value(row, material).toDouble());
        // Read 10, pending scans 5, now 15: the difference is all scans, so 5 is kept as an amount
        // to add. Had the user typed 20, the sum would not match and 20 itself would be kept. The
        // small tolerance absorbs rounding in decimal weights.
        const bool soLeituras = lido != 0 && std::abs(lida.toDouble() + lido - agora.toDouble()) < 1e-9;
        digitadas.append({m_itens->value(row, chave), agora, soLeituras ? std::optional<double>(lido) : std::nullopt});
    }
    QList<QVariant> alteradas;
    // The keys must be taken before the list is read again, since the conflict's row numbers refer
    // to the old list.
    for (int row : conflito.rows())
        alteradas.append(m_itens->value(row, chave));

    reabrir(*m_itens);
    QStringList linhas;
    for (int row = 0; row < m_itens->recordCount(); ++row) {
        const QVariant id = m_itens->value(row, chave);
        const auto mesma = [&](const QVariant &v) { return v.toDouble() == id.toDouble(); };
        if (!std::any_of(alteradas.cbegin(), alteradas.cend(), mesma))
            continue;
        // Both the user and the quantity come from the second reading, so the message shows what
        // the other user saved and not what was on screen.
        const QString usuario = m_itens->value(row, m_itens->fieldIndex(QStringLiteral("USUARIO_ALTERACAO"))).toString();
        linhas << tr("%1 - %2: %3, gravado por %4")
                      .arg(db::valueText(m_itens->value(row, m_itens->fieldIndex(QStringLiteral("CODIGO_MATERIAL")))),
                           m_itens->value(row, m_itens->fieldIndex(QStringLiteral("MATERIAL"))).toString(),
                           db::valueText(m_itens->value(row, quantidade)),
                           usuario.isEmpty() ? tr("outro usuário") : usuario);
    }
    // What the user typed goes back on the list read again, to be confirmed or corrected.
    m_repondo = true;
    // The flag must cover each post below, or every one would queue a move to the next row.
    const auto fim = qScopeGuard([this] { m_repondo = false; });
    for (const Digitada &d : std::as_const(digitadas)) {
        // An item that is no longer in the list has no row to take its count, so it is skipped.
        if (!m_itens->locate(m_chaveItens, d.id))
            continue;
        // If the other user saved 12 and this screen's scans came to 5, the row gets 17. A typed
        // value replaces the saved one instead.
        const QVariant valor = d.lido ? QVariant(m_itens->value(m_itens->recNo(), quantidade).toDouble() + *d.lido) : d.valor;
        m_itens->edit();
        m_itens->setFieldValue(quantidade, valor);
        m_itens->post();
    }
    m_itens->first();
    forms::showMessage(forms::MessageKind::Warning,
                       tr("Outro usuário gravou quantidades desta conferência depois que esta tela as leu; nada foi "
                          "gravado.\n\n%1\n\nAs quantidades foram lidas de novo e as que você digitou continuam na "
                          "tela: confira e grave novamente.")
                           .arg(linhas.join(QLatin1Char('\n'))),
                       QMessageBox::Ok, this);
    throw platform::SilentAbort();
}

// Taking the read out of the pending list and its quantity off the count go together: with only
// one of them done, the next save would write a count that its scans do not explain.
void DetalheConferencia::caixaJaConferida(int indice, const QString &mensagem)
{
    const Leitura leitura = m_leituras->retirar(indice);
    const int campo = m_itens->fieldIndex(QStringLiteral("CODIGO_MATERIAL"));
    for (int row = 0; row < m_itens->recordCount(); ++row) {
        if (m_itens->value(row, campo).toDouble() == leitura.codigoMaterial) {
            // The same path as a scan, with the sign turned, so the focus does not jump to the
            // grid.
            somarLeitura(row, -leitura.quantidade);
            break;
        }
    }
    forms::showMessage(forms::MessageKind::Warning,
                       trLeituras("%1\n\nA leitura foi desfeita e nada foi gravado: grave novamente.").arg(mensagem),
                       QMessageBox::Ok, this);
    throw platform::SilentAbort();
}

// An edit already under way is left as it is; only a browsing query is put into edit state before
// the save.
void DetalheConferencia::gravarItensPendentes()
{
    if (m_itens->isEmpty())
        return;
    if (m_itens->state() == db::Query::State::Browse)
        m_itens->edit();
    GravarItens();
}

void DetalheConferencia::B_SairClick()
{
    // Comes first because a value still in the cell editor is not yet in the items, and hasChanges
    // would miss it.
    aplicarEditorAberto();
    if (gravarAoSair())
        fechar();
}

// True means the screen may close: nothing changed, the save succeeded or the user gave the values
// up. The situation is checked before the writes and within the same transaction.
bool DetalheConferencia::gravarAoSair()
{
    // Rows left as they were read have nothing to save.
    if (m_itens->isEmpty() || !m_itens->hasChanges())
        return true;
    if (!deveGravarAoSair())
        return descartarQuantidades();
    try {
        gravar([this] {
            conferirSituacao();
            gravarItensPendentes();
        });
        return true;
    } catch (...) {
        // Saving comes before closing, so a failure leaves the typed quantities on screen.
        forms::reportUnhandled(std::current_exception());
    }
    return descartarQuantidades();
}

bool DetalheConferencia::descartarQuantidades()
{
    // Keeping them is the answer Enter gives: a scanner's Enter never wipes the counts.
    const auto resposta = forms::showMessage(forms::MessageKind::Confirmation,
                                             tr("Descartar as quantidades não gravadas?"),
                                             QMessageBox::Yes | QMessageBox::No, this, QMessageBox::No);
    if (resposta != QMessageBox::Yes)
        return false;
    // Counts and pending scans are dropped together, because the scans are part of how those
    // counts came about.
    m_itens->cancelUpdates();
    m_leituras->descartarPendentes();
    return true;
}

void DetalheConferencia::fechar()
{
    // Tells closeEvent that saving is already settled; without it, closing would save or ask a
    // second time.
    m_fechamentoLiberado = true;
    TF_Single_Form5::B_SairClick();
    m_fechamentoLiberado = false;
}

void DetalheConferencia::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar saves the counted quantities as Sair does.
    bool sair = m_fechamentoLiberado;
    // sair turns true only when gravarAoSair says so. A refused editor value aborts before that,
    // and the close is then ignored.
    if (!sair) {
        forms::runGuarded([&] {
            aplicarEditorAberto();
            sair = gravarAoSair();
        });
    }
    if (sair)
        TF_Single_Form5::closeEvent(event);
    else
        event->ignore();
}

} // namespace check
