/*
 * Runs the window where an operator chooses what to label, previews it and starts print jobs. The
 * choices cascade: a unit loads its lines and lots, a line loads its order items, an item picks
 * the product, and the product sets the expiry date. Preview and print share prepararTrabalho,
 * which reads the controls into a DadosEstacao, and montarEtiqueta, which makes the job record
 * from it. One job runs at a time: m_trabalho marks it, and trabalhoTerminou frees the buttons
 * when it is gone. Between jobs a timer asks for the printer's state on a separate thread.
 */
#include "host/producao/EstacaoProducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <mutex>
#include <optional>

#include "forms/CampoNumero.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/GrupoMensagens.h"
#include "forms/QueryGrid.h"
#include "forms/TF_VisualizarEtiqueta.h"
#include "forms/WaitCursor.h"
#include "host/producao/EstacaoProducaoSql.h"
#include "host/producao/ListaConsulta.h"
#include "host/producao/RecuperacaoEstacao.h"
#include "labels/ImpressoraEtiqueta.h"
#include "labels/SecaoCriticaEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/VisualizacaoEtiqueta.h"
#include "module/ModuleSettings.h"
#include "module/SharedRoutines.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

using namespace producao;

namespace {

// Used when the settings hold no port yet; imprimir stores the port under kChavePorta.
const QString kPortaPadrao = QStringLiteral("preview:");
const QString kChavePorta = QStringLiteral("producao/porta");

// Suggestions for the port field, which is editable, so another port can be typed.
const QStringList kPortas = {
    QStringLiteral("preview:"), QStringLiteral("tcp://127.0.0.1:9100"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
    QStringLiteral("COM1"),     QStringLiteral("GENERIC"),
};

// Writes a number without decimals or exponent, which suits ids read as floating point. A null
// value gives "0".
QString numero(const QVariant &v) { return QString::number(v.toDouble(), 'f', 0); }

// Compared by exact name with the column fields in montarListas to decide which columns get the
// weight format.
const QStringList kCamposPeso = {QStringLiteral("PESO"), QStringLiteral("PRODUZIDO"), QStringLiteral("SALDO"),
                                 QStringLiteral("PROGRAMADO")};

// How often an idle station asks its printer.
constexpr int kIntervaloEstadoMs = 3000;

// Weights as the boxes carry them: three decimals.
class PesoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes what is painted and leaves the stored value alone. A text that reads as a number is
    // drawn with three decimals, so 10.5 shows as 10.500 in the number locale's own separators;
    // other text falls through to the default drawing.
    QString displayText(const QVariant &valor, const QLocale &locale) const override
    {
        double peso = 0;
        if (db::parseNumber(valor.toString(), &peso))
            return db::numberLocale().toString(peso, 'f', 3);
        return QStyledItemDelegate::displayText(valor, locale);
    }
};

// A list row as "code - text"; numeric codes without decimals.
std::function<QString(const QVariantMap &)> codigoETexto(const char *codigo, const char *texto)
{
    // The column names are captured as QString copies, so the returned function does not depend on
    // the arguments' lifetime. A code that arrives as text is kept as it is, with its leading
    // zeros ("007"); a numeric one goes through numero, so 7.0 becomes "7".
    return [codigo = QString::fromLatin1(codigo), texto = QString::fromLatin1(texto)](const QVariantMap &r) {
        const QVariant c = r.value(codigo);
        return (c.typeId() == QMetaType::QString ? c.toString() : numero(c)) + QStringLiteral(" - ") + r.value(texto).toString();
    };
}

forms::CampoNumero *novoPeso(QWidget *parent, double maximo)
{
    return new forms::CampoNumero(3, 0, maximo, parent);
}

// Field and caption of each column shown.
void legendar(forms::DataGrid &grid, const QList<QPair<QString, QString>> &colunas)
{
    QList<forms::DataGrid::Column> lista;
    for (const auto &[campo, legenda] : colunas)
        lista.append({campo, legenda, QString()});
    grid.setColumns(lista);
}

} // namespace

EstacaoProducao::EstacaoProducao(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("EstacaoProducao"));
    // The three queries have to exist before montarTela, because montarListas binds a grid to
    // each. They belong to the window and are later handed to the label job as well.
    m_saldo = new db::Query(QString(), this);
    m_saldo->setSql(sql::kSaldoProducao);
    m_resumo = new db::Query(QString(), this);
    m_resumo->setSql(sql::kResumo);
    m_rastreio = new db::Query(QString(), this);
    m_rastreio->setSql(sql::kRastreabilidade);
    montarTela();
    retranslateUi();
    // A failed load is reported and the window still opens. Units come after products and layouts
    // because a chosen unit leads on through line and order item to itemMudou, which selects among
    // the products already loaded.
    tentar([this] {
        carregarCombo(*m_produto, sql::kProdutos, {}, QStringLiteral("SEQUENCIAL_PRODUTO"),
                      codigoETexto("CODIGO_PRODUTO", "DESCRICAO"));
        carregarCombo(*m_layout, sql::kLayouts, {}, QStringLiteral("ID_LAYOUT_EXP"), codigoETexto("ID_LAYOUT_EXP", "DESCRICAO"));
        carregarUnidades();
    });
    atualizarOpcoes();
    // Labels a crash or a lost connection left unconfirmed are put to the operator first.
    QTimer::singleShot(0, this, [this] { RecuperacaoEstacao::recuperar(GetNomeEstacao(), this); });
    m_relogioImpressora = new QTimer(this);
    m_relogioImpressora->setInterval(kIntervaloEstadoMs);
    connect(m_relogioImpressora, &QTimer::timeout, this, &EstacaoProducao::consultarImpressora);
    m_relogioImpressora->start();
    // Asks once as soon as the event loop runs, instead of leaving the state blank until the
    // timer's first tick after three seconds.
    QTimer::singleShot(0, this, &EstacaoProducao::consultarImpressora);
}

