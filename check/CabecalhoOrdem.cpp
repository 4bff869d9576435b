/*
 * Builds an order's header on a five-column grid: captions in columns 0 and 2, values in 1 and 3,
 * the order's box in 4. The adding methods make their own captions but get each value box from the
 * screen's callback, passing the field name and the widget that is to own it. The caller picks the
 * rows, which must differ between calls or their cells overlap.
 */
#include "check/CabecalhoOrdem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace check {

CabecalhoOrdem::CabecalhoOrdem(QWidget *parent, Valor valor, Qt::Alignment alinhamento)
    : m_painel(new QWidget(parent)), m_valor(std::move(valor)), m_alinhamento(alinhamento)
{
    // Qt's parent owns the panel and there is no destructor here, so the widgets outlive this
    // object.
    m_painel->setObjectName(QStringLiteral("pnlCabecalho"));
    m_grade = new QGridLayout(m_painel);
    m_grade->setContentsMargins(0, 0, 0, 0);
}

QLabel *CabecalhoOrdem::rotulo(const QString &texto, QWidget *dono) const
{
    auto *label = new QLabel(texto, dono);
    label->setAlignment(m_alinhamento);
    return label;
}

void CabecalhoOrdem::adicionarDestino(int linha)
{
    m_grade->addWidget(rotulo(tr("Destino"), m_painel), linha, 0);
    // Spans columns 1 to 3, the width adicionarDatas splits into value, caption, value.
    m_grade->addWidget(m_valor("EMPRESA_DESTINO", m_painel, false), linha, 1, 1, 3);
}

void CabecalhoOrdem::adicionarFornecedor(int linha)
{
    m_grade->addWidget(rotulo(tr("Fornecedor"), m_painel), linha, 0);
    m_grade->addWidget(m_valor("FORNECEDOR", m_painel, false), linha, 1, 1, 3);
}

void CabecalhoOrdem::adicionarDatas(int linha)
{
    m_grade->addWidget(rotulo(tr("Emissão"), m_painel), linha, 0);
    m_grade->addWidget(m_valor("DATA_EMISSAO", m_painel, false), linha, 1);
    m_grade->addWidget(rotulo(tr("Previsão de Entrega"), m_painel), linha, 2);
    m_grade->addWidget(m_valor("PREVISAO_ENTREGA", m_painel, false), linha, 3);
}

void CabecalhoOrdem::adicionarOrdem(const char *campoSituacao, int linhas)
{
    auto *ordem = new QGroupBox(tr("   Ordem Compra   "), m_painel);
    ordem->setObjectName(QStringLiteral("grpOrdemCompra"));
    auto *ordemGrid = new QGridLayout(ordem);
    ordemGrid->addWidget(rotulo(tr("Documento"), ordem), 0, 0);
    ordemGrid->addWidget(m_valor("DOCUMENTO_OC", ordem, false), 0, 1);
    ordemGrid->addWidget(rotulo(tr("Situação"), ordem), 1, 0);
    ordemGrid->addWidget(m_valor(campoSituacao, ordem, true), 1, 1);
    // Starts at row 0: with linhas 3 it stands beside rows 0 to 2.
    m_grade->addWidget(ordem, 0, 4, linhas, 1);
    // Equal stretch splits the spare width evenly between both value columns; it is set only here.
    m_grade->setColumnStretch(1, 1);
    m_grade->setColumnStretch(3, 1);
}

} // namespace check
