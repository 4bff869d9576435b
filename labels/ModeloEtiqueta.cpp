/*
 * Cuts a label template into pieces of its own text and pieces of column data, in template order,
 * and hands them to juntarTrechosZPL to build the result. Columns are first narrowed to those
 * whose placeholder occurs in the template; the pass that follows looks names up through valorDe
 * among these alone.
 */
#include "labels/ModeloEtiqueta.h"

#include <optional>

#include "labels/DadosZPL.h"
#include "module/SharedRoutines.h"

namespace {

struct Coluna
{
    QString nome;
    QString valor;
    bool simples;
    bool unicode;
};

// The value for the placeholder named nome: the first column it names, in the columns' order.
std::optional<QString> valorDe(QStringView nome, const QList<Coluna> &colunas)
{
    for (const Coluna &c : colunas) {
        if (c.simples && nome.compare(c.nome, Qt::CaseInsensitive) == 0)
            return c.valor;
        if (c.unicode && nome.compare(QStringLiteral("UNICODE ") + c.nome, Qt::CaseInsensitive) == 0)
            return DecodificaHex(c.valor.toLatin1());
    }
    return std::nullopt;
}

} // namespace

QString preencherModeloEtiqueta(const QString &modelo, const QList<QPair<QString, QString>> &colunas)
{
    QList<Coluna> ativas;
    for (const auto &[nome, valor] : colunas) {
        // With column PESO, a template holding just <<Peso>> leaves it as text; one <<PESO>>
        // anywhere gets both filled.
        const bool simples = modelo.contains(QStringLiteral("<<") + nome + QStringLiteral(">>"), Qt::CaseSensitive);
        const bool unicode = modelo.contains(QStringLiteral("<<UNICODE ") + nome + QStringLiteral(">>"), Qt::CaseSensitive);
        if (simples || unicode)
            ativas.append({nome, valor, simples, unicode});
    }

    // One pass over the template: a value put in is never searched again.
    QList<TrechoZPL> trechos;
    QString proprio;
    qsizetype i = 0;
    while (i < modelo.size()) {
        const qsizetype abre = modelo.indexOf(QLatin1String("<<"), i);
        const qsizetype fecha = abre < 0 ? -1 : modelo.indexOf(QLatin1String(">>"), abre + 2);
        // No closing mark is left, so the rest is copied as it stands after the loop.
        if (fecha < 0)
            break;
        const std::optional<QString> valor = valorDe(QStringView(modelo).mid(abre + 2, fecha - abre - 2), ativas);
        if (!valor) {
            // Steps over one character, not two, so <<<PESO>> first fails on "<PESO" and then
            // matches PESO.
            proprio += modelo.mid(i, abre + 1 - i);
            i = abre + 1;
            continue;
        }
        proprio += modelo.mid(i, abre - i);
        trechos.append({proprio, false});
        // True marks the piece as data, false as template text.
        trechos.append({*valor, true});
        proprio.clear();
        i = fecha + 2;
    }
    proprio += modelo.mid(i);
    trechos.append({proprio, false});
    return juntarTrechosZPL(trechos);
}