EstacaoProducao::~EstacaoProducao()
{
    // The question ends within the printer's connect timeout.
    if (m_consulta) {
        // Destroying a QThread that is still running ends the program, so the thread is waited
        // for. It has no parent, and its deleteLater may not get another turn of the event loop,
        // so it is deleted here; that also cancels a pending deferred deletion.
        m_consulta->wait();
        delete m_consulta.data();
    }
}

void EstacaoProducao::montarTela()
{
    auto *central = new QWidget(this);
    auto *raiz = new QHBoxLayout(central);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(montarCamposEtiqueta(central));
    esquerda->addWidget(montarOpcoes(central));
    esquerda->addWidget(montarConfirmacao(central));
    esquerda->addLayout(montarBotoes(central));
    esquerda->addStretch();
    raiz->addLayout(esquerda);

    raiz->addWidget(montarListas(central), 1);
    setCentralWidget(central);
    montarBarraDeEstado();
    // Naming and connecting come after the build steps because they use every control. Connecting
    // last also means that the starting values set during the build trigger no handlers.
    nomearControles();
    ligarControles();
    // The starting weights were set before their signals were connected, so the first sum is made
    // by hand: 10 + 0.05 + 0.8 shows as 10.850.
    atualizarPesoBruto();
}

QGroupBox *EstacaoProducao::montarCamposEtiqueta(QWidget *central)
{
    auto *etiqueta = new QGroupBox(central);
    etiqueta->setObjectName(QStringLiteral("etiqueta"));
    m_form = new QFormLayout(etiqueta);
    m_unidade = new QComboBox(etiqueta);
    m_linha = new QComboBox(etiqueta);
    m_item = new QComboBox(etiqueta);
    m_produto = new QComboBox(etiqueta);
    m_lote = new QComboBox(etiqueta);
    for (QComboBox *c : {m_unidade, m_linha, m_item, m_produto, m_lote})
        c->setMinimumContentsLength(36);
    m_pecas = new forms::CampoNumero(0, 0, 99999, etiqueta);
    m_pecas->setValue(1);
    m_pesoLiquido = novoPeso(etiqueta, 99999);
    m_pesoLiquido->setValue(10);
    m_taraEmbalagem = novoPeso(etiqueta, 999);
    m_taraCaixa = novoPeso(etiqueta, 999);
    m_taraEmbalagem->setValue(0.05);
    m_taraCaixa->setValue(0.8);
    m_pesoBruto = new QLabel(etiqueta);
    m_dataProducao = new QDateEdit(QDate::currentDate(), etiqueta);
    m_dataValidade = new QDateEdit(QDate::currentDate(), etiqueta);
    for (QDateEdit *d : {m_dataProducao, m_dataValidade}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(platform::displayDateFormat());
    }
    m_idioma = new QComboBox(etiqueta);
    m_layout = new QComboBox(etiqueta);
    m_etiquetas = new forms::CampoNumero(0, 1, 999, etiqueta);
    m_porta = new QComboBox(etiqueta);
    m_porta->setEditable(true);
    m_porta->addItems(kPortas);
    m_porta->setCurrentText(moduleSettings()->value(kChavePorta, kPortaPadrao).toString());
    // The order of this list is tied to kRotulos in retranslateUi, which labels the rows by
    // position. A control added, removed or moved here needs the same change there, or the
    // captions shift to the wrong fields.
    for (QWidget *w : std::initializer_list<QWidget *>{m_unidade, m_linha, m_item, m_produto, m_lote, m_pecas, m_pesoLiquido,
                                                       m_taraEmbalagem, m_taraCaixa, m_pesoBruto, m_dataProducao,
                                                       m_dataValidade, m_idioma, m_layout, m_etiquetas, m_porta})
        m_form->addRow(new QLabel(etiqueta), w);
    return etiqueta;
}

QGroupBox *EstacaoProducao::montarOpcoes(QWidget *central)
{
    m_opcoes = new QGroupBox(central);
    auto *opcoes = new QFormLayout(m_opcoes);
    m_validar = new QCheckBox(m_opcoes);
    m_validar->setChecked(true);
    m_loteEntrada = new QCheckBox(m_opcoes);
    m_loteEntrada->setChecked(true);
    m_prateleira = new QCheckBox(m_opcoes);
    m_tipoPrateleira = new QComboBox(m_opcoes);
    m_lotesAbate = new QCheckBox(m_opcoes);
    m_loteAbate = new QComboBox(m_opcoes);
    m_segundaVia = new QCheckBox(m_opcoes);
    auto *segunda = new QHBoxLayout;
    m_caixaSegundaVia = new QLineEdit(m_opcoes);
    m_caixaSegundaVia->setMaxLength(30);
    m_motivoLabel = new QLabel(m_opcoes);
    m_motivoSegundaVia = new forms::CampoNumero(0, 1, 9999, m_opcoes);
    segunda->addWidget(m_caixaSegundaVia, 1);
    segunda->addWidget(m_motivoLabel);
    segunda->addWidget(m_motivoSegundaVia);
    m_spooler = new QCheckBox(m_opcoes);
    opcoes->addRow(m_validar);
    opcoes->addRow(m_loteEntrada);
    opcoes->addRow(m_prateleira, m_tipoPrateleira);
    opcoes->addRow(m_lotesAbate, m_loteAbate);
    opcoes->addRow(m_segundaVia, segunda);
    opcoes->addRow(m_spooler);
    return m_opcoes;
}

