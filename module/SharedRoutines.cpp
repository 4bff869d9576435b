/*
 * Looks up and stores small values for its callers. The database routines build a statement, bind
 * its values as parameters and run it through a query that dies with the call; those that return
 * something turn the first row into a Qt value. Names cannot be bound, so BuscaValorCampo checks
 * them before they enter the text. LimpaClausulaIn and InsereClausulaIn share one table, in which
 * a key marks the rows that belong together. The remaining routines work on text or the
 * environment and need no connection.
 */
#include "module/SharedRoutines.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "module/AliasModulo.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/ValueText.h"

namespace {

// Key expressions the module's own callers look values up by, besides plain column names.
const QStringList kChavesExpressao{QStringLiteral("upper(ESTACAO)")};

// The listed expressions must match exactly, letter case included.
bool chaveValida(const QString &chave) { return db::isPlainName(chave) || kChavesExpressao.contains(chave); }

// Opens a one-statement query on the module's alias.
struct OneShot
{
    // The query is already built on the alias when this body runs, as members are initialised
    // first, even one declared further down.
    explicit OneShot(const QStringList &sql) { q.setSql(sql); }
    db::Query q{aliasModulo()};
};

} // namespace

QString upperAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // Small and capital letters lie 32 apart: 'a' is 97 and becomes 65, 'A'. 'São' gives
        // 'SãO', where QString::toUpper would change the ã as well.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return out;
}

// The server's clock counts here, not the workstation's; the precision of 0 rounds it to whole
// seconds.
QDateTime GetDataHoraServidor()
{
    OneShot s({QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\"")});
    s.q.open();
    return s.q.fieldByName(QStringLiteral("Data")).asDateTime();
}

