#pragma once

#include "platform/DateTime.h"

#include <QString>

// Checks a typed NF-e access key (44 characters, already trimmed): its length and check digit
// always and, when CNPJ is given, that state, year and month of Data, issuer, model, series and
// number agree with the key. Returns an empty text when the key is accepted, otherwise the
// message to show (lines end with CR LF). A character that cannot be converted where the key
// is read as digits throws the invalid-integer error (platform::Error).
//
// Since July 2026 an issuer's CNPJ may carry the capital letters A-Z (alphanumeric CNPJ); such
// letters are accepted in the issuer part (positions 7-20) and count their character code
// minus 48 towards the check digit, which for digits is the usual rule. Lower-case letters are
// not accepted: the key field upper-cases what the user types.
QString ConsisteChaveAcessoNFe(const QString &Chave, int UF, const QString &CNPJ, platform::TDateTime Data,
                               int Modelo, int Serie, int Numero, const QString &CPF);