QLabel *EstacaoProducao::montarConfirmacao(QWidget *central)
{
    m_confirmacao = new QLabel(central);
    m_confirmacao->setObjectName(QStringLiteral("pnlConfirmaPesagem"));
    m_confirmacao->setAlignment(Qt::AlignCenter);
    m_confirmacao->setStyleSheet(QStringLiteral("background: #1b8a3a; color: white; font-size: 20pt; font-weight: bold; padding: 8px;"));
    m_confirmacao->setVisible(false);
    return m_confirmacao;
}

QHBoxLayout *EstacaoProducao::montarBotoes(QWidget *central)
{
    auto *botoes = new QHBoxLayout;
    m_visualizar = new QPushButton(central);
    m_visualizar->setObjectName(QStringLiteral("B_Visualizar"));
    m_imprimir = new QPushButton(central);
    m_imprimir->setObjectName(QStringLiteral("B_Imprimir"));
    m_imprimir->setDefault(true);
    m_parar = new QPushButton(central);
    m_parar->setObjectName(QStringLiteral("B_Parar"));
    m_parar->setEnabled(false);
    m_fechar = new QPushButton(central);
    m_estadoImpressora = new QLabel(central);
    m_estadoImpressora->setObjectName(QStringLiteral("lblEstadoImpressora"));
    botoes->addWidget(m_estadoImpressora);
    botoes->addStretch();
    botoes->addWidget(m_visualizar);
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_parar);
    botoes->addWidget(m_fechar);
    return botoes;
}

QWidget *EstacaoProducao::montarListas(QWidget *central)
{
    auto *direita = new QWidget(central);
    auto *listas = new QVBoxLayout(direita);
    listas->setContentsMargins(0, 0, 0, 0);
    // The box and grid come in as references to the member pointers. The grid must be stored in
    // its member before colunasDe is called, because colunasDe recognises a grid by comparing its
    // address with those members.
    auto grade = [&](QGroupBox *&caixa, forms::DataGrid *&grid, db::Query &q, const char *nome) {
        caixa = new QGroupBox(direita);
        auto *l = new QVBoxLayout(caixa);
        grid = new forms::DataGrid(caixa);
        grid->setObjectName(QLatin1String(nome));
        grid->setReadOnly(true);
        l->addWidget(grid);
        QList<forms::GridColumn> colunas;
        for (const auto &[campo, legenda] : colunasDe(*grid))
            colunas.append({campo, legenda, QString()});
        forms::showQuery(*grid, q, colunas, {QStringLiteral("SITUACAO")}, [this](const QString &s) { return situacao(s); });
        auto *peso = new PesoDelegate(grid);
        // Delegates are set by column position, so they rely on colunasDe returning the same order
        // for a grid each time; a change of language alters the captions only. The view does not
        // own a delegate, hence the grid as its parent.
        for (int c = 0; c < colunas.size(); ++c)
            if (kCamposPeso.contains(colunas[c].field))
                grid->setItemDelegateForColumn(c, peso);
    };
    grade(m_saldoBox, m_saldoGrid, *m_saldo, "Q_SaldoProducao");
    grade(m_resumoBox, m_resumoGrid, *m_resumo, "Q_Resumo");
    grade(m_rastreioBox, m_rastreioGrid, *m_rastreio, "Q_Rastreabilidade");
    // Limits the summary to about three row heights plus 60 pixels for the frame and header: rows
    // of 30 give 150.
    m_resumoBox->setMaximumHeight(m_resumoGrid->verticalHeader()->defaultSectionSize() * 3 + 60);
    listas->addWidget(m_saldoBox, 2);
    listas->addWidget(m_resumoBox);
    listas->addWidget(m_rastreioBox, 3);
    return direita;
}

void EstacaoProducao::montarBarraDeEstado()
{
    m_progresso = new QProgressBar(this);
    m_progresso->setMaximumWidth(240);
    m_progresso->setValue(0);
    m_recusadas = new QLabel(this);
    m_recusadas->setObjectName(QStringLiteral("lblRecusadas"));
    m_recusadas->setVisible(false);
    m_recusadas->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    statusBar()->addPermanentWidget(m_recusadas);
    statusBar()->addPermanentWidget(m_progresso);
}

void EstacaoProducao::nomearControles()
{
    const std::pair<QObject *, const char *> nomes[] = {
        {m_unidade, "cbUnidade"},       {m_linha, "cbLinha"},
        {m_item, "cbItem"},             {m_produto, "cbProduto"},
        {m_lote, "cbLote"},             {m_pecas, "sePecas"},
        {m_pesoLiquido, "sePesoLiquido"}, {m_taraEmbalagem, "seTaraEmbalagem"},
        {m_taraCaixa, "seTaraCaixa"},   {m_dataProducao, "deDataProducao"},
        {m_dataValidade, "deDataValidade"}, {m_idioma, "cbIdioma"},
        {m_layout, "cbLayout"},         {m_etiquetas, "seEtiquetas"},
        {m_porta, "cbPorta"},           {m_validar, "ckValidar"},
        {m_loteEntrada, "ckLoteEntrada"}, {m_prateleira, "ckPrateleira"},
        {m_tipoPrateleira, "cbTipoPrateleira"}, {m_lotesAbate, "ckLoteAbate"},
        {m_loteAbate, "cbLoteAbate"},   {m_segundaVia, "ckSegundaVia"},
        {m_caixaSegundaVia, "edCaixaSegundaVia"}, {m_spooler, "ckSpooler"},
    };
    for (const auto &[objeto, nome] : nomes)
        objeto->setObjectName(QLatin1String(nome));
}

