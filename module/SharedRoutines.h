#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Free routines the screens and the label engine share. Each database routine runs one statement
// through a short-lived query on the alias Data_Base; none keeps state between calls.

QDateTime GetDataHoraServidor();
QVariant GetEmpresa();
QString GetUsuarioBanco();
QString GetNomeEmpresa(double empresa);
double GetSequencial(const QString &nome);
QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &campoChave,
                         const QVariant &valorChave, const QString &condicao);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant &valor);
QString GetNomeEstacao();
// Writes the formatted text back into the argument too.
QString FormataCNPJ(QString &texto);
void SetDataUtilizacaoLayout(const QString &alias, double idLayout);
QString DecodificaHex(const QByteArray &hex);

// Raises only the letters a to z; accented letters stay as they are.
QString upperAZ(const QString &text);