QVariant GetEmpresa()
{
    OneShot s({QStringLiteral("select voran.pkg_voran__get_empresa() EMPRESA")});
    s.q.open();
    // The cast makes the variant hold an Int, a type InsereClausulaIn accepts; a 64-bit number
    // would be refused there.
    return QVariant(int(s.q.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

QString GetUsuarioBanco()
{
    // The login: current_user would name the application role enabled after log-in.
    OneShot s({QStringLiteral("select session_user \"USER\"")});
    s.q.open();
    return s.q.fieldByName(QStringLiteral("USER")).asString();
}

QString GetNomeEmpresa(double empresa)
{
    // Zero and negative codes stand for all companies and are answered without a query.
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    OneShot s({QStringLiteral("select RAZAO_SOCIAL NOME from VORAN_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    s.q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    s.q.open();
    return upperAZ(s.q.fieldByName(QStringLiteral("NOME")).asString());
}

// Each successful call uses up a number, as nextval is not undone by a rollback. Whatever goes
// wrong in the query, the caller gets one platform::Error that names the sequence.
double GetSequencial(const QString &nome)
{
    const QString name = nome.trimmed();
    try {
        // The name travels as a value: nextval resolves it, nothing of it becomes statement text.
        OneShot s({QStringLiteral("SELECT nextval(:nome) SEQUENCIAL")});
        s.q.paramByName(QStringLiteral("nome")).setAsString(name);
        s.q.open();
        return s.q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (...) {
        throw platform::Error(QCoreApplication::translate("SharedRoutines", "Sequence %1 não existe!").arg(name));
    }
}

// Returns the field from the first row found, or an invalid QVariant when no row matches. With
// several matches the statement sets no order, so a caller that needs a certain row must narrow
// the condition.
QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &campoChave,
                         const QVariant &valorChave, const QString &condicao)
{
    // The names go into the statement's text; the condition is the caller's own SQL.
    if (!db::isPlainName(tabela, 3) || !db::isPlainName(campo) || !chaveValida(campoChave))
        throw platform::Error(QCoreApplication::translate("SharedRoutines", "Nome de tabela ou campo inválido: %1.%2 (%3)").arg(tabela, campo, campoChave));
    // With VORAN_FIS.EMPRESA, RAZAO_SOCIAL and CODIGO_EMPRESA the text reads: SELECT RAZAO_SOCIAL
    // FROM VORAN_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1.
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + campoChave + QStringLiteral(" = :1")};
    // The brackets hold an OR inside the condition together. Without them, key = :1 AND a OR b
    // would also match rows of other keys where b is true.
    if (!condicao.isEmpty())
        sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    OneShot s(sql);
    s.q.paramByName(QStringLiteral("1")).setAsString(db::valueText(valorChave));
    s.q.open();
    if (s.q.isEmpty())
        return {};
    return s.q.field(0).value();
}

// InsereClausulaIn deletes nothing, so a caller that reuses a key needs this first to start from
// an empty set.
void LimpaClausulaIn(int chave)
{
    OneShot s({QStringLiteral("DELETE FROM VORAN.CLAUSULA_IN WHERE CHAVE = :Chave")});
    s.q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    s.q.execSql();
}

// Chooses the one column that fits the value's type and names only that one in the insert. An int
// 7 goes to NUMERO as 7.0, a QDate to DATA as midnight of that day, a QString to CARACTER. A null
// or invalid value, or another type, throws before a query is made.
void InsereClausulaIn(int chave, const QVariant &valor)
{
    enum class Column { Numero, Data, Caracter, None };
    Column column = Column::None;
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.metaType().id()) {
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::UChar:
            column = Column::Numero;
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            column = Column::Data;
            break;
        case QMetaType::QByteArray:
        case QMetaType::QString:
            column = Column::Caracter;
            break;
        default: // boolean, 8-bit signed, unsigned, 64-bit, lists, anything else
            break;
        }
    }
    QStringList sql{QStringLiteral("INSERT INTO VORAN.CLAUSULA_IN ( CHAVE , ")};
    switch (column) {
    case Column::Numero: sql << QStringLiteral("NUMERO ) "); break;
    case Column::Data: sql << QStringLiteral("DATA )"); break;
    case Column::Caracter: sql << QStringLiteral("CARACTER ) "); break;
    case Column::None: throw platform::Error(QCoreApplication::translate("SharedRoutines", "Tipo de dado inválido!"));
    }
    sql << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    OneShot s(sql);
    s.q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // Values travel typed: the server needs no national settings to read them back.
    db::Param &dados = s.q.paramByName(QStringLiteral("DADOS"));
    switch (column) {
    case Column::Numero: dados.setAsFloat(valor.toDouble()); break;
    case Column::Data:
        dados.setAsDateTime(valor.metaType().id() == QMetaType::QDate ? QDateTime(valor.toDate(), QTime(0, 0))
                                                                       : valor.toDateTime());
        break;
    // Only Caracter gets here, as None has thrown above. Byte arrays are read as Latin-1, one
    // character for each byte.
    default: dados.setAsString(valor.metaType().id() == QMetaType::QByteArray ? QString::fromLatin1(valor.toByteArray())
                                                                               : valor.toString());
    }
    s.q.execSql();
}

QString GetNomeEstacao()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // The length is that of the trimmed text: 'PC1' has three characters and gives way to the
    // machine's name, while 'PC01' is used.
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || client.contains(QLatin1Char('?')) || client.contains(QChar(0xFF));
    if (!useComputer)
        return upperAZ(client);
    // The machine's own name, as a 16-character buffer holds it.
    return upperAZ(QSysInfo::machineHostName().left(15));
}

// Keeps digits and the capitals A to Z, drops other characters, pads with zeros on the left to 14
// and cuts the result into groups of 2, 3, 3, 4 and 2. '123' becomes 00000000000123 and then
// 00.000.000/0001-23. The argument is written only at the end, so it is unchanged after a throw.
QString FormataCNPJ(QString &texto)
{
    QString chars;
    bool letters = false;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            chars += c;
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            // Alphanumeric CNPJs (issued since July 2026) keep their letters.
            chars += c;
            letters = true;
        }
    }
    QString padded;
    if (letters) {
        padded = chars.rightJustified(14, QLatin1Char('0'));
    } else {
        bool ok = false;
        // Text without a digit, or with a number too large for 64 bits, fails here and throws.
        // Leading zeros are lost in the number and come back with the padding.
        const qlonglong number = chars.toLongLong(&ok);
        if (!ok)
            throw platform::Error(QCoreApplication::translate("SharedRoutines", "'%1' não é um valor inteiro válido").arg(chars));
        padded = QString::number(number).rightJustified(14, QLatin1Char('0'));
    }
    const QString result = padded.mid(0, 2) + QLatin1Char('.') + padded.mid(2, 3) + QLatin1Char('.')
                           + padded.mid(5, 3) + QLatin1Char('/') + padded.mid(8, 4) + QLatin1Char('-')
                           + padded.mid(12, 2);
    texto = result;
    return result;
}

// Runs on the alias the caller names, not on the module's own.
void SetDataUtilizacaoLayout(const QString &alias, double idLayout)
{
    db::Query q(alias);
    q.setSql(QStringList{QStringLiteral("DO $$ begin "),
                         QStringLiteral("   CALL voran_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp); "),
                         QStringLiteral(" end $$")});
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout);
    q.execSql();
}

// Reads pairs of hex digits as bytes, then pairs of bytes as UTF-16 units with the low byte first.
// '41004200' gives the bytes 41 00 42 00 and the text 'AB'. The first character that is no hex
// digit ends the reading, and a digit or byte left without its partner is dropped.
QString DecodificaHex(const QByteArray &hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0)
            break; // the rest of the buffer stays unfilled and is not read
        bytes.append(char(hi * 16 + lo));
    }
    QString out;
    // Without uchar, a byte of 0x80 or more would widen to a negative number where char is signed,
    // and its sign bits would spoil the other half of the unit.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    return out;
}
