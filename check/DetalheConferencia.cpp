#include "check/DetalheConferencia.h"

#include "check/QuantidadeDelegate.h"
#include "check/RotulosSituacao.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/QueryGrid.h"
#include "platform/DateTime.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>

namespace check {

namespace {

const QString kCampoQuantidade = QStringLiteral("QUANTIDADE_CONFERIDA");
constexpr int kColunasFixas = 3; // material, name, unit

forms::DataGrid::Style estiloSomenteLeitura()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    return {QColor(212, 208, 200), QColor(Qt::black), font};
}

} // namespace

DetalheConferencia::DetalheConferencia(const QString &itensName, const QStringList &itensSql,
                                       const QStringList &modifySql, QWidget *parent)
    : TF_Single_Form5(parent)
{
    setWindowTitle(tr("Detalhes Conferência Física de Suprimentos"));
    resize(760, 480);

    m_updateItens.modifySql = modifySql;
    m_itens = new db::Query(QStringLiteral("Data_Base"), this);
    m_itens->setObjectName(itensName);
    m_itens->setSql(itensSql);
    m_itens->setCachedUpdates(true);
    m_itens->setUpdateObject(&m_updateItens);
    connect(m_itens, &db::Query::opened, this, [this] { ++m_abertura; });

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
        View_ItensOrdemCompra->setColumnReadOnly(column, true);
        View_ItensOrdemCompra->setColumnFocusable(column, false);
    }
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    auto *editor = new QuantidadeDelegate(View_ItensOrdemCompra);
    View_ItensOrdemCompra->setItemDelegateForColumn(View_ItensOrdemCompra->modelColumn(quantidade), editor);
    // Enter in the editor confirms the quantity and posts the row, which moves on to the next.
    forms::onEvent(editor, &QuantidadeDelegate::quantidadeConfirmada, this, [this] { m_itens->post(); });
}

void DetalheConferencia::reabrir(db::Query &query)
{
    query.close();
    query.open();
}

QLineEdit *DetalheConferencia::addValue(const char *field, QWidget *parent, bool label)
{
    auto *value = new QLineEdit(parent);
    value->setObjectName(QLatin1String(field));
    value->setReadOnly(true);
    value->setFocusPolicy(Qt::NoFocus);
    m_valores.append(value);
    if (label)
        m_rotulos.append(value->objectName());
    return value;
}

void DetalheConferencia::mostrarValores(db::Query &cabecalho)
{
    for (QLineEdit *value : std::as_const(m_valores)) {
        const QString field = value->objectName();
        const db::Field f = cabecalho.fieldByName(field);
        if (f.kind() == db::ColumnKind::DateTime)
            value->setText(f.isNull() ? QString() : platform::dateText(f.asDateTime().date()));
        else if (m_rotulos.contains(field))
            value->setText(translatedLabel(f.asString()));
        else
            value->setText(f.asString());
    }
}

void DetalheConferencia::setQuantidadeEditavel(bool editavel)
{
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    if (editavel)
        View_ItensOrdemCompra->setColumnStyle(quantidade,
                                              {QApplication::palette().color(QPalette::ToolTipBase), {}, {}});
    else
        View_ItensOrdemCompra->setColumnStyle(quantidade, estiloSomenteLeitura());
    View_ItensOrdemCompra->setColumnReadOnly(quantidade, !editavel);
}

void DetalheConferencia::focarItens()
{
    View_ItensOrdemCompra->setCurrentRow(0);
    View_ItensOrdemCompra->setFocus();
}

void DetalheConferencia::FormKeyPress(QWidget *focused, QChar &key)
{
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
    m_itens->setRecNo(row % count);
    View_ItensOrdemCompra->setFocus();
}

void DetalheConferencia::avancarAposPost()
{
    // The grid posts a row when it moves to another one; only a post that leaves the cursor
    // where it was moves it on, once the post has finished.
    const int posted = m_itens->recNo();
    const int abertura = m_abertura;
    QTimer::singleShot(0, this, [this, posted, abertura] {
        if (abertura != m_abertura || m_itens->state() != db::Query::State::Browse || m_itens->recNo() != posted)
            return;
        forms::runGuarded([&] { irParaLinha(posted + 1); });
    });
}

void DetalheConferencia::GravarItens()
{
    db::saveCachedUpdates(*m_itens);
}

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
    if (gravarAoSair())
        fechar();
}

bool DetalheConferencia::gravarAoSair()
{
    if (m_itens->isEmpty() || !gravaAoSair())
        return true;
    try {
        gravarItensPendentes();
        return true;
    } catch (...) {
        // Saving comes before closing, so a failure leaves the typed quantities on screen.
        forms::reportUnhandled(std::current_exception());
    }
    const auto resposta = forms::showMessage(forms::MessageKind::Confirmation,
                                             tr("Descartar as quantidades não gravadas?"),
                                             QMessageBox::Yes | QMessageBox::No, this);
    if (resposta != QMessageBox::Yes)
        return false;
    m_itens->cancelUpdates();
    return true;
}

void DetalheConferencia::fechar()
{
    m_fechamentoLiberado = true;
    TF_Single_Form5::B_SairClick();
    m_fechamentoLiberado = false;
}

void DetalheConferencia::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar saves the counted quantities as Sair does.
    bool sair = m_fechamentoLiberado;
    if (!sair)
        forms::runGuarded([&] { sair = gravarAoSair(); });
    if (sair)
        TF_Single_Form5::closeEvent(event);
    else
        event->ignore();
}

} // namespace check
