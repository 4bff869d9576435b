#pragma once

#include "platform/Gs1Table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace check {

// The group separator a keyboard-wedge scanner sends between element strings (ASCII 29, typed
// as Ctrl+]); the scan box shows it as its visible symbol.
inline constexpr char16_t kSeparadorGs1 = 0x1d;
inline constexpr char16_t kSimboloSeparador = 0x241d;

// What a read of the scan box is: a plain code (a material's own code or a barcode registered
// for it, read as it always was) or a supplier's carton label in GS1 form.
struct TextoLido
{
    bool gs1 = false;          // the symbology identifier or the form says GS1
    bool talvezGs1 = false;    // digits only, no identifier: GS1 if no plain code is registered so
    QString codigo;            // the text without its symbology identifier
    QList<gs1::Element> elementos;
};

// Splits off an AIM symbology identifier (]C1 GS1-128, ]d2 GS1 DataMatrix, ]Q3 GS1 QR, ]e0
// DataBar are GS1; ]E0, ]C0 and the others are plain codes) and reads the element strings of a
// GS1 text: separated by the group separator (or by the site's own separator character), or in
// the parenthesised form a person types from the line under the barcode.
TextoLido interpretarTexto(const QString &texto, QChar separadorSite);

// The carton a GS1 read describes, with what is wrong with it.
struct LeituraCaixa
{
    QString gtin;                  // 14 digits, from (01) or (02)
    QString sscc;
    QString lote;
    QString serial;
    QDate validade;                // (17)
    QDate consumirAte;             // (15) best before
    QDate producao;                // (11)
    std::optional<double> pesoKg;  // (310n)
    std::optional<double> contagem; // (30) or (37)
    QString codigoLido;            // the element strings, "(01)...(10)..."
    QString recusa;                // a misread or an element that cannot be read: nothing counts
    QStringList avisos;            // AIs the table does not know, skipped
};

LeituraCaixa lerCaixa(const QList<gs1::Element> &elementos);

} // namespace check
