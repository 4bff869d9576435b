/*
 * Lets the operator settle labels left pending, one table row per label. recuperar reads them and
 * opens the window; each button reprints or undoes its label through the label functions, and on
 * success resolver marks the row, closes the window or moves on to the next one. Row number, index
 * in m_etiquetas and index in m_resolvida are the same number, so rows must not be sorted, added
 * or removed while the window lives.
 */
#include "host/producao/RecuperacaoEstacao.h"

#include <QEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/Dialogs.h"
#include "labels/RecuperacaoEtiqueta.h"
#include "platform/DateTime.h"
#include "platform/Error.h"

namespace {

// Colunas is not a column: standing last, it gives the column count, 5, so new columns go before
// it.
enum Coluna { Caixa, Produto, Peso, Hora, Acoes, Colunas };

// The name carries the row, as in "B_Reimprimir_0"; retranslateUi and resolver find the button by
// it, so the pattern must stay the same in all three places. The text stays empty until
// retranslateUi sets it.
QPushButton *botao(int linha, const char *nome, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(linha));
    b->setAutoDefault(true);
    return b;
}

} // namespace

// m_resolvida takes its size from m_etiquetas, not from the parameter, which has been moved from
// by then. This relies on m_etiquetas being declared first in the class.
RecuperacaoEstacao::RecuperacaoEstacao(std::vector<EtiquetaPendente> pendentes, QWidget *parent)
    : QDialog(parent), m_etiquetas(std::move(pendentes)), m_resolvida(m_etiquetas.size(), false)
{
    setObjectName(QStringLiteral("RecuperacaoEstacao"));
    // montar must come first: retranslateUi uses the widgets it creates.
    montar();
    retranslateUi();
}

bool RecuperacaoEstacao::recuperar(const QString &estacao, QWidget *parent)
{
    std::vector<EtiquetaPendente> pendentes;
    // A failed read counts as "still pending": the operator sees the error and the caller gets
    // false, since nothing is known about the labels.
    try {
        pendentes = etiquetasPendentes(estacao);
    } catch (const std::exception &e) {
        forms::showMessage(forms::MessageKind::Error, platform::messageOf(e), QMessageBox::Ok, parent);
        return false;
    }
    if (pendentes.empty())
        return true;
    RecuperacaoEstacao janela(std::move(pendentes), parent);
    forms::execModal(janela);
    // The count decides, not the dialog's result: with three labels and two settled before
    // closing, one remains and the answer is false.
    return janela.pendentes() == 0;
}

int RecuperacaoEstacao::pendentes() const
{
    return int(std::count(m_resolvida.begin(), m_resolvida.end(), false));
}

void RecuperacaoEstacao::montar()
{
    auto *layout = new QVBoxLayout(this);
    m_explicacao = new QLabel(this);
    m_explicacao->setWordWrap(true);
    layout->addWidget(m_explicacao);

    m_tabela = new QTableWidget(int(m_etiquetas.size()), Colunas, this);
    m_tabela->setObjectName(QStringLiteral("Tabela_Pendentes"));
    m_tabela->verticalHeader()->hide();
    m_tabela->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale local;
    for (int linha = 0; linha < int(m_etiquetas.size()); ++linha) {
        const EtiquetaPendente &e = m_etiquetas[size_t(linha)];
        m_tabela->setItem(linha, Caixa, new QTableWidgetItem(e.numeroCaixa));
        m_tabela->setItem(linha, Produto, new QTableWidgetItem(e.produto));
        auto *peso = new QTableWidgetItem(local.toString(e.peso, 'f', 3) + QStringLiteral(" Kg"));
        peso->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabela->setItem(linha, Peso, peso);
        m_tabela->setItem(linha, Hora, new QTableWidgetItem(e.data.toString(platform::displayDateFormat() + QStringLiteral(" HH:mm:ss"))));
        auto *acoes = new QWidget(m_tabela);
        auto *botoes = new QHBoxLayout(acoes);
        botoes->setContentsMargins(2, 2, 2, 2);
        QPushButton *bReimprimir = botao(linha, "B_Reimprimir", acoes);
        QPushButton *bDesfazer = botao(linha, "B_Desfazer", acoes);
        botoes->addWidget(bReimprimir);
        botoes->addWidget(bDesfazer);
        // The lambdas capture the row number by value; it stays right because a settled row keeps
        // its place in the table.
        connect(bReimprimir, &QPushButton::clicked, this, [this, linha] { reimprimir(linha); });
        connect(bDesfazer, &QPushButton::clicked, this, [this, linha] { desfazer(linha); });
        m_tabela->setCellWidget(linha, Acoes, acoes);
        // Enter starts on the first label's reprint button; resolver moves it on as rows are
        // settled.
        if (linha == 0) {
            bReimprimir->setDefault(true);
            bReimprimir->setFocus();
        }
    }
    m_tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tabela->horizontalHeader()->setSectionResizeMode(Produto, QHeaderView::Stretch);
    layout->addWidget(m_tabela);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    m_fechar = new QPushButton(this);
    m_fechar->setObjectName(QStringLiteral("B_Fechar"));
    // Keeps Enter from closing the window when the focus is on this button.
    m_fechar->setAutoDefault(false);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
    rodape->addWidget(m_fechar);
    layout->addLayout(rodape);
    // Grows by 40 pixels a row up to eight rows: three labels give a height of 300, eight or more
    // give 500, and the table scrolls beyond that.
    resize(900, 180 + 40 * qMin(int(m_etiquetas.size()), 8));
}

