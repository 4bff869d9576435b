/*
 * Turns a read in the scan box into a quantity on a row of the check. ler sends GS1 labels to
 * lerCaixa and other texts to lerSimples, which passes digits that match no plain code on to
 * lerCaixa when they may be a label. Either way the read ends in recusar, which changes no count,
 * or in contar. contar adds through the m_somar callback and then records the read in m_leituras,
 * from where desfazer takes it back with the opposite sign. The items are only read here; the
 * callback does the writing.
 */
#include "check/LeituraCodigo.h"

#include "check/LeituraGs1.h"
#include "check/LeiturasConferencia.h"
#include "check/QuantidadeDelegate.h"
#include "forms/EventGuard.h"
#include "forms/TF_MensagemPadrao.h"
#include "module/ModuleSettings.h"
#include "module/SharedRoutines.h"
#include "platform/DateTime.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace check {

namespace {

// The material a registered barcode stands for.
const QStringList kSqlMaterialDoCodigo = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT CB.CODIGO_MATERIAL"),
    QStringLiteral("  FROM VORAN_MAT.MATERIAL_CODIGO_BARRAS CB"),
    QStringLiteral(" WHERE CB.CODIGO_BARRAS = :CODIGO_BARRAS"),
};

// The material of a carton's GTIN: registered as 14 digits or as the GTIN-13/12/8 it pads to.
const QStringList kSqlMaterialDoGtin = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT CB.CODIGO_MATERIAL, CB.QUANTIDADE_EMBALAGEM"),
    QStringLiteral("  FROM VORAN_MAT.MATERIAL_CODIGO_BARRAS CB"),
    QStringLiteral(" WHERE LPAD(CB.CODIGO_BARRAS, 14, '0') = :GTIN"),
    QStringLiteral("   AND CB.CODIGO_BARRAS ~ '^([0-9]{8}|[0-9]{12,14})$'"),
    QStringLiteral(" ORDER BY LENGTH(CB.CODIGO_BARRAS) DESC"),
    QStringLiteral(" LIMIT 1"),
};

const QString kCampoMaterial = QStringLiteral("CODIGO_MATERIAL");
const QString kCampoQuantidade = QStringLiteral("QUANTIDADE_CONFERIDA");

