#pragma once

#include "check/LeituraGs1.h"
#include "platform/Error.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QStandardItemModel;

namespace check {

// The check whose scans these are: a purchase check by its ID, a redispatch by its order (no ID).
struct ChaveConferencia
{
    double ano = 0;
    double numero = 0;
    QVariant idConferencia; // null on a redispatch
};

// What the check's saved carton scans hold of one material's lot.
struct LoteConferido
{
    QString material;
    QString nome;
    QString unidade;
    QString lote;
    QDate validade;
    int caixas = 0;
    double quantidade = 0;
};

// The saved carton scans of a check by material, lot and expiry.
QList<LoteConferido> lotesConferidos(const ChaveConferencia &chave);

// One read of the scan box that counted something. A carton (GS1) read is kept as a row of the
// check's scans once the counts are saved; a plain code only added to the count.
struct Leitura
{
    double codigoMaterial = 0;
    QString nomeMaterial;
    double quantidade = 0;
    bool caixa = false;
    LeituraCaixa dados;
    QString usuario;
    QDateTime quando;
};

// A carton the check already counted, found while saving (someone else's save got there first).
class CaixaJaConferida : public platform::Error
{
public:
    CaixaJaConferida(QString message, int indice) : Error(std::move(message)), m_indice(indice) {}
    int indice() const { return m_indice; }

private:
    int m_indice;
};

// The scans of one check on a detail screen: those saved (read from the database, anyone's) and
// this screen's own not saved yet, which are written with the counts by the same save, or
// dropped with them. The model lists them newest first, the unsaved ones in italics.
class LeiturasConferencia : public QObject
{
    Q_OBJECT
public:
    explicit LeiturasConferencia(QObject *parent = nullptr);

    void definirConferencia(const ChaveConferencia &chave) { m_chave = chave; }
    // Reads the saved scans again; this screen's unsaved ones stay.
    void carregar();

    // Who counted this carton on this check and when, when it was counted already (by this
    // screen or saved by anyone); empty otherwise.
    QString jaConferida(const LeituraCaixa &caixa);

    void adicionar(const Leitura &leitura);
    // The last unsaved read, taken off the list.
    std::optional<Leitura> desfazerUltima();
    // Takes an unsaved read off the list (by its place among the unsaved ones).
    Leitura retirar(int indice);
    // What the unsaved reads added to a material.
    double quantidadePendente(double codigoMaterial) const;
    bool temPendentes() const { return !m_pendentes.isEmpty(); }
    const QList<Leitura> &pendentes() const { return m_pendentes; }

    // Inside the save's unit of work: inserts the unsaved carton reads; they count as saved once
    // that work commits. A carton someone else's save counted meanwhile throws CaixaJaConferida.
    void gravarPendentes();
    // The counts were discarded: so are the unsaved reads.
    void descartarPendentes();

    QStandardItemModel *modelo() const { return m_modelo; }

private:
    void mostrar();
    QString conferidaNoBanco(const LeituraCaixa &caixa);
    QString mensagemRepetida(const QString &usuario, const QDateTime &quando, const LeituraCaixa &caixa) const;

    ChaveConferencia m_chave;
    QList<Leitura> m_salvas;
    QList<Leitura> m_pendentes;
    QStandardItemModel *m_modelo;
};

} // namespace check
