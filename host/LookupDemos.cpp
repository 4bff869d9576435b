/*
 * Fills a menu with four lookups, each opening one dialog over a fixed SELECT and then telling in
 * a message box what was picked. addMenu creates the actions without texts and retranslateUi
 * writes them, so a change of language needs no new menu. The dialogs are made once and reused, so
 * every action sets its statement and options again before it opens one. All four run inside run,
 * which turns an exception into an error message.
 */
#include "host/LookupDemos.h"

#include <QMenu>
#include <QMenuBar>

#include "forms/Dialogs.h"
#include "forms/TF_PesquisaGlobal.h"
#include "forms/TF_PesquisaGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/TF_PesquisaGlobal5Report.h"
#include "platform/Error.h"

namespace {

// Column names a user can read: the dialogs show them, in capitals, as the grid titles.
const QString kFornecedores = QStringLiteral(
    "SELECT codigo_fornecedor AS \"Código\", razao_social AS \"Razão Social\", voran.formata_cnpj(cgc) AS \"CNPJ/CPF\""
    "  FROM voran_mat.fornecedor");

// Year and number are joined into one text, so order 15 of 2024 is listed as "2024/15".
const QString kOrdens = QStringLiteral(
    "SELECT oc.ano_ordem_compra || '/' || oc.numero_ordem_compra AS \"Ordem\", f.razao_social AS \"Fornecedor\","
    "       oc.previsao_entrega AS \"Previsão Entrega\", oc.aprovado AS \"Aprovado\""
    "  FROM voran_mat.ordem_compra oc"
    "  JOIN voran_mat.fornecedor f ON f.codigo_fornecedor = oc.codigo_fornecedor");

// A material counts as active when an approved order has bought it.
const QString kMateriais = QStringLiteral(
    "SELECT 0 AS sel, m.codigo_material AS \"Código\", m.nome AS \"Nome\", m.codigo_unidade_medida AS \"Unidade\","
    "       CASE WHEN EXISTS (SELECT 1 FROM voran_mat.item_compra i"
    "                           JOIN voran_mat.ordem_compra oc ON oc.ano_ordem_compra = i.ano_ordem_compra"
    "                                                         AND oc.numero_ordem_compra = i.numero_ordem_compra"
    "                          WHERE i.codigo_material = m.codigo_material AND oc.aprovado = 'S')"
    "            THEN 1 ELSE 0 END AS ativo"
    "  FROM voran_mat.material m");

QString picked(const QVariant &value)
{
    // A null value becomes an empty text, which run reports as nothing chosen.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

LookupDemos::LookupDemos(QWidget *window)
    : m_window(window), m_global(std::make_unique<TF_PesquisaGlobal>()), m_global2(std::make_unique<TF_PesquisaGlobal2>()),
      m_global5(std::make_unique<TF_PesquisaGlobal5>()), m_report(std::make_unique<TF_PesquisaGlobal5Report>())
{
}

// Defined here because the header only declares the dialog classes, and unique_ptr needs the
// complete types to delete them.
LookupDemos::~LookupDemos() = default;

void LookupDemos::addMenu(QMenuBar &bar)
{
    m_menu = bar.addMenu(QString());
    m_fornecedores = m_menu->addAction(QString(), this, [this] {
        run([this] {
            m_global->Query->setSql(QStringList{kFornecedores, QStringLiteral(" WHERE upper(razao_social) LIKE :WordSearch"),
                                                QStringLiteral(" ORDER BY razao_social")});
            m_global->WordSearch = true;
            m_global->ResultField = 2;
            return picked(m_global->Open());
        });
    });
    m_ordens = m_menu->addAction(QString(), this, [this] {
        run([this] { return picked(m_global2->Open(kOrdens, 1, 2, 1, pgWordSearch)); }); // "Contendo"
    });
    m_fornecedoresPorCodigo = m_menu->addAction(QString(), this, [this] {
        run([this] { return picked(m_global5->Open(kFornecedores, 2, 2, 3, pgWordSearch, QStringLiteral("Código"))); });
    });
    m_materiais = m_menu->addAction(QString(), this, [this] {
        run([this] {
            m_report->parametrosPesquisa.Sql = kMateriais;
            m_report->parametrosPesquisa.ResultField = 2;
            // Names the 0/1 column that kMateriais computes as ativo; the two have to change
            // together.
            m_report->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
            m_report->parametrosPesquisa.utilizaMultiplasSelecao = true;
            const std::optional<QStringList> names = m_report->Open();
            // No list and an empty list both end as an empty text; the names A and B come out as
            // "A, B".
            return names ? names->join(QStringLiteral(", ")) : QString();
        });
    });
    retranslateUi();
}

void LookupDemos::retranslateUi()
{
    // Before addMenu has run there is nothing to translate. The menu stands for its four actions
    // too, as they are created in the same call.
    if (!m_menu)
        return;
    m_menu->setTitle(tr("P&esquisas")); // Alt+P opens "Produção", Alt+S "Suprimentos"
    m_fornecedores->setText(tr("Fornecedores (busca por palavra)"));
    m_ordens->setText(tr("Ordens de compra"));
    m_fornecedoresPorCodigo->setText(tr("Fornecedores (ordenados por código)"));
    m_materiais->setText(tr("Materiais (ativos: comprados em ordem aprovada)"));
}

void LookupDemos::run(const std::function<QString()> &lookup)
{
    // The lookups start from menu actions, and an exception must not leave a Qt slot, so it is
    // caught here.
    try {
        const QString result = lookup();
        forms::showMessage(forms::MessageKind::Information,
                           result.isEmpty() ? tr("Nada escolhido.") : tr("Escolhido: %1").arg(result),
                           QMessageBox::Ok, m_window);
    } catch (const std::exception &e) {
        forms::showMessage(forms::MessageKind::Error, platform::messageOf(e), QMessageBox::Ok, m_window);
    }
}
