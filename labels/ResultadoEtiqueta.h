#pragma once

#include <QString>
#include <vector>

// Why a label was undone; the cancellation log keeps "NN-" and the text.
enum class MotivoCancelamento {
    Prateleira = 1,  // the shelf slot could not be assigned
    SemLinha = 2,    // the field layout's statement gave no row
    Layout = 3,      // the layout could not be read, filled or stamped
    Impressao = 4,   // the printer did not take the label
    LoteEntrada = 5, // the lot entry (or the second copy) could not be written
    LoteAbate = 6,   // the slaughter-lot pieces could not be written
    Recuperacao = 7, // the operator undid a pending label when the station asked
};

// "NN-" and the text; the print failure has a fixed text.
QString textoMotivo(MotivoCancelamento motivo, const QString &texto = QString());

// A message for the operator.
struct AvisoEtiqueta
{
    QString texto;
    int tamanhoFonte = 20;
};

// What one per-label step of the generator gives back; the generator's loop alone decides what
// follows from it.
struct ResultadoEtiqueta
{
    enum class Tipo {
        Seguir,    // the label goes on to its next step
        Rejeitada, // refused before it recorded anything: the operator is told
        Desfazer,  // its records are undone with the reason, the operator is told, the job goes on
        Encerrar,  // as Desfazer when there is a reason, and the job ends
    };
    Tipo tipo = Tipo::Seguir;
    std::vector<AvisoEtiqueta> avisos;
    QString motivo; // "NN-..." for Desfazer and Encerrar; empty: nothing to undo

    static ResultadoEtiqueta seguir() { return {}; }
    static ResultadoEtiqueta rejeitada(std::vector<AvisoEtiqueta> avisos) { return {Tipo::Rejeitada, std::move(avisos), {}}; }
    static ResultadoEtiqueta desfazer(MotivoCancelamento motivo, const QString &texto, AvisoEtiqueta aviso)
    {
        return {Tipo::Desfazer, {std::move(aviso)}, textoMotivo(motivo, texto)};
    }
    static ResultadoEtiqueta encerrar(MotivoCancelamento motivo, const QString &texto, AvisoEtiqueta aviso)
    {
        return {Tipo::Encerrar, {std::move(aviso)}, textoMotivo(motivo, texto)};
    }
    bool segue() const { return tipo == Tipo::Seguir; }
};
