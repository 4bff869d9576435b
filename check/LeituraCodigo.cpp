#include "check/LeituraCodigo.h"

#include "check/QuantidadeDelegate.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace check {

namespace {

// The material a registered barcode stands for.
const QStringList kSqlMaterialDoCodigo = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT CB.CODIGO_MATERIAL"),
    QStringLiteral("  FROM VORAN_MAT.MATERIAL_CODIGO_BARRAS CB"),
    QStringLiteral(" WHERE CB.CODIGO_BARRAS = :CODIGO_BARRAS"),
};

const QString kCampoMaterial = QStringLiteral("CODIGO_MATERIAL");
const QString kCampoQuantidade = QStringLiteral("QUANTIDADE_CONFERIDA");

bool soDigitos(const QString &texto)
{
    if (texto.isEmpty() || texto.size() > 10)
        return false;
    for (const QChar c : texto) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

LeituraCodigo::LeituraCodigo(db::Query &itens, Somar somar, QWidget *parent)
    : QWidget(parent), m_itens(itens), m_somar(std::move(somar))
{
    setObjectName(QStringLiteral("pnlLeitura"));
    m_rotulo = new QLabel(this);
    Edt_Leitura = new QLineEdit(this);
    Edt_Leitura->setObjectName(QStringLiteral("Edt_Leitura"));
    Edt_Leitura->setMaxLength(60);
    // A 14-digit barcode with a quantity in front fits whole.
    Edt_Leitura->setMinimumWidth(Edt_Leitura->fontMetrics().horizontalAdvance(QStringLiteral("0000,000*00000000000000")) + 16);
    m_rotulo->setBuddy(Edt_Leitura);
    lblLeitura = new QLabel(this);
    lblLeitura->setObjectName(QStringLiteral("lblLeitura"));
    lblLeitura->setTextFormat(Qt::PlainText);
    // A long message is cut at the screen's edge (its whole text is the tooltip); it never
    // widens the window.
    lblLeitura->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_rotulo);
    row->addWidget(Edt_Leitura);
    row->addWidget(lblLeitura, 1);
    retranslateUi();
}

void LeituraCodigo::retranslateUi()
{
    m_rotulo->setText(tr("Código de &Barras"));
    Edt_Leitura->setPlaceholderText(tr("quantidade*código"));
    Edt_Leitura->setToolTip(tr("Leia o código de barras do material: cada leitura soma uma unidade; "
                               "\"12*código\" soma 12."));
}

void LeituraCodigo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString LeituraCodigo::mensagem() const
{
    return lblLeitura->text();
}

void LeituraCodigo::ler()
{
    const QString texto = Edt_Leitura->text().trimmed();
    if (texto.isEmpty())
        return;
    double quantidade = 1;
    QString codigo = texto;
    const qsizetype asterisco = texto.indexOf(u'*');
    if (asterisco >= 0) {
        const QString prefixo = texto.left(asterisco).trimmed();
        codigo = texto.mid(asterisco + 1).trimmed();
        const db::TypedNumber lida = db::readTypedNumber(prefixo);
        quantidade = lida.value;
        if (!lida.ok || quantidade <= 0 || !QuantidadeDelegate::problemaValor(quantidade).isEmpty()) {
            recusar(lida.problem.isEmpty() ? tr("Quantidade inválida antes do \"*\": %1").arg(prefixo) : lida.problem);
            return;
        }
    }
    QString problema;
    const int linha = linhaDoCodigo(codigo, &problema);
    if (linha < 0) {
        recusar(problema);
        return;
    }
    const int campo = m_itens.fieldIndex(kCampoQuantidade);
    const double total = m_itens.value(linha, campo).toDouble() + quantidade;
    const QString acima = QuantidadeDelegate::problemaValor(total);
    if (!acima.isEmpty()) {
        recusar(acima);
        return;
    }
    m_somar(linha, quantidade);
    const QString material = db::valueText(m_itens.value(linha, m_itens.fieldIndex(kCampoMaterial)));
    const QString nome = db::valueText(m_itens.value(linha, m_itens.fieldIndex(QStringLiteral("MATERIAL"))));
    informar(tr("%1 %2: +%3, conferida %4")
                 .arg(material, nome, db::numberText(quantidade), db::numberText(m_itens.value(linha, campo).toDouble())));
    Edt_Leitura->clear();
}

int LeituraCodigo::linhaDoCodigo(const QString &codigo, QString *problema)
{
    QVariant material;
    if (!codigo.isEmpty()) {
        db::Query busca;
        busca.setSql(kSqlMaterialDoCodigo);
        busca.paramByName(QStringLiteral("CODIGO_BARRAS")).setAsString(codigo);
        busca.open();
        if (!busca.isEmpty())
            material = busca.field(0).value();
    }
    if (material.isNull() && soDigitos(codigo))
        material = codigo.toDouble();
    if (material.isNull()) {
        *problema = tr("Código não cadastrado para nenhum material: %1").arg(codigo);
        return -1;
    }
    const int campo = m_itens.fieldIndex(kCampoMaterial);
    for (int row = 0; row < m_itens.recordCount(); ++row) {
        if (m_itens.value(row, campo).toDouble() == material.toDouble())
            return row;
    }
    *problema = tr("O material %1 não faz parte desta conferência (código lido: %2).")
                    .arg(db::valueText(material), codigo);
    return -1;
}

void LeituraCodigo::recusar(const QString &problema)
{
    QApplication::beep();
    QPalette palette = lblLeitura->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    lblLeitura->setPalette(palette);
    lblLeitura->setText(problema);
    lblLeitura->setToolTip(problema);
    Edt_Leitura->selectAll();
}

void LeituraCodigo::informar(const QString &texto)
{
    lblLeitura->setPalette(QPalette());
    lblLeitura->setText(texto);
    lblLeitura->setToolTip(texto);
}

} // namespace check