void RecuperacaoEstacao::retranslateUi()
{
    setWindowTitle(tr("Etiquetas não confirmadas pela impressora"));
    m_explicacao->setText(tr("Estas etiquetas foram gravadas, mas a impressora não confirmou que as recebeu. "
                             "Se a caixa está aqui, reimprima a etiqueta; se a caixa não existe, desfaça a etiqueta."));
    m_tabela->setHorizontalHeaderLabels({tr("Caixa"), tr("Produto"), tr("Peso"), tr("Hora"), QString()});
    for (int linha = 0; linha < m_tabela->rowCount(); ++linha) {
        // A settled row shows a label in place of its buttons, so the search may find nothing.
        if (auto *b = m_tabela->findChild<QPushButton *>(QStringLiteral("B_Reimprimir_%1").arg(linha)))
            b->setText(tr("Reimprimir"));
        if (auto *b = m_tabela->findChild<QPushButton *>(QStringLiteral("B_Desfazer_%1").arg(linha)))
            b->setText(tr("Desfazer"));
    }
    m_fechar->setText(tr("Fechar"));
}

void RecuperacaoEstacao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RecuperacaoEstacao::reimprimir(int linha)
{
    // The method is public, so the row is checked here too; a label already settled must not be
    // printed again.
    if (linha < 0 || linha >= int(m_etiquetas.size()) || m_resolvida[size_t(linha)])
        return;
    QString mensagem;
    bool impressa = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        impressa = reimprimirEtiquetaPendente(m_etiquetas[size_t(linha)], mensagem);
    } catch (const std::exception &e) {
        // An exception leaves impressa false, so it ends in the same warning as a refused reprint
        // and the label stays pending.
        mensagem = platform::messageOf(e);
    }
    // Comes before the message box, which would otherwise open under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!impressa) {
        // Both values go into a single arg call, so a "%1" inside the error text is not taken for
        // a placeholder.
        forms::showMessage(forms::MessageKind::Warning,
                           tr("A etiqueta da caixa %1 não foi reimpressa e continua pendente.\r%2")
                               .arg(m_etiquetas[size_t(linha)].numeroCaixa, mensagem),
                           QMessageBox::Ok, this);
        return;
    }
    resolver(linha, tr("Reimpressa"));
}

void RecuperacaoEstacao::desfazer(int linha)
{
    if (linha < 0 || linha >= int(m_etiquetas.size()) || m_resolvida[size_t(linha)])
        return;
    try {
        desfazerEtiquetaPendente(m_etiquetas[size_t(linha)].id);
    } catch (const std::exception &e) {
        // The row keeps its buttons after a failure, so the operator can try again or reprint
        // instead.
        forms::showMessage(forms::MessageKind::Error, platform::messageOf(e), QMessageBox::Ok, this);
        return;
    }
    resolver(linha, tr("Desfeita"));
}

void RecuperacaoEstacao::resolver(int linha, const QString &situacao)
{
    // Set before pendentes() is asked below; otherwise the last label would still count and the
    // window would stay open.
    m_resolvida[size_t(linha)] = true;
    auto *rotulo = new QLabel(situacao, m_tabela);
    rotulo->setAlignment(Qt::AlignCenter);
    m_tabela->setCellWidget(linha, Acoes, rotulo);
    if (pendentes() == 0) {
        accept();
        return;
    }
    // The next label still pending gets Enter.
    for (int proxima = 0; proxima < int(m_resolvida.size()); ++proxima) {
        if (m_resolvida[size_t(proxima)])
            continue;
        // The search starts at row 0, so a row skipped earlier gets Enter before the later ones.
        if (auto *b = m_tabela->findChild<QPushButton *>(QStringLiteral("B_Reimprimir_%1").arg(proxima))) {
            b->setDefault(true);
            b->setFocus();
        }
        break;
    }
}