bool soDigitos(const QString &texto)
{
    // Ten digits is the longest text taken as a material code, so an unregistered 13-digit barcode
    // is not mistaken for one.
    if (texto.isEmpty() || texto.size() > 10)
        return false;
    for (const QChar c : texto) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// Carton texts are translated in a context of their own.
QString trCaixa(const char *texto)
{
    return QCoreApplication::translate("check::LeituraCaixa", texto);
}

// The scan box: the group separator a wedge scanner types as Ctrl+] (which a line edit drops)
// goes into the text, shown as its symbol, and Ctrl+Z takes the last read back.
class CaixaLeitura : public QLineEdit
{
public:
    CaixaLeitura(std::function<void()> desfazer, QWidget *parent) : QLineEdit(parent), m_desfazer(std::move(desfazer)) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The separator is recognised either by the character it produces or by the key pressed,
        // since a keystroke may carry one without the other.
        const bool separador = event->text() == QString(QChar(kSeparadorGs1))
                               || (event->key() == Qt::Key_BracketRight && (event->modifiers() & Qt::ControlModifier));
        if (separador) {
            // insert writes at the cursor and replaces a selection, just as a typed character
            // would, so the first character of a new scan still clears a refused one.
            insert(QString(QChar(kSimboloSeparador)));
            event->accept();
            return;
        }
        // Caught before the base class, whose own undo would only bring back typed text. The test
        // for Ctrl leaves other undo shortcuts of the platform to the line edit.
        if ((event->modifiers() & Qt::ControlModifier) && event->matches(QKeySequence::Undo)) {
            event->accept();
            m_desfazer();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_desfazer;
};

} // namespace

// Keeps references to the items and the scans, so both must outlive the panel.
LeituraCodigo::LeituraCodigo(db::Query &itens, Somar somar, LeiturasConferencia &leituras, QWidget *parent)
    : QWidget(parent), m_itens(itens), m_somar(std::move(somar)), m_leituras(leituras)
{
    setObjectName(QStringLiteral("pnlLeitura"));
    const auto settings = moduleSettings();
    const QString separador = settings->value(QStringLiteral("check/gs1Separator")).toString();
    // Only a setting of exactly one character is used; with any other the member keeps its initial
    // value.
    if (separador.size() == 1)
        m_separador = separador.front();
    // Only "warn", in any letter case, lets expired cartons through. A missing or misspelled
    // setting means refusal, the stricter choice.
    m_vencidaRecusa = settings->value(QStringLiteral("check/expired"), QStringLiteral("refuse"))
                          .toString().trimmed().compare(QLatin1String("warn"), Qt::CaseInsensitive) != 0;
    bool ok = false;
    const int dias = settings->value(QStringLiteral("check/expiryWarningDays"), 30).toInt(&ok);
    // Text that is no number, or a negative one, falls back to 30. Zero is valid and leaves the
    // warning for cartons that expire today.
    m_diasAviso = ok && dias >= 0 ? dias : 30;

    m_rotulo = new QLabel(this);
    Edt_Leitura = new CaixaLeitura([this] { forms::runGuarded([this] { desfazer(); }); }, this);
    Edt_Leitura->setObjectName(QStringLiteral("Edt_Leitura"));
    Edt_Leitura->setMaxLength(200);
    // A 14-digit barcode with a quantity in front fits whole.
    Edt_Leitura->setMinimumWidth(Edt_Leitura->fontMetrics().horizontalAdvance(QStringLiteral("0000,000*00000000000000")) + 16);
    m_rotulo->setBuddy(Edt_Leitura);
    B_DesfazerLeitura = new QPushButton(this);
    B_DesfazerLeitura->setObjectName(QStringLiteral("B_DesfazerLeitura"));
    // A click must not take the focus from the box, or the next scan would go nowhere. Without
    // autoDefault, Enter in a dialog does not press the button either.
    B_DesfazerLeitura->setFocusPolicy(Qt::NoFocus);
    B_DesfazerLeitura->setAutoDefault(false);
    connect(B_DesfazerLeitura, &QPushButton::clicked, this, [this] {
        forms::runGuarded([this] { desfazer(); });
        Edt_Leitura->setFocus();
    });
    lblLeitura = new QLabel(this);
    lblLeitura->setObjectName(QStringLiteral("lblLeitura"));
    // Messages repeat scanned text, which must not be interpreted as markup.
    lblLeitura->setTextFormat(Qt::PlainText);
    // A message takes the line under the box, wrapped, whole; it never widens the window.
    lblLeitura->setWordWrap(true);
    lblLeitura->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblLeitura->setMinimumHeight(2 * lblLeitura->fontMetrics().lineSpacing() + 4);
    lblLeitura->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(m_rotulo, 0, 0);
    grade->addWidget(Edt_Leitura, 0, 1);
    grade->addWidget(B_DesfazerLeitura, 0, 2);
    grade->addWidget(lblLeitura, 1, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    retranslateUi();
}

// Runs at the end of the constructor, once the widgets exist, and again on a language change. The
// last message is not rebuilt and stays in the language it was written in.
void LeituraCodigo::retranslateUi()
{
    m_rotulo->setText(tr("Código de &Barras"));
    Edt_Leitura->setPlaceholderText(tr("quantidade*código"));
    Edt_Leitura->setToolTip(tr("Leia o código de barras do material: cada leitura soma uma unidade; "
                               "\"12*código\" soma 12.")
                            + QLatin1Char('\n')
                            + trCaixa("Etiquetas GS1 de caixa (GS1-128, DataMatrix) somam o peso ou a quantidade da "
                                      "caixa; Ctrl+Z desfaz a última leitura."));
    B_DesfazerLeitura->setText(trCaixa("Desfazer leitura"));
    B_DesfazerLeitura->setToolTip(trCaixa("Desfaz a última leitura ainda não gravada (Ctrl+Z)"));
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

// An empty box is ignored without a sound or a message. After a refusal the text stays, selected,
// so the next scan overwrites it.
void LeituraCodigo::ler()
{
    const QString texto = Edt_Leitura->text().trimmed();
    if (texto.isEmpty())
        return;
    const TextoLido lido = interpretarTexto(texto, m_separador);
    if (lido.gs1)
        lerCaixa(lido);
    else
        lerSimples(lido.codigo, lido);
}

// Without an asterisk the quantity is 1 and the whole text is the code. "12*789" splits at the
// first asterisk into quantity 12 and code 789.
void LeituraCodigo::lerSimples(const QString &texto, const TextoLido &lido)
{
    double quantidade = 1;
    QString codigo = texto;
    const qsizetype asterisco = texto.indexOf(u'*');
    if (asterisco >= 0) {
        const QString prefixo = texto.left(asterisco).trimmed();
        codigo = texto.mid(asterisco + 1).trimmed();
        const db::TypedNumber lida = db::readTypedNumber(prefixo);
        quantidade = lida.value;
        // Besides being a number above zero, the quantity must pass the limits that the cell
        // editor applies, so a scan cannot enter what typing would refuse.
        if (!lida.ok || quantidade <= 0 || !QuantidadeDelegate::problemaValor(quantidade).isEmpty()) {
            recusar(lida.problem.isEmpty() ? tr("Quantidade inválida antes do \"*\": %1").arg(prefixo) : lida.problem);
            return;
        }
    }
    const QVariant material = materialDoCodigo(codigo);
    if (material.isNull()) {
        // No plain code is registered so: the digits may be a carton's element strings.
        if (lido.talvezGs1 && asterisco < 0) {
            lerCaixa(lido);
            return;
        }
        recusar(tr("Código não cadastrado para nenhum material: %1").arg(codigo));
        return;
    }
    const int linha = linhaDoMaterial(material.toDouble());
    if (linha < 0) {
        recusar(tr("O material %1 não faz parte desta conferência (código lido: %2).").arg(db::valueText(material), codigo));
        return;
    }
    // A plain read is recorded with empty carton data and marked as not being a carton.
    contar(linha, quantidade, false, LeituraCaixa{}, {});
}

// Every check comes before contar, so a refused carton leaves counts, scans and the text in the
// box as they were.
void LeituraCodigo::lerCaixa(const TextoLido &lido)
{
    LeituraCaixa caixa = check::lerCaixa(lido.elementos);
    if (!caixa.recusa.isEmpty()) {
        recusar(caixa.recusa);
        return;
    }
    if (caixa.gtin.isEmpty()) {
        recusar(caixa.sscc.isEmpty() ? trCaixa("A etiqueta não traz o GTIN do material (AI 01 ou 02): %1")
                                           .arg(caixa.codigoLido)
                                     : trCaixa("A etiqueta da caixa SSCC %1 não traz o GTIN do material (AI 01 ou 02).")
                                           .arg(caixa.sscc));
        return;
    }

    // A carton's GTIN is looked up once per screen: a pallet brings many cartons of one item.
    auto conhecido = m_gtins.constFind(caixa.gtin);
    // Only GTINs that were found are remembered. One that was refused is looked up again at the
    // next read, so a barcode registered in the meantime is accepted without reopening the screen.
    if (conhecido == m_gtins.cend()) {
        db::Query busca;
        busca.setSql(kSqlMaterialDoGtin);
        busca.paramByName(QStringLiteral("GTIN")).setAsString(caixa.gtin);
        busca.open();
        if (busca.isEmpty()) {
            recusar(trCaixa("GTIN %1 não cadastrado para nenhum material.").arg(caixa.gtin));
            return;
        }
        conhecido = m_gtins.insert(caixa.gtin, {busca.field(0).asFloat(), busca.field(1).asFloat()});
    }
    const double material = conhecido->first;
    const double embalagem = conhecido->second;
    const int linha = linhaDoMaterial(material);
    if (linha < 0) {
        recusar(trCaixa("O material %1 (GTIN %2) não faz parte desta conferência.").arg(db::numberText(material), caixa.gtin));
        return;
    }

    const QString unidade = m_itens.value(linha, m_itens.fieldIndex(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))).toString().trimmed();
    // The item's unit decides which figure of the label counts. A label that does not fit it is
    // refused, because pieces and kilograms must never be added together.
    const bool porPeso = unidade.compare(QLatin1String("KG"), Qt::CaseInsensitive) == 0;
    double quantidade = 0;
    if (porPeso) {
        if (!caixa.pesoKg) {
            recusar(trCaixa("O material %1 é conferido em KG, mas a etiqueta (GTIN %2) não traz o peso líquido (AI 310n). "
                            "Nada foi contado.")
                        .arg(db::numberText(material), caixa.gtin));
            return;
        }
        quantidade = *caixa.pesoKg;
    } else {
        if (caixa.pesoKg) {
            recusar(trCaixa("O material %1 é conferido em %2, não em peso, mas a etiqueta (GTIN %3) traz o peso líquido "
                            "%4 kg. Nada foi contado.")
                        .arg(db::numberText(material), unidade, caixa.gtin, db::numberText(*caixa.pesoKg)));
            return;
        }
        // A label with count 3 for a package of 12 adds 36; without a count it stands for one
        // package and adds 12.
        quantidade = caixa.contagem.value_or(1) * embalagem;
    }
    if (quantidade <= 0) {
        recusar(trCaixa("A etiqueta (GTIN %1) traz quantidade zero. Nada foi contado.").arg(caixa.gtin));
        return;
    }

    QStringList avisos = caixa.avisos;
    if (caixa.validade.isValid()) {
        const QDate hoje = QDate::currentDate();
        const QString validade = platform::displayDateText(caixa.validade);
        const QString lote = caixa.lote.isEmpty() ? QStringLiteral("-") : caixa.lote;
        // A carton that expires today is not yet expired. With 30 warning days, one that expires
        // in 30 days is counted with a warning and one in 31 days without.
        if (caixa.validade < hoje) {
            if (m_vencidaRecusa) {
                recusar(trCaixa("Caixa vencida em %1 (lote %2): não foi contada.").arg(validade, lote));
                return;
            }
            avisos << trCaixa("caixa VENCIDA em %1 (lote %2)").arg(validade, lote);
        } else if (hoje.daysTo(caixa.validade) <= m_diasAviso) {
            avisos << trCaixa("vence em %1 (lote %2, faltam %3 dias)").arg(validade, lote).arg(hoje.daysTo(caixa.validade));
        }
    }

    // The answer is the refusal text itself, empty when the carton has not been counted before.
    const QString repetida = m_leituras.jaConferida(caixa);
    if (!repetida.isEmpty()) {
        recusar(repetida);
        return;
    }
    contar(linha, quantidade, true, caixa, avisos);
}

// Both kinds of read end here. The new total is tested before anything is written: each quantity
// may be fine alone and still push the row over the limit.
bool LeituraCodigo::contar(int linha, double quantidade, bool caixa, const LeituraCaixa &dados, const QStringList &avisos)
{
    const int campo = m_itens.fieldIndex(kCampoQuantidade);
    const double total = m_itens.value(linha, campo).toDouble() + quantidade;
    const QString acima = QuantidadeDelegate::problemaValor(total);
    if (!acima.isEmpty()) {
        recusar(acima);
        return false;
    }
    // The count is posted before the read is recorded, so a post that throws leaves no scan
    // without its quantity.
    m_somar(linha, quantidade);

    const double material = m_itens.value(linha, m_itens.fieldIndex(kCampoMaterial)).toDouble();
    const QString nome = db::valueText(m_itens.value(linha, m_itens.fieldIndex(QStringLiteral("MATERIAL"))));
    Leitura leitura;
    leitura.codigoMaterial = material;
    leitura.nomeMaterial = nome;
    leitura.quantidade = quantidade;
    leitura.caixa = caixa;
    leitura.dados = dados;
    // The database user is asked for at the first carton and then kept, which spares a call for
    // each later one.
    if (caixa && m_usuario.isEmpty())
        m_usuario = GetUsuarioBanco();
    leitura.usuario = m_usuario;
    leitura.quando = QDateTime::currentDateTime();
    m_leituras.adicionar(leitura);

    // The total is read from the items again after the post, so the message shows what the row
    // really holds.
    QString texto = tr("%1 %2: +%3, conferida %4")
                        .arg(db::numberText(material), nome, db::numberText(quantidade),
                             db::numberText(m_itens.value(linha, campo).toDouble()));
    if (caixa && !dados.lote.isEmpty())
        texto += trCaixa(", lote %1").arg(dados.lote);
    if (!avisos.isEmpty())
        texto += QStringLiteral(" — ") + avisos.join(QStringLiteral("; "));
    informar(texto, !avisos.isEmpty());
    // Only a counted read clears the box; a refused one stays there for the user to see.
    Edt_Leitura->clear();
    return true;
}

void LeituraCodigo::desfazer()
{
    // This call already removes the read from the pending ones, so the refusal further down has to
    // add it back.
    const std::optional<Leitura> ultima = m_leituras.desfazerUltima();
    if (!ultima) {
        recusar(trCaixa("Nenhuma leitura a desfazer: as leituras gravadas não são desfeitas aqui."));
        return;
    }
    const int linha = linhaDoMaterial(ultima->codigoMaterial);
    const int campo = m_itens.fieldIndex(kCampoQuantidade);
    const double atual = linha < 0 ? 0 : m_itens.value(linha, campo).toDouble();
    // A count corrected by hand can be lower than the last read: 3 left after a read of 12 would
    // become -9, so the undo is refused. The tolerance keeps rounding in decimal weights from
    // refusing an exact match.
    if (linha < 0 || atual + 1e-9 < ultima->quantidade) {
        m_leituras.adicionar(*ultima);
        recusar(trCaixa("A quantidade conferida do material %1 (%2) é menor que a da última leitura (%3): corrija-a "
                        "na grade.")
                    .arg(db::numberText(ultima->codigoMaterial), db::numberText(atual), db::numberText(ultima->quantidade)));
        return;
    }
    m_somar(linha, -ultima->quantidade);
    informar(trCaixa("Leitura desfeita: %1 %2: -%3, conferida %4")
                 .arg(db::numberText(ultima->codigoMaterial), ultima->nomeMaterial, db::numberText(ultima->quantidade),
                      db::numberText(m_itens.value(linha, campo).toDouble())));
}

// A registered barcode wins over a material code with the same digits. Otherwise a short run of
// digits is taken as the code itself, "000123" as 123, without checking that such a material
// exists; linhaDoMaterial then tells whether it is in the check. A null result means the text
// stands for nothing.
QVariant LeituraCodigo::materialDoCodigo(const QString &codigo)
{
    if (codigo.isEmpty())
        return {};
    db::Query busca;
    busca.setSql(kSqlMaterialDoCodigo);
    busca.paramByName(QStringLiteral("CODIGO_BARRAS")).setAsString(codigo);
    busca.open();
    if (!busca.isEmpty())
        return busca.field(0).value();
    if (soDigitos(codigo))
        return codigo.toDouble();
    return {};
}

// Gives the first row with that material, or -1. Codes are compared exactly as doubles, which hold
// whole numbers of this size without rounding.
int LeituraCodigo::linhaDoMaterial(double material) const
{
    const int campo = m_itens.fieldIndex(kCampoMaterial);
    for (int row = 0; row < m_itens.recordCount(); ++row) {
        if (m_itens.value(row, campo).toDouble() == material)
            return row;
    }
    return -1;
}

// Shows the problem in red with the error sound, and selects the text so that the next scan
// replaces it. It does not throw, so each caller has to return by itself.
void LeituraCodigo::recusar(const QString &problema)
{
    m_recusada = true;
    tocarSomErro(m_som, this);
    lblLeitura->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblLeitura->setText(problema);
    lblLeitura->setToolTip(problema);
    Edt_Leitura->selectAll();
}

// Also clears the red of an earlier refusal: an empty style sheet brings back the normal colour.
void LeituraCodigo::informar(const QString &texto, bool aviso)
{
    m_recusada = false;
    // A warning (near expiry, an identifier skipped) in amber: counted, but look.
    lblLeitura->setStyleSheet(aviso ? QStringLiteral("color: #a05a00;") : QString());
    lblLeitura->setText(texto);
    lblLeitura->setToolTip(texto);
}

} // namespace check
