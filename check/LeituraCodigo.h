#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSoundEffect;

namespace db {
class Query;
}

namespace check {

class LeiturasConferencia;
struct LeituraCaixa;
struct TextoLido;

// The scan box above a count grid. A scanned (or typed) material barcode, either the material's
// code or a barcode registered for it, adds one unit to that material's row; "12*789..." adds the quantity before the asterisk. A supplier's carton
// label in GS1 form (with or without its symbology identifier, separators sent as Ctrl+], or the
// parenthesised line typed by hand) adds the carton's weight or count, checked against its
// check digits, expiry and whether the check counted it already, and becomes one of the check's
// scans. The result is written beside the box; a code that cannot be counted sounds the error
// and says why, and leaves the code selected so the next scan replaces it. Enter in the box (the
// scanner's last key) reads it; Ctrl+Z or "Desfazer leitura" takes the last unsaved read back.
class LeituraCodigo : public QWidget
{
    Q_OBJECT
public:
    // Adds a quantity to a row of the items; the row becomes the current one.
    using Somar = std::function<void(int row, double quantidade)>;

    LeituraCodigo(db::Query &itens, Somar somar, LeiturasConferencia &leituras, QWidget *parent = nullptr);

    QLineEdit *caixa() const { return Edt_Leitura; }
    // Reads the box's text (Enter in it).
    void ler();
    // Takes the last read not saved yet back.
    void desfazer();
    // The last result as shown beside the box.
    QString mensagem() const;
    // Whether the last result was a refusal.
    bool recusada() const { return m_recusada; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The material a plain code names: registered for it or its own code; null when none.
    QVariant materialDoCodigo(const QString &codigo);
    int linhaDoMaterial(double material) const;
    void lerSimples(const QString &texto, const TextoLido &lido);
    void lerCaixa(const TextoLido &lido);
    // Counts a read that passed its checks; false (refused) when the total cannot be stored.
    bool contar(int linha, double quantidade, bool caixa, const LeituraCaixa &dados, const QStringList &avisos);
    void recusar(const QString &problema);
    void informar(const QString &texto, bool aviso = false);
    void retranslateUi();

    db::Query &m_itens;
    Somar m_somar;
    LeiturasConferencia &m_leituras;
    QChar m_separador;              // the site's own group separator, besides ASCII 29
    bool m_vencidaRecusa = true;    // check/expired
    int m_diasAviso = 30;           // check/expiryWarningDays
    QString m_usuario;              // read once, on the first carton
    QHash<QString, QPair<double, double>> m_gtins; // GTIN: material, units per package
    bool m_recusada = false;
    QSoundEffect *m_som = nullptr;
    QLabel *m_rotulo;
    QLineEdit *Edt_Leitura;
    QPushButton *B_DesfazerLeitura;
    QLabel *lblLeitura;
};

} // namespace check