void EstacaoProducao::ligarControles()
{
    // These three handlers run queries, and an exception must not leave a Qt slot, so each goes
    // through tentar, which shows the error instead.
    connect(m_unidade, &QComboBox::currentIndexChanged, this, [this] { tentar([this] { unidadeMudou(); }); });
    connect(m_linha, &QComboBox::currentIndexChanged, this, [this] { tentar([this] { linhaMudou(); }); });
    connect(m_item, &QComboBox::currentIndexChanged, this, [this] { tentar([this] { itemMudou(); }); });
    connect(m_produto, &QComboBox::currentIndexChanged, this, [this] { atualizarValidade(); });
    connect(m_layout, &QComboBox::currentIndexChanged, this, [this] {
        // A layout can bring its own language, which then replaces the one selected. A layout
        // without one leaves the operator's choice alone.
        const QVariant idioma = linhaEscolhida(*m_layout).value(QStringLiteral("ID_IDIOMA"));
        if (!idioma.isNull())
            m_idioma->setCurrentIndex(m_idioma->findData(idioma.toInt()));
    });
    connect(m_dataProducao, &QDateEdit::dateChanged, this, [this] { atualizarValidade(); });
    for (forms::CampoNumero *s : {m_pesoLiquido, m_taraEmbalagem, m_taraCaixa})
        connect(s, &forms::CampoNumero::valueChanged, this, [this] { atualizarPesoBruto(); });
    for (QCheckBox *c : {m_prateleira, m_lotesAbate, m_segundaVia})
        connect(c, &QCheckBox::toggled, this, [this] { atualizarOpcoes(); });
    connect(m_visualizar, &QPushButton::clicked, this, &EstacaoProducao::visualizar);
    connect(m_imprimir, &QPushButton::clicked, this, &EstacaoProducao::imprimir);
    connect(m_parar, &QPushButton::clicked, this, [this] {
        // This is a request, not a stop: the job ends where it next looks at the flag. Until its
        // object is destroyed the window still counts it as running.
        if (m_trabalho)
            m_trabalho->requestInterruption();
    });
    connect(m_fechar, &QPushButton::clicked, this, &QWidget::close);
    // Another printer: its state is asked at once.
    connect(m_porta, &QComboBox::currentTextChanged, this, [this] { consultarImpressora(); });
    connect(m_spooler, &QCheckBox::toggled, this, [this] { consultarImpressora(); });
}

void EstacaoProducao::retranslateUi()
{
    setWindowTitle(tr("Produção - Etiquetas de Caixa"));
    static const char *const kRotulos[] = {
        QT_TR_NOOP("Unidade"),         QT_TR_NOOP("Linha"),          QT_TR_NOOP("Ordem / item"),
        QT_TR_NOOP("Produto"),         QT_TR_NOOP("Lote"),           QT_TR_NOOP("Peças"),
        QT_TR_NOOP("Peso líquido (kg)"), QT_TR_NOOP("Tara embalagem (kg)"), QT_TR_NOOP("Tara caixa (kg)"),
        QT_TR_NOOP("Peso bruto (kg)"), QT_TR_NOOP("Data de produção"), QT_TR_NOOP("Data de validade"),
        QT_TR_NOOP("Idioma"),          QT_TR_NOOP("Layout"),         QT_TR_NOOP("Etiquetas"),
        QT_TR_NOOP("Porta"),
    };
    // Row i takes caption i, so kRotulos needs an entry for each row that montarCamposEtiqueta
    // adds.
    for (int i = 0; i < m_form->rowCount(); ++i)
        if (auto *l = qobject_cast<QLabel *>(m_form->itemAt(i, QFormLayout::LabelRole)->widget()))
            l->setText(tr(kRotulos[i]));
    qobject_cast<QGroupBox *>(m_form->parentWidget())->setTitle(tr("Etiqueta"));

    // The chosen id is kept across the refill. On the first call the list is empty, the id reads
    // as 0, findData gives -1, and qMax turns that into the first entry.
    const int idioma = m_idioma->currentData().toInt();
    m_idioma->clear();
    m_idioma->addItem(tr("Português"), 1);
    m_idioma->addItem(tr("Espanhol"), 2);
    m_idioma->addItem(tr("Inglês"), 3);
    m_idioma->addItem(tr("Chinês"), 4);
    m_idioma->setCurrentIndex(qMax(0, m_idioma->findData(idioma)));

    // Kept by position rather than by data, which works because both entries are added in the same
    // order each time. The first call has -1 and ends on the first entry.
    const int tipo = m_tipoPrateleira->currentIndex();
    m_tipoPrateleira->clear();
    m_tipoPrateleira->addItem(tr("Prateleiras do produto"), QStringLiteral("P"));
    m_tipoPrateleira->addItem(tr("Prateleiras avulsas"), QStringLiteral("A"));
    m_tipoPrateleira->setCurrentIndex(qMax(0, tipo));

    m_opcoes->setTitle(tr("Opções"));
    m_validar->setText(tr("Validar etiqueta"));
    m_loteEntrada->setText(tr("Lançar lote de entrada"));
    m_prateleira->setText(tr("Guardar em prateleira"));
    m_lotesAbate->setText(tr("Lote de abate"));
    m_segundaVia->setText(tr("Segunda via da caixa"));
    m_caixaSegundaVia->setPlaceholderText(tr("Número da caixa"));
    m_motivoLabel->setText(tr("Motivo"));
    m_spooler->setText(tr("Imprimir pelo spooler"));
    m_visualizar->setText(tr("&Visualizar"));
    m_imprimir->setText(tr("&Imprimir"));
    m_parar->setText(tr("&Parar"));
    m_fechar->setText(tr("&Fechar"));
    m_confirmacao->setText(tr("Etiqueta confirmada!"));
    mostrarRecusadas();
    // Draws the last known state again in the new language, without asking the printer.
    mostrarEstadoImpressora(m_ultimoEstado);
    // As wide as its longest word, so the buttons beside it do not move when the state changes.
    QFont negrito = m_estadoImpressora->font();
    negrito.setBold(true);
    int largura = 0;
    // Goes through the states by number, so it counts on Ready being the first of them, Unknown
    // the last, and no gaps between. Bold is used for measuring because mostrarEstadoImpressora
    // draws the text in bold.
    for (int e = int(print::PrinterStatus::State::Ready); e <= int(print::PrinterStatus::State::Unknown); ++e)
        largura = qMax(largura, QFontMetrics(negrito).horizontalAdvance(textoEstadoImpressora(print::PrinterStatus::State(e))));
    m_estadoImpressora->setMinimumWidth(largura + 4);
    for (QDateEdit *d : {m_dataProducao, m_dataValidade})
        d->setDisplayFormat(platform::displayDateFormat());

    m_saldoBox->setTitle(tr("Saldo da ordem"));
    m_resumoBox->setTitle(tr("Hoje na linha"));
    m_rastreioBox->setTitle(tr("Rastreabilidade - caixas de hoje"));
    for (forms::DataGrid *grid : {m_saldoGrid, m_resumoGrid, m_rastreioGrid})
        legendar(*grid, colunasDe(*grid));
    // The item texts carry the situation.
    if (m_item->count() > 0)
        tentar([this] { linhaMudou(); });
}

QList<QPair<QString, QString>> EstacaoProducao::colunasDe(const forms::DataGrid &grid) const
{
    // Grids are told apart by address. One that is neither the balance nor the summary gets the
    // traceability columns at the end, so a fourth grid would need a test of its own before that.
    if (&grid == m_saldoGrid)
        return {{QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
                {QStringLiteral("DESCRICAO"), tr("Descrição")},
                {QStringLiteral("SITUACAO"), tr("Situação")},
                {QStringLiteral("PROGRAMADO"), tr("Programado")},
                {QStringLiteral("CAIXAS"), tr("Caixas")},
                {QStringLiteral("PRODUZIDO"), tr("Produzido (kg)")},
                {QStringLiteral("SALDO"), tr("Saldo")}};
    if (&grid == m_resumoGrid)
        return {{QStringLiteral("CAIXAS"), tr("Caixas")},
                {QStringLiteral("PECAS"), tr("Peças")},
                {QStringLiteral("PESO"), tr("Peso (kg)")}};
    return {{QStringLiteral("NUMERO_CAIXA"), tr("Caixa")},
            {QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
            {QStringLiteral("PECAS"), tr("Peças")},
            {QStringLiteral("PESO"), tr("Peso (kg)")},
            {QStringLiteral("HORA"), tr("Hora")},
            {QStringLiteral("PRATELEIRA"), tr("Prateleira")},
            {QStringLiteral("LOTES_ABATE"), tr("Lotes de abate")},
            {QStringLiteral("SEGUNDAS_VIAS"), tr("2ª vias")}};
}

QString EstacaoProducao::situacao(const QString &codigo) const
{
    if (codigo == QLatin1String("A"))
        return tr("Aberto");
    if (codigo == QLatin1String("P"))
        return tr("Em pausa");
    if (codigo == QLatin1String("C"))
        return tr("Concluído");
    // A code without a text here is shown as it came from the database, so a new situation stays
    // visible.
    return codigo;
}

void EstacaoProducao::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter moves on to the next control, as Tab does, so a series of fields can be filled without
    // leaving the keyboard. With a push button in focus the key goes to the base class instead.
    if (enter && !qobject_cast<QPushButton *>(focusWidget())) {
        focusNextChild();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void EstacaoProducao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// Runs a step and reports a std::exception to the operator instead of passing it on. The result
// says whether the step ran to its end; what it did before throwing is not undone. Callers that
// must not continue after a failure, such as prepararTrabalho and imprimir, test the result.
bool EstacaoProducao::tentar(const std::function<void()> &passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception &e) {
        forms::showMessage(forms::MessageKind::Error, platform::messageOf(e), QMessageBox::Ok, this);
        return false;
    }
}

void EstacaoProducao::carregarUnidades()
{
    carregarCombo(*m_unidade, sql::kUnidades, {}, QStringLiteral("CODIGO_EMPRESA"),
                  codigoETexto("CODIGO_EMPRESA", "RAZAO_SOCIAL"), GetEmpresa());
}

void EstacaoProducao::unidadeMudou()
{
    const QVariantMap unidade = linhaEscolhida(*m_unidade);
    if (unidade.isEmpty())
        return;
    const QVariant codigo = unidade.value(QStringLiteral("CODIGO_EMPRESA"));
    // Compared as numbers, since the two values may be of different variant types. The signal is
    // sent only for a real change, and before the lists below load, so a directly connected slot
    // has finished by the time they are queried.
    if (GetEmpresa().toDouble() != codigo.toDouble())
        emit unidadeEscolhida(codigo.toDouble());
    const QVariantMap p{{QStringLiteral("codigo_empresa"), codigo}};
    carregarCombo(*m_lote, sql::kLotes, p, QStringLiteral("ID_PARAMETRO_LOTE"), codigoETexto("NUMERO_LOTE", "DESCRICAO"));
    carregarCombo(*m_loteAbate, sql::kLotesAbate, p, QStringLiteral("ID_LOTE_ABATE"), [this](const QVariantMap &r) {
        return tr("Lote %1 de %2")
            .arg(numero(r.value(QStringLiteral("NUMERO_LOTE"))),
                 platform::displayDateText(r.value(QStringLiteral("DATA_ABATE")).toDateTime().date()));
    });
    // The lines load after both kinds of lot because a change of line sets off linhaMudou, which
    // loads the order items and reopens the lists.
    carregarCombo(*m_linha, sql::kLinhas, p, QStringLiteral("ID_LINHA_PRODUCAO"), codigoETexto("ID_LINHA_PRODUCAO", "DESCRICAO"));
}

void EstacaoProducao::linhaMudou()
{
    const QVariant linha = linhaEscolhida(*m_linha).value(QStringLiteral("ID_LINHA_PRODUCAO"));
    carregarCombo(*m_item, sql::kItensOrdem, {{QStringLiteral("id_linha_producao"), linha}},
                  QStringLiteral("ID_ITEM_TABELA_PCP"), [this](const QVariantMap &r) {
                      return tr("OP %1 item %2: %3 %4 (%5)")
                          .arg(numero(r.value(QStringLiteral("ID_TABELA_PCP"))),
                               numero(r.value(QStringLiteral("ID_ITEM_TABELA_PCP"))),
                               r.value(QStringLiteral("CODIGO_PRODUTO")).toString(),
                               r.value(QStringLiteral("DESCRICAO_PRODUTO")).toString(),
                               situacao(r.value(QStringLiteral("SITUACAO")).toString()));
                  });
    // Needed although itemMudou does the same: the combo box signals only a change of index, so
    // one empty item list replaced by another would pass unnoticed, while the lists must still
    // follow the new line.
    reabrirListas();
}

void EstacaoProducao::itemMudou()
{
    const QVariantMap item = linhaEscolhida(*m_item);
    // The order item decides the product, and a change of product then renews the expiry date
    // through atualizarValidade. With no item chosen, the product stays as the operator left it.
    if (!item.isEmpty())
        escolher(*m_produto, QStringLiteral("SEQUENCIAL_PRODUTO"), item.value(QStringLiteral("SEQUENCIAL_PRODUTO")));
    reabrirListas();
}

void EstacaoProducao::atualizarValidade()
{
    const QVariant dias = linhaEscolhida(*m_produto).value(QStringLiteral("DIAS_VALIDADE"));
    // Production on 10 March with 30 days of validity gives 9 April. A product without a number of
    // days leaves the expiry date as it is. A date typed by hand is replaced at the next change of
    // product or production date.
    if (!dias.isNull())
        m_dataValidade->setDate(m_dataProducao->date().addDays(dias.toInt()));
}

void EstacaoProducao::atualizarPesoBruto()
{
    // The same sum as DadosEstacao::pesoBruto, made here for display only; the job computes its
    // own from the values read in dados.
    m_pesoBruto->setText(QLocale().toString(m_pesoLiquido->value() + m_taraEmbalagem->value() + m_taraCaixa->value(), 'f', 3));
}

void EstacaoProducao::atualizarOpcoes()
{
    // A second copy reprints one box that exists: it records nothing new.
    const bool segunda = m_segundaVia->isChecked();
    // The controls are disabled but keep their values, so they return as they were when the second
    // copy is switched off. montarEtiqueta reads these settings only in its branch for new boxes.
    for (QWidget *w : std::initializer_list<QWidget *>{m_loteEntrada, m_prateleira, m_lotesAbate, m_etiquetas})
        w->setEnabled(!segunda);
    m_tipoPrateleira->setEnabled(!segunda && m_prateleira->isChecked());
    m_loteAbate->setEnabled(!segunda && m_lotesAbate->isChecked());
    m_caixaSegundaVia->setEnabled(segunda);
    m_motivoSegundaVia->setEnabled(segunda);
}

void EstacaoProducao::reabrirListas()
{
    const QVariantMap item = linhaEscolhida(*m_item);
    const QVariant linha = linhaEscolhida(*m_linha).value(QStringLiteral("ID_LINHA_PRODUCAO"));
    // The query is closed before its parameter changes. A null id leaves it closed, so rows of the
    // former line or order do not remain as if they belonged to the new choice.
    auto reabrir = [](db::Query &q, const QString &param, const QVariant &valor) {
        q.close();
        if (valor.isNull())
            return;
        q.paramByName(param).setAsFloat(valor.toDouble());
        q.open();
    };
    // The balance follows the order of the chosen item, while the other two lists follow the line
    // and stay open when no item is chosen.
    reabrir(*m_saldo, QStringLiteral("id_tabela_pcp"), item.value(QStringLiteral("ID_TABELA_PCP")));
    reabrir(*m_resumo, QStringLiteral("id_linha_producao"), linha);
    reabrir(*m_rastreio, QStringLiteral("id_linha_producao"), linha);
}

DadosEstacao EstacaoProducao::dados() const
{
    // Copies the controls into plain values, so that later changes on screen do not reach a job
    // being prepared. A combo box without a chosen row gives an empty map, from which ids read as
    // 0 or null and texts as empty; conferirEscolhas relies on this to spot missing choices.
    DadosEstacao d;
    const QVariantMap unidade = linhaEscolhida(*m_unidade);
    const QVariantMap linha = linhaEscolhida(*m_linha);
    const QVariantMap item = linhaEscolhida(*m_item);
    const QVariantMap produto = linhaEscolhida(*m_produto);
    const QVariantMap lote = linhaEscolhida(*m_lote);
    d.codigoEmpresa = unidade.value(QStringLiteral("CODIGO_EMPRESA"));
    d.codigoSif = unidade.value(QStringLiteral("SIF")).toString();
    d.idLinhaProducao = linha.value(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    d.tipoProcessoLinha = linha.value(QStringLiteral("TIPO_PROCESSO")).toString();
    d.codigoFabrica = linha.value(QStringLiteral("CODIGO_FABRICA")).toString();
    d.idTabelaPcp = item.value(QStringLiteral("ID_TABELA_PCP"));
    d.idItemTabelaPcp = item.value(QStringLiteral("ID_ITEM_TABELA_PCP"));
    d.idOrdemVenda = item.value(QStringLiteral("ID_ORDEM_VENDA"));
    // A missing or null factor reads as 0 and so counts as no traceability.
    d.rastreabilidadeOrdem = item.value(QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA")).toDouble() > 0;
    d.sequencialProduto = produto.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble();
    d.codigoProduto = produto.value(QStringLiteral("CODIGO_PRODUTO")).toString();
    d.unidadeMedida = produto.value(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toString();
    d.numeroLote = lote.value(QStringLiteral("NUMERO_LOTE")).toDouble();
    d.idParametroLote = lote.value(QStringLiteral("ID_PARAMETRO_LOTE")).toDouble();
    d.pecas = int(m_pecas->value());
    d.pesoLiquido = m_pesoLiquido->value();
    d.taraEmbalagem = m_taraEmbalagem->value();
    d.taraCaixa = m_taraCaixa->value();
    // The date field has no time, so production takes the current one, while the expiry runs to
    // the last second of its day.
    d.dataProducao = QDateTime(m_dataProducao->date(), QTime::currentTime());
    d.dataValidade = QDateTime(m_dataValidade->date(), QTime(23, 59, 59));
    d.idIdioma = m_idioma->currentData();
    d.idLayout = linhaEscolhida(*m_layout).value(QStringLiteral("ID_LAYOUT_EXP")).toDouble();
    d.etiquetas = int(m_etiquetas->value());
    d.porta = m_porta->currentText().trimmed();
    d.nomeTerminal = GetNomeEstacao();
    d.validar = m_validar->isChecked();
    d.loteEntrada = m_loteEntrada->isChecked();
    d.prateleira = m_prateleira->isChecked();
    d.tipoPrateleira = m_tipoPrateleira->currentData().toString();
    d.lotesAbate = m_lotesAbate->isChecked();
    d.idLoteAbate = linhaEscolhida(*m_loteAbate).value(QStringLiteral("ID_LOTE_ABATE"));
    d.segundaVia = m_segundaVia->isChecked();
    d.caixaSegundaVia = m_caixaSegundaVia->text().trimmed();
    d.idMotivoSegundaVia = int(m_motivoSegundaVia->value());
    d.spooler = m_spooler->isChecked();
    return d;
}

// Returns the first problem found, or an empty text when the choices will do. It also writes to d:
// for a second copy it looks up the box and stores its entry lot id, which preencherSegundaVia
// needs. The lookup can throw, so the caller wraps it in tentar.
QString EstacaoProducao::conferirEscolhas(DadosEstacao &d) const
{
    if (d.idLinhaProducao <= 0)
        return tr("Escolha a linha de produção.");
    if (d.idLayout <= 0)
        return tr("Escolha o layout da etiqueta.");
    if (d.lotesAbate && d.idLoteAbate.isNull())
        return tr("Não há lote de abate nos últimos sete dias desta unidade.");
    if (d.segundaVia) {
        if (d.caixaSegundaVia.isEmpty())
            return tr("Informe o número da caixa da segunda via.");
        db::Query q;
        q.setSql(sql::kCaixaSegundaVia);
        q.paramByName(QStringLiteral("numero_caixa")).setAsString(d.caixaSegundaVia);
        q.open();
        if (q.isEmpty())
            return tr("Caixa %1 não encontrada.").arg(d.caixaSegundaVia);
        d.idLoteEntradaSegundaVia = q.fieldByName(QStringLiteral("id_lote_entrada")).asFloat();
    }
    return {};
}

// Common start of preview and print: d may be used only when this returns true. Disabled number
// fields are skipped, so a field the current options do not use cannot hold up the job.
bool EstacaoProducao::prepararTrabalho(DadosEstacao &d)
{
    // A number still being typed is read (or refused) before the job takes the values.
    for (forms::CampoNumero *campo : findChildren<forms::CampoNumero *>())
        if (campo->isEnabled() && !campo->confirmar())
            return false;
    d = dados();
    QString problema;
    // Two outcomes are kept apart: a lookup that threw has already been reported by tentar, while
    // a refused choice comes back as text and is shown as a warning below.
    if (!tentar([&] { problema = conferirEscolhas(d); }))
        return false;
    if (!problema.isEmpty()) {
        forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, this);
        return false;
    }
    return true;
}

void EstacaoProducao::visualizar()
{
    DadosEstacao d;
    if (!prepararTrabalho(d))
        return;
    // The box number is drawn when the label prints; a second copy shows its own.
    forms::EtiquetaVisualizada etiqueta;
    etiqueta.titulo = d.segundaVia ? tr("Segunda via da caixa %1").arg(d.caixaSegundaVia)
                                   : tr("Próxima etiqueta (o número da caixa é dado na impressão)");
    int dpi = 0;
    // An error here goes into the preview in place of the label text, so the window opens either
    // way. If it comes before dpiEstacao has answered, dpi stays 0.
    try {
        etiqueta.texto = textoPrimeiraEtiqueta(montarEtiqueta(d));
        dpi = dpiEstacao();
    } catch (const std::exception &e) {
        etiqueta.erro = platform::messageOf(e);
    }
    forms::mostrarVisualizacao(this, {etiqueta}, dpi);
}

// The order matters: the choices are checked first, then the port, then the printer's own answer,
// and only then is the port remembered and pending labels dealt with. The job is created last, so
// a refusal on the way leaves nothing to take back.
void EstacaoProducao::imprimir()
{
    if (m_trabalho)
        return;
    DadosEstacao d;
    if (!prepararTrabalho(d))
        return;
    if (d.porta.isEmpty()) {
        forms::showMessage(forms::MessageKind::Warning, tr("Informe a porta da impressora."), QMessageBox::Ok, this);
        return;
    }
    // A port that names no printer, or a printer that says it cannot print, starts nothing.
    QString problema = problemaPorta(d.porta);
    if (problema.isEmpty()) {
        // Lives until the end of this block, so the wait cursor is gone before a warning appears.
        const forms::WaitCursor espera;
        const print::PrinterStatus estado = estadoImpressora(d.porta, d.spooler);
        mostrarEstadoImpressora(estado);
        problema = impedimentoAntesDoJob(estado);
    }
    if (!problema.isEmpty()) {
        forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, this);
        return;
    }
    // Stored after the checks above, so a port that was refused does not become the default for
    // the next start.
    moduleSettings()->setValue(kChavePorta, d.porta);
    // Asked again before every job; what the operator leaves pending is asked before the next.
    RecuperacaoEstacao::recuperar(d.nomeTerminal, this);

    TEtiqueta e = montarEtiqueta(d);
    // The job record gets pointers to this window's own controls and queries; the window keeps
    // ownership of them.
    e.BarraProgressao = m_progresso;
    e.BarraStatus = statusBar();
    e.Q_SaldoProducao = m_saldo;
    e.Q_Resumo = m_resumo;
    e.Q_Rastreabilidade = m_rastreio;
    e.pnlConfirmaPesagem = m_confirmacao;
    m_totalRecusadas = 0;
    mostrarRecusadas();
    // One owner object per job for the message group opened below; trabalhoTerminou deletes it.
    m_grupoMensagens = new QObject(this);
    forms::GrupoMensagensConfig grupo;
    // Taken from the job record and not from the field: with 5 typed and a second copy chosen, the
    // job still has one label.
    grupo.etiquetas = e.qtdEtiquetas;
    grupo.parar = [this] {
        if (m_trabalho)
            m_trabalho->requestInterruption();
    };
    grupo.recusada = [this](int recusadas) {
        // The count replaces the former one and is not added to it, so the callback has to deliver
        // a running total for the job.
        m_totalRecusadas = recusadas;
        mostrarRecusadas();
    };
    e.grupoMensagens = forms::abrirGrupoMensagens(m_grupoMensagens, std::move(grupo));
    if (!tentar([&] { m_trabalho = TGeraEtiquetaTesteira::CriarEtq(e, false); })) {
        // No job object exists whose destruction could announce the end, so the clean-up is called
        // directly.
        trabalhoTerminou();
        return;
    }
    m_imprimir->setEnabled(false);
    m_parar->setEnabled(true);
    // The end is taken from the object's destruction, which covers a finished and an interrupted
    // job alike. Qt clears guarded pointers before it emits destroyed, so consultarImpressora,
    // called from trabalhoTerminou, no longer finds a job in the way.
    connect(m_trabalho.data(), &QObject::destroyed, this, &EstacaoProducao::trabalhoTerminou);
}

void EstacaoProducao::trabalhoTerminou()
{
    m_imprimir->setEnabled(true);
    m_parar->setEnabled(false);
    // The member is set to null before the object is deleted, so nothing can reach the old group
    // through it, and a further call would delete null, which does nothing.
    delete std::exchange(m_grupoMensagens, nullptr);
    consultarImpressora();
}

void EstacaoProducao::mostrarRecusadas()
{
    m_recusadas->setText(tr("Etiquetas rejeitadas: %1").arg(m_totalRecusadas));
    m_recusadas->setVisible(m_totalRecusadas > 0);
}

void EstacaoProducao::consultarImpressora()
{
    // Never beside a running job: the port is the job's, and the job reports what it finds.
    if (m_trabalho || m_consulta)
        return;
    const QString porta = m_porta->currentText().trimmed();
    const bool spooler = m_spooler->isChecked();
    // Without a port there is nothing to ask, and a default status is shown. With the spooler
    // chosen the question is asked even when the port is empty.
    if (porta.isEmpty() && !spooler) {
        mostrarEstadoImpressora({});
        return;
    }
    // Shared by the thread and the handler of its end, so it lasts as long as either needs it. The
    // optional stays empty when the printer was not asked because a job held the lock; the state
    // on screen is then left as it was.
    auto resultado = std::make_shared<std::optional<print::PrinterStatus>>();
    // Asking may last until the connection times out, so it is done off the window's thread. The
    // thread works on copies of the port and spooler choice and touches no control.
    m_consulta = QThread::create([resultado, porta, spooler] {
        // Never while a label job of this program holds the printer port.
        const std::unique_lock<QMutex> livre(*SecaoCriticaEtiqueta, std::try_to_lock);
        if (livre.owns_lock())
            *resultado = estadoImpressora(porta, spooler);
    });
    // Connected before the handler below so that deletion is requested first. A new question
    // queued there then finds m_consulta empty; while it is set, consultarImpressora returns at
    // once.
    connect(m_consulta.data(), &QThread::finished, m_consulta.data(), &QObject::deleteLater);
    // Passing this as context runs the handler in the window's thread, where controls may be
    // touched, and drops the connection if the window is destroyed.
    connect(m_consulta.data(), &QThread::finished, this, [this, resultado, porta, spooler] {
        // An answer about a printer no longer chosen is dropped; the next question follows.
        if (porta == m_porta->currentText().trimmed() && spooler == m_spooler->isChecked()) {
            if (*resultado)
                mostrarEstadoImpressora(**resultado);
        } else
            QTimer::singleShot(0, this, &EstacaoProducao::consultarImpressora);
    });
    m_consulta->start();
}

void EstacaoProducao::mostrarEstadoImpressora(const print::PrinterStatus &estado)
{
    // Kept so that retranslateUi can write the same state in another language.
    m_ultimoEstado = estado;
    m_estadoImpressora->setText(textoEstadoImpressora(estado.state));
    m_estadoImpressora->setToolTip(estado.detail);
    // Green for ready, grey for another state that still allows printing, red for one that does
    // not. Ready is tested first so that it does not fall into the grey group.
    const char *cor = estado.state == print::PrinterStatus::State::Ready ? "#1b8a3a"
                      : estado.canPrint()                                 ? "#555555"
                                                                          : "#b00020";
    m_estadoImpressora->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(cor)));
}
